#pragma once
// Open and save dialogs behind one service, so tests can name the path they return.
// The filter list is "description|pattern|" pairs; the 1-based filter index carries
// over from one dialog to the next and tells the caller which pair was chosen.
#include <QString>
#include <deque>
#include <memory>

class QFileDialog;
class QWidget;

namespace mv {

class Dialogos {
  public:
    virtual ~Dialogos() = default;
    // Returns the chosen path, or "" when the player cancels.
    virtual QString Abrir(QWidget* owner, const QString& titulo, const QString& filtros) = 0;
    virtual QString Guardar(QWidget* owner, const QString& titulo, const QString& filtros,
                            const QString& propuesto) = 0;

    static Dialogos& Actual();
    static void Instalar(Dialogos* d);  // nullptr restores the real one

    // The filter index shared by every dialog (1-based).
    static int& IndiceFiltro();
};

// Splits "desc|pat|desc|pat|" into Qt's name filter strings "desc (pat)".
QStringList FiltrosQt(const QString& lista);

// The dialog DialogosQt shows: Qt's own (the same on every desktop, in the program's
// Spanish), with its details view wide enough for the name, size, type and date columns,
// the filters, the shared filter index and the proposed name set.
std::unique_ptr<QFileDialog> CrearDialogoFichero(QWidget* owner, const QString& titulo,
                                                 const QString& filtros, const QString& propuesto,
                                                 bool guardar);

class DialogosQt : public Dialogos {
  public:
    QString Abrir(QWidget* owner, const QString& titulo, const QString& filtros) override;
    QString Guardar(QWidget* owner, const QString& titulo, const QString& filtros,
                    const QString& propuesto) override;
};

// Scripted dialogs for tests: each call returns the next queued path ("" = cancel),
// and may set the filter index the player "chose".
class DialogosGuion : public Dialogos {
  public:
    struct Llamada {
        bool guardar;
        QString titulo;
        QString filtros;
        QString propuesto;
    };
    DialogosGuion();
    ~DialogosGuion() override;
    void Devolver(const QString& ruta, int indiceFiltro = 0) {
        rutas_.push_back({ruta, indiceFiltro});
    }
    const std::deque<Llamada>& Llamadas() const { return llamadas_; }

    QString Abrir(QWidget* owner, const QString& titulo, const QString& filtros) override;
    QString Guardar(QWidget* owner, const QString& titulo, const QString& filtros,
                    const QString& propuesto) override;

  private:
    QString Siguiente();
    std::deque<std::pair<QString, int>> rutas_;
    std::deque<Llamada> llamadas_;
};

}  // namespace mv
