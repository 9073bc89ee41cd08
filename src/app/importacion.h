#pragma once
// Import of bets ("desde fichero"): a bets text file (.TXT/.ASC, one bet per line) or an
// AD243 file (124-byte records of up to eight bets) becomes the Quiniela Base that its
// bets span, and every bet is mapped onto its column of that base's full system.
//
// How a window drives it (the core shows no boxes):
//  1. Ask for the file; on cancel do nothing. `ad243` = the third filter pair was chosen.
//  2. ReiniciarContadores on the window, lock it (only "DETENER" stays usable; while the
//     file is read "DETENER" replaces "CALCULAR SIN REDUCIR"), start the title timer.
//  3. Clear the stop flag and run ImportarApuestas off the user-interface thread
//     (QtConcurrent) with a Trabajo whose stop flag "DETENER" sets (tested every 1000
//     bets, and while a pipe's data are awaited). The job writes the model, so nothing may
//     read or edit it until the job returns (the lock sees to that). Progress comes from
//     the worker thread (marshal it to the window, e.g. QMetaObject::invokeMethod queued): title
//     kTituloImportando with a count -> lblTitulo shows that title and lblApuImportadas
//     the count as plain digits; title kTituloAnalizando -> lblTitulo only.
//  4. When it returns (or as soon as the title turns to kTituloAnalizando: the reading is
//     over) show "CALCULAR SIN REDUCIR" again in place of "DETENER". Then apply the result
//     to the labels (lblApuImportadas := textoApuImportadas, money from NumeroApuestas, sign
//     labels and Pleno from the model's base, the file box from comb.ficheroImportado with
//     the tooltip the full path unless it is "Sin cargar") and show `mensajes` in order
//     (Aviso = warning box, Error = error box), so the warnings find the import on screen;
//     then stop the timer, clear lblTitulo, clear the stop flag and unlock. A failed text
//     import (`fallo`) shows its error box first, with the title already stopped, and then
//     resets the counts with ReiniciarContadores.
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "common/trabajo.h"
#include "model/combinacion.h"

namespace mv {

// A text import holds at most 3^15 bets.
inline constexpr std::int64_t kMaxApuestasImportadas = 14348907;
// A bet's line holds 16 characters and a blank or two: a line of more bytes than this is no
// bet, and the reading of a bets text ends there (a device or a pipe without line breaks
// would otherwise never end).
inline constexpr std::size_t kMaxBytesLineaApuestas = 4096;

inline constexpr const char* kTituloImportando = "Importando apuestas ...";
inline constexpr const char* kTituloAnalizando = "Analizando apuestas ...";
// The open dialog's filter list; pair 3 is the AD243 one.
inline constexpr const char* kFiltroImportacion =
    "Ficheros de Apuestas (*.TXT)|*.TXT|Ficheros de Apuestas (*.ASC)|*.ASC|"
    "Ficheros AD243 (AD243)|*.*|Todos los archivos (*.*)|*.*|";
inline constexpr int kIndiceFiltroAD243 = 3;
inline constexpr const char* kTituloDialogoImportacion = "Abrir Fichero";

enum class TipoMensaje { Aviso, Error };

struct MensajeImportacion {
    TipoMensaje tipo;
    std::string texto;
    bool operator==(const MensajeImportacion&) const = default;
};

// What reading one bets file gathers.
struct LecturaApuestas {
    std::vector<ApuestaImportada> apuestas;  // in file order
    // contadores[m][s]: bets with sign s (0 "1", 1 "X", 2 "2") at match m (0-based).
    std::array<std::array<std::int64_t, 3>, kPartidos> contadores{};
    std::array<bool, 17> plenos{};  // [k] raised when some bet carries Pleno code k (1..16)
    bool otrosCaracteres = false;   // a text bet had another character among its 14 signs
    bool detenido = false;          // the stop flag ended the reading
    bool limiteAlcanzado = false;   // the text reading reached its limit

