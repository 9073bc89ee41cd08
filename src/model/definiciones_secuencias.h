#pragma once
// Definitions of COINCIDENCIAS, DIFERENCIAS, SECUENCIAS, FIGURAS X-2, RESERVAS,
// DIBUJOS DE VARIANTES and IF THEN.
// The default member initializers are the filters' initial values: a reset is
// assigning a value-initialised definition (see IniciarFiltro in model/registro.h).
//
// Indexing: arrays are indexed with the numbers the player sees, entry 0 unused: groups
// from 1, matches and prognosis positions 1..15 (15 is stored and saved, never checked),
// sequence slots 1..450 (slot k of SECUENCIAS group g is 9(g-1)+k), rows 1..8, reserves
// 1..10. Allowed-count sets are flag rows over 0..15 (0..79 for the reserves); in these
// filters an empty set accepts nothing.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "common/aciertos.h"

namespace mv {

inline constexpr int kGruposCoincidencias = 20;
inline constexpr int kParejasCoincidencias = 15;
inline constexpr int kGruposDiferencias = 20;
inline constexpr int kGruposSecuencias = 50;
inline constexpr int kSecuenciasPorGrupo = 9;
inline constexpr int kFilasSecuencia = 8;
inline constexpr int kSlotsSecuencias = kGruposSecuencias * kSecuenciasPorGrupo;
inline constexpr int kGruposFiguras = 20;
inline constexpr int kGruposReservas = 10;
inline constexpr int kMaximoReserva = 79;  // the highest accepted pass count of a reserve
inline constexpr int kGruposDibujos = 20;
inline constexpr int kGruposIfThen = 20;

inline constexpr const char* kParejaVacia = "------";
inline constexpr const char* kCeldaVacia = "---";

// Match flags over 1..15 (entry 0 unused).
using Partidos16 = std::array<std::uint8_t, 16>;
// A prognosis column: cells at positions 1..15 (entry 0 unused), "---" for none.
using ColumnaPronostico = std::array<std::string, 16>;

namespace detalle_secuencias {
template <class T, std::size_t N>
std::array<T, N> Relleno(const T& v) {
    std::array<T, N> a;
    a.fill(v);
    return a;
}
inline Partidos16 Partidos1a14() {
    Partidos16 p{};
    for (int m = 1; m <= 14; ++m) p[std::size_t(m)] = 1;
    return p;
}
inline ColumnaPronostico ColumnaVacia() { return Relleno<std::string, 16>(kCeldaVacia); }
}  // namespace detalle_secuencias

struct DefCoincidencias {
    std::int16_t CoincidenciasGrupoActual = 1;
    // [group][slot 1..15]: "01->07"; "------" for an empty slot.
    std::array<std::array<std::string, kParejasCoincidencias + 1>, kGruposCoincidencias + 1>
        CoincidenciasParejas =
            detalle_secuencias::Relleno<std::array<std::string, kParejasCoincidencias + 1>,
                                        kGruposCoincidencias + 1>(
                detalle_secuencias::Relleno<std::string, kParejasCoincidencias + 1>(kParejaVacia));
    // [group][j]: accepted numbers of pairs with equal signs.
    std::array<Aciertos16, kGruposCoincidencias + 1> CoincidenciasAciertos{};

    // In use: a slot other than "------".
    bool EnUso(int g) const {
        for (int k = 1; k <= kParejasCoincidencias; ++k)
            if (CoincidenciasParejas[std::size_t(g)][std::size_t(k)] != kParejaVacia) return true;
        return false;
    }

    bool operator==(const DefCoincidencias&) const = default;
};

struct DefDiferencias {
    std::int16_t DiferenciasGrupoActual = 1;
    std::array<ColumnaPronostico, kGruposDiferencias + 1> DiferenciasColumna1 =
        detalle_secuencias::Relleno<ColumnaPronostico, kGruposDiferencias + 1>(
            detalle_secuencias::ColumnaVacia());
    std::array<ColumnaPronostico, kGruposDiferencias + 1> DiferenciasColumna2 =
        detalle_secuencias::Relleno<ColumnaPronostico, kGruposDiferencias + 1>(
            detalle_secuencias::ColumnaVacia());
    // [group][d]: accepted differences +d (d >= 0) and -d (d >= 1; entry 0 unused).
    std::array<Aciertos16, kGruposDiferencias + 1> DiferenciasPositivas{};
    std::array<Aciertos16, kGruposDiferencias + 1> DiferenciasNegativas{};

    // In use: a cell other than "---" in either column, positions 1..15.
    bool EnUso(int g) const {
        for (int m = 1; m <= 15; ++m)
            if (DiferenciasColumna1[std::size_t(g)][std::size_t(m)] != kCeldaVacia ||
                DiferenciasColumna2[std::size_t(g)][std::size_t(m)] != kCeldaVacia)
                return true;
        return false;
    }

