#pragma once
// The 22 filters in one table: index, caption, base-file key, editor and the family
// that owns the filter. The engine, the filter panel, the base file and the analysis
// all read it.
#include <array>
#include <string_view>

#include "model/combinacion.h"

namespace mv {

// Who owns a filter's check and editor: each family is the folder src/filters/<name>
// named in its comment.
enum class FamiliaFiltro {
    Signos,      // signs: sign counts (subsystem 2)
    Patrones,    // patterns: PAREJAS, TRIOS, CUARTETOS, RANGOS (subsystem 2)
    Grupos,      // groups: groups and valuations (subsystem 5)
    CB,          // cb: column-base filters (subsystem 6)
    Secuencias,  // sequences: pattern, sequence and reserve filters (subsystem 7)
};

struct InfoFiltro {
    int indice;               // 0..21
    std::string_view titulo;  // caption on the filter panel
    std::string_view clave;   // base-file key (Filtro nombre)
    // The filter's name in its editor's base-file dialog titles ("Cargar Filtro " + it):
    // the key, but for the three filters whose key is not the name a player knows.
    std::string_view nombreBase;
    std::string_view editor;  // editor window class
    FamiliaFiltro familia;
    std::string_view ayuda;  // help text while the mouse is over the caption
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
    {0, "NUMERO DE SIGNOS", "NUMERO SIGNOS", "NUMERO SIGNOS", "frmSignosGenerales",
     FamiliaFiltro::Signos, "Número de signos generales (1, X, 2 y Variantes)."},
    {1, "SIGNOS SEGUIDOS", "SIGNOS SEGUIDOS", "SIGNOS SEGUIDOS", "frmSignosSeguidosGenerales",
     FamiliaFiltro::Signos, "Número de signos seguidos generales (1, X, 2 y Variantes)."},
    {2, "INTERRUPCIONES", "INTERRUPCIONES", "INTERRUPCIONES", "frmInterrupcionesGenerales",
     FamiliaFiltro::Signos,
     "Número de interrupciones(cambios de signo) generales (Normales y Seguidas)."},
    {3, "COLUMNAS BASE", "COLUMNAS BASE", "COLUMNAS BASE", "frmCB", FamiliaFiltro::CB,
     "Posibilidad de indicar el número de aciertos(normales y seguidos) y/o fallos seguidos que "
     "queremos con respecto a una o varias columnas base que hayamos introducido."},
    {4, "GRUPOS GENERALES", "GRUPOS GENERALES", "GRUPOS GENERALES", "frmGrupos",
     FamiliaFiltro::Grupos,
     "Posibilidad de seleccionar diferentes partidos y aplicarles condiciones independientemente "
     "de los demás partidos."},
    {5, "VALORACIONES", "VALORACIONES", "VALORACIONES", "frmValoraciones", FamiliaFiltro::Grupos,
     "Posibilidad de asignar a cada partido un índice valorando cada uno de los signos que se "
     "pueden producir."},
    {6, "PAREJAS", "PAREJAS", "PAREJAS", "frmParejas", FamiliaFiltro::Patrones,
     "Posibilidad de elección de las parejas que pueden aparecer en la columna de la quiniela "
     "ganadora y posibilidad de crear grupos de parejas por partido."},
    {7, "TRIOS", "TRIOS", "TRIOS", "frmTrios", FamiliaFiltro::Patrones,
     "Posibilidad de elección de los tríos que pueden aparecer en la columna de la quiniela "
     "ganadora."},
    {8, "COINCIDENCIAS", "COINCIDENCIAS", "COINCIDENCIAS", "frmCoincidencias",
     FamiliaFiltro::Secuencias,
     "Posibilidad de establecer coincidencias entre los signos de los distintos partidos de "
     "nuestra quiniela."},
    {9, "CB RELACIONADAS", "CBRELACIONADAS", "CBRELACIONADAS", "frmCBRelacionadasNUEVO",
     FamiliaFiltro::CB,
     "Podemos introducir hasta 8 columnas por grupo y pedir que se den aciertos en cualquiera de "
     "ellas."},
    {10, "DIFERENCIAS", "DIFERENCIAS", "DIFERENCIAS", "frmDiferencias", FamiliaFiltro::Secuencias,
     "Posibilidad de indicar la diferencia de aciertos (positivos y negativos) entre dos columnas "
     "base introducidas por nosotros."},
    {11, "SECUENCIAS", "SECUENCIAS", "SECUENCIAS", "frmSecuencias", FamiliaFiltro::Secuencias,
     "Posibilidad de seleccionar secuencias de signos y pedir un número de veces que pueden salir "
     "entre unos partidos."},
    {12, "FIGURAS X-2", "FIGURAS", "FIGURAS X-2", "frmFiguras", FamiliaFiltro::Secuencias,
     "Filtro clásico de figuras de variantes (X-2)."},
    {13, "RESERVAS", "RESERVAS", "RESERVAS", "frmReservas", FamiliaFiltro::Secuencias,
     "Posibilidad de relacionar varios filtros en grupos y pedir acertar algunos de ellos."},
    {14, "GRUPOS DE CBS", "GRUPODECB", "GRUPODECB", "frmGruposdeCB", FamiliaFiltro::CB,
     "Posibilidad de agrupar Columnas Base por aciertos y pedir además, aciertos generales en el "
     "grupo."},
    {15, "SUMAS ACIERTOS CBS", "SUMASENCB", "SUMASENCB", "frmSumasEnCB", FamiliaFiltro::CB,
     "Posibilidad de pedir en varios intervalos, sumas de aciertos totales sobre grupos de "
     "columnas base."},
    {16, "DISTANCIAS", "DISTANCIAS", "DISTANCIAS", "frmDistancias", FamiliaFiltro::Signos,
     "Este filtro elimina columnas que tengan como distancia mínima y máxima entre signos un "
     "número no coincidente con los especificados."},
    {17, "GRUPOS RELACIONADOS", "GRUPOSRELACIONADOS", "GRUPOSRELACIONADOS", "frmGruposRelacionados",
     FamiliaFiltro::Grupos,
     "Posibilidad de introducir 4 subgrupos por cada grupo y pedir un número de '1', 'X', '2' y "
     "Variantes en cualquiera de ellos."},
    {18, "DIBUJOS DE VARIANTES", "DIBUJOSVARIANTES", "DIBUJOS DE VARIANTES", "frmDibujosVariantes",
     FamiliaFiltro::Secuencias,
     "Filtro dibujos de variantes, equis y doses : 0,1,2,3,1-1,1-1-1,2-1-1..."},
    {19, "CUARTETOS", "CUARTETOS", "CUARTETOS", "frmCuartetos", FamiliaFiltro::Patrones,
     "Posibilidad de elección de los cuartetos que pueden aparecer en la columna de la quiniela "
     "ganadora."},
    {20, "IF THEN", "IFTHEN", "IF THEN", "frmIfThen", FamiliaFiltro::Secuencias,
     "Si se dan las condiciones de la columna IF, entonces también se deben dar las de la "
     "columna THEN."},
    {21, "RANGOS", "RANGOS", "RANGOS", "frmRangos", FamiliaFiltro::Patrones,
     "Podemos seleccionar nuestras apuestas en rangos en base al número de acertantes previsto."},
}};

// The index of the filter whose key is exactly `clave` (case counts, no trimming); -1
// when none.
int IndicePorClave(std::string_view clave);

// Resets the definition of the filter whose key is exactly `clave`, or of all 22 when
// `clave` is empty; any other text resets none. Switches, order and eliminated counts
// are not definitions and stay as they are.
void IniciarFiltro(DefinicionesFiltros& defs, std::string_view clave);

}  // namespace mv
