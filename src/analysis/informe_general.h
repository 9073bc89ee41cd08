#pragma once
// "Informe General de Filtros": the set-up as plain text (the head, the Quiniela Base
// and one block per switched-on filter), built from the set-up alone: no bet and no
// winning column enters it. Lines end with CR LF.
#include <string>

#include "model/combinacion.h"

namespace mv {

inline constexpr const char* kFicheroInformeGeneral = "marvento_INFORME.txt";

// What the head shows of the main window, as its labels show it.
struct CabeceraInformeGeneral {
    std::string triples;   // lblNTriplesBASE, e.g. "2 Triples"
    std::string dobles;    // lblNDoblesBASE, e.g. "5 Dobles"
    std::string apuestas;  // lblApuReducidas as shown
    std::string euros;     // lblApuReducidasEURO as shown
};

// The head, the QUINIELA BASE block and the blocks of filters 0-4 and 6-8.
std::string GenerarInformeParte1(const Combinacion& c, const CabeceraInformeGeneral& cab);
// The blocks of filters 5 and 9-21 ("" when none is switched on).
std::string GenerarInformeParte2(const Combinacion& c);
// The whole report: the two halves joined by CR LF.
std::string TextoInformeGeneral(const Combinacion& c, const CabeceraInformeGeneral& cab);

// One function per block; each writes its block whether or not the filter is on.
namespace informe {
std::string BloqueSignos(const Combinacion& c, int filtro);  // 0, 1, 2 and 16
std::string BloqueColumnasBase(const DefColumnasBase& d);
std::string BloqueGruposGenerales(const DefGruposGenerales& d);
std::string BloqueParejas(const DefParejas& d);
std::string BloqueTrios(const DefTrios& d);
std::string BloqueCoincidencias(const DefCoincidencias& d);
std::string BloqueValoraciones(const DefValoraciones& d);
std::string BloqueCBRelacionadas(const DefCBRelacionadas& d);
std::string BloqueDiferencias(const DefDiferencias& d);
std::string BloqueSecuencias(const DefSecuencias& d);
std::string BloqueFiguras(const DefFiguras& d);
std::string BloqueReservas(const Combinacion& c);
std::string BloqueGruposCB(const DefGruposCB& d);
std::string BloqueSumasCB(const DefSumasCB& d);
std::string BloqueGruposRelacionados(const DefGruposRelacionados& d);
std::string BloqueDibujos(const DefDibujos& d);
std::string BloqueCuartetos(const DefCuartetos& d);
std::string BloqueIfThen(const DefIfThen& d);
std::string BloqueRangos(const DefRangos& d);
}  // namespace informe

}  // namespace mv
