#pragma once
// How a text's first bytes tell its encoding, what a reader takes of each, and UTF-16 made UTF-8.
#include <cstddef>
#include <string>
#include <string_view>

namespace mv {

// How a text's characters are written, as its first bytes tell. Every reader of a text (of
// lines, an XML document, a reply) learns it here, from the same first bytes, whatever pieces
// they came in (PrincipioTexto).
enum class Codificacion {
    Bytes,  // no mark: a byte a character (ASCII, the Windows code page) or UTF-8
    Utf8,   // after a UTF-8 mark (EF BB BF), which editors write when they save "UTF-8"
    Utf16LE,
    Utf16BE,  // after a UTF-16 mark (FF FE, FE FF): "Unicode" to some editors
    Utf32LE,
    Utf32BE,  // after a UTF-32 mark (FF FE 00 00, 00 00 FE FF)
    // No mark, but NUL bytes in the pattern of two or four bytes a character: in such a text
    // every second byte, or three of every four, is NUL where a character is ASCII.
    Utf16LESinMarca,
    Utf16BESinMarca,
    Utf32LESinMarca,
    Utf32BESinMarca,
};
// The bytes of the mark that opens a text so written (0 when none does).
std::size_t LargoMarca(Codificacion c);

// The encoding of a text from its first kBytes bytes (all of them when it is shorter). A mark
// says it; without one, the NUL bytes among those bytes do when they fall every second or
// fourth byte (in most of those places and hardly anywhere else): a NUL here and there in a
// text of one byte a character is no pattern.
Codificacion CodificacionDe(std::string_view bytes);

// CodificacionDe for a text that comes in pieces (a pipe may hand over one byte at a time):
// the first bytes are taken until there are kBytes of them or the text ends, and only then
// decided, so that the pieces they came in change nothing.
class PrincipioTexto {
  public:
    static constexpr std::size_t kBytes = 64;
    // Takes the bytes of `pieza` still needed to decide; how many it took.
    std::size_t Anadir(std::string_view pieza);
    // The text ended: what was taken decides.
    void Terminar() { fin_ = true; }
    bool Decidido() const { return fin_ || n_ == kBytes; }
    // The first bytes taken, the mark included.
    std::string_view Vistos() const { return {vistos_, n_}; }
    Codificacion Leida() const { return CodificacionDe(Vistos()); }

  private:
    char vistos_[kBytes] = {};
    std::size_t n_ = 0;
    bool fin_ = false;
};

// Why a reader takes nothing from a text in `c`, in Spanish; "" when it reads it. A reader of
// XML reads UTF-16 with its mark (`utf16`); a reader of plain text (bets, columns, names,
// percentages, settings) does not, its lines being no longer its characters; no reader reads
// UTF-32 or a text of two or four bytes a character without its mark. A reply from a server
// (`respuesta`) is named as such, and the player is not asked to save it again.
std::string CausaCodificacion(Codificacion c, bool utf16, bool respuesta = false);
// Why a reader of plain text takes nothing from a file with a UTF-16 mark.
inline constexpr const char* kCausaUtf16 =
    "el fichero está en UTF-16 (Unicode); guárdelo como texto ANSI o UTF-8";
// ... or with a UTF-32 mark (no reader reads one).
inline constexpr const char* kCausaUtf32 =
    "el fichero está en UTF-32 (Unicode); guárdelo como texto ANSI o UTF-8";
// Why a reader of plain text takes nothing from a file holding a NUL byte: no bet, column,
// name or setting holds one.
inline constexpr const char* kCausaNulos =
    "el fichero contiene bytes nulos: no es un fichero de texto";

// UTF-16 (the units after its mark) to UTF-8, a piece at a time: a character split between
// two pieces (an odd byte, half a pair of surrogates) waits for its rest. A lone surrogate and
// an odd last byte become U+FFFD.
class Utf16AUtf8Piezas {
  public:
    explicit Utf16AUtf8Piezas(bool littleEndian) : le_(littleEndian) {}
    // The characters of `pieza`: appended to `utf8` when given, counted in Largo() always.
    void Anadir(std::string_view pieza, std::string* utf8);
    // The text ended: what waits for its rest becomes U+FFFD.
    void Terminar(std::string* utf8);
    // The bytes of UTF-8 made so far.
    std::size_t Largo() const { return largo_; }

  private:
    void Poner(char32_t c, std::string* utf8);
    bool le_;
    int byte_ = -1;      // the first byte of a unit still waiting for its second
    char32_t alta_ = 0;  // a high surrogate waiting for its low one
    std::size_t largo_ = 0;
};
// The bytes of UTF-8 a text with a UTF-16 mark becomes, known before it is made; the text's
// own length when it has no such mark.
std::size_t LargoUtf8DeUtf16(std::string_view bytes);
// A text with a UTF-16 mark (mark included) in UTF-8 without the mark; any other text as it
// is. The result is at most one and a half times the text (three bytes for two).
std::string Utf16AUtf8(std::string_view bytes);

// Why a document's text in UTF-8 would pass its reader's cap once converted from UTF-16.
std::string TextoUtf8DemasiadoGrande(std::size_t maximo);
// A document (XML) held whole, as its reader parses it: `texto` views `bytes` as they are (a
// UTF-8 mark included: CodigoDeTexto takes it off), or, after a UTF-16 mark, their text in
// UTF-8, made in `propio`. False, with the cause, for an encoding no document is read in
// (CausaCodificacion), and for a UTF-16 text whose UTF-8 would pass `maximo` bytes: refused
// before it is made, so that a reader never holds more text than its cap. A reader of a file
// reads it with LeerDocumento, which never holds the UTF-16 bytes whole.
bool TextoDeDocumento(std::string_view bytes, std::string_view& texto, std::string& propio,
                      std::size_t maximo, std::string& causa, bool respuesta = false);
// The same in the bytes' own place: a UTF-16 text's UTF-8 takes the place of its bytes, which
// are let go before the reader parses it.
bool TextoDeDocumento(std::string& bytes, std::size_t maximo, std::string& causa,
                      bool respuesta = false);

}  // namespace mv
