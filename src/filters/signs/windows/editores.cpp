#include "filters/signs/windows/editores.h"

#include "filters/patterns/windows/frmCuartetos.h"
#include "filters/patterns/windows/frmParejas.h"
#include "filters/patterns/windows/frmRangos.h"
#include "filters/patterns/windows/frmTrios.h"
#include "filters/signs/windows/editores_signos.h"
#include "model/registro.h"

namespace mv {

namespace {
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
