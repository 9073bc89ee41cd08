#include "model/porcentajes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <exception>

#include "common/formato.h"
#include "model/extension.h"
#include "platform/codigo_pagina.h"
#include "platform/guardado_atomico.h"
#include "platform/lectura_acotada.h"

namespace mv {

namespace {
TextosPorcentajes Llenar(const char* a, const char* b, const char* c) {
    TextosPorcentajes t;
    for (auto& fila : t) fila = {a, b, c};
    return t;
}

// A number as the boxes take it: digits with at most one decimal mark ("," or ".").
// Both marks are read as decimal: a table typed as 33.5 must not become 335.
bool LeerNumero(std::string_view pieza, double& v) {
    int marcas = 0, digitos = 0;
    for (char c : pieza) {
        if (c == ',' || c == '.')
            ++marcas;
        else if (c >= '0' && c <= '9')
            ++digitos;
        else
            return false;
    }
    return digitos > 0 && marcas <= 1 && LeerDecimal(pieza, v);
}

// The first three pieces of a line (blanks, ";", "-" and tabs part them), within the line
// itself; how many it has of them.
int Piezas(std::string_view linea, std::array<std::string_view, 3>& p) {
    const auto separa = [](char c) { return c == ' ' || c == ';' || c == '-' || c == '\t'; };
    int n = 0;
    std::size_t i = 0;
    while (i < linea.size() && n < 3) {
        while (i < linea.size() && separa(linea[i])) ++i;
        std::size_t j = i;
        while (j < linea.size() && !separa(linea[j])) ++j;
        if (j > i) p[std::size_t(n++)] = linea.substr(i, j - i);
        i = j;
    }
    return n;
}

// The table's lines, the first `n` of them read (the others are bad). The lines are read
// where they stand: a number holds no byte a conversion to UTF-8 would change, so none is
// converted.
using LineasTabla = std::array<std::string_view, 14>;
ResultadoCargarPorcentajes LeerTabla(const LineasTabla& lineas, std::size_t n) {
    ResultadoCargarPorcentajes r;
    for (int k = 0; k < 14; ++k) {
        double p[3];
        std::array<std::string_view, 3> piezas;
        const int hay = std::size_t(k) < n ? Piezas(lineas[std::size_t(k)], piezas) : 0;
        // A NUL in a number read makes the file no table; one past the three is not read.
        bool nulo = false;
        for (int i = 0; i < hay; ++i) nulo = nulo || ConNulo(piezas[std::size_t(i)]);
        bool ok = hay == 3 && !nulo;
        for (int i = 0; ok && i < 3; ++i) ok = LeerNumero(piezas[std::size_t(i)], p[i]);
        if (!ok) {
            // A bad line leaves the matches before it read; a file that is no text, none.
            if (nulo) r = ResultadoCargarPorcentajes{};
            r.estado = ResultadoCargarPorcentajes::Estado::Error;
            r.modificados.clear();
            r.mensaje = kErrorCargarPorcentajes;
            if (nulo) r.mensaje += std::string(" (") + kCausaNulos + ")";
            return r;
        }
        for (double& v : p) v = v < 0 ? 0 : (v > 100 ? 100 : v);
        if (p[0] + p[1] > 100) {
            p[1] = p[2] = 0;
            r.modificados.push_back(k + 1);
        } else if (std::nearbyint((p[0] + p[1] + p[2]) * 100) / 100 > 100) {
            p[2] = 0;
            r.modificados.push_back(k + 1);
        }
        for (int i = 0; i < 3; ++i) {
            r.valores[k][i] = p[i];
            r.textos[k][i] = TextoNumero(p[i]);
        }
        r.partidosLeidos = k + 1;
    }
    if (!r.modificados.empty()) {
        r.estado = ResultadoCargarPorcentajes::Estado::Aviso;
        r.mensaje =
            "AVISO : La suma de los 3 valores de algún partido es mayor de 100 y ha sido "
            "cambiada a 0.\r\nNúmero Partido Modificado: ";
        for (int m : r.modificados) r.mensaje += std::to_string(m) + " ";
    }
    return r;
}
}  // namespace

TextosPorcentajes PorcentajesACero() { return Llenar("0", "0", "0"); }
TextosPorcentajes Porcentajes503020() { return Llenar("50", "30", "20"); }

std::string TextoFicheroPorcentajes(const TextosPorcentajes& t) {
    std::string s;
    for (const auto& f : t) s += f[0] + " " + f[1] + " " + f[2] + "\r\n";
    return s;
}

std::string TextoVistaPorcentajes(const TextosPorcentajes& t) {
    std::string s;
    for (const auto& f : t) {
        for (const auto& x : f) {
            s += x;
            if (x.size() < 7) s.append(7 - x.size(), ' ');
        }
        s += "\r\n";
    }
    return s;
}

ResultadoGuardarPorcentajes GuardarPorcentajes(const std::string& elegido,
                                               const TextosPorcentajes& t) {
    ResultadoGuardarPorcentajes r;
    r.ruta = AjustarExtension(elegido, ".txt");
    std::string error;
    if (!EscribirFicheroSeguro(r.ruta, Utf8ACp1252(TextoFicheroPorcentajes(t)), error)) {
        r.mensaje = "ERROR AL GUARDAR LOS PORCENTAJES (" + error + ")";
        return r;
    }
    r.correcto = true;
    return r;
}

ResultadoCargarPorcentajes LeerPorcentajes(std::string_view contenido) {
    // The first 14 lines, ended by CR LF, LF or CR.
    LineasTabla lineas;
    std::size_t n = 0;
    for (std::size_t i = 0; i < contenido.size() && n < lineas.size();) {
        const std::size_t fin = std::min(contenido.find_first_of("\r\n", i), contenido.size());
        lineas[n++] = contenido.substr(i, fin - i);
        i = fin;
        if (i < contenido.size() && contenido[i] == '\r') ++i;
        if (i < contenido.size() && contenido[i] == '\n' && (i == fin || contenido[fin] == '\r'))
            ++i;
    }
    return LeerTabla(lineas, n);
}

ResultadoCargarPorcentajes CargarPorcentajes(const std::string& ruta) {
    auto error = [] {
        ResultadoCargarPorcentajes r;
        r.estado = ResultadoCargarPorcentajes::Estado::Error;
        r.mensaje = kErrorCargarPorcentajes;
        return r;
    };
    // Only the fourteen lines the table takes are read, each at most a line's worth: a
    // file of another kind, however large, ends as a bad table.
    LineasLeidas l;
    std::string causa;
    if (!LeerLineas(ruta, {14, kMaxLineaPorcentajes, 64 * 1024}, l, causa)) {
        ResultadoCargarPorcentajes r = error();
        r.mensaje += " (" + causa + ")";  // a file that cannot be read says why
        return r;
    }
    try {
        // A line longer than any table line is bad where it stands; the lines before it
        // are read as usual.
        LineasTabla lineas;
        const std::size_t n = std::min({l.lineas.size(), l.primeraCortada, lineas.size()});
        for (std::size_t i = 0; i < n; ++i) lineas[i] = l.lineas[i];
        return LeerTabla(lineas, n);
    } catch (const std::exception&) {
        return error();
    }
}

}  // namespace mv
