// libFuzzer target of the boxes the player types into: numbers (decimal, money, digit
// boxes), the winning combination and a typed bet. A number read is written and read back
// to the same number.
#include <cmath>

#include "basefile/formas.h"
#include "common/formato.h"
#include "fuzz/comun.h"
#include "reduction/opciones_reglas.h"
#include "results/calculadora_premios.h"
#include "results/lista_escrutinio.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t n) {
    using namespace mv;
    Separadores() = n % 2 ? SeparadoresNumero{',', '.'} : SeparadoresNumero{'.', ','};
    const std::string texto(fuzz::Texto(datos, n));
    long long entero = 0;

    double x = 0;
    if (LeerDecimal(texto, x) && std::isfinite(x)) {
        double y = 0;
        fuzz::Exigir(LeerDecimal(TextoNumero(x), y), "TextoNumero no se lee");
        // Fifteen significant digits: the text keeps the number to that precision.
        fuzz::Exigir(std::fabs(y - x) <= std::fabs(x) * 1e-14, "TextoNumero cambia el numero");
    }
    if (const auto v = LeerNumeroUsuario(texto); v && std::isfinite(*v) && std::fabs(*v) < 1e12) {
        const auto w = LeerNumeroUsuario(FormatoDinero(*v));
        fuzz::Exigir(w && std::fabs(*w - *v) <= 0.005 + std::fabs(*v) * 1e-14,
                     "FormatoDinero no se lee como el mismo importe");
    }
    // Amounts and counts as another machine may have written them in a file.
    if (LeerImporte(texto, x) == LecturaImporte::Numero) {
        double y = 0;
        fuzz::Exigir(LeerImporte(TextoImporteFichero(x), y) == LecturaImporte::Numero &&
                         std::fabs(y - x) <= std::fabs(x) * 1e-14,
                     "TextoImporteFichero no se lee como el mismo importe");
    }
    std::int64_t cuenta = 0;
    if (LeerCuentaAgrupada(texto, cuenta)) {
        std::int64_t otra = 0;
        fuzz::Exigir(cuenta >= 0 && cuenta <= 999999999999, "una cuenta fuera de rango");
        fuzz::Exigir(LeerCuentaAgrupada(FormatoCuenta(double(cuenta)), otra) && otra == cuenta,
                     "FormatoCuenta no se lee como la misma cuenta");
    }
    fuzz::Exigir(LeerCaja(texto) >= 0, "una caja negativa");
    LeerEntero(texto, entero);
    LeerEnteroTexto(texto, entero);
    LeerDecimalTexto(texto, x);

    Columna c{};
    TomarColumnaGanadora(texto, c);
    for (int m = 0; m < kPartidos; ++m) fuzz::Exigir(c[m] <= 2, "un signo fuera de 1, X, 2");
    fuzz::Exigir(c[kPartidos] <= 16, "un Pleno al 15 fuera de rango");

    const std::string apuesta = ApuestaTecleada(texto);
    fuzz::Exigir(apuesta.empty() || apuesta.size() == 14 || apuesta.size() == 15,
                 "una apuesta tecleada de otra longitud");
    for (char s : apuesta) fuzz::Exigir(s == '1' || s == 'X' || s == '2', "un signo desconocido");
    return 0;
}
