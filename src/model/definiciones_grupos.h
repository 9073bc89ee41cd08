#pragma once
// Definitions of GRUPOS GENERALES, VALORACIONES and GRUPOS RELACIONADOS.
// The default member initializers are the filters' initial values: a reset is
// assigning a value-initialised definition (see IniciarFiltro in model/registro.h).
//
// Indexing: arrays are indexed with the numbers the player sees, entry 0 unused: groups
// from 1, matches 1..15 (15 is the Pleno al 15, stored and saved, never checked),
// intervals 1..9, GRUPOS RELACIONADOS rows 1..400 (subgroup or condition s of group g
// is row 4(g-1)+s). Allowed-count sets are Aciertos16 rows over the values 0..15.
#include <array>
#include <cstdint>
#include <string>

#include "common/aciertos.h"

namespace mv {

inline constexpr int kGruposGenerales = 400;
inline constexpr int kGruposValoraciones = 50;
inline constexpr int kIntervalosValoracion = 9;
inline constexpr int kGruposRelacionados = 100;
inline constexpr int kFilasRelacionados = 4 * kGruposRelacionados;
inline constexpr int kReservas = 10;

// Member flags of one group over matches 1..15 (entry 0 unused).
using Miembros16 = std::array<std::uint8_t, 16>;

namespace detalle {
template <class T, std::size_t N>
constexpr std::array<T, N> Lleno(T v) {
    std::array<T, N> a{};
    for (auto& x : a) x = v;
    return a;
}
// Every valuation group starts with matches 1..14 as members.
constexpr std::array<Miembros16, kGruposValoraciones + 1> MiembrosValoracionIniciales() {
    std::array<Miembros16, kGruposValoraciones + 1> a{};
    for (int g = 1; g <= kGruposValoraciones; ++g)
        for (int m = 1; m <= 14; ++m) a[std::size_t(g)][std::size_t(m)] = 1;
    return a;
}
}  // namespace detalle

struct DefGruposGenerales {
    using Filas = std::array<Aciertos16, kGruposGenerales + 1>;
    std::array<Miembros16, kGruposGenerales + 1> GruposGeneralesPartidos{};  // partidosActivos
    Filas GruposGeneralesUnos{};         // number of members with "1" (unos)
    Filas GruposGeneralesEquis{};        // ... with "X" (equis)
    Filas GruposGeneralesDoses{};        // ... with "2" (doses)
    Filas GruposGeneralesVariantes{};    // ... with "X" or "2" (variantes)
    Filas GruposGeneralesIntNormales{};  // sign changes between consecutive members (int_normales)
    Filas GruposGeneralesIntSeguidas{};  // longest run of consecutive changes (int_seguidas)
    std::array<std::string, kGruposGenerales + 1> GruposGeneralesNombre{};  // descripcion
    std::array<std::uint8_t, kGruposGenerales + 1> GruposGeneralesActivo =
        detalle::Lleno<std::uint8_t, kGruposGenerales + 1>(1);  // activar
    std::int16_t GruposGeneralesBloqueActual = 1;               // the editor's block, 1..100

    // The six sets of group g in the editor's row order.
    std::array<const Aciertos16*, 6> Conjuntos(int g) const {
        const auto i = std::size_t(g);
        return {&GruposGeneralesUnos[i],        &GruposGeneralesEquis[i],
                &GruposGeneralesDoses[i],       &GruposGeneralesVariantes[i],
                &GruposGeneralesIntNormales[i], &GruposGeneralesIntSeguidas[i]};
    }
    std::array<Aciertos16*, 6> Conjuntos(int g) {
        const auto i = std::size_t(g);
        return {&GruposGeneralesUnos[i],        &GruposGeneralesEquis[i],
                &GruposGeneralesDoses[i],       &GruposGeneralesVariantes[i],
                &GruposGeneralesIntNormales[i], &GruposGeneralesIntSeguidas[i]};
    }
    // A member among matches 1..15.
    bool TieneMiembros(int g) const {
        for (int m = 1; m <= 15; ++m)
            if (GruposGeneralesPartidos[std::size_t(g)][std::size_t(m)]) return true;
        return false;
    }
    // A flag raised in one of the six sets (values 0..15).
    bool TieneCondicion(int g) const {
        for (const Aciertos16* a : Conjuntos(g))
            for (std::uint8_t v : *a)
                if (v) return true;
        return false;
    }

