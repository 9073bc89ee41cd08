#pragma once
// VALORACIONES editor: one valuation group at a time: its type, member matches, the
// percentages of each sign, nine intervals of four parts, the recommended ranges and the
// value of a typed result row.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <array>

#include "filters/windows/editores_patrones_comun.h"
#include "model/definiciones_grupos.h"

namespace mv {
struct Modelo;
class TablaPorcentajes;

class frmValoraciones : public VentanaEditorPatron {
    Q_OBJECT
  public:
    explicit frmValoraciones(Modelo& modelo, bool soloLectura = false, QWidget* padre = nullptr);

    int GrupoActual() const { return g_; }
    void MostrarGrupoValoracion();
    void GuardarGrupoValoracion();
    // True when the shown group may be stored; otherwise the first error has been shown.
    bool ValidarGrupoValoracion();
    void ActualizarRecomendados();
    void ActualizarPorcentajesIntervalos();
    void CalcularValorColumnaJornada();
    // The recommended maximum of a sign part ("Max1", "MaxX", "Max2"); fills the
    // global figures of the panel on the way.
    double CalcularVALORACIONES_Recomendadas(const QString& signo);

  protected:
    bool eventFilter(QObject* o, QEvent* e) override;

  private:
    int Tipo() const;  // the stored type of the shown group
    void IrAlPrimerGrupoValoracion();
    void IrAGrupo(int n);
    void Refrescar();
    void RefrescarTitulo();
    void CambiarTipo(int indice);
    void CasillaCambiada(int i);
    void MarcarPartidos();
    void SalirPorcentaje(QLineEdit* caja, int signo, int fila);
    void RecomendadoDeParte(int parte);  // 0 global, 1 "1", 2 "X", 3 "2"
    void LimpiarIntervalo(int k);
    void Preajuste();
    void LeerFichero(bool reemplazar);
    void Volver();
    bool PorcentajesSinCeros();
    QString Texto3(double v) const;
    static QString Pct(double v, double maximo);
    double NumeroDe(const QLineEdit* caja) const;
    QLabel* Panel(const char* nombre, int parte) const;

    DefinicionEditada<DefValoraciones> def_;
    int g_ = 1;
    bool cargando_ = false;
    QComboBox* cboTipo_ = nullptr;
    QLineEdit* txtNombre_ = nullptr;
    QLabel* lblNumeroGrupo_ = nullptr;
    QToolButton* cmdMenos_ = nullptr;
    QToolButton* cmdMas_ = nullptr;
    std::array<std::array<QLineEdit*, 14>, 3> sumas_{};  // [sign][row]
    std::array<QCheckBox*, 14> chkActivado_{};
    std::array<QLineEdit*, 14> txtJornada_{};
    std::array<QWidget*, 3> paneles_{};
    std::array<QLabel*, 4> titulos_{};
    // [part][interval 0..8]: bound boxes and percentage labels
    std::array<std::array<QLineEdit*, 9>, 4> min_{}, max_{};
    std::array<std::array<QLabel*, 9>, 4> porMin_{}, porMax_{};
    TablaPorcentajes* tabla_ = nullptr;
};

}  // namespace mv
