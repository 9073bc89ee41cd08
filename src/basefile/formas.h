#pragma once
// The value forms of the base file, shared by the writer's sections and the readers.
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "common/texto_xml.h"

namespace mv {

// The pieces joined into one text.
std::string Unir(std::initializer_list<std::string_view> piezas);

// A text item of a comma list as the writer puts it in a single-quoted attribute: byte for
// byte while it holds nothing XML would misread, else escaped (CodificarTextoXML), so the
// saved file always loads again. Readers keep such items as the file wrote them.
std::string ItemLista(std::string_view item);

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

// The items of a comma list, as written (an empty text gives one empty item).
std::vector<std::string> PartirComas(std::string_view texto);

}  // namespace mv
