#pragma once
// "Escrutinio Múltiple": the bet set against a list of candidate results (typed, drawn,
// generated from the decided matches or loaded from a bets text file), with the prizes
// of each candidate and the totals per category.
#include <QFutureWatcher>
#include <array>
#include <atomic>
#include <functional>

#include "common/columna.h"
#include "kit/ventanas.h"
#include "results/escrutinio.h"
#include "results/lista_escrutinio.h"
#include "results/posibles_premios.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QListView;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QStringListModel;
class QToolButton;
class QFrame;

namespace mv {

class PanelProgreso;
struct Modelo;

class frmEscrutinioMultiple : public VentanaHerramienta {
    Q_OBJECT
  public:
    // Opens over the opener's model: the bet set (ApuestasFinales), the round result,
    // the base, the team names and the decided flags.
    explicit frmEscrutinioMultiple(Modelo& modelo, QWidget* padre = nullptr);
    ~frmEscrutinioMultiple() override;

    // The windows this one hands over to: each control stays disabled until its
    // opener is given. They receive the result boxes as written into ColumnaGanadora.
    using Abridor = std::function<void(QWidget* padre, Modelo& modelo)>;
    void FijarPosiblesPremios(Abridor a);
    void FijarRadiografia(Abridor a);

    QStringList Apuestas() const;
    // The matches as they stand here: decided flags, result boxes, base rows and names.
    PartidosEscrutinio Partidos() const;
    bool EnMarcha() const { return enMarcha_; }

  private:
    void Construir();
    void Abrir();
    void Bloquear(bool bloqueado);
    void RefrescarBase();
    void MostrarApuesta(int fila);
    void LimpiarResultados();
    void PonerApuestas(const QStringList& lista);
    SignosPermitidos PermitidosBase() const;
    void EscribirResultado();

    void Escrutar();
    void FinEscrutar();
    void Anadir();
    void Sortear();
    void Generar();
    void Cargar();
    void Guardar();
    void BorrarTodas();
    void MarcarTodas();
    void Exportar();
    void ClicPremio();
    void CerrarEscrutinio();
    bool TeclaResultado(int i, QKeyEvent* e);

  protected:
    bool eventFilter(QObject* obj, QEvent* ev) override;

  private:
    Modelo& modelo_;
    Abridor posiblesPremios_, radiografia_;
    bool enMarcha_ = false;
    QString totales_;  // the totals as the report writes them, line ends CR LF
    std::atomic<bool> detener_{false};
    QFutureWatcher<ResultadoEscrutinio>* vigilante_ = nullptr;

    QStringListModel* columnas_ = nullptr;
    QListView* lstColumnas_ = nullptr;
    std::array<QLineEdit*, kPartidos> txtCActual_{};
    std::array<QCheckBox*, kPartidos> chkMarcado_{};
    std::array<QLabel*, kPartidos> lblNumero_{};
    QListWidget* lstBase_ = nullptr;
    QLineEdit* txtADD_ = nullptr;
    QToolButton* cmdADD_ = nullptr;
    QLineEdit* txtALAZAR_ = nullptr;
    QPushButton* cmdALAZAR_ = nullptr;
    QToolButton *cmdGenerarColumnas_ = nullptr, *cmdCargarColumnas_ = nullptr,
                *cmdGuardarColumnas_ = nullptr, *cmdDELTodas_ = nullptr;
    QPushButton *cmdMarcarTodas_ = nullptr, *cmdRadiografia_ = nullptr;
    QCheckBox* chkTodas_ = nullptr;
    std::array<QCheckBox*, kCategoriasEscrutinio> chkPremio_{};  // chk15 .. chk10
    QStringListModel* premios_ = nullptr;
    QListView* lstPremios_ = nullptr;
    QLineEdit* txtSeleccionada_ = nullptr;
    QPlainTextEdit* txtTotales_ = nullptr;
    QToolButton* cmdVerenBlocdeNotas_ = nullptr;
    PanelProgreso* picVentanaEscrutar_ = nullptr;
    QToolButton *imgEscrutar_ = nullptr, *imgPosiblesPremios_ = nullptr, *imgVolver_ = nullptr,
                *imgAyuda_ = nullptr;
};

}  // namespace mv
