#pragma once
// RANGOS editor: the takings of the round, the percent paid to the fourteen-hit
// category, the public's percentages of each match and the accepted rangos, with the
// expected prize of each rango; "?" estimates the winners of the typed result column and
// "Análisis Rangos" counts the conditioned columns by rango.
#include <QListWidget>
#include <QWidget>
#include <array>

#include "filters/windows/editores_patrones_comun.h"
#include "model/definiciones_patrones.h"

namespace mv {
struct Modelo;
class TablaPorcentajes;

class frmRangos : public VentanaEditorPatron {
    Q_OBJECT
  public:
    explicit frmRangos(Modelo& modelo, bool soloLectura = false, QWidget* padre = nullptr);

    void MostrarFiltroRangos();
    void CalcularRangos();
    bool ValidarRangos();
    // The "?" computation on the window's texts: the estimated winners (not capped).
    double AcertantesColumna() const;

    // Row text of rango r (0..100) with the fourteen-hit fund of the given takings and
    // share: "000", "001" ..
    // "099" or "100+", the blanks, and the prize per winner.
    static QString TextoFila(int r, double recaudacion, double destinado14);
    // The heading over such rows, each title over its column; with `apuestas` also the
    // title of the count that frmAnalisisRANGOS adds.
    static QString TextoCabecera(bool apuestas);

  protected:
    bool eventFilter(QObject* o, QEvent* e) override;

  private:
    void Calcular();  // cmdCalcular
    void AnalisisRangos();
    void CambioSeleccion();
    void GuardarSeleccion();
    void ContarSeleccion();
    void Volver();
    double NumeroCaja(const QLineEdit* t) const;  // 0 for a blank or unreadable box

    DefinicionEditada<DefRangos> def_;  // the model's, or a read-only opening's copy
    bool rellenando_ = false;

    QLineEdit* txtRecaudacion_ = nullptr;
    QLineEdit* txtDestinado14_ = nullptr;
    std::array<QLineEdit*, 14> txtSumas1_{}, txtSumasX_{}, txtSumas2_{}, txtJornada_{};
    QWidget* picTooltip_ = nullptr;
    QListWidget* lstRangos_ = nullptr;
    QLabel* lblNumeroRangos_ = nullptr;
    TablaPorcentajes* tabla_ = nullptr;
};

}  // namespace mv
