/*
 * Checks the editing operations on a quiniela. These cover marking the whole base, toggling
 * triples and single signs, normalizing the Pleno al 15 goal text, moving a filter in the filter
 * order, and resetting the model for a new base. Also checked are the amount of a system, building
 * the bet set from the conditioned columns, the file extension rule, the descending sort and the
 * filter block captions.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "model/bloques.h"
#include "model/extension.h"
#include "model/ordenar.h"
#include "model/quiniela.h"
#include "common/formato.h"

using namespace mv;

namespace {
// One letter for each match, as LetraPronostico gives it.
std::string Signos(const QuinielaBase& b) {
    std::string s;
    for (int i = 0; i < kPartidos; ++i) s += b.LetraPronostico(i);
    return s;
}
// Each filter at its own position; index 0 is unused and filters run from 1 to kNumFiltros.
std::array<int, kNumFiltros + 1> OrdenInicial() {
    std::array<int, kNumFiltros + 1> o{};
    for (int k = 1; k <= kNumFiltros; ++k) o[k] = k;
    return o;
}
}  // namespace

TEST(ShellQuiniela, MarkAllTogglesBetweenSinglesAndTriples) {
    QuinielaBase b;
    MarcarTodaLaBase(b);
    EXPECT_EQ(Signos(b), std::string(14, 'T'));
    MarcarTodaLaBase(b);
    EXPECT_EQ(Signos(b), std::string(14, '1'));
    // Empty matches and no variante anywhere: triples.
    b.signos[3] = {false, false, false};
    // After the earlier toggle every match is a single "1", match 4 is empty, and the toggle gives
    // triples.
    MarcarTodaLaBase(b);
    EXPECT_EQ(Signos(b), std::string(14, 'T'));
    // One 2 anywhere: singles.
    MarcarTodaLaBase(b);
    b.signos[13] = {false, false, true};
    // From all triples, with match 14 set to a lone 2, the toggle gives all singles.
    MarcarTodaLaBase(b);
    EXPECT_EQ(Signos(b), std::string(14, '1'));
}

TEST(ShellQuiniela, TripleImageAndSignToggles) {
    QuinielaBase b;
    b.signos[0] = {true, false, true};
    // PonerTriple makes a match a triple, here from a double and then from an empty match. A
    // second call on a triple turns it back into a single 1.
    PonerTriple(b, 0);
    EXPECT_EQ(b.LetraPronostico(0), 'T');
    PonerTriple(b, 0);
    EXPECT_EQ(b.LetraPronostico(0), '1');
    b.signos[1] = {false, false, false};
    PonerTriple(b, 1);
    EXPECT_EQ(b.LetraPronostico(1), 'T');
    AlternarSigno(b, 2, 0);  // the last sign of match 3 goes: the match is empty
    int d = 0, t = 0;
    EXPECT_TRUE(b.ContarDoblesTriples(d, t));
    EXPECT_EQ(t, 1);
    // The empty match adds no factor, so only the triple's 3 columns remain.
    EXPECT_DOUBLE_EQ(b.ColumnasSistema(), 3.0);
    AlternarSigno(b, 99, 0);  // out of range: nothing
    // A sign index past 2 is ignored, like a match out of range.
    AlternarSigno(b, 0, 3);
    EXPECT_EQ(b.LetraPronostico(0), '1');
}

TEST(ShellQuiniela, GoalTextsFallBackToZeroPerSide) {
    // Each side keeps a digit or an upper-case M, anything else becomes 0, and parts after the
    // second are dropped.
    EXPECT_EQ(NormalizarPlenoGoles("2-M"), "2-M");
    EXPECT_EQ(NormalizarPlenoGoles("2-X"), "2-0");
    EXPECT_EQ(NormalizarPlenoGoles("m-1"), "0-1");
    EXPECT_EQ(NormalizarPlenoGoles(""), "0-0");
    EXPECT_EQ(NormalizarPlenoGoles("1-2-0"), "1-2");  // the parts between the hyphens
}

TEST(ShellQuiniela, OrderRuleSwapsRestoresAndTakesAFreePosition) {
    auto o = OrdenInicial();
    AplicarOrden(o, 1, "5");  // filter 0 takes 5, filter 4 gets 1
    EXPECT_EQ(o[1], 5);
    EXPECT_EQ(o[5], 1);
    const auto antes = o;
    // A text that is empty, zero, out of range or not a number leaves the order as it was.
    for (const char* t : {"", "0", "23", "99", "a"}) {
        AplicarOrden(o, 1, t);
        EXPECT_EQ(o, antes) << t;
    }
    AplicarOrden(o, 1, "5");  // its own position: nothing changes
    EXPECT_EQ(o, antes);

    // Two filters share 7 (a single filter was loaded): the lower index swaps.
    o = OrdenInicial();
    o[3] = 7;  // position 3 is now free
    AplicarOrden(o, 10, "7");
    EXPECT_EQ(o[10], 7);
    EXPECT_EQ(o[3], 10);
    EXPECT_EQ(o[7], 7);

    // A position nobody holds: the typed filter takes it and nothing else changes.
    o = OrdenInicial();
    o[3] = 7;
    const auto libre = o;
    AplicarOrden(o, 12, "3");
    for (int k = 1; k <= kNumFiltros; ++k) EXPECT_EQ(o[k], k == 12 ? 3 : libre[k]) << k;
}

TEST(ShellQuiniela, NewBaseResetsModelButKeepsTheLastRunsColumns) {
    Modelo m;
    m.CombinacionGuardada = false;
    m.cambiosFiltros = true;
    m.comb.nota = "x";
    m.comb.jornada = 30;
    m.comb.chkCondicionar[4] = true;
    m.comb.OrdenFiltros[1] = 9;
    m.comb.base.signos[2] = {true, true, true};
    m.comb.base.equipos[14] = "Otro";
    m.comb.ColumnaGanadora[5] = 2;
    m.comb.ficheroImportado = "a.txt";
    m.EliminadasPorFiltro[3] = 5;
    m.ApuestasCondicionadas.resize(3);
    m.MarcaColumnaSistema.resize(9);
    // Every field of the combination goes back to its new-base value, and the filter counts and
    // system marks are cleared. ApuestasCondicionadas is left untouched.
    NuevaQuinielaBase(m, "2026/2027");
    EXPECT_TRUE(m.CombinacionGuardada);
    EXPECT_FALSE(m.cambiosFiltros);
    EXPECT_EQ(m.comb.nota, "");
    EXPECT_EQ(m.comb.jornada, 1);
    EXPECT_EQ(m.comb.temporada, "2026/2027");
    EXPECT_EQ(m.comb.ficheroImportado, "Sin cargar");
    EXPECT_FALSE(HayFiltroActivo(m.comb));
    EXPECT_EQ(m.comb.OrdenFiltros, OrdenInicial());
    EXPECT_EQ(Signos(m.comb.base), std::string(14, '1'));
    EXPECT_EQ(m.comb.base.equipos[14], "Partido15");
    EXPECT_EQ(m.comb.ColumnaGanadora[5], 0);
    EXPECT_EQ(m.comb.ColumnaGanadora[14], 1);
    EXPECT_EQ(m.EliminadasPorFiltro[3], 0);
    EXPECT_TRUE(m.MarcaColumnaSistema.empty());
    EXPECT_EQ(m.ApuestasCondicionadas.size(), 3u);
}

TEST(ShellQuiniela, AmountsOfFourteenTriples) {
    // 3^14 = 4,782,969 columns at 0,75 each, shown as a count, in euros and as a pesetas tooltip.
    const auto i = ImporteDe(std::pow(3.0, 14), 0.75);
    EXPECT_EQ(i.cuenta, FormatoCuenta(4782969));
    EXPECT_EQ(i.euros, FormatoDinero(4782969 * 0.75));
    EXPECT_EQ(i.pesetas, TooltipPesetas(4782969 * 0.75));
}

// The bet set made from the conditioned columns is each column with the base's Pleno al
// 15 byte, whatever the count (whole groups of sixteen and the rest), whatever the bet set
// held before (longer, shorter, or a far larger room), and the conditioned stay as they were.
TEST(ShellQuiniela, ConditionedColumnsBecomeTheBetSetWithThePleno) {
    // A fixed seed gives the same columns on each run.
    std::mt19937 azar(7);
    Modelo m;
    m.comb.base.plenoGoles = "2-1";
    const auto codigo = std::uint8_t(m.comb.base.CodigoPleno());
    // The counts cover whole groups of sixteen with and without a rest. They also grow and then
    // shrink the set, so a larger earlier room must not stay behind.
    for (std::size_t n : {0u, 1u, 15u, 16u, 17u, 47u, 48u, 1000u, 37u, 0u, 5000u, 33u}) {
        m.ApuestasCondicionadas.resize(n);
        for (Columna& c : m.ApuestasCondicionadas)
            for (auto& b : c) b = std::uint8_t(azar() % 4);  // the Pleno byte too
        const std::vector<Columna> antes = m.ApuestasCondicionadas;
        CondicionadasComoFinales(m);
        ASSERT_EQ(m.ApuestasFinales.size(), n);
        for (std::size_t i = 0; i < n; ++i) {
            Columna esperada = antes[i];
            // Only the last byte, the Pleno al 15, is replaced by the base's code.
            esperada[kPartidosConPleno - 1] = codigo;
            ASSERT_EQ(m.ApuestasFinales[i], esperada) << n << " " << i;
        }
        EXPECT_EQ(m.ApuestasCondicionadas, antes);
        // Capacity stays within twice the size, or 1 for an empty set, even after the set held
        // 5000.
        EXPECT_LE(m.ApuestasFinales.capacity(), std::max<std::size_t>(2 * n, 1));
    }
}

TEST(ShellExtension, RuleAppliesToTheFileNameOnly) {
    struct Caso {
        const char* ruta;
        const char* esperado;
    };
    const Caso casos[] = {
        {"/d/datos.TXT", "/d/datos.txt"},
        {"/d/datos", "/d/datos.txt"},
        {"/d/tabla.old.dat", "/d/tabla.old.txt"},
        {"/d/mis.porcentajes", "/d/mis.porcentajes.txt"},
        {"/home/mi.carpeta/datos", "/home/mi.carpeta/datos.txt"},  // the folder's dot stays
        {"/home/a.b/x", "/home/a.b/x.txt"},
        {"/d/a.b", "/d/a.txt"},
        {"nombre.xml", "nombre.txt"},
    };
    // Only the extension of the last path part is replaced. A dot in a folder name stays, and an
    // upper-case ".TXT" becomes ".txt".
    for (const auto& c : casos) EXPECT_EQ(AjustarExtension(c.ruta, ".txt"), c.esperado) << c.ruta;
}

TEST(ShellOrdenar, SortsDescendingAndIgnoresEmptyRanges) {
    std::vector<std::int32_t> v{3, 1, 2};
    // The range is inclusive at both ends and sorted from largest to smallest.
    OrdenarRapido(v, 0, 2);
    EXPECT_EQ(v, (std::vector<std::int32_t>{3, 2, 1}));
    std::vector<std::int32_t> w{5, 1, 9, 2};
    OrdenarRapido(w, 1, 2);  // only the range moves
    EXPECT_EQ(w, (std::vector<std::int32_t>{5, 9, 1, 2}));
    // A reversed range or a single element leaves the vector as it was.
    OrdenarRapido(w, 2, 1);
    OrdenarRapido(w, 3, 3);
    EXPECT_EQ(w, (std::vector<std::int32_t>{5, 9, 1, 2}));
    std::mt19937 rng(7);
    for (int n : {2, 3, 10, 1000}) {
        std::vector<std::int32_t> r(n);
        for (auto& x : r) x = std::int32_t(rng() % 50) - 25;
        auto esperado = r;
        // Duplicates and negatives are checked against std::sort with std::greater.
        std::sort(esperado.begin(), esperado.end(), std::greater<>());
        OrdenarRapido(r, 0, n - 1);
        EXPECT_EQ(r, esperado) << n;
    }
    std::vector<std::int32_t> iguales(5000, 4);  // many equal keys: no deep recursion
    OrdenarRapido(iguales, 0, 4999);
    EXPECT_EQ(iguales.front(), 4);
}

TEST(ShellBloques, BlockCaptionsCarryTheFamilyMaximum) {
    DefinicionesFiltros f;
    // With no definitions loaded, a family's caption shows zero active blocks out of its maximum,
    // and the short form gives just the fraction. A family with no caption gives an empty text,
    // and the last block of an empty family is "0".
    EXPECT_EQ(ContarBloquesFiltro(f, "COLUMNAS BASE", false), " (CBs Activas 0/400)");
    EXPECT_EQ(ContarBloquesFiltro(f, "SECUENCIAS", false), " (Grupos Activos 0/50)");
    EXPECT_EQ(ContarBloquesFiltro(f, "GRUPODECB", true), "(0/6)");
    EXPECT_EQ(ContarBloquesFiltro(f, "PAREJAS", false), "");
    EXPECT_EQ(BuscarUltimoBloqueFiltro(f, "IFTHEN"), "0");
    EXPECT_EQ(BuscarUltimoBloqueFiltro(f, "RESERVAS"), "0");
}