    void Limpiar() { *this = LecturaApuestas{}; }
};

// Reads a bets text file (FicheroTexto: a leading UTF-8 byte-order mark is skipped; a text
// of two or four bytes a character, with its mark or without, is refused naming the cause).
// Lines end in LF, CR LF or CR. Characters 1..14 are the signs ("1", "X"/"x", "2"; anything
// else reads as "1" and raises otrosCaracteres), 15..16 the optional Pleno al 15 code, the rest
// of the line is not read; shorter lines are skipped unread. A NUL byte among the characters
// read fails the reading with kCausaNulos; one anywhere else is passed over. Every 1000 bets it
// reports progress and tests the stop flag; it tests the flag too before each further megabyte it
// reads, and while it waits for the data of a pipe or a device. At `limite` bets it stops reading
// (limiteAlcanzado). Returns false with the system's error text when the file cannot be opened or
// read, with "la línea N es demasiado larga (...)" at a line longer than kMaxBytesLineaApuestas
// bytes, and, for a pipe or a device, when its data do not end within a few seconds
// (FicheroLectura) or pass kMaxFicheroTexto bytes (nothing read stays).
bool LeerFicheroTextoApuestas(const std::filesystem::path& ruta, const Trabajo& trabajo,
                              LecturaApuestas& lectura, std::string& error,
                              std::int64_t limite = kMaxApuestasImportadas);

// Reads an AD243 file (progress and the stop test every 1000 bets, the stop also while it
// waits for a pipe's data: the bets read so far stay, with `detenido`); a pipe or a device
// and a UTF-8 mark as the text reader takes them. Its bytes are raw, a character each, and
// only its fields are read (the header's two counts; a record's count of columns, the signs
// of those columns and, when it has any, their Pleno code): a NUL in a field fails the
// reading with kCausaNulos, one anywhere else is passed over; a header that cannot be read
// names the encoding its first bytes show, when they show UTF-16 or UTF-32. The header is not
// trusted:
// a file that ends before its declared records, a record count that is not a number, a
// record with more than eight columns, or records that hold more columns than the header's
// total all fail. A complete file with fewer columns than the total yields the columns read.
// On failure `lectura` is emptied and the description is returned in `error`.
bool LeerFicheroAD243(const std::filesystem::path& ruta, const Trabajo& trabajo,
                      LecturaApuestas& lectura, std::string& error);

// The base the counters span: each match allows exactly the signs some bet holds there
// (none when no bet was read).
void DerivarBase(const LecturaApuestas& lectura, QuinielaBase& base);

// Maps every bet onto its system column of `base` (system index order: match 1 most
// significant, each match's digit the rank of the sign among its allowed signs).
// `marcas` gets one entry per system column: 0 = imported, 1 = not. Returns the number
// of repeated bets. A bet holding a sign the base does not allow is ignored.
std::int64_t MapearApuestasImportadas(const std::vector<ApuestaImportada>& apuestas,
                                      const QuinielaBase& base, std::vector<std::uint8_t>& marcas,
                                      const Trabajo& trabajo = {});

struct ResultadoImportacion {
    bool fallo = false;         // the text file could not be read: nothing imported
    std::int64_t apuestas = 0;  // imported bets, repeats included (= NumeroApuestas)
    std::int64_t repetidas = 0;
    bool detenido = false;
    std::string textoApuImportadas;            // what lblApuImportadas shows
    std::vector<MensajeImportacion> mensajes;  // boxes to show, in order
};

// The whole import of a chosen file into the model: empties the base, reads, derives the
// base and its Pleno al 15, maps the bets (model.SistemaImportadoMarcas and
// model.MarcaColumnaSistema), and sets NumeroApuestas, auxD/auxT, CombinacionGuardada :=
// false and comb.ficheroImportado (the file name, or "Sin cargar" after a failure).
// A failure, or an import of 0 bets, leaves no system marks behind.
ResultadoImportacion ImportarApuestas(Modelo& modelo, const std::filesystem::path& ruta, bool ad243,
                                      const Trabajo& trabajo,
                                      std::int64_t limite = kMaxApuestasImportadas);

// The model's part of a switch of optQuinielaBase (after the player agreed when
// CombinacionGuardada was false): the base is reset for the chosen mode ("desde cero":
// sign "1" on every match; "desde fichero": no sign), the Pleno al 15 to "0-0", then
// EmpezarBase (quiniela.h). Filters, team names, round, season, result and note stay.
void CambiarModoBase(Modelo& modelo, bool desdeFichero);

// Message texts.
std::string TextoErrorCarga(const std::string& descripcion);
std::string TextoErrorAD243(const std::string& descripcion);
std::string TextoLimiteApuestas(std::int64_t limite);
extern const char* const kAvisoDetenido;
extern const char* const kAvisoCaracteres;
extern const char* const kAvisoPlenos;
extern const char* const kAvisoCeroApuestas;
std::string TextoAvisoRepetidas(std::int64_t repetidas);
extern const char* const kPreguntaCambioModo;

}  // namespace mv
