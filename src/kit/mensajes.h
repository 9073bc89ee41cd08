#pragma once
// Every message box goes through this service, so tests can script the answers.
#include <QString>
#include <QStringList>
#include <deque>
#include <memory>
#include <vector>

class QMessageBox;
class QWidget;

namespace mv {

enum class Icono { Informacion, Aviso, Error, Pregunta, Ninguno };

class Mensajes {
  public:
    virtual ~Mensajes() = default;
    // A box with an OK button.
    virtual void Mostrar(QWidget* owner, const QString& texto, Icono icono,
                         const QString& titulo = QStringLiteral("MARVENTO")) = 0;
    // A Yes/No question; returns true for Yes. siPorDefecto: Yes is preselected.
    virtual bool Preguntar(QWidget* owner, const QString& texto, bool siPorDefecto = false,
                           const QString& titulo = QStringLiteral("MARVENTO"),
                           Icono icono = Icono::Pregunta) = 0;

    // The service in use (the real one unless a test installed another).
    static Mensajes& Actual();
    static void Instalar(Mensajes* m);  // nullptr restores the real one
};

// Shorthands for the common boxes.
inline void Informar(QWidget* w, const QString& t) {
    Mensajes::Actual().Mostrar(w, t, Icono::Informacion);
}
inline void Avisar(QWidget* w, const QString& t) { Mensajes::Actual().Mostrar(w, t, Icono::Aviso); }
inline void Error(QWidget* w, const QString& t) { Mensajes::Actual().Mostrar(w, t, Icono::Error); }
inline bool Preguntar(QWidget* w, const QString& t, bool siPorDefecto = false) {
    return Mensajes::Actual().Preguntar(w, t, siPorDefecto);
}

// The box MensajesQt shows, not yet shown: with an OK button, or, for a question, "Sí" and
// "No" (Esc answers No) with Yes preselected when `siPorDefecto`.
std::unique_ptr<QMessageBox> CrearCajaMensaje(QWidget* owner, const QString& texto, Icono icono,
                                              const QString& titulo, bool pregunta = false,
                                              bool siPorDefecto = false);

// Real message boxes (QMessageBox), Fusion style.
class MensajesQt : public Mensajes {
  public:
    void Mostrar(QWidget* owner, const QString& texto, Icono icono, const QString& titulo) override;
    bool Preguntar(QWidget* owner, const QString& texto, bool siPorDefecto, const QString& titulo,
                   Icono icono) override;
};

// Scripted boxes for tests: records every box and answers the questions in order.
// Installs itself on construction and restores the real service on destruction.
class MensajesGuion : public Mensajes {
  public:
    struct Caja {
        QString texto;
        QString titulo;
        Icono icono;
        bool pregunta;
        bool siPorDefecto;
    };
    MensajesGuion();
    ~MensajesGuion() override;

    void Responder(bool si) { respuestas_.push_back(si); }
    const std::vector<Caja>& Cajas() const { return cajas_; }
    QStringList Textos() const;
    void Limpiar() { cajas_.clear(); }

    void Mostrar(QWidget* owner, const QString& texto, Icono icono, const QString& titulo) override;
    // A question with no scripted answer is answered No (and recorded).
    bool Preguntar(QWidget* owner, const QString& texto, bool siPorDefecto, const QString& titulo,
                   Icono icono) override;

  private:
    std::vector<Caja> cajas_;
    std::deque<bool> respuestas_;
};

}  // namespace mv
