/*
 * Routes message boxes through a replaceable service. Mensajes::Actual returns the installed
 * service, or else a static MensajesQt that shows real QMessageBox dialogs built by
 * CrearCajaMensaje. MensajesGuion installs itself while it lives, records each box, and answers
 * questions from a queue filled by Responder. Its destructor installs nullptr, so it brings back
 * the real service, not any service installed before it.
 */
#include "kit/mensajes.h"

#include <QMessageBox>
#include <QPushButton>

namespace mv {

namespace {
// Null means the real service is in use.
Mensajes* g_mensajes = nullptr;

QMessageBox::Icon IconoQt(Icono i) {
    switch (i) {
        case Icono::Informacion:
            return QMessageBox::Information;
        case Icono::Aviso:
            return QMessageBox::Warning;
        case Icono::Error:
            return QMessageBox::Critical;
        case Icono::Pregunta:
            return QMessageBox::Question;
        case Icono::Ninguno:
            return QMessageBox::NoIcon;
    }
    // Reached only for a value outside the enum's cases.
    return QMessageBox::NoIcon;
}
}  // namespace

Mensajes& Mensajes::Actual() {
    static MensajesQt real;
    // The real service is built on first use and lives to the end of the program.
    return g_mensajes ? *g_mensajes : real;
}

void Mensajes::Instalar(Mensajes* m) { g_mensajes = m; }

std::unique_ptr<QMessageBox> CrearCajaMensaje(QWidget* owner, const QString& texto, Icono icono,
                                              const QString& titulo, bool pregunta,
                                              bool siPorDefecto) {
    auto box = std::make_unique<QMessageBox>(
        IconoQt(icono), titulo, texto, pregunta ? QMessageBox::NoButton : QMessageBox::Ok, owner);
    if (pregunta) {
        QPushButton* si = box->addButton(QStringLiteral("Sí"), QMessageBox::YesRole);
        QPushButton* no = box->addButton(QStringLiteral("No"), QMessageBox::NoRole);
        box->setDefaultButton(siPorDefecto ? si : no);
        // Esc and closing the box click No, so the answer is No.
        box->setEscapeButton(no);
    }
    return box;
}

void MensajesQt::Mostrar(QWidget* owner, const QString& texto, Icono icono, const QString& titulo) {
    CrearCajaMensaje(owner, texto, icono, titulo)->exec();
}

bool MensajesQt::Preguntar(QWidget* owner, const QString& texto, bool siPorDefecto,
                           const QString& titulo, Icono icono) {
    const auto box = CrearCajaMensaje(owner, texto, icono, titulo, true, siPorDefecto);
    box->exec();
    // If no button was clicked (null), the answer is false, as with No.
    return box->clickedButton() && box->buttonRole(box->clickedButton()) == QMessageBox::YesRole;
}

MensajesGuion::MensajesGuion() { Mensajes::Instalar(this); }
MensajesGuion::~MensajesGuion() { Mensajes::Instalar(nullptr); }

QStringList MensajesGuion::Textos() const {
    QStringList l;
    for (const auto& c : cajas_) l << c.texto;
    return l;
}

void MensajesGuion::Mostrar(QWidget*, const QString& texto, Icono icono, const QString& titulo) {
    cajas_.push_back({texto, titulo, icono, false, false});
}

bool MensajesGuion::Preguntar(QWidget*, const QString& texto, bool siPorDefecto,
                              const QString& titulo, Icono icono) {
    cajas_.push_back({texto, titulo, icono, true, siPorDefecto});
    // The question is recorded before it is answered, so it shows in Cajas even when the script
    // has run out.
    if (respuestas_.empty()) return false;
    // Answers are used first in, first out: the first Responder answers the first question.
    const bool r = respuestas_.front();
    respuestas_.pop_front();
    return r;
}

}  // namespace mv
