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

// Blocks of a family that count as active / the highest used block. Each family's test
// joins here as its definition grows; the others count none.
int BloquesActivos(const DefinicionesFiltros& d, std::string_view clave) {
    bool (*enUso)(const DefinicionesFiltros&, int) = nullptr;
    int n = 0;
    for (int g = 1, bloques = BloquesSecuencias(d, clave, enUso); g <= bloques; ++g)
        n += enUso(d, g);
    return n;
}
int UltimoBloque(const DefinicionesFiltros& d, std::string_view clave) {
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
