#pragma once
// The look these windows share: tiled background, image buttons with a hover state,
// and the refusal of a title-bar close. Kept in one place so the windows follow the
// kit's own pieces as they arrive.
#include <QDialog>
#include <QString>

class QToolButton;

namespace mv {

enum class Imagen { Volver, AbrirFiltro, Inicializar };

// A flat tool button carrying a picture, its given name and tooltip.
QToolButton* CrearBotonImagen(QWidget* padre, const QString& nombre, const QString& tooltip,
                              Imagen imagen);

// A modal tool window: the program's tiled background, no close from the title bar or Esc; it is
// left only through Salir(), which its return button calls.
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
