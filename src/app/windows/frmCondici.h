#pragma once
// The main window: the Quiniela Base, the filter panel, the counts, the menus and the
// run buttons. It renders the model it is given; the labels are never the state.
#include <QFutureWatcher>
#include <QMainWindow>
#include <QSet>
#include <array>
#include <atomic>
#include <functional>

#include "app/importacion.h"
#include "engine/motor.h"
#include "model/combinacion.h"

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QTimer;
class QToolButton;
class QFrame;

namespace mv {

class EtiquetaClic;
class PanelFiltros;

// Applies (widget, visible) pairs, hiding before showing, so the window never grows
// for a control that only takes another's place.
void CambiarVisibles(const QList<QPair<QWidget*, bool>>& vistos);

class frmCondici : public QMainWindow {
    Q_OBJECT
  public:
    explicit frmCondici(Modelo& modelo, QWidget* parent = nullptr);
    ~frmCondici() override;

    // Rendering of the model.
    void MostrarBase();      // sign labels, goal labels, counts of the base
    void MostrarRonda();     // team names, results, round, season, note, file names
    void MostrarFiltros();   // switches, order boxes, eliminated counts
    void MostrarModoBase();  // what "desde cero" / "desde fichero" enables and shows
    // The count refresh after the signs changed: doubles, triples, columns and price.
    void RefrescarCuentas();
    // The result counts to "0" and the per-filter eliminations to "-".
    void ReiniciarContadores();

    void BloquearPantalla();
    void DesbloquearPantalla();
    bool Bloqueada() const { return bloqueada_; }

    void NuevaQuinielaBase();
    // Leaves the program (asking first when the combination is unsaved); true when it left.
    bool Salir();

    // Opens a filter's editor, modally; an index without an editor here does nothing.
    // `padre`: the window the editor opens over (the main window when null).
    void AbrirFiltro(int indice, bool soloLectura, QWidget* padre = nullptr);
    // Filter `indice` has an editor that opens (its caption is live).
    static bool TieneEditor(int indice);

    // The conditioning run, off the user-interface thread; its end is the signal
    // `condicionado`. While a job runs it does nothing.
    void Condicionar();
    bool EnProceso() const { return enProceso_; }
    // The engine the run calls (mv::Condicionar unless a test installs another; an empty
    // function restores it).
    using Motor = std::function<ResultadoCondicionar(
        const Combinacion&, const std::vector<std::uint8_t>*, const Trabajo&, double)>;
    static void FijarMotor(Motor motor);

    // "DETENER" in place of "CALCULAR SIN REDUCIR" while a job runs, and back.
    void MostrarDetener(bool enMarcha);

    // The progress title and its colour timer, for every long job of this window.
    void EmpezarTitulo(const QString& texto);
    void PararTitulo();
    void PonerTitulo(const QString& texto);

    // The conditioning run, waiting for its end (window events keep running, so
    // "DETENER" acts); true when it finished with conditioned columns, false when
    // refused, stopped or another job was running.
    bool CondicionarYEsperar();

    // The conditioned count M and the bet-set count R as the count labels show them.
    std::int64_t Condicionadas() const;
    std::int64_t Reducidas() const;
    // lblApuCondicionadas and lblApuReducidas with their money, from the model.
    void RefrescarResultados();

    // The conditioned columns become the bet set, with the Pleno al 15 marked now,
    // unless a reduction made the bet set.
    void CopiarApuestasFinales();
    // What the tickets viewer and the bet submission go through first: the refusals, the
    // question about changed conditions and the bet set made ready. True to go on.
    bool PrepararApuestas();
    // "Realizar Escrutinios": the bet set made ready, then the tickets viewer, modeless,
    // with this window hidden until it closes.
    void VerBoletos();
    // The checks and questions in front of the analysis, report and scrutiny windows.
    // True to go on (the sign statistics and the scrutiny also get the bet set ready).
    bool ConfirmarAnalisisFiltros();
    bool ConfirmarAnalisisSignos();
    // "Análisis de Signos": the statistics of the bet set.
    void VerAnalisisSignos();
    void VerAnalisisFiltros();
    // The X-ray of the winning column.
    void VerRadiografia();
    bool ConfirmarInformeGeneral();
    // "Informe General de Filtros": the report of the set-up, after its checks.
    void VerInformeGeneral();
    bool ConfirmarEscrutinioMultiple();
    // "Escrutinio Múltiple": the window over the bet set, when there is one.
    void VerEscrutinioMultiple();
    void VerCalculadoraPremios();
    // "Garantías y Premios sobre Sistema Actual": the direct prizes of a whole system, or
    // the guarantees window over the bet set.
    void CalcularGarantiasSistemaActual();

    // Menus, buttons and links.
    void CambiarOrigenBase(int origen);  // a click of optQuinielaBase(origen)
    // The base file: the whole set-up saved, or loaded (the dialog under `titulo`).
    void GuardarBase(const QString& titulo);
    void CargarBase(const QString& titulo);
    void ImportarFichero();  // "Abrir": the import of a bets file
    void Reducir();          // "REDUCIR Al ..." and "Reducir Combinación"
    void AbrirOpcionesReduccion();
    void VerPorcentajesReduccion();
    void VerIntervalosReduccion();
    void VerInformeReduccion();
    // The sign percentages of the conditioned columns against `finales`.
    void MostrarPorcentajesReduccion(QWidget* owner, const std::vector<Columna>& finales);
    void RellenarPartidosJornada();
    void AbrirAlAzar();
    void AcercaDe();
    void AbrirWeb();
    void AbrirSellado();  // imgSellado: the bet submission window

