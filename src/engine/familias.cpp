#include "engine/familias.h"

#include "filters/signs/comprobaciones.h"
#include "model/registro.h"

namespace mv {

namespace {

PasoFiltro Paso(Pasada p, std::string titulo, bool anunciar = true, bool mismoTramo = false,
                int grupo = 0) {
    return {std::move(p), std::move(titulo), anunciar, mismoTramo, grupo};
}

GruposFiltro GruposSignos(int filtro) {
    if (filtro == kFiltroInterrupciones) return {2, true};  // "normales" and "seguidas"
    return {};
}

std::vector<PasoFiltro> PasosSignos(int filtro, const Combinacion& comb, const ContextoFiltros&) {
    const DefinicionesFiltros& d = comb.filtros;
    std::vector<PasoFiltro> r;
    switch (filtro) {
        case kFiltroNumeroSignos:
            r.push_back(Paso(PasadaNumeroSignos(d.numeroSignos), "Filtrando Nº Signos..."));
            break;
        case kFiltroSignosSeguidos:
            r.push_back(Paso(PasadaSignosSeguidos(d.signosSeguidos), "Filtrando S. Seguidos..."));
            break;
        case kFiltroInterrupciones:
            r.push_back(Paso(PasadaInterrupcionesNormales(d.interrupciones),
                             "Filtrando Int. Normales...", true, false, 1));
            r.push_back(Paso(PasadaInterrupcionesSeguidas(d.interrupciones),
                             "Filtrando Int. Seguidas...", true, true, 2));
            break;
        case kFiltroDistancias:
            r.push_back(Paso(PasadaDistancias(d.distancias), "Filtrando Distancias..."));
            break;
        default:
            break;
    }
    return r;
}

GruposFiltro GruposPatrones(int filtro) {
    if (filtro == kFiltroParejas) return {kGruposParejasPorPartido, false};
    return {};
}

std::vector<PasoFiltro> PasosPatrones(int filtro, const Combinacion& comb,
                                      const ContextoFiltros& ctx) {
    const DefinicionesFiltros& d = comb.filtros;
    std::vector<PasoFiltro> r;
    switch (filtro) {
        case kFiltroParejas:
            // One title for the two pair walks; then each "Parejas por Partido" group in
            // use walks under its own title and counter.
            r.push_back(Paso(PasadaParejasNOSolapadas(d.parejas), "Filtrando Parejas..."));
            r.push_back(
                Paso(PasadaParejasSolapadas(d.parejas), "Filtrando Parejas...", false, true));
            for (int g = 1; g <= kGruposParejasPorPartido; ++g) {
                Pasada pg = PasadaParejasPorPartido(d.parejas, g);
                if (!pg.EnUso()) continue;
                r.push_back(Paso(std::move(pg),
                                 "Filtrando ParXPartido Gr." + std::to_string(g) + "...", true,
                                 false, g));
            }
            break;
        case kFiltroTrios:
            r.push_back(Paso(PasadaTriosNOSolapados(d.trios), "Filtrando Trios..."));
            r.push_back(Paso(PasadaTriosSolapados(d.trios), "Filtrando Trios...", false, true));
            break;
        case kFiltroCuartetos:
            r.push_back(Paso(PasadaCuartetos(d.cuartetos), "Filtrando Cuartetos..."));
            break;
        case kFiltroRangos:
            r.push_back(Paso(PasadaRangos(d.rangos, ctx.precioApuesta), "Filtrando Rangos..."));
            break;
        default:
            break;
    }
    return r;
}

}  // namespace

const FamiliaMotor& FamiliaMotorSignos() {
    static const FamiliaMotor familia{&GruposSignos, &PasosSignos};
    return familia;
}

const FamiliaMotor& FamiliaMotorPatrones() {
    static const FamiliaMotor familia{&GruposPatrones, &PasosPatrones};
    return familia;
}

const FamiliaMotor& FamiliaDe(int filtro) {
    switch (kRegistroFiltros[std::size_t(filtro)].familia) {
        case FamiliaFiltro::Signos:
            return FamiliaMotorSignos();
        case FamiliaFiltro::Patrones:
            return FamiliaMotorPatrones();
        case FamiliaFiltro::Grupos:
            return FamiliaMotorGrupos();
        case FamiliaFiltro::CB:
            return FamiliaMotorCB();
        case FamiliaFiltro::Secuencias:
            break;
    }
    return FamiliaMotorSecuencias();
}

std::vector<JuicioPaso> JuzgarColumna(int filtro, const Combinacion& comb,
                                      const ContextoFiltros& ctx, const std::uint8_t* s) {
    std::vector<JuicioPaso> r;
    for (const PasoFiltro& p : FamiliaDe(filtro).pasos(filtro, comb, ctx))
        r.push_back({p.titulo, p.grupo, p.pasada.EnUso(), p.pasada.Pasa(s)});
    return r;
}

}  // namespace mv
