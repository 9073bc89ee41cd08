// The texts of the reduction's views: sign percentages, coverage intervals, the report.
#include <gtest/gtest.h>

#include "common/formato.h"
#include "reduction/informe_reduccion.h"
#include "reduction/intervalos_lista.h"
#include "reduction/porcentajes_reduccion.h"

namespace mv {
namespace {

class Vistas : public ::testing::Test {
  protected:
    // Every expected text uses a comma as decimal separator. SetUp sets it on the shared
    // Separadores(), and TearDown restores the saved copy for the tests that run after.
    void SetUp() override {
        guardado_ = Separadores();
        Separadores().decimal = ',';
    }
    void TearDown() override { Separadores() = guardado_; }
    SeparadoresNumero guardado_;
};

TEST_F(Vistas, PercentageTextsRoundHalvesToEvenAndGuardEmptySides) {
    // At most two decimals, with trailing zeros dropped: 1 of 8 is 12,5 and 2 of 4 is 50.
    EXPECT_EQ(TextoPorcentaje(1, 8), "12,5 %");
    EXPECT_EQ(TextoPorcentaje(1, 3), "33,33 %");
    EXPECT_EQ(TextoPorcentaje(2, 4), "50 %");
    EXPECT_EQ(TextoPorcentaje(0, 7), "0 %");
    EXPECT_EQ(TextoPorcentaje(0, 0), "0 %");  // no bets: 0, never a division by zero
    // Exact halves of the counts' ratio, whichever side of them the nearest double lies.
    EXPECT_EQ(TextoPorcentaje(23, 4000), "0,58 %");
    EXPECT_EQ(TextoPorcentaje(1031, 4000), "25,78 %");
    EXPECT_EQ(TextoPorcentaje(1, 20000), "0 %");
    // Percentages mode: the count in the tooltip; leaders highlighted, ties included.
    auto v = MostrarPartido({3, 0, 3}, true);
    // Six bets: 3 is 50 %, and signs 1 and 2 tie for the lead, so both get kFondoMayor.
    EXPECT_EQ(v.texto[0], "50 %");
    EXPECT_EQ(v.ayuda[0], "3");
    EXPECT_EQ(v.fondo[0], kFondoMayor);
    EXPECT_EQ(v.fondo[1], 0u);  // no bet: keeps its own background
    EXPECT_EQ(v.fondo[2], kFondoMayor);
    v = MostrarPartido({5, 2, 1}, false);
    // Counts mode swaps text and tooltip: 2 is shown, and 2 of 8 appears as 25 %. A sign with bets
    // that does not lead gets kFondoConApuestas.
    EXPECT_EQ(v.texto[1], "2");
    EXPECT_EQ(v.ayuda[1], "25 %");
    EXPECT_EQ(v.fondo[1], kFondoConApuestas);
    v = MostrarPartido({0, 0, 0}, false);
    EXPECT_EQ(v.ayuda[2], "0 %");
    EXPECT_EQ(v.fondo[0], 0u);
}

TEST_F(Vistas, DeviationGradesTheLargestDropOfTheWholePercentages) {
    struct Caso {
        std::array<std::int32_t, 3> antes, despues;
        unsigned color;
    };
    // Each case gives sign counts before and after. Both are turned into whole percentages, and
    // the largest drop sets the colour: above 7 large, 4 to 7 medium, 3 or less small. A rise of
    // 10 with drops of 5 grades on the 5.
    const Caso casos[] = {
        {{50, 30, 20}, {40, 35, 25}, kDesviacionGrande},   // 10, -5, -5
        {{40, 30, 30}, {50, 25, 25}, kDesviacionMedia},    // -10, 5, 5
        {{57, 23, 20}, {50, 30, 20}, kDesviacionMedia},    // exactly 7
        {{53, 27, 20}, {50, 30, 20}, kDesviacionPequena},  // exactly 3
        {{58, 22, 20}, {50, 30, 20}, kDesviacionGrande},   // 8
        {{54, 26, 20}, {50, 30, 20}, kDesviacionMedia},    // 4
        {{1, 1, 1}, {0, 0, 0}, kDesviacionGrande},         // 33 against an empty side
        {{0, 0, 0}, {0, 0, 0}, kDesviacionPequena},
    };
    for (const auto& c : casos) EXPECT_EQ(CalcularDesviacion(c.antes, c.despues).color, c.color);
    EXPECT_EQ(CalcularDesviacion({1, 1, 1}, {1, 1, 1}).ayuda, "Desviación pequeña o nula");
    // 1 of 8 is 12,5 % and counts as 12; 3 of 8 is 37,5 % and counts as 38.
    EXPECT_EQ(CalcularDesviacion({20, 0, 80}, {1, 0, 7}).color, kDesviacionGrande);  // 20 - 12
    EXPECT_EQ(CalcularDesviacion({45, 0, 55}, {3, 0, 5}).color, kDesviacionMedia);   // 45 - 38
}

TEST_F(Vistas, ExportWritesTheCaptionsPaddedWithoutMatchNumbers) {
    std::array<std::array<std::string, 3>, kPartidos> cuentas;
    std::array<std::array<std::string, 3>, kPartidos> porcentajes;
    for (auto& f : cuentas) f = {"120", "45", "35"};
    for (auto& f : porcentajes) f = {"60 %", "22,5 %", "17,5 %"};
    const std::string a = TextoExportar("Antes de Reducir", cuentas);
    const std::string b = TextoExportar("Después de Reducir", porcentajes);
    std::string esperadoA = "Antes de Reducir\r\n";
    std::string esperadoB = "Después de Reducir\r\n";
    // Counts fill eight characters; percentages lose their " %" and fill six. Each line ends in
    // CRLF.
    for (int m = 0; m < kPartidos; ++m) {
        esperadoA += "120     45      35      \r\n";
        esperadoB += "60    22,5  17,5  \r\n";
    }
    EXPECT_EQ(a, esperadoA);
    EXPECT_EQ(b, esperadoB);
}

TEST_F(Vistas, IntervalLinesAndTheSelectedBestRelation) {
    RegistrosIntervalos r{};
    r[1] = {5, 100};
    r[2] = {9, 200};
    r[3] = {12, 300};
    r[4] = {30, 400};
    // With 200 bets and 2000 columns in all, records 1 to 4 give relations 2,5, 5,5, 9 and 5
    // (column share minus bet share). Record 3, line index 2, is therefore the best.
    const auto l = ConstruirIntervalos(r, 200, 2000);
    ASSERT_EQ(l.lineas.size(), 4u);
    // Record 3: 12 bets of 200 (6 %), 300 columns of 2000 (15 %), relation 9.
    EXPECT_EQ(l.lineas[2], "     3.         12 -- 006,00%          300 -- 015,00%       09,00%");
    EXPECT_EQ(l.seleccion, 2);
    // Equal best relations: the later wins; all negative: the first line.
    RegistrosIntervalos iguales{};
    iguales[1] = {10, 100};
    iguales[2] = {20, 200};
    // Both relations are 0 (10 % of bets and 10 % of columns, then 20 % and 20 %), so the later
    // line, index 1, is selected.
    EXPECT_EQ(ConstruirIntervalos(iguales, 100, 1000).seleccion, 1);
    RegistrosIntervalos negativos{};
    negativos[1] = {50, 10};
    negativos[2] = {90, 20};
    // Record 1 is 50 % of bets against 1 % of columns, -49; record 2 is 90 % against 2 %, -88.
    const auto n = ConstruirIntervalos(negativos, 100, 1000);
    EXPECT_EQ(n.seleccion, 0);
    EXPECT_NE(n.lineas[0].find("-49,00%"), std::string::npos);
    // Nothing recorded (a plain conditioning run): no lines, nothing selected.
    const auto vacia = ConstruirIntervalos(RegistrosIntervalos{}, 81, 81);
    EXPECT_TRUE(vacia.lineas.empty());
    EXPECT_EQ(vacia.seleccion, -1);
    // Two decimals, and an integer part longer than 3 digits is kept whole.
    EXPECT_EQ(FormatoCeros(1234.5, 3), "1234,50");
    // 23 bets of 4000 and 1031 columns of 4000 lie exactly on halves: 0,58 and 25,78.
    RegistrosIntervalos medios{};
    medios[1] = {23, 1031};
    EXPECT_EQ(ConstruirIntervalos(medios, 4000, 4000).lineas[0],
              "     1.         23 -- 000,58%         1031 -- 025,78%       25,20%");
}

TEST_F(Vistas, ReportTextOfTheDefaultOptions) {
    OpcionesReduccion o;
    CombinacionInforme c;
    const std::string letras = "TT1DDXDD2D11111";
    // PronosticoBase takes all fifteen letters, and the report prints them after the triples and
    // doubles captions.
    std::copy(letras.begin(), letras.end(), c.PronosticoBase.begin());
    c.triples = "2 Triples";
    c.dobles = "5 Dobles";
    c.apuestas = "1.234";
    c.euros = "925,50";
    const std::string esperado =
        "PARAMETROS REDUCCION\r\n"
        "--------------------\r\n"
        "Tipo             : Al 13\r\n"
        "Método           : Redola 1.2m\r\n"
        "SEC              : 60\r\n"
        "Reductoras       : Externas\r\n"
        "Por Porcentaje   : 100%\r\n"
        "Apuestas Exactas : No\r\n"
        "Nº Premios       : 1\r\n"
        "\r\n"
        "OPCIONES AVANZADAS\r\n"
        "------------------\r\n"
        "Nº Ciclo Inicial : 0\r\n"
        "Modo Aleatorio   : No\r\n"
        "Más Variantes    : No\r\n"
        "\r\n"
        "COMBINACION ACTUAL\r\n"
        "------------------\r\n"
        "Pronóstico       : 2 Triples y 5 Dobles (TT1DDXDD2D11111)\r\n"
        "Nº Apuestas      : 1.234\r\n"
        "Precio           : 925,50 Euros\r\n";
    EXPECT_EQ(TextoInformeReduccion(o, c), esperado);
    // Random mode with a typed seed, then with a drawn one; by number of bets.
    o.BusquedaAleatoria = 1;
    o.SemillaReduccion = 123;
    o.ReduccionPorNumero = 1;
    o.NumeroColumnasReduccion = 40;
    std::string t = TextoInformeReduccion(o, c);
    EXPECT_NE(t.find("Por Nº Apuestas  : 40\r\n"), std::string::npos);
    EXPECT_NE(t.find("Modo Aleatorio   : Si\r\n-Semilla Usada   : 123\r\n-Semilla Generada: -\r\n"),
              std::string::npos);
    o.SemillaReduccion = 0;
    o.UltimaSemilla = "4711";
    t = TextoInformeReduccion(o, c);
    EXPECT_NE(t.find("-Semilla Usada   : 0\r\n-Semilla Generada: 4711\r\n"), std::string::npos);
}

}  // namespace
}  // namespace mv
