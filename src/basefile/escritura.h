#pragma once
// The base file's writer: the whole set-up as the text of a Fichero BASE, and its save.
#include <filesystem>
#include <string>

#include "model/combinacion.h"

namespace mv {

// The document text: one element a line, CR LF after every line, single-quoted attributes
// in their fixed order, no declaration. `fecha` and `hora` go into DatosGeneracionFicheroXML.
std::string GenerarXMLQuinielaBase(const Combinacion& comb, const std::string& fecha,
                                   const std::string& hora);

// Today's date "dd/mm/aaaa" and the time "hh:mm:ss", local.
std::string FechaActual();
std::string HoraActual();

// How a save ended.
enum class ResultadoGuardar {
    Guardado,
    TextoMalFormado,  // the text does not parse, or the loader would refuse it: nothing written
    ErrorEscritura,   // the file could not be written: the previous one stays as it was
};

// Checks that `texto` parses and is within the loader's caps (ExcesoBase), then writes it to a
// temporary file beside `ruta` and renames it over `ruta`. `motivo`: the parser's reason or the
// system's error text.
ResultadoGuardar GuardarTextoBase(const std::filesystem::path& ruta, const std::string& texto,
                                  std::string& motivo);

}  // namespace mv
