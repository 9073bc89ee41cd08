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

// Whether block g of the pattern, sequence and reserve filters is in use; the number
// of blocks of the key, 0 for a key of another family.
int BloquesSecuencias(const DefinicionesFiltros& d, std::string_view clave,
                      bool (*&enUso)(const DefinicionesFiltros&, int)) {
    struct Clave {
        std::string_view clave;
        int bloques;
        bool (*enUso)(const DefinicionesFiltros&, int);
    };
    static constexpr Clave kClaves[] = {
        {"COINCIDENCIAS", kGruposCoincidencias,
         [](const DefinicionesFiltros& f, int g) { return f.coincidencias.EnUso(g); }},
        {"DIFERENCIAS", kGruposDiferencias,
         [](const DefinicionesFiltros& f, int g) { return f.diferencias.EnUso(g); }},
        {"SECUENCIAS", kGruposSecuencias,
         [](const DefinicionesFiltros& f, int g) { return f.secuencias.EnUso(g); }},
        {"FIGURAS", kGruposFiguras,
         [](const DefinicionesFiltros& f, int g) { return f.figuras.EnUso(g); }},
        {"RESERVAS", kGruposReservas,
         [](const DefinicionesFiltros& f, int g) { return f.reservas.EnUso(g); }},
        {"DIBUJOSVARIANTES", kGruposDibujos,
         [](const DefinicionesFiltros& f, int g) { return f.dibujos.EnUso(g); }},
        {"IFTHEN", kGruposIfThen,
         [](const DefinicionesFiltros& f, int g) { return f.ifThen.EnUso(g); }},
    };
    (void)d;
    for (const Clave& c : kClaves)
        if (c.clave == clave) {
            enUso = c.enUso;
            return c.bloques;
        }
    return 0;
}

// The group filters' counts; -1 for another key.
int BloquesActivosGrupos(const DefinicionesFiltros& d, std::string_view clave) {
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
    } else {
        return -1;
    }
    return n;
}
// Groups added from a base file go after this one, so it is the highest group holding
// anything at all: an added group never lands on a group the player filled in part.
int UltimoBloqueGrupos(const DefinicionesFiltros& d, std::string_view clave) {
    if (clave == "GRUPOS GENERALES") {
        for (int g = kGruposGenerales; g >= 1; --g)
            if (d.gruposGenerales.ConDatos(g)) return g;
    } else if (clave == "VALORACIONES") {
        for (int g = kGruposValoraciones; g >= 1; --g)
            if (d.valoraciones.ConDatos(g)) return g;
    } else if (clave == "GRUPOSRELACIONADOS") {
        for (int g = kGruposRelacionados; g >= 1; --g)
            if (d.gruposRelacionados.ConDatos(g)) return g;
    } else {
        return -1;
    }
    return 0;
}

// Blocks of a family that count as active / the highest used block. Each family's test
// joins here as its definition grows; the others count none.
int BloquesActivos(const DefinicionesFiltros& d, std::string_view clave) {
    if (const int n = BloquesActivosCB(d, clave); n >= 0) return n;
    if (const int n = BloquesActivosGrupos(d, clave); n >= 0) return n;
    bool (*enUso)(const DefinicionesFiltros&, int) = nullptr;
    int n = 0;
    for (int g = 1, bloques = BloquesSecuencias(d, clave, enUso); g <= bloques; ++g)
        n += enUso(d, g);
    return n;
}
int UltimoBloque(const DefinicionesFiltros& d, std::string_view clave) {
    if (const int n = UltimoBloqueCB(d, clave); n >= 0) return n;
    if (const int n = UltimoBloqueGrupos(d, clave); n >= 0) return n;
    bool (*enUso)(const DefinicionesFiltros&, int) = nullptr;
    for (int g = BloquesSecuencias(d, clave, enUso); g >= 1; --g)
        if (enUso(d, g)) return g;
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
