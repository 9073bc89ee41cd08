// The main window's base-file entries: the save and the whole load.
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/windows/frmCondici.h"
#include "app/windows/panel_filtros.h"
#include "basefile/windows/base_ventanas.h"
#include "reduction/opciones_reglas.h"

namespace mv {

void frmCondici::MostrarFicheroBase(const QString& ruta) {
    const QString nombre = QFileInfo(ruta).fileName();
    txtFichero_->setText(nombre);
    txtFichero_->setToolTip(ruta);
    setWindowTitle(QStringLiteral("MARVENTOGOLES 10Di4 - Fichero : ") + nombre);
}

void frmCondici::GuardarBase(const QString& titulo) {
    if (bloqueada_) return;
    const QString ruta = GuardarQuinielaBase(this, modelo_, titulo);
    if (!ruta.isEmpty()) MostrarFicheroBase(ruta);
}

void frmCondici::CargarBase(const QString& titulo) {
    if (bloqueada_) return;
    const CargaCompleta c = CargarQuinielaBase(this, modelo_, titulo);
    if (!c.aplicado) return;
    // The set-up is the file's now: the last run's columns, bets and counts no longer
    // belong to it, so nothing after the load (scrutiny, submission) may offer them.
    ReiniciarContadores();
    // An imported base stands through the load, and so does its count.
    if (modelo_.comb.desdeFichero && modelo_.NumeroImportadas > 0)
        MostrarImporte(lblApuImportadas_, lblApuImportadasEURO_, double(modelo_.NumeroImportadas));
    MostrarBase();
    MostrarRonda();
    MostrarFiltros();
    MostrarFicheroBase(c.ruta);
    cmdReducir_->setText(
        QString::fromStdString(TextoBotonReducir(modelo_.comb.opciones.TipoReduccion)));
    lblTitulo_->clear();
    RefrescarCuentas();
    modelo_.cambiosFiltros = true;
}

}  // namespace mv
