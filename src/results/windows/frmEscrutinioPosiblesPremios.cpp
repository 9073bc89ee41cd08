/*
 * Shows, in a read-only fixed-width box, the text that TextoPosiblesPremios builds from the
 * scrutiny matches, the model's bets in use and the ColumnaGanadora entry at index kPartidos.
 * AbrirPosiblesPremios first asks RechazoPosiblesPremios whether these matches allow it, and then
 * either warns or opens the window modally.
 */
#include "results/windows/frmEscrutinioPosiblesPremios.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <span>

#include "kit/fuente_fija.h"
#include "kit/marcos.h"
#include "kit/mensajes.h"
#include "kit/texto_qt.h"
#include "model/combinacion.h"

namespace mv {

frmEscrutinioPosiblesPremios::frmEscrutinioPosiblesPremios(const Modelo& modelo,
                                                           const PartidosEscrutinio& partidos,
                                                           QWidget* padre)
    : VentanaHerramienta(padre) {
    setObjectName("frmEscrutinioPosiblesPremios");
    setWindowTitle(QStringLiteral("Posibles Premios a falta de tres o menos partidos"));

    txtDetallePremios_ = new QPlainTextEdit(this);
    txtDetallePremios_->setObjectName("txtDetallePremios");
    txtDetallePremios_->setReadOnly(true);
    txtDetallePremios_->setLineWrapMode(QPlainTextEdit::NoWrap);
    txtDetallePremios_->setFont(FuenteFija());
    txtDetallePremios_->setMinimumSize(620, 460);

    cmdVolver_ = BotonVolver(this);
    ShapeBorde_ = MarcoResalte(this, QStringLiteral("ShapeBorde"), cmdVolver_);
    SeguirMarcoResalte(this, ShapeBorde_, cmdVolver_);

    auto* abajo = new QHBoxLayout;
    abajo->addStretch();
    abajo->addWidget(ShapeBorde_);
    auto* raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(12, 12, 12, 8);
    raiz->addWidget(txtDetallePremios_, 1);
    raiz->addLayout(abajo);
    connect(cmdVolver_, &QToolButton::clicked, this, &VentanaHerramienta::Salir);

    QString texto = Q(TextoPosiblesPremios(partidos, modelo.ApuestasEnUso(),
                                           modelo.comb.ColumnaGanadora[kPartidos]));
    // The built text uses CR LF line ends, and here they become LF for the box, so Texto() returns
    // the LF form rather than the text as built.
    texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    txtDetallePremios_->setPlainText(texto);
}

QString frmEscrutinioPosiblesPremios::Texto() const { return txtDetallePremios_->toPlainText(); }

void AbrirPosiblesPremios(QWidget* dueno, const Modelo& modelo, const PartidosEscrutinio& p) {
    // Any refusal text means no window is built, and the owner only gets the warning.
    if (const auto rechazo = RechazoPosiblesPremios(p)) {
        Avisar(dueno, Q(*rechazo));
        return;
    }
    // The window is built on the stack: exec() blocks until it closes, and the window is destroyed
    // on return.
    frmEscrutinioPosiblesPremios w(modelo, p, dueno);
    w.exec();
}

}  // namespace mv
