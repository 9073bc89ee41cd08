#pragma once
// "Reduciendo...": the reduction window. It runs the whole reduction once, when it is
// first shown, on a worker thread, and shows the level, the method, the reducing
// columns, the best cover so far with its price, the cycle counter, the time per cycle
// and the progress; Pause, Continue, Stop and "%" act on the running reduction. It
// closes itself when the reduction is over; a close from the title bar is refused.
#include <QDialog>
#include <QFutureWatcher>
#include <functional>
#include <memory>
#include <vector>

#include "common/columna.h"
#include "reduction/reductor.h"

class QLabel;
class QPushButton;
class QStackedWidget;
class QTimer;

namespace mv {

class BarraProgresoVP;

// Shows the sign percentages of a cover (the "%" button while paused).
using VerPorcentajesFn = std::function<void(QWidget* owner, const std::vector<Columna>& cover)>;

class frmVentanaProceso : public QDialog {
    Q_OBJECT
  public:
    // `condicionadas`: the conditioned count, shown until a cover exists.
    frmVentanaProceso(EntradaReduccion entrada, std::int64_t condicionadas,
                      QWidget* parent = nullptr, Aleatorio* generador = nullptr);
    ~frmVentanaProceso() override;

    void FijarVerPorcentajes(VerPorcentajesFn f) { verPorcentajes_ = std::move(f); }

    // After the window has closed: the run's result and the count it hands back to the
    // main window (the caption of lblApuestasVP).
    const ResultadoReduccion& Resultado() const { return resultado_; }
    std::int64_t ApuestasFinalesVP() const { return apuestasVP_; }
    bool Terminada() const { return terminada_; }

    Reductor& reductor() { return *reductor_; }

  public slots:
    void reject() override;  // Escape does not close a running reduction

  protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void changeEvent(QEvent* e) override;

  private slots:
    void cmdPause_Click();
    void cmdContinuar_Click();
    void cmdStopVP_Click();
    void cmdVerPorcentajes_Click();
    void Refrescar();
    void FinalizarReduccion();

  private:
    void Construir();
    void Mostrar(const EstadoReduccion& e);
    void MostrarApuestas(std::int64_t apuestas);

    EntradaReduccion entrada_;
    std::int64_t condicionadas_;
    std::unique_ptr<Reductor> reductor_;
    QFutureWatcher<ResultadoReduccion> vigilante_;
    ResultadoReduccion resultado_;
    std::int64_t apuestasVP_ = 0;
    bool activacionPendiente_ = true;
    bool terminada_ = false;
    std::uint64_t versionMostrada_ = ~std::uint64_t{0};
    VerPorcentajesFn verPorcentajes_;
    QTimer* reloj_ = nullptr;

    QLabel* lblTipoVP_ = nullptr;
    QLabel* lblMetodoVP_ = nullptr;
    QLabel* lblReductorasVP_ = nullptr;
    QLabel* lblEtqApuestas_ = nullptr;
    QLabel* lblApuestasVP_ = nullptr;
    QLabel* lblEtqPrecio_ = nullptr;
    QLabel* lblPrecioVP_ = nullptr;
    QLabel* lblEnlaPasada_ = nullptr;
    QLabel* lblPasadasVP_ = nullptr;
    QLabel* lblTiempo_ = nullptr;
    QLabel* lblPasoNPremios_ = nullptr;
    QLabel* lblReduccionTOTALNPremios_ = nullptr;
    BarraProgresoVP* picFondoProgressBar_ = nullptr;
    QStackedWidget* pilaPausa_ = nullptr;
    QPushButton* cmdPause_ = nullptr;
    QPushButton* cmdContinuar_ = nullptr;
    QPushButton* cmdStopVP_ = nullptr;
    QPushButton* cmdVerPorcentajes_ = nullptr;
};

}  // namespace mv
