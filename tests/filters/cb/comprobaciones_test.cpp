// The column-base checks: worked columns, the measures against the engine's tests, and
// whole runs against the plain column-by-column reference on random bases.
#include <gtest/gtest.h>

#include <random>

#include "azar_cb.h"
#include "engine/familias.h"
#include "engine/motor.h"
#include "filters/cb/conteo_grupos.h"
#include "filters/cb/medidas.h"
#include "filters/cb/pruebas.h"
#include "model/registro.h"
#include "referencia_cb.h"

namespace mv {
namespace {

using Signos = std::array<std::uint8_t, 14>;

// Converts the first 14 characters through CodigoSigno, so the text must hold at least 14
// characters; a 15th is ignored.
Signos Col(const char* t) {
    Signos s{};
    for (int i = 0; i < 14; ++i) s[i] = std::uint8_t(CodigoSigno(t[i]));
    return s;
}

// Clears the set before flagging the listed hit counts, so an empty list leaves it all zero.
void Permitir(Aciertos16& a, std::initializer_list<int> valores) {
    a = {};
    for (int v : valores) a[v] = 1;
}

// ---- random set-ups ----------------------------------------------------------------

using namespace azar_cb;

// Widens the random definitions so that column `a` passes them all: runs then keep
// some columns and drop others.
void Admitir(Combinacion& c, const std::uint8_t* a) {
    // Each family is measured on column a and only the bounds that reject a are stretched to take
    // its value, so a still passes every definition while other columns may not.
    DefinicionesFiltros& d = c.filtros;
    for (int cb = 1; cb <= 400; ++cb) {
        const MedidaColumnaBase m = MedirColumnaBase(d.columnasBase, cb, a);
        // A base with no span for this column (primera 0) has nothing to widen.
        if (m.primera == 0) continue;
        auto abrir = [](Aciertos16& x, int v) {
            // Only sets ConjuntoEnUso reports as in use get the value, so widening never turns on
            // a check that was off.
            if (ConjuntoEnUso(x)) x[v] = 1;
        };
        abrir(d.columnasBase.CBAciertosNormales[cb], m.aciertos);
        abrir(d.columnasBase.CBAciertosSeguidos[cb], m.aciertosSeguidos);
        abrir(d.columnasBase.CBFallosSeguidos[cb], m.fallosSeguidos);
    }
    for (int g = 1; g <= 100; ++g) {
        const MedidaCBRelacionadas m = MedirCBRelacionadas(d.cbRelacionadas, g, a);
        // Groups without filled CBs, or already met by a, need nothing.
        if (m.grupo.n == 0 || m.cumple) continue;
        // Condition k takes the k-th filled CB's count (too many conditions stay failing).
        for (int k = 0; k < std::min(m.grupo.c, m.grupo.n); ++k)
            d.cbRelacionadas
                .CBRelacionadasAciertos[8 * (g - 1) + m.grupo.condiciones[k]][m.aciertos[k]] = 1;
    }
    for (int g = 1; g <= 6; ++g) {
        // The group's allowed count range is stretched to hold a's count h: Min is lowered to h
        // and Max raised to h where needed.
        const std::int32_t h = std::int32_t(refcb::GruposCuenta(d.gruposCB, g, a));
        d.gruposCB.GruposCBMinColumnas[g] = std::min(d.gruposCB.GruposCBMinColumnas[g], h);
        d.gruposCB.GruposCBMaxColumnas[g] = std::max(d.gruposCB.GruposCBMaxColumnas[g], h);
    }
    for (int g = 1; g <= 20; ++g) {
        const int suma = SumaAciertosCB(d.sumasCB, g, a);
        if (!SumasCBEnUso(d.sumasCB, g) || SumaAceptadaCB(d.sumasCB, g, suma)) continue;
        // Interval 6 becomes suma-2..suma+1, which holds suma; for suma 17 that is 15..18.
        d.sumasCB.SumasCBMinimo[g][6] = suma - 2;
        d.sumasCB.SumasCBMaximo[g][6] = suma + 1;
    }
}

// Redraws each match's sign until the base allows it, so every match of the base needs at least
// one allowed sign or the loop never ends.
Signos ColumnaDeLaBase(std::mt19937& rng, const QuinielaBase& b) {
    Signos s{};
    for (int m = 0; m < 14; ++m) do
            s[m] = std::uint8_t(rng() % 3);
        while (!b.signos[m][s[m]]);
    return s;
}

// ---- the plain run -----------------------------------------------------------------

struct RunPlano {
    // The surviving columns, in the order the expansion builds them.
    std::vector<Columna> vivas;
    // Eliminated columns per filter, at index filter+1, matching the engine's result layout.
    std::array<std::int64_t, kNumFiltros + 1> eliminadas{};
    // Per filter, the columns each group number eliminated; index 0 is unused.
    std::array<std::vector<std::int64_t>, kNumFiltros> grupos;
};

// Builds every column of the base, one per choice of allowed signs, then applies the enabled
// filters of this family in the order OrdenFiltros gives. Example: 9 matches with 3 signs and 5
// with one give 3^9 = 19683 columns.
RunPlano CorrerPlano(const Combinacion& c) {
    std::vector<Columna> cols{Columna{}};
    for (int m = 0; m < 14; ++m) {
        std::vector<Columna> sig;
        for (const Columna& x : cols)
            for (int s = 0; s < 3; ++s)
                if (c.base.signos[m][s]) {
                    Columna y = x;
                    y[m] = std::uint8_t(s);
                    sig.push_back(y);
                }
        // After match m, cols holds every prefix of m+1 signs, starting from one empty column.
        cols.swap(sig);
    }
    std::vector<bool> viva(cols.size(), true);
    RunPlano r;
    const DefinicionesFiltros& d = c.filtros;
    // Only columns still alive are judged, so a column dropped by an earlier group or filter is
    // never counted twice. The count goes to that group and to the filter's total.
    auto pasar = [&](int f, int g, auto pasa) {
        std::int64_t n = 0;
        for (std::size_t i = 0; i < cols.size(); ++i)
            if (viva[i] && !pasa(cols[i].data())) {
                viva[i] = false;
                ++n;
            }
        r.grupos[f][g] = n;
        r.eliminadas[f + 1] += n;
    };
    // Position p runs 1..kNumFiltros and filter f runs at the p where OrdenFiltros[f+1] equals p,
    // provided chkCondicionar marks it.
    for (int p = 1; p <= kNumFiltros; ++p)
        for (int f = 0; f < kNumFiltros; ++f) {
            if (c.OrdenFiltros[f + 1] != p || !c.chkCondicionar[f]) continue;
            switch (f) {
                case kFiltroColumnasBase:
                    // Sized 401 so base numbers 1..400 index it directly.
                    r.grupos[f].assign(401, 0);
                    for (int cb = 1; cb <= 400; ++cb)
                        if (d.columnasBase.CBActiva[cb] == 1)
                            pasar(f, cb, [&](const std::uint8_t* s) {
                                return refcb::ColumnaBase(d.columnasBase, cb, s);
                            });
                    break;
                case kFiltroCBRelacionadas:
                    r.grupos[f].assign(101, 0);
                    // Groups tied to a reserve (Reserva not 0) are skipped, as are groups not in
                    // use.
                    for (int g = 1; g <= 100; ++g)
                        if (d.cbRelacionadas.CBRelacionadasReserva[g] == 0 &&
                            refcb::RelacionadasEnUso(d.cbRelacionadas, g))
                            pasar(f, g, [&](const std::uint8_t* s) {
                                return refcb::Relacionadas(d.cbRelacionadas, g, s);
                            });
                    break;
                case kFiltroGruposCB:
                    r.grupos[f].assign(7, 0);
                    // A group runs only with a file name and a positive column count.
                    for (int g = 1; g <= 6; ++g)
                        if (!d.gruposCB.GruposCBFichero[g].empty() &&
                            d.gruposCB.GruposCBNumColumnas[g] > 0)
                            pasar(f, g, [&](const std::uint8_t* s) {
                                return refcb::Grupos(d.gruposCB, g, s);
                            });
                    break;
                case kFiltroSumasCB:
                    r.grupos[f].assign(21, 0);
                    for (int g = 1; g <= 20; ++g)
                        if (refcb::SumasEnUso(d.sumasCB, g))
                            pasar(f, g, [&](const std::uint8_t* s) {
                                return refcb::Sumas(d.sumasCB, g, s);
                            });
                    break;
                default:
                    break;
            }
        }
    // Survivors keep the expansion order, the order compared with the engine's output.
    for (std::size_t i = 0; i < cols.size(); ++i)
        if (viva[i]) r.vivas.push_back(cols[i]);
    return r;
}

// The first tamano matches get 1..3 random signs and the others exactly one, so the base holds at
// most 3^tamano columns.
Combinacion BaseAlAzar(std::mt19937& rng, int tamano) {
    Combinacion c;
    for (int m = 0; m < 14; ++m) {
        c.base.signos[m] = {false, false, false};
        const int k = m < tamano ? 1 + int(rng() % 3) : 1;
        while (c.base.NumSignos(m) < k) c.base.signos[m][rng() % 3] = true;
    }
    return c;
}

// Returns whether the run kept some columns and dropped others (a case that proves something).
bool CompararConPlano(const Combinacion& c, const std::string& caso) {
    // Runs the engine with no progress callback and a default Trabajo, then checks its survivors,
    // per-filter totals and per-group counts against the plain run.
    const ResultadoCondicionar r = Condicionar(c, nullptr, Trabajo{});
    const RunPlano p = CorrerPlano(c);
    EXPECT_EQ(r.estado, ResultadoCondicionar::Estado::Completado) << caso;
    EXPECT_EQ(r.condicionadas, p.vivas) << caso;
    for (int f : {kFiltroColumnasBase, kFiltroCBRelacionadas, kFiltroGruposCB, kFiltroSumasCB}) {
        EXPECT_EQ(r.eliminadas[f + 1], p.eliminadas[f + 1]) << caso << " filter " << f;
        if (!c.chkCondicionar[f]) continue;
        for (std::size_t g = 1; g < p.grupos[f].size(); ++g) {
            const auto& run = r.grupos[f];
            // A group the engine left out, or an empty entry, counts as 0 eliminated.
            const std::int64_t v = g < run.size() && run[g] ? *run[g] : 0;
            EXPECT_EQ(v, p.grupos[f][g]) << caso << " filter " << f << " group " << g;
        }
    }
    std::int64_t eliminadas = 0;
    for (auto e : r.eliminadas) eliminadas += e;
    // A case only proves something when the filters both kept and dropped columns.
    return !p.vivas.empty() && eliminadas > 0;
}

// ---- worked columns ----------------------------------------------------------------

TEST(ColumnasBase, WorkedSpanHitsAndRuns) {
    DefColumnasBase d;
    // Rows 3..8 of CB 7; row 4 is blank.
    const char* filas[] = {"1", "---", "X2", "1X2", "2", "1"};
    for (int i = 0; i < 6; ++i) d.CBSignos[7][3 + i] = filas[i];
    const Signos t = Col("11112X11XXXXXX");  // matches 3..8: 1, 1, 2, X, 1, 1
    const MedidaColumnaBase m = MedirColumnaBase(d, 7, t.data());
    EXPECT_EQ(m.primera, 3);
    EXPECT_EQ(m.ultima, 8);
    // Row 3 "1" hits, row 5 "X2" holds 2, row 6 "1X2" holds X, row 7 "2" misses 1, row 8 hits: 4
    // hits. The blank row 4 keeps row 3 out of the run of rows 5 and 6, hence a run of 2.
    EXPECT_EQ(m.aciertos, 4);
    EXPECT_EQ(m.aciertosSeguidos, 2);
    EXPECT_EQ(m.fallosSeguidos, 1);
}

TEST(ColumnasBase, CellFormsAndSetsDecide) {
    struct Caso {
        const char* celda;
        char signo;
        bool acierta;
    } casos[] = {{"1X2", '2', true},  {" X ", 'X', true}, {"x", 'X', false}, {"21", '1', false},
                 {"---", '1', false}, {"12", '2', true},  {"X2", '1', false}};
    // Only 2 hits are allowed and row 2 "1" always hits the all-1 column, so the column passes
    // exactly when the cell in row 1 counts as a hit.
    for (const Caso& c : casos) {
        DefColumnasBase d;
        d.CBSignos[1][1] = c.celda;
        d.CBSignos[1][2] = "1";  // keeps a span even where the cell is unreadable
        Permitir(d.CBAciertosNormales[1], {2});
        Signos s = Col("11111111111111");
        s[0] = std::uint8_t(CodigoSigno(c.signo));
        EXPECT_EQ(PasaColumnaBase(d, 1, s.data()), c.acierta) << c.celda;
    }
}

TEST(ColumnasBase, ZeroHitsAcceptedAndRow15NeverChecked) {
    DefColumnasBase d;
    d.CBSignos[2][5] = "2";
    // The all-1 column scores 0 against row 5's "2" and passes; the all-2 column scores 1 and
    // fails.
    Permitir(d.CBAciertosNormales[2], {0});
    EXPECT_TRUE(PasaColumnaBase(d, 2, Col("11111111111111").data()));
    EXPECT_FALSE(PasaColumnaBase(d, 2, Col("22222222222222").data()));
    // A CB whose only sign is in row 15 is passed over: no step, nothing eliminated.
    DefColumnasBase e;
    e.CBSignos[3][15] = "1";
    Permitir(e.CBAciertosNormales[3], {5});
    bool enUso = true;
    // The step is not in use, and enUso is cleared to say so.
    EXPECT_FALSE(PasadaColumnaBase(e, 3, enUso).EnUso());
    EXPECT_FALSE(enUso);
}

TEST(CBRelacionadas, ConditionsNeedDistinctCBs) {
    DefCBRelacionadas d;
    // Group 2: three CBs of all "1"; conditions 3 and 7 both allow exactly 5 hits.
    const int base = 8;
    // Slots 9..16 are group 2's CBs 1..8. CB s gets "1" on rows 1..4+s and "2" on the rest of rows
    // 1..14.
    for (int s = 1; s <= 3; ++s)
        for (int r = 1; r <= 14; ++r)
            d.CBRelacionadasSignos[base + s][r] = r <= 5 + s - 1 ? "1" : "2";
    // Hits on an all-"1" column: 5, 6, 7; on all-"2": 9, 8, 7.
    Permitir(d.CBRelacionadasAciertos[base + 3], {5, 7});
    Permitir(d.CBRelacionadasAciertos[base + 7], {5});
    const Signos unos = Col("11111111111111"), doses = Col("22222222222222");
    EXPECT_TRUE(MedirCBRelacionadas(d, 2, unos.data()).cumple);    // 3 -> CB3 (7), 7 -> CB1 (5)
    EXPECT_FALSE(MedirCBRelacionadas(d, 2, doses.data()).cumple);  // nobody has 5
    Permitir(d.CBRelacionadasAciertos[base + 3], {5});
    EXPECT_FALSE(MedirCBRelacionadas(d, 2, unos.data()).cumple);  // both want the only 5
    // More conditions than CBs, or none at all: every column fails.
    Permitir(d.CBRelacionadasAciertos[base + 3], {});
    Permitir(d.CBRelacionadasAciertos[base + 7], {});
    EXPECT_FALSE(MedirCBRelacionadas(d, 2, unos.data()).cumple);
    // Slots 1..4 are conditions but slot 4 holds no signs, so four conditions face three filled
    // CBs.
    for (int k = 1; k <= 4; ++k) Permitir(d.CBRelacionadasAciertos[base + k], {5, 6, 7, 8, 9});
    EXPECT_FALSE(MedirCBRelacionadas(d, 2, unos.data()).cumple);
    // A flag at 15 alone is no condition.
    DefCBRelacionadas e;
    e.CBRelacionadasSignos[1][1] = "1";
    Permitir(e.CBRelacionadasAciertos[1], {15});
    // c counts the group's conditions.
    EXPECT_EQ(LeerGrupoCBRelacionadas(e, 1).c, 0);
}

TEST(CBRelacionadas, MatchingAgreesWithTheDepthFirstSearch) {
    std::mt19937 rng(5);
    for (int caso = 0; caso < 4000; ++caso) {
        DefCBRelacionadas d;
        // Between 1 and 8 hit counts of 0..14, checked against a random subset of the eight
        // condition slots.
        const int n = 1 + int(rng() % 8);
        std::vector<int> aciertos(static_cast<std::size_t>(n)), conds;
        for (int& h : aciertos) h = int(rng() % 15);
        for (int q = 1; q <= 8; ++q) {
            if (rng() % 2) continue;
            conds.push_back(q);
            for (int v = 0; v <= 14; ++v) d.CBRelacionadasAciertos[q][v] = rng() % 4 == 0;
        }
        std::vector<bool> usado(aciertos.size(), false);
        // With no condition the expected answer is false, the rule the engine's matching keeps.
        const bool esperado = !conds.empty() && refcb::Buscar(d, 0, aciertos, conds, 0, usado);
        EXPECT_EQ(CumpleCondicionesCBRelacionadas(d, 1, aciertos.data(), n, conds.data(),
                                                  int(conds.size())),
                  esperado)
            << caso;
    }
}

TEST(GruposCB, WorkedLoadedColumnAndBounds) {
    DefGruposCB d;
    // Matches 1, 2 and 5 are selected; the column's signs apply to them in that order.
    d.GruposCBPartidos[1] = {};
    for (int m : {1, 2, 5}) d.GruposCBPartidos[1][m] = 1;
    ColumnaGrupoCB c;
    c.signos = {0, 1, 2, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3};
    c.AciertosMin = 2;
    c.AciertosMax = 3;
    d.GruposCBColumnas[1] = {c};
    d.GruposCBNumColumnas[1] = 1;
    // Against 1, X, 2 the column agrees on matches 1 and 2 but not 5: 2 hits, inside 2..3, so one
    // column counts. "1211X..." agrees only on match 1 and counts none.
    EXPECT_EQ(IgualesGrupoCB(d, 1, 0, Col("1X11X111111111").data()), 2);
    EXPECT_EQ(ColumnasAcertadasGrupoCB(d, 1, Col("1X11X111111111").data(), 100), 1);
    EXPECT_EQ(ColumnasAcertadasGrupoCB(d, 1, Col("1211X111111111").data(), 100), 0);
    // Pruning: the count stops once past the limit.
    d.GruposCBColumnas[1].assign(50, ColumnaGrupoCB{{}, 0, 14});
    d.GruposCBNumColumnas[1] = 50;
    EXPECT_EQ(ColumnasAcertadasGrupoCB(d, 1, Col("11111111111111").data(), 0), 1);
    EXPECT_EQ(ColumnasAcertadasGrupoCB(d, 1, Col("11111111111111").data(), 100), 50);
}

// The table holds one count per combination of signs on the selected matches, 3^sel entries; sel
// stays at 9 or below.
TEST(GruposCB, TableCountsEqualThePlainCountOnEveryColumn) {
    std::mt19937 rng(11);
    for (int caso = 0; caso < 30; ++caso) {
        DefGruposCB d;
        d.GruposCBPartidos[3] = {};
        int sel = 0;
        std::vector<int> partidos;
        for (int m = 1; m <= 14 && sel < 9; ++m)
            if (rng() % 2) {
                d.GruposCBPartidos[3][m] = 1;
                partidos.push_back(m);
                ++sel;
            }
        if (sel == 0) continue;
        const int K = 1 + int(rng() % 200);
        d.GruposCBColumnas[3].resize(std::size_t(K));
        const int signos = caso % 4 ? sel : int(rng() % (sel + 1));
        for (auto& c : d.GruposCBColumnas[3]) {
            for (int l = 0; l < 14; ++l) c.signos[l] = l < signos ? std::uint8_t(rng() % 3) : 3;
            c.AciertosMin = std::uint8_t(rng() % (sel + 2));
            c.AciertosMax = std::uint8_t(c.AciertosMin + rng() % 4);
        }
        d.GruposCBNumColumnas[3] = K;
        const std::vector<std::uint16_t> tabla = TablaConteoGruposCB(d, 3);
        int total = 1;
        for (int i = 0; i < sel; ++i) total *= 3;
        ASSERT_EQ(int(tabla.size()), total);
        for (int i = 0; i < total; ++i) {
            Signos s{};
            // The index is read in base 3 with the last selected match as the lowest digit; with
            // two matches, index 5 gives signs 1 and 2.
            for (int t = sel - 1, x = i; t >= 0; --t, x /= 3)
                s[std::size_t(partidos[std::size_t(t)] - 1)] = std::uint8_t(x % 3);
            ASSERT_EQ(tabla[std::size_t(i)], refcb::GruposCuenta(d, 3, s.data()))
                << "case " << caso << " column " << i;
        }
    }
}

TEST(SumasCB, WorkedSumAndIntervals) {
    DefSumasCB d;
    for (int r = 1; r <= 14; ++r) d.SumasCBSignos[1][r] = "1";
    for (int r = 1; r <= 7; ++r) d.SumasCBSignos[2][r] = "1X";
    // Ten "1", five of them in matches 1..7, and two "X" in matches 1..7.
    const Signos s = Col("11111XX11111222");
    // The first CB scores the ten "1"; the second scores five "1" and two "X" in rows 1..7: 10 + 7
    // = 17.
    EXPECT_EQ(SumaAciertosCB(d, 1, s.data()), 17);
    d.SumasCBMinimo[1][2] = 15;
    d.SumasCBMaximo[1][2] = 20;
    EXPECT_TRUE(SumaAceptadaCB(d, 1, 17));
    d.SumasCBMinimo[1][2] = 0;
    d.SumasCBMaximo[1][2] = 16;
    EXPECT_FALSE(SumaAceptadaCB(d, 1, 17));
    // 0-0 is not in use; 9-3 is in use and holds nothing; bounds are inclusive.
    d.SumasCBMaximo[1][2] = 0;
    EXPECT_FALSE(SumaAceptadaCB(d, 1, 0));
    d.SumasCBMinimo[1][3] = 9;
    d.SumasCBMaximo[1][3] = 3;
    // The only interval in use besides 0-0 is 9-3, which holds no value, so 5 is refused.
    EXPECT_FALSE(SumaAceptadaCB(d, 1, 5));
    d.SumasCBMinimo[1][4] = 17;
    d.SumasCBMaximo[1][4] = 17;
    EXPECT_TRUE(SumaAceptadaCB(d, 1, 17));
    // Signs only in row 15 leave the group out of use.
    DefSumasCB e;
    // Slot 9 is the first CB of group 2.
    e.SumasCBSignos[9][15] = "1";
    EXPECT_FALSE(SumasCBEnUso(e, 2));
    EXPECT_EQ(PruebaSumasCB(e, 2), nullptr);
}

// ---- the engine against the plain run ------------------------------------------------

TEST(FamiliaCB, RunsMatchThePlainRunOnRandomBasesAndDefinitions) {
    // Forty random cases of 6..9 multi-sign matches and random definitions of all four filters.
    std::mt19937 rng(2024);
    int utiles = 0;
    for (int caso = 0; caso < 40; ++caso) {
        Combinacion c = BaseAlAzar(rng, 6 + int(rng() % 4));
        ColumnasBaseAlAzar(rng, c.filtros.columnasBase, 1 + int(rng() % 6));
        RelacionadasAlAzar(rng, c.filtros.cbRelacionadas, 1 + int(rng() % 4));
        GruposAlAzar(rng, c.filtros.gruposCB, 1 + int(rng() % 3), 300);
        SumasAlAzar(rng, c.filtros.sumasCB, 1 + int(rng() % 3));
        // Four cases in five admit one column of the base, so the run keeps something.
        if (rng() % 5) Admitir(c, ColumnaDeLaBase(rng, c.base).data());
        for (int f : {kFiltroColumnasBase, kFiltroCBRelacionadas, kFiltroGruposCB, kFiltroSumasCB})
            c.chkCondicionar[f] = rng() % 3 != 0;
        // Now and then GRUPOS DE CBS runs first.
        if (rng() % 2) std::swap(c.OrdenFiltros[kFiltroGruposCB + 1], c.OrdenFiltros[1]);
        // Counts the cases where filters both kept and dropped columns.
        utiles += CompararConPlano(c, "case " + std::to_string(caso));
    }
    // At least 15 of the 40 cases must be of that kind.
    EXPECT_GE(utiles, 15);
}

TEST(FamiliaCB, GruposCBOnAFullBaseMatchesThePlainRun) {
    // Large enough that the engine builds the count table.
    std::mt19937 rng(77);
    Combinacion c;
    // Nine matches with three signs and match 13 with two: 3^9 * 2 = 39366 columns.
    for (int m = 0; m < 14; ++m) c.base.signos[m] = {true, m < 9, m < 9 || m == 12};
    GruposAlAzar(rng, c.filtros.gruposCB, 4, 400);
    Admitir(c, ColumnaDeLaBase(rng, c.base).data());
    c.chkCondicionar[kFiltroGruposCB] = true;
    EXPECT_TRUE(CompararConPlano(c, "full"));
}

// Each judgement JuzgarColumna returns for a random column must agree with the direct measure for
// its group.
TEST(FamiliaCB, JudgingOneColumnAgreesWithTheMeasures) {
    std::mt19937 rng(9);
    Combinacion c;
    ColumnasBaseAlAzar(rng, c.filtros.columnasBase, 30);
    RelacionadasAlAzar(rng, c.filtros.cbRelacionadas, 20);
    GruposAlAzar(rng, c.filtros.gruposCB, 6, 50);
    SumasAlAzar(rng, c.filtros.sumasCB, 10);
    const DefinicionesFiltros& d = c.filtros;
    for (int i = 0; i < 300; ++i) {
        Signos s{};
        for (auto& x : s) x = std::uint8_t(rng() % 3);
        for (const JuicioPaso& j : JuzgarColumna(kFiltroColumnasBase, c, {}, s.data()))
            EXPECT_EQ(j.pasa, PasaColumnaBase(d.columnasBase, j.grupo, s.data()));
        for (const JuicioPaso& j : JuzgarColumna(kFiltroCBRelacionadas, c, {}, s.data()))
            EXPECT_EQ(j.pasa, MedirCBRelacionadas(d.cbRelacionadas, j.grupo, s.data()).cumple);
        for (const JuicioPaso& j : JuzgarColumna(kFiltroSumasCB, c, {}, s.data()))
            EXPECT_EQ(j.pasa, SumaAceptadaCB(d.sumasCB, j.grupo,
                                             SumaAciertosCB(d.sumasCB, j.grupo, s.data())));
        for (const JuicioPaso& j : JuzgarColumna(kFiltroGruposCB, c, {}, s.data())) {
            const std::int64_t h = ColumnasAcertadasGrupoCB(
                d.gruposCB, j.grupo, s.data(), d.gruposCB.GruposCBMaxColumnas[j.grupo]);
            // A step not in use passes; otherwise the count, capped at the group's Max, must lie
            // in Min..Max.
            const bool pasa = !j.enUso || (h >= d.gruposCB.GruposCBMinColumnas[j.grupo] &&
                                           h <= d.gruposCB.GruposCBMaxColumnas[j.grupo]);
            EXPECT_EQ(j.pasa, pasa);
        }
    }
}

TEST(FamiliaCB, StepsTitlesAndGroupsFollowWhatIsInUse) {
    Combinacion c;
    DefinicionesFiltros& d = c.filtros;
    d.columnasBase.CBSignos[5][2] = "1";  // signs, no set: walks, eliminates nothing
    d.columnasBase.CBSignos[6][2] = "1";
    d.columnasBase.CBActiva[6] = 0;        // switched off: not walked
    d.columnasBase.CBSignos[7][15] = "1";  // row 15 only: passed over
    // Only CB 5 yields a step: 6 is switched off and 7 has signs only in row 15.
    auto pasos = FamiliaMotorCB().pasos(kFiltroColumnasBase, c, {});
    ASSERT_EQ(pasos.size(), 1u);
    EXPECT_EQ(pasos[0].titulo, "Filtrando CB 5...");
    EXPECT_EQ(pasos[0].grupo, 5);
    EXPECT_FALSE(pasos[0].pasada.EnUso());

    d.cbRelacionadas.CBRelacionadasSignos[9][1] = "1";   // group 2
    // Slot 17 is the first CB of group 3.
    d.cbRelacionadas.CBRelacionadasSignos[17][1] = "1";  // group 3, linked to a reserve
    d.cbRelacionadas.CBRelacionadasReserva[3] = 2;
    pasos = FamiliaMotorCB().pasos(kFiltroCBRelacionadas, c, {});
    ASSERT_EQ(pasos.size(), 1u);
    EXPECT_EQ(pasos[0].titulo, "Filtrando CBRel Gru.2...");
    // Group 3 yields no step while tied to a reserve, yet its test is still built.
    EXPECT_NE(PruebaCBRelacionadas(d.cbRelacionadas, 3), nullptr);  // what RESERVAS reuses

    d.gruposCB.GruposCBFichero[4] = "a.txt";  // in use without columns: not walked
    d.gruposCB.GruposCBFichero[5] = "b.txt";
    d.gruposCB.GruposCBColumnas[5].resize(3);
    d.gruposCB.GruposCBNumColumnas[5] = 3;
    d.gruposCB.GruposCBPartidos[5] = {};  // no selected match: title, nothing checked
    pasos = FamiliaMotorCB().pasos(kFiltroGruposCB, c, {});
    ASSERT_EQ(pasos.size(), 1u);
    EXPECT_EQ(pasos[0].titulo, "Filtrando GrupoCB Gru.5...");
    EXPECT_FALSE(pasos[0].pasada.EnUso());
    // Group 4 is the group that has a file but no columns.
    EXPECT_EQ(GrupoCBSinColumnas(d.gruposCB), 4);

    // Slot 8*19+3 belongs to group 20.
    d.sumasCB.SumasCBSignos[8 * 19 + 3][14] = "X";
    pasos = FamiliaMotorCB().pasos(kFiltroSumasCB, c, {});
    ASSERT_EQ(pasos.size(), 1u);
    EXPECT_EQ(pasos[0].titulo, "Filtrando SumasCB Gru.20...");
    EXPECT_EQ(pasos[0].grupo, 20);
}

}  // namespace
}  // namespace mv
