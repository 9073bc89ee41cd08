#pragma once
// A small conditioned system for the reduction window tests: the first `triples` matches
// allow every sign, the others "1" only, and no filter eliminates anything.
#include "model/combinacion.h"
#include "reduction/lanzamiento.h"
#include "reduction/sistema.h"
#include "support/sistemas_prueba.h"

namespace mv::prueba {

inline void BaseConTriples(Modelo& m, int triples, int dobles = 0) {
    for (int i = 0; i < kPartidos; ++i) {
        if (i < triples)
            m.comb.base.signos[i] = {true, true, true};
        else if (i < triples + dobles)
            m.comb.base.signos[i] = {true, false, true};  // a "12" double
        else
            m.comb.base.signos[i] = {true, false, false};
    }
    m.ContarDoblesTriples();
}

// The conditioned columns of the current base when every column passes.
inline void CondicionarTodo(Modelo& m) {
    const FormaSistema f = FormaSistema::DesdeLetras(FormaSistema::LetrasDeBase(m.comb.base));
    m.ApuestasCondicionadas = f.Desarrollar();
    m.MarcaColumnaSistema.assign(m.ApuestasCondicionadas.size(), 0);
    m.cambiosFiltros = false;
}

// MAXIMO over the conditioned columns, "Al 13".
inline void OpcionesMaximo(Modelo& m, bool ciclos) {
    auto& o = m.comb.opciones;
    o.MetodoReduccion = 0;
    o.ColumnasReductoras = 0;
    o.TipoReduccion = 1;
    o.CiclosActivados = ciclos ? 1 : 0;
}

}  // namespace mv::prueba
