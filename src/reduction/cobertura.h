#pragma once
// The coverage model every reduction method shares: the gain table (TablaGanancias15),
// its linear copy GananciasLineales from which every cycle restarts, the initial gains
// and the updates after a pick.
//
// The table is kept in system order, one 32-bit cell per system column, so the table
// and its linear copy have the same layout: a cell is reached from the column's system
// index, a neighbour's cell by adding a precomputed step, and the restore of a cycle is
// one copy.
#include <cstdint>
#include <functional>
#include <vector>

#include "reduction/sistema.h"

namespace mv {

class TablaGanancias {
  public:
    TablaGanancias(const FormaSistema& forma, int radio);

    // The targets of the step, by system index (repeats count once). Clears the table.
    void FijarObjetivos(const std::vector<std::int32_t>& indices);
    bool TodasSonObjetivo() const { return todas_; }
    std::int64_t TamanoEsfera() const { return esfera_; }
    std::int32_t GananciaMaxima() const { return gananciaMaxima_; }

    // InicializarGanancias. `marcas`: MAXIMO with internal candidates (a target's cell
    // is 1, every other 0); otherwise every cell holds its gain. `internas` decides
    // which columns the maximum is taken over. `parar` is asked at every position that
    // is a multiple of 300 while the gains are counted (1-based position, and the share
    // done in percent); true stops: the result is false and the table is left as it is.
    bool Inicializar(bool marcas, bool internas,
                     const std::function<bool(std::int64_t posicion, int porcentaje)>& parar);

    // CopiarGananciasATabla: back to the state Inicializar built (and no target covered).
    void Restaurar();
    // Clears table and linear copy (between prize steps).
    void Vaciar();

    std::int32_t Celda(std::int32_t i) const { return tabla_[static_cast<std::size_t>(i)]; }
    const std::vector<std::int32_t>& Celdas() const { return tabla_; }
    const std::vector<std::int32_t>& Lineales() const { return lineales_; }

    // CubrirVecinosIndice / CubrirColumna (MAXIMO): closes the centre's cell and every
    // open cell of its sphere; returns how many it closed, the centre always counted.
    // `objetivos`, when given, gains the number of targets among the open cells closed.
    std::int32_t CubrirColumna(std::int32_t centro, std::int64_t* objetivos = nullptr);

    // CubrirVecinos (REDOLA, 007Z): every target of the pick's sphere that no earlier
    // pick of the cycle covers takes its 1 back from the cells of its own sphere, so
    // every cell again holds the targets of its sphere still uncovered.
    void CubrirVecinos(std::int32_t eleccion);
    // DescontarGanancias: 1 off the cell of every column of the sphere of `x`.
    void DescontarGanancias(std::int32_t x);
    // The same with x's digits (FormaSistema::Digitos) already at hand.
    void DescontarGanancias(std::int32_t x, const std::uint8_t* digitos);
    // EstaSinCubrir for a target: no pick of the running cycle covers it yet.
    bool EstaSinCubrir(std::int32_t x) const { return cubierta_[static_cast<std::size_t>(x)] == 0; }

  private:
    FormaSistema forma_;
    int radio_;
    Vecindad vecindad_;
    std::int64_t n_;
    std::vector<std::int32_t> tabla_, lineales_;
    std::vector<std::uint8_t> objetivo_, cubierta_;
    bool cubiertaSucia_ = false;
    bool todas_ = false;
    std::int64_t esfera_ = 1;
    std::int32_t gananciaMaxima_ = 0;
};

}  // namespace mv
