// Methods 007Z and REDOLA held to a plain reading: columns, distances, gains counted by
// brute force, the two-pass pickers scanning the whole list, the threshold schedule and
// the candidate reordering written out. The fast engine must give exactly the same bets,
// records and cycle numbers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "model/combinacion.h"
#include "platform/aleatorio.h"
#include "reduction/eleccion.h"
#include "reduction/lanzamiento.h"
#include "reduction/reduccion_prueba.h"

namespace mv {
namespace {

using namespace prueba;

// Outcome of the plain run: the best bet list, its interval records, the cycle that found it, and
// the last cycle number reached.
struct Referencia {
    std::vector<Columna> mejor;
    RegistrosIntervalos registros{};
    std::int64_t cicloMejor = 0;
    std::int64_t ciclos = 0;
};

// 007Z (redola false) or REDOLA, `ciclos` cycles (or until the step ends).
Referencia GananciaPlana(const std::string& base, const std::vector<Columna>& cond,
                         const OpcionesReduccion& o, int ciclos, bool redola) {
    // r is the covering level. Internal candidates, used unless ColumnasReductoras is 1, are the
    // conditioned columns; otherwise every column of the system is a candidate. mv reverses the
    // scan direction and moves the shuffled window to the end.
    const FormaSistema f = FormaSistema::DesdeLetras(Letras(base));
    const auto sis = f.Desarrollar();
    const auto N = sis.size();
    const int r = o.TipoReduccion;
    const bool internas = o.ColumnasReductoras != 1;
    const bool mv = o.MasVariantesReduccion != 0;
    const auto M = static_cast<std::int64_t>(cond.size());
    std::vector<std::uint8_t> esObjetivo(N, 0);
    for (const auto& t : cond) esObjetivo[static_cast<std::size_t>(f.IndiceSistema(t))] = 1;
    // Initial gains: the targets within r of every column.
    std::vector<std::int32_t> lineal(N, 0);
    for (std::size_t k = 0; k < N; ++k)
        for (const auto& t : cond) lineal[k] += Distancia(t, sis[k]) <= r;
    // gmInicial is the largest initial gain a candidate can have; with internal candidates only
    // target columns count.
    std::int32_t gmInicial = 0;
    for (std::size_t k = 0; k < N; ++k)
        if ((!internas || esObjetivo[k]) && lineal[k] > gmInicial) gmInicial = lineal[k];
    std::vector<Columna> cand = internas ? cond : sis;
    const auto n = static_cast<std::int64_t>(cand.size());
    // orden is a permutation of indices into cand; scans walk it by 1-based position p.
    std::vector<std::int64_t> orden(static_cast<std::size_t>(n));
    auto identidad = [&] {
        for (std::int64_t i = 0; i < n; ++i) orden[static_cast<std::size_t>(i)] = i;
    };
    identidad();
    // The shuffle window: without mv, positions 1..w, the first eighth, swap among themselves.
    // With mv, positions s..n swap with positions drawn from s..s+w, clipped to n. For n = 100: w
    // = 12 and s = 88, and j = floor(u·13 + 88) lies in 88..100.
    std::int64_t w = n / 8;
    const std::int64_t s = std::max<std::int64_t>(1, n - n / 8);
    Aleatorio g;
    auto barajar = [&](std::int64_t sem) {
        // The generator is reset and reseeded on every shuffle, so a seed always gives the same
        // swaps. orden is not reset, so each shuffle acts on the order left by the ones before.
        g.Reiniciar();
        g.Sembrar(sem);
        if (mv) {
            for (std::int64_t i = s; i <= n; ++i) {
                auto j = static_cast<std::int64_t>(
                    std::floor(g.Siguiente() * double(w + 1) + double(s)));
                if (j > n) j = n;
                std::swap(orden[static_cast<std::size_t>(i - 1)],
                          orden[static_cast<std::size_t>(j - 1)]);
            }
        } else {
            for (std::int64_t i = 1; i <= w; ++i) {
                auto j = static_cast<std::int64_t>(std::floor(g.Siguiente() * double(w) + 1));
                std::swap(orden[static_cast<std::size_t>(i - 1)],
                          orden[static_cast<std::size_t>(j - 1)]);
            }
        }
    };
    // 007Z counts cycles from the start cycle and, unless the search is random, replays the
    // shuffles of cycles 1..start to rebuild the order they would have left. REDOLA always starts
    // at 0.
    std::int64_t ciclo = redola ? 0 : o.CicloInicialReduccion;
    if (!redola && !o.BusquedaAleatoria)
        for (std::int64_t c = 1; c <= o.CicloInicialReduccion; ++c) barajar(c);
    std::int32_t umbral = gmInicial;
    // The REDOLA threshold step grows with the top gain: 13 gives 1 and 300 gives 20.
    const std::int32_t pasoUmbral = gmInicial <= 50     ? 1
                                    : gmInicial <= 200  ? 10
                                    : gmInicial <= 500  ? 20
                                    : gmInicial <= 1000 ? 50
                                                        : 100;
    std::int64_t enSector = 0;
    // The percentage of targets to reach; an exact count always aims at 100.
    const int meta = o.ApuestasExactasReduccion ? 100 : o.PorcentajeReduccion;

    Referencia ref;
    // M + 1 means any finished cycle improves on it. A cycle stops as soon as it reaches this many
    // bets, since it can no longer beat the best.
    std::int64_t mejor = M + 1;
    for (int ci = 0; ci < ciclos; ++ci) {
        // Every cycle starts from the initial gains, with nothing covered.
        std::vector<std::int32_t> gan = lineal;
        std::vector<std::uint8_t> cubierta(N, 0);
        std::vector<Columna> picks;
        RegistrosIntervalos reg{};
        std::int64_t total = 0, el = 0;
        // marca is the next percentage mark (5, 10, …) to record, and idx the next free record
        // slot, 1 to 20.
        int marca = 5, idx = 1;
        // The scan starts at the far end when mv is set, otherwise at the start.
        std::int64_t pi = mv ? n : 1;
        std::int32_t gm = gmInicial;
        for (;;) {
            // The picker, read plainly.
            std::int32_t b = 0;
            std::int64_t e = -1;
            for (;;) {
                bool tomada = false;
                for (std::int64_t p = pi; mv ? p >= 1 : p <= n; p += mv ? -1 : 1) {
                    const auto c = orden[static_cast<std::size_t>(p - 1)];
                    const auto k = static_cast<std::size_t>(
                        f.IndiceSistema(cand[static_cast<std::size_t>(c)]));
                    // 007Z with external candidates skips columns that reach no target at all.
                    if (!redola && !internas && lineal[k] <= 0) continue;
                    const std::int32_t gk = gan[k];
                    if (gk > b) {
                        e = c;
                        b = gk;
                        if ((redola && gk >= umbral) || (gk == gm && gm > 0)) {
                            pi = mv ? p - 1 : p + 1;
                            tomada = true;
                            break;
                        }
                    }
                }
                // If a pass that did not begin at the start found nothing to take, it retries from
                // the start with gm and b one lower. A pass from the start ends the search with
                // the best candidate seen.
                if (tomada || pi == (mv ? n : 1)) break;
                pi = mv ? n : 1;
                gm -= 1;
                b -= 1;
            }
            // Gains only fall, so the gain just taken becomes the assumed maximum for the next
            // pick.
            gm = b;
            // No candidate with a positive gain is left, so the cycle ends.
            if (e < 0) break;
            total += b;
            ++el;
            if (el >= mejor) break;
            const Columna pick = cand[static_cast<std::size_t>(e)];
            // Each uncovered target within r of the pick is marked covered, and every column
            // within r of that target loses one gain.
            for (std::size_t t = 0; t < N; ++t) {
                if (!esObjetivo[t] || cubierta[t] || Distancia(sis[t], pick) > r) continue;
                cubierta[t] = 1;
                for (std::size_t k = 0; k < N; ++k)
                    if (Distancia(sis[k], sis[t]) <= r) --gan[k];
            }
            picks.push_back(pick);
            // total sums the gains taken, which is the number of targets covered; the percentage
            // is truncated.
            const int pct = static_cast<int>(double(total) / double(M) * 100);
            // At most one record per pick: if the percentage jumps from 4 to 12, one record is
            // written and the mark moves only to 10, so the next pick records again.
            if (pct >= marca && idx <= 20) {
                reg[static_cast<std::size_t>(idx++)] = {int(el), int(total)};
                marca += 5;
            }
            if (total >= M) break;
            // In percentage or exact mode the cycle goes on below the goal. By number, it goes on
            // below 100% and, with cycles off, until el reaches the column limit.
            const bool seguir =
                (!o.ReduccionPorNumero || o.ApuestasExactasReduccion)
                    ? pct < meta
                    : pct < 100 && (o.CiclosActivados || el != o.NumeroColumnasReduccion);
            if (!seguir) break;
        }
        ++ciclo;
        ref.ciclos = ciclo;
        if (el > 0 && el < mejor) {
            mejor = el;
            ref.mejor = picks;
            ref.registros = reg;
            ref.cicloMejor = ciclo;
            // REDOLA puts the best cover where the next scan meets it first, in pick order.
            // Without mv the picks come first; with mv they are appended reversed, so a scan from
            // the end meets them in order. The index order returns to identity.
            if (redola) {
                identidad();
                std::set<Columna> enCobertura(picks.begin(), picks.end());
                std::vector<Columna> nueva;
                if (!mv) nueva = picks;
                for (const auto& c : cand)
                    if (!enCobertura.count(c)) nueva.push_back(c);
                if (mv) nueva.insert(nueva.end(), picks.rbegin(), picks.rend());
                cand = nueva;
            }
            // A single bet, or a by-number run within its limit, cannot improve, so the cycles
            // stop.
            if (el == 1 || (o.ReduccionPorNumero && !o.ApuestasExactasReduccion &&
                            el <= o.NumeroColumnasReduccion))
                break;
        }
        if (redola) {
            // While the threshold is still at the top gain, the window is a tenth of n minus one;
            // afterwards it is one less than the best bet count.
            w = umbral >= gmInicial ? n / 10 - 1 : mejor - 1;
            // enSector starts at 0 and restarts at 1, so the first threshold drop comes after
            // sector + 1 cycles and each later one after sector cycles. From 1, or below 1, the
            // threshold wraps back to gmInicial.
            if (++enSector > o.SectorReduccion) {
                identidad();
                enSector = 1;
                if (umbral <= 1) {
                    umbral = gmInicial;
                } else {
                    umbral -= pasoUmbral;
                    if (umbral < 1) umbral = gmInicial;
                }
            }
        }
        // The next order is shuffled with the cycle number as seed, or with the seed plus the
        // cycle under random search.
        barajar(o.BusquedaAleatoria ? o.SemillaReduccion + ciclo : ciclo);
        // With cycles off only one cycle runs.
        if (!o.CiclosActivados) break;
    }
    return ref;
}

struct CasoMetodo {
    const char* base;
    int metodo;
    int tipo;
    bool internas;
    int porMil;
    int masVariantes;
    int aleatoria;
    long semilla;
    long cicloInicial;
    int porcentaje;
    long sector;
};

// Method 1 runs REDOLA and method 2 runs 007Z. The cases mix levels 0 to 4, both kinds of
// candidate, mv, random search and start cycles, and the last fields set percentage and sector.
const CasoMetodo kCasosMetodos[] = {
    {"TTTT1111111111", 2, 1, true, 1000, 0, 0, 0, 0, 100, 60},
    {"TTTTT111111111", 2, 1, true, 600, 0, 0, 0, 0, 100, 60},
    {"TTTTT111111111", 2, 2, false, 400, 1, 0, 0, 0, 100, 60},
    {"1D3V1T1X2T1111", 2, 1, true, 500, 0, 1, 77, 0, 100, 60},
    {"1D3V1T1X2T1111", 2, 3, false, 300, 0, 0, 0, 7, 100, 60},
    {"TD3VT111111111", 2, 1, false, 700, 1, 0, 0, 0, 90, 60},
    {"TTTTTT11111111", 2, 1, true, 800, 1, 0, 0, 25, 100, 60},
    {"TTTTT111111111", 2, 0, true, 300, 0, 0, 0, 0, 100, 60},
    {"DDDDDDDTT11111", 2, 4, true, 200, 0, 0, 0, 0, 100, 60},
    {"TTTT1111111111", 1, 1, true, 1000, 0, 0, 0, 0, 100, 2},
    {"TTTTT111111111", 1, 1, true, 600, 0, 0, 0, 0, 100, 1},
    {"TTTTT111111111", 1, 2, false, 400, 1, 0, 0, 0, 100, 2},
    {"1D3V1T1X2T1111", 1, 1, true, 500, 0, 1, 77, 0, 100, 0},
    {"1D3V1T1X2T1111", 1, 3, false, 300, 0, 0, 0, 9, 100, 3},  // start cycle ignored
    {"TD3VT111111111", 1, 1, false, 700, 1, 0, 0, 0, 85, 2},
    {"TTTTTT11111111", 1, 1, true, 800, 1, 0, 0, 0, 100, 1},
    {"TTTTT111111111", 1, 0, true, 300, 0, 0, 0, 0, 100, 2},
    {"DDDDDDDTT11111", 1, 4, true, 200, 1, 1, 5, 0, 100, 1},
    {"TTTTTT11111111", 1, 2, true, 1000, 0, 0, 0, 0, 100, 1},  // every column a target
};

TEST(ReducirGanancia, GivesExactlyThePlainPickersCoversRecordsAndCycles) {
    int i = 0;
    for (const auto& c : kCasosMetodos) {
        const std::string donde = std::string(c.base) + " caso " + std::to_string(i++);
        // i has already been incremented, so each case draws its conditioned columns with a
        // different seed.
        const auto cond = Condicionadas(c.base, c.porMil, 300 + static_cast<unsigned>(i));
        OpcionesReduccion o = Maximo(c.tipo, c.internas);
        o.MetodoReduccion = c.metodo;
        o.MasVariantesReduccion = c.masVariantes;
        o.BusquedaAleatoria = c.aleatoria;
        o.SemillaReduccion = c.semilla;
        o.CicloInicialReduccion = c.cicloInicial;
        o.PorcentajeReduccion = c.porcentaje;
        o.SectorReduccion = c.sector;
        const int ciclos = 9;
        const auto res = Reducir(c.base, cond, o, ciclos);
        // REDOLA starts at cycle 0 whatever the start cycle says, so the helper's stop at
        // start cycle + cycles lets it run that many more.
        const int ciclosRef = ciclos + (c.metodo == 1 ? static_cast<int>(c.cicloInicial) : 0);
        const auto ref = GananciaPlana(c.base, cond, o, ciclosRef, c.metodo == 1);
        ASSERT_EQ(res.final, ResultadoReduccion::Final::Cobertura) << donde;
        EXPECT_EQ(res.ApuestasFinales, ref.mejor) << donde;
        EXPECT_EQ(res.IntervalosReduccion, ref.registros) << donde;
        EXPECT_EQ(res.CicloActual, static_cast<double>(ref.ciclos)) << donde;
        // Full coverage is only checked when the goal is 100%.
        if (c.porcentaje == 100) ComprobarCobertura(cond, res.ApuestasFinales, c.tipo, donde);
        // A bet never repeats and every bet covers something the earlier ones did not.
        std::vector<Columna> vistos;
        // Picks only take positive gains, so each bet must be new and must reach at least one
        // conditioned column no earlier bet reached.
        for (const auto& a : res.ApuestasFinales) {
            EXPECT_EQ(std::find(vistos.begin(), vistos.end(), a), vistos.end()) << donde;
            bool nuevo = false;
            for (const auto& t : cond) {
                if (Distancia(t, a) > c.tipo) continue;
                bool antes = false;
                for (const auto& v : vistos) antes = antes || Distancia(t, v) <= c.tipo;
                nuevo = nuevo || !antes;
            }
            EXPECT_TRUE(nuevo) << donde;
            vistos.push_back(a);
        }
    }
}

// Every method, level, kind of reducing column and number of prizes: the bets cover every
// conditioned column, each prize step covers what the steps before it left as targets,
// and no bet repeats.
TEST(ReducirGanancia, CoversVerifiedByBruteForceForEveryMethodLevelAndPrizeCount) {
    const char* const bases[] = {"TTTTT111111111", "1D3V1T1X2T1111"};
    for (const char* base : bases)
        for (int metodo = 0; metodo <= 2; ++metodo)
            for (int tipo = 1; tipo <= 4; ++tipo)
                for (int premios = 1; premios <= 4; ++premios)
                    for (bool internas : {true, false}) {
                        // Several prizes are tried only with internal columns.
                        if (premios > 1 && !internas) continue;
                        const std::string donde =
                            std::string(base) + " m" + std::to_string(metodo) + " t" +
                            std::to_string(tipo) + " p" + std::to_string(premios) +
                            (internas ? " i" : " e");
                        const auto cond = Condicionadas(base, 550, unsigned(tipo * 10 + metodo));
                        OpcionesReduccion o = Maximo(tipo, internas);
                        o.MetodoReduccion = metodo;
                        o.NumeroPremiosReduccion = premios;
                        const auto res = Reducir(base, cond, o, 3);
                        ASSERT_EQ(res.final, ResultadoReduccion::Final::Cobertura) << donde;
                        // Sorted, any repeated bet sits next to its copy, where adjacent_find
                        // finds it.
                        std::vector<Columna> orden = res.ApuestasFinales;
                        std::sort(orden.begin(), orden.end());
                        EXPECT_EQ(std::adjacent_find(orden.begin(), orden.end()), orden.end())
                            << donde;
                        // Step by step: the targets of a step are the conditioned columns
                        // that no earlier step took as a bet.
                        std::vector<Columna> objetivos = cond;
                        std::size_t desde = 0;
                        ASSERT_EQ(res.ApuestasPorPaso.size(),
                                  static_cast<std::size_t>(res.NumeroPasosPremios))
                            << donde;
                        // ApuestasPorPaso splits the final bets into consecutive steps. Each step
                        // must cover the targets left, and conditioned columns taken as bets stop
                        // being targets for later steps.
                        for (const std::int64_t k : res.ApuestasPorPaso) {
                            const std::vector<Columna> paso(
                                res.ApuestasFinales.begin() + std::ptrdiff_t(desde),
                                res.ApuestasFinales.begin() +
                                    std::ptrdiff_t(desde + std::size_t(k)));
                            ComprobarCobertura(objetivos, paso, tipo, donde);
                            std::erase_if(objetivos, [&](const Columna& c) {
                                return std::find(paso.begin(), paso.end(), c) != paso.end();
                            });
                            desde += std::size_t(k);
                        }
                        // The steps together must account for every bet.
                        EXPECT_EQ(desde, res.ApuestasFinales.size()) << donde;
                    }
}

TEST(ReducirGanancia, SameSeedRepeatsTheRunForEveryMethod) {
    const std::string base = "TTTTTT11111111";
    const auto cond = Condicionadas(base, 900, 5);
    for (int metodo = 0; metodo <= 2; ++metodo) {
        OpcionesReduccion o = Maximo(1, metodo != 0);
        o.MetodoReduccion = metodo;
        o.BusquedaAleatoria = 1;
        o.SectorReduccion = 2;
        // Seed 0 draws one; typed back, it repeats the run exactly.
        Aleatorio g;
        g.Reiniciar();
        g.Sembrar(4711);
        auto e = Entrada(base, cond, o);
        Reductor r1(e, &g);
        r1.AlCambiar([&](const EstadoReduccion& s) {
            // Stopping from the change callback at cycle 8 matches the 8 cycles of the Reducir
            // call below.
            if (s.cicloActual >= 8) r1.Detener();
        });
        const auto a = r1.Ejecutar();
        ASSERT_FALSE(a.UltimaSemilla.empty()) << metodo;
        o.SemillaReduccion = std::stol(a.UltimaSemilla);
        const auto b = Reducir(base, cond, o, 8);
        EXPECT_EQ(a.ApuestasFinales, b.ApuestasFinales) << metodo;
        EXPECT_EQ(a.IntervalosReduccion, b.IntervalosReduccion) << metodo;
        // A run given its seed reports none back.
        EXPECT_EQ(b.UltimaSemilla, "") << metodo;
        // Another seed shuffles differently.
        o.SemillaReduccion += 1;
        const auto c = Reducir(base, cond, o, 8);
        // A different seed is only required to still give a full cover.
        ComprobarCobertura(cond, c.ApuestasFinales, 1, base);
    }
}

TEST(ReducirGanancia, RedolaThresholdFollowsItsSchedule) {
    // Every column of 6 triples "Al 13" is a target: the largest gain is the sphere, 13,
    // so the threshold falls by 1 after every `sector` + 1 cycles, then by 1 every
    // `sector` cycles, and wraps from 1 back to 13.
    const std::string base = "TTTTTT11111111";
    const auto cond = Condicionadas(base, 1000, 1);
    OpcionesReduccion o = Maximo(1, true);
    o.MetodoReduccion = 1;
    o.SectorReduccion = 2;
    std::vector<EstadoReduccion> estados;
    Reducir(base, cond, o, 40, &estados);
    // Threshold reported at the end of each cycle of the Ciclos phase; -1 marks a cycle with no
    // report.
    std::vector<std::int32_t> porCiclo(41, -1);
    for (const auto& s : estados)
        if (s.fase == FaseReduccion::Ciclos && s.cicloActual <= 40)
            porCiclo[static_cast<std::size_t>(s.cicloActual)] = s.umbral;
    // The threshold each cycle runs with (reported when the cycle ends).
    std::vector<std::int32_t> esperado(41, 0);
    // This replays the schedule with step 1, because a top gain of 13 is at most 50.
    std::int32_t u = 13;
    std::int64_t enSector = 0;
    for (int c = 1; c <= 40; ++c) {
        esperado[static_cast<std::size_t>(c)] = u;
        if (++enSector > 2) {
            enSector = 1;
            u = u <= 1 ? 13 : u - 1;
        }
    }
    // Checks on the schedule itself: the threshold stays 13 through cycle 3, is 12 at cycle 4, and
    // then each value holds two cycles, so 1 holds for cycles 26 and 27 and wraps to 13 at 28.
    EXPECT_EQ(esperado[3], 13);
    EXPECT_EQ(esperado[4], 12);
    EXPECT_EQ(esperado[26], 1);
    EXPECT_EQ(esperado[28], 13);
    int vistos = 0;
    for (int c = 1; c <= 40; ++c) {
        if (porCiclo[static_cast<std::size_t>(c)] < 0) continue;
        ++vistos;
        EXPECT_EQ(porCiclo[static_cast<std::size_t>(c)], esperado[static_cast<std::size_t>(c)])
            << c;
    }
    // Every one of the 40 cycles must have reported its threshold.
    EXPECT_EQ(vistos, 40);
}

TEST(ReducirGanancia, ExactCountAndByNumberHoldForTheGainMethods) {
    const std::string base = "TTTTTT11111111";
    const auto cond = Condicionadas(base, 700, 9);
    for (int metodo : {1, 2}) {
        OpcionesReduccion o = Maximo(1, false);
        o.MetodoReduccion = metodo;
        o.ReduccionPorNumero = 1;
        o.ApuestasExactasReduccion = 1;
        for (long exactas : {5L, 80L, 300L}) {
            o.NumeroColumnasReduccion = exactas;
            const auto res = Reducir(base, cond, o, 4);
            // An exact count must give exactly that many bets. Coverage is only checked when the
            // count reaches at least the first step's size.
            EXPECT_EQ(res.apuestas, exactas) << metodo;
            ASSERT_EQ(res.ApuestasFinales.size(), static_cast<std::size_t>(exactas));
            if (exactas >= res.ApuestasPorPaso.front())
                ComprobarCobertura(cond, res.ApuestasFinales, 1, base);
        }
        // By number, not exact, cycles off: the only cycle stops at the limit.
        o.ApuestasExactasReduccion = 0;
        o.NumeroColumnasReduccion = 12;
        // The single cycle must stop at 12 bets.
        const auto corto = ReducirSinCiclos(base, cond, o);
        EXPECT_EQ(corto.apuestas, 12) << metodo;
    }
}

// The picker on a hand-made list: the rules the plain scans give.
TEST(ElegirPorGanancia, FollowsThePassesOfThePlainPicker) {
    std::vector<std::int32_t> celdas = {3, 5, 0, 5, 2, 4, 1, 0};
    BuscadorGanancias b;
    b.Cargar(celdas.data(), {0, 1, 2, 3, 4, 5, 6, 7});
    // First pass from 1 with the assumed maximum 5: the first 5.
    std::int64_t pi = 1;
    std::int32_t gm = 5;
    // pi counts from 1 while posicion counts from 0: from pi 1 the scan starts at position 0,
    // takes the 5 at position 1, and the next scan starts at pi 3, just past it.
    auto e = ElegirPorGanancia(b, kSinUmbral, pi, gm);
    EXPECT_EQ(e.posicion, 1);
    EXPECT_EQ(pi, 3);
    // From 3 the next 5.
    e = ElegirPorGanancia(b, kSinUmbral, pi, gm);
    EXPECT_EQ(e.posicion, 3);
    // No 5 after it: the second pass looks for 4 from the start, but the 5 at position 1
    // comes first and stays best; taken with the scan position back at 1.
    pi = 5;
    gm = 5;
    e = ElegirPorGanancia(b, kSinUmbral, pi, gm);
    EXPECT_EQ(e.posicion, 1);
    EXPECT_EQ(e.ganancia, 5);
    EXPECT_EQ(pi, 1);
    // The gains fall; assumed maximum 1, nothing with 1 after position 7: the second
    // pass would look for gain 0 and take position 2 (gain 0); instead it takes the first
    // candidate with the largest gain.
    celdas = {0, 0, 0, 0, 0, 0, 1, 0};
    // Rebuilt after the cells are rewritten wholesale.
    b.Reconstruir();
    pi = 8;
    gm = 1;
    e = ElegirPorGanancia(b, kSinUmbral, pi, gm);
    EXPECT_EQ(e.posicion, 6);
    EXPECT_EQ(e.ganancia, 1);
    // A threshold takes the first gain reaching it.
    celdas = {3, 5, 0, 5, 2, 4, 1, 0};
    b.Reconstruir();
    pi = 1;
    gm = 9;
    // From pi 1 the first gain of at least 3 is at position 0, and gm is set to the threshold.
    e = ElegirPorGanancia(b, 3, pi, gm);
    EXPECT_EQ(e.posicion, 0);
    EXPECT_EQ(gm, 3);
}

// Large lists: the search structure against a plain scan, with gains falling between
// the questions as they do in a cycle.
TEST(BuscadorGanancias, AnswersAsAPlainScanWhileGainsFall) {
    std::mt19937 rng(7);
    // Sizes on either side of 64 plus larger lists, each holding cells in a shuffled order.
    for (int n : {1, 63, 64, 65, 1000, 5000}) {
        std::vector<std::int32_t> celdas(static_cast<std::size_t>(n));
        for (auto& c : celdas) c = static_cast<std::int32_t>(rng() % 30);
        std::vector<std::int32_t> lista(static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i) lista[static_cast<std::size_t>(i)] = i;
        std::shuffle(lista.begin(), lista.end(), rng);
        BuscadorGanancias b;
        b.Cargar(celdas.data(), lista);
        for (int q = 0; q < 400; ++q) {
            const auto desde = static_cast<std::int64_t>(rng() % static_cast<unsigned>(n));
            const auto t = static_cast<std::int32_t>(rng() % 31);
            std::int64_t plana = -1;
            std::int32_t m = std::numeric_limits<std::int32_t>::min();
            std::int64_t donde = -1;
            // Plain reference: Primera is the first position from desde with gain at least t, or
            // -1 if there is none. Maximo is the largest gain and its earliest position, since
            // only a strictly larger gain replaces it.
            for (std::int64_t p = desde; p < n; ++p) {
                const auto g = celdas[static_cast<std::size_t>(lista[static_cast<std::size_t>(p)])];
                if (plana < 0 && g >= t) plana = p;
                if (g > m) {
                    m = g;
                    donde = p;
                }
            }
            ASSERT_EQ(b.Primera(desde, t), plana) << n;
            ASSERT_EQ(b.Maximo(desde), std::make_pair(m, donde)) << n;
            // Five random cells are lowered by one, never below 0, without rebuilding, so the
            // structure must follow falling gains by itself.
            for (int k = 0; k < 5; ++k) {
                auto& c = celdas[rng() % static_cast<unsigned>(n)];
                if (c > 0) --c;
            }
        }
    }
}

}  // namespace
}  // namespace mv
