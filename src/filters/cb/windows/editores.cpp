/*
 * Lists the editors of the four column-base filters, each filter id paired with the function that
 * opens its window, and exposes the list as one family.
 */
#include "filters/cb/windows/editores.h"

#include "filters/cb/windows/abrir_grupos_sumas.h"
#include "filters/cb/windows/frmCB.h"
#include "filters/cb/windows/frmCBRelacionadasNUEVO.h"
#include "model/registro.h"

namespace mv {

namespace {
constexpr EditorFiltro kEditores[] = {
    {kFiltroColumnasBase, &AbrirModal<frmCB>},
    {kFiltroCBRelacionadas, &AbrirModal<frmCBRelacionadasNUEVO>},
    {kFiltroGruposCB, &AbrirFrmGruposdeCB},
    {kFiltroSumasCB, &AbrirFrmSumasEnCB},
};
}  // namespace

const EditoresFamilia& EditoresCB() { return FamiliaDeEditores<kEditores>(); }

}  // namespace mv
