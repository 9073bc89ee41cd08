/*
 * Maps the four sign-count filter indexes to functions that open their editor classes modally, and
 * passes that constant table to FamiliaDeEditores as the family's editors.
 */
#include "filters/signs/windows/editores.h"

#include "filters/signs/windows/editores_signos.h"
#include "model/registro.h"

namespace mv {

namespace {
constexpr EditorFiltro kEditores[] = {
    {kFiltroNumeroSignos, &AbrirModal<frmSignosGenerales>},
    {kFiltroSignosSeguidos, &AbrirModal<frmSignosSeguidosGenerales>},
    {kFiltroInterrupciones, &AbrirModal<frmInterrupcionesGenerales>},
    {kFiltroDistancias, &AbrirModal<frmDistancias>},
};
}  // namespace

const EditoresFamilia& EditoresSignos() { return FamiliaDeEditores<kEditores>(); }

}  // namespace mv
