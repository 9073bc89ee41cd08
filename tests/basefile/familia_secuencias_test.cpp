// The base-file sections of the pattern, sequence and reserve filters: what the reader makes
// of each form, and random set-ups that condition exactly as before after a save and a load.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "basefile/carga.h"
#include "basefile/escritura.h"
#include "common/formato.h"
#include "engine/motor.h"
#include "filters/sequences/medidas.h"
#include "model/bloques.h"
#include "model/registro.h"
#include "montaje.h"

namespace mv {
namespace {

// Same fixture as the CB family: Separadores() fixed per test and a fresh c_, with loads sent to
// the section named by `clave`.
class FamiliaSecuenciasBase : public ::testing::Test {
  protected:
    void SetUp() override { Separadores() = {',', '.'}; }
    ResultadoCarga Cargar(const std::string& clave, const std::string& hijos,
                          bool reemplazar = true) {
        return CargarQuinielaBase(prueba::DocumentoFiltros(prueba::SeccionFiltro(clave, hijos)), c_,
                                  {clave, reemplazar, "2024/2025"});
    }
    Combinacion c_;
};

// A pair is what its fitted text reads as: an item whose arrow lies past the field is no
// pair, or its saved text would be one the reader drops.
TEST_F(FamiliaSecuenciasBase, PairsAreFittedAndUnreadableItemsKeepTheirSlot) {
    // Pair slots hold 6 characters. "1->2" is padded to "1->2  "; "abc" cannot be read and becomes
    // "------" but still takes slot 2; "03->04x" is cut to its first six characters; the long last
    // item has its arrow past the sixth character, so slot 5 is empty.
    const auto r = Cargar("COINCIDENCIAS",
                          "<grupo numero='2'><coincidencias "
                          "valores='1->2,abc,03->04x,------,01-PORCENTAJES13->14'/>"
                          "<aciertos valores='0,15'/></grupo>");
    EXPECT_EQ(r.informe, "");
    const auto& p = c_.filtros.coincidencias.CoincidenciasParejas[2];
    EXPECT_EQ(p[1], "1->2  ");
    EXPECT_EQ(p[2], "------");
    EXPECT_EQ(p[3], "03->04");
    EXPECT_EQ(p[5], "------");
    EXPECT_EQ(c_.filtros.coincidencias.CoincidenciasAciertos[2][15], 1);
    Combinacion otra;
    // The fitted pairs save and reload with no report into equal data.
    ASSERT_EQ(CargarQuinielaBase(GenerarXMLQuinielaBase(c_, "f", "h"), otra, {}).informe, "");
    EXPECT_TRUE(otra.filtros.coincidencias == c_.filtros.coincidencias);
}

TEST_F(FamiliaSecuenciasBase, SequencesByPositionWithReserveLetterAndMatches) {
    // Group 4's sequences are placed by position, so numero='2' lands in position 1 and
    // numero='5', tag <otra>, in position 2. An empty partidosActivos list clears every match,
    // while group 5, which has none, keeps its defaults.
    const auto r = Cargar("SECUENCIAS",
                          "<grupo numero='4' RESERVAS='b'><partidosActivos valores=''/>"
                          "<solapadas valor='0'/><secuencias>"
                          "<secuencia numero='2' valores='1,1X2,X2' veces='3'/>"
                          "<otra numero='5' valores='' veces='1,2'/></secuencias>"
                          "<SecuenciasAcertadasGrupo valores='2'/></grupo>"
                          "<grupo numero='5' RESERVAS='K'><SecuenciasAcertadasGrupo valores='0'/>"
                          "</grupo>");
    EXPECT_EQ(r.informe, "");
    const auto& d = c_.filtros.secuencias;
    // 'b' reads as reserve 2; 'K' gives 0.
    EXPECT_EQ(d.SecuenciasReserva[4], 2);
    EXPECT_EQ(d.SecuenciasReserva[5], 0);
    EXPECT_EQ(d.SecuenciasPartidos[4], Partidos16{});
    EXPECT_EQ(d.SecuenciasPartidos[5][14], 1);  // no element: kept
    EXPECT_EQ(d.SecuenciasSolapadas[4], 0);
    // Slot(g, k) is the flat index of group g's k-th sequence.
    const int s1 = DefSecuencias::Slot(4, 1), s2 = DefSecuencias::Slot(4, 2);
    // Each pattern cell is padded to 3 characters, and row 4, past the three values, stays "---".
    EXPECT_EQ(d.SecuenciasPatrones[s1][1], "1  ");
    EXPECT_EQ(d.SecuenciasPatrones[s1][2], "1X2");
    EXPECT_EQ(d.SecuenciasPatrones[s1][3], "X2 ");
    EXPECT_EQ(d.SecuenciasPatrones[s1][4], "---");
    EXPECT_EQ(d.SecuenciasVeces[s1][3], 1);
    EXPECT_EQ(d.SecuenciasPatrones[s2][1], "---");
    // An empty value list leaves every cell empty, but its counts 1 and 2 are still taken.
    EXPECT_EQ(d.SecuenciasVeces[s2][1] + d.SecuenciasVeces[s2][2], 2);
}

TEST_F(FamiliaSecuenciasBase, FiguresReservesDrawingsAndIfThen) {
    // Only two-part figures are accepted: "3-2" and "0-1". "32" has no dash and "3-2-1" three
    // parts; both are dropped, and exactly two cells are set.
    Cargar("FIGURAS", "<grupo numero='1'><figurasX2 valores='3-2,32,3-2-1,0-1'/></grupo>");
    const auto& f = c_.filtros.figuras.FigurasAceptadas[1];
    EXPECT_EQ(f[3][2] + f[0][1], 2);
    int aceptadas = 0;
    for (const auto& fila : f)
        for (auto v : fila) aceptadas += v;
    EXPECT_EQ(aceptadas, 2);

    // 'c' reads as reserve 3; 'K' and ' A', with its leading blank, are dropped, so reserve 1
    // stays unused. The bounds 0 and 79 are both accepted.
    Cargar("RESERVAS",
           "<grupo numero='c'><filtrosAcertados valores='0,79'/></grupo>"
           "<grupo numero='K'><filtrosAcertados valores='1'/></grupo>"
           "<grupo numero=' A'><filtrosAcertados valores='1'/></grupo>");
    const auto& rv = c_.filtros.reservas;
    EXPECT_EQ(rv.ReservasAcertados[3][0] + rv.ReservasAcertados[3][79], 2);
    EXPECT_FALSE(rv.EnUso(1));

    // Group 1 holds a drawing list but is not in use, so adding mode places the file's group
    // there.
    c_.filtros.dibujos.DibujosAceptados[1][4] = {"4"};
    Cargar("DIBUJOSVARIANTES",
           "<grupo numero='1'><TipoDibujos valor='1' descripcion='Doses'/><Dibujos>"
           "<variante numero='4' valores=''/><x numero='5' valores='3-2,5'/></Dibujos></grupo>",
           false);  // added into group 1: none is in use
    const auto& dv = c_.filtros.dibujos;
    EXPECT_EQ(dv.DibujosTipo[1], 1);
    // Variants 4 and 5 are both enabled; the <x> tag is read like <variante>, and numero picks the
    // variant.
    EXPECT_EQ(dv.DibujosNumeros[1][4] + dv.DibujosNumeros[1][5], 2);
    EXPECT_TRUE(dv.DibujosAceptados[1][4].empty());  // the block was emptied first
    EXPECT_EQ(dv.DibujosAceptados[1][5], (std::vector<std::string>{"3-2", "5"}));

    // Ten IF cells fill rows 1 to 10 and row 11 keeps "---". A THEN list of blanks becomes one
    // cell holding a blank, unlike a set of blanks, which is empty.
    Cargar("IFTHEN",
           "<grupo numero='3'><pronosticoIF valores='1,X,2,1,1,1,1,1,1,1'/>"
           "<aciertosIF valores='5'/><pronosticoTHEN valores=' '/></grupo>");
    const auto& it = c_.filtros.ifThen;
    EXPECT_EQ(it.IfThenColumnaIF[3][10], "1");
    EXPECT_EQ(it.IfThenColumnaIF[3][11], "---");
    EXPECT_EQ(it.IfThenColumnaTHEN[3][1], " ");  // a value of blanks is one cell
    EXPECT_EQ(it.IfThenAciertosIF[3][5], 1);
}

// A group linked to a reserve counts there even when it holds nothing (it passes every
// column), so its link must survive a save: 864 columns, two empty members of reserve A,
// which accepts only 0 passed members.
TEST_F(FamiliaSecuenciasBase, EmptyGroupsLinkedToAReserveStayLinkedAfterASave) {
    std::string partidos;
    // Matches 1 to 5 get two signs and 6 to 8 three, the rest one: 2^5 * 3^3 = 32 * 27 = 864
    // columns.
    for (int m = 1; m <= 14; ++m)
        partidos += "<partido numero='" + std::to_string(m) + "' pronostico='" +
                    (m <= 5   ? "1X"
                     : m <= 8 ? "1X2"
                              : "1") +
                    "' equipos='E'/>";
    // Both linked groups are empty; reserve A accepts only 0 passed members.
    const std::string fichero =
        "<XML><QuinielaBASE><Partidos>" + partidos +
        "</Partidos><Filtros>"
        "<Filtro orden='10' nombre='CBRELACIONADAS' activado='1'>"
        "<grupo numero='3' descripcion='' RESERVAS='A'><columnas></columnas><aciertos>"
        "</aciertos></grupo></Filtro>"
        "<Filtro orden='12' nombre='SECUENCIAS' activado='1'>"
        "<grupo numero='2' descripcion='' RESERVAS='A'><secuencias></secuencias></grupo>"
        "</Filtro><Filtro orden='14' nombre='RESERVAS' activado='1'>"
        "<grupo numero='A'><filtrosAcertados valores='0'/></grupo></Filtro>"
        "</Filtros></QuinielaBASE></XML>";
    Combinacion cargada;
    ASSERT_EQ(CargarQuinielaBase(fichero, cargada, {}).informe, "");
    ASSERT_EQ(cargada.base.ColumnasSistema(), 864);
    Combinacion vuelta;
    ASSERT_EQ(CargarQuinielaBase(GenerarXMLQuinielaBase(cargada, "f", "h"), vuelta, {}).informe,
              "");
    for (const Combinacion* c : {&cargada, &vuelta}) {
        // Before and after the save, both groups are members of reserve 1. Each passes every
        // column, so 2 members pass, which reserve A refuses, and no column survives.
        EXPECT_EQ(MiembrosReserva(*c, 1, true).size(), 2u);
        EXPECT_EQ(Condicionar(*c, nullptr, Trabajo{}).supervivientes, 0);
    }
    // Accepting 2 passed members lets every column through, before and after alike.
    cargada.filtros.reservas.ReservasAcertados[1][2] = 1;
    Combinacion otra;
    CargarQuinielaBase(GenerarXMLQuinielaBase(cargada, "f", "h"), otra, {});
    EXPECT_EQ(Condicionar(cargada, nullptr, Trabajo{}).supervivientes, 864);
    EXPECT_EQ(Condicionar(otra, nullptr, Trabajo{}).supervivientes, 864);
}

// The SECUENCIAS groups that only a file makes come back whole: sequences with no accepted
// count (no column passes) and an empty slot among the sequences (the check stops there).
TEST_F(FamiliaSecuenciasBase, SequenceGroupsTheEditorCannotMakeComeBackWhole) {
    Combinacion c;
    // Matches 0 to 5 get all three signs; the others keep their defaults.
    for (int m = 0; m < 6; ++m) c.base.signos[m] = {true, true, true};
    auto& d = c.filtros.secuencias;
    // Group 1 has one sequence and no accepted count, so no column passes it.
    d.SecuenciasPatrones[DefSecuencias::Slot(1, 1)][1] = "1  ";  // group 1: no count
    // Group 2 fills positions 1 and 3, leaving 2 empty, and accepts one passed sequence.
    d.SecuenciasPatrones[DefSecuencias::Slot(2, 1)][1] = "X  ";  // group 2: slots 1 and 3
    d.SecuenciasVeces[DefSecuencias::Slot(2, 1)][1] = 1;
    d.SecuenciasPatrones[DefSecuencias::Slot(2, 3)][1] = "2  ";
    d.SecuenciasVeces[DefSecuencias::Slot(2, 3)][0] = 1;
    d.SecuenciasAcertadas[2][1] = 1;
    // sinGrupo1 empties group 1's only cell, leaving group 1 with nothing to check, so columns can
    // survive; c keeps it and none survive.
    Combinacion sinGrupo1 = c;
    sinGrupo1.filtros.secuencias.SecuenciasPatrones[DefSecuencias::Slot(1, 1)][1] = kCeldaVacia;
    for (Combinacion* antes : {&c, &sinGrupo1}) {
        antes->chkCondicionar[kFiltroSecuencias] = true;
        Combinacion despues;
        ASSERT_EQ(CargarQuinielaBase(GenerarXMLQuinielaBase(*antes, "f", "h"), despues, {}).informe,
                  "");
        // Both set-ups reload into equal sequence data and condition to the same survivor count.
        EXPECT_TRUE(despues.filtros.secuencias == antes->filtros.secuencias);
        EXPECT_EQ(Condicionar(despues, nullptr, Trabajo{}).supervivientes,
                  Condicionar(*antes, nullptr, Trabajo{}).supervivientes);
    }
    EXPECT_EQ(Condicionar(c, nullptr, Trabajo{}).supervivientes, 0);
    EXPECT_GT(Condicionar(sinGrupo1, nullptr, Trabajo{}).supervivientes, 0);
}

// "Añadir datos al Filtro": the block a file's group lands in is emptied first, so it ends
// as the same group loaded on its own, whatever sets the block held without being in use.
TEST_F(FamiliaSecuenciasBase, AddingIntoABlockEmptiesItFirst) {
    struct Caso {
        std::string clave, grupo;
        // Each case sets data in block 1 that does not make it in use, per the count check below;
        // the lambda mutates the filters before the adding load.
        void (*dejar)(DefinicionesFiltros&);  // what the block held, not in use
    } casos[] = {
        {"COINCIDENCIAS", "<coincidencias valores='01->02'/><aciertos valores='1'/>",
         [](DefinicionesFiltros& d) { d.coincidencias.CoincidenciasAciertos[1][6] = 1; }},
        {"DIFERENCIAS", "<columna1 valores='1'/><columna2 valores='X'/>",
         [](DefinicionesFiltros& d) { d.diferencias.DiferenciasPositivas[1][6] = 1; }},
        {"SECUENCIAS",
         "<secuencias><secuencia valores='1' veces='1'/></secuencias>"
         "<SecuenciasAcertadasGrupo valores='1'/>",
         [](DefinicionesFiltros& d) {
             d.secuencias.SecuenciasPatrones[DefSecuencias::Slot(1, 3)][1] = "X  ";
             d.secuencias.SecuenciasReserva[1] = 2;
             d.secuencias.SecuenciasSolapadas[1] = 0;
         }},
        {"FIGURAS", "<figurasX2 valores='1-0'/>",
         [](DefinicionesFiltros& d) { d.figuras.FigurasPartidos[1][3] = 0; }},
        {"DIBUJOSVARIANTES", "<Dibujos><variante numero='4' valores=''/></Dibujos>",
         [](DefinicionesFiltros& d) {
             d.dibujos.DibujosAceptados[1][4] = {"4"};
             d.dibujos.DibujosTipo[1] = 2;
         }},
        {"IFTHEN", "<pronosticoIF valores='1'/><aciertosIF valores='1'/>",
         [](DefinicionesFiltros& d) { d.ifThen.IfThenAciertosIF[1][6] = 1; }},
    };
    for (const Caso& caso : casos) {
        const std::string hijos = "<grupo numero='1'>" + caso.grupo + "</grupo>";
        Combinacion solo;
        // The reference result: the same group loaded in replace mode into an empty combination.
        CargarQuinielaBase(prueba::DocumentoFiltros(prueba::SeccionFiltro(caso.clave, hijos)), solo, {caso.clave, true, ""});
        c_ = Combinacion{};
        caso.dejar(c_.filtros);
        // The leftover data must leave block 1 unused, else adding would not target it.
        EXPECT_EQ(ContarBloquesFiltro(c_.filtros, caso.clave, true),
                  ContarBloquesFiltro(Combinacion{}.filtros, caso.clave, true))
            << caso.clave;
        EXPECT_EQ(Cargar(caso.clave, hijos, false).informe, "") << caso.clave;
        // After adding, both the saved text and every filter of this family must equal the
        // reference, so no leftover value survives in the block.
        EXPECT_EQ(GenerarXMLQuinielaBase(c_, "f", "h"), GenerarXMLQuinielaBase(solo, "f", "h"))
            << caso.clave;
        EXPECT_TRUE(c_.filtros.coincidencias == solo.filtros.coincidencias &&
                    c_.filtros.diferencias == solo.filtros.diferencias &&
                    c_.filtros.secuencias == solo.filtros.secuencias &&
                    c_.filtros.figuras == solo.filtros.figuras &&
                    c_.filtros.dibujos == solo.filtros.dibujos &&
                    c_.filtros.ifThen == solo.filtros.ifThen)
            << caso.clave;
    }
    // The report's case: IF THEN group 1 accepting 6, a file's group accepting 1.
    const Aciertos16& si = c_.filtros.ifThen.IfThenAciertosIF[1];
    EXPECT_EQ(si[1] + si[6], 1);
    EXPECT_EQ(si[1], 1);
}

// Enumerations the checks give no meaning to, and lists past their tables, are refused.
TEST_F(FamiliaSecuenciasBase, OutOfRangeValuesAreRefusedAndReported) {
    struct Caso {
        std::string clave, hijos, informe;
    } casos[] = {
        {"DIBUJOSVARIANTES", "<grupo numero='1'><TipoDibujos valor='3'/></grupo>",
         "DIBUJOSVARIANTES : Valor fuera de rango '3' en 'valor' (0 a 2)\r\n"},
        {"SECUENCIAS", "<grupo numero='1'><solapadas valor='2'/></grupo>",
         "SECUENCIAS : Valor fuera de rango '2' en 'valor' (0 a 1)\r\n"},
        {"DIBUJOSVARIANTES",
         "<grupo numero='1'><Dibujos><v numero='16' valores='1'/></Dibujos></grupo>",
         "DIBUJOSVARIANTES : Valor fuera de rango '16' en 'numero' (0 a 15)\r\n"},
        {"RESERVAS", "<grupo numero='A'><filtrosAcertados valores='80'/></grupo>",
         "RESERVAS : Valor fuera de rango '80' en 'valores' (0 a 79)\r\n"},
        {"FIGURAS", "<grupo numero='1'><figurasX2 valores='16-0'/></grupo>",
         "FIGURAS : Valor fuera de rango '16' en 'valores' (0 a 15)\r\n"},
        {"IFTHEN",
         "<grupo numero='1'><pronosticoIF valores='1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1'/></grupo>",
         "IF THEN : Demasiados elementos en 'valores'\r\n"},
    };
    // Each refused value must leave the fields at their reset values: DibujosTipo 0 and
    // SecuenciasSolapadas 1.
    for (const Caso& caso : casos) {
        c_ = Combinacion{};
        const auto r = Cargar(caso.clave, caso.hijos);
        EXPECT_EQ(r.informe, caso.informe) << caso.hijos;
        EXPECT_EQ(c_.filtros.dibujos.DibujosTipo[1], 0);
        EXPECT_EQ(c_.filtros.secuencias.SecuenciasSolapadas[1], 1);
    }
}

// ---- random set-ups: save, load, condition alike ----------------------------------

std::string CeldaAlAzar(std::mt19937& rng) {
    // Two times in three the cell is "---"; otherwise one of the seven sign combinations.
    static const char* formas[] = {"1", "X", "2", "1X", "12", "X2", "1X2"};
    return rng() % 3 ? "---" : formas[rng() % 7];
}
std::string PatronAlAzar(std::mt19937& rng) {
    // Always one of the seven 3-character padded patterns, never an empty cell.
    static const char* formas[] = {"1  ", "X  ", "2  ", "1X ", "12 ", "X2 ", "1X2"};
    return formas[rng() % 7];
}
// A wide set, so that runs keep some columns.
template <std::size_t N>
void SetAlAzar(std::mt19937& rng, std::array<std::uint8_t, N>& a, int hasta = 15) {
    a = {};
    for (int v = 0; v <= hasta; ++v) a[std::size_t(v)] = rng() % 10 < 7;
}
void PartidosAlAzar(std::mt19937& rng, Partidos16& p) {
    // Each of matches 1 to 15 is active three times in four; index 0 is left untouched.
    for (int m = 1; m <= 15; ++m) p[std::size_t(m)] = rng() % 4 ? 1 : 0;
}

Combinacion MontajeAlAzar(std::mt19937& rng) {
    Combinacion c;
    for (int m = 0; m < 14; ++m) {
        c.base.signos[m] = {false, false, false};
        // Matches 0 to 6 get one to three signs, the rest one, so the base has at most 3^7 = 2187
        // columns.
        const int k = m < 7 ? 1 + int(rng() % 3) : 1;
        while (c.base.NumSignos(m) < k) c.base.signos[m][rng() % 3] = true;
    }
    DefinicionesFiltros& d = c.filtros;
    for (int i = int(rng() % 3); i > 0; --i) {
        const auto g = std::size_t(1 + rng() % kGruposCoincidencias);
        // Pair slots start at 1 to 3 and advance by 1 to 5, leaving gaps. Each pair, "%02d->%02d"
        // with values 1 to 14, is exactly 6 characters plus the terminator, which fits t[8].
        for (int s = 1 + int(rng() % 3); s <= 15; s += 1 + int(rng() % 5)) {
            char t[8];
            std::snprintf(t, sizeof t, "%02d->%02d", 1 + int(rng() % 14), 1 + int(rng() % 14));
            d.coincidencias.CoincidenciasParejas[g][std::size_t(s)] = t;
        }
        SetAlAzar(rng, d.coincidencias.CoincidenciasAciertos[g]);
    }
    for (int i = int(rng() % 3); i > 0; --i) {
        const auto g = std::size_t(1 + rng() % kGruposDiferencias);
        for (int m = 1; m <= 15; ++m) {
            d.diferencias.DiferenciasColumna1[g][std::size_t(m)] = CeldaAlAzar(rng);
            d.diferencias.DiferenciasColumna2[g][std::size_t(m)] = CeldaAlAzar(rng);
        }
        if (rng() % 4) SetAlAzar(rng, d.diferencias.DiferenciasPositivas[g]);
        if (rng() % 4) SetAlAzar(rng, d.diferencias.DiferenciasNegativas[g]);
        // After the draws, value 0 of the negative set is cleared in every drawn group.
        d.diferencias.DiferenciasNegativas[g][0] = 0;
    }
    for (int i = int(rng() % 4); i > 0; --i) {
        const int g = 1 + int(rng() % kGruposSecuencias);
        const auto gi = std::size_t(g);
        // Besides the editors' groups, what only a file makes: 0, a reserve link alone;
        // 1, sequences and no accepted count; 2, empty slots among the sequences.
        const int forma = int(rng() % 6);
        if (forma > 0) {
            PartidosAlAzar(rng, d.secuencias.SecuenciasPartidos[gi]);
            d.secuencias.SecuenciasSolapadas[gi] = rng() % 2;
            const int largo = 1 + int(rng() % 3);
            // k walks the positions of the n sequences, one to four of them. In form 2, half the
            // time it skips a position, so empty slots fall between the sequences; each sequence
            // has largo rows of one to three.
            for (int j = 0, k = 1, n = 1 + int(rng() % 4); j < n; ++j, ++k) {
                if (forma == 2 && rng() % 2) ++k;
                const auto s = std::size_t(DefSecuencias::Slot(g, k));
                for (int r = 1; r <= largo; ++r)
                    d.secuencias.SecuenciasPatrones[s][std::size_t(r)] = PatronAlAzar(rng);
                SetAlAzar(rng, d.secuencias.SecuenciasVeces[s]);
            }
            // Form 1 gets no accepted count. The others accept a random set that always includes
            // 0.
            if (forma != 1) {
                SetAlAzar(rng, d.secuencias.SecuenciasAcertadas[gi]);
                d.secuencias.SecuenciasAcertadas[gi][0] = 1;
            }
        }
        // Form 0 is always linked to reserve 1 or 2; the other forms are linked one time in three.
        d.secuencias.SecuenciasReserva[gi] =
            std::int16_t(forma == 0 || rng() % 3 == 0 ? 1 + rng() % 2 : 0);
    }
    for (int r = 1; r <= 2; ++r)
        if (rng() % 2) SetAlAzar(rng, d.reservas.ReservasAcertados[std::size_t(r)], 79);
    for (int i = int(rng() % 3); i > 0; --i) {
        const auto g = std::size_t(1 + rng() % kGruposFiguras);
        PartidosAlAzar(rng, d.figuras.FigurasPartidos[g]);
        // Only cells with x + e <= 15 are drawn, each accepted two times in three.
        for (int x = 0; x <= 15; ++x)
            for (int e = 0; e + x <= 15; ++e)
                d.figuras.FigurasAceptadas[g][std::size_t(x)][std::size_t(e)] = rng() % 3 != 0;
    }
    for (int i = int(rng() % 3); i > 0; --i) {
        const auto g = std::size_t(1 + rng() % kGruposDibujos);
        PartidosAlAzar(rng, d.dibujos.DibujosPartidos[g]);
        // The type is 0 to 2, the range the reader accepts.
        d.dibujos.DibujosTipo[g] = std::uint8_t(rng() % 3);
        static const char* dibujos[] = {"0", "1", "2", "1-1", "2-1", "3", "1-1-1", "3-2"};
        for (int n = 0; n <= 15; ++n) {
            if (rng() % 3 == 0) continue;
            d.dibujos.DibujosNumeros[g][std::size_t(n)] = 1;
            // Zero draws leave an enabled variant with an empty list; drawings may repeat.
            for (int j = int(rng() % 4); j > 0; --j)  // none at times: an empty list
                d.dibujos.DibujosAceptados[g][std::size_t(n)].push_back(dibujos[rng() % 8]);
        }
    }
    for (int i = int(rng() % 3); i > 0; --i) {
        const auto g = std::size_t(1 + rng() % kGruposIfThen);
        for (int m = 1; m <= 15; ++m) {
            d.ifThen.IfThenColumnaIF[g][std::size_t(m)] = CeldaAlAzar(rng);
            d.ifThen.IfThenColumnaTHEN[g][std::size_t(m)] = CeldaAlAzar(rng);
        }
        if (rng() % 4) SetAlAzar(rng, d.ifThen.IfThenAciertosIF[g]);
        SetAlAzar(rng, d.ifThen.IfThenAciertosTHEN[g]);
    }
    for (int f : {kFiltroCoincidencias, kFiltroDiferencias, kFiltroSecuencias, kFiltroFiguras,
                  kFiltroReservas, kFiltroDibujos, kFiltroIfThen})
        c.chkCondicionar[std::size_t(f)] = rng() % 4 != 0;
    return c;
}

TEST_F(FamiliaSecuenciasBase, RandomSetUpsConditionAlikeAfterASaveAndALoad) {
    // A fixed seed makes the 60 set-ups repeatable.
    std::mt19937 rng(1616);
    int utiles = 0;
    for (int caso = 0; caso < 60; ++caso) {
        const Combinacion antes = MontajeAlAzar(rng);
        const std::string texto = GenerarXMLQuinielaBase(antes, "f", "h");
        Combinacion despues;
        const ResultadoCarga r = CargarQuinielaBase(texto, despues, {});
        ASSERT_TRUE(r.aplicado) << caso;
        EXPECT_EQ(r.informe, "") << caso;

        const ResultadoCondicionar a = Condicionar(antes, nullptr, Trabajo{});
        const ResultadoCondicionar b = Condicionar(despues, nullptr, Trabajo{});
        EXPECT_EQ(a.condicionadas, b.condicionadas) << caso;
        EXPECT_EQ(a.eliminadas, b.eliminadas) << caso;
        // Unlike the CB test, every filter's per-group counts are compared, with a missing or
        // empty group counting as 0.
        for (std::size_t f = 0; f < a.grupos.size(); ++f) {
            const auto& ga = a.grupos[f];
            const auto& gb = b.grupos[f];
            for (std::size_t g = 0; g < std::max(ga.size(), gb.size()); ++g) {
                const auto va = g < ga.size() && ga[g] ? *ga[g] : 0;
                const auto vb = g < gb.size() && gb[g] ? *gb[g] : 0;
                EXPECT_EQ(va, vb) << caso << " filter " << f << " group " << g;
            }
        }
        std::int64_t eliminadas = 0;
        for (auto e : a.eliminadas) eliminadas += e;
        // Useful cases conditioned something and removed columns; at least 10 must be, or the
        // random set-ups would prove little.
        utiles += !a.condicionadas.empty() && eliminadas > 0;
        // The editors' group counts come back too.
        for (const char* clave :
             {"COINCIDENCIAS", "SECUENCIAS", "FIGURAS", "RESERVAS", "DIBUJOSVARIANTES"})
            EXPECT_EQ(ContarBloquesFiltro(antes.filtros, clave, false),
                      ContarBloquesFiltro(despues.filtros, clave, false))
                << caso << clave;
        // What the writer keeps comes back exactly.
        EXPECT_TRUE(antes.filtros.diferencias == despues.filtros.diferencias) << caso;
        EXPECT_TRUE(antes.filtros.dibujos == despues.filtros.dibujos) << caso;
        EXPECT_TRUE(antes.filtros.secuencias == despues.filtros.secuencias) << caso;
        EXPECT_TRUE(antes.filtros.reservas == despues.filtros.reservas) << caso;
        // A loaded set-up is a fixed point of the save.
        Combinacion otra;
        // Saving a reloaded set-up and loading it again must save the same text.
        CargarQuinielaBase(GenerarXMLQuinielaBase(despues, "f", "h"), otra, {});
        EXPECT_EQ(GenerarXMLQuinielaBase(otra, "f", "h"), GenerarXMLQuinielaBase(despues, "f", "h"))
            << caso;
    }
    // At least 10 of the 60 cases must have removed columns.
    EXPECT_GE(utiles, 10);
}

}  // namespace
}  // namespace mv
