#pragma once
// Files read within a bound: of bytes, of lines, and of the time a pipe or a device may take.
#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/codificacion_texto.h"

namespace mv {

// Largest file the whole-file readers take unless told otherwise.
inline constexpr std::size_t kMaxFicheroTexto = std::size_t{16} << 20;

// How long the whole reading of a path that is not a regular file (a named pipe, a device)
// may take: a pipe whose writer sends nothing, that has no writer, or that sends a little at
// a time, must not hold a window longer than a player waits.
inline constexpr int kSegundosEsperaDatos = 3;

// A file open for reading that never waits for ever. A regular file reads as any file, but no
// further than the size it had when opened (a file another program keeps appending to would
// never end), or kMaxFicheroTexto bytes where it reports no size; any other path (a named
// pipe, a device) is opened without waiting for a writer, and its reading fails, naming the
// cause, when kSegundosEsperaDatos after the opening it would have to wait for more data
// (what has come by then is still read). Never throws.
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
    // A regular file's size when it was opened (0 for any other).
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
    std::chrono::steady_clock::time_point limite_{};
};

// A file of plain text (bets, columns, names, percentages, settings) read as FicheroLectura
// reads it, its first bytes looked at before any is handed over (PrincipioTexto), whatever
// pieces they come in: a UTF-8 mark is passed over; a text in UTF-16 or UTF-32, with its mark
// or without, fails its first reading with the cause (CausaCodificacion), nothing of it handed
// over. A NUL byte that makes no such pattern is handed over as any byte: only its reader knows
// whether it falls in what it reads (a sign, a name, a number, a key), and refuses the file
// there (kCausaNulos), or in bytes it passes over. Never throws.
class FicheroTexto {
  public:
    bool Abrir(const std::filesystem::path& ruta, std::string& error);
    bool Normal() const { return f_.Normal(); }
    std::uint64_t Tamano() const { return f_.Tamano(); }
    // As FicheroLectura::Leer, the text's bytes after its mark.
    long Leer(char* datos, std::size_t n, std::string& error,
              const std::atomic<bool>* detener = nullptr);
    // The text opened with a UTF-8 mark (known after the first reading).
    bool MarcaUtf8() const { return marcaUtf8_; }

  private:
    FicheroLectura f_;
    PrincipioTexto principio_;
    std::size_t entregados_ = 0;  // bytes of principio_ handed over, or passed over as a mark
    bool decidido_ = false;
    bool marcaUtf8_ = false;
};

// Whether bytes a reader reads (a sign, a name, a number, a key) hold a NUL, which no text
// it takes holds: its file is then refused (kCausaNulos).
inline bool ConNulo(std::string_view leido) { return leido.find('\0') != std::string_view::npos; }

// Why the reading of a pipe or a device ended without all its data: kSegundosEsperaDatos
// passed with nothing read (`algo` false), or with some read and the rest still to come.
std::string TextoSinDatos(bool algo);

// For the tests: the bound of FicheroLectura, in place of kSegundosEsperaDatos (zero: that).
void FijarEsperaDatosDePrueba(std::chrono::milliseconds espera);

// Reads a whole file as bytes, at most `maximo` of them; false (and the cause, in
// Spanish) when it cannot be read or is larger. A pipe or a device is read as
// FicheroLectura reads it. Never throws.
bool LeerFichero(const std::filesystem::path& ruta, std::string& bytes, std::string& error,
                 std::size_t maximo = kMaxFicheroTexto);
// Reads a whole document (XML) as LeerFichero reads a file, into the text TextoDeDocumento
// makes of it: its bytes as they are, or a UTF-16 text's UTF-8, made a piece at a time as the
// bytes come, so that the UTF-16 bytes are never held whole, and refused once it would pass
// `maximo` (as are the bytes read); a text in an encoding no document is read in fails with
// its cause. Never throws.
bool LeerDocumento(const std::filesystem::path& ruta, std::string& texto, std::string& error,
                   std::size_t maximo = kMaxFicheroTexto);
// Reads a text file (FicheroTexto) as UTF-8 (TextoAUtf8), with the same limit; every byte
// of it is read, so a NUL anywhere refuses it (kCausaNulos).
bool LeerTexto(const std::filesystem::path& ruta, std::string& utf8, std::string& error,
               std::size_t maximo = kMaxFicheroTexto);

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
    bool marcaUtf8 = false;  // the text opened with a UTF-8 mark, which no line holds
};
// Reads the first lines of a text file (ends CR LF, LF or CR) as FicheroTexto reads it; a
// last line without an end counts. False (and the cause, in Spanish) when the file cannot be
// opened or read, is a pipe or a device whose data do not end in time (FicheroLectura), or is
// no text of one byte a character (FicheroTexto): then nothing is kept. A NUL byte is kept in
// its line as any other: the reader refuses one where it reads (kCausaNulos). Never throws.
bool LeerLineas(const std::filesystem::path& ruta, const LimitesLineas& limites,
                LineasLeidas& leidas, std::string& error);
// The same reading with each line given to `linea` as it ends (its bytes live only during the
// call) instead of kept in `leidas.lineas`, which stays empty: a reader that keeps a line in a
// form of its own holds no second copy of every line. `linea` returning false ends the reading
// there (true); an exception from it ends it as a lack of memory.
bool LeerLineas(const std::filesystem::path& ruta, const LimitesLineas& limites,
                const std::function<bool(std::string_view)>& linea, LineasLeidas& leidas,
                std::string& error);
// How many lines of at least `minimo` bytes each (their end included; the last may lack it) a
// regular file's size leaves room for, `tope` at most: what a reader reserves for the lines it
// keeps, sized from the file rather than from its cap. 0 for a pipe or a device, whose size
// says nothing, or a path that cannot be looked at.
std::size_t LineasQueCaben(const std::filesystem::path& ruta, std::size_t minimo, std::size_t tope);

}  // namespace mv
