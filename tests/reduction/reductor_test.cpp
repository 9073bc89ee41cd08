/*
 * Tests the MAXIMO reduction engine (Reductor) and its run control. MaximoPlano writes the greedy
 * cover out step by step, with its own shuffles, so that the engine can be held to the same bets,
 * interval records and cycle numbers. The engine is run through the helpers in reduccion_prueba.h,
 * which stop it after a number of cycles. The tests cover the seed rule, the start-cycle replay,
 * the shuffle windows, the by-number limit and exact-count fill, prize steps, and stop and pause
 * sent from the callback or another thread. They also check how AplicarResultado reports a result
 * to a Modelo.
 */
#include "reduction/reductor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <thread>

#include "common/formato.h"
#include "model/combinacion.h"
#include "platform/aleatorio.h"
#include "reduction/lanzamiento.h"
#include "reduction/reduccion_prueba.h"
#include "support/plazo.h"
#include "support/sistemas_prueba.h"

namespace mv {
namespace {

using namespace prueba;

// MAXIMO the plain way: columns, distances and the shuffle written out, to hold the fast
// engine to exactly the same bets, order, records and cycle numbers. `hastaSinCandidatos`
// drops the end of a cycle once every target is covered: the cycle then runs until the
// percentage is met or no candidate is left.
struct ReferenciaMaximo {
    // The best cover found, the interval records of the cycle that gave it, and that cycle's
    // number.
    std::vector<Columna> mejor;
    RegistrosIntervalos registros{};
    std::int64_t cicloMejor = 0;
};

// Candidates are the targets when columns are internal (any ColumnasReductoras value other than
// 1). Otherwise they are every system column. Each cycle greedily picks the next still-open
// candidate in the shuffled order and closes every open column within the radius of that pick. The
// function returns the shortest cycle seen.
ReferenciaMaximo MaximoPlano(const std::string& base, const std::vector<Columna>& cond,
                             const OpcionesReduccion& o, int ciclos, std::int64_t semilla,
                             bool hastaSinCandidatos = false) {
    const FormaSistema f = FormaSistema::DesdeLetras(Letras(base));
    const auto sis = f.Desarrollar();
    const int r = o.TipoReduccion;
    const bool internas = o.ColumnasReductoras != 1;
    const auto& cand = internas ? cond : sis;
    const auto n = static_cast<std::int64_t>(cand.size());
    const auto M = static_cast<std::int64_t>(cond.size());
    std::vector<std::int64_t> orden(static_cast<std::size_t>(n));
    for (std::int64_t i = 0; i < n; ++i) orden[static_cast<std::size_t>(i)] = i;
    // w is the full shuffle window. s is where the "Más variantes" window starts: n minus n/8, at
    // least 1. For n=100 that gives 88; for n=2 it gives 2.
    const std::int64_t w = n;
    const std::int64_t s = std::max<std::int64_t>(1, n - n / 8);
    Aleatorio g;
    // Each shuffle resets and reseeds the generator, so it depends only on its seed. orden is
    // never rebuilt, though, so every shuffle starts from the order the previous ones left.
    auto barajar = [&](std::int64_t sem) {
        g.Reiniciar();
        g.Sembrar(sem);
        if (o.MasVariantesReduccion) {
            // With "Más variantes", j = floor(u*(w+1)+s) is capped at n. For n=2 and s=2, j falls
            // in 2..4, becomes 2 after the cap, and position 2 swaps with itself.
            for (std::int64_t i = s; i <= n; ++i) {
                auto j = static_cast<std::int64_t>(
                    std::floor(g.Siguiente() * double(w + 1) + double(s)));
                if (j > n) j = n;
                std::swap(orden[static_cast<std::size_t>(i - 1)],
                          orden[static_cast<std::size_t>(j - 1)]);
            }
        } else {
            // Every position 1..w swaps with a uniform position in 1..w. The positions are
            // 1-based, hence the -1 on both sides.
            for (std::int64_t i = 1; i <= w; ++i) {
                auto j = static_cast<std::int64_t>(std::floor(g.Siguiente() * double(w) + 1));
                std::swap(orden[static_cast<std::size_t>(i - 1)],
                          orden[static_cast<std::size_t>(j - 1)]);
            }
        }
    };
    // Without random search the shuffles of cycles 1..CicloInicialReduccion are replayed. The
    // first cycle actually run therefore gets the order it would have had after that many cycles.
    // Random search skips the replay.
    std::int64_t ciclo = o.CicloInicialReduccion;
    if (!o.BusquedaAleatoria)
        for (std::int64_t c = 1; c <= o.CicloInicialReduccion; ++c) barajar(c);
    // Initial open state: internas, the targets; externas, columns with a target near.
    std::vector<std::uint8_t> inicial(sis.size(), 0);
    for (std::size_t k = 0; k < sis.size(); ++k)
        for (const auto& t : cond)
            if (internas ? t == sis[k] : Distancia(t, sis[k]) <= r) {
                inicial[k] = 1;
                break;
            }
    // esObjetivo is indexed by system position, so a pick or a closed column can be checked
    // against the targets in constant time.
    std::vector<std::uint8_t> esObjetivo(sis.size(), 0);
    for (const auto& t : cond) esObjetivo[static_cast<std::size_t>(f.IndiceSistema(t))] = 1;
    ReferenciaMaximo ref;
    // Starting the best at M+1 lets any first cover win. The el >= mejor test then abandons a
    // cycle once it can no longer beat the best.
    std::int64_t mejor = M + 1;
    // Percentages are taken over the targets for internal columns, but over the whole system for
    // external ones.
    const double base100 = double(internas ? M : f.totalColumnas);
    for (int ciclo_i = 0; ciclo_i < ciclos; ++ciclo_i) {
        auto abierto = inicial;
        std::vector<Columna> picks;
        RegistrosIntervalos reg{};
        std::int64_t total = 0, el = 0, objetivos = 0;
        int marca = 5, idx = 1;
        // "Más variantes" walks the order from the end toward position 1; the plain mode walks
        // forward. pos resumes after the last pick, because closed columns never reopen within a
        // cycle.
        std::int64_t pos = o.MasVariantesReduccion ? n : 1;
        for (;;) {
            std::int64_t elegido = -1;
            if (o.MasVariantesReduccion) {
                for (std::int64_t p = pos; p >= 1; --p) {
                    const auto& c =
                        cand[static_cast<std::size_t>(orden[static_cast<std::size_t>(p - 1)])];
                    if (abierto[static_cast<std::size_t>(f.IndiceSistema(c))]) {
                        elegido = p;
                        pos = p - 1;
                        break;
                    }
                }
            } else {
                for (std::int64_t p = pos; p <= n; ++p) {
                    const auto& c =
                        cand[static_cast<std::size_t>(orden[static_cast<std::size_t>(p - 1)])];
                    if (abierto[static_cast<std::size_t>(f.IndiceSistema(c))]) {
                        elegido = p;
                        pos = p + 1;
                        break;
                    }
                }
            }
            if (elegido < 0) break;
            ++el;
            // The cycle is abandoned before this pick is stored. Its el then equals mejor, so the
            // keep test below rejects it.
            if (el >= mejor) break;
            const auto& pick =
                cand[static_cast<std::size_t>(orden[static_cast<std::size_t>(elegido - 1)])];
            const auto ip = static_cast<std::size_t>(f.IndiceSistema(pick));
            // The pick counts as covering itself plus every still-open column within radius r.
            // Each target closed this way adds to objetivos.
            std::int64_t cub = 1;
            objetivos += esObjetivo[ip];
            abierto[ip] = 0;
            for (std::size_t k = 0; k < sis.size(); ++k)
                if (abierto[k] && Distancia(sis[k], pick) <= r) {
                    abierto[k] = 0;
                    ++cub;
                    objetivos += esObjetivo[k];
                }
            picks.push_back(pick);
            total += cub;
            // The percentage is truncated. Each record is written when the next 5% mark is
            // reached, with record k at 5k%. A pick that jumps several marks still writes only one
            // record. For example, with M=40 a first pick covering 3 gives 7%, writes record 1 and
            // moves the mark to 10.
            const int pct = static_cast<int>(double(total) / base100 * 100);
            if (pct >= marca) {
                reg[static_cast<std::size_t>(idx++)] = {int(el), int(total)};
                marca += 5;
            }
            // A cycle ends once every target is covered, whatever the percentage.
            if ((!hastaSinCandidatos && objetivos >= M) || pct >= o.PorcentajeReduccion) break;
        }
        // The count goes up before the keep test. cicloMejor therefore counts replayed cycles too:
        // with a start cycle of 500, the first cycle run is 501.
        ++ciclo;
        if (el > 0 && el < mejor) {
            mejor = el;
            ref.mejor = picks;
            ref.registros = reg;
            ref.cicloMejor = ciclo;
        }
        // The shuffle seeded with ciclo follows cycle ciclo, which matches the replay that seeds
        // 1..CicloInicialReduccion before cycle CicloInicialReduccion+1.
        barajar(o.BusquedaAleatoria ? semilla + ciclo : ciclo);
    }
    return ref;
}

struct CasoMaximo {
    const char* base;
    int tipo;
    bool internas;
    // porMil is the share per thousand of system columns drawn as targets; 1000 takes them all.
    int porMil;
    int masVariantes;
    int aleatoria;
    long semilla;
    long cicloInicial;
    int porcentaje;
};

// The cases mix internal and external columns, radii 0 to 3, both shuffle modes, random seeds,
// start cycles and one percentage below 100.
const CasoMaximo kCasosMaximo[] = {
    {"TTTT1111111111", 1, true, 1000, 0, 0, 0, 0, 100},
    {"TTTTT111111111", 1, true, 600, 0, 0, 0, 0, 100},
    {"TTTTT111111111", 2, true, 400, 1, 0, 0, 0, 100},
    {"1D3V1T1X2T1111", 1, true, 500, 0, 1, 77, 0, 100},
    {"1D3V1T1X2T1111", 2, false, 300, 0, 0, 0, 0, 100},
    {"TD3VT111111111", 1, false, 700, 1, 0, 0, 0, 100},
    {"TTTTTT11111111", 1, true, 800, 0, 0, 0, 25, 90},
    {"DDDDDDDTT11111", 3, false, 200, 0, 0, 0, 3, 100},
    {"TTTTT111111111", 0, true, 300, 0, 0, 0, 0, 100},
    {"TTTTT111111111", 1, true, 700, 1, 1, 5, 40, 100},  // random: start cycle not replayed
    {"TT3VD111111111", 2, false, 500, 1, 1, 3, 0, 100},
};

// Both the engine and the reference run 6 cycles. Targets are drawn with seed 100 plus the already
// advanced counter, so case 0 uses 101. Coverage is only checked at 100%, because a lower
// percentage can end a cycle with targets still open.
TEST(ReducirMaximo, GivesExactlyThePlainAlgorithmsCoversRecordsAndCycles) {
    int i = 0;
    for (const auto& c : kCasosMaximo) {
        const std::string donde = std::string(c.base) + " caso " + std::to_string(i++);
        const auto cond = Condicionadas(c.base, c.porMil, 100 + static_cast<unsigned>(i));
        OpcionesReduccion o = Maximo(c.tipo, c.internas);
        o.MasVariantesReduccion = c.masVariantes;
        o.BusquedaAleatoria = c.aleatoria;
        o.SemillaReduccion = c.semilla;
        o.CicloInicialReduccion = c.cicloInicial;
        o.PorcentajeReduccion = c.porcentaje;
        const int ciclos = 6;
        const auto res = Reducir(c.base, cond, o, ciclos);
        const auto ref = MaximoPlano(c.base, cond, o, ciclos, c.semilla);
        ASSERT_EQ(res.final, ResultadoReduccion::Final::Cobertura) << donde;
        EXPECT_EQ(res.ApuestasFinales, ref.mejor) << donde;
        EXPECT_EQ(res.apuestas, static_cast<std::int64_t>(ref.mejor.size())) << donde;
        EXPECT_EQ(res.IntervalosReduccion, ref.registros) << donde;
        if (c.porcentaje == 100) ComprobarCobertura(cond, res.ApuestasFinales, c.tipo, donde);
    }
}

TEST(ReducirMaximo, FirstCycleOfInternasPicksTheNextUncoveredTargetInOrder) {
    const std::string base = "TTTTTT11111111";
    const auto cond = Condicionadas(base, 500, 3);
    // With cycles off and no start cycle no shuffle happens, so the single cycle walks the targets
    // in their own order.
    const auto res = ReducirSinCiclos(base, cond, Maximo(1, true));  // exactly one cycle
    std::vector<Columna> esperado;
    for (const auto& t : cond) {
        bool cubierta = false;
        for (const auto& a : esperado) cubierta = cubierta || Distancia(a, t) <= 1;
        if (!cubierta) esperado.push_back(t);
    }
    EXPECT_EQ(res.ApuestasFinales, esperado);
    EXPECT_EQ(res.CicloActual, 1);
    // Records: first mark at 5 %, one record per pick at most, the last at 100 %.
    int registros = 0;
    // Records fill from index 1 without gaps. The count of non-empty records is therefore the
    // index of the last one, which for a full internal cover holds every target.
    for (int k = 1; k <= 20; ++k)
        registros += res.IntervalosReduccion[static_cast<std::size_t>(k)].cubiertas > 0;
    EXPECT_GT(registros, 0);
    EXPECT_EQ(res.IntervalosReduccion[static_cast<std::size_t>(registros)].cubiertas,
              static_cast<std::int32_t>(cond.size()));
}

// Every state that shows a cover may only keep or lower the bet count. Each strict drop must come
// with a later best cycle.
TEST(ReducirMaximo, KeptCoversOnlyShrinkAndCycleNumbersCountOn) {
    const std::string base = "TTTTTT11111111";
    const auto cond = Condicionadas(base, 1000, 1);
    std::vector<EstadoReduccion> estados;
    const auto res = Reducir(base, cond, Maximo(1, true), 30, &estados);
    std::int64_t anterior = static_cast<std::int64_t>(cond.size()) + 1;
    double cicloAnterior = 0;
    for (const auto& s : estados) {
        if (!s.hayCobertura) continue;
        EXPECT_LE(s.apuestas, anterior);
        if (s.apuestas < anterior) {
            EXPECT_GT(s.cicloMejor, cicloAnterior);
        }
        anterior = s.apuestas;
        cicloAnterior = s.cicloMejor;
    }
    EXPECT_EQ(res.apuestas, anterior);
    EXPECT_LT(res.apuestas, 729 / 3);  // 729 columns "Al 13": the best known is 71..73
    ComprobarCobertura(cond, res.ApuestasFinales, 1, base);
}

// With radius 0 each bet covers only itself, so the cover keeps every target and AplicarResultado
// reports it as unreduced.
TEST(ReducirMaximo, RadiusZeroNeedsEveryTargetAndEndsUnreduced) {
    const std::string base = "TTTT1111111111";
    const auto cond = Condicionadas(base, 500, 8);
    OpcionesReduccion o = Maximo(0, true);
    const auto res = Reducir(base, cond, o, 4);
    EXPECT_EQ(res.apuestas, static_cast<std::int64_t>(cond.size()));
    Modelo m;
    m.ApuestasCondicionadas = cond;
    m.comb.base.plenoGoles = "1-M";
    m.comb.opciones = o;
    EXPECT_EQ(AplicarResultado(m, res), "Combinación sin reducir");
    ASSERT_EQ(m.ApuestasFinales.size(), cond.size());
    for (std::size_t k = 0; k < cond.size(); ++k) {
        // The applied bets are the conditioned columns, except for element 14, which is expected
        // to be filled from the run's "1-M" plenoGoles.
        Columna c = cond[k];
        c[14] = static_cast<std::uint8_t>(1 * 4 + 3 + 1);
        EXPECT_EQ(m.ApuestasFinales[k], c);
    }
}

// Random search with a typed seed of 40 must repeat exactly, down to every notice. SemillaActual
// reports the typed seed, and UltimaSemilla stays empty because nothing was drawn.
TEST(ReducirMaximo, SameInputsGiveTheSameRunWithTheSameRecordsAndCycles) {
    const std::string base = "TTTTT111111111";
    const auto cond = Condicionadas(base, 900, 5);
    OpcionesReduccion o = Maximo(1, true);
    o.BusquedaAleatoria = 1;
    o.SemillaReduccion = 40;
    std::vector<EstadoReduccion> a, b;
    const auto r1 = Reducir(base, cond, o, 12, &a);
    const auto r2 = Reducir(base, cond, o, 12, &b);
    EXPECT_EQ(r1.ApuestasFinales, r2.ApuestasFinales);
    EXPECT_EQ(r1.IntervalosReduccion, r2.IntervalosReduccion);
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t k = 0; k < a.size(); ++k) {
        EXPECT_EQ(a[k].apuestas, b[k].apuestas);
        EXPECT_EQ(a[k].cicloMejor, b[k].cicloMejor);
    }
    EXPECT_EQ(r1.CicloActual, r2.CicloActual);
    EXPECT_EQ(r1.SemillaActual, 40);
    EXPECT_EQ(r1.UltimaSemilla, "");
}

TEST(ReducirMaximo, SeedRule) {
    const std::string base = "TTTT1111111111";
    const auto cond = Condicionadas(base, 1000, 5);
    auto e = Entrada(base, cond, Maximo(1, true));
    e.opciones.CiclosActivados = 0;
    e.opciones.UltimaSemilla = "123";
    {  // Random mode, seed 0: drawn from the given generator in its current state.
        Aleatorio g;
        g.Reiniciar();
        g.Sembrar(9);
        // The copy draws the expected value from the same generator state without advancing g,
        // whose next value the engine itself must take. floor(u*9999999+1) keeps the seed in
        // 1..9999999.
        Aleatorio copia = g;
        const auto esperado =
            static_cast<std::int64_t>(std::floor(copia.Siguiente() * 9999999 + 1));
        auto o = e;
        o.opciones.BusquedaAleatoria = 1;
        Reductor r(o, &g);
        const auto res = r.Ejecutar();
        EXPECT_EQ(res.SemillaActual, esperado);
        EXPECT_GE(res.SemillaActual, 1);
        EXPECT_LE(res.SemillaActual, 9999999);
        EXPECT_EQ(res.UltimaSemilla, std::to_string(esperado));
        // Typing that seed back with random mode repeats the run.
        o.opciones.SemillaReduccion = static_cast<long>(esperado);
        // Without a generator passed in, the typed seed drives the run. It must give the same
        // candidate order as the drawn one.
        Reductor r2(o);
        const auto res2 = r2.Ejecutar();
        EXPECT_EQ(res2.ApuestasFinales, res.ApuestasFinales);
        EXPECT_EQ(r2.OrdenCandidatos(), r.OrdenCandidatos());
        EXPECT_EQ(res2.UltimaSemilla, "");
    }
    {  // A typed seed without random mode changes nothing and clears UltimaSemilla.
        auto o = e;
        o.opciones.SemillaReduccion = 555;
        Reductor r(o);
        const auto res = r.Ejecutar();
        // The seedless run passes the record's UltimaSemilla through unchanged and reports
        // SemillaActual as 0.
        Reductor sin(e);
        const auto res0 = sin.Ejecutar();
        EXPECT_EQ(res.UltimaSemilla, "");
        EXPECT_EQ(res0.UltimaSemilla, "123");
        EXPECT_EQ(r.OrdenCandidatos(), sin.OrdenCandidatos());
        EXPECT_EQ(res0.SemillaActual, 0);
    }
}

// A start cycle of 500 with cycles off runs one cycle, numbered 501. The reference run for 1 cycle
// performs the same 500 replayed shuffles first.
TEST(ReducirMaximo, ReplayOfStartCyclesEqualsTheShufflesOfThoseCycles) {
    const std::string base = "TTTTT111111111";
    const auto cond = Condicionadas(base, 700, 12);
    OpcionesReduccion o = Maximo(1, true);
    o.CicloInicialReduccion = 500;
    std::vector<EstadoReduccion> estados;
    const auto res = ReducirSinCiclos(base, cond, o, &estados);
    EXPECT_EQ(res.CicloActual, 501);
    ASSERT_FALSE(estados.empty());
    bool visto = false;
    for (const auto& s : estados)
        if (s.hayCobertura) {
            EXPECT_EQ(s.cicloMejor, 501);
            visto = true;
        }
    EXPECT_TRUE(visto);
    // The cover of cycle 501 is the plain algorithm's after 500 shuffles.
    const auto ref = MaximoPlano(base, cond, o, 1, 0);
    EXPECT_EQ(res.ApuestasFinales, ref.mejor);
}

TEST(ReducirMaximo, ShuffleWindowNeverReachesPastTheList) {
    // Several prizes with external reducing columns (a base file can hold it): the
    // window comes from the targets, not from the whole system.
    const std::string base = "TTTTT111111111";
    const auto cond = Condicionadas(base, 300, 2);
    auto e = Entrada(base, cond, Maximo(1, false));
    e.opciones.NumeroPremiosReduccion = 2;
    e.opciones.CiclosActivados = 0;
    for (int mas : {0, 1}) {
        e.opciones.MasVariantesReduccion = mas;
        Reductor r(e);
        const auto res = r.Ejecutar();
        ASSERT_EQ(res.final, ResultadoReduccion::Final::Cobertura);
        // OrdenCandidatos holds one more entry than there are candidates (positions are 1-based,
        // as in the two-target case below), hence the -1.
        const auto n = static_cast<std::int64_t>(r.OrdenCandidatos().size()) - 1;
        EXPECT_LE(r.VentanaBarajado(), n);
        EXPECT_GE(r.InicioVentanaVariantes(), 1);
        EXPECT_LE(r.InicioVentanaVariantes(), n);
    }
    // Two targets: n \ 8 = 0, the "Más variantes" window starts at n and swaps n with
    // itself only.
    const std::vector<Columna> dos = {cond[0], cond[1]};
    e.ApuestasCondicionadas = &dos;
    e.opciones = Maximo(0, true);
    e.opciones.MasVariantesReduccion = 1;
    e.opciones.CiclosActivados = 0;
    Reductor r(e);
    const auto res = r.Ejecutar();
    // With n=2, 2 minus 2/8 gives 2. The order stays {0,1,2}, and radius 0 keeps both targets as
    // bets.
    EXPECT_EQ(r.InicioVentanaVariantes(), 2);
    EXPECT_EQ(r.OrdenCandidatos(), (std::vector<std::int32_t>{0, 1, 2}));
    EXPECT_EQ(res.apuestas, 2);
}

// External columns are counted against the whole system, and some system column has no target
// nearby. The last record therefore stays below record 20, which would mark 100%.
TEST(ReducirMaximo, ExternasCoverEveryTargetAndCountAgainstTheWholeSystem) {
    const std::string base = "1D3V1T1X2T1111";
    const auto cond = Condicionadas(base, 450, 4);
    OpcionesReduccion o = Maximo(1, false);
    const auto res = Reducir(base, cond, o, 5);
    ASSERT_EQ(res.final, ResultadoReduccion::Final::Cobertura);
    ComprobarCobertura(cond, res.ApuestasFinales, 1, base);
    // Some column has no target within 1, so the percentage stays below 100.
    int ultimo = 0;
    for (int k = 1; k <= 20; ++k)
        if (res.IntervalosReduccion[static_cast<std::size_t>(k)].cubiertas > 0) ultimo = k;
    EXPECT_LT(ultimo, 20);
}

// With external candidates the cycle ends once every target is covered. Running on until
// no candidate is left, as the plain loop does, only adds bets near targets that cover
// none: more bets for the same targets covered.
TEST(ReducirMaximo, ExternasEndTheCycleOnceEveryTargetIsCovered) {
    const std::string base = "TTTTT111111111";
    const auto cond = Condicionadas(base, 500, 1);
    const OpcionesReduccion o = Maximo(1, false);
    const auto res = ReducirSinCiclos(base, cond, o);  // one cycle
    ASSERT_EQ(res.final, ResultadoReduccion::Final::Cobertura);
    // The engine's single cycle matches the reference that ends on full target coverage.
    EXPECT_EQ(res.ApuestasFinales, MaximoPlano(base, cond, o, 1, 0).mejor);
    // The same reference run on to exhausted candidates gives a strictly longer list, whose first
    // part equals the engine's cover.
    const auto hastaElFinal = MaximoPlano(base, cond, o, 1, 0, true).mejor;
    ASSERT_GT(hastaElFinal.size(), res.ApuestasFinales.size());
    // The same picks up to the last target covered; the rest cover no target.
    EXPECT_TRUE(
        std::equal(res.ApuestasFinales.begin(), res.ApuestasFinales.end(), hastaElFinal.begin()));
    ComprobarCobertura(cond, res.ApuestasFinales, 1, base);
}

TEST(ReducirMaximo, ByNumberStopsTheOnlyCycleAtTheLimit) {
    const std::string base = "TTTTTT11111111";
    const auto cond = Condicionadas(base, 1000, 4);
    OpcionesReduccion o = Maximo(1, true);
    o.ReduccionPorNumero = 1;
    o.NumeroColumnasReduccion = 20;
    // With cycles off, the only cycle stops on reaching 20 bets even though the targets are not
    // all covered.
    const auto res = ReducirSinCiclos(base, cond, o);
    EXPECT_EQ(res.apuestas, 20);
    EXPECT_EQ(res.CicloActual, 1);
    // Cycles on: runs until a cover of at most the limit (here never), so stop it.
    o.CiclosActivados = 1;
    o.NumeroColumnasReduccion = 200;
    const auto res2 = Reducir(base, cond, o, 50);
    EXPECT_LE(res2.apuestas, 200);
    EXPECT_EQ(res2.CicloActual, 1);  // the first cover is already within the limit
    ComprobarCobertura(cond, res2.ApuestasFinales, 1, base);
}

TEST(ReducirMaximo, ExactCountTrimsOrFillsInAFixedOrder) {
    const std::string base = "TTTTT111111111";
    const auto cond = Condicionadas(base, 1000, 4);
    OpcionesReduccion o = Maximo(1, true);
    o.ReduccionPorNumero = 1;
    o.ApuestasExactasReduccion = 1;
    o.NumeroColumnasReduccion = 200;
    // Exact counts pad to 200 or cut to 10. The cut cover is a prefix of the plain one, and the
    // plain cover is a prefix of the padded one.
    const auto lleno = ReducirSinCiclos(base, cond, o);
    ASSERT_EQ(lleno.apuestas, 200);
    o.NumeroColumnasReduccion = 10;
    const auto corto = ReducirSinCiclos(base, cond, o);
    ASSERT_EQ(corto.apuestas, 10);
    o.NumeroColumnasReduccion = 1000;  // no limit: the plain cover
    o.ApuestasExactasReduccion = 0;
    o.ReduccionPorNumero = 0;
    const auto plano = ReducirSinCiclos(base, cond, o);
    EXPECT_TRUE(std::equal(corto.ApuestasFinales.begin(), corto.ApuestasFinales.end(),
                           plano.ApuestasFinales.begin()));
    EXPECT_TRUE(std::equal(plano.ApuestasFinales.begin(), plano.ApuestasFinales.end(),
                           lleno.ApuestasFinales.begin()));
    // The fill adds distinct conditioned columns that are not bets yet.
    std::vector<Columna> orden = lleno.ApuestasFinales;
    std::sort(orden.begin(), orden.end());
    EXPECT_EQ(std::adjacent_find(orden.begin(), orden.end()), orden.end());
    // ... in the fixed visiting order (generator reset and seeded with 1, N swaps),
    // whatever the seed of the run.
    const FormaSistema f = FormaSistema::DesdeLetras(Letras(base));
    const auto N = f.totalColumnas;
    std::vector<std::int64_t> visita(static_cast<std::size_t>(N));
    for (std::int64_t i = 0; i < N; ++i) visita[static_cast<std::size_t>(i)] = i;
    Aleatorio g;
    g.Reiniciar();
    g.Sembrar(1);
    for (std::int64_t i = 1; i <= N; ++i) {
        const auto j = static_cast<std::int64_t>(std::floor(g.Siguiente() * double(N) + 1));
        std::swap(visita[static_cast<std::size_t>(i - 1)], visita[static_cast<std::size_t>(j - 1)]);
    }
    // The fill walks the visiting order, decodes each system position, and appends conditioned
    // columns that are not bets yet until the size is reached.
    auto relleno = [&](std::vector<Columna> apuestas, std::size_t hasta) {
        for (std::int64_t p : visita) {
            if (apuestas.size() >= hasta) break;
            const Columna c = f.Decodificar(p);
            if (std::find(cond.begin(), cond.end(), c) != cond.end() &&
                std::find(apuestas.begin(), apuestas.end(), c) == apuestas.end())
                apuestas.push_back(c);
        }
        return apuestas;
    };
    EXPECT_EQ(lleno.ApuestasFinales, relleno(plano.ApuestasFinales, 200));
    o.ReduccionPorNumero = 1;
    o.ApuestasExactasReduccion = 1;
    o.NumeroColumnasReduccion = 200;
    o.CiclosActivados = 1;
    o.BusquedaAleatoria = 1;
    o.SemillaReduccion = 999;
    // Random search with several cycles must still end at exactly 200 bets while covering every
    // target.
    const auto otro = Reducir(base, cond, o, 3);
    ASSERT_EQ(otro.apuestas, 200);
    ComprobarCobertura(cond, otro.ApuestasFinales, 1, base);
}

// Three prize steps each add a cover of their own. The sort and adjacent_find check that no bet
// repeats across steps, and every notice reports 3 steps.
TEST(ReducirMaximo, PrizeStepsMakeDisjointCoversOneAfterTheOther) {
    const std::string base = "TTTTT111111111";
    const auto cond = Condicionadas(base, 800, 6);
    OpcionesReduccion o = Maximo(1, true);
    o.NumeroPremiosReduccion = 3;
    std::vector<EstadoReduccion> estados;
    const auto res = ReducirSinCiclos(base, cond, o, &estados);
    ASSERT_EQ(res.final, ResultadoReduccion::Final::Cobertura);
    EXPECT_EQ(res.NumeroPasosPremios, 3);
    std::vector<Columna> orden = res.ApuestasFinales;
    std::sort(orden.begin(), orden.end());
    EXPECT_EQ(std::adjacent_find(orden.begin(), orden.end()), orden.end());
    ComprobarCobertura(cond, res.ApuestasFinales, 1, base);
    bool paso3 = false;
    for (const auto& s : estados) {
        EXPECT_EQ(s.pasos, 3);  // several steps: the window keeps pause off
        paso3 = paso3 || s.paso == 3;
    }
    EXPECT_TRUE(paso3);
    // Radius 0: the first step takes every column, the further steps are dropped.
    o.TipoReduccion = 0;
    const auto todo = ReducirSinCiclos(base, cond, o);
    EXPECT_EQ(todo.NumeroPasosPremios, 1);
    EXPECT_EQ(todo.apuestas, static_cast<std::int64_t>(cond.size()));
}

// Stop and pause, driven from the callback as a window's buttons would be.
TEST(ReducirMaximo, StopKeepsExactlyTheBestCoverOfTheEndedCycles) {
    const std::string base = "TTTTTT11111111";
    const auto cond = Condicionadas(base, 1000, 6);
    auto e = Entrada(base, cond, Maximo(1, true));
    {  // Stop in the first cycle: no cover, unreduced.
        Reductor r(e);
        r.AlCambiar([&](const EstadoReduccion& s) {
            if (s.fase == FaseReduccion::Ciclos) r.Detener();
        });
        const auto res = r.Ejecutar();
        EXPECT_EQ(res.final, ResultadoReduccion::Final::SinCobertura);
        EXPECT_EQ(res.apuestas, static_cast<std::int64_t>(cond.size()));
        EXPECT_TRUE(res.ApuestasFinales.empty());
        EXPECT_EQ(res.CicloActual, 0);
        EXPECT_EQ(res.IntervalosReduccion, RegistrosIntervalos{});
        Modelo m;
        m.ApuestasCondicionadas = cond;
        EXPECT_EQ(AplicarResultado(m, res), "Combinación sin reducir");
        EXPECT_EQ(m.NumeroApuestas, static_cast<std::int64_t>(cond.size()));
    }
    {  // Stop during the third cycle through the caller's flag: the best of 1..2 stays.
        // Trabajo.detener is the caller's stop flag. At the notice for cycle 2, MejorCobertura
        // snapshots the best cover, and the flag then ends the run during cycle 3. The result must
        // equal that snapshot and the reference's 2 cycles; with type 1 the message names "Al 13".
        std::atomic<bool> flag{false};
        Trabajo t;
        t.detener = &flag;
        Reductor r(e);
        std::vector<Columna> mejorAlParar;
        r.AlCambiar([&](const EstadoReduccion& s) {
            if (s.cicloActual == 2 && s.fase == FaseReduccion::Ciclos) {
                mejorAlParar = r.MejorCobertura();
                flag = true;
            }
        });
        const auto res = r.Ejecutar(t);
        EXPECT_EQ(res.final, ResultadoReduccion::Final::Cobertura);
        EXPECT_EQ(res.CicloActual, 2);
        EXPECT_EQ(res.ApuestasFinales, mejorAlParar);
        const auto ref = MaximoPlano(base, cond, e.opciones, 2, 0);
        EXPECT_EQ(res.ApuestasFinales, ref.mejor);
        EXPECT_EQ(res.IntervalosReduccion, ref.registros);
        Modelo m;
        m.ApuestasCondicionadas = cond;
        m.comb.opciones = e.opciones;
        EXPECT_EQ(AplicarResultado(m, res), "Reducción Al 13 realizada con éxito");
        EXPECT_EQ(m.NumeroApuestas, res.apuestas);
        EXPECT_EQ(m.IntervalosReduccion, ref.registros);
    }
}

// Pausar inside the callback only requests a pause; enPausa turns true once the run reaches its
// next pick. An unchanged version after 100 ms shows that nothing moved while held. After
// Continuar and Detener, the final cover is no larger than the one shown while paused.
TEST(ReducirMaximo, PauseHoldsTheRunAndShowsTheBestCover) {
    const std::string base = "TTTTTTT1111111";
    const auto cond = Condicionadas(base, 1000, 6);
    auto e = Entrada(base, cond, Maximo(1, true));
    Reductor r(e);
    std::atomic<bool> pausado{false};
    bool enPausaAlPedirla = true;
    r.AlCambiar([&](const EstadoReduccion& s) {
        if (s.hayCobertura && !pausado) {
            r.Pausar();
            // Asked, not yet reached: the run is here, in its own notice.
            enPausaAlPedirla = r.Estado().enPausa;
            pausado = true;
        }
    });
    std::thread hilo;
    ResultadoReduccion res;
    hilo = std::thread([&] { res = r.Ejecutar(); });
    // Held once the run reaches its next pick, however slowly it gets there.
    EXPECT_TRUE(prueba::EsperarHasta([&] { return r.Estado().enPausa; }));
    EXPECT_FALSE(enPausaAlPedirla);
    const auto a = r.Estado();
    std::this_thread::sleep_for(
        std::chrono::milliseconds(100));  // room for a move that must not come
    const auto b = r.Estado();
    EXPECT_TRUE(b.enPausa);
    EXPECT_EQ(a.cicloActual, b.cicloActual);
    EXPECT_EQ(a.version, b.version);
    const auto mejor = r.MejorCobertura();
    EXPECT_EQ(static_cast<std::int64_t>(mejor.size()), b.apuestas);
    r.Continuar();
    EXPECT_TRUE(prueba::EsperarHasta([&] { return !r.Estado().enPausa; }));
    r.Detener();
    hilo.join();
    EXPECT_EQ(res.final, ResultadoReduccion::Final::Cobertura);
    EXPECT_LE(res.apuestas, static_cast<std::int64_t>(mejor.size()));
    ComprobarCobertura(cond, res.ApuestasFinales, 1, base);
    // Stop while paused also ends the run.
    Reductor r2(e);
    std::atomic<bool> pausado2{false};
    r2.AlCambiar([&](const EstadoReduccion& s) {
        if (s.hayCobertura && !pausado2) {
            r2.Pausar();
            pausado2 = true;
        }
    });
    std::thread boton([&] {
        EXPECT_TRUE(prueba::EsperarHasta([&] { return r2.Estado().enPausa; }));
        r2.Detener();
    });
    EXPECT_EQ(r2.Ejecutar().final, ResultadoReduccion::Final::Cobertura);
    boton.join();
}

// A stop in step 2 before its first cycle ends leaves step 2 uncovered, so the run ends as stopped
// before all prizes, with the full unreduced count.
TEST(ReducirMaximo, StopBeforeAllPrizesLeavesTheSetUnreduced) {
    const std::string base = "TTTTT111111111";
    const auto cond = Condicionadas(base, 900, 6);
    auto e = Entrada(base, cond, Maximo(1, true));
    e.opciones.NumeroPremiosReduccion = 3;
    {  // Stop in step 2 before its first cycle ends.
        Reductor r(e);
        r.AlCambiar([&](const EstadoReduccion& s) {
            if (s.paso == 1 && s.cicloActual >= 1) r.Detener();  // step 1 keeps its cover
            if (s.paso == 2 && s.fase == FaseReduccion::Ciclos && s.cicloActual == 0) r.Detener();
        });
        const auto res = r.Ejecutar();
        EXPECT_EQ(res.final, ResultadoReduccion::Final::DetenidoAntesDePremios);
        EXPECT_EQ(res.apuestas, static_cast<std::int64_t>(cond.size()));
    }
    {  // Stop in every step after its first cycle: each step keeps its cover.
        // Stopping each step right after its first cycle lets every step keep a cover, so the run
        // ends covered.
        Reductor r(e);
        r.AlCambiar([&](const EstadoReduccion& s) {
            if (s.cicloActual >= 1) r.Detener();
        });
        const auto res = r.Ejecutar();
        EXPECT_EQ(res.final, ResultadoReduccion::Final::Cobertura);
        ComprobarCobertura(cond, res.ApuestasFinales, 1, base);
    }
}

TEST(ReducirMaximo, StopDuringTheReplayEndsBeforeAnyCover) {
    const std::string base = "TTTTT111111111";
    const auto cond = Condicionadas(base, 900, 6);
    auto e = Entrada(base, cond, Maximo(1, true));
    e.opciones.CicloInicialReduccion = 1000;
    // Detener before Ejecutar is seen during the replay, so no cycle ever runs. With one prize
    // that is a plain result without a cover; with 3 prizes it counts as a stop before all prizes.
    for (int premios : {1, 3}) {
        e.opciones.NumeroPremiosReduccion = premios;
        Reductor r(e);
        r.Detener();  // seen at the replay's first test, cycle 200
        const auto res = r.Ejecutar();
        // With several prizes the first step has no cover yet: stopped before all prizes.
        EXPECT_EQ(res.final, premios > 1 ? ResultadoReduccion::Final::DetenidoAntesDePremios
                                         : ResultadoReduccion::Final::SinCobertura)
            << premios;
        EXPECT_EQ(res.apuestas, static_cast<std::int64_t>(cond.size()));
        EXPECT_TRUE(res.ApuestasFinales.empty());
        EXPECT_FALSE(r.Estado().hayCobertura);
    }
}

TEST(ReducirMaximo, RefusesWhatItCannotRun) {
    const std::string base = "TTTT1111111111";
    const auto cond = Condicionadas(base, 1000, 6);
    auto e = Entrada(base, cond, Maximo(1, true));
    // The targets were drawn from another base, so the engine refuses them instead of running.
    e.PronosticoBase = Letras("TTT11111111111");  // the columns are not of this base
    EXPECT_EQ(Reductor(e).Ejecutar().final, ResultadoReduccion::Final::EntradaNoValida);
}

// 125.4 seconds shows as 2 minutes and 5 seconds (2*60+5). The separator set on Separadores()
// supplies the decimal mark in "12,5".
TEST(Reductor, CycleTimeText) {
    EXPECT_EQ(TextoTiempoCiclo(0.7), "0 seg.");
    EXPECT_EQ(TextoTiempoCiclo(125.4), "2 min. 5 seg.");
    Separadores().decimal = ',';
    EXPECT_EQ(TextoTiempoCiclo(12.5), "12,5 seg.");
}

}  // namespace
}  // namespace mv
