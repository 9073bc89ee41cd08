#pragma once
// Players' text files, in the Windows-1252 code page: converted to UTF-8 inside.
#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace mv {

// Appends the character `cp` to `out` in UTF-8.
void PonerUtf8(std::string& out, char32_t cp);
// Windows-1252 bytes to UTF-8.
std::string Cp1252AUtf8(std::string_view bytes);
// UTF-8 to Windows-1252; characters it cannot hold become '?'.
std::string Utf8ACp1252(std::string_view utf8);
// True when the bytes are valid UTF-8 and hold some non-ASCII character.
bool EsUtf8(std::string_view bytes);
// The bytes of a text file as UTF-8: after a UTF-8 byte-order mark, the valid sequences
// as they are and every other byte as its Windows-1252 character; without the mark,
// UTF-8 when the whole text proves to be UTF-8, Windows-1252 otherwise.
std::string TextoAUtf8(std::string_view bytes);
// How a whole text's bytes become UTF-8 as TextoAUtf8 reads them, for a reader that keeps the
// text in its own bytes and converts only the pieces it keeps: as they are (UTF-8, or ASCII
// alone), after a mark with a fallback for stray bytes, or as the Windows code page.
enum class CodigoTexto { Utf8, ConMarca, PaginaWindows };
// The code of the bytes of a whole text; a UTF-8 byte-order mark is taken off `bytes`.
CodigoTexto CodigoDeTexto(std::string_view& bytes);
// A piece of such a text (taken whole characters at a time) in UTF-8.
std::string PiezaAUtf8(std::string_view pieza, CodigoTexto codigo);

// The cause of a failed file operation in words a player understands (Spanish), from
// the system's error number.
std::string TextoErrorSistema(int numeroError);

// Largest file the whole-file readers take unless told otherwise.
inline constexpr std::size_t kMaxFicheroTexto = std::size_t{16} << 20;

// How long a reader waits for the data of a path that is not a regular file (a named pipe, a
// device) before it gives up: a pipe whose writer sends nothing, or that has no writer, must
// not hold a window. A stream that keeps sending a little at a time is given up too, once it
// has taken kEsperasPorLectura such waits all told.
inline constexpr int kSegundosEsperaDatos = 3;
inline constexpr int kEsperasPorLectura = 10;

// A file open for reading that never waits for ever. A regular file reads as any file; any
// other path (a named pipe, a device) is opened without waiting for a writer, and its reading
// fails, naming the cause, when no data comes for kSegundosEsperaDatos, or when the data have
// not ended kEsperasPorLectura times as long after the opening. Never throws.
class FicheroLectura {
  public:
    // What Leer returns when the stop flag ended a wait.
    static constexpr long kDetenida = -2;

    FicheroLectura() = default;
    ~FicheroLectura();
    FicheroLectura(const FicheroLectura&) = delete;
    FicheroLectura& operator=(const FicheroLectura&) = delete;

    // False (and the cause, in Spanish) when it cannot be opened; a folder is refused.
    bool Abrir(const std::filesystem::path& ruta, std::string& error);
    // A regular file; else a pipe or a device, whose data may never end.
    bool Normal() const { return normal_; }
    // A regular file's size (0 for any other).
    std::uint64_t Tamano() const { return tamano_; }
    // Up to n bytes: how many, 0 at the end of the file, -1 with the cause in `error`. While
    // it waits for a pipe or a device it looks at `detener` (unless null) every tenth of a
    // second: kDetenida when it was raised.
    long Leer(char* datos, std::size_t n, std::string& error,
              const std::atomic<bool>* detener = nullptr);

  private:
    int fd_ = -1;
    bool normal_ = true;
    std::uint64_t tamano_ = 0;
    std::uint64_t leidos_ = 0;
    std::chrono::milliseconds espera_{};
    std::chrono::steady_clock::time_point limite_{};
};

// Why the reading of a pipe or a device ended without its data: kSegundosEsperaDatos passed
// with nothing read (`algo` false), or after some.
std::string TextoSinDatos(bool algo);

