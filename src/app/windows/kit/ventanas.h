#pragma once
// Window habits shared by the tool windows.
class QWidget;

namespace mv {

// Takes the close button off the window's title bar and refuses a close that comes
// from the window system (title bar, Alt+F4); the window is left through its own
// return button, which calls close() itself.
void QuitarCerrarMenuSistema(QWidget* ventana);

// The top-level window that owns the active window (nullptr when none is active).
QWidget* ObtenerVentanaPadre();

}  // namespace mv