    // Anything other than the initial values: such a group is never written over when
    // groups are added from a base file.
    bool ConDatos(int g) const {
        const auto i = std::size_t(g);
        return TieneMiembros(g) || TieneCondicion(g) || !GruposGeneralesNombre[i].empty() ||
               GruposGeneralesActivo[i] != 1;
    }

    bool operator==(const DefGruposGenerales&) const = default;
};

// Valuation types (ValoracionesTipo).
enum TipoValoracion : std::uint8_t { kSumas = 0, kProductos = 1, kLogaritmos = 2 };

struct DefValoraciones {
    using Porcentajes = std::array<std::array<double, 16>, kGruposValoraciones + 1>;
    using Cotas =
        std::array<std::array<double, kIntervalosValoracion + 1>, kGruposValoraciones + 1>;
    std::array<Miembros16, kGruposValoraciones + 1> ValoracionesPartidos =
        detalle::MiembrosValoracionIniciales();
    // [group][match 1..15] percentage of "1", "X", "2" (50 means 50 %).
    Porcentajes ValoracionesPorcentaje1{};
    Porcentajes ValoracionesPorcentajeX{};
    Porcentajes ValoracionesPorcentaje2{};
    // [group][interval 1..9] bounds of the global, "1", "X" and "2" parts.
    Cotas ValoracionesMinTotal{}, ValoracionesMaxTotal{};
    Cotas ValoracionesMin1{}, ValoracionesMax1{};
    Cotas ValoracionesMinX{}, ValoracionesMaxX{};
    Cotas ValoracionesMin2{}, ValoracionesMax2{};
    std::array<std::uint8_t, kGruposValoraciones + 1> ValoracionesTipo{};  // TipoValoracion
    std::array<std::string, kGruposValoraciones + 1> ValoracionesNombre{};
    std::int16_t ValoracionesGrupoActual = 1;  // the editor's group, 1..50

    // The eight bound tables in the order min/max of global, "1", "X", "2".
    std::array<const Cotas*, 8> TablasCotas() const {
        return {&ValoracionesMinTotal, &ValoracionesMaxTotal, &ValoracionesMin1, &ValoracionesMax1,
                &ValoracionesMinX,     &ValoracionesMaxX,     &ValoracionesMin2, &ValoracionesMax2};
    }
    std::array<Cotas*, 8> TablasCotas() {
        return {&ValoracionesMinTotal, &ValoracionesMaxTotal, &ValoracionesMin1, &ValoracionesMax1,
                &ValoracionesMinX,     &ValoracionesMaxX,     &ValoracionesMin2, &ValoracionesMax2};
    }
    const Porcentajes& TablaPorcentaje(int signo) const {
        return signo == 0 ? ValoracionesPorcentaje1
                          : (signo == 1 ? ValoracionesPorcentajeX : ValoracionesPorcentaje2);
    }
    Porcentajes& TablaPorcentaje(int signo) {
        return signo == 0 ? ValoracionesPorcentaje1
                          : (signo == 1 ? ValoracionesPorcentajeX : ValoracionesPorcentaje2);
    }
    // An interval is in use when one of its eight bounds is not 0.
    bool IntervaloEnUso(int g, int k) const {
        for (const Cotas* t : TablasCotas())
            if ((*t)[std::size_t(g)][std::size_t(k)] != 0) return true;
        return false;
    }
    // TieneDatosValoracion: a member (1..15) with a nonzero percentage, or an interval in use.
    bool TieneDatos(int g) const {
        for (int m = 1; m <= 15; ++m) {
            if (!ValoracionesPartidos[std::size_t(g)][std::size_t(m)]) continue;
            for (int s = 0; s < 3; ++s)
                if (TablaPorcentaje(s)[std::size_t(g)][std::size_t(m)] != 0) return true;
        }
        for (int k = 1; k <= kIntervalosValoracion; ++k)
            if (IntervaloEnUso(g, k)) return true;
        return false;
    }
    // A bound above 0: what the editor's count and the last used group look at.
    bool TieneCotaPositiva(int g) const {
        for (const Cotas* t : TablasCotas())
            for (int k = 1; k <= kIntervalosValoracion; ++k)
                if ((*t)[std::size_t(g)][std::size_t(k)] > 0) return true;
        return false;
    }
    // Some bound or percentage (matches 1..15, members or not) is not 0: the group is
    // saved in a base file.
    bool SeGuarda(int g) const {
        for (const Cotas* t : TablasCotas())
            for (int k = 1; k <= kIntervalosValoracion; ++k)
                if ((*t)[std::size_t(g)][std::size_t(k)] != 0) return true;
        for (int s = 0; s < 3; ++s)
            for (int m = 1; m <= 15; ++m)
                if (TablaPorcentaje(s)[std::size_t(g)][std::size_t(m)] != 0) return true;
        return false;
    }

