#pragma once
// "Calculadora de Premios": what the bet set wins in a round. The hits per category come
// from the tickets viewer's last hit check, the prizes are typed, kept from the last
// opening or taken from the operator's draw data; the draw's winners and prizes are shown
// in a block of their own that prize files save and load. "Col. Ganadora :" takes the
// draw's winning combination as the round's result.
#include <QFutureWatcher>
#include <array>
#include <chrono>

#include "kit/ventanas.h"
#include "model/configuracion.h"
#include "results/calculadora_premios.h"
#include "results/ficheros_premios.h"
#include "results/sorteos.h"

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace mv {

struct Modelo;

class frmCalculadoraPremios : public VentanaHerramienta {
    Q_OBJECT
  public:
    explicit frmCalculadoraPremios(Modelo& modelo, QWidget* padre = nullptr);
    ~frmCalculadoraPremios() override;

    // The addresses in use (the configuration file's unless a caller names others) and the
    // longest wait for the service and the download server.
    void UsarConfiguracion(const Configuracion& c);
    void FijarTiempoMaximo(std::chrono::milliseconds t) { tiempoMaximo_ = t; }
    bool Esperando() const;

    void ActualizarCalculadora();
    // A prize box left with an amount past the bound: the box goes back to 0 and one
    // message names the amount.
    void RechazarPremioExcesivo(int k);
    void LimpiarCalculadora();
    void LimpiarPremiosSorteo();

  signals:
    // A draw query or a season download has ended and its result is shown.
    void consultaTerminada();
    void descargaTerminada();

  private:
    void Construir();
    QWidget* ConstruirBase();
    QWidget* ConstruirCalculadora();
    QWidget* ConstruirSorteo();
    QWidget* ConstruirPremiosSorteo();
    void Cargar();
    void MostrarBaseCalculadora();
    void PonerDireccionTemporada();
    void Consultar(ModoSorteo modo);
    void ConsultarFecha();
    void ConsultarVecino(ModoSorteo modo);
    void FinConsulta();
    void Bloquear(bool si);
    void CogerColumnaGanadora();
    void Volver();
    void GuardarPremiosXML();
    void CargarPremiosXML();
    void CargarDesdeInternet();
    void FinDescarga();
    void PonerPremiosSorteo(const PremiosSorteo& p);
    void VerInformePremios();
    TextosCategorias Textos(const std::array<QLineEdit*, kCategoriasPremio>& cajas) const;

    Modelo& modelo_;
    Configuracion configuracion_;
    std::chrono::milliseconds tiempoMaximo_{30000};
    ModoSorteo modoConsulta_ = ModoSorteo::Ultimo;
    QFutureWatcher<ResultadoSorteo> consulta_;
    QFutureWatcher<ResultadoPremios> descarga_;

    std::array<QLabel*, kPartidosConPleno> lblPartido_{}, lblJornada_{};
    std::array<QLabel*, kPartidos> lblBase_{};
    QComboBox *cboNumeroJornada_ = nullptr, *cboTemporada_ = nullptr;
    std::array<QLineEdit*, kCategoriasPremio> txtCalculadoraAciertos_{}, txtCalculadoraPremios_{};
    QLineEdit *txtPremiosTOTAL_ = nullptr, *txtPorcentajeTOTAL_ = nullptr;
    QToolButton *cmdIniCalculadoraPremios_ = nullptr, *cmdVerInformePremios_ = nullptr;
    QLineEdit *txtAnio_ = nullptr, *txtIDSorteo_ = nullptr, *txtRecaudacion_ = nullptr,
              *txtBote_ = nullptr, *txtCombinacionGanadora_ = nullptr;
    QComboBox *cboMeses_ = nullptr, *cboDias_ = nullptr, *cboDia_ = nullptr;
    QPushButton *cmdConsultarSorteo_ = nullptr, *cmdConsultarUltimoSorteo_ = nullptr,
                *cmdConsultarSorteoAnterior_ = nullptr, *cmdConsultarSorteoSiguiente_ = nullptr,
                *cmdCogerColumnaGanadora_ = nullptr;
    QLabel* lblConsultando_ = nullptr;
    std::array<QLineEdit*, kCategoriasPremio> txtSorteoAciertos_{}, txtSorteoPremios_{};
    QToolButton *cmdIniPremiosSorteo_ = nullptr, *cmdCargarPremiosXML_ = nullptr,
                *cmdGuardarPremiosXML_ = nullptr, *cmdCargarPremiosINTERNET_ = nullptr,
                *cmdVolver_ = nullptr;
    QFrame* picVentanaEspera_ = nullptr;
    QLineEdit* txtFicheroInternet_ = nullptr;
    QPushButton *cmdCargardesdeInternet_ = nullptr, *cmdCerrarCargar_ = nullptr;
    QLabel* lblDescargando_ = nullptr;
    PanelDesplegable panelDescarga_;  // picVentanaEspera
    QWidget* cuerpo_ = nullptr;
};

}  // namespace mv
