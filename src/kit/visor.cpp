#include "kit/visor.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "kit/escritorio.h"
#include "kit/fuente_fija.h"
#include "kit/mensajes.h"
#include "kit/ventanas.h"
#include "platform/carpeta.h"
#include "platform/guardado_atomico.h"

namespace mv {

frmVisorTexto::frmVisorTexto(QWidget* owner, const QString& titulo, const QString& texto)
    : QDialog(owner) {
    setObjectName("frmVisorTexto");
    setWindowTitle(titulo);
    MantenerEnPantalla(this);
    setAttribute(Qt::WA_DeleteOnClose);
    txtTexto_ = new QPlainTextEdit(this);
    txtTexto_->setObjectName("txtTexto");
    txtTexto_->setReadOnly(true);
    txtTexto_->setLineWrapMode(QPlainTextEdit::NoWrap);
    txtTexto_->setFont(FuenteFija());
    txtTexto_->setPlainText(texto);
    auto* volver = new QPushButton(QStringLiteral("Volver"), this);
    volver->setObjectName("cmdVolver");
    connect(volver, &QPushButton::clicked, this, &QDialog::accept);
    auto* pie = new QHBoxLayout;
    pie->addStretch();
    pie->addWidget(volver);
    auto* l = new QVBoxLayout(this);
    l->addWidget(txtTexto_);
    l->addLayout(pie);
    // Room for a page of report; still inside a 1280 x 800 screen with its title bar.
    resize(900, 700);
}

QString frmVisorTexto::Texto() const { return txtTexto_->toPlainText(); }

void VerEnBlocdeNotas(QWidget* owner, const QString& texto, const QString& ruta) {
    // Reports are read on this desktop, so they are written in its own encoding (UTF-8);
    // the line ends the report uses are kept.
    QString contenido = texto;
    contenido +=
        texto.contains(QStringLiteral("\r\n")) ? QStringLiteral("\r\n") : QStringLiteral("\n");
    std::string error;
    if (!EscribirFicheroSeguro(ruta.toStdString(), contenido.toStdString(), error)) {
        Error(owner, QStringLiteral("ERROR AL GENERAR EL FICHERO EN EL BLOC DE NOTAS (") +
                         QString::fromStdString(error) + QStringLiteral(")"));
        return;
    }
    // Whether the desktop has no application or did not answer, the report shows at once.
    AbrirFicheroConEscritorio(ruta, owner, [owner, texto, ruta](SinAbrir) {
        (new frmVisorTexto(owner, QFileInfo(ruta).fileName(), texto))->show();
    });
}

void VerInforme(QWidget* owner, const QString& texto, const QString& nombre) {
    VerEnBlocdeNotas(owner, texto,
                     QString::fromStdString(RutaPrograma(nombre.toStdString()).string()));
}

}  // namespace mv
