#pragma once
// The tickets viewer: the bet set counted in tickets of eight and checked against the
// round's result, which the player clicks, chooses or draws at random here. The only tool
// window that is not modal: its opener hides itself while it is up and shows itself again
// on `cerrado`. Every window opened from here is modal over it.
#include <QWidget>
#include <array>
#include <functional>

#include "common/columna.h"
#include "results/boletos.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QToolButton;

namespace mv {

class EtiquetaClic;
class ModeloBoletosPremiados;
struct Modelo;

// The tools the viewer opens over itself, one slot each; each runs modally and returns
// when its window has closed. A slot left empty is a tool this program does not have
// yet: its button stays disabled.
struct HerramientasBoletos {
    using Abrir = std::function<void(QWidget* dueno, Modelo& modelo)>;
    Abrir escrutinioMultiple;  // imgEscrutinioMultiple: afterwards repaint and check
    Abrir analisisSignos;      // imgAnalisisSignos: nothing afterwards
    Abrir analisisFiltros;     // imgAnalisisFiltros: afterwards repaint and check
    Abrir calculadoraPremios;  // cmdCalcularPremios: afterwards repaint and check
    Abrir radiografia;         // cmdRadiografia: nothing afterwards
};

class Form2 : public QWidget {
    Q_OBJECT
  public:
    // Loads from the model (the bet set, the base, the result, the team names and the
    // base file's name) and runs the first check. `rutaFichero` is the tooltip of the
    // base file's name (its full path).
    Form2(Modelo& modelo, HerramientasBoletos herramientas, const QString& rutaFichero = {});
    ~Form2() override;

    // The source of the draws of "A", each in [0, 1): the program-wide generator unless a
    // test names another; never reset or seeded here.
    void FijarAzar(std::function<double()> azar) { azar_ = std::move(azar); }

    // The hit check of the bet set against the model's result, with what it shows.
    void ComprobarAciertos();
    // The fourteen matches' result labels from the model's result.
    void PintarResultado();
    // The base column beside the result, with the missed rows selected.
    void MostrarBaseBoletos();

    // Leaves the window: the result goes back to the model, then the window closes.
    void Volver();

    // What the last check found (for its lists).
    const ComprobacionAciertos& Comprobacion() const { return comprobacion_; }

  signals:
    // The window closed: the opener shows itself again and its result boxes.
    void cerrado();

  protected:
    void closeEvent(QCloseEvent* e) override;

  private:
    QWidget* ConstruirBarra();
    QWidget* ConstruirPartidos();
    QWidget* ConstruirBase();
    QWidget* ConstruirEstadisticas();
    void Cargar(const QString& rutaFichero);
    void Bloquear(bool bloqueado);
    void PintarSigno(int partido, int signo, bool elegido);
    void ClicResultado(int partido, int signo);
    void AbrirPlenoGoles();
    void ElegirPlenoGoles(int indice);
    void ColumnaAlAzar();
    void CambiarComprobacion(bool marcada);
    void VaciarListas();
    void AbrirHerramienta(const HerramientasBoletos::Abrir& abrir, bool comprobarDespues);
    void InformeBoletos();
    bool Automatica() const;

    Modelo& modelo_;
    HerramientasBoletos herramientas_;
    std::function<double()> azar_;
    ComprobacionAciertos comprobacion_;
    bool saliendo_ = false;

    std::array<QToolButton*, 4> imagenes_{};  // imgVolver, imgEscrutinioMultiple, ...
    QPushButton* cmdCalcularPremios_ = nullptr;
    QCheckBox* chkComprobacionAciertos_ = nullptr;
    QFrame* picNombreQuinielaBase_ = nullptr;
    QLineEdit* txtFichero_ = nullptr;
    QLabel* lblTitulo_ = nullptr;

    QFrame* picPartidos_ = nullptr;
    std::array<QLabel*, kPartidosConPleno> lblPartidos_{};
    std::array<std::array<EtiquetaClic*, 3>, kPartidos> lblResultado_{};
    std::array<QCheckBox*, kPartidos> chkMarcado_{};
    EtiquetaClic* lblJornadaPLENOGOLES_ = nullptr;
    QComboBox* cboJornadaPLENOGOLES_ = nullptr;
    QPushButton* cmdColumnaGanadoraAzar_ = nullptr;
    QPushButton* cmdRadiografia_ = nullptr;

    QListWidget* lstBASE_ = nullptr;

    QFrame* picEstadisticas_ = nullptr;
    QPushButton* cmdInformeNumeroBoletos_ = nullptr;
    QComboBox* cboTipoPremioaMostrar_ = nullptr;
    std::array<QLabel*, kPartidosConPleno + 1> lblPremios_{};
    std::array<QComboBox*, kListasAciertos> CboAciertos_{};
    std::array<ModeloBoletosPremiados*, kListasAciertos> modelos_{};
    QLabel* lblBoletos_ = nullptr;
    QLabel* lblApuestas_ = nullptr;
    QLabel* lblEuros_ = nullptr;
};

}  // namespace mv