    bool operator==(const DefDiferencias&) const = default;
};

struct DefSecuencias {
    std::int16_t SecuenciasGrupoActual = 1;
    std::array<Partidos16, kGruposSecuencias + 1> SecuenciasPartidos =
        detalle_secuencias::Relleno<Partidos16, kGruposSecuencias + 1>(
            detalle_secuencias::Partidos1a14());
    // [slot][row 1..8]: three characters, left-aligned ("1  ", "1X2"); "---" = empty row.
    std::array<std::array<std::string, kFilasSecuencia + 1>, kSlotsSecuencias + 1>
        SecuenciasPatrones =
            detalle_secuencias::Relleno<std::array<std::string, kFilasSecuencia + 1>,
                                        kSlotsSecuencias + 1>(
                detalle_secuencias::Relleno<std::string, kFilasSecuencia + 1>(kCeldaVacia));
    std::array<Aciertos16, kSlotsSecuencias + 1> SecuenciasVeces{};       // occurrences
    std::array<Aciertos16, kGruposSecuencias + 1> SecuenciasAcertadas{};  // hit sequences
    // 1 = windows may overlap, 0 = they may not.
    std::array<std::uint8_t, kGruposSecuencias + 1> SecuenciasSolapadas =
        detalle_secuencias::Relleno<std::uint8_t, kGruposSecuencias + 1>(1);
    // 0 = no reserve; 1..10 = "A".."J".
    std::array<std::int16_t, kGruposSecuencias + 1> SecuenciasReserva{};

    static constexpr int Slot(int g, int k) { return kSecuenciasPorGrupo * (g - 1) + k; }

    // In use: a value of the group's accepted set is flagged.
    bool EnUso(int g) const {
        for (auto v : SecuenciasAcertadas[std::size_t(g)])
            if (v == 1) return true;
        return false;
    }
    // Slot s holds a pattern: a row other than "---".
    bool SecuenciaLlena(int s) const {
        for (int r = 1; r <= kFilasSecuencia; ++r)
            if (SecuenciasPatrones[std::size_t(s)][std::size_t(r)] != kCeldaVacia) return true;
        return false;
    }
    bool ConSecuencias(int g) const {
        for (int k = 1; k <= kSecuenciasPorGrupo; ++k)
            if (SecuenciaLlena(Slot(g, k))) return true;
        return false;
    }

    bool operator==(const DefSecuencias&) const = default;
};

struct DefFiguras {
    std::int16_t FigurasGrupoActual = 1;
    std::array<Partidos16, kGruposFiguras + 1> FigurasPartidos =
        detalle_secuencias::Relleno<Partidos16, kGruposFiguras + 1>(
            detalle_secuencias::Partidos1a14());
    // [group][number of X 0..15][number of 2 0..15]: 1 = the figure is accepted.
    std::array<std::array<Aciertos16, 16>, kGruposFiguras + 1> FigurasAceptadas{};

    // In use: some figure entry is not 0.
    bool EnUso(int g) const {
        for (const auto& fila : FigurasAceptadas[std::size_t(g)])
            for (auto v : fila)
                if (v != 0) return true;
        return false;
    }

    bool operator==(const DefFiguras&) const = default;
};

struct DefReservas {
    // [reserve 1..10][p 0..79]: accepted numbers of member groups passed.
    std::array<Aciertos80, kGruposReservas + 1> ReservasAcertados{};

    bool EnUso(int r) const {
        for (auto v : ReservasAcertados[std::size_t(r)])
            if (v == 1) return true;
        return false;
    }

    bool operator==(const DefReservas&) const = default;
};

struct DefDibujos {
    std::int16_t DibujosGrupoActual = 1;
    std::array<Partidos16, kGruposDibujos + 1> DibujosPartidos =
        detalle_secuencias::Relleno<Partidos16, kGruposDibujos + 1>(
            detalle_secuencias::Partidos1a14());
    // 0 = variants ("X" or "2"), 1 = "X", 2 = "2".
    std::array<std::uint8_t, kGruposDibujos + 1> DibujosTipo{};
    std::array<Aciertos16, kGruposDibujos + 1> DibujosNumeros{};
    // [group][N]: the accepted drawings ("5-3-2", "4", "0"); read only while N is flagged.
    std::array<std::array<std::vector<std::string>, 16>, kGruposDibujos + 1> DibujosAceptados{};

    // In use: a count 0..15 is flagged.
    bool EnUso(int g) const {
        for (auto v : DibujosNumeros[std::size_t(g)])
            if (v == 1) return true;
        return false;
    }

    bool operator==(const DefDibujos&) const = default;
};

struct DefIfThen {
    std::int16_t IfThenGrupoActual = 1;
    std::array<ColumnaPronostico, kGruposIfThen + 1> IfThenColumnaIF =
        detalle_secuencias::Relleno<ColumnaPronostico, kGruposIfThen + 1>(
            detalle_secuencias::ColumnaVacia());
    std::array<ColumnaPronostico, kGruposIfThen + 1> IfThenColumnaTHEN =
        detalle_secuencias::Relleno<ColumnaPronostico, kGruposIfThen + 1>(
            detalle_secuencias::ColumnaVacia());
    std::array<Aciertos16, kGruposIfThen + 1> IfThenAciertosIF{};
    std::array<Aciertos16, kGruposIfThen + 1> IfThenAciertosTHEN{};

    // In use: an IF cell other than "---", positions 1..15.
    bool EnUso(int g) const {
        for (int m = 1; m <= 15; ++m)
            if (IfThenColumnaIF[std::size_t(g)][std::size_t(m)] != kCeldaVacia) return true;
        return false;
    }

    bool operator==(const DefIfThen&) const = default;
};

}  // namespace mv