    // Anything other than the initial values (see DefGruposGenerales::ConDatos).
    bool ConDatos(int g) const {
        const auto i = std::size_t(g);
        if (SeGuarda(g) || ValoracionesTipo[i] != kSumas || !ValoracionesNombre[i].empty())
            return true;
        for (int m = 1; m <= 15; ++m)
            if (ValoracionesPartidos[i][std::size_t(m)] != (m <= 14 ? 1 : 0)) return true;
        return false;
    }

    bool operator==(const DefValoraciones&) const = default;
};

struct DefGruposRelacionados {
    using Filas = std::array<Aciertos16, kFilasRelacionados + 1>;
    // [row 1..400][match 1..15]: subgroup s of group g is row 4(g-1)+s.
    std::array<Miembros16, kFilasRelacionados + 1> GruposRelacionadosSubgrupos{};
    // [row 1..400][value 0..15]: condition c of group g is row 4(g-1)+c.
    Filas GruposRelacionadosUnos{};
    Filas GruposRelacionadosEquis{};
    Filas GruposRelacionadosDoses{};
    Filas GruposRelacionadosVariantes{};
    Filas GruposRelacionadosIntNormales{};
    Filas GruposRelacionadosIntSeguidas{};
    // [group 1..100]: 0 none, r = 1..10 the RESERVAS group "A".."J".
    std::array<std::int16_t, kGruposRelacionados + 1> GruposRelacionadosReserva{};
    std::int16_t GruposRelacionadosGrupoActual = 1;  // the editor's group, 1..100

    static int Fila(int g, int s) { return 4 * (g - 1) + s; }

    std::array<const Aciertos16*, 6> Condicion(int fila) const {
        const auto i = std::size_t(fila);
        return {&GruposRelacionadosUnos[i],        &GruposRelacionadosEquis[i],
                &GruposRelacionadosDoses[i],       &GruposRelacionadosVariantes[i],
                &GruposRelacionadosIntNormales[i], &GruposRelacionadosIntSeguidas[i]};
    }
    std::array<Aciertos16*, 6> Condicion(int fila) {
        const auto i = std::size_t(fila);
        return {&GruposRelacionadosUnos[i],        &GruposRelacionadosEquis[i],
                &GruposRelacionadosDoses[i],       &GruposRelacionadosVariantes[i],
                &GruposRelacionadosIntNormales[i], &GruposRelacionadosIntSeguidas[i]};
    }
    // A subgroup row with a match among 1..15.
    bool SubgrupoLleno(int fila) const {
        for (int m = 1; m <= 15; ++m)
            if (GruposRelacionadosSubgrupos[std::size_t(fila)][std::size_t(m)]) return true;
        return false;
    }
    // A condition row with a flag raised (values 0..15).
    bool CondicionEnUso(int fila) const {
        for (const Aciertos16* a : Condicion(fila))
            for (std::uint8_t v : *a)
                if (v) return true;
        return false;
    }
    int SubgruposLlenos(int g) const {
        int n = 0;
        for (int s = 1; s <= 4; ++s) n += SubgrupoLleno(Fila(g, s));
        return n;
    }
    int CondicionesEnUso(int g) const {
        int n = 0;
        for (int c = 1; c <= 4; ++c) n += CondicionEnUso(Fila(g, c));
        return n;
    }

    // Group g counts as a member of RESERVAS group r: linked to it, with a subgroup filled
    // on matches 1..15. A link of a group without one is not kept by a base file, so it
    // must not count either, or a saved and reloaded set-up would condition otherwise.
    bool MiembroDeReserva(int g, int r) const {
        return r >= 1 && GruposRelacionadosReserva[std::size_t(g)] == r && SubgruposLlenos(g) > 0;
    }

    // Anything other than the initial values (see DefGruposGenerales::ConDatos).
    bool ConDatos(int g) const {
        return SubgruposLlenos(g) > 0 || CondicionesEnUso(g) > 0 ||
               GruposRelacionadosReserva[std::size_t(g)] != 0;
    }

    bool operator==(const DefGruposRelacionados&) const = default;
};

}  // namespace mv
