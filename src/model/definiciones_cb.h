#pragma once
// Definitions of COLUMNAS BASE, CB RELACIONADAS, GRUPOS DE CBS and SUMAS ACIERTOS CBS.
// The default member initializers are the filters' initial values: a reset is
// assigning a value-initialised definition (see IniciarFiltro in model/registro.h).
//
// Indexing: arrays are indexed with the numbers the player sees (CBs, groups, rows and
// matches from 1), so they hold one entry more and entry 0 is unused. The prognosis
// cells are kept as text: the editors write the canonical forms ("1", "X", "2", "1X",
// "12", "X2", "1X2", "---" for none) and a base file's values are kept verbatim.
// The big tables live on the heap (vectors of a fixed size) so that a set-up can sit
// on any thread's stack.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "common/aciertos.h"

namespace mv {

inline constexpr int kCBMaximo = 400;                  // COLUMNAS BASE reference columns
inline constexpr int kCBBloques = 100;                 // blocks of four shown by the editor
inline constexpr int kCBRelGrupos = 100;               // CB RELACIONADAS groups
inline constexpr int kCBPorGrupo = 8;                  // CBs (and conditions) per group
inline constexpr int kGruposCBMaximo = 6;              // GRUPOS DE CBS groups
inline constexpr int kGruposCBColumnasMaximo = 10000;  // loaded columns per group
inline constexpr int kSumasCBGrupos = 20;              // SUMAS ACIERTOS CBS groups
inline constexpr int kSumasCBIntervalos = 6;           // intervals per group

// A prognosis column: rows 1..15 (entry 0 unused); row 15 is kept and saved, never checked.
using FilasCB = std::array<std::string, 16>;

inline FilasCB FilasVacias() {
    FilasCB f;
    f.fill("---");
    return f;
}

// Some row 1..15 holds a prognosis (differs from exactly "---").
inline bool FilasConSignos(const FilasCB& f) {
    for (int r = 1; r <= 15; ++r)
        if (f[static_cast<std::size_t>(r)] != "---") return true;
    return false;
}

// Some flag 0..15 of the set is raised (not 0).
inline bool ConjuntoConFlags(const Aciertos16& a) {
    for (std::uint8_t v : a)
        if (v != 0) return true;
    return false;
}

struct DefColumnasBase {
    // [CB 1..400][row 1..15]
    std::vector<FilasCB> CBSignos = std::vector<FilasCB>(kCBMaximo + 1, FilasVacias());
    // [CB 1..400]: allowed hits over the span, longest hit run, longest miss run.
    std::vector<Aciertos16> CBAciertosNormales = std::vector<Aciertos16>(kCBMaximo + 1);
    std::vector<Aciertos16> CBAciertosSeguidos = std::vector<Aciertos16>(kCBMaximo + 1);
    std::vector<Aciertos16> CBFallosSeguidos = std::vector<Aciertos16>(kCBMaximo + 1);
    std::vector<std::string> CBNombre = std::vector<std::string>(kCBMaximo + 1);
    // 1 = switched on (the editor stores 0 or 1; a file may bring other values).
    std::vector<std::uint8_t> CBActiva = std::vector<std::uint8_t>(kCBMaximo + 1, 1);
    std::int16_t CBBloqueActual = 1;  // block shown by the editor, 1..100

    // Rows 1..15 hold a prognosis: the CB counts in the title (when on) and as used.
    bool ConSignos(int c) const { return FilasConSignos(CBSignos[std::size_t(c)]); }
    // One of its three sets has a flag: the base file saves exactly these CBs.
    bool ConCondicion(int c) const {
        const auto i = std::size_t(c);
        return ConjuntoConFlags(CBAciertosNormales[i]) || ConjuntoConFlags(CBAciertosSeguidos[i]) ||
               ConjuntoConFlags(CBFallosSeguidos[i]);
    }

