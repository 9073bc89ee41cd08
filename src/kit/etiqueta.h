#pragma once
// A label that answers clicks and tells when the mouse enters it: the sign labels,
// the goal labels, the filter captions and the links of the windows.
#include <QLabel>

namespace mv {

// A bold heading over a group of boxes.
QLabel* EtiquetaNegrita(const QString& texto, QWidget* parent);

class EtiquetaClic : public QLabel {
    Q_OBJECT
  public:
    explicit EtiquetaClic(const QString& texto = QString(), QWidget* parent = nullptr);

  signals:
    void clicked();
    void hovered();

  protected:
    void mouseReleaseEvent(QMouseEvent* e) override;
    void enterEvent(QEnterEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
};

}  // namespace mv
