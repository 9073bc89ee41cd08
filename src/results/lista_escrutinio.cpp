#include "results/lista_escrutinio.h"

#include <algorithm>

#include "common/cadenas.h"
#include "common/formato.h"
#include "platform/aleatorio.h"
#include "platform/causa.h"
#include "platform/codigo_pagina.h"
#include "platform/guardado_atomico.h"
#include "platform/lectura_acotada.h"

namespace mv {

namespace {

// The allowed signs of a match as characters, all three when none is allowed.
std::string Signos(const std::array<bool, 3>& p) {
    std::string s;
    for (int k = 0; k < 3; ++k)
        if (p[std::size_t(k)]) s += CaracterSigno(std::uint8_t(k));
    return s.empty() ? "1X2" : s;
}

bool EsSigno(char c) { return c == '1' || c == 'X' || c == '2'; }

std::string Mayusculas(std::string s) {
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    return s;
}

}  // namespace

std::vector<std::string> GenerarApuestasComprobar(const SignosPermitidos& permitidos) {
    std::array<std::string, kPartidos> signos;
    for (int m = 0; m < kPartidos; ++m) signos[std::size_t(m)] = Signos(permitidos[std::size_t(m)]);
    std::vector<std::string> r;
    std::array<std::size_t, kPartidos> digito{};
    std::string actual(kPartidos, '1');
    for (int m = 0; m < kPartidos; ++m) actual[std::size_t(m)] = signos[std::size_t(m)][0];
    while (r.size() < std::size_t(kMaximoApuestasComprobar)) {
        r.push_back(actual);
        int m = kPartidos - 1;
        for (; m >= 0; --m) {
            auto& d = digito[std::size_t(m)];
            if (++d < signos[std::size_t(m)].size()) {
                actual[std::size_t(m)] = signos[std::size_t(m)][d];
                break;
            }
            d = 0;
            actual[std::size_t(m)] = signos[std::size_t(m)][0];
        }
        if (m < 0) break;
    }
    return r;
}

std::vector<std::string> SortearApuestasComprobar(const SignosPermitidos& permitidos, int n,
                                                  Aleatorio& azar) {
    std::array<std::string, kPartidos> signos;
    for (int m = 0; m < kPartidos; ++m) signos[std::size_t(m)] = Signos(permitidos[std::size_t(m)]);
    std::vector<std::string> r;
    r.reserve(std::size_t(std::clamp(n, 0, kMaximoApuestasComprobar)));
    for (int i = 0; i < n && i < kMaximoApuestasComprobar; ++i) {
        std::string a(kPartidos, '1');
        for (int m = 0; m < kPartidos; ++m) {
            const std::string& s = signos[std::size_t(m)];
            const auto k = std::min(s.size() - 1, std::size_t(azar.Siguiente() * double(s.size())));
            a[std::size_t(m)] = s[k];
        }
        r.push_back(std::move(a));
    }
    return r;
}

std::string ApuestaTecleada(const std::string& texto) {
    const std::string t = Mayusculas(texto);
    if (t.size() != 14 && t.size() != 15) return {};
    return std::all_of(t.begin(), t.end(), EsSigno) ? t : std::string{};
}

LecturaApuestasComprobar LeerApuestasComprobar(const std::filesystem::path& ruta) {
    LecturaApuestasComprobar r;
    try {
        // Only the first characters of a line matter: the rest is passed over unkept, and
        // the byte budget ends the reading of a device or a pipe that never ends.
        LimitesLineas lim;
        lim.lineas = std::size_t(kMaximoApuestasComprobar);
        lim.bytesLinea = 64;
        lim.bytesFichero = kMaxFicheroTexto;
        LineasLeidas leidas;
        std::string causa;
        if (!LeerLineas(ruta, lim, leidas, causa)) {
            r.error = true;
            r.causa = causa;
            return r;
        }
        if (!leidas.lineas.empty() && MarcaUtf16De(leidas.lineas.front()) != MarcaUtf16::Ninguna) {
            r.error = true;
            r.causa = kCausaUtf16;
            return r;
        }
        for (std::size_t i = 0; i < leidas.lineas.size(); ++i) {
            const std::string t = Mayusculas(leidas.lineas[i]);
            if (t.size() < std::size_t(kPartidos) ||
                !std::all_of(t.begin(), t.begin() + kPartidos, EsSigno)) {
                r.error = true;
                r.causa = "la línea " + FormatoCuenta(double(i + 1)) + " no es una apuesta";
                return r;
            }
            r.apuestas.push_back(t.substr(0, std::size_t(kPartidos)));
        }
        if (leidas.demasiadoGrande) {
            r.error = true;
            r.causa = TextoDemasiadoGrande(kMaxFicheroTexto);
        }
    } catch (...) {  // nothing read
        r.apuestas.clear();
        r.error = true;
        r.causa = CausaExcepcionActual();
    }
    return r;
}

bool GuardarApuestasComprobar(const std::filesystem::path& ruta,
                              const std::vector<std::string>& apuestas, std::string& error) {
    std::string texto;
    texto.reserve(apuestas.size() * 17);
    for (const std::string& a : apuestas) texto += a + "\r\n";
    return EscribirFicheroSeguro(ruta, texto, error);
}

}  // namespace mv
