#include "analysis/windows/frmInforme.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <utility>

#include "kit/botones.h"
#include "kit/fondo.h"
#include "kit/fuente_fija.h"
#include "kit/texto_qt.h"
#include "kit/ventanas.h"
#include "kit/visor.h"

namespace mv {

frmInforme::frmInforme(const Combinacion& comb, CabeceraInformeGeneral cabecera, QWidget* padre)
    : QDialog(padre), comb_(comb), cabecera_(std::move(cabecera)) {
    setObjectName("frmInforme");
    setWindowTitle(QStringLiteral("MarventoGoles Informe Resumen"));
    setModal(true);
    PintarFondo(this);
    MantenerEnPantalla(this);
    auto* raiz = new QVBoxLayout(this);
    // The label stands where the text box will be, and the box keeps its room while
    // hidden: the window opens at its final size and does not grow once the text is in.
    auto* lugar = new QGridLayout;
    raiz->addLayout(lugar, 1);

    lbltituloProgress_ = new QLabel(QStringLiteral("Generando Informe ..."), this);
    lbltituloProgress_->setObjectName("lbltituloProgress");
    lbltituloProgress_->setAlignment(Qt::AlignCenter);
    lbltituloProgress_->setStyleSheet(
        QStringLiteral("QLabel { color: white; font-weight: bold; font-size: 14pt; }"));
    lugar->addWidget(lbltituloProgress_, 0, 0);

    txtInformeModoTexto_ = new QPlainTextEdit(this);
    txtInformeModoTexto_->setObjectName("txtInformeModoTexto");
    txtInformeModoTexto_->setFont(FuenteFija());
    txtInformeModoTexto_->setLineWrapMode(QPlainTextEdit::NoWrap);
    txtInformeModoTexto_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    const QFontMetrics fm(txtInformeModoTexto_->font());
    // The widest lines (COLUMNAS BASE, IF THEN) are about 70 characters.
    txtInformeModoTexto_->setMinimumSize(fm.horizontalAdvance(QString(76, 'X')) + 40,
                                         fm.lineSpacing() * 32);
    ConservarSitio(txtInformeModoTexto_);
    txtInformeModoTexto_->hide();
    lugar->addWidget(txtInformeModoTexto_, 0, 0);

    imgVerBlocNotas_ = BotonImagen(
        this, QStringLiteral("imgVerBlocNotas_0"), QStringLiteral(":/img/informes.svg"),
        QStringLiteral("Muestra en el Bloc de Notas el informe para asi editarlo e imprimirlo"),
        36);
    imgVolver_ = BotonVolver(this);
    imgVolver_->setObjectName("imgVolver_0");
    imgVolver_->setToolTip(QStringLiteral("Volver al menú anterior"));
    auto* abajo = new QHBoxLayout;
    abajo->addWidget(imgVerBlocNotas_);
    abajo->addStretch();
    abajo->addWidget(imgVolver_);
    raiz->addLayout(abajo);

    connect(imgVerBlocNotas_, &QToolButton::clicked, this, &frmInforme::VerInformeEnBlocdeNotas);
    connect(imgVolver_, &QToolButton::clicked, this, &QDialog::accept);
}

QString frmInforme::TextoInforme() const { return Q(TextoInformeGeneral(comb_, cabecera_)); }

QString frmInforme::Texto() const { return txtInformeModoTexto_->toPlainText(); }

void frmInforme::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (generado_) return;
    generado_ = true;
    // Built once the label is on screen, so the player sees that something happens.
    QTimer::singleShot(0, this, &frmInforme::Generar);
}

void frmInforme::Generar() {
    txtInformeModoTexto_->hide();
    lbltituloProgress_->show();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    txtInformeModoTexto_->setPlainText(
        TextoInforme().replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    lbltituloProgress_->hide();
    txtInformeModoTexto_->show();
}

void frmInforme::VerInformeEnBlocdeNotas() {
    // Built anew: the player may have typed in the box.
    VerInforme(this, TextoInforme(), QString::fromLatin1(kFicheroInformeGeneral));
}

}  // namespace mv
