/*
 * Registers the editors of the four pattern filters. Each entry pairs a filter index with
 * AbrirModal instantiated for that filter's window, and EditoresPatrones exposes the table through
 * FamiliaDeEditores.
 */
#include "filters/patterns/windows/editores.h"

#include "filters/patterns/windows/frmCuartetos.h"
#include "filters/patterns/windows/frmParejas.h"
#include "filters/patterns/windows/frmRangos.h"
#include "filters/patterns/windows/frmTrios.h"
#include "model/registro.h"

namespace mv {

namespace {
constexpr EditorFiltro kEditores[] = {
    {kFiltroParejas, &AbrirModal<frmParejas>},
    {kFiltroTrios, &AbrirModal<frmTrios>},
    {kFiltroCuartetos, &AbrirModal<frmCuartetos>},
    {kFiltroRangos, &AbrirModal<frmRangos>},
};
}  // namespace

const EditoresFamilia& EditoresPatrones() { return FamiliaDeEditores<kEditores>(); }

}  // namespace mv
