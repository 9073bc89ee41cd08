#include "basefile/formas.h"

#include "common/cadenas.h"
#include "common/formato.h"
#include "platform/texto.h"

namespace mv {

std::string Unir(std::initializer_list<std::string_view> piezas) {
    std::size_t n = 0;
    for (auto p : piezas) n += p.size();
    std::string r;
    r.reserve(n);
    for (auto p : piezas) r.append(p);
    return r;
}

std::string ItemLista(std::string_view item) {
    bool ascii = true;
    for (const char c : item) {
        const auto b = static_cast<unsigned char>(c);
        if (c == '&' || c == '<' || c == '\'' || c == '"' || b < 0x20)
            return CodificarTextoXML(item);
        ascii = ascii && b < 0x80;
    }
    return ascii || EsUtf8(item) ? std::string(item) : CodificarTextoXML(item);
}

std::string NumeroLocale(double n, char separadorDecimal) {
    return TextoNumero(n, separadorDecimal);
}

std::string DecimalPunto(double n) { return NumeroLocale(n, '.'); }

int NumeroReserva(std::string_view letra) {
    if (letra.size() != 1) return 0;
    const std::string m = Mayusculas(letra);
    return (m[0] >= 'A' && m[0] <= 'J') ? m[0] - 'A' + 1 : 0;
}

std::string LetraReserva(int reserva) {
    if (reserva < 1 || reserva > 10) return "";
    return std::string(1, static_cast<char>('A' + reserva - 1));
}

void AnotarErrorCarga(std::string& informe, std::string_view descripcion,
                      std::string_view seccion) {
    if (descripcion.empty()) return;
    informe.append(seccion);
    informe += " : ";
    informe.append(descripcion);
    informe += "\r\n";
}

bool LeerEnteroTexto(std::string_view texto, long long& valor) { return LeerEntero(texto, valor); }

bool LeerDecimalTexto(std::string_view texto, double& valor) { return LeerDecimal(texto, valor); }

std::vector<std::string> PartirComas(std::string_view texto) {
    std::vector<std::string> r;
    std::size_t a = 0;
    while (true) {
        const std::size_t c = texto.find(',', a);
        if (c == std::string_view::npos) {
            r.emplace_back(texto.substr(a));
            return r;
        }
        r.emplace_back(texto.substr(a, c - a));
        a = c + 1;
    }
}

}  // namespace mv