  signals:
    // The player switched the base source (0 "desde cero", 1 "desde fichero").
    void origenBaseCambiado(int origen);
    // A run ended: true when finished, false when refused or stopped.
    void condicionado(bool terminado);

  protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* obj, QEvent* ev) override;

  private:
    void ConstruirMenus();
    QWidget* ConstruirBase();
    QWidget* ConstruirCuentas();
    void ConectarBase();
    void PintarEtiqueta(QLabel* l, bool elegido);
    void PintarSignos();
    // Shows a count and its money in a pair of labels; `cuenta` may be null.
    void MostrarImporte(QLabel* cuenta, QLabel* euros, double apuestas);
    void ClicSigno(int partido, int signo);
    void ClicGoles(int fila, int goles);
    // After a whole-base edit (mark all, a triple image, a random draw).
    void TrasCambiarBase();
    // What a base reset and a switch of the base source show alike; a switch (ronda
    // false) leaves the round's boxes as they stand, the result boxes above all.
    void MostrarBaseReiniciada(bool ronda = true);
    void MostrarFicheros();  // the base file and imported file boxes
    bool TeclaJornada(int i, QKeyEvent* e);
    bool TeclaPartido(int i, QKeyEvent* e);
    void TicTitulo();
    void FinCondicionar();
    void FinImportar();
    void ResaltarEnlace(int indice);  // -1: every link back to normal
    void TerminarProceso(bool terminado);
    // The caption and file box after a save or a load of `ruta`.
    void MostrarFicheroBase(const QString& ruta);

    Modelo& modelo_;
    bool bloqueada_ = false;
    bool saliendo_ = false;
    bool enProceso_ = false;

    // Base panel.
    QFrame* picQuinielaBase_ = nullptr;
    QFrame* picTituloQuinielaBase_ = nullptr;
    QFrame* picPlenoGOLES_ = nullptr;
    std::array<QRadioButton*, 2> optQuinielaBase_{};
    std::array<std::array<EtiquetaClic*, 3>, kPartidos> lblSigno_{};
    std::array<std::array<EtiquetaClic*, 4>, 2> lblSignoGOLES_{};
    std::array<QToolButton*, kPartidos> cmdPonerTriple_{};
    std::array<QLineEdit*, kPartidos> txtJornada_{};
    std::array<QLineEdit*, kPartidosConPleno> txtPartido_{};
    QLabel* lblJornadaPLENOGOLES_ = nullptr;
    QLabel* lblNDoblesBASE_ = nullptr;
    QLabel* lblNTriplesBASE_ = nullptr;
    QComboBox* cboNumeroJornada_ = nullptr;
    QComboBox* cboTemporada_ = nullptr;
    QLineEdit* txtNotaQuinielaBase_ = nullptr;
    QLineEdit* txtFichero_ = nullptr;
    QLineEdit* txtFicheroASCII_ = nullptr;
    QToolButton* cmdMarcarQuinielaBase_ = nullptr;
    QToolButton* imgINIQuiniela_ = nullptr;
    QPushButton* cmdALAZAR_ = nullptr;
    QPushButton* cmdDesdeFichero_ = nullptr;
    QLabel* lblDesdeCero_ = nullptr;
    QLabel* lblDesdeFichero_ = nullptr;
    QLabel* lblBasedesdeFichero_ = nullptr;

    // Counts and run.
    QLabel* lblTitulo_ = nullptr;
    QLabel* lblApuIniciales_ = nullptr;
    QLabel* lblApuInicialesEURO_ = nullptr;
    QLabel* lblApuImportadas_ = nullptr;
    QLabel* lblApuImportadasEURO_ = nullptr;
    QLabel* lblApuCondicionadas_ = nullptr;
    QLabel* lblApuCondicionadasEURO_ = nullptr;
    QLabel* lblApuReducidas_ = nullptr;
    QLabel* lblApuReducidasEURO_ = nullptr;
    QPushButton* cmdCalcularSINReducir_ = nullptr;
    QPushButton* cmdDETENER_ = nullptr;
    QPushButton* cmdReducir_ = nullptr;
    QLabel* Label15_ = nullptr;  // "Apu. Iniciales : " / "Apu. Importadas : "
    std::array<EtiquetaClic*, 4> lblOpcionesReduccion_{};
    std::array<QLabel*, 4> imgBola_{};
    PanelFiltros* panel_ = nullptr;
    QTimer* Timer1_ = nullptr;

    // What the screen lock disables, in its order.
    QList<QMenu*> menus_;
    QList<QWidget*> bloqueables_;
    QSet<QWidget*> apagados_;

    // The run in progress.
    std::atomic<bool> DetenerProceso_{false};
    QFutureWatcher<ResultadoCondicionar>* vigilante_ = nullptr;
    // The bets of the standing import, repeats included. The model's NumeroApuestas holds
    // them only until a run replaces them with its own count; 0 once the counts are reset.
    QFutureWatcher<ResultadoImportacion>* vigilanteImportacion_ = nullptr;
    QString rutaImportada_;
};

}  // namespace mv
