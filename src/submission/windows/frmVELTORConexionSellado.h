#pragma once
// "Ventana de Estado": the bet submission to the agency portal. It shows the point of
// sale, the game, the bets and their amount, and runs each attempt (directory, payload,
// request, reply) off the user-interface thread, writing every step to its status log.
//
// The opener sets the three public variables, then shows it modally; the bet set is read
// from the model as it stands (ApuestasFinales with NumeroApuestas bets).
#include <QFutureWatcher>
#include <chrono>
#include <cstdint>
#include <string>

#include "kit/ventanas.h"
#include "submission/sellado.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace mv {

struct Modelo;

class frmVELTORConexionSellado : public VentanaHerramienta {
    Q_OBJECT
  public:
    explicit frmVELTORConexionSellado(const Modelo& modelo, QWidget* parent = nullptr);
    ~frmVELTORConexionSellado() override;

    std::int32_t apuestas_VELTOR = 0;  // N, the bets to send
    double importe_VELTOR = 0;         // the amount shown, in euros
    std::string tipojuego_VELTOR = kJuegoSellado;

    // Longest wait for the portal's answer (30 s unless a test names a shorter one); the
    // directory is always waited for 30 s.
    void FijarTiempoMaximoPortal(std::chrono::milliseconds t) { tiempoMaximoPortal_ = t; }
    bool Enviando() const { return intento_.isRunning(); }
    // The status log as the exchange wrote it, lines ending in CR LF.
    const QString& Estado() const { return estado_; }

  signals:
    // An attempt ended, whatever its outcome (both buttons are on again).
    void intentoTerminado();

  protected:
    void showEvent(QShowEvent* e) override;

  private:
    class Salida;
    void Cargar();
    void Sellar();
    void FinIntento();
    void Registrar(const QString& texto, bool nuevo);

    const Modelo& modelo_;
    bool cargada_ = false;
    std::string codigoPuntoVenta_;
    std::string servidorDescargas_;
    std::chrono::milliseconds tiempoMaximoPortal_ = kTiempoMaximoSellado;
    QFutureWatcher<void> intento_;
    QString estado_;

    QLabel* lblCodigoRegistro_ = nullptr;
    QLabel* lblTipoJuego_ = nullptr;
    QLabel* lblApuestas_ = nullptr;
    QLabel* lblImporte_ = nullptr;
    QLabel* lblContador_ = nullptr;
    QPlainTextEdit* txtEstado_ = nullptr;
    QPushButton* cmdSalir_ = nullptr;
    QPushButton* cmdSellar_ = nullptr;
};

}  // namespace mv
