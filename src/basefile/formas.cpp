/*
 * Text helpers for the base-file writers and readers. Most are thin wrappers over common
 * formatting, parsing and XML-list routines, so each family calls one name per step.
 */
#include "basefile/formas.h"

#include "common/cadenas.h"
#include "common/formato.h"
#include "platform/lista_xml.h"

namespace mv {

std::string Unir(std::initializer_list<std::string_view> piezas) {
    std::size_t n = 0;
    // The sizes are summed first so the result is allocated only once.
    for (auto p : piezas) n += p.size();
    std::string r;
    r.reserve(n);
    for (auto p : piezas) r.append(p);
    return r;
}

std::string ItemLista(std::string_view item) {
    // Judged on what is written, never on what is dropped: the item a load gives back is
    // then written alike.
    const std::string t = TextoEscribibleXML(item);
    // The item is escaped whole only if its writable form holds &, <, either quote or a control
    // character below 0x20. Otherwise it is returned unescaped.
    for (const char c : t)
        if (c == '&' || c == '<' || c == '\'' || c == '"' || static_cast<unsigned char>(c) < 0x20)
            return CodificarTextoXML(t);
    return t;
}

std::string NumeroLocale(double n, char separadorDecimal) {
    return TextoNumero(n, separadorDecimal);
}

std::string DecimalPunto(double n) { return NumeroLocale(n, '.'); }

std::string_view SinBlancos(std::string_view t) {
    while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.remove_prefix(1);
    while (!t.empty() && (t.back() == ' ' || t.back() == '\t')) t.remove_suffix(1);
    return t;
}

int NumeroReserva(std::string_view letra) {
    if (letra.size() != 1) return 0;
    const std::string m = Mayusculas(letra);
    // One letter from A to J, in either case, gives 1..10, so "c" gives 3. Anything else gives 0,
    // and LetraReserva below is its inverse.
    return (m[0] >= 'A' && m[0] <= 'J') ? m[0] - 'A' + 1 : 0;
}

std::string LetraReserva(int reserva) {
    if (reserva < 1 || reserva > 10) return "";
    return std::string(1, static_cast<char>('A' + reserva - 1));
}

void AnotarErrorCarga(std::string& informe, std::string_view descripcion,
                      std::string_view seccion) {
    // An empty description adds nothing. Otherwise one line "seccion : descripcion" is added,
    // ending in CR LF.
    if (descripcion.empty()) return;
    informe.append(seccion);
    informe += " : ";
    informe.append(descripcion);
    informe += "\r\n";
}

bool LeerEnteroTexto(std::string_view texto, long long& valor) { return LeerEntero(texto, valor); }

bool LeerDecimalTexto(std::string_view texto, double& valor) { return LeerDecimal(texto, valor); }

bool Terna(std::string_view texto, std::array<std::string_view, 3>& items) {
    std::size_t n = 0;
    // Fewer than three items make the result false.
    return RecorrerListaXML(texto, 3, [&](std::string_view t) { items[n++] = t; }) && n == 3;
}

}  // namespace mv
