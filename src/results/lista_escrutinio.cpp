#include "results/lista_escrutinio.h"

#include <algorithm>

#include "common/cadenas.h"
#include "common/formato.h"
#include "platform/aleatorio.h"
#include "platform/causa.h"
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

char Mayuscula(char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; }

std::string Mayusculas(std::string s) {
    for (char& c : s) c = Mayuscula(c);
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
        // Each bet is kept as it is read, in room for as many as the file's bytes hold (a bet
        // and its line end): a bet's text costs about twice its line, and a list that grew by
        // doubling would cost three times that.
        r.apuestas.reserve(LineasQueCaben(ruta, std::size_t(kPartidos) + 1,
                                          std::size_t(kMaximoApuestasComprobar)));
        std::size_t numero = 0;  // lines read
        bool mala = false;       // a line that is no bet was met: nothing after it is kept
        bool nulo = false;       // a NUL among a line's signs: no bets file
        const auto linea = [&](std::string_view l) {
            ++numero;
            if (mala) return true;
            if (ConNulo(l.substr(0, std::size_t(kPartidos)))) {
                nulo = true;
                return false;
            }
            if (l.size() < std::size_t(kPartidos) ||
                !std::all_of(l.begin(), l.begin() + kPartidos,
                             [](char c) { return EsSigno(Mayuscula(c)); })) {
                mala = true;
                r.error = true;
                r.causa = "la línea " + FormatoCuenta(double(numero)) + " no es una apuesta";
                return true;
            }
            r.apuestas.push_back(Mayusculas(std::string(l.substr(0, std::size_t(kPartidos)))));
            return true;
        };
        LineasLeidas leidas;
        std::string causa;
        if (!LeerLineas(ruta, lim, linea, leidas, causa) || nulo) {
            r = LecturaApuestasComprobar{};
            r.error = true;
            r.causa = nulo ? kCausaNulos : causa;
            return r;
        }
        if (leidas.demasiadoGrande && !mala) {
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
