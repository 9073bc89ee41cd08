#pragma once
// Players' text files, in the Windows-1252 code page: converted to UTF-8 inside.
#include <cstddef>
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
// A value of an XML document kept in its file's own bytes (`codigo` as CodigoDeTexto found
// it) and parsed without decoding its references (every reader parses so: the parser's own
// decoding cuts a value at "&#0;" and writes bytes that are not UTF-8 for a surrogate), in
// UTF-8: each reference ("&lt;", "&#233;", "&#x20AC;", with any number of leading zeros)
// becomes its character, and only the bytes between references are converted from `codigo`,
// so that a character a reference names is never read as bytes of the page. One reading for
// every code and every reader: a reference to what XML 1.0 holds no character for (NUL or
// another control but TAB, LF and CR, a surrogate, U+FFFE, U+FFFF, past U+10FFFF) gives
// U+FFFD, which any file can hold, so a load, a save and a load keep the value; what is no
// reference (an unknown name, no digits, no ";") stays as written. At most `caracteres`
// characters are made; `admitido`, when given, leaves out each character it refuses
// (uncounted); `entero`, when given, says whether the whole value was read.
std::string ValorXMLDePaginaAUtf8(std::string_view valor, CodigoTexto codigo,
                                  std::size_t caracteres = std::size_t(-1),
                                  bool (*admitido)(char32_t) = nullptr, bool* entero = nullptr);
// The same, at most `caracteres` characters of it; `entero` (when given) says whether it was
// taken whole.
std::string ValorXMLAUtf8(std::string_view valor, CodigoTexto codigo, std::size_t caracteres,
                          bool* entero = nullptr);
// Such a value as a reader compares it (a number, a sign, a season), decoded into
// `guardado`, where a value cut at `caracteres` ends in "…", which no number or key holds.
std::string_view ValorXMLComparado(std::string_view valor, CodigoTexto codigo,
                                   std::size_t caracteres, std::string& guardado);
// The reference at the start of such a value (as ValorXMLDePaginaAUtf8 reads one): its length,
// and in `c` the character it stands for; 0 when the value starts with none.
std::size_t ReferenciaXML(std::string_view valor, char32_t& c);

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

// Splits at CR LF, LF or CR.
std::vector<std::string> PartirLineas(std::string_view texto);

}  // namespace mv
