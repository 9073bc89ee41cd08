#pragma once
// The guarantees of a bet set: every outcome of a measured system taken in turn as the
// result, its hit histogram, grouped into prize profiles (same guarantee, same number
// of bets at it), sorted, summed per guarantee level, and the report text.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "common/columna.h"
#include "common/trabajo.h"

namespace mv {

inline constexpr int kNivelesAciertos = 15;  // hit levels 0..14

struct PerfilGarantias {
    std::int32_t frecuencia = 0;                           // FrecuenciaPerfil
    std::array<std::int32_t, kNivelesAciertos> maximos{};  // MaximosPerfil(h)
    std::array<std::int32_t, kNivelesAciertos> minimos{};  // MinimosPerfil(h)
    int Garantia() const;  // the highest level with a maximum above 0; -1 when none
};

struct ResultadoGarantias {
    enum class Estado { Completado, Detenido, SinApuestas };
    Estado estado = Estado::Completado;
    std::vector<PerfilGarantias> perfiles;                    // in report order
    std::array<PerfilGarantias, kNivelesAciertos> agregados;  // per guarantee level
    std::int64_t resultados = 0;                              // N
    std::string informe;                                      // empty unless completed
};

// The measured outcomes: the whole system of a base (signs allowed per match, in the
// system's order: match 1 slowest, signs "1", "X", "2"), or a list of columns.
struct ResultadosGarantias {
    const std::vector<Columna>* columnas = nullptr;     // CONDICIONADO
    std::array<std::array<bool, 3>, kPartidos> base{};  // TOTAL, when columnas is null
};

// Runs the guarantees of `apuestas` (matches 1..14 only) over the outcomes. Progress
// ("Calculando garantías ...", outcomes done) and the stop flag at every 800th
// outcome; stopped: no sort, no aggregate, no report. The counts of every outcome come
// from a whole-space table when outcomes times bets is large, otherwise from the plain
// comparison; both give the same report.
ResultadoGarantias CalcularGarantias(const std::vector<Columna>& apuestas,
                                     const ResultadosGarantias& resultados,
                                     const Trabajo& trabajo = {});

// The exchange sort of the profiles by frequency, largest first, exactly as specified
// for equal frequencies (an exchange can carry a row past rows of equal frequency).
void OrdenarPerfiles(std::vector<PerfilGarantias>& perfiles);

// The padding helper of the report: exactly `ancho` characters, "D" left-aligned, "I"
// right-aligned. A text wider than its column is written whole after one blank; an
// empty one gives `ancho` blanks.
std::string AjustarTexto(const std::string& texto, int ancho, const std::string& lado);

// The report text of a finished run.
std::string DesglosarGarantias(const std::vector<PerfilGarantias>& perfiles,
                               const std::array<PerfilGarantias, kNivelesAciertos>& agregados,
                               std::int64_t resultados);

// The prize text of a full direct system of T triples and D doubles ("1 de 15, " ...).
std::string CalcularPremiosAlDirecto(int triples, int dobles, int cuenta);

}  // namespace mv
