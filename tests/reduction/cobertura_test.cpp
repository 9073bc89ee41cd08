/*
 * Checks the gain table of the covering reduction against counts made by brute force over small
 * systems built from letter strings. Each case builds a Montaje: the developed system, a seeded
 * random share of its columns as targets, and a table given those targets. Each test then calls
 * Inicializar with its own flags before reading any cell. Celdas, Lineales and GananciaMaxima are
 * compared with Distancia counts over every pair of columns. Later tests cover the progress
 * callback of Inicializar, the two ways of covering (CubrirColumna and CubrirVecinos), and
 * Restaurar, after which Celdas must equal Lineales again.
 */
#include "reduction/cobertura.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "support/sistemas_prueba.h"

namespace mv {
namespace {

using prueba::Distancia;
using prueba::Letras;

// One case: a system written as letters, the covering radius, and the share of columns drawn as
// targets, in thousandths.
struct Caso {
    const char* base;
    int radio;
    int porMil;  // share of the system that are targets
};

// Radii run from 0, where a column reaches only itself, up to 4. A share of 1000 makes every
// column a target, because a draw modulo 1000 is always below it.
const Caso kCasos[] = {
    {"TTTT1111111111", 0, 500},  {"TTTT1111111111", 1, 400}, {"TTTT1111111111", 2, 150},
    {"1D3V1T1X2T1111", 1, 300},  {"1D3V1T1X2T1111", 2, 600}, {"1D3V1T1X2T1111", 3, 100},
    {"TD3VT111111111", 1, 1000}, {"TTTTT111111111", 3, 50},  {"DDDDDDD1111111", 4, 250},
};

// Draws one number per column from a Mersenne Twister seeded with semilla and keeps column i when
// the draw modulo 1000 is below porMil, so 500 keeps about half. The same seed always gives the
// same ascending list.
std::vector<std::int32_t> Objetivos(const FormaSistema& f, int porMil, unsigned semilla) {
    std::mt19937 g(semilla);
    std::vector<std::int32_t> v;
    for (std::int64_t i = 0; i < f.totalColumnas; ++i)
        if (static_cast<int>(g() % 1000) < porMil) v.push_back(static_cast<std::int32_t>(i));
    // A share small enough to draw nothing still yields column 0, so the target list is never
    // empty.
    if (v.empty()) v.push_back(0);
    return v;
}

// A case set up: its system, every column of it, a share of it as the targets, and a
// table over those targets, not yet initialised.
struct Montaje {
    // Members are built in declaration order, and sis, obj and t are all built from f, so f must
    // stay first.
    FormaSistema f;
    std::vector<Columna> sis;
    std::vector<std::int32_t> obj;
    TablaGanancias t;
    Montaje(const Caso& c, unsigned semilla)
        : f(FormaSistema::DesdeLetras(Letras(c.base))),
          sis(f.Desarrollar()),
          obj(Objetivos(f, c.porMil, semilla)),
          t(f, c.radio) {
        // Only the targets are set here; each test calls Inicializar itself with the flags it
        // needs.
        t.FijarObjetivos(obj);
    }
};

// The gains of the whole system counted the plain way: targets within the radius.
std::vector<std::int32_t> GananciasBrutas(const FormaSistema& f, int r,
                                          const std::vector<std::uint8_t>& abierto) {
    // For each column a, counts the open columns b within distance r, over all N² pairs. When
    // abierto marks the targets, the result is the initial gain of every column.
    const auto sis = f.Desarrollar();
    std::vector<std::int32_t> g(sis.size(), 0);
    for (std::size_t a = 0; a < sis.size(); ++a)
        for (std::size_t b = 0; b < sis.size(); ++b)
            if (abierto[b] && Distancia(sis[a], sis[b]) <= r) ++g[a];
    return g;
}

TEST(TablaGanancias, InitialGainsCountTheTargetsInEverySphere) {
    unsigned semilla = 1;
    for (const auto& c : kCasos) {
        // The seed grows with each case, so each case draws a different target set.
        Montaje m(c, semilla++);
        auto& [f, sis, obj, t] = m;
        std::vector<std::uint8_t> es(static_cast<std::size_t>(f.totalColumnas), 0);
        for (auto o : obj) es[static_cast<std::size_t>(o)] = 1;
        const auto bruto = GananciasBrutas(f, c.radio, es);
        for (bool internas : {false, true}) {
            // With the first flag false the cells hold gains; the next test shows that true leaves
            // target marks instead.
            ASSERT_TRUE(t.Inicializar(false, internas, nullptr));
            // When every column is a target, every cell must equal the sphere size, the number of
            // columns within the radius of any column.
            if (t.TodasSonObjetivo()) {
                EXPECT_EQ(t.Celdas(),
                          std::vector<std::int32_t>(bruto.size(),
                                                    static_cast<std::int32_t>(t.TamanoEsfera())));
            }
            EXPECT_EQ(t.Celdas(), bruto) << c.base << " r" << c.radio;
            EXPECT_EQ(t.Lineales(), bruto);
            // With internal candidates only targets can be picked, so the expected maximum is
            // taken over target columns alone.
            std::int32_t maximo = 0;
            for (std::size_t k = 0; k < bruto.size(); ++k)
                if (!internas || es[k]) maximo = std::max(maximo, bruto[k]);
            EXPECT_EQ(t.GananciaMaxima(), maximo)
                << c.base << (internas ? " internas" : " externas");
            // The same table is emptied before it is initialised again in the other mode.
            t.Vaciar();
        }
    }
}

TEST(TablaGanancias, MaximoWithInternalCandidatesKeepsTargetMarks) {
    const FormaSistema f = FormaSistema::DesdeLetras(Letras("1D3V1T1X2T1111"));
    TablaGanancias t(f, 2);
    const auto obj = Objetivos(f, 300, 9);
    t.FijarObjetivos(obj);
    // With the first flag true the cells are target marks, 1 on a target and 0 elsewhere, so the
    // maximum is 1.
    ASSERT_TRUE(t.Inicializar(true, true, nullptr));
    std::vector<std::int32_t> esperado(static_cast<std::size_t>(f.totalColumnas), 0);
    for (auto o : obj) esperado[static_cast<std::size_t>(o)] = 1;
    EXPECT_EQ(t.Celdas(), esperado);
    EXPECT_EQ(t.GananciaMaxima(), 1);
    // Every column a target: every cell and the maximum are the sphere size, in either mode.
    std::vector<std::int32_t> todos;
    for (std::int32_t i = 0; i < f.totalColumnas; ++i) todos.push_back(i);
    t.FijarObjetivos(todos);
    bool llamado = false;
    // This callback returns true, which would stop Inicializar, so ASSERT_TRUE together with
    // llamado staying false shows it was never asked.
    ASSERT_TRUE(t.Inicializar(true, true, [&](std::int64_t, int) { return llamado = true; }));
    EXPECT_FALSE(llamado);
    EXPECT_TRUE(t.TodasSonObjetivo());
    EXPECT_EQ(t.GananciaMaxima(), TamanoEsfera(2, 3, 2));
    for (auto v : t.Celdas()) ASSERT_EQ(v, TamanoEsfera(2, 3, 2));
}

TEST(TablaGanancias, GainCountStopsOnlyAtMultiplesOf300) {
    const FormaSistema f = FormaSistema::DesdeLetras(Letras("TTTTTTT1111111"));  // 2187 columns
    TablaGanancias t(f, 1);
    t.FijarObjetivos(Objetivos(f, 500, 3));
    std::vector<std::int64_t> posiciones;
    std::vector<int> porcentajes;
    // The callback receives the position reached and the truncated percentage; returning false
    // lets the count go on. With 2187 columns it is asked at each multiple of 300 below that,
    // seven times.
    ASSERT_TRUE(t.Inicializar(false, false, [&](std::int64_t p, int pct) {
        posiciones.push_back(p);
        porcentajes.push_back(pct);
        return false;
    }));
    EXPECT_EQ(posiciones, (std::vector<std::int64_t>{300, 600, 900, 1200, 1500, 1800, 2100}));
    EXPECT_EQ(porcentajes.front(), 13);  // 300 / 2187 = 13.7 %, truncated
    posiciones.clear();
    // Returning true at 600 stops the count: Inicializar returns false, and 600 is the last
    // position asked.
    EXPECT_FALSE(t.Inicializar(false, false, [&](std::int64_t p, int) {
        posiciones.push_back(p);
        return p == 600;
    }));
    EXPECT_EQ(posiciones.back(), 600);
    // Fewer than 300 columns: never asked.
    const FormaSistema chica = FormaSistema::DesdeLetras(Letras("TTTTT111111111"));
    TablaGanancias u(chica, 1);
    u.FijarObjetivos(Objetivos(chica, 500, 4));
    // A callback that always asks to stop is never reached here, so Inicializar still succeeds.
    EXPECT_TRUE(u.Inicializar(false, false, [](std::int64_t, int) { return true; }));
}

TEST(TablaGanancias, CubrirColumnaClosesTheOpenCellsOfTheSphereAndCountsThem) {
    for (const auto& c : kCasos) {
        Montaje m(c, 11);
        auto& [f, sis, obj, t] = m;
        // In mark mode the open cells are exactly the targets, so abierto starts as the target
        // set.
        ASSERT_TRUE(t.Inicializar(true, true, nullptr));
        std::vector<std::uint8_t> abierto(sis.size(), 0);
        for (std::size_t k = 0; k < sis.size(); ++k)
            abierto[k] = t.Celda(static_cast<std::int32_t>(k)) > 0;
        // Covers every third target. The expected count starts at 1 for p itself, adds each other
        // open cell within the radius, and closes those cells in the mirror.
        for (std::size_t i = 0; i < obj.size(); i += 3) {
            const std::int32_t p = obj[i];
            std::int32_t esperado = 1;
            for (std::size_t k = 0; k < sis.size(); ++k)
                if (k != static_cast<std::size_t>(p) && abierto[k] &&
                    Distancia(sis[k], sis[static_cast<std::size_t>(p)]) <= c.radio) {
                    ++esperado;
                    abierto[k] = 0;
                }
            abierto[static_cast<std::size_t>(p)] = 0;
            ASSERT_EQ(t.CubrirColumna(p), esperado) << c.base;
            // After each cover, every cell must be open in the table exactly when it is open in
            // the mirror.
            for (std::size_t k = 0; k < sis.size(); ++k)
                ASSERT_EQ(t.Celda(static_cast<std::int32_t>(k)) > 0, abierto[k] != 0);
        }
        // The restore brings back the initial state in one copy.
        t.Restaurar();
        EXPECT_EQ(t.Celdas(), t.Lineales());
    }
}

TEST(TablaGanancias, CubrirVecinosKeepsExactGainsOfTheUncoveredTargets) {
    for (const auto& c : kCasos) {
        Montaje m(c, 21);
        auto& [f, sis, obj, t] = m;
        // Gain mode with external candidates, so picks may fall on any column of the system.
        ASSERT_TRUE(t.Inicializar(false, false, nullptr));
        std::vector<std::uint8_t> sinCubrir(sis.size(), 0);
        for (auto o : obj) sinCubrir[static_cast<std::size_t>(o)] = 1;
        std::mt19937 g(5);
        for (int ronda = 0; ronda < 2; ++ronda) {
            // Picks anywhere in the system (external candidates), some inside spheres
            // already covered, so that a target near two picks is lowered once.
            for (int k = 0; k < 12; ++k) {
                // The same generator seed is used for every case, and the second round continues
                // the same draw sequence.
                const auto p = static_cast<std::int32_t>(g() % sis.size());
                t.CubrirVecinos(p);
                for (std::size_t x = 0; x < sis.size(); ++x)
                    if (Distancia(sis[x], sis[static_cast<std::size_t>(p)]) <= c.radio)
                        sinCubrir[x] = 0;
                // After every pick the cells must equal gains recounted from the columns still
                // uncovered.
                ASSERT_EQ(t.Celdas(), GananciasBrutas(f, c.radio, sinCubrir))
                    << c.base << " r" << c.radio;
                for (auto o : obj)
                    ASSERT_EQ(t.EstaSinCubrir(o), sinCubrir[static_cast<std::size_t>(o)] != 0);
            }
            // A new cycle starts from the initial gains with nothing covered.
            t.Restaurar();
            EXPECT_EQ(t.Celdas(), t.Lineales());
            // The mirror is reset to match: every target uncovered again.
            for (auto o : obj) sinCubrir[static_cast<std::size_t>(o)] = 1;
        }
    }
}

}  // namespace
}  // namespace mv
