#pragma once
// "Análisis de Signos": the sign statistics of the bet set (1, X, 2 and variants,
// runs, interruptions and figures, the signs of each match and the Pleno al 15) and the
// bets in which each pattern of 2 to 7 consecutive signs occurs.
#include <QFutureWatcher>
#include <array>
#include <vector>

#include "analysis/estadisticas_signos.h"
#include "kit/ventanas.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QListWidget;
class QPushButton;
class QStackedWidget;
class QToolButton;

namespace mv {

struct Modelo;

class frmAnalisisSignos : public VentanaHerramienta {
    Q_OBJECT
  public:
    explicit frmAnalisisSignos(const Modelo& modelo, QWidget* padre = nullptr);
    ~frmAnalisisSignos() override;

    bool EnMarcha() const { return enMarcha_; }
    // The export of the current kind, as "marvento_INFORME.txt" gets it.
    QString TextoExport() const;
    // The Pleno al 15 text of "marvento_PORCENTAJES.txt".
    QString TextoPleno() const;

  private:
    using Fila = std::array<QLabel*, 16>;
    QWidget* PanelSignos();
    QWidget* PanelFiguras();
    QWidget* PanelPatrones();
    QWidget* PanelLargos();
    QFrame* PanelPleno();
    QLabel* Valor(QWidget* padre, const QString& nombre);
    Fila Columna16(QWidget* padre, const char* nombre);

    void CambiarPartidos(int indice);
    void CambiarTipo(int indice);
    void Ejecutar(int tipo, bool desdePartidos);
    void VerSignos();
    void VerFiguras();
    void VerPatrones(int tipo);
    void FinPatrones();
    void LlenarLargo(int k);
    void Conmutar();
    void LlenarPleno();
    void GuardarPorcentajes();
    void Bloquear(bool bloqueado);
    void PonerFila(const Fila& f, const Histograma16& h);

    std::vector<Columna> apuestas_;
    int partidos_ = 14;
    bool cargando_ = true;
    bool enMarcha_ = false;
    bool porcentajes_ = false;  // the per-match table shows percentages
    EstadisticasSignos e_;
    // Bets per pattern of the last runs: [0] pairs not overlapping .. [7] septets.
    std::array<std::vector<std::int64_t>, 8> patrones_;
    std::array<bool, 8> calculado_{};
    QFutureWatcher<std::array<std::vector<std::int64_t>, 8>>* vigilante_ = nullptr;
    int tipoEnMarcha_ = 0;

    QComboBox *cboTipo_ = nullptr, *cboNumeroPartidos_ = nullptr;
    QLabel* lblApuestas_ = nullptr;
    QStackedWidget* paneles_ = nullptr;
    Fila lblNumeroV_{}, lbl1_{}, lblX_{}, lbl2_{};
    Fila lblINTNormales_{}, lblINTSeguidas_{}, lbl1S_{}, lblXS_{}, lbl2S_{}, lblVS_{};
    std::vector<QWidget*> fila15_;  // shown only over 15 matches
    std::array<std::array<QLabel*, 3>, kPartidos> porPartido_{};
    QPushButton *cmdSwitch_ = nullptr, *cmdGuardarPorcentajes_ = nullptr,
                *cmdVerPorcentajesPLENOGOLES_ = nullptr;
    QListWidget* lstFiguras_ = nullptr;
    std::array<QListWidget*, 8> listas_{};
    std::array<QCheckBox*, 6> chkMayor0_{};  // indexes 2..5
    QFrame* picPorcentajesPLENOGOLES_ = nullptr;
    std::array<QLabel*, 16> lblPLENOGOLES_{};
    std::array<std::array<QLabel*, 4>, 2> lblGoles_{};
    QFrame* picVentanaEspera_ = nullptr;
    QToolButton *cmdVerenBlocdeNotas_ = nullptr, *cmdVolver_ = nullptr;
};

}  // namespace mv
