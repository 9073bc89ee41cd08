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

// Blocks of a family that count as active / the highest used block. Each family's test
// joins here as its definition grows; the others count none.
int BloquesActivos(const DefinicionesFiltros& d, std::string_view clave) {
    int n = 0;
    if (clave == "GRUPOS GENERALES") {
        for (int g = 1; g <= kGruposGenerales; ++g)
            n += d.gruposGenerales.GruposGeneralesActivo[std::size_t(g)] == 1 &&
                 d.gruposGenerales.TieneCondicion(g);
    } else if (clave == "VALORACIONES") {
        for (int g = 1; g <= kGruposValoraciones; ++g) n += d.valoraciones.TieneCotaPositiva(g);
    } else if (clave == "GRUPOSRELACIONADOS") {
        for (int g = 1; g <= kGruposRelacionados; ++g)
            n += d.gruposRelacionados.CondicionesEnUso(g) > 0;
    }
    return n;
}
// Groups added from a base file go after this one, so it is the highest group holding
// anything at all: an added group never lands on a group the player filled in part.
int UltimoBloque(const DefinicionesFiltros& d, std::string_view clave) {
    if (clave == "GRUPOS GENERALES") {
        for (int g = kGruposGenerales; g >= 1; --g)
            if (d.gruposGenerales.ConDatos(g)) return g;
    } else if (clave == "VALORACIONES") {
        for (int g = kGruposValoraciones; g >= 1; --g)
            if (d.valoraciones.ConDatos(g)) return g;
    } else if (clave == "GRUPOSRELACIONADOS") {
        for (int g = kGruposRelacionados; g >= 1; --g)
            if (d.gruposRelacionados.ConDatos(g)) return g;
    }
    return 0;
}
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
