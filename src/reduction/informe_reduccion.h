#pragma once
// The reduction report "marvento_INFORMEREDUCCION.txt": the options as they are now and
// the current reduced combination.
#include <array>
#include <string>

#include "common/columna.h"
#include "model/opciones_reduccion.h"

namespace mv {

inline constexpr const char* kFicheroInformeReduccion = "marvento_INFORMEREDUCCION.txt";
inline constexpr const char* kSinReduccionInforme =
    "ERROR: HAY QUE REDUCIR PRIMERO PARA VER EL INFORME";

// What the report shows of the main window, as its labels show it.
struct CombinacionInforme {
    std::array<char, kPartidosConPleno> PronosticoBase{};
    std::string triples;   // lblNTriplesBASE, e.g. "2 Triples"
    std::string dobles;    // lblNDoblesBASE, e.g. "5 Dobles"
    std::string apuestas;  // lblApuReducidas as shown
    std::string euros;     // lblApuReducidasEURO as shown
};

// The report's lines, each ending in CR LF.
std::string TextoInformeReduccion(const OpcionesReduccion& o, const CombinacionInforme& c);

}  // namespace mv
