#pragma once
// The model: the single source of truth that windows render.
//  - Combinacion: everything the base file saves.
//  - Modelo: the Combinacion plus the session's results and flags.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "common/columna.h"
#include "model/configuracion.h"
#include "model/definiciones_cb.h"
#include "model/definiciones_grupos.h"
#include "model/definiciones_patrones.h"
#include "model/definiciones_secuencias.h"
#include "model/definiciones_signos.h"
#include "model/intervalos_reduccion.h"
#include "model/opciones_reduccion.h"

namespace mv {

inline constexpr int kNumFiltros = 22;

// The most characters a team name keeps, from a base file or a match list alike.
inline constexpr std::size_t kCaracteresEquipo = 100;

// The allowed signs of the fourteen matches, the Pleno al 15 and the team names.
struct QuinielaBase {
    // signos[i][s]: sign s (0 "1", 1 "X", 2 "2") of match i+1 is allowed.
    std::array<std::array<bool, 3>, kPartidos> signos{};
    std::string plenoGoles = "0-0";  // the base's Pleno al 15 as a goal text
    std::array<std::string, kPartidosConPleno> equipos{};

    QuinielaBase();
    int NumSignos(int partido) const;  // 0-based match
    // Counts doubles and triples; returns true when some match has no sign.
    bool ContarDoblesTriples(int& dobles, int& triples) const;
    // Columns of the full system: 2^D * 3^T.
    double ColumnasSistema() const;
    // The Pleno al 15 code (1..16) of plenoGoles: what bets made from this base carry.
    int CodigoPleno() const;
    // Pronostico letter of a match: "1","X","2","D","3","V","T" (or ' ' for none).
    char LetraPronostico(int partido) const;

    bool operator==(const QuinielaBase&) const = default;
};

// The 22 filter definitions, one of each, in the filter index order.
struct DefinicionesFiltros {
    DefNumeroSignos numeroSignos;              // 0
    DefSignosSeguidos signosSeguidos;          // 1
    DefInterrupciones interrupciones;          // 2
    DefColumnasBase columnasBase;              // 3
    DefGruposGenerales gruposGenerales;        // 4
    DefValoraciones valoraciones;              // 5
    DefParejas parejas;                        // 6
    DefTrios trios;                            // 7
    DefCoincidencias coincidencias;            // 8
    DefCBRelacionadas cbRelacionadas;          // 9
    DefDiferencias diferencias;                // 10
    DefSecuencias secuencias;                  // 11
    DefFiguras figuras;                        // 12
    DefReservas reservas;                      // 13
    DefGruposCB gruposCB;                      // 14
    DefSumasCB sumasCB;                        // 15
    DefDistancias distancias;                  // 16
    DefGruposRelacionados gruposRelacionados;  // 17
    DefDibujos dibujos;                        // 18
    DefCuartetos cuartetos;                    // 19
    DefIfThen ifThen;                          // 20
    DefRangos rangos;                          // 21

    bool operator==(const DefinicionesFiltros&) const = default;
};

struct Combinacion {
    QuinielaBase base;
    bool desdeFichero = false;  // optQuinielaBase: false "desde cero", true "desde fichero"
    Columna ColumnaGanadora{};  // result: signs of matches 1..14, [14] Pleno al 15 code
    int jornada = 1;            // 1..99
    std::string temporada;      // "YYYY/YYYY"
    std::string nota;           // at most 100 characters
    std::string ficheroBase = "Sin guardar.xml";
    std::string ficheroImportado = "Sin cargar";

    DefinicionesFiltros filtros;
    std::array<int, kNumFiltros + 1> OrdenFiltros{};  // entries 1..22
    std::array<bool, kNumFiltros> chkCondicionar{};   // entries 0..21
    OpcionesReduccion opciones;

    Combinacion();

    bool operator==(const Combinacion&) const = default;
};

// Imported bets, packed: the 14 signs as 2-bit fields and the Pleno al 15 code.
struct ApuestaImportada {
    std::uint32_t signos = 0;  // match i (0-based) at bits 2i..2i+1
    std::uint8_t pleno = 1;
};

struct Modelo {
    Combinacion comb;

    double PrecioApuesta = kPrecioApuestaPorDefecto;
    int auxD = 0;
    int auxT = 0;
    bool cambiosFiltros = false;
    bool CombinacionGuardada = true;
    // A reduction made the bet set; whatever rewrites the counts clears it.
    bool reduccionHecha = false;

    std::vector<Columna> ApuestasCondicionadas;
    std::array<std::int64_t, kNumFiltros + 1> EliminadasPorFiltro{};  // entries 1..22
    std::vector<Columna> ApuestasFinales;
    std::int64_t NumeroApuestas = 0;
    // PronosticoBase: the letters of matches 1..15 as the last reduction took them ('\0'
    // before any); the reduction report shows them.
    std::array<char, kPartidosConPleno> PronosticoBase{};
    // Bets read by the last import, repeats included: the "desde fichero" base's count,
    // which stands until another import, a mode switch or a new base.
    std::int64_t NumeroImportadas = 0;
    std::vector<std::uint8_t> MarcaColumnaSistema;     // per system column: 0 alive, 1 eliminated
    std::vector<std::uint8_t> SistemaImportadoMarcas;  // per system column: 0 imported, 1 not
    std::vector<std::uint8_t> AciertosPorApuesta;
    // Coverage records of the kept cover; zeroed by conditioning, import and base reset.
    RegistrosIntervalos IntervalosReduccion{};
    // Per-group eliminations, per filter (entries 1..n; read by the filter analysis):
    // InterrupcionesEliminadas (INTERRUPCIONES, 1 "normales", 2 "seguidas"),
    // ParejasPorPartidoEliminadas (PAREJAS), and the group arrays of the group filters
    // (GruposGeneralesEliminadas, CBEliminadas, ...) at their filter's index.
    std::array<std::vector<std::int64_t>, kNumFiltros> EliminadasPorGrupo;

    // The bets per hit count 0..15 of the tickets viewer's last hit check (entry 15: the
    // Pleno al 15 winners, counted at 14 as well); they stand until the next check.
    std::array<std::int64_t, kPartidosConPleno + 1> DistribucionAciertos{};

    // The round's result as the main window's result boxes show it ('1', 'X', '2', or 0
    // for a box the player emptied), which the windows that start from the main window's
    // boxes read. It can differ from ColumnaGanadora: emptying a box leaves the result, and
    // some tools write the result without touching the boxes.
    std::array<char, kPartidos> ResultadoVisible = [] {
        std::array<char, kPartidos> r{};
        r.fill('1');
        return r;
    }();

    std::array<std::uint8_t, 15> PartidosDecididos{};
    std::array<double, 7> PremiosCalculadora{};  // entries 1..6

    // Counts doubles and triples into auxD/auxT; returns true when a match has no sign.
    bool ContarDoblesTriples();

    // The bets in use: the first NumeroApuestas of ApuestasFinales, never past the bets
    // that exist whatever the count says, and none when it is not above 0.
    std::span<const Columna> ApuestasEnUso() const;
};

}  // namespace mv
