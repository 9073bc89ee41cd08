#pragma once
// The groups as the checks hold them once prepared from a definition: member masks,
// allowed sets as bit rows and the valuation terms in fixed point. The engine's tests
// and the plain one-column verdicts of medidas.h both judge through these, so the
// engine and the filter analysis can never disagree.
#include <array>
#include <cstdint>
#include <vector>

#include "filters/groups/medidas.h"

namespace mv {

// An allowed-count set as a bit row; a set not in use accepts every value.
struct ConjuntoPreparado {
    bool enUso = false;
    std::uint16_t permitidos = 0;  // bit v: value v allowed
    bool Acepta(int v) const { return !enUso || ((permitidos >> v) & 1); }
};
// In use when a value among 0..hasta is allowed.
ConjuntoPreparado PrepararConjunto(const Aciertos16& a, int hasta);

struct GrupoGeneralPreparado {
    GrupoGeneralPreparado(const DefGruposGenerales& d, int g);
    bool conMiembros = false;  // a member among matches 1..14
    MedidorGrupo medidor;
    std::array<ConjuntoPreparado, 6> conjuntos{};
    bool algunoEnUso = false;
    bool Pasa(const Mascaras& m) const;
};

struct ValoracionPreparada {
    ValoracionPreparada(const DefValoraciones& d, int g);
    struct Parte {
        bool libre = true;  // both bounds 0: any value
        double min = 0, max = 0;
    };
    struct Intervalo {
        std::array<Parte, 4> partes{};  // global, "1", "X", "2"
    };
    int tipo = kSumas;
    std::uint16_t miembros = 0;  // matches 1..14
    // [match 0..13][sign]: the fixed-point term of a member's sign (0 for non-members);
    // under PRODUCTOS the percentage itself, multiplied in match order.
    std::array<std::array<std::int64_t, 3>, 14> terminos{};
    std::array<std::array<double, 3>, 14> factores{};
    std::vector<Intervalo> intervalos;  // those in use, in order
    std::array<bool, 4> parteUsada{};   // some interval in use constrains the part

    // The four sums of terms (global, "1", "X", "2") over matches [desde, hasta).
    std::array<std::int64_t, 4> Sumas(const std::uint8_t* s, int desde, int hasta) const;
    // PRODUCTOS: the four products over matches [0, hasta), in match order.
    std::array<double, 4> Productos(const std::uint8_t* s, int hasta) const;
    // The four values of the column, rounded.
    std::array<double, 4> Valores(const std::uint8_t* s) const;
    bool PasaValores(const std::array<double, 4>& v) const;
    bool Pasa(const std::uint8_t* s) const { return PasaValores(Valores(s)); }
};

struct GrupoRelacionadoPreparado {
    GrupoRelacionadoPreparado(const DefGruposRelacionados& d, int g);
    std::vector<MedidorGrupo> subgrupos;  // those filled on matches 1..14, in slot order
    // The conditions in use (values 0..14), in slot order: the six sets of each.
    std::vector<std::array<ConjuntoPreparado, 6>> condiciones;
    std::array<bool, 6> cantidadUsada{};  // some condition constrains the quantity
    bool Pasa(const Mascaras& m) const;
};

}  // namespace mv
