#pragma once
// A label that answers clicks and tells when the mouse enters it: the sign labels,
// the goal labels, the filter captions and the links of the windows.
#include <QCursor>
#include <QLabel>

namespace mv {

// A bold heading over a group of boxes.
QLabel* EtiquetaNegrita(const QString& texto, QWidget* parent);

// Makes `etiqueta` the caption of `control`: it is enabled and disabled with it (so it
// reads as off whenever its control is) and gives it the focus as its buddy.
void EtiquetaDeControl(QLabel* etiqueta, QWidget* control);

// A wrapped paragraph that asks its layout for the height its lines take at the width it
// has: a plain wrapped label asks for one guess, and a window at its least size cuts the
// last line short.
class EtiquetaParrafo : public QLabel {
  public:
    explicit EtiquetaParrafo(QWidget* parent = nullptr);
    QSize minimumSizeHint() const override;

  protected:
    void resizeEvent(QResizeEvent* e) override;

  private:
    int altoPedido_ = -1;
};

class EtiquetaClic : public QLabel {
    Q_OBJECT
  public:
    explicit EtiquetaClic(const QString& texto = QString(), QWidget* parent = nullptr);

  signals:
    void clicked();
    void hovered();

  protected:
    // A disabled label is a plain label: no click, no hover, no hand cursor.
    void mouseReleaseEvent(QMouseEvent* e) override;
    void enterEvent(QEnterEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void changeEvent(QEvent* e) override;

  private:
    QCursor cursorActivo_;
    bool cursorGuardado_ = false;
};

}  // namespace mv
