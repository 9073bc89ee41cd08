#include "model/bloques.h"

#include <array>
#include <string_view>

namespace mv {

namespace {
using Prueba = bool (*)(const DefinicionesFiltros&, int);

// A block filter: its key, its number of blocks, whether block b counts as active, and
// whether it counts as used when a base file's blocks are added after the last used one
// (nullptr: the key has no last used block). A used block is at least as much as an
// active one: the last used block of the group filters is the highest holding anything
// at all, so an added group never lands on a group the player filled in part.
struct Familia {
    std::string_view clave;
    int bloques;
    Prueba activo;
    Prueba usado;
};

using D = const DefinicionesFiltros&;
constexpr std::array<Familia, 14> kFamilias{{
    {"COLUMNAS BASE", kCBMaximo,
     [](D d, int b) {
         return d.columnasBase.CBActiva[std::size_t(b)] == 1 && d.columnasBase.ConSignos(b);
     },
     [](D d, int b) { return d.columnasBase.ConSignos(b); }},
    {"GRUPOS GENERALES", kGruposGenerales,
     [](D d, int b) {
         return d.gruposGenerales.GruposGeneralesActivo[std::size_t(b)] == 1 &&
                d.gruposGenerales.TieneCondicion(b);
     },
     [](D d, int b) { return d.gruposGenerales.ConDatos(b); }},
    {"VALORACIONES", kGruposValoraciones,
     [](D d, int b) { return d.valoraciones.TieneCotaPositiva(b); },
     [](D d, int b) { return d.valoraciones.ConDatos(b); }},
    {"COINCIDENCIAS", kGruposCoincidencias, [](D d, int b) { return d.coincidencias.EnUso(b); },
     [](D d, int b) { return d.coincidencias.EnUso(b); }},
    {"CBRELACIONADAS", kCBRelGrupos, [](D d, int b) { return d.cbRelacionadas.GrupoEnUso(b); },
     [](D d, int b) { return d.cbRelacionadas.GrupoEnUso(b); }},
    {"DIFERENCIAS", kGruposDiferencias, [](D d, int b) { return d.diferencias.EnUso(b); },
     [](D d, int b) { return d.diferencias.EnUso(b); }},
    {"SECUENCIAS", kGruposSecuencias, [](D d, int b) { return d.secuencias.EnUso(b); },
     [](D d, int b) { return d.secuencias.EnUso(b); }},
    {"FIGURAS", kGruposFiguras, [](D d, int b) { return d.figuras.EnUso(b); },
     [](D d, int b) { return d.figuras.EnUso(b); }},
    {"RESERVAS", kGruposReservas, [](D d, int b) { return d.reservas.EnUso(b); }, nullptr},
    {"GRUPODECB", kGruposCBMaximo,
     [](D d, int b) { return d.gruposCB.GruposCBNumColumnas[std::size_t(b)] > 0; }, nullptr},
    {"SUMASENCB", kSumasCBGrupos, [](D d, int b) { return d.sumasCB.GrupoConSignos(b); },
     [](D d, int b) { return d.sumasCB.GrupoConSignos(b); }},
    {"GRUPOSRELACIONADOS", kGruposRelacionados,
     [](D d, int b) { return d.gruposRelacionados.CondicionesEnUso(b) > 0; },
     [](D d, int b) { return d.gruposRelacionados.ConDatos(b); }},
    {"DIBUJOSVARIANTES", kGruposDibujos, [](D d, int b) { return d.dibujos.EnUso(b); },
     [](D d, int b) { return d.dibujos.EnUso(b); }},
    {"IFTHEN", kGruposIfThen, [](D d, int b) { return d.ifThen.EnUso(b); },
     [](D d, int b) { return d.ifThen.EnUso(b); }},
}};

const Familia* Buscar(std::string_view clave) {
    for (const Familia& f : kFamilias)
        if (f.clave == clave) return &f;
    return nullptr;
}
}  // namespace

std::string ContarBloquesFiltro(const DefinicionesFiltros& filtros, const std::string& clave,
                                bool corto) {
    const Familia* f = Buscar(clave);
    if (!f) return "";
    int activos = 0;
    for (int b = 1; b <= f->bloques; ++b) activos += f->activo(filtros, b);
    const std::string cuenta = std::to_string(activos) + "/" + std::to_string(f->bloques) + ")";
    if (corto) return "(" + cuenta;
    return (clave == "COLUMNAS BASE" ? " (CBs Activas " : " (Grupos Activos ") + cuenta;
}

std::string BuscarUltimoBloqueFiltro(const DefinicionesFiltros& filtros, const std::string& clave) {
    const Familia* f = Buscar(clave);
    if (f && f->usado)
        for (int b = f->bloques; b >= 1; --b)
            if (f->usado(filtros, b)) return std::to_string(b);
    return "0";
}

}  // namespace mv
