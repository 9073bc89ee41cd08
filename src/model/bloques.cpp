#include "model/bloques.h"

#include <array>
#include <string_view>

namespace mv {

namespace {
struct Familia {
    std::string_view clave;
    int maximo;
};
constexpr std::array<Familia, 14> kFamilias{{
    {"COLUMNAS BASE", 400},
    {"GRUPOS GENERALES", 400},
    {"VALORACIONES", 50},
    {"COINCIDENCIAS", 20},
    {"CBRELACIONADAS", 100},
    {"DIFERENCIAS", 20},
    {"SECUENCIAS", 50},
    {"FIGURAS", 20},
    {"RESERVAS", 10},
    {"GRUPODECB", 6},
    {"SUMASENCB", 20},
    {"GRUPOSRELACIONADOS", 100},
    {"DIBUJOSVARIANTES", 20},
    {"IFTHEN", 20},
}};

// Blocks of a family that count as active / the highest used block. The block
// definitions of the group, column-base and pattern families carry no blocks yet, so
// none counts; each family's test joins here as its definition grows.
int BloquesActivos(const DefinicionesFiltros&, std::string_view) { return 0; }
int UltimoBloque(const DefinicionesFiltros&, std::string_view) { return 0; }
}  // namespace

std::string ContarBloquesFiltro(const DefinicionesFiltros& filtros, const std::string& clave,
                                bool corto) {
    for (const auto& f : kFamilias) {
        if (f.clave != clave) continue;
        const std::string n = std::to_string(BloquesActivos(filtros, f.clave));
        const std::string max = std::to_string(f.maximo);
        if (corto) return "(" + n + "/" + max + ")";
        const char* prefijo = clave == "COLUMNAS BASE" ? " (CBs Activas " : " (Grupos Activos ";
        return prefijo + n + "/" + max + ")";
    }
    return "";
}

std::string BuscarUltimoBloqueFiltro(const DefinicionesFiltros& filtros, const std::string& clave) {
    for (const auto& f : kFamilias)
        if (f.clave == clave && f.clave != "RESERVAS" && f.clave != "GRUPODECB")
            return std::to_string(UltimoBloque(filtros, f.clave));
    return "0";
}

}  // namespace mv
