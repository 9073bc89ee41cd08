#pragma once
// ANALISIS RANGOS: the conditioned columns of the last run counted by rango, as a list
// with the expected prize of each rango and as a histogram.
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <array>
#include <cstdint>

#include "kit/ventanas.h"
#include "model/definiciones_patrones.h"

namespace mv {
struct Modelo;

// The conditioned columns of the last run counted by rango.
class frmAnalisisRANGOS : public VentanaHerramienta {
    Q_OBJECT
  public:
    frmAnalisisRANGOS(QWidget* padre, const Modelo& modelo, const DefRangos& def);

    void AnalizarRangos();
    void LlenarListaRangos();
    const std::array<std::int64_t, 101>& ApuestasPorRango() const { return apuestasPorRango_; }

  private:
    void ContarSeleccion();

    const Modelo& modelo_;
    const DefRangos& def_;
    std::array<std::int64_t, 101> apuestasPorRango_{};
    QListWidget* lstRangos_ = nullptr;
    QLabel* lblApuestasTotales_ = nullptr;
    QCheckBox* chkMayor0_ = nullptr;
    QWidget* picHistograma_ = nullptr;
};

}  // namespace mv
