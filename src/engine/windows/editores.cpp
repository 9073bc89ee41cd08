/*
 * Lists the engine's sign and pattern filter editors in one table, pairing each filter index
 * constant with the modal opener of its window class, and EditoresMotor hands that table to
 * FamiliaDeEditores.
 */
#include "engine/windows/editores.h"

#include "engine/registro.h"
#include "engine/windows/editores_signos.h"
#include "engine/windows/frmCuartetos.h"
#include "engine/windows/frmParejas.h"
#include "engine/windows/frmRangos.h"
#include "engine/windows/frmTrios.h"

namespace mv {

namespace {
// One entry per filter; a filter not listed here has no editor in this table.
constexpr EditorFiltro kEditores[] = {
    {kFiltroNumeroSignos, &AbrirModal<frmSignosGenerales>},
    {kFiltroSignosSeguidos, &AbrirModal<frmSignosSeguidosGenerales>},
    {kFiltroInterrupciones, &AbrirModal<frmInterrupcionesGenerales>},
    {kFiltroParejas, &AbrirModal<frmParejas>},
    {kFiltroTrios, &AbrirModal<frmTrios>},
    {kFiltroDistancias, &AbrirModal<frmDistancias>},
    {kFiltroCuartetos, &AbrirModal<frmCuartetos>},
    {kFiltroRangos, &AbrirModal<frmRangos>},
};
}  // namespace

const EditoresFamilia& EditoresMotor() { return FamiliaDeEditores<kEditores>(); }

}  // namespace mv
