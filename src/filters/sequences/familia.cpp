#include "engine/familia.h"

#include "filters/sequences/medidas.h"
#include "filters/sequences/pruebas.h"
#include "model/registro.h"

namespace mv {

namespace {

GruposFiltro Grupos(int filtro) {
    switch (filtro) {
        case kFiltroCoincidencias:
            return {kGruposCoincidencias, false};
        case kFiltroDiferencias:
            return {kGruposDiferencias, false};
        case kFiltroSecuencias:
            return {kGruposSecuencias, false};
        case kFiltroFiguras:
            return {kGruposFiguras, false};
        case kFiltroReservas:
            return {kGruposReservas, false};
        case kFiltroDibujos:
            return {kGruposDibujos, false};
        case kFiltroIfThen:
            return {kGruposIfThen, false};
        default:
            return {};
    }
}

Pasada Con(std::unique_ptr<Prueba> prueba) {
    Pasada p;
    if (prueba) p.pruebas.push_back(std::move(prueba));
    return p;
}

// One step per group that the filter applies, in group order: a group that is not
// applied has no step (no title, its counter stays 0). A step whose pass is empty shows
// its title and walks nothing.
void Anadir(std::vector<PasoFiltro>& r, Pasada p, std::string titulo, int g) {
    r.push_back({std::move(p), std::move(titulo), true, false, g});
}

std::string Numero(const char* texto, int g) { return texto + std::to_string(g) + "..."; }

std::vector<PasoFiltro> Pasos(int filtro, const Combinacion& comb, const ContextoFiltros&) {
    const DefinicionesFiltros& d = comb.filtros;
    std::vector<PasoFiltro> r;
    switch (filtro) {
        case kFiltroCoincidencias:
            for (int g = 1; g <= kGruposCoincidencias; ++g)
                if (auto t = PruebaCoincidencias(d.coincidencias, g))
                    Anadir(r, Con(std::move(t)), Numero("Filtrando Coin. Grupo", g), g);
            break;
        case kFiltroDiferencias:
            for (int g = 1; g <= kGruposDiferencias; ++g)
                if (auto t = PruebaDiferencias(d.diferencias, g))
                    Anadir(r, Con(std::move(t)), Numero("Filtrando Dif. Gru.", g), g);
            break;
        case kFiltroSecuencias:
            // Groups linked to a reserve are evaluated by RESERVAS instead.
            for (int g = 1; g <= kGruposSecuencias; ++g) {
                if (d.secuencias.SecuenciasReserva[std::size_t(g)] != 0) continue;
                if (auto t = PruebaSecuencias(d.secuencias, g))
                    Anadir(r, Con(std::move(t)), Numero("Filtrando Secu. Gru.", g), g);
            }
            break;
        case kFiltroFiguras:
            // The title shows for a group with matches; the walk only when an accepted
            // figure is within the base's reach.
            for (int g = 1; g <= kGruposFiguras; ++g) {
                auto t = PruebaFiguras(d.figuras, g);
                if (!t) continue;
                if (!FigurasAlAlcance(d.figuras, g, comb.base)) t.reset();
                Anadir(r, Con(std::move(t)), Numero("Filtrando Figuras Gru.", g), g);
            }
            break;
        case kFiltroReservas:
            for (int rv = 1; rv <= kGruposReservas; ++rv) {
                Pasada p = PasadaReserva(comb, rv);
                if (p.EnUso())
                    Anadir(r, std::move(p), "Filtrando RESER. Gru." + NombreReserva(rv) + "...",
                           rv);
            }
            break;
        case kFiltroDibujos:
            for (int g = 1; g <= kGruposDibujos; ++g)
                if (auto t = PruebaDibujos(d.dibujos, g))
                    Anadir(r, Con(std::move(t)), Numero("Filtrando Dibujos Gru.", g), g);
            break;
        case kFiltroIfThen:
            // Without an IF count the group shows its title and eliminates nothing.
            for (int g = 1; g <= kGruposIfThen; ++g) {
                auto t = PruebaIfThen(d.ifThen, g);
                if (!t) continue;
                bool conIF = false;
                for (auto v : d.ifThen.IfThenAciertosIF[std::size_t(g)]) conIF |= v == 1;
                if (!conIF) t.reset();
                Anadir(r, Con(std::move(t)), Numero("Filtrando IF THEN GRUPO ", g), g);
            }
            break;
        default:
            break;
    }
    return r;
}

}  // namespace

const FamiliaMotor& FamiliaMotorSecuencias() {
    static const FamiliaMotor familia{&Grupos, &Pasos};
    return familia;
}

}  // namespace mv
