#pragma once
// "Análisis de Filtros": how the winning column fares against the base and every
// switched-on filter (the check lines), and how many columns each filter eliminated in
// the last run (the eliminated view).
#include <QDialog>
#include <array>
#include <functional>
#include <vector>

#include "analysis/comprobacion_ganadora.h"

class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QToolButton;

namespace mv {

struct Modelo;

class frmAnalisisFiltros : public QDialog {
    Q_OBJECT
  public:
    // Opens the editor of filter `indice` read-only over `padre`; the main window gives
    // it (the editors belong to the filter families). Without it no editor opens.
    using AbrirFiltro = std::function<void(QWidget* padre, int indice)>;
    frmAnalisisFiltros(Modelo& modelo, AbrirFiltro abrirFiltro, QWidget* padre = nullptr);

    // The check lines as listed and the filter index beside each (-1: base or notice).
    QStringList Lineas() const;
    const std::vector<int>& Ids() const { return ids_; }
    QString TextoExport() const;

  protected:
    void done(int r) override;
    bool eventFilter(QObject* o, QEvent* e) override;

  private:
    QWidget* VistaFallados();
    QWidget* VistaEliminadas();
    void CambiarVista(int i);
    void CambiarModo(int i);
    void Comprobar();
    bool TeclaSigno(int i, QKeyEvent* e);
    void AbrirLinea();
    void VerEliminadasPorFiltro();
    void VerDetalle(int k);
    void VerResumenCompleto();

    Modelo& modelo_;
    AbrirFiltro abrirFiltro_;
    std::vector<LineaAnalisis> lineas_;
    std::vector<int> ids_;

    std::array<QRadioButton*, 2> optOpciones_{}, optOpcionesDetalle_{};
    std::array<QLabel*, 2> lblOpciones_{}, lblOpcionesDetalle_{};
    QStackedWidget* vistas_ = nullptr;
    std::array<QLineEdit*, kPartidos> txtCActual_{};
    QListWidget* lstBase_ = nullptr;
    QListWidget* lstDetalleFiltros_ = nullptr;
    QPushButton* cmdComprobar_ = nullptr;

    std::array<QLabel*, kNumFiltros> lblOrden_{}, lblFiltroSeleccionado_{}, lblNumeroELiminadas_{},
        lblNumeroFiltrosActivos_{};
    std::array<QToolButton*, kNumFiltros> cmdMAS_{};
    QLabel *lblApuestasIniciales_ = nullptr, *lblApuestasCondicionadas_ = nullptr,
           *lblApuestasReducidas_ = nullptr, *lblTotalEliminadas_ = nullptr;
    QPlainTextEdit* txtDetalle_ = nullptr;
    QFrame* picResumenCompleto_ = nullptr;
    QPlainTextEdit* txtResumenCompleto_ = nullptr;
};

}  // namespace mv
