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

// The column-base filters' counts; -1 for another key.
int BloquesActivosCB(const DefinicionesFiltros& d, std::string_view clave) {
    int n = 0;
    if (clave == "COLUMNAS BASE") {
        for (int c = 1; c <= kCBMaximo; ++c)
            n += d.columnasBase.CBActiva[std::size_t(c)] == 1 && d.columnasBase.ConSignos(c);
    } else if (clave == "CBRELACIONADAS") {
        for (int g = 1; g <= kCBRelGrupos; ++g) n += d.cbRelacionadas.GrupoEnUso(g);
    } else if (clave == "GRUPODECB") {
        for (int g = 1; g <= kGruposCBMaximo; ++g)
            n += d.gruposCB.GruposCBNumColumnas[std::size_t(g)] > 0;
    } else if (clave == "SUMASENCB") {
        for (int g = 1; g <= kSumasCBGrupos; ++g) n += d.sumasCB.GrupoConSignos(g);
    } else {
        return -1;
    }
    return n;
}
int UltimoBloqueCB(const DefinicionesFiltros& d, std::string_view clave) {
    if (clave == "COLUMNAS BASE") {
        for (int c = kCBMaximo; c >= 1; --c)
            if (d.columnasBase.ConSignos(c)) return c;
    } else if (clave == "CBRELACIONADAS") {
        for (int g = kCBRelGrupos; g >= 1; --g)
            if (d.cbRelacionadas.GrupoEnUso(g)) return g;
    } else if (clave == "SUMASENCB") {
        for (int g = kSumasCBGrupos; g >= 1; --g)
            if (d.sumasCB.GrupoConSignos(g)) return g;
    } else {
        return -1;
    }
    return 0;
}

// Blocks of a family that count as active / the highest used block. Each family's test
// joins here as its definition grows; the others count none.
int BloquesActivos(const DefinicionesFiltros& d, std::string_view clave) {
    if (const int n = BloquesActivosCB(d, clave); n >= 0) return n;
    return 0;
}
int UltimoBloque(const DefinicionesFiltros& d, std::string_view clave) {
    if (const int n = UltimoBloqueCB(d, clave); n >= 0) return n;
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
