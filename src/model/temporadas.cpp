/*
 * Builds the fixed round and season labels for the combo boxes and maps a month to its season;
 * TemporadaActual reads the local clock and passes the date on to TemporadaDeFecha.
 */
#include "model/temporadas.h"

#include <ctime>

namespace mv {

std::vector<std::string> ListaJornadas() {
    std::vector<std::string> v;
    for (int j = 1; j <= 99; ++j) v.push_back(std::to_string(j));
    return v;
}

std::vector<std::string> ListaTemporadas() {
    std::vector<std::string> v;
    for (int y = 1990; y <= 2050; ++y) v.push_back(std::to_string(y) + "/" + std::to_string(y + 1));
    return v;
}

std::string TemporadaDeFecha(int anio, int mes) {
    // Example: anio 2024 with mes 7 gives 2023/2024, and mes 8 gives 2024/2025.
    const int inicio = mes <= 7 ? anio - 1 : anio;
    return std::to_string(inicio) + "/" + std::to_string(inicio + 1);
}

std::string TemporadaActual() {
    const std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    return TemporadaDeFecha(local.tm_year + 1900, local.tm_mon + 1);
}

}  // namespace mv
