#pragma once
// The round and season lists of the combo boxes.
#include <string>
#include <vector>

namespace mv {

// "1" .. "99".
std::vector<std::string> ListaJornadas();
// "1990/1991" .. "2050/2051".
std::vector<std::string> ListaTemporadas();
// January to July belong to the season that ends in the year; August on, to the one
// that starts in it.
std::string TemporadaDeFecha(int anio, int mes);
// The season of today's local date.
std::string TemporadaActual();

}  // namespace mv
