#pragma once
// TRIOS editor: the accepted numbers of appearances of each of the 27 trio kinds over the
// fixed trios (1-3, 4-6, 7-9, 10-12) and over the overlapping trios (1-3 .. 12-14), and
// per panel the joint hits ("TRIOS ACERTADOS").
#include <QCheckBox>
#include <array>

#include "filters/patterns/windows/tira_paneles.h"
#include "filters/windows/editores_patrones_comun.h"
#include "model/definiciones_patrones.h"

namespace mv {
struct Modelo;

class frmTrios : public VentanaEditorPatron {
    Q_OBJECT
  public:
    explicit frmTrios(Modelo& modelo, bool soloLectura = false, QWidget* padre = nullptr);

    void MostrarFiltroTrios();
    // The checks of the return image: true when the window may be left.
    bool Validar();

  private:
    // Panel 0: fixed trios; panel 1: overlapping trios.
    struct Panel {
        QWidget* pic = nullptr;
        std::array<QLineEdit*, 28> cajas{};
        QCheckBox* chkConjuntos = nullptr;
        QCheckBox* chkPleno = nullptr;
        QLineEdit* txtNumero = nullptr;
        std::array<QWidget*, 4> conjuntos{};  // the joint controls, shown with the switch
    };
    QWidget* CrearPanel(int panel);
    void ModificarTrio(int panel, int k);
    void ModificarNumero(int panel);
    void CambiarConjuntos(int panel);
    void Inicializar(int panel);
    void MostrarConjuntos(int panel);
    int MaximoCuenta(int panel) const { return panel == 0 ? 5 : 13; }
    std::int16_t& Flag(int panel, int k, int v);
    std::array<std::int16_t, 28>& Acertados(int panel);
    void Volver();

    DefinicionEditada<DefTrios> def_;  // the model's, or a read-only opening's copy
    std::array<Panel, 2> paneles_;
    TiraPaneles* tira_ = nullptr;
};

}  // namespace mv
