#pragma once
// The progress panel of the tool windows' long jobs: a title, a bar that grows with the
// share done and the stop button "cmdStop". It lies over its parent while a job runs.
#include <QFrame>

class QLabel;
class QPushButton;

namespace mv {

class PanelProgreso : public QFrame {
    Q_OBJECT
  public:
    // `nombre`: the panel's object name (picVentanaEscrutar, picVentanaGarantias...).
    PanelProgreso(QWidget* padre, const QString& nombre, const QString& titulo = QString());

    // Shows the panel centred over its parent, with an empty bar.
    void Mostrar();
    void PonerTitulo(const QString& titulo);
    // The share done, 0..1.
    void Avanzar(double parte);
    QPushButton* Detener() const { return cmdStop_; }

  signals:
    void detener();

  private:
    QLabel* lbltituloProgress_ = nullptr;
    QFrame* pista_ = nullptr;
    QFrame* lblProgressBar_ = nullptr;
    QPushButton* cmdStop_ = nullptr;
};

}  // namespace mv
