#include "basefile/formas.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "common/cadenas.h"

namespace mv {

std::string Unir(std::initializer_list<std::string_view> piezas) {
    std::size_t n = 0;
    for (auto p : piezas) n += p.size();
    std::string r;
    r.reserve(n);
    for (auto p : piezas) r.append(p);
    return r;
}

std::string NumeroLocale(double n, char separadorDecimal) {
    if (!std::isfinite(n)) n = 0;
    char buf[64];
    auto [fin, ec] = std::to_chars(buf, buf + sizeof buf, n, std::chars_format::general, 15);
    if (ec != std::errc{}) return "0";
    std::string s(buf, fin);
    if (s == "-0") s = "0";
    for (char& c : s)
        if (c == '.') c = separadorDecimal;
    return s;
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

bool LeerEnteroTexto(std::string_view texto, long long& valor) {
    const std::string t = Recortar(texto);
    if (t.empty()) return false;
    const char* a = t.data();
    const char* b = t.data() + t.size();
    if (*a == '+') ++a;
    if (a == b) return false;
    long long v = 0;
    auto [fin, ec] = std::from_chars(a, b, v);
    if (ec != std::errc{} || fin != b) return false;
    valor = v;
    return true;
}

bool LeerDecimalTexto(std::string_view texto, double& valor) {
    std::string t = Recortar(texto);
    bool marca = false;
    for (char& c : t)
        if (c == ',' || c == '.') {
            if (marca) return false;
            marca = true;
            c = '.';
        }
    if (t.empty()) return false;
    const char* a = t.data();
    const char* b = t.data() + t.size();
    if (*a == '+') ++a;
    if (a == b) return false;
    double v = 0;
    auto [fin, ec] = std::from_chars(a, b, v, std::chars_format::general);
    if (ec != std::errc{} || fin != b || !std::isfinite(v)) return false;
    valor = v;
    return true;
}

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