    bool operator==(const DefColumnasBase&) const = default;
};

struct DefCBRelacionadas {
    // [CB 1..800][row 1..15]: slot s of group g is CB 8(g-1)+s.
    std::vector<FilasCB> CBRelacionadasSignos =
        std::vector<FilasCB>(kCBRelGrupos * kCBPorGrupo + 1, FilasVacias());
    // [entry 1..800]: condition c of group g at entry 8(g-1)+c.
    std::vector<Aciertos16> CBRelacionadasAciertos =
        std::vector<Aciertos16>(kCBRelGrupos * kCBPorGrupo + 1);
    // [group 1..100]: 0 none, 1..10 member of RESERVAS "A".."J".
    std::array<std::int16_t, kCBRelGrupos + 1> CBRelacionadasReserva{};
    std::int16_t CBRelacionadasGrupoActual = 1;

    // One of the group's eight CBs holds a prognosis in rows 1..15: the group is in use
    // (title count, last used group, saved by the base file).
    bool GrupoEnUso(int g) const {
        for (int s = 1; s <= kCBPorGrupo; ++s)
            if (FilasConSignos(CBRelacionadasSignos[std::size_t(kCBPorGrupo * (g - 1) + s)]))
                return true;
        return false;
    }

    bool operator==(const DefCBRelacionadas&) const = default;
};

namespace detalle {
constexpr std::array<std::array<std::uint8_t, 16>, kGruposCBMaximo + 1> PartidosGruposCB() {
    std::array<std::array<std::uint8_t, 16>, kGruposCBMaximo + 1> p{};
    for (int g = 1; g <= kGruposCBMaximo; ++g)
        for (int m = 1; m <= 14; ++m) p[g][m] = 1;
    return p;
}
}  // namespace detalle

// One loaded column of a GRUPOS DE CBS group.
struct ColumnaGrupoCB {
    // Sign of position l (1..14) at entry l-1: 0 "1", 1 "X", 2 "2", 3 no sign.
    std::array<std::uint8_t, 14> signos{};
    std::uint8_t AciertosMin = 0;  // GruposCBAciertosMin
    std::uint8_t AciertosMax = 0;  // GruposCBAciertosMax
    bool operator==(const ColumnaGrupoCB&) const = default;
};

struct DefGruposCB {
    std::int16_t GruposCBGrupoActual = 1;
    // [group 1..6]
    std::array<std::string, kGruposCBMaximo + 1> GruposCBFichero{};  // not empty: in use
    std::array<std::int32_t, kGruposCBMaximo + 1> GruposCBNumColumnas{};
    std::array<std::int32_t, kGruposCBMaximo + 1> GruposCBMinColumnas{};
    std::array<std::int32_t, kGruposCBMaximo + 1> GruposCBMaxColumnas{};
    // [group][match 1..15]: 1 selected; match 15 is never shown nor tested.
    std::array<std::array<std::uint8_t, 16>, kGruposCBMaximo + 1> GruposCBPartidos =
        detalle::PartidosGruposCB();
    // GruposCBColumnas with GruposCBAciertosMin/Max: [group] the loaded columns, loaded
    // column k at entry k-1. Only the first GruposCBNumColumnas count; they live in
    // memory only (the base file never carries them).
    std::array<std::vector<ColumnaGrupoCB>, kGruposCBMaximo + 1> GruposCBColumnas{};

    bool operator==(const DefGruposCB&) const = default;
};

struct DefSumasCB {
    // [CB 1..160][row 1..15]: slot s of group g is CB 8(g-1)+s.
    std::vector<FilasCB> SumasCBSignos =
        std::vector<FilasCB>(kSumasCBGrupos * kCBPorGrupo + 1, FilasVacias());
    // [group 1..20][interval 1..6]: inclusive bounds; 0-0 is not in use.
    std::array<std::array<std::int32_t, kSumasCBIntervalos + 1>, kSumasCBGrupos + 1>
        SumasCBMinimo{};
    std::array<std::array<std::int32_t, kSumasCBIntervalos + 1>, kSumasCBGrupos + 1>
        SumasCBMaximo{};
    std::int16_t SumasCBGrupoActual = 1;

    // One of the group's eight CBs holds a prognosis in rows 1..15 (row 15 included):
    // counted in the title, as used, and saved by the base file.
    bool GrupoConSignos(int g) const {
        for (int s = 1; s <= kCBPorGrupo; ++s)
            if (FilasConSignos(SumasCBSignos[std::size_t(kCBPorGrupo * (g - 1) + s)])) return true;
        return false;
    }

    bool operator==(const DefSumasCB&) const = default;
};

}  // namespace mv
