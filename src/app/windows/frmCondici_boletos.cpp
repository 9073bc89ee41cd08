// The tickets viewer's entry: the bet set made ready, the viewer shown over a hidden main
// window, and the tools the viewer opens.
#include <QLineEdit>

#include "analysis/windows/frmAnalisisFiltros.h"
#include "analysis/windows/frmAnalisisSignos.h"
#include "analysis/windows/frmRadiografia.h"
#include "app/windows/frmCondici.h"
#include "kit/ventanas.h"
#include "results/windows/Form2.h"
#include "results/windows/frmCalculadoraPremios.h"
#include "results/windows/frmEscrutinioMultiple.h"

namespace mv {

void frmCondici::VerBoletos() {
    if (enProceso_ || bloqueada_ || !PrepararApuestas()) return;
    // The tools the viewer opens, each modal over it (a slot left empty would leave its
    // button disabled).
    HerramientasBoletos herramientas;
    auto radiografia = [](QWidget* dueno, Modelo& modelo) {
        frmRadiografia ventana(modelo.comb.ColumnaGanadora, dueno);
        ventana.exec();
    };
    herramientas.escrutinioMultiple = [radiografia](QWidget* dueno, Modelo& modelo) {
        frmEscrutinioMultiple ventana(modelo, dueno);
        ventana.FijarRadiografia(radiografia);
        ventana.exec();
    };
    herramientas.analisisSignos = [](QWidget* dueno, Modelo& modelo) {
        frmAnalisisSignos ventana(modelo, dueno);
        ventana.exec();
    };
    herramientas.analisisFiltros = [this](QWidget* dueno, Modelo& modelo) {
        frmAnalisisFiltros ventana(
            modelo, [this](QWidget* padre, int k) { AbrirFiltro(k, true, padre); }, dueno);
        ventana.exec();
    };
    herramientas.radiografia = radiografia;
    herramientas.calculadoraPremios = [](QWidget* dueno, Modelo& modelo) {
        frmCalculadoraPremios ventana(modelo, dueno);
        ventana.exec();
    };
    auto* w = new Form2(modelo_, std::move(herramientas), txtFichero_->toolTip());
    w->setAttribute(Qt::WA_DeleteOnClose);
    // The viewer takes the main window's place; the main window, shown again, comes back
    // exactly where the player left it (the kit keeps both).
    AbrirSobre(w, this);
    connect(w, &Form2::cerrado, this, [this] {
        MostrarRonda();
        show();
    });
    w->show();
    hide();
}

}  // namespace mv
