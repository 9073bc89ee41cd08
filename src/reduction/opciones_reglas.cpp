#include "reduction/opciones_reglas.h"

#include <algorithm>
#include <limits>

namespace mv {

namespace {

// A stored number as the box shows it: a box holds digits only and at most kLongitudCaja
// of them, so a negative or oversized value from a base file is brought into that range.
std::string TextoCaja(long v, long maximo = 999999999L) {
    return std::to_string(std::clamp(v, 0L, maximo));
}

// Assigning through a temporary keeps GCC 12's false -Wrestrict on literal assignment quiet.
void Poner(std::string& caja, const char* texto) { caja = std::string(texto); }

void FijarPasadas(ControlesOpciones& c) {
    // The start cycle only means something when the shuffles follow the cycle number
    // alone: REDOLA never replays, and random search depends on the seed.
    c.pasadasActivo = c.metodo != kMetodoRedola && !c.aleatoria;
    if (!c.pasadasActivo) Poner(c.pasadas, "0");
}

}  // namespace

std::int32_t LeerCaja(const std::string& texto) {
    if (texto.empty()) return 0;
    std::int64_t v = 0;
    for (char ch : texto) {
        if (ch < '0' || ch > '9') return 0;
        v = v * 10 + (ch - '0');
        if (v > std::numeric_limits<std::int32_t>::max())
            return std::numeric_limits<std::int32_t>::max();
    }
    return static_cast<std::int32_t>(v);
}

void ElegirTipo(ControlesOpciones& c, bool porNumero) {
    c.porNumero = porNumero;
    c.nColumnasActivo = porNumero;
    c.porcentajeActivo = !porNumero;
    c.exactasActivo = porNumero;
    if (!porNumero) c.exactas = false;
}

void ElegirMetodo(ControlesOpciones& c, int metodo) {
    c.metodo = std::clamp(metodo, 0, 2);
    c.sectorActivo = c.metodo == kMetodoRedola;
    FijarPasadas(c);
}

void MarcarAleatoria(ControlesOpciones& c, bool aleatoria) {
    c.aleatoria = aleatoria;
    FijarPasadas(c);
}

void ElegirPremios(ControlesOpciones& c, int indice) {
    c.premiosIndice = std::clamp(indice, 0, 3);
    // Disjoint prize steps remove each step's bets from the next step's candidates,
    // which only works when the candidates are the conditioned columns themselves.
    c.columnasActivo = c.premiosIndice == 0;
    if (!c.columnasActivo) c.columnas = 0;
}

ControlesOpciones CargarControles(const OpcionesReduccion& o) {
    ControlesOpciones c;
    ElegirMetodo(c, o.MetodoReduccion);
    c.columnas = o.ColumnasReductoras == 1 ? 1 : 0;
    c.tipoReduccion = std::clamp(o.TipoReduccion, 0, 5);
    ElegirTipo(c, o.ReduccionPorNumero == 1);
    c.nColumnas = TextoCaja(o.NumeroColumnasReduccion);
    c.exactas = c.porNumero && o.ApuestasExactasReduccion != 0;
    c.porcentaje = TextoCaja(o.PorcentajeReduccion, 999);
    c.ciclos = o.CiclosActivados != 0;
    c.sector = TextoCaja(o.SectorReduccion);
    ElegirPremios(c, o.NumeroPremiosReduccion - 1);
    c.pasadas = TextoCaja(o.CicloInicialReduccion);
    MarcarAleatoria(c, o.BusquedaAleatoria != 0);
    c.semilla = TextoCaja(o.SemillaReduccion);
    c.masVariantes = o.MasVariantesReduccion != 0;
    return c;
}

void RepararCajas(ControlesOpciones& c) {
    if (c.sector.empty()) Poner(c.sector, "60");
    if (c.porcentaje.empty() || LeerCaja(c.porcentaje) > 100) Poner(c.porcentaje, "100");
    if (c.nColumnas.empty() || LeerCaja(c.nColumnas) < 1) Poner(c.nColumnas, "1");
    if (c.semilla.empty() || LeerCaja(c.semilla) < 1) Poner(c.semilla, "0");
    if (c.pasadas.empty() || LeerCaja(c.pasadas) < 1) Poner(c.pasadas, "0");
}

void GuardarControles(ControlesOpciones& c, OpcionesReduccion& o) {
    RepararCajas(c);
    o.MetodoReduccion = c.metodo;
    o.ColumnasReductoras = c.columnas;
    o.TipoReduccion = c.tipoReduccion;
    o.ReduccionPorNumero = c.porNumero ? 1 : 0;
    o.NumeroColumnasReduccion = LeerCaja(c.nColumnas);
    o.PorcentajeReduccion = LeerCaja(c.porcentaje);
    o.SectorReduccion = LeerCaja(c.sector);
    o.CicloInicialReduccion = LeerCaja(c.pasadas);
    o.SemillaReduccion = LeerCaja(c.semilla);
    o.NumeroPremiosReduccion = c.premiosIndice + 1;
    o.ApuestasExactasReduccion = c.exactas ? 1 : 0;
    o.CiclosActivados = c.ciclos ? 1 : 0;
    o.BusquedaAleatoria = c.aleatoria ? 1 : 0;
    o.MasVariantesReduccion = c.masVariantes ? 1 : 0;
}

std::string TextoNivel(int tipoReduccion) { return "Al " + std::to_string(14 - tipoReduccion); }

std::string TextoBotonReducir(int tipoReduccion) { return "REDUCIR " + TextoNivel(tipoReduccion); }

std::string TooltipSemilla(const OpcionesReduccion& o) {
    return o.UltimaSemilla.empty() ? std::string() : "Ultima semilla: " + o.UltimaSemilla;
}

}  // namespace mv
