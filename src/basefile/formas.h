#pragma once
// The value forms of the base file, shared by the writer's sections and the readers.
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "common/texto_xml.h"

namespace mv {

// The pieces joined into one text.
std::string Unir(std::initializer_list<std::string_view> piezas);

// The pieces of the filter sections' lines: a number as written, an element with one
// attribute (<nombre atributo='texto' />), the usual two of them (a list, "valores", and a
// single value, "valor"), and the opening of a group with its reserve's letter.
inline std::string Num(long long n) { return std::to_string(n); }
inline std::string Elemento(std::string_view nombre, std::string_view atributo,
                            std::string_view texto) {
    return Unir({"<", nombre, " ", atributo, "='", texto, "' />"});
}
inline std::string Lista(std::string_view nombre, std::string_view valores) {
    return Elemento(nombre, "valores", valores);
}
inline std::string Valor(std::string_view nombre, std::string_view valor) {
    return Elemento(nombre, "valor", valor);
}
inline std::string AbreGrupo(int g, std::string_view reserva = "") {
    return Unir({"<grupo numero='", Num(g), "' descripcion='' RESERVAS='", reserva, "'>"});
}

// A text item of a comma list as the writer puts it in a single-quoted attribute: without
// what XML cannot hold (TextoEscribibleXML), then as it stands while it holds nothing XML
// would misread, else escaped (CodificarTextoXML), so the saved file always loads again and
// an item is written one way whatever was dropped from it.
std::string ItemLista(std::string_view item);

// The room of the free texts a base file holds, in characters: the loader keeps no more of
// a text (TextoEscribibleXML), so that the largest set-up a file can give is written again
// within the file's caps, each character escaped at worst (team names: kCaracteresEquipo).
inline constexpr std::size_t kCaracteresNota = 100;
inline constexpr std::size_t kCaracteresNombre = 100;  // a CB's or a group's description
inline constexpr std::size_t kCaracteresRuta = 4096;   // a file's name or path
inline constexpr std::size_t kCaracteresCelda = 16;    // a cell of a column ("1X2", "---")
// A drawing: the longest one is fifteen runs of one sign, "1-1-...-1".
inline constexpr std::size_t kCaracteresDibujo = 29;
// The drawings of one count: as many as ways of writing 15 as a sum.
inline constexpr std::size_t kDibujosPorCuenta = 176;

// The text without the blanks and tabs at either end, seen in place (no copy of a long value).
std::string_view SinBlancos(std::string_view t);

// The raised entries desde..hasta of a flag row, ascending, joined by "," ("" when none).
// A byte row counts an entry as raised when it is not 0, a 16-bit row when it is above 0.
template <class T, std::size_t N>
std::string ListaFlags(const std::array<T, N>& fila, int desde, int hasta) {
    std::string s;
    for (int v = desde; v <= hasta && v < static_cast<int>(N); ++v)
        if (fila[static_cast<std::size_t>(v)] > 0) {
            if (!s.empty()) s += ',';
            s += std::to_string(v);
        }
    return s;
}

// A double as the player's settings write it: up to 15 significant digits, no trailing
// zeros, the given decimal separator, no thousands separator, no exponent (TextoNumero).
std::string NumeroLocale(double n, char separadorDecimal);
// The same with "." whatever the settings.
std::string DecimalPunto(double n);

// "A".."J" (either case, nothing around) -> 1..10; anything else 0.
int NumeroReserva(std::string_view letra);
// "A".."J" for 1..10, "" otherwise.
std::string LetraReserva(int reserva);

// Appends "seccion : descripcion" and CR LF to the report, unless descripcion is empty.
void AnotarErrorCarga(std::string& informe, std::string_view descripcion, std::string_view seccion);

// A whole number written in plain decimal, blanks and tabs around it allowed, an optional
// sign; false for anything else or outside the range of a 64-bit integer.
bool LeerEnteroTexto(std::string_view texto, long long& valor);
// A decimal number written with "," or "." as its decimal mark (one at most), an optional
// sign and exponent (earlier writers gave huge numbers that way), blanks around it
// allowed; false for anything else, out-of-range values, infinities and NaN included
// (LeerDecimal).
bool LeerDecimalTexto(std::string_view texto, double& valor);

// The three items of a list of exactly three (the percentages of a match), as written, each
// to be decoded once (RecorrerListaXML); false otherwise.
bool Terna(std::string_view texto, std::array<std::string_view, 3>& items);

}  // namespace mv
