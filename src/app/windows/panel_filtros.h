#pragma once
// The filter panel of the main window: the 22 filters with their caption (opens the
// editor), switch, position in the run and the columns each eliminated last time.
#include <QFrame>
#include <array>

#include "model/combinacion.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace mv {

class EtiquetaClic;

class PanelFiltros : public QFrame {
    Q_OBJECT
  public:
    PanelFiltros(Modelo& modelo, QLabel* ayuda, QWidget* parent = nullptr);

    // Switches and order boxes from the model.
    void Mostrar();
    // The eliminated counts: "-" for every filter.
    void LimpiarEliminadas();
    void PonerEliminadas(int indice, const QString& texto);
    // The captions of the 22 filters, with their help texts as tooltips.
    void MostrarTitulos();
    // The captions, switches, order boxes, "O" and the deactivate-all image.
    QList<QWidget*> Bloqueables() const;
    // Every caption and order box back to its normal colours, the help text emptied.
    void Restaurar();
    // Whether the filter's editor exists in this build: until it does, the filter's
    // caption and switch are disabled and look it (no hover, no help text, no click).
    void PonerConEditor(int indice, bool hay);

  signals:
    void abrirFiltro(int indice);

  protected:
    bool eventFilter(QObject* obj, QEvent* ev) override;
    void mouseMoveEvent(QMouseEvent* e) override;

  private:
    void Resaltar(int indice);
    void SalirDeOrden(int k);

    Modelo& modelo_;
    QLabel* lblEtiquetaAyudaContextual_;
    std::array<EtiquetaClic*, kNumFiltros> lblfiltro_{};
    std::array<QCheckBox*, kNumFiltros> chkCondicionar_{};
    std::array<QLineEdit*, kNumFiltros + 1> txtOrden_{};  // 1..22
    std::array<QLabel*, kNumFiltros> lblNumeroELiminadas_{};
    QToolButton* imgDesactivarFiltros_ = nullptr;
    QPushButton* cmdIniOrdenFiltros_ = nullptr;
};

}  // namespace mv
