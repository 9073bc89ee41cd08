#pragma once
// The 22 filters in one table: index, caption, base-file key, editor and the family
// that owns the filter. The engine, the filter panel, the base file and the analysis
// all read it.
#include <array>
#include <string_view>

#include "app/combinacion.h"

namespace mv {

// Who owns a filter's definition, check and editor.
enum class FamiliaFiltro {
    Signos,      // sign counts, checked by the engine itself (subsystem 2)
    Patrones,    // PAREJAS, TRIOS, CUARTETOS, RANGOS: checked by the engine (subsystem 2)
    Grupos,      // groups and valuations (subsystem 5)
    CB,          // column-base filters (subsystem 6)
    Secuencias,  // pattern, sequence and reserve filters (subsystem 7)
};

struct InfoFiltro {
    int indice;               // 0..21
    std::string_view titulo;  // caption on the filter panel
    std::string_view clave;   // base-file key (Filtro nombre)
    std::string_view editor;  // editor window class
    FamiliaFiltro familia;
};

// Filter indexes by name, for code that refers to one filter.
enum IndiceFiltro : int {
    kFiltroNumeroSignos = 0,
    kFiltroSignosSeguidos = 1,
    kFiltroInterrupciones = 2,
    kFiltroColumnasBase = 3,
    kFiltroGruposGenerales = 4,
    kFiltroValoraciones = 5,
    kFiltroParejas = 6,
    kFiltroTrios = 7,
    kFiltroCoincidencias = 8,
    kFiltroCBRelacionadas = 9,
    kFiltroDiferencias = 10,
    kFiltroSecuencias = 11,
    kFiltroFiguras = 12,
    kFiltroReservas = 13,
    kFiltroGruposCB = 14,
    kFiltroSumasCB = 15,
    kFiltroDistancias = 16,
    kFiltroGruposRelacionados = 17,
    kFiltroDibujos = 18,
    kFiltroCuartetos = 19,
    kFiltroIfThen = 20,
    kFiltroRangos = 21,
};

inline constexpr std::array<InfoFiltro, kNumFiltros> kRegistroFiltros{{
    {0, "NUMERO DE SIGNOS", "NUMERO SIGNOS", "frmSignosGenerales", FamiliaFiltro::Signos},
    {1, "SIGNOS SEGUIDOS", "SIGNOS SEGUIDOS", "frmSignosSeguidosGenerales", FamiliaFiltro::Signos},
    {2, "INTERRUPCIONES", "INTERRUPCIONES", "frmInterrupcionesGenerales", FamiliaFiltro::Signos},
    {3, "COLUMNAS BASE", "COLUMNAS BASE", "frmCB", FamiliaFiltro::CB},
    {4, "GRUPOS GENERALES", "GRUPOS GENERALES", "frmGrupos", FamiliaFiltro::Grupos},
    {5, "VALORACIONES", "VALORACIONES", "frmValoraciones", FamiliaFiltro::Grupos},
    {6, "PAREJAS", "PAREJAS", "frmParejas", FamiliaFiltro::Patrones},
    {7, "TRIOS", "TRIOS", "frmTrios", FamiliaFiltro::Patrones},
    {8, "COINCIDENCIAS", "COINCIDENCIAS", "frmCoincidencias", FamiliaFiltro::Secuencias},
    {9, "CB RELACIONADAS", "CBRELACIONADAS", "frmCBRelacionadasNUEVO", FamiliaFiltro::CB},
    {10, "DIFERENCIAS", "DIFERENCIAS", "frmDiferencias", FamiliaFiltro::Secuencias},
    {11, "SECUENCIAS", "SECUENCIAS", "frmSecuencias", FamiliaFiltro::Secuencias},
    {12, "FIGURAS X-2", "FIGURAS", "frmFiguras", FamiliaFiltro::Secuencias},
    {13, "RESERVAS", "RESERVAS", "frmReservas", FamiliaFiltro::Secuencias},
    {14, "GRUPOS DE CBS", "GRUPODECB", "frmGruposdeCB", FamiliaFiltro::CB},
    {15, "SUMAS ACIERTOS CBS", "SUMASENCB", "frmSumasEnCB", FamiliaFiltro::CB},
    {16, "DISTANCIAS", "DISTANCIAS", "frmDistancias", FamiliaFiltro::Signos},
    {17, "GRUPOS RELACIONADOS", "GRUPOSRELACIONADOS", "frmGruposRelacionados",
     FamiliaFiltro::Grupos},
    {18, "DIBUJOS DE VARIANTES", "DIBUJOSVARIANTES", "frmDibujosVariantes",
     FamiliaFiltro::Secuencias},
    {19, "CUARTETOS", "CUARTETOS", "frmCuartetos", FamiliaFiltro::Patrones},
    {20, "IF THEN", "IFTHEN", "frmIfThen", FamiliaFiltro::Secuencias},
    {21, "RANGOS", "RANGOS", "frmRangos", FamiliaFiltro::Patrones},
}};

// The index of the filter whose key is exactly `clave` (case counts, no trimming); -1
// when none.
int IndicePorClave(std::string_view clave);

// Resets the definition of the filter whose key is exactly `clave`, or of all 22 when
// `clave` is empty; any other text resets none. Switches, order and eliminated counts
// are not definitions and stay as they are.
void IniciarFiltro(DefinicionesFiltros& defs, std::string_view clave);

}  // namespace mv
