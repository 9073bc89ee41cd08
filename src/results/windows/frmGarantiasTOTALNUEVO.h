#pragma once
// "Cálculo de Garantías y de Porcentajes detallado": the bet set measured against every
// column of a base (TOTAL: the main window's, INICIAL, or one edited here, NUEVO) or
// against the conditioned columns (CONDICIONADO), with the report of each kind.
#include <QFutureWatcher>
#include <QString>
#include <array>
#include <atomic>

#include "common/columna.h"
#include "kit/ventanas.h"
#include "results/garantias.h"

class QComboBox;
class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace mv {

class EtiquetaClic;
class PanelProgreso;
struct Modelo;

class frmGarantiasTOTALNUEVO : public VentanaHerramienta {
    Q_OBJECT
  public:
    explicit frmGarantiasTOTALNUEVO(Modelo& modelo, QWidget* padre = nullptr);
    ~frmGarantiasTOTALNUEVO() override;

    bool EnMarcha() const { return enMarcha_; }
    const QString& InformeTotal() const { return informeTotal_; }
    const QString& InformeCondicionado() const { return informeCondicionado_; }

    // The longest report shown whole in its box; a longer one is cut with a notice.
    static constexpr int kMaximoMostrado = 65328;

  private:
    void Construir();
    void InicializarSistemasGarantias();
    void PintarNuevo(int m, int s, bool elegido);
    void ContarNuevo();
    void ElegirSistema(int indice);
    void CambiarTipo(int indice);
    void Calcular();
    void FinCalcular();
    void MostrarInformeGarantias();
    void VerInformeGarantiasBlocNotas();
    void Bloquear(bool bloqueado);
    bool Total() const;
    QPlainTextEdit* CajaActual() const;

    Modelo& modelo_;
    std::array<std::array<bool, 3>, kPartidos> nuevo_{};
    bool enMarcha_ = false;
    bool preguntaArmada_ = true;
    int tipoAnterior_ = 1;
    bool hayPerfiles_ = false;  // NumeroPerfiles > 0: a run has counted something
    bool corridaTotal_ = false;
    QString informeTotal_, informeCondicionado_;
    std::atomic<bool> detener_{false};
    QFutureWatcher<ResultadoGarantias>* vigilante_ = nullptr;

    std::array<std::array<QLabel*, 3>, kPartidos> lblSigno_{};
    std::array<std::array<EtiquetaClic*, 3>, kPartidos> lblSignoNuevo_{};
    QRadioButton* optSistema_[2] = {};
    QLabel *lblINICIAL_ = nullptr, *lblNUEVO_ = nullptr, *lblApuINICIAL_ = nullptr,
           *lblApuNUEVO_ = nullptr, *lblSTotal_ = nullptr, *lblSImportado_ = nullptr,
           *lblSReducido_ = nullptr;
    QLabel* lbl1X2_[2] = {};
    QPushButton* cmdIgualar_ = nullptr;
    QComboBox* cboTipoGarantias_ = nullptr;
    QPlainTextEdit *txtResumenSistemaTOTAL_ = nullptr, *txtResumenSistemaAUX_ = nullptr;
    PanelProgreso* picVentanaGarantias_ = nullptr;
    QFrame *picSistemas_ = nullptr, *picTipoGarantias_ = nullptr;
    QToolButton *imgVolver_ = nullptr, *imgCalcular_ = nullptr, *imgVerBlocNotas_ = nullptr;
};

}  // namespace mv
