#pragma once
// Runs of the reduction for the core tests: conditioned columns drawn from a small
// system, the run's input, runs stopped after a number of cycles, and the brute-force
// check that a bet set covers the targets.
#include <gtest/gtest.h>

#include <limits>
#include <random>
#include <string>
#include <vector>

#include "reduction/reductor.h"
#include "support/sistemas_prueba.h"

namespace mv::prueba {

// Conditioned columns: a pseudo-random share of the system, in system order.
inline std::vector<Columna> Condicionadas(const std::string& base, int porMil, unsigned semilla) {
    const auto sis = FormaSistema::DesdeLetras(Letras(base)).Desarrollar();
    std::mt19937 g(semilla);
    std::vector<Columna> v;
    for (const auto& c : sis)
        if (static_cast<int>(g() % 1000) < porMil) v.push_back(c);
    return v;
}

inline OpcionesReduccion Maximo(int tipo, bool internas) {
    OpcionesReduccion o;
    o.MetodoReduccion = 0;
    o.TipoReduccion = tipo;
    o.ColumnasReductoras = internas ? 0 : 1;
    return o;
}

// What a reduction of `cond` over the system `base` starts from.
inline EntradaReduccion Entrada(const std::string& base, const std::vector<Columna>& cond,
                                const OpcionesReduccion& o) {
    EntradaReduccion e;
    e.PronosticoBase = Letras(base);
    e.ApuestasCondicionadas = &cond;
    e.opciones = o;
    return e;
}

// Runs a reduction and stops it once `ciclos` cycles have ended.
inline ResultadoReduccion Reducir(const std::string& base, const std::vector<Columna>& cond,
                                  const OpcionesReduccion& o, double ciclos,
                                  std::vector<EstadoReduccion>* estados = nullptr) {
    Reductor r(Entrada(base, cond, o));
    r.AlCambiar([&](const EstadoReduccion& s) {
        if (estados) estados->push_back(s);
        if (s.cicloActual >= ciclos + static_cast<double>(o.CicloInicialReduccion)) r.Detener();
    });
    return r.Ejecutar();
}

// Runs a reduction with cycles off, to its own end.
inline ResultadoReduccion ReducirSinCiclos(const std::string& base,
                                           const std::vector<Columna>& cond, OpcionesReduccion o,
                                           std::vector<EstadoReduccion>* estados = nullptr) {
    o.CiclosActivados = 0;
    return Reducir(base, cond, o, std::numeric_limits<double>::infinity(), estados);
}

// Every target lies within the radius of some bet.
inline void ComprobarCobertura(const std::vector<Columna>& cond,
                               const std::vector<Columna>& apuestas, int radio,
                               const std::string& donde) {
    for (const auto& t : cond) {
        bool cubierta = false;
        for (const auto& a : apuestas)
            if (Distancia(a, t) <= radio) {
                cubierta = true;
                break;
            }
        ASSERT_TRUE(cubierta) << donde;
    }
}

}  // namespace mv::prueba
