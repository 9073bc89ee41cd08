#pragma once
// "Selección de Equipos": the names of the fifteen matches of the round, typed, chosen
// from the list of teams, downloaded from the round file of the download server, or taken
// from a base file. Its return image copies them into the model's base; a close from the
// title bar (or Alt+F4) leaves without them, and Esc does not leave.
//
// The opener shows it modally and afterwards shows the team names, the round and the
// season of the model again: a successful download changes the round and the season at
// once, whichever way the window is left (rondaCambiada tells it when it happens).
#include <QDialog>
#include <QFutureWatcher>
#include <array>
#include <chrono>

#include "app/equipos.h"
#include "kit/ventanas.h"
#include "model/configuracion.h"

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace mv {

struct Modelo;

class frmSeleccionEquipos : public QDialog {
    Q_OBJECT
  public:
    explicit frmSeleccionEquipos(Modelo& modelo, QWidget* parent = nullptr);
    ~frmSeleccionEquipos() override;

    // Longest wait for the round file (20 s unless a test names a shorter one).
    void FijarTiempoMaximo(std::chrono::milliseconds t) { tiempoMaximo_ = t; }
    bool Descargando() const { return descargando_; }

  signals:
    // A download ended, well or badly (the window is usable again).
    void descargaTerminada(bool correcta);
    // The model's round and season took the downloaded ones.
    void rondaCambiada();

  protected:
    bool eventFilter(QObject* obj, QEvent* ev) override;
    void closeEvent(QCloseEvent* e) override;
    void reject() override;
    void mouseMoveEvent(QMouseEvent* ev) override;

  private:
    void CargarListas();
    void EquipoElegido(int partido);
    void ActualizarDireccion();
    void Conectar();
    void FinDescarga();
    void PartidosDesdeFichero();
    void Volver();
    void PonerNombres(const NombresPartidos& nombres);
    void VaciarNombres();
    void Bloquear(bool si);
    void ResaltarBorde(int borde);  // -1: both hover frames hidden
    void MostrarPanelDescarga(bool mostrar);

    Modelo& modelo_;
    Configuracion configuracion_;  // the download server and the web site
    std::chrono::milliseconds tiempoMaximo_{20000};
    QFutureWatcher<ResultadoPartidos> descarga_;
    bool descargando_ = false;  // from "Conectar" until its answer is shown

    std::array<QLineEdit*, 15> txtPartido_{};
    std::array<QComboBox*, 15> cboEquipos1_{};
    std::array<QComboBox*, 15> cboEquipos2_{};
    QWidget* picPartidos_ = nullptr;
    QPushButton* cmdRellenarJornadadesdeXML_ = nullptr;
    QToolButton* cmdCargarJornadasINTERNET_ = nullptr;
    QFrame* picVentanaEspera_ = nullptr;
    QComboBox* cboNumeroJornada_ = nullptr;
    QComboBox* cboTemporada_ = nullptr;
    QLineEdit* txtFicheroInternet_ = nullptr;
    QPushButton* cmdConectar_ = nullptr;
    QPushButton* cmdCerrarConectar_ = nullptr;
    QLabel* lblDescargando_ = nullptr;
    QToolButton* cmdVolver_ = nullptr;
    std::array<QFrame*, 2> ShapeBorde_{};  // around cmdCargarJornadasINTERNET, cmdVolver
    PanelDesplegable panelDescarga_;       // picVentanaEspera
};

}  // namespace mv
