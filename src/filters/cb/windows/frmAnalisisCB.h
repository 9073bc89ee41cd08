#pragma once
// The hit analysis of one COLUMNAS BASE reference column over the conditioned columns
// or the bet set, beside the round's result, with its report "marvento_CB.txt".
#include <QDialog>
#include <array>
#include <cstdint>
#include <vector>

class QComboBox;
class QLabel;
class QPushButton;
class QToolButton;

namespace mv {

struct Modelo;

class frmAnalisisCB : public QDialog {
    Q_OBJECT
  public:
    frmAnalisisCB(const Modelo& modelo, QWidget* padre = nullptr);

  private:
    int CBElegida() const;
    void MostrarCB();
    void Reiniciar();
    void Analizar();
    void MarcarResultado(int& c);
    void MostrarDistribucion(int c);
    void Exportar();
    void Volver();

    const Modelo& modelo_;
    QComboBox* cboCB_ = nullptr;
    QComboBox* cboSistema_ = nullptr;
    QPushButton* cmdAnalizar_ = nullptr;
    QToolButton* cmdVer_ = nullptr;
    QLabel* lblTitulo_ = nullptr;
    std::array<QLabel*, 14> lblBase_{};
    std::array<QLabel*, 14> lblJornada_{};
    std::array<QLabel*, 15> lblColumnas_{};
    std::array<QLabel*, 15> lblPorcentaje_{};
    std::vector<std::uint8_t> AciertosApuestaCB;
    std::array<std::int64_t, 16> DistribucionAciertosCB{};
    std::int64_t analizadas_ = 0;
};

}  // namespace mv
