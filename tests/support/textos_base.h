#pragma once
// Every free text a base file holds, each with what makes the writer write it: the tests put
// texts of the player's code page in each, and so do the seeds of the base-file fuzz target.
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "model/combinacion.h"

namespace mv::prueba {

struct TextoBase {
    const char* nombre;
    // The width, in characters, the loader fits the text to (0: kept whole).
    std::size_t ancho;
    // The text in a set-up, made to exist (a drawing's list gets its first item).
    std::function<std::string&(Combinacion&)> campo;
    // What else the writer needs to write the text: its group or CB in use.
    std::function<void(Combinacion&)> enUso;
};

inline std::vector<TextoBase> TextosBase() {
    constexpr int kSlot = DefSecuencias::Slot(1, 1);
    return {
        {"nota", 0, [](Combinacion& c) -> std::string& { return c.nota; }, [](Combinacion&) {}},
        {"equipos", 0, [](Combinacion& c) -> std::string& { return c.base.equipos[0]; },
         [](Combinacion&) {}},
        {"fichero importado", 0, [](Combinacion& c) -> std::string& { return c.ficheroImportado; },
         [](Combinacion&) {}},
        {"COLUMNAS BASE descripcion", 0,
         [](Combinacion& c) -> std::string& { return c.filtros.columnasBase.CBNombre[1]; },
         [](Combinacion& c) { c.filtros.columnasBase.CBAciertosNormales[1][3] = 1; }},
        {"COLUMNAS BASE pronostico", 0,
         [](Combinacion& c) -> std::string& { return c.filtros.columnasBase.CBSignos[1][2]; },
         [](Combinacion& c) { c.filtros.columnasBase.CBAciertosNormales[1][3] = 1; }},
        {"CB RELACIONADAS pronosticos", 0,
         [](Combinacion& c) -> std::string& {
             return c.filtros.cbRelacionadas.CBRelacionadasSignos[1][2];
         },
         [](Combinacion&) {}},
        {"GRUPOS DE CBS fichero", 0,
         [](Combinacion& c) -> std::string& { return c.filtros.gruposCB.GruposCBFichero[1]; },
         [](Combinacion&) {}},
        {"SUMAS ACIERTOS CBS pronosticos", 0,
         [](Combinacion& c) -> std::string& { return c.filtros.sumasCB.SumasCBSignos[1][2]; },
         [](Combinacion&) {}},
        {"GRUPOS GENERALES descripcion", 0,
         [](Combinacion& c) -> std::string& {
             return c.filtros.gruposGenerales.GruposGeneralesNombre[1];
         },
         [](Combinacion& c) { c.filtros.gruposGenerales.GruposGeneralesPartidos[1][1] = 1; }},
        {"VALORACIONES descripcion", 0,
         [](Combinacion& c) -> std::string& {
             return c.filtros.valoraciones.ValoracionesNombre[1];
         },
         [](Combinacion& c) { c.filtros.valoraciones.TablaPorcentaje(0)[1][1] = 50; }},
        {"COINCIDENCIAS parejas", 6,
         [](Combinacion& c) -> std::string& {
             return c.filtros.coincidencias.CoincidenciasParejas[1][1];
         },
         [](Combinacion&) {}},
        {"DIFERENCIAS columna1", 0,
         [](Combinacion& c) -> std::string& {
             return c.filtros.diferencias.DiferenciasColumna1[1][2];
         },
         [](Combinacion&) {}},
        {"DIFERENCIAS columna2", 0,
         [](Combinacion& c) -> std::string& {
             return c.filtros.diferencias.DiferenciasColumna2[1][2];
         },
         [](Combinacion&) {}},
        {"SECUENCIAS valores", 3,
         [](Combinacion& c) -> std::string& {
             return c.filtros.secuencias.SecuenciasPatrones[kSlot][1];
         },
         [](Combinacion&) {}},
        {"DIBUJOS DE VARIANTES valores", 0,
         [](Combinacion& c) -> std::string& {
             auto& lista = c.filtros.dibujos.DibujosAceptados[1][2];
             if (lista.empty()) lista.resize(1);
             return lista[0];
         },
         [](Combinacion& c) { c.filtros.dibujos.DibujosNumeros[1][2] = 1; }},
        {"IF THEN pronosticoIF", 0,
         [](Combinacion& c) -> std::string& { return c.filtros.ifThen.IfThenColumnaIF[1][2]; },
         [](Combinacion& c) { c.filtros.ifThen.IfThenAciertosIF[1][3] = 1; }},
        {"IF THEN pronosticoTHEN", 0,
         [](Combinacion& c) -> std::string& { return c.filtros.ifThen.IfThenColumnaTHEN[1][2]; },
         [](Combinacion& c) { c.filtros.ifThen.IfThenAciertosIF[1][3] = 1; }},
    };
}

}  // namespace mv::prueba
