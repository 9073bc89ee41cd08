#pragma once
// The largest set-up the program can save as a base file: every block of every filter in
// use, every flag raised, every free text at the length its editor takes and made of "=",
// which the loaders' cheap count takes for an attribute. What caps a loader's count of tags
// and attributes must stay above what this set-up writes.
#include <array>
#include <string>
#include <type_traits>
#include <vector>

#include "model/combinacion.h"

namespace mv::prueba {

namespace detalle_maximo {

// Every number 1 (a raised flag, a block linked to reserve "A", a match taken), every text
// `texto`; tables and lists element by element.
inline void Llenar(std::string& s, const std::string& texto) { s = texto; }
template <class T>
requires std::is_arithmetic_v<T>
void Llenar(T& v, const std::string&) { v = T(1); }
template <class T, std::size_t N>
void Llenar(std::array<T, N>& a, const std::string& texto);
template <class T>
void Llenar(std::vector<T>& v, const std::string& texto) {
    for (T& x : v) Llenar(x, texto);
}
template <class T, std::size_t N>
void Llenar(std::array<T, N>& a, const std::string& texto) {
    for (T& x : a) Llenar(x, texto);
}

template <class... T>
void Todos(const std::string& texto, T&... campos) {
    (Llenar(campos, texto), ...);
}

}  // namespace detalle_maximo

inline Combinacion MontajeMaximo() {
    using detalle_maximo::Todos;
    const std::string celda = "1X2";    // a sign cell at its fullest
    const std::string nombre(30, '=');  // the editors' names take 30 characters
    const std::string ruta(4096, '=');  // a path as long as the system allows
    Combinacion c;
    c.nota = std::string(100, '=');
    for (auto& e : c.base.equipos) e = std::string(100, '=');
    c.ficheroImportado = std::string(255, '=');
    c.chkCondicionar.fill(true);

    auto& f = c.filtros;
    Todos(celda, f.numeroSignos.NumeroSignosUnos, f.numeroSignos.NumeroSignosEquis,
          f.numeroSignos.NumeroSignosDoses, f.numeroSignos.NumeroSignosVariantes,
          f.numeroSignos.NumeroSignosPleno);
    Todos(celda, f.signosSeguidos.SignosSeguidosUnos, f.signosSeguidos.SignosSeguidosEquis,
          f.signosSeguidos.SignosSeguidosDoses, f.signosSeguidos.SignosSeguidosVariantes,
          f.signosSeguidos.SignosSeguidosPleno);
    Todos(celda, f.interrupciones.InterrupcionesNormales, f.interrupciones.InterrupcionesSeguidas,
          f.interrupciones.InterrupcionesPleno);
    Todos(celda, f.distancias.DistanciasUnos, f.distancias.DistanciasEquis,
          f.distancias.DistanciasDoses, f.distancias.DistanciasVariantes,
          f.distancias.DistanciasPleno);

    auto& cb = f.columnasBase;
    Todos(celda, cb.CBSignos, cb.CBAciertosNormales, cb.CBAciertosSeguidos, cb.CBFallosSeguidos,
          cb.CBActiva);
    Todos(nombre, cb.CBNombre);
    auto& gg = f.gruposGenerales;
    Todos(celda, gg.GruposGeneralesPartidos, gg.GruposGeneralesUnos, gg.GruposGeneralesEquis,
          gg.GruposGeneralesDoses, gg.GruposGeneralesVariantes, gg.GruposGeneralesIntNormales,
          gg.GruposGeneralesIntSeguidas, gg.GruposGeneralesActivo);
    Todos(nombre, gg.GruposGeneralesNombre);
    auto& v = f.valoraciones;
    Todos(celda, v.ValoracionesPartidos, v.ValoracionesPorcentaje1, v.ValoracionesPorcentajeX,
          v.ValoracionesPorcentaje2, v.ValoracionesMinTotal, v.ValoracionesMaxTotal,
          v.ValoracionesMin1, v.ValoracionesMax1, v.ValoracionesMinX, v.ValoracionesMaxX,
          v.ValoracionesMin2, v.ValoracionesMax2, v.ValoracionesTipo);
    Todos(nombre, v.ValoracionesNombre);
    auto& p = f.parejas;
    Todos(celda, p.ParejasNOSolapadas, p.ParejasSolapadas, p.ParejasNOSolapadasAcertadas,
          p.ParejasSolapadasAcertadas, p.ParejasAciertosConjuntos, p.ParejasPleno,
          p.ParejasPorPartidoSubgrupo, p.ParejasPorPartidoAciertos);
    auto& t = f.trios;
    Todos(celda, t.TriosNOSolapados, t.TriosSolapados, t.TriosNOSolapadosAcertados,
          t.TriosSolapadosAcertados, t.TriosAciertosConjuntos, t.TriosPleno);
    Todos(celda, f.cuartetos.CuartetosApariciones);
    auto& r = f.rangos;
    Todos(celda, r.RangosPorcentaje1, r.RangosPorcentajeX, r.RangosPorcentaje2, r.RangosAceptados);
    Todos("01->07", f.coincidencias.CoincidenciasParejas);
    Todos(celda, f.coincidencias.CoincidenciasAciertos);
    auto& rel = f.cbRelacionadas;
    Todos(celda, rel.CBRelacionadasSignos, rel.CBRelacionadasAciertos, rel.CBRelacionadasReserva);
    auto& d = f.diferencias;
    Todos(celda, d.DiferenciasColumna1, d.DiferenciasColumna2, d.DiferenciasPositivas,
          d.DiferenciasNegativas);
    auto& s = f.secuencias;
    Todos(celda, s.SecuenciasPartidos, s.SecuenciasPatrones, s.SecuenciasVeces,
          s.SecuenciasAcertadas, s.SecuenciasSolapadas, s.SecuenciasReserva);
    Todos(celda, f.figuras.FigurasPartidos, f.figuras.FigurasAceptadas);
    Todos(celda, f.reservas.ReservasAcertados);
    auto& g = f.gruposCB;
    Todos(ruta, g.GruposCBFichero);
    Todos(celda, g.GruposCBMinColumnas, g.GruposCBMaxColumnas, g.GruposCBPartidos);
    auto& su = f.sumasCB;
    Todos(celda, su.SumasCBSignos, su.SumasCBMinimo, su.SumasCBMaximo);
    auto& gr = f.gruposRelacionados;
    Todos(celda, gr.GruposRelacionadosSubgrupos, gr.GruposRelacionadosUnos,
          gr.GruposRelacionadosEquis, gr.GruposRelacionadosDoses, gr.GruposRelacionadosVariantes,
          gr.GruposRelacionadosIntNormales, gr.GruposRelacionadosIntSeguidas,
          gr.GruposRelacionadosReserva);
    auto& di = f.dibujos;
    Todos(celda, di.DibujosPartidos, di.DibujosTipo, di.DibujosNumeros);
    for (auto& grupo : di.DibujosAceptados)
        for (auto& lista : grupo) lista.assign(176, "5-3-2");  // the drawings of 15 and more
    auto& it = f.ifThen;
    Todos(celda, it.IfThenColumnaIF, it.IfThenColumnaTHEN, it.IfThenAciertosIF,
          it.IfThenAciertosTHEN);
    return c;
}

}  // namespace mv::prueba
