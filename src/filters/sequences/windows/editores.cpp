/*
 * Lists this family's seven filter editors, each filter id paired with AbrirModal for its window,
 * and hands the table to FamiliaDeEditores.
 */
#include "filters/sequences/windows/editores.h"

#include "filters/sequences/windows/editores_secuencias.h"
#include "model/registro.h"

namespace mv {

namespace {
// Each entry pairs a filter id with the opener of its window, in the order given to
// FamiliaDeEditores.
constexpr EditorFiltro kEditores[] = {
    {kFiltroCoincidencias, &AbrirModal<frmCoincidencias>},
    {kFiltroDiferencias, &AbrirModal<frmDiferencias>},
    {kFiltroSecuencias, &AbrirModal<frmSecuencias>},
    {kFiltroFiguras, &AbrirModal<frmFiguras>},
    {kFiltroReservas, &AbrirModal<frmReservas>},
    {kFiltroDibujos, &AbrirModal<frmDibujosVariantes>},
    {kFiltroIfThen, &AbrirModal<frmIfThen>},
};
}  // namespace

const EditoresFamilia& EditoresSecuencias() { return FamiliaDeEditores<kEditores>(); }

}  // namespace mv
