#pragma once
// Window habits shared by the tool windows.
#include <QDialog>
#include <QSize>
#include <QString>

class QToolButton;
class QWidget;

namespace mv {

// Takes the close button off the window's title bar and refuses a close that comes
// from the window system (title bar, Alt+F4); the window is left through its own
// return button, which calls close() itself. While the program ends, the close passes.
void QuitarCerrarMenuSistema(QWidget* ventana);

// Whether the program is ending: the application is handling its quit (what the end of the
// desktop session delivers), and closes every window. A window that refuses closes lets
// them pass then, so that none holds the end; should something else hold it (a job that
// cannot stop at once), they refuse again. Watched from the application's start, whatever
// window asks first.
bool ProgramaTerminando();

// Keeps a window inside the free area of its screen (the desktop's panels left out), by its
// frame, the window manager's title bar included. When it shows, it opens centred over the
// place of the window that opened it (see AbrirSobre; a dialog's opener is its parent's
// window, or, while that has never been on the screen, the nearest of its openers that has,
// else the window the player is in), or where it was asked to be, or, shown again, exactly
// where it was, or, opened by no window (the main window), in the middle of the free area;
// once framed, and whenever it grows while shown, it is made no larger than that area and
// moved so that all of its frame lies within. A window whose least size is larger than the
// area keeps its top left corner, with the title bar, in sight.
void MantenerEnPantalla(QWidget* ventana);
// The same fitting, once and now.
void EncajarEnPantalla(QWidget* ventana);
// `control` keeps its room in its layout while hidden, so that showing or hiding it moves
// nothing around it.
void ConservarSitio(QWidget* control);
// A panel at the foot of a window, hidden until asked for, that makes the window taller
// while it shows: when it hides, the window has again the size it had before it showed.
class PanelDesplegable {
  public:
    explicit PanelDesplegable(QWidget* panel = nullptr) : panel_(panel) {}
    // Whether the panel changed (it was not already as asked).
    bool Mostrar(bool mostrar);

  private:
    QWidget* panel_;
    QSize tamanoSinPanel_;  // the window's, before the panel showed
};
// `ventana`, which has no parent, opens over `abridor` (kept on the screen the same way).
void AbrirSobre(QWidget* ventana, QWidget* abridor);
// From now on every window and dialog that shows is kept on the screen the same way, those
// of Qt's own (messages, file dialogs) included. The program asks for it once, at its start.
void ColocarTodasLasVentanas();

// The return image "cmdVolver" of every tool window ("Vuelve al Menú anterior").
QToolButton* BotonVolver(QWidget* padre);

// The image "cmdAbrirFiltro" of the filter editors, which loads one filter from a base file.
QToolButton* BotonAbrirFiltro(QWidget* padre);
// An image that resets (part of) a filter, with its given name and tooltip.
QToolButton* BotonInicializar(QWidget* padre, const QString& nombre, const QString& ayuda);

// A colour given as red + 256 × green + 65536 × blue, the program's own colour numbers.
QColor ColorNumero(unsigned valor);
inline constexpr unsigned kColorElegido = 8438015;  // chosen sign and goal labels
inline constexpr unsigned kColorResalte = 8421631;  // caption and link under the mouse

// A modal tool window: the program's tiled background, no close from the title bar,
// Alt+F4 or Esc, nor one asked for by other code; it is left only through Salir(), which
// its return button calls, or with the whole program (ProgramaTerminando).
class VentanaHerramienta : public QDialog {
    Q_OBJECT
  public:
    explicit VentanaHerramienta(QWidget* padre = nullptr);
    // The one way out.
    void Salir();

  protected:
    void closeEvent(QCloseEvent* e) override;
    void reject() override;

  private:
    bool saliendo_ = false;
};

}  // namespace mv
