#pragma once
// The About window: contact details, the program's history and the rolling credits
// over an animation of rising bubbles.
#include <QDialog>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <array>
#include <random>

class QLabel;
class QPlainTextEdit;

namespace mv {

// The bubbles rising on a black strip beside the credits.
class PanelBurbujas : public QWidget {
    Q_OBJECT
  public:
    static constexpr int kBurbujas = 31;
    static constexpr float kCentro = 30.0f;
    static constexpr float kPasoFase = 0.0007f;

    struct Burbuja {
        float A = 0, fase = 0, y = 0, v = 0, r = 0;
    };

    explicit PanelBurbujas(QWidget* parent = nullptr);
    void Sembrar();  // every bubble freshly seeded just below the bottom
    void Arrancar();
    void Parar();
    bool Corriendo() const { return corriendo_; }
    const std::array<Burbuja, kBurbujas>& Burbujas() const { return burbujas_; }
    void Paso();  // one step of every bubble

  protected:
    void paintEvent(QPaintEvent*) override;

  private:
    void Nacer(Burbuja& b);
    float Rnd();

    std::array<Burbuja, kBurbujas> burbujas_{};
    std::mt19937 gen_;
    QTimer timer_;
    bool corriendo_ = false;
};

class frmAcercaDe : public QDialog {
    Q_OBJECT
  public:
    explicit frmAcercaDe(QWidget* parent = nullptr);
    ~frmAcercaDe() override;

    // Copies the history shipped with the program into the program folder when the
    // folder has none or another one (called once at start-up).
    static void InstalarHistoria();

    // The sentence shown when the history file cannot be used.
    static QString TextoHistoriaErronea();

    enum class Pestana { Contacto, Historia, Creditos };
    void MostrarPestana(Pestana p);

  protected:
    bool eventFilter(QObject* obj, QEvent* ev) override;
    void showEvent(QShowEvent* ev) override;
    void closeEvent(QCloseEvent* ev) override;
    void done(int r) override;
    void mouseMoveEvent(QMouseEvent* ev) override;

  private:
    void CargarHistoria();
    void DesplazarCreditos();
    void Detener();
    void ReiniciarPestanas();
    void ResaltarPestana(QLabel* l);

    QWidget* picOpciones_ = nullptr;
    QLabel* lblContacto_ = nullptr;
    QLabel* lblHistoria_ = nullptr;
    QLabel* lblCreditos_ = nullptr;
    QPlainTextEdit* txtContacto_ = nullptr;
    QPlainTextEdit* txtHistoria_ = nullptr;
    QWidget* panelCreditos_ = nullptr;  // holds the scroll viewport and the bubbles
    QWidget* visorScroll_ = nullptr;    // clips the rolling credits
    QWidget* PicScroll_ = nullptr;
    PanelBurbujas* picBurbujas_ = nullptr;
    QTimer* Timer1_ = nullptr;
    double yScroll_ = 0;  // top of the rolling credits, in fractions of a pixel
};

}  // namespace mv
