// The three group checks: worked columns, the assignment search, and the engine's
// packed run against the plain column-by-column rules on random bases and definitions.
#include "filters/groups/comprobaciones.h"

#include <gtest/gtest.h>

#include <random>

#include "azar_grupos.h"
#include "engine/familias.h"
#include "engine/motor.h"
#include "filters/groups/medidas.h"
#include "model/registro.h"
#include "referencia_grupos.h"

namespace mv {
namespace {

using refg::S;

// Turns the first 14 characters into sign codes through CodigoSigno, one per match 1 to 14.
S Col(const char* t) {
    S s{};
    for (int i = 0; i < 14; ++i) s[i] = std::uint8_t(CodigoSigno(t[i]));
    return s;
}
// Miembros and Valores both clear all 16 flags first, so each call leaves exactly the listed
// members or values set.
void Miembros(Miembros16& p, std::initializer_list<int> ms) {
    p = {};
    for (int m : ms) p[m] = 1;
}
void Valores(Aciertos16& a, std::initializer_list<int> vs) {
    a = {};
    for (int v : vs) a[v] = 1;
}

// ---- worked columns --------------------------------------------------------------------

TEST(GruposGenerales, MeasuresTheMembersInMatchOrder) {
    // Members 1, 3, 4, 7, 9 with signs 1, X, X, 2, 1.
    const S s = Col("11XX1121111111");
    Miembros16 p{};
    Miembros(p, {1, 3, 4, 7, 9});
    const MedidasGrupo m = MedirGrupo(MascaraMiembros(p), s.data());
    // The first three measures count 1s, Xs and 2s among the members: members 1 and 9 give two 1s,
    // 3 and 4 two Xs, 7 one 2.
    EXPECT_EQ(m, (MedidasGrupo{2, 2, 1, 3, 3, 2}));
    // One member: no change; members 2 and 14 only: the matches between play no part.
    Miembros(p, {5});
    EXPECT_EQ(MedirGrupo(MascaraMiembros(p), s.data())[kIntNormales], 0);
    Miembros(p, {2, 14});
    // Member 2 holds X and member 14 holds 2, one change; with X on both there is none.
    EXPECT_EQ(MedirGrupo(MascaraMiembros(p), Col("1X111111111112").data())[kIntNormales], 1);
    EXPECT_EQ(MedirGrupo(MascaraMiembros(p), Col("1XXXXXXXXXXXXX").data())[kIntNormales], 0);
    // Match 15 never counts.
    p[15] = 1;
    // Member m sets bit m-1, so members 2 and 14 give bits 1 and 13 and match 15 gives none.
    EXPECT_EQ(MascaraMiembros(p), (1u << 1) | (1u << 13));
}

// The allowed 1s are {5}. With members 10, 12 and 14 the highest is 14, so the set is in use and a
// column with three 1s fails; with members 1, 2 and 3 the highest is 3, below 5, so the set counts
// as empty and the column passes.
TEST(GruposGenerales, ASetCountsOnlyUpToTheLastMembersMatchNumber) {
    DefGruposGenerales d;
    Valores(d.GruposGeneralesUnos[1], {5});
    Miembros(d.GruposGeneralesPartidos[1], {10, 12, 14});
    const S s = Col("11111111111111");
    EXPECT_FALSE(PasaGrupoGeneral(d, 1, s.data()));  // 5 <= 14: in use, never met
    Miembros(d.GruposGeneralesPartidos[1], {1, 2, 3});
    EXPECT_TRUE(PasaGrupoGeneral(d, 1, s.data()));  // 5 > 3: taken as empty
    EXPECT_FALSE(PasadaGrupoGeneral(d, 1).EnUso());
    // Only match 15: no member for the check.
    Miembros(d.GruposGeneralesPartidos[1], {15});
    EXPECT_FALSE(PasadaGrupoGeneral(d, 1).EnUso());
}

// With the default type the values add: the column 1, X, 1 takes 50, 35 and 60 from the three
// members, so the 1s give 110, the X 35, the 2s nothing and the total 145.
TEST(Valoraciones, WorkedSumsAndIntervals) {
    DefValoraciones d;
    const int g = 1;
    Miembros(d.ValoracionesPartidos[g], {1, 2, 3});
    const double pc[3][3] = {{50, 30, 20}, {40, 35, 25}, {60, 25, 15}};
    for (int m = 1; m <= 3; ++m) {
        d.ValoracionesPorcentaje1[g][m] = pc[m - 1][0];
        d.ValoracionesPorcentajeX[g][m] = pc[m - 1][1];
        d.ValoracionesPorcentaje2[g][m] = pc[m - 1][2];
    }
    const S s = Col("1X122222222222");
    const ValoresValoracion v = ValorarColumna(d, g, s.data());
    EXPECT_EQ(v.total, 145);
    EXPECT_EQ(v.uno, 110);
    EXPECT_EQ(v.equis, 35);
    EXPECT_EQ(v.dos, 0);
    // No interval in use: the group holds data and refuses every column.
    EXPECT_FALSE(PasaValoracion(d, g, s.data()));
    // Interval 1 covers the total with 100..150, which 145 meets; adding 10..40 for the 2s to the
    // same interval refuses the column, whose 2s value is 0, so all parts of one interval must
    // hold.
    d.ValoracionesMinTotal[g][1] = 100;
    d.ValoracionesMaxTotal[g][1] = 150;
    EXPECT_TRUE(PasaValoracion(d, g, s.data()));
    d.ValoracionesMin2[g][1] = 10;
    d.ValoracionesMax2[g][1] = 40;
    EXPECT_FALSE(PasaValoracion(d, g, s.data()));
    // Intervals not in use never decide; bounds are inclusive.
    d.ValoracionesMin1[g][3] = 110;
    d.ValoracionesMax1[g][3] = 110;
    EXPECT_TRUE(PasaValoracion(d, g, s.data()));
}

TEST(Valoraciones, ProductsLogarithmsAndZeroPercentages) {
    DefValoraciones d;
    const int g = 2;
    Miembros(d.ValoracionesPartidos[g], {1, 2});
    for (int m = 1; m <= 2; ++m) {
        d.ValoracionesPorcentaje1[g][m] = 50;
        d.ValoracionesPorcentajeX[g][m] = 30;
        d.ValoracionesPorcentaje2[g][m] = 0;
    }
    const S s = Col("1X111111111111");
    d.ValoracionesTipo[g] = kProductos;
    ValoresValoracion v = ValorarColumna(d, g, s.data());
    // Products multiply the percentages of the members' signs: 50 for the 1 and 30 for the X give
    // 1500.
    EXPECT_EQ(v.total, 1500);
    EXPECT_EQ(v.dos, 1);  // a sign with no member multiplies nothing
    // Logarithms add the natural logarithms of those percentages, rounded to thousandths.
    d.ValoracionesTipo[g] = kLogaritmos;
    v = ValorarColumna(d, g, s.data());
    EXPECT_EQ(v.uno, RedondearMilesimas(std::log(50.0)));
    EXPECT_EQ(v.total, RedondearMilesimas(std::log(50.0) + std::log(30.0)));
    EXPECT_EQ(v.dos, 0);
    // A percentage of 0 has no logarithm: minus infinity, never NaN.
    v = ValorarColumna(d, g, Col("12111111111111").data());
    EXPECT_EQ(v.total, -HUGE_VAL);
    EXPECT_EQ(v.dos, -HUGE_VAL);
    EXPECT_EQ(v.uno, RedondearMilesimas(std::log(50.0)));
    // A free part takes minus infinity; a bounded one refuses it.
    d.ValoracionesMin1[g][1] = 1;
    d.ValoracionesMax1[g][1] = 10;
    EXPECT_TRUE(PasaValoracion(d, g, Col("12111111111111").data()));
    d.ValoracionesMinTotal[g][1] = -100;
    d.ValoracionesMaxTotal[g][1] = 100;
    EXPECT_FALSE(PasaValoracion(d, g, Col("12111111111111").data()));
    EXPECT_TRUE(PasaValoracion(d, g, Col("11111111111111").data()));
}

// Halves go to the even thousandth: 0.0625 to 0.062 and 0.1875 to 0.188; a value as large as the
// last comes back unchanged.
TEST(Valoraciones, RoundsToThousandthsHalvesToEven) {
    EXPECT_EQ(RedondearMilesimas(1.0005), 1.0);  // 1.0005 is stored just below the half
    EXPECT_EQ(RedondearMilesimas(0.0625), 0.062);
    EXPECT_EQ(RedondearMilesimas(0.1875), 0.188);
    EXPECT_EQ(RedondearMilesimas(6.103515625e23), 6.103515625e23);
}

// One case of the assignment search: filled subgroup slots, allowed 1s per condition slot, the
// column and the expected verdict.
struct CasoRelacionado {
    const char* nombre;
    std::vector<std::vector<int>> subgrupos;             // slots 1..4
    std::vector<std::pair<int, std::vector<int>>> unos;  // (condition slot, allowed 1s)
    const char* columna;
    bool pasa;
};

TEST(GruposRelacionados, AssignsEachConditionItsOwnSubgroup) {
    // The search must look past the first fit. In the fourth case subgroup 1 has one 1 and
    // subgroup 2 none; giving subgroup 1 to condition 1, which allows 0 or 1, would leave
    // condition 2, which needs one 1, with nothing, so the pass pairs condition 1 with subgroup 2.
    // In the first case only subgroup 1 has two 1s, both conditions want two, and one goes
    // without.
    const std::vector<CasoRelacionado> casos = {
        {"one subgroup meets both identical conditions",
         {{1, 2}, {3, 4}},
         {{1, {2}}, {2, {2}}},
         "11X21111111111",
         false},
        {"two subgroups meet them", {{1, 2}, {3, 4}}, {{1, {2}}, {2, {2}}}, "11111111111111", true},
        {"conditions in slots 2 and 4",
         {{1, 2}, {3, 4}},
         {{2, {0}}, {4, {2}}},
         "11XX1111111111",
         true},
        {"the only fitting subgroup is taken by the first condition",
         {{1}, {2}},
         {{1, {0, 1}}, {2, {1}}},
         "1X111111111111",
         true},
        {"more conditions than subgroups",
         {{1, 2}},
         {{1, {0, 1, 2}}, {2, {0, 1, 2}}},
         "11111111111111",
         false},
        {"a filled subgroup and no condition", {{1, 2}}, {}, "11111111111111", false},
        {"no filled subgroup passes", {}, {{1, {5}}}, "11111111111111", true},
        {"filled subgroups counted wherever they stand",
         {{}, {}, {5, 6}},
         {{1, {2}}},
         "1111111111111X",
         true},
        {"a subgroup holding only match 15 is empty",
         {{15}, {1, 2}},
         {{1, {0}}, {2, {0}}},
         "XX111111111111",
         false},
    };
    // Each case is judged three ways, by the packed check, the plain reference and the prepared
    // test object, and all three must give the expected verdict.
    for (const auto& c : casos) {
        DefGruposRelacionados d;
        const int g = 3;
        for (std::size_t s = 0; s < c.subgrupos.size(); ++s)
            for (int m : c.subgrupos[s])
                d.GruposRelacionadosSubgrupos[DefGruposRelacionados::Fila(g, int(s) + 1)][m] = 1;
        for (const auto& [slot, vs] : c.unos)
            for (int v : vs) d.GruposRelacionadosUnos[DefGruposRelacionados::Fila(g, slot)][v] = 1;
        const S s = Col(c.columna);
        EXPECT_EQ(PasaGrupoRelacionado(d, g, s.data()), c.pasa) << c.nombre;
        EXPECT_EQ(refg::PasaRelacionado(d, g, s), c.pasa) << c.nombre;
        EXPECT_EQ(PruebaGrupoRelacionado(d, g)->Pasa(s.data()), c.pasa) << c.nombre;
    }
}

// Each set constrains one measure of m, and a condition holds when every constraining set flags
// its measure: 2 is allowed for the 1s, but the Xs measure 1 is not in {0}.
TEST(GruposRelacionados, AConditionHoldsWhenEveryConstrainedQuantityAllowsItsMeasure) {
    DefGruposRelacionados d;
    const int f = DefGruposRelacionados::Fila(1, 2);
    const MedidasGrupo m{2, 1, 0, 1, 1, 1};
    EXPECT_TRUE(CumpleCondicionSubgrupo(d, f, m));  // constrains nothing
    Valores(d.GruposRelacionadosUnos[f], {2});
    Valores(d.GruposRelacionadosIntSeguidas[f], {0, 1});
    EXPECT_TRUE(CumpleCondicionSubgrupo(d, f, m));
    Valores(d.GruposRelacionadosEquis[f], {0});
    EXPECT_FALSE(CumpleCondicionSubgrupo(d, f, m));
    // A flag on 15 alone constrains nothing for the check.
    Valores(d.GruposRelacionadosEquis[f], {15});
    EXPECT_TRUE(CumpleCondicionSubgrupo(d, f, m));
}

// ---- the engine against the plain rules ------------------------------------------------

using azar_grupos::Azar;
using azar_grupos::CombinacionAzar;

// Results of the plain walk: one mark per column in listing order, eliminations per filter at
// index f+1, and per group the columns that group removed first.
struct Esperado {
    std::vector<std::uint8_t> marcas;
    std::array<std::int64_t, 23> eliminadas{};
    std::array<std::vector<std::int64_t>, 22> grupos;
};

// Lists every base column with match 1 varying slowest and signs in the order 1, X, 2, the order
// the engine's marks are compared in. Each group marks only columns still unmarked, so a column
// counts for the first group that refuses it.
Esperado Correr(const Combinacion& c) {
    std::vector<S> sis{S{}};
    for (int m = 0; m < 14; ++m) {
        std::vector<S> n;
        for (const S& x : sis)
            for (int s = 0; s < 3; ++s)
                if (c.base.signos[m][s]) {
                    S y = x;
                    y[m] = std::uint8_t(s);
                    n.push_back(y);
                }
        sis.swap(n);
    }
    Esperado e;
    e.marcas.assign(sis.size(), 0);
    const auto& d = c.filtros;
    auto grupo = [&](int f, int g, auto pasa) {
        std::int64_t n = 0;
        for (std::size_t i = 0; i < sis.size(); ++i)
            if (!e.marcas[i] && !pasa(sis[i])) {
                e.marcas[i] = 1;
                ++n;
            }
        e.grupos[f][g] = n;
        e.eliminadas[f + 1] += n;
    };
    // Positions run 1 to 22; filters sharing a position run in the order of this list, and within
    // a filter groups run in number order.
    for (int pos = 1; pos <= 22; ++pos)
        for (int f : {kFiltroGruposGenerales, kFiltroValoraciones, kFiltroGruposRelacionados}) {
            if (!c.chkCondicionar[f] || c.OrdenFiltros[f + 1] != pos) continue;
            if (f == kFiltroGruposGenerales) {
                e.grupos[f].assign(kGruposGenerales + 1, 0);
                for (int g = 1; g <= kGruposGenerales; ++g)
                    if (d.gruposGenerales.GruposGeneralesActivo[g] == 1 &&
                        d.gruposGenerales.TieneMiembros(g))
                        grupo(f, g, [&](const S& s) {
                            return refg::PasaGeneral(d.gruposGenerales, g, s);
                        });
            } else if (f == kFiltroValoraciones) {
                e.grupos[f].assign(kGruposValoraciones + 1, 0);
                for (int g = 1; g <= kGruposValoraciones; ++g)
                    if (refg::TieneDatos(d.valoraciones, g))
                        grupo(f, g, [&](const S& s) {
                            return refg::PasaValoracion(d.valoraciones, g, s);
                        });
            } else {
                e.grupos[f].assign(kGruposRelacionados + 1, 0);
                for (int g = 1; g <= kGruposRelacionados; ++g)
                    if (d.gruposRelacionados.GruposRelacionadosReserva[g] == 0 &&
                        d.gruposRelacionados.SubgruposLlenos(g) > 0)
                        grupo(f, g, [&](const S& s) {
                            return refg::PasaRelacionado(d.gruposRelacionados, g, s);
                        });
            }
        }
    return e;
}

TEST(FamiliaGrupos, EngineMatchesThePlainRulesOnRandomBasesAndDefinitions) {
    // 300 combinations from a fixed seed; each must match in marks, per-filter eliminations and
    // per-group counts, with a group the engine left unset read as 0.
    Azar z(14140);
    std::array<int, 22> conEliminadas{};
    for (int caso = 0; caso < 300; ++caso) {
        const Combinacion c = CombinacionAzar(z);
        const Esperado e = Correr(c);
        const ResultadoCondicionar r = Condicionar(c, nullptr, Trabajo{});
        SCOPED_TRACE("caso " + std::to_string(caso));
        ASSERT_EQ(r.estado, ResultadoCondicionar::Estado::Completado);
        ASSERT_EQ(r.marcas, e.marcas);
        for (int f : {kFiltroGruposGenerales, kFiltroValoraciones, kFiltroGruposRelacionados}) {
            ASSERT_EQ(r.eliminadas[f + 1], e.eliminadas[f + 1]) << f;
            for (std::size_t g = 1; g < e.grupos[f].size(); ++g) {
                const auto& run = r.grupos[f];
                const std::int64_t got = g < run.size() && run[g] ? *run[g] : 0;
                ASSERT_EQ(got, e.grupos[f][g]) << f << " group " << g;
            }
            conEliminadas[f] += e.eliminadas[f + 1] > 0;
        }
    }
    // Each filter must have removed columns in at least 40 cases, so the agreement cannot come
    // from filters that never act.
    for (int f : {kFiltroGruposGenerales, kFiltroValoraciones, kFiltroGruposRelacionados})
        EXPECT_GE(conEliminadas[f], 40) << f;
}

// The engine summarises a half once per reading of the matches a group reads; groups
// of few members, all of them in one half or none, on halves of many patterns.
TEST(FamiliaGrupos, FewMembersOnLargeHalvesMatchThePlainRules) {
    Azar z(7714);
    for (int caso = 0; caso < 12; ++caso) {
        Combinacion c;
        for (int m = 0; m < 14; ++m) c.base.signos[m] = {true, true, true};
        // Four random matches pinned to X, repeats possible, leave at least 10 free matches, at
        // least 3^10 = 59049 columns.
        for (int k = 0; k < 4; ++k) c.base.signos[z.Entre(0, 13)] = {false, true, false};
        auto& gg = c.filtros.gruposGenerales;
        for (int g = 1; g <= 8; ++g) {
            gg.GruposGeneralesPartidos[g] = {};
            // g % 3 == 1 draws members from 8..14, g % 3 == 0 from 1..7, and the rest from 1..14.
            const int desde = g % 3 == 0   ? 1
                              : g % 3 == 1 ? 8
                                           : 1,
                      hasta = g % 3 == 0 ? 7 : 14;  // a half alone, or anywhere
            for (int k = 0, n = z.Entre(1, 4); k < n; ++k)
                gg.GruposGeneralesPartidos[g][z.Entre(desde, hasta)] = 1;
            for (Aciertos16* a : gg.Conjuntos(g)) ConjuntoAzar(z, *a, 4);
            gg.GruposGeneralesActivo[g] = 1;
        }
        c.chkCondicionar[kFiltroGruposGenerales] = true;
        const Esperado e = Correr(c);
        const ResultadoCondicionar r = Condicionar(c, nullptr, Trabajo{});
        SCOPED_TRACE("caso " + std::to_string(caso));
        ASSERT_EQ(r.marcas, e.marcas);
        for (std::size_t g = 1; g <= 8; ++g) {
            const auto& run = r.grupos[kFiltroGruposGenerales];
            ASSERT_EQ(run[g].value_or(0), e.grupos[kFiltroGruposGenerales][g]) << g;
        }
    }
}

// 60 combinations with all three filters on and 200 random columns each: every step verdict must
// equal the plain rule and the packed check, and the measures and values shown must equal the
// reference ones exactly.
TEST(FamiliaGrupos, OneColumnVerdictsAgreeWithThePlainRulesAndTheMeasures) {
    Azar z(99);
    for (int caso = 0; caso < 60; ++caso) {
        Combinacion c = CombinacionAzar(z);
        for (int f : {kFiltroGruposGenerales, kFiltroValoraciones, kFiltroGruposRelacionados})
            c.chkCondicionar[f] = true;
        const auto& d = c.filtros;
        for (int k = 0; k < 200; ++k) {
            S s;
            for (auto& x : s) x = std::uint8_t(z.Entre(0, 2));
            for (int f : {kFiltroGruposGenerales, kFiltroValoraciones, kFiltroGruposRelacionados}) {
                for (const JuicioPaso& j : JuzgarColumna(f, c, ContextoFiltros{}, s.data())) {
                    const int g = j.grupo;
                    bool esperado = true, medida = true;
                    if (f == kFiltroGruposGenerales) {
                        esperado = refg::PasaGeneral(d.gruposGenerales, g, s);
                        medida = PasaGrupoGeneral(d.gruposGenerales, g, s.data());
                    } else if (f == kFiltroValoraciones) {
                        esperado = refg::PasaValoracion(d.valoraciones, g, s);
                        medida = PasaValoracion(d.valoraciones, g, s.data());
                    } else {
                        esperado = refg::PasaRelacionado(d.gruposRelacionados, g, s);
                        medida = PasaGrupoRelacionado(d.gruposRelacionados, g, s.data());
                    }
                    ASSERT_EQ(j.pasa, esperado) << f << " " << g;
                    ASSERT_EQ(medida, esperado) << f << " " << g;
                }
            }
            // The measures the analysis shows are those the rules take.
            for (int g = 1; g <= kGruposGenerales; ++g) {
                if (!d.gruposGenerales.TieneMiembros(g)) continue;
                const auto m = MedirGrupo(
                    MascaraMiembros(d.gruposGenerales.GruposGeneralesPartidos[g]), s.data());
                const auto r = refg::Medir(d.gruposGenerales.GruposGeneralesPartidos[g], s);
                for (int q = 0; q < 6; ++q) ASSERT_EQ(m[q], r.c[q]);
            }
            for (int g = 1; g <= kGruposValoraciones; ++g) {
                if (!d.valoraciones.TieneDatos(g)) continue;
                const ValoresValoracion v = ValorarColumna(d.valoraciones, g, s.data());
                const auto r = refg::Valores(d.valoraciones, g, s);
                ASSERT_EQ(v.total, r[0]);
                ASSERT_EQ(v.uno, r[1]);
                ASSERT_EQ(v.equis, r[2]);
                ASSERT_EQ(v.dos, r[3]);
            }
        }
    }
}

TEST(FamiliaGrupos, StepsTitlesAndGroupsTheEngineWalks) {
    Combinacion c;
    auto& gg = c.filtros.gruposGenerales;
    Miembros(gg.GruposGeneralesPartidos[2], {1, 2});  // members, no set: walked, titled
    Miembros(gg.GruposGeneralesPartidos[3], {1});
    Valores(gg.GruposGeneralesUnos[3], {1});
    gg.GruposGeneralesActivo[3] = 0;                // switched off: not walked
    Valores(gg.GruposGeneralesUnos[4], {1});        // no member: not walked
    Miembros(gg.GruposGeneralesPartidos[7], {15});  // only match 15: not walked
    // Only group 2 is walked, and with no set its pass has nothing in use.
    auto pasos = FamiliaMotorGrupos().pasos(kFiltroGruposGenerales, c, ContextoFiltros{});
    ASSERT_EQ(pasos.size(), 1u);
    EXPECT_EQ(pasos[0].titulo, "Filtrando Grupo General 2...");
    EXPECT_EQ(pasos[0].grupo, 2);
    EXPECT_FALSE(pasos[0].pasada.EnUso());

    auto& v = c.filtros.valoraciones;
    v.ValoracionesPorcentaje1[5][15] = 0;
    v.ValoracionesPorcentajeX[6][3] = 10;  // a member with a percentage: data
    v.ValoracionesPartidos[8][15] = 1;
    v.ValoracionesPorcentaje2[8][15] = 1;  // match 15 counts for the data test
    v.ValoracionesPorcentaje1[9][3] = 10;
    v.ValoracionesPartidos[9][3] = 0;  // a non-member's percentage is no data
    // Groups 6 and 8 hold data and come in number order; groups 5 and 9 do not.
    pasos = FamiliaMotorGrupos().pasos(kFiltroValoraciones, c, ContextoFiltros{});
    ASSERT_EQ(pasos.size(), 2u);
    EXPECT_EQ(pasos[0].titulo, "Filtrando Valorac. Gru.6...");
    EXPECT_EQ(pasos[1].grupo, 8);

    auto& gr = c.filtros.gruposRelacionados;
    gr.GruposRelacionadosSubgrupos[DefGruposRelacionados::Fila(1, 2)][4] = 1;
    gr.GruposRelacionadosSubgrupos[DefGruposRelacionados::Fila(2, 1)][4] = 1;
    gr.GruposRelacionadosReserva[2] = 3;  // linked to a reserve: RESERVAS runs it
    gr.GruposRelacionadosSubgrupos[DefGruposRelacionados::Fila(5, 1)][15] = 1;
    // Group 2's reserve link and group 5's subgroup holding only match 15 leave group 1 as the
    // single step.
    pasos = FamiliaMotorGrupos().pasos(kFiltroGruposRelacionados, c, ContextoFiltros{});
    ASSERT_EQ(pasos.size(), 1u);
    EXPECT_EQ(pasos[0].titulo, "Filtrando Gru. Rela.1...");
    EXPECT_TRUE(pasos[0].pasada.EnUso());  // a filled subgroup without a condition

    EXPECT_EQ(FamiliaMotorGrupos().grupos(kFiltroGruposGenerales).numero, 400);
    EXPECT_EQ(FamiliaMotorGrupos().grupos(kFiltroValoraciones).numero, 50);
    EXPECT_EQ(FamiliaMotorGrupos().grupos(kFiltroGruposRelacionados).numero, 100);
}

// A group is a member of reserve r only when its reserve number is r and it has a subgroup row,
// even one holding only match 15; group 3 has only a condition row.
TEST(FamiliaGrupos, OnlyGroupsTheBaseFileKeepsAreReserveMembers) {
    DefGruposRelacionados d;
    d.GruposRelacionadosReserva[2] = d.GruposRelacionadosReserva[3] = 4;
    d.GruposRelacionadosSubgrupos[DefGruposRelacionados::Fila(2, 3)][15] = 1;
    d.GruposRelacionadosUnos[DefGruposRelacionados::Fila(3, 1)][1] = 1;  // no subgroup
    EXPECT_TRUE(d.MiembroDeReserva(2, 4));
    EXPECT_FALSE(d.MiembroDeReserva(3, 4));
    EXPECT_FALSE(d.MiembroDeReserva(2, 3));
    // Such a member passes every column: nothing filled on matches 1..14.
    const S s = Col("11111111111111");
    EXPECT_TRUE(PruebaGrupoRelacionado(d, 2)->Pasa(s.data()));
}

// IniciarFiltro picks the filter by name and restores its defaults: general groups active and on
// block 1, valuation members on matches 1 to 14 but not 15, no reserve links, and no valuation
// group holding data.
TEST(FamiliaGrupos, ResetGivesTheInitialValues) {
    DefinicionesFiltros d;
    d.gruposGenerales.GruposGeneralesActivo[9] = 0;
    d.valoraciones.ValoracionesPartidos[3][2] = 0;
    d.gruposRelacionados.GruposRelacionadosReserva[4] = 2;
    IniciarFiltro(d, "GRUPOS GENERALES");
    IniciarFiltro(d, "VALORACIONES");
    IniciarFiltro(d, "GRUPOSRELACIONADOS");
    EXPECT_EQ(d.gruposGenerales.GruposGeneralesActivo[9], 1);
    EXPECT_EQ(d.gruposGenerales.GruposGeneralesBloqueActual, 1);
    for (int m = 1; m <= 15; ++m) EXPECT_EQ(d.valoraciones.ValoracionesPartidos[50][m], m <= 14);
    EXPECT_EQ(d.valoraciones.ValoracionesPartidos[3][2], 1);
    EXPECT_EQ(d.gruposRelacionados.GruposRelacionadosReserva[4], 0);
    for (int g = 1; g <= 50; ++g) EXPECT_FALSE(d.valoraciones.TieneDatos(g));
}

}  // namespace
}  // namespace mv
