/*
 * Registers the three group editors, general groups, valuations and related groups, each under its
 * filter number as a modal opening of its window, and hands them out as one family.
 */
#include "filters/groups/windows/editores.h"

#include "filters/groups/windows/frmGrupos.h"
#include "filters/groups/windows/frmGruposRelacionados.h"
#include "filters/groups/windows/frmValoraciones.h"
#include "model/registro.h"

namespace mv {

namespace {
constexpr EditorFiltro kEditores[] = {
    {kFiltroGruposGenerales, &AbrirModal<frmGrupos>},
    {kFiltroValoraciones, &AbrirModal<frmValoraciones>},
    {kFiltroGruposRelacionados, &AbrirModal<frmGruposRelacionados>},
};
}  // namespace

const EditoresFamilia& EditoresGrupos() { return FamiliaDeEditores<kEditores>(); }

}  // namespace mv
