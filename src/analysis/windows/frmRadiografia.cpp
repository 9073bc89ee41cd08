/*
 * Builds a modal dialog with two radio options, 14 or 15 signs, and a read-only fixed-pitch box
 * that shows TextoRadiografia of the winning column for the chosen count. Each switch of option
 * goes through Ver, which marks the chosen label and replaces the whole text, and Texto returns
 * what the box holds. The column is kept by reference, so it must outlive the dialog.
 */
#include "analysis/windows/frmRadiografia.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "analysis/radiografia.h"
#include "kit/fondo.h"
#include "kit/fuente_fija.h"
#include "kit/texto_qt.h"
#include "kit/ventanas.h"

namespace mv {

frmRadiografia::frmRadiografia(const Columna& ganadora, QWidget* padre)
    : QDialog(padre), ganadora_(ganadora) {
    setObjectName("frmRadiografia");
    setWindowTitle(QString::fromUtf8("Radiografía de la columna ganadora"));
    setModal(true);
    PintarFondo(this);
    MantenerEnPantalla(this);
    auto* raiz = new QVBoxLayout(this);
    auto* opciones = new QHBoxLayout;
    const char* textos[2] = {"Sobre 14 signos", "Sobre 15 signos"};
    for (int i = 0; i < 2; ++i) {
        optNumeroSignos_[i] = new QRadioButton(this);
        optNumeroSignos_[i]->setObjectName(QStringLiteral("optNumeroSignos_%1").arg(i));
        lblOpciones_[i] = new QLabel(QLatin1String(textos[i]), this);
        lblOpciones_[i]->setObjectName(QStringLiteral("lblOpciones_%1").arg(i));
        lblOpciones_[i]->setContentsMargins(4, 1, 4, 1);
        opciones->addWidget(optNumeroSignos_[i]);
        opciones->addWidget(lblOpciones_[i]);
        // toggled fires both for the button turned off and for the one turned on, so only the "on"
        // signal calls Ver and each switch rebuilds the text once.
        connect(optNumeroSignos_[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on) Ver(i == 0 ? 14 : 15);
        });
    }
    opciones->addStretch();
    raiz->addLayout(opciones);
    txtDetalle_ = new QPlainTextEdit(this);
    txtDetalle_->setObjectName("txtDetalle");
    txtDetalle_->setReadOnly(true);
    txtDetalle_->setFont(FuenteFija());
    txtDetalle_->setMinimumSize(
        QFontMetrics(txtDetalle_->font()).horizontalAdvance(QString(42, 'X')) + 30,
        QFontMetrics(txtDetalle_->font()).lineSpacing() * 30);
    raiz->addWidget(txtDetalle_, 1);
    auto* volver = BotonVolver(this);
    connect(volver, &QToolButton::clicked, this, &QDialog::accept);
    raiz->addWidget(volver, 0, Qt::AlignRight);
    // Checked last, once txtDetalle_ exists, because the toggled handler writes into it; this
    // fills the box with the 14-sign text when the dialog opens.
    optNumeroSignos_[0]->setChecked(true);
}

void frmRadiografia::Ver(int posiciones) {
    // The chosen option's label turns red and the other white; for posiciones 15, i = 0 gives
    // false == true (white) and i = 1 gives false == false (red).
    for (int i = 0; i < 2; ++i)
        lblOpciones_[i]->setStyleSheet((posiciones == 14) == (i == 0)
                                           ? QStringLiteral("background:#ff8080")
                                           : QStringLiteral("background:#ffffff"));
    // Line ends are reduced to "\n" before the text goes into the box.
    txtDetalle_->setPlainText(Q(TextoRadiografia(ganadora_, posiciones))
                                  .replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

QString frmRadiografia::Texto() const { return txtDetalle_->toPlainText(); }

}  // namespace mv
