#pragma once
// "PORCENTAJES": the signs of each match among the conditioned columns ("Antes de
// Reducir") and among the bets ("Después de Reducir"), as percentages or counts, the
// leading signs highlighted, a swatch grading how far each match moved, and the export of
// either side as a text report. It only reads the two column sets it is given.
#include <QDialog>
#include <array>
#include <vector>

#include "common/columna.h"
#include "reduction/porcentajes_reduccion.h"

class QFrame;
class QLabel;
class QPushButton;
class QToolButton;

namespace mv {

class frmPorcentajesReduccion : public QDialog {
    Q_OBJECT
  public:
    // `partidos`: the team names of matches 1..14 (txtPartido), for the row tooltips.
    frmPorcentajesReduccion(const std::vector<Columna>& condicionadas,
                            const std::vector<Columna>& finales,
                            const std::array<QString, kPartidos>& partidos,
                            QWidget* parent = nullptr);

  private slots:
    void cmdSwitch_Click();
    void cmdVerPorcentajesANTES_Click();
    void cmdVerPorcentajesDESPUES_Click();

  private:
    struct Lado {
        std::array<std::array<QLabel*, 3>, kPartidos> valor{};
        SignosPorPartido signos{};
    };
    QFrame* ConstruirLado(Lado& lado, const QString& titulo, const char* sufijo,
                          const char* nombreCabecera, const char* nombreTitulo,
                          const char* nombreApuestas, const char* nombreFila,
                          const char* nombreExportar, std::size_t apuestas,
                          const std::array<QString, kPartidos>& partidos);
    void MostrarLado(Lado& lado, bool porcentajes);
    void ColorearDesviaciones();
    void Exportar(const Lado& lado, const char* titulo);

    Lado antes_, despues_;
    std::array<QLabel*, kPartidos> lblColor_{};
    QPushButton* cmdSwitch_ = nullptr;
    QToolButton* cmdVolver_ = nullptr;
    QFrame* ShapeBorde_ = nullptr;
};

}  // namespace mv
