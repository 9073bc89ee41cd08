#pragma once
// The client of the operator's draw-data service: one GET per query, a JSON array whose
// one element is the draw (weekday, date, id, collection, jackpot, combination and the
// winners and prize per winner of categories 15..10), turned into the texts of the prize
// calculator's draw block. Blocking: call it off the user-interface thread.
#include <array>
#include <chrono>
#include <optional>
#include <string>

#include "results/ficheros_premios.h"

namespace mv {

// Game code of La Quiniela at the service.
inline constexpr const char* kJuegoQuiniela = "LAQU";

enum class ModoSorteo { Fecha = 1, Ultimo = 2, Anterior = 3, Siguiente = 4 };

// The address of a query: base (a "/" added when missing), "servicios/", the mode's path
// and query; the values are percent-encoded. `fecha` is the eight digits YYYYMMDD (mode
// Fecha), `idSorteo` the draw shown (modes Anterior and Siguiente).
std::string DireccionSorteo(const std::string& base, ModoSorteo modo, const std::string& fecha,
                            const std::string& idSorteo);

struct FechaSorteo {
    int anio = 0, mes = 0, dia = 0;
};
// The check of "Consultar" on the texts of the day, month and year boxes against today:
// an empty text when the draw can be asked for (then `fecha` holds its eight digits), else
// the error to show. The year has four digits.
std::string ComprobarFechaConsulta(const std::string& dia, const std::string& mes,
                                   const std::string& anio, const FechaSorteo& hoy,
                                   std::string& fecha);

struct ResultadoSorteo {
    enum class Estado { Correcto, SinDatos, Error };
    Estado estado = Estado::Error;
    std::string mensaje;  // the error to show unless Correcto
    // Filled before a later failure too: the weekday item ("--", "L" .. "D") and the
    // draw's date as the boxes show it ("0000", "00", "00"; not for mode Fecha).
    std::optional<std::string> diaSemana;
    std::optional<std::array<std::string, 3>> fecha;  // year, month, day
    // When Correcto: the boxes of the draw block and of the draw prizes block.
    std::string idSorteo;     // "0" otherwise
    std::string recaudacion;  // bets × price, "#,##0.00", then "*" when the collection is null
    std::string bote;         // "#,##0.00"
    std::string combinacion;  // without blanks
    PremiosSorteo premios;    // winners "#,#,0", prizes "#,##0.00"; missing categories 0
};

// The largest reply the service's client takes (bytes after decompression).
inline constexpr std::size_t kRespuestaMaximaSorteo = 4u * 1024u * 1024u;

// Reads the service's reply (numbers are taken from their text, never through a binary
// float). `precio` is the price of one bet.
ResultadoSorteo LeerRespuestaSorteo(const std::string& cuerpo, ModoSorteo modo, double precio);

// Sends the query and reads the reply. A failure to connect, a time-out, a status outside
// 200..299, a reply that is not JSON or lacks a member: "ERROR AL LEER EL FICHERO DE
// SORTEOS (" description ")"; no draw or more than one: "ERROR: NO HAY DATOS DISPONIBLES
// DEL SORTEO PARA LA FECHA INTRODUCIDA".
ResultadoSorteo ConsultarSorteo(
    const std::string& base, ModoSorteo modo, const std::string& fecha, const std::string& idSorteo,
    double precio, std::chrono::milliseconds tiempoMaximo = std::chrono::milliseconds(30000));

}  // namespace mv
