/*
 * Checks the plain-text prize report that TextoInformePremios builds from a DatosInformePremios
 * record. The fixture sets the separators to comma and period before each test and clears them
 * after. The whole report is compared line by line, with CRLF endings, and the ticket count is
 * checked on its own.
 */
#include "results/informe_premios.h"

#include <gtest/gtest.h>

#include "common/formato.h"

namespace mv {
namespace {

class InformePremios : public ::testing::Test {
  protected:
    // The expected texts need "12,75" for the sum invested and "1.001" for grouped ticket counts.
    // Clearing the separators in TearDown keeps later tests from inheriting them.
    void SetUp() override { Separadores() = {',', '.'}; }
    void TearDown() override { Separadores() = {}; }
};

TEST_F(InformePremios, WholeTextOfADrawWithPrizes) {
    DatosInformePremios d;
    // The trailing blank is not kept: the date prints as 13/09/2015.
    d.dia = "13 ";
    d.mes = "09";
    d.anio = "2015";
    d.diaSemana.assign(1, 'D');  // (GCC 12 warns falsely on assigning a one-letter literal)
    d.recaudacion = "750.000,00*";
    d.bote = "1.500.000,00";
    d.combinacion = "1-X-2-1-1-X-2-2-1-X-1-1-2-X-M2";
    // Six categories, 15 down to 10. The eleven-digit count for 12 fills its column, so the row
    // reads "123456789012,00" with no gap before the prize.
    d.aciertos = {"0", "0", "3", "12345678901", "0", "0"};
    // The prize texts are printed as given: "1234.56" stays ungrouped and keeps its period.
    d.premios = {"0,00", "0,00", "1234.56", "2,00", "0,00", "0,00"};
    d.total = "3.703,68";
    d.porcentaje = "29629,44%";
    d.fichero = "mi base.xml";
    // The "Apuesta Escrutada" line shows codes 0, 1 and 2 written as 1, X and 2, and the fifteenth
    // value 15 written as M2.
    d.columnaGanadora = {0, 1, 2, 0, 0, 1, 2, 2, 0, 1, 0, 0, 2, 1, 15};
    // The amount invested is 17 × 0.75 = 12.75, shown as "12,75". The ticket count is 17 / 8 =
    // 2.125, rounded up to 3.
    d.numeroApuestas = 17;
    d.precio = 0.75;
    EXPECT_EQ(TextoInformePremios(d),
              "DATOS SORTEO\r\n"
              "------------\r\n"
              "Fecha Sorteo          : 13/09/2015\r\n"
              "Día Sorteo            : D\r\n"
              "Recaudación           : 750.000,00* Euros\r\n"
              "Bote                  : 1.500.000,00 Euros\r\n"
              "Combinación Ganadora  : 1X211X221X112XM2\r\n"
              "\r\n"
              "COMBINACION ACTUAL\r\n"
              "------------------\r\n"
              "Fichero Escrutado     : mi base.xml\r\n"
              "Apuesta Escrutada     : 1X211X221X112XM2\r\n"
              "Total Apuestas        : 17\r\n"
              "Total Boletos         : 3\r\n"
              "\r\n"
              "RESULTADOS\r\n"
              "----------\r\n"
              "Categoría NºPremios Euros\r\n"
              "15        0         0,00\r\n"
              "14        0         0,00\r\n"
              "13        3         1234.56\r\n"
              "12        123456789012,00\r\n"
              "11        0         0,00\r\n"
              "10        0         0,00\r\n"
              "\r\n"
              "Invertido             : 12,75 Euros\r\n"
              "Total Cobrado         : 3.703,68 Euros\r\n"
              "Porcentaje Recuperado : 29629,44%\r\n");
}

TEST_F(InformePremios, TicketsAreBetsByEightRoundedUp) {
    // Three of these cases are 16 / 8 = 2 exactly, zero bets giving zero tickets, and 8001 / 8 =
    // 1000.125 rounded up to 1001, grouped as "1.001".
    for (auto [apuestas, boletos] : {std::pair{17, "3"}, {16, "2"}, {0, "0"}, {8001, "1.001"}}) {
        DatosInformePremios d;
        d.numeroApuestas = apuestas;
        const std::string t = TextoInformePremios(d);
        EXPECT_NE(t.find("Total Boletos         : " + std::string(boletos) + "\r\n"),
                  std::string::npos)
            << apuestas;
    }
}

}  // namespace
}  // namespace mv