// For the tests: the wait of FicheroLectura, in place of kSegundosEsperaDatos (zero: that).
void FijarEsperaDatosDePrueba(std::chrono::milliseconds espera);

// Reads a whole file as bytes, at most `maximo` of them; false (and the cause, in
// Spanish) when it cannot be read or is larger. A pipe or a device is read as
// FicheroLectura reads it. Never throws.
bool LeerFichero(const std::filesystem::path& ruta, std::string& bytes, std::string& error,
                 std::size_t maximo = kMaxFicheroTexto);
// Reads a text file as UTF-8 (TextoAUtf8), with the same limit.
bool LeerTexto(const std::filesystem::path& ruta, std::string& utf8, std::string& error,
               std::size_t maximo = kMaxFicheroTexto);
// Splits at CR LF, LF or CR.
std::vector<std::string> PartirLineas(std::string_view texto);

// What a reader takes of a file read line by line: memory stays within
// lineas x bytesLinea however the file is made, and reading stops after bytesFichero
// bytes (a device or a pipe never ends).
struct LimitesLineas {
    std::size_t lineas = 0;        // lines kept; the reading ends after them
    std::size_t bytesLinea = 0;    // bytes kept of each line, cut at a character's start
    std::size_t bytesFichero = 0;  // bytes read at most
};
struct LineasLeidas {
    std::vector<std::string> lineas;  // raw bytes without their line ends
    bool masLineas = false;           // the file goes on after the lines kept
    bool demasiadoGrande = false;     // bytesFichero ran out before the lines wanted did
    // The first line longer than bytesLinea (its start is kept), npos when none.
    std::size_t primeraCortada = std::string::npos;
};
// Reads the first lines of a file (ends CR LF, LF or CR); a last line without an end
// counts. False (and the cause, in Spanish) when the file cannot be opened or read, or is
// a pipe or a device that sends no data (FicheroLectura). Never throws.
bool LeerLineas(const std::filesystem::path& ruta, const LimitesLineas& limites,
                LineasLeidas& leidas, std::string& error);

// Writes the bytes to a temporary file beside the target, flushes it to the disk, then
// renames it over the target: the previous file is never destroyed before the new one
// is complete, and a failed save leaves no temporary file behind. The temporary has no
// name while it is written, where the file system allows, so a process killed mid-save
// leaves nothing; it is locked from before it has a name until the rename. The named ones
// that killed saves left in the folder (a file system without unnamed files names them from
// the start) go with the next save into that folder, whatever file it saves: those whose
// lock can be taken, or on a file system without locks those untouched for hours, so that
// a save running elsewhere on a shared folder keeps its own (one this process cannot open
// for reading and writing stays). A target that is a symbolic
// link has the file it points to written; an existing target's permissions are kept. On
// failure, false and the cause in Spanish (disk full, no permission, the temporary removed
// by another program...).
bool EscribirFicheroSeguro(const std::filesystem::path& ruta, std::string_view bytes,
                           std::string& error);

// For the tests: every save names its temporary from the start, as on a file system
// without unnamed files (vfat, some network shares). Inherited by a forked child.
void FijarSoloTemporalesConNombre(bool soloConNombre);

// For the tests: saves that stand for those of another PID namespace or computer, their
// temporaries named with process id `proceso` (0: their own), and that call
// `antesDeRenombrar` (unless null) once the temporary is complete, named and locked, just
// before the rename. Inherited by a forked child.
void FijarGuardadoDePrueba(long proceso, void (*antesDeRenombrar)());

// For the tests: every clean-up of temporaries calls `antesDeQuitar` (unless null) once it
// has judged one abandoned, holding its lock, just before it removes it. Inherited by a
// forked child.
void FijarLimpiezaDePrueba(void (*antesDeQuitar)());

// Removes the temporary files of saves that a process of this program left in the
// folder when it ended mid-save (those of running saves, locked, stay). Returns how many.
int LimpiarTemporalesHuerfanos(const std::filesystem::path& carpeta);

}  // namespace mv
