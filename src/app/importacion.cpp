#include "app/importacion.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include <stdexcept>
#include <string_view>
#include <system_error>

#include "common/cadenas.h"
#include "common/columna.h"
#include "common/formato.h"
#include "model/quiniela.h"
#include "platform/lectura_acotada.h"

namespace mv {

const char* const kAvisoDetenido =
    "PROCESO DETENIDO, PUEDE QUE NO SE HAYAN IMPORTADO TODAS LAS APUESTAS";
const char* const kAvisoCaracteres =
    "AVISO : Se han detectado caracteres distintos de 1, X, 2 en los primeros 14 partidos al "
    "importar algunas apuestas, \r\ndichos caracteres han sido sustituidos por el signo 1.";
const char* const kAvisoPlenos =
    "AVISO: El PLENO al 15 de su combinación tiene varios signos diferentes (no es un signo "
    "fijo), será sustituido por el signo '0-0' en todas las apuestas.";
const char* const kAvisoCeroApuestas = "AVISO : SE HAN IMPORTADO 0 APUESTAS";
const char* const kPreguntaCambioModo =
    "Se perderá la Quiniela Base actual generada (SOLO la Base NO los filtros),\r\n"
    "¿ DESEA CONTINUAR DE TODAS FORMAS ?";

std::string TextoErrorCarga(const std::string& d) {
    return "ERROR AL CARGAR EL FICHERO, FICHERO NO CARGADO (" + d + ")";
}
std::string TextoErrorAD243(const std::string& d) {
    return "ERROR AL LEER EL FICHERO EN FORMATO AD243 (" + d + ")";
}
std::string TextoLimiteApuestas(std::int64_t limite) {
    return "SOLO SE PUEDEN IMPORTAR " + std::to_string(limite) + " APUESTAS";
}
std::string TextoAvisoRepetidas(std::int64_t n) {
    return "AVISO: El sistema importado tiene apuestas repetidas y serán eliminadas al "
           "condicionar\r\nTOTAL apuestas repetidas: " +
           std::to_string(n);
}

namespace {

// Sign character to code; -1 for any other character.
struct TablaSignos {
    std::array<std::int8_t, 256> codigo{};
    constexpr TablaSignos() {
        for (auto& c : codigo) c = -1;
        codigo['1'] = 0;
        codigo['X'] = 1;
        codigo['x'] = 1;
        codigo['2'] = 2;
    }
};
constexpr TablaSignos kSignos;

// A pipe or a device is read at most this far: an endless stream of lines too short for a
// bet, or of bets, ends with its message instead of filling the memory or running until
// stopped.
constexpr std::uint64_t kMaxBytesNoNormal = kMaxFicheroTexto;

// The bytes read so far are within what the file may hold; else the cause in `error`.
template <class Fichero>
bool DentroDelPresupuesto(const Fichero& f, std::uint64_t leidos, std::string& error) {
    if (f.Normal() || leidos <= kMaxBytesNoNormal) return true;
    error = TextoDemasiadoGrande(kMaxBytesNoNormal);
    return false;
}

// Decodes the 14 sign characters of a bet into its packed form and the counters.
// Returns true when some character was not a sign.
inline bool DecodificarSignos(const char* c, LecturaApuestas& l, std::uint32_t& signos) {
    bool otros = false;
    std::uint32_t s = 0;
    for (int k = 0; k < kPartidos; ++k) {
        int code = kSignos.codigo[static_cast<unsigned char>(c[k])];
        if (code < 0) {
            code = 0;
            otros = true;
        }
        ++l.contadores[k][code];
        s |= std::uint32_t(code) << (2 * k);
    }
    signos = s;
    return otros;
}

// A decimal count of a fixed-width header field: blanks around it, digits only.
bool LeerCampo(const unsigned char* p, int largo, std::int64_t& valor) {
    int a = 0, b = largo;
    while (a < b && p[a] == ' ') ++a;
    while (b > a && p[b - 1] == ' ') --b;
    if (a == b) return false;
    std::int64_t v = 0;
    for (int i = a; i < b; ++i) {
        if (p[i] < '0' || p[i] > '9') return false;
        v = v * 10 + (p[i] - '0');
    }
    valor = v;
    return true;
}

std::string NombreSinCarpeta(const std::filesystem::path& ruta) {
    const std::string s = ruta.string();
    const auto p = s.find_last_of("/\\");
    return p == std::string::npos ? s : s.substr(p + 1);
}

constexpr std::uint32_t kInvalido = 0xFFFFFFFFu;

}  // namespace

bool LeerFicheroTextoApuestas(const std::filesystem::path& ruta, const Trabajo& trabajo,
                              LecturaApuestas& l, std::string& error, std::int64_t limite) {
    l.Limpiar();
    // A text of two or four bytes a character is no bets file: each of its bytes would be read
    // as a sign. The reading refuses it, and passes a UTF-8 mark over.
    FicheroTexto f;
    if (!f.Abrir(ruta, error)) return false;

    // The table is sized from the file length, and grows should the lines be shorter.
    if (f.Normal()) {
        const auto estimado = static_cast<std::int64_t>(f.Tamano() / 16 + 2);
        l.apuestas.reserve(static_cast<std::size_t>(std::min(estimado, limite)));
    }

    constexpr std::size_t kBloque = 1u << 20;
    std::unique_ptr<char[]> buf(new char[kBloque]);
    char linea[16];
    std::size_t largo = 0;  // characters of the current line (only the first 16 kept)
    // A NUL among the current line's first 16 characters: a bet's signs and Pleno code, read
    // once the line proves a bet (14 characters); a shorter line is passed over unread.
    bool nulo = false;
    bool trasCR = false;
    bool inicio = true;  // before the first block
    std::int64_t i = 0;
    std::int64_t lineas = 0;  // lines ended, bets or not
    bool fin = false;

    // Ends the current line; false when reading must stop.
    auto cerrarLinea = [&]() -> bool {
        ++lineas;
        const std::size_t n = largo;
        largo = 0;
        nulo = false;
        if (n < static_cast<std::size_t>(kPartidos)) return true;
        ApuestaImportada a;
        if (DecodificarSignos(linea, l, a.signos)) l.otrosCaracteres = true;
        a.pleno = static_cast<std::uint8_t>(
            n >= 16 ? CodificarPlenoGoles(std::string_view(linea + 14, 2)) : 1);
        l.plenos[a.pleno] = true;
        l.apuestas.push_back(a);
        ++i;
        if (i % 1000 == 0) {
            trabajo.Informar(kTituloImportando, i);
            if (trabajo.Detenido()) {
                l.detenido = true;
                return false;
            }
        }
        if (i >= limite) {
            l.limiteAlcanzado = true;
            return false;
        }
        return true;
    };

    std::int64_t iPrevio = -1;  // bets read before the last block
    std::uint64_t total = 0;
    while (!fin) {
        // A wait for a pipe's data ends at the stop too, keeping the bets read.
        const long n = f.Leer(buf.get(), kBloque, error, trabajo.detener);
        if (n == FicheroLectura::kDetenida) {
            l.detenido = true;
            break;
        }
        if (n < 0) {
            l.Limpiar();
            return false;
        }
        if (n == 0) break;
        total += std::uint64_t(n);
        if (!DentroDelPresupuesto(f, total, error)) {
            l.Limpiar();
            return false;
        }
        const auto leidos = static_cast<std::size_t>(n);
        // Also by bytes read: a stream without line breaks (a device, a pipe) holds no
        // bets to count and must stop all the same. Where bets arrive, the test every
        // 1000 bets comes first and keeps the stop on a whole thousand.
        if (!inicio && i - iPrevio < 1000 && trabajo.Detenido()) {
            l.detenido = true;
            break;
        }
        iPrevio = i;
        inicio = false;
        const char* b = buf.get();
        for (std::size_t p = 0; p < leidos; ++p) {
            const char c = b[p];
            if (c == '\n' || c == '\r') {
                const bool esLFtrasCR = (c == '\n' && trasCR);
                trasCR = (c == '\r');
                if (esLFtrasCR) continue;
                if (!cerrarLinea()) {
                    fin = true;
                    break;
                }
                continue;
            }
            trasCR = false;
            if (largo < sizeof linea) {
                linea[largo] = c;
                nulo = nulo || c == '\0';
                // Known as soon as it is a bet: a device of NULs ends at its first 14 bytes.
                if (nulo && largo + 1 >= static_cast<std::size_t>(kPartidos)) {
                    error = kCausaNulos;
                    l.Limpiar();
                    return false;
                }
            }
            if (++largo > kMaxBytesLineaApuestas) {
                const std::int64_t numero = lineas + 1;
                error = "la línea " + FormatoCuenta(double(numero)) +
                        " es demasiado larga (más de " +
                        FormatoCuenta(double(kMaxBytesLineaApuestas)) +
                        " bytes): no es un fichero de apuestas";
                l.Limpiar();
                return false;
            }
        }
    }
    if (!fin && !l.detenido && largo > 0) cerrarLinea();
    return true;
}

bool LeerFicheroAD243(const std::filesystem::path& ruta, const Trabajo& trabajo, LecturaApuestas& l,
                      std::string& error) {
    constexpr std::size_t kRegistro = 124;
    l.Limpiar();
    auto fallar = [&](std::string texto) {
        error = std::move(texto);
        l.Limpiar();
        return false;
    };
    // Records of raw bytes, a character each: only the fields are read, so a NUL elsewhere (a
    // terminal pads with them) is no fault, nor a pattern of NULs the unread bytes may make. The
    // first bytes still name an encoding when the fields cannot be read.
    FicheroLectura f;
    if (!f.Abrir(ruta, error)) return fallar(error);
    PrincipioTexto principio;

    unsigned char reg[kRegistro];
    // Records come out of blocks read whole: one read of the system per record would cost a
    // large file a call for every 124 bytes.
    constexpr std::size_t kBloque = std::size_t{1} << 16;
    std::unique_ptr<char[]> bloque(new char[kBloque]);
    std::size_t inicio = 0, fin = 0;
    std::uint64_t leidosFichero = 0;
    std::string causa;
    // The next `cuantos` bytes of a record from `desde` on; false at the end of the file
    // (`causa` empty), at the stop (l.detenido) or at a failure.
    auto leer = [&](std::size_t desde, std::size_t cuantos) {
        std::size_t tengo = desde;
        while (tengo < desde + cuantos) {
            if (inicio == fin) {
                // A wait for a pipe's data ends at the stop too, keeping the bets read.
                const long n = f.Leer(bloque.get(), kBloque, causa, trabajo.detener);
                if (n == FicheroLectura::kDetenida) l.detenido = true;
                if (n <= 0) return false;
                inicio = 0;
                fin = std::size_t(n);
                leidosFichero += std::uint64_t(n);
                if (!principio.Decidido()) principio.Anadir(std::string_view(bloque.get(), fin));
                if (!DentroDelPresupuesto(f, leidosFichero, causa)) return false;
            }
            const std::size_t k = std::min(desde + cuantos - tengo, fin - inicio);
            std::memcpy(reg + tengo, bloque.get() + inicio, k);
            tengo += k;
            inicio += k;
        }
        return true;
    };
    auto leerRegistro = [&] { return leer(0, kRegistro); };
    // Why the header cannot be read: the encoding its first bytes show, when they show one
    // no record is written in, else `otra`.
    auto fallarCabecera = [&](std::string otra) {
        principio.Terminar();
        const std::string codificacion = CausaCodificacion(principio.Leida(), false);
        return fallar(codificacion.empty() ? std::move(otra) : codificacion);
    };
    bool cabecera = leerRegistro();
    // An editor that saved it as UTF-8 put a mark before it.
    if (cabecera && std::memcmp(reg, "\xEF\xBB\xBF", 3) == 0) {
        std::memmove(reg, reg + 3, kRegistro - 3);
        cabecera = leer(kRegistro - 3, 3);
    }
    if (!cabecera) {
        if (l.detenido) return true;
        if (!causa.empty()) return fallar(causa);
        return fallarCabecera("el fichero no tiene una cabecera completa");
    }
    const auto campoNulo = [&](std::size_t desde, std::size_t largo) {
        return ConNulo(std::string_view(reinterpret_cast<const char*>(reg + desde), largo));
    };
    std::int64_t total = 0, registros = 0;
    if (!LeerCampo(reg + 21, 6, total))
        return fallarCabecera(
            campoNulo(21, 6) ? kCausaNulos : "la cabecera no indica un número de apuestas válido");
    if (!LeerCampo(reg + 29, 6, registros))
        return fallarCabecera(
            campoNulo(29, 6) ? kCausaNulos : "la cabecera no indica un número de registros válido");
    // Room for the bets the header declares, but for no more than the records the file's size
    // holds: a header alone claims nothing. A pipe's bets grow as its records come.
    if (f.Normal()) {
        const std::uint64_t registrosFichero = f.Tamano() / kRegistro;
        const std::uint64_t caben = registrosFichero > 0 ? (registrosFichero - 1) * 8 : 0;
        l.apuestas.reserve(std::size_t(std::min(std::uint64_t(total), caben)));
    }

    std::int64_t b = 0;
    for (std::int64_t r = 1; r <= registros; ++r) {
        if (!leerRegistro()) {
            if (l.detenido) return true;
            if (!causa.empty()) return fallar(causa);
            return fallar("el fichero termina en el registro " + FormatoCuenta(double(r)) + " de " +
                          FormatoCuenta(double(registros)));
        }
        const unsigned char d = reg[9];
        if (d == '\0') return fallar(kCausaNulos);
        if (d < '0' || d > '8')
            return fallar("el registro " + FormatoCuenta(double(r)) +
                          " no indica un número de columnas entre 1 y 8");
        const int n = d - '0';
        // Its columns' signs and the Pleno code they share are read; the rest of it is not.
        if (n > 0 && (campoNulo(10, std::size_t(14 * n)) || campoNulo(122, 2)))
            return fallar(kCausaNulos);
        const auto pleno = static_cast<std::uint8_t>(
            CodificarPlenoGoles(std::string_view(reinterpret_cast<const char*>(reg + 122), 2)));
        for (int j = 0; j < n; ++j) {
            if (++b > total)
                return fallar("los registros tienen más columnas que las " +
                              FormatoCuenta(double(total)) + " de la cabecera");
            ApuestaImportada a;
            a.pleno = pleno;
            // Other characters read as "1" here without the warning of text files.
            DecodificarSignos(reinterpret_cast<const char*>(reg + 10 + 14 * j), l, a.signos);
            l.plenos[pleno] = true;
            l.apuestas.push_back(a);
            if (b % 1000 == 0) {
                trabajo.Informar(kTituloImportando, b);
                if (trabajo.Detenido()) {
                    l.detenido = true;
                    return true;
                }
            }
        }
    }
    return true;
}

void DerivarBase(const LecturaApuestas& l, QuinielaBase& base) {
    for (int m = 0; m < kPartidos; ++m)
        for (int s = 0; s < 3; ++s) base.signos[m][s] = l.contadores[m][s] > 0;
}

std::int64_t MapearApuestasImportadas(const std::vector<ApuestaImportada>& apuestas,
                                      const QuinielaBase& base, std::vector<std::uint8_t>& marcas,
                                      const Trabajo& trabajo) {
    // Digit and weight of each match; a single's only digit is 0, so it adds nothing.
    std::array<std::array<int, 3>, kPartidos> digito{};
    std::array<std::uint32_t, kPartidos> peso{};
    std::uint32_t n = 1;
    for (int m = kPartidos - 1; m >= 0; --m) {
        int rango = 0;
        for (int s = 0; s < 3; ++s) digito[m][s] = base.signos[m][s] ? rango++ : -1;
        peso[m] = n;
        if (rango > 1) n *= static_cast<std::uint32_t>(rango);
    }
    // Two tables over seven matches each (14 bits of the packed signs) give the index.
    std::vector<std::uint32_t> alta(1u << 14), baja(1u << 14);
    for (std::uint32_t v = 0; v < (1u << 14); ++v) {
        for (int mitad = 0; mitad < 2; ++mitad) {
            std::uint32_t x = 0;
            for (int k = 0; k < 7 && x != kInvalido; ++k) {
                const int m = mitad * 7 + k;
                const unsigned c = (v >> (2 * k)) & 3u;
                const int d = c < 3 ? digito[m][c] : -1;
                if (d < 0)
                    x = kInvalido;
                else
                    x += static_cast<std::uint32_t>(d) * peso[m];
            }
            (mitad == 0 ? alta : baja)[v] = x;
        }
    }

    marcas.assign(n, 1);
    std::int64_t repetidas = 0;
    std::int64_t b = 0;
    for (const ApuestaImportada& a : apuestas) {
        ++b;
        const std::uint32_t hi = alta[a.signos & 0x3FFFu];
        const std::uint32_t lo = baja[(a.signos >> 14) & 0x3FFFu];
        if (hi != kInvalido && lo != kInvalido) {
            std::uint8_t& marca = marcas[hi + lo];
            if (marca == 1)
                marca = 0;
            else
                ++repetidas;
        }
        if (b % 6000 == 0) trabajo.Informar(kTituloAnalizando, b);
    }
    return repetidas;
}

namespace {

void VaciarBase(QuinielaBase& base) {
    for (auto& s : base.signos) s = {false, false, false};
    base.plenoGoles = std::string("0-0");
}

}  // namespace

ResultadoImportacion ImportarApuestas(Modelo& modelo, const std::filesystem::path& ruta, bool ad243,
                                      const Trabajo& trabajo, std::int64_t limite) {
    ResultadoImportacion r;
    QuinielaBase& base = modelo.comb.base;
    modelo.comb.ficheroImportado = NombreSinCarpeta(ruta);
    VaciarBase(base);
    // Marks of an earlier system must not outlive its base, whatever this import yields.
    SoltarSistemaImportado(modelo);

    auto fallo = [&](const std::string& descripcion) {
        r = ResultadoImportacion{};
        r.fallo = true;
        r.textoApuImportadas = std::string(1, '0');
        r.mensajes.push_back({TipoMensaje::Error, TextoErrorCarga(descripcion)});
        modelo.comb.ficheroImportado = "Sin cargar";
        VaciarBase(base);
        SoltarSistemaImportado(modelo);
        modelo.ContarDoblesTriples();
        modelo.NumeroApuestas = 0;
        modelo.CombinacionGuardada = false;
        return r;
    };
    // Coverage records of a reduction describe a bet set this import replaces.
    LimpiarIntervalosReduccion(modelo);

    try {
        LecturaApuestas l;
        std::string error;
        if (ad243) {
            if (!LeerFicheroAD243(ruta, trabajo, l, error))
                r.mensajes.push_back({TipoMensaje::Error, TextoErrorAD243(error)});
        } else if (!LeerFicheroTextoApuestas(ruta, trabajo, l, error, limite)) {
            return fallo(error);
        }
        if (l.limiteAlcanzado)
            r.mensajes.push_back({TipoMensaje::Aviso, TextoLimiteApuestas(limite)});

        const auto cuenta = static_cast<std::int64_t>(l.apuestas.size());
        r.apuestas = cuenta;
        r.detenido = l.detenido;
        // A stopped reading leaves the count as its last progress showed it.
        r.textoApuImportadas = l.detenido ? std::to_string(cuenta) : FormatoCuenta(double(cuenta));
        if (l.detenido) r.mensajes.push_back({TipoMensaje::Aviso, kAvisoDetenido});

        DerivarBase(l, base);
        modelo.ContarDoblesTriples();

        if (cuenta > 0) {
            if (l.otrosCaracteres) r.mensajes.push_back({TipoMensaje::Aviso, kAvisoCaracteres});
            trabajo.Informar(kTituloAnalizando, 0);
            int codigos = 0, codigo = 1;
            for (int k = 1; k <= 16; ++k)
                if (l.plenos[k]) {
                    ++codigos;
                    codigo = k;
                }
            if (codigos <= 1)
                base.plenoGoles = DecodificarPlenoGoles(codigo);
            else
                r.mensajes.push_back({TipoMensaje::Aviso, kAvisoPlenos});

            r.repetidas =
                MapearApuestasImportadas(l.apuestas, base, modelo.MarcaColumnaSistema, trabajo);
            modelo.SistemaImportadoMarcas = modelo.MarcaColumnaSistema;
            if (r.repetidas > 0)
                r.mensajes.push_back({TipoMensaje::Aviso, TextoAvisoRepetidas(r.repetidas)});
        } else {
            r.mensajes.push_back({TipoMensaje::Aviso, kAvisoCeroApuestas});
        }
        modelo.CombinacionGuardada = false;
        modelo.NumeroApuestas = cuenta;
        modelo.NumeroImportadas = cuenta;
        return r;
    } catch (const std::bad_alloc&) {
        return fallo("no hay memoria suficiente");
    } catch (const std::exception& e) {
        return fallo(e.what());
    }
}

void CambiarModoBase(Modelo& modelo, bool desdeFichero) {
    Combinacion& c = modelo.comb;
    c.desdeFichero = desdeFichero;
    for (auto& s : c.base.signos) s = {!desdeFichero, false, false};
    c.base.plenoGoles = "0-0";
    EmpezarBase(modelo);
}

}  // namespace mv
