#pragma once
// One value of an allowed-count picker: a small label that answers a click and shows
// the selected state with the picker's colours.
#include <QLabel>

namespace mv {

class EtiquetaAcierto : public QLabel {
    Q_OBJECT
  public:
    explicit EtiquetaAcierto(int valor, QWidget* padre = nullptr);
    int Valor() const { return valor_; }
    // Selected: grey back, white text; not selected: white back, black text.
    void Pintar(bool seleccionado);
    bool Seleccionado() const { return seleccionado_; }

  signals:
    void clicked(int valor);

  protected:
    void mousePressEvent(QMouseEvent* e) override;

  private:
    int valor_;
    bool seleccionado_ = false;
};

}  // namespace mv
