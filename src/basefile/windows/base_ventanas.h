#pragma once
// The base file's dialogs and messages: the save, the whole load and one filter's load or
// addition. The main window and the filter editors call these and then show the model.
#include <QString>

class QWidget;

namespace mv {

struct Modelo;
struct ResultadoCarga;

// The dialogs' filter lists.
inline constexpr const char* kFiltroGuardarBase =
    "Fichero BASE (*.XML)|*.XML|Todos los archivos (*.*)|*.*|";
inline constexpr const char* kFiltroAbrirBase =
    "Todos los archivos (*.*)|*.*|Fichero BASE (*.XML)|*.XML|";

// Saves the whole set-up: the Save dialog (the current file name offered with ".xml"),
// the ".xml" extension rule, the text written through a temporary file. Returns the path
// saved, or "" when the player cancelled or the save failed (its message shown). Sets
// CombinacionGuardada and the model's file name only on success.
QString GuardarQuinielaBase(QWidget* owner, Modelo& modelo, const QString& titulo);

// The whole load: the question while the combination is unsaved, the Open dialog, the
// load. Returns the path read, or "" when the player declined or cancelled. When the file
// was taken (`aplicado`), the model holds it, with the per-filter counts cleared and the
// file name set; otherwise nothing changed. The report and the ASCII warning are shown.
struct CargaCompleta {
    QString ruta;
    bool aplicado = false;
};
CargaCompleta CargarQuinielaBase(QWidget* owner, Modelo& modelo, const QString& titulo);

// One filter from a base file, from its editor: replace mode ("Cargar Filtro " + the
// registry's `nombreBase`) or add mode ("Añadir datos al Filtro " + the same). True when a
// file was read (also when it held nothing for the filter); false when the player cancelled.
bool CargarFiltroDesdeBase(QWidget* owner, Modelo& modelo, int filtro, bool reemplazar);

// The load report ("ERRORES detectados al cargar la BASE:") when not empty, then the ASCII
// warning naming `ficheroAscii` when the load raised it.
void MostrarInformeCarga(QWidget* owner, const ResultadoCarga& r, const QString& ficheroAscii);

}  // namespace mv
