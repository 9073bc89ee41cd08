/*
 * Turns the draw service's reply into the texts of the draw block. The body is first screened for
 * its encoding, its long blank runs and its long strings. It is then parsed through nlohmann's SAX
 * interface into a small Valor tree that keeps every number as the text the service wrote, with
 * the depth and the count of values capped. LeerRespuestaSorteo walks that tree for the single
 * draw, and it formats prizes and winners by exact arithmetic on digit strings. ConsultarSorteo
 * builds the address with DireccionSorteo, does the blocking GET and hands the body on, and every
 * failure becomes a message opening with kErrorLectura.
 */
#include "results/sorteos.h"

#include <array>
#include <cctype>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <utility>
#include <vector>

#include "common/cadenas.h"
#include "common/formato.h"
#include "platform/codificacion_texto.h"
#include "platform/http.h"

namespace mv {

namespace {

// Abrir refuses a new object or list once this many are already open, so the parse stops and the
// reply is told as having too many levels.
constexpr int kProfundidadMaxima = 64;
// A draw is a few dozen values. Each value costs the tree far more than its bytes, so a
// reply of tiny ones is refused once it passes this many.
constexpr std::size_t kValoresMaximos = 10000;
// ... and its texts are names, dates and a combination. The parser holds a text twice while it
// reads it (the text and its raw bytes, each grown by doubling), so a reply holding a longer
// one is refused before it is parsed.
constexpr std::size_t kTextoMaximo = 64 * 1024;

// Why a reply is refused before it is parsed, "" when it is not: a string (a name or a
// value) longer than kTextoMaximo bytes, or as long a run of blanks outside the strings (the
// JSON library keeps every blank it skips until the next token, and its error text quotes
// each in eight bytes), or nothing but blanks. A long run of blanks is told as such even
// before the first value: only a reply with nothing else is blank.
std::string FaltaDeRespuesta(std::string_view json) {
    const std::string tope = " (más de " + FormatoCuenta(double(kTextoMaximo)) + " bytes)";
    // dentro: inside a string; escape: the previous byte was a backslash; algo: a non-blank byte
    // was seen outside a string; largoBlanco: an overlong blank run came before any such byte.
    bool dentro = false, escape = false, algo = false, largoBlanco = false;
    std::size_t largo = 0, blancos = 0;
    for (const char c : json) {
        if (!dentro) {
            if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
                // The run counter is reset only by a non-blank byte outside strings; blanks inside
                // strings count toward largo instead. For example, 65537 blanks after "[" are
                // refused on the 65537th, while the same run before anything else waits for the
                // next byte.
                if (++blancos > kTextoMaximo) {
                    if (algo) return "tiene demasiados espacios en blanco seguidos" + tope;
                    largoBlanco = true;  // blank, or blanks before a value: the rest tells
                }
                continue;
            }
            // A long leading run is reported only once a real token follows it; a reply of nothing
            // but blanks falls through to "está en blanco".
            if (largoBlanco) return "tiene demasiados espacios en blanco seguidos" + tope;
            algo = true;
            blancos = 0;
            // A non-blank byte outside a string opens one only when it is a quote, and every other
            // token byte just resets the counters. The opening and closing quotes are not counted,
            // but a backslash and the byte it escapes both are, so "a\"b" counts 4.
            dentro = c == '"';
            largo = 0;
            continue;
        }
        if (escape) {
            escape = false;
        } else if (c == '\\') {
            escape = true;
        } else if (c == '"') {
            dentro = false;
            continue;
        }
        if (++largo > kTextoMaximo) return "tiene un texto demasiado largo" + tope;
    }
    // algo stays false for an empty reply and for one of blanks alone, however long the run.
    return algo ? std::string() : "está en blanco";
}

// A JSON value that keeps every number as the text the service wrote.
struct Valor {
    enum class Tipo { Nulo, Logico, Numero, Texto, Lista, Objeto };
    Tipo tipo = Tipo::Nulo;
    // Also "true" or "false" for Logico; empty for Nulo, Lista and Objeto.
    std::string texto;  // number or string
    std::vector<Valor> elementos;
    // An object's members: the names and the values side by side (a pair holding Valor
    // inside Valor itself is an incomplete type to some compilers).
    std::vector<std::string> claves;
    std::vector<Valor> miembros;

    // Linear search; with a duplicated name the first member wins, since Poner keeps every pair.
    const Valor* Miembro(const std::string& nombre) const {
        for (std::size_t i = 0; i < claves.size(); ++i)
            if (claves[i] == nombre) return &miembros[i];
        return nullptr;
    }
};

// Builds the tree from nlohmann's events; the parser itself is iterative, and the depth is
// capped so that no reply can exhaust the stack.
class Constructor : public nlohmann::json_sax<nlohmann::json> {
  public:
    // The last value placed while the stack was empty, that is the top-level value.
    Valor raiz;
    std::size_t posicionError = 0;
    bool demasiadoHondo = false;
    bool demasiadosValores = false;

    // Poner's pointer converts to bool, so a value refused for the count (nullptr) makes the parse
    // stop.
    bool null() override { return Poner(Valor{}); }
    bool boolean(bool b) override {
        Valor v;
        v.tipo = Valor::Tipo::Logico;
        v.texto = b ? "true" : "false";
        return Poner(std::move(v));
    }
    // Integers are rewritten in decimal, while a float keeps the exact text the service sent,
    // which LeerDecimalExacto later reads digit by digit.
    bool number_integer(number_integer_t n) override { return Numero(std::to_string(n)); }
    bool number_unsigned(number_unsigned_t n) override { return Numero(std::to_string(n)); }
    bool number_float(number_float_t, const string_t& s) override { return Numero(s); }
    bool string(string_t& s) override {
        Valor v;
        v.tipo = Valor::Tipo::Texto;
        v.texto = s;
        return Poner(std::move(v));
    }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return Abrir(Valor::Tipo::Objeto); }
    // The latest name is held until the next Poner into an object consumes it.
    bool key(string_t& k) override {
        clave_ = k;
        return true;
    }
    // Pops the pointer pushed by Abrir for this object; end_array does the same for lists.
    bool end_object() override {
        pila_.pop_back();
        return true;
    }
    bool start_array(std::size_t) override { return Abrir(Valor::Tipo::Lista); }
    bool end_array() override {
        pila_.pop_back();
        return true;
    }
    // Keeps the byte position for the error text; returning false makes sax_parse return false.
    bool parse_error(std::size_t posicion, const std::string&,
                     const nlohmann::detail::exception&) override {
        posicionError = posicion;
        return false;
    }

  private:
    bool Numero(const std::string& s) {
        Valor v;
        v.tipo = Valor::Tipo::Numero;
        v.texto = s;
        return Poner(std::move(v));
    }
    // Every value counts toward kValoresMaximos, containers included. The returned pointer is
    // stable while it stays on pila_: only the last child of a container can be open, and its
    // parent's vector grows again only after that child has been closed and popped.
    Valor* Poner(Valor v) {
        if (++valores_ > kValoresMaximos) {
            demasiadosValores = true;
            return nullptr;
        }
        if (pila_.empty()) {
            raiz = std::move(v);
            return &raiz;
        }
        Valor* padre = pila_.back();
        if (padre->tipo == Valor::Tipo::Lista) {
            padre->elementos.push_back(std::move(v));
            return &padre->elementos.back();
        }
        padre->claves.push_back(clave_);
        padre->miembros.push_back(std::move(v));
        return &padre->miembros.back();
    }
    bool Abrir(Valor::Tipo tipo) {
        // The depth test comes before Poner, so too deep a container is not counted as a value.
        // With 64 open, the 65th start_object or start_array sets demasiadoHondo.
        if (int(pila_.size()) >= kProfundidadMaxima) {
            demasiadoHondo = true;
            return false;
        }
        Valor v;
        v.tipo = tipo;
        Valor* puesto = Poner(std::move(v));
        // nullptr here means the value cap was passed; demasiadosValores is already set.
        if (!puesto) return false;
        pila_.push_back(puesto);
        return true;
    }
    std::size_t valores_ = 0;
    std::vector<Valor*> pila_;
    std::string clave_;
};

struct ErrorLectura : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Throws when the holder is not an object or lacks the name. A member whose value is null is
// present and comes back with type Nulo.
const Valor& Requerido(const Valor& objeto, const std::string& nombre) {
    const Valor* v = objeto.tipo == Valor::Tipo::Objeto ? objeto.Miembro(nombre) : nullptr;
    if (!v) throw ErrorLectura("falta el dato \"" + nombre + "\"");
    return *v;
}

// A number as decimal digits and a point exponent: "1234.5e2" and "123450" alike.
struct Decimal {
    bool negativo = false;
    std::string digitos;  // without leading zeros' meaning
    int escala = 0;       // value = digitos × 10^-escala
};

// One sign, digits, and at most one decimal mark ('.' or ','). For example, "1234.5e2" gives
// digitos "12345", escala 1, then the exponent 2 brings escala to -1, which becomes "123450" with
// escala 0.
std::optional<Decimal> LeerDecimalExacto(const std::string& entrada) {
    std::string t = Recortar(entrada);
    Decimal d;
    std::size_t i = 0;
    if (i < t.size() && (t[i] == '-' || t[i] == '+')) d.negativo = t[i++] == '-';
    bool punto = false, alguno = false;
    for (; i < t.size(); ++i) {
        const char c = t[i];
        if (std::isdigit(static_cast<unsigned char>(c))) {
            d.digitos += c;
            if (punto) ++d.escala;
            alguno = true;
        } else if ((c == '.' || c == ',') && !punto) {
            punto = true;
        } else {
            break;
        }
    }
    if (!alguno) return std::nullopt;
    // Only an exponent may follow the digits; any other trailing byte refuses the number.
    if (i < t.size()) {
        if (t[i] != 'e' && t[i] != 'E') return std::nullopt;
        const std::string exp = t.substr(i + 1);
        // At most four characters, so the int conversion of e cannot overflow.
        if (exp.empty() || exp.size() > 4) return std::nullopt;
        long long e = 0;
        if (!LeerEntero(exp, e) || exp.find_first_of(" \t") != std::string::npos)
            return std::nullopt;
        d.escala -= int(e);
    }
    // A negative scale is turned into trailing zeros, so the value stays digitos × 10^-escala with
    // escala ≥ 0; at most 40 digits after the shift.
    if (d.escala < 0) {
        if (d.digitos.size() + std::size_t(-d.escala) > 40) return std::nullopt;
        d.digitos.append(std::size_t(-d.escala), '0');
        d.escala = 0;
    }
    if (d.escala > 400) return std::nullopt;
    return d;
}

// The number rounded half away from zero to `decimales` decimals, with the user's digit
// groups and decimal mark, worked on the digits themselves.
std::optional<std::string> FormatoExacto(const std::string& texto, int decimales) {
    auto d = LeerDecimalExacto(texto);
    if (!d) return std::nullopt;
    std::string dig = d->digitos;
    int escala = d->escala;
    while (int(dig.size()) < escala + 1) dig.insert(dig.begin(), '0');
    // Rounding cuts the extra decimals and looks at the first digit dropped. For "2.675" with two
    // decimals, dig "2675" is cut at 3, '5' rounds up, and "267" becomes "268", giving 2.68.
    if (escala > decimales) {
        const std::size_t corte = dig.size() - std::size_t(escala - decimales);
        const bool arriba = dig[corte] >= '5';
        dig.erase(corte);
        escala = decimales;
        if (arriba) {
            int j = int(dig.size()) - 1;
            while (j >= 0 && dig[j] == '9') dig[j--] = '0';
            if (j < 0)
                dig.insert(dig.begin(), '1');
            else
                ++dig[j];
        }
    }
    // With fewer decimals than asked, zeros are appended: "123450" with two decimals becomes
    // "12345000".
    dig.append(std::size_t(decimales - escala), '0');
    while (int(dig.size()) < decimales + 1) dig.insert(dig.begin(), '0');
    std::string entera = dig.substr(0, dig.size() - std::size_t(decimales));
    const std::string fraccion = dig.substr(dig.size() - std::size_t(decimales));
    const auto nz = entera.find_first_not_of('0');
    entera = nz == std::string::npos ? "0" : entera.substr(nz);
    // More than 20 integer digits is refused as not a number.
    if (entera.size() > 20) return std::nullopt;
    std::string s;
    const int n = int(entera.size());
    for (int i = 0; i < n; ++i) {
        // A group mark is placed before each digit whose count of digits to the right is a
        // multiple of three, so "1234567" gives 1, 234, 567.
        if (i > 0 && (n - i) % 3 == 0) s += Separadores().miles;
        s += entera[i];
    }
    if (decimales > 0) s += Separadores().decimal + fraccion;
    // A value that rounds to zero is printed unsigned: "-0.001" with two decimals gives 0.00.
    const bool cero = entera == "0" && fraccion.find_first_not_of('0') == std::string::npos;
    return (d->negativo && !cero) ? "-" + s : s;
}

// A number member, given as a JSON number or as a text holding one.
std::string TextoNumerico(const Valor& v, const std::string& nombre) {
    // A text member passes through here unchecked; its content is checked by FormatoExacto or
    // LeerDecimalExacto.
    if (v.tipo == Valor::Tipo::Numero || v.tipo == Valor::Tipo::Texto) return v.texto;
    throw ErrorLectura("el dato \"" + nombre + "\" no es un número");
}

std::string Formatear(const Valor& v, const std::string& nombre, int decimales) {
    const auto s = FormatoExacto(TextoNumerico(v, nombre), decimales);
    if (!s) throw ErrorLectura("el dato \"" + nombre + "\" no es un número");
    return *s;
}

std::string DiaSemana(const std::string& nombre) {
    std::string t = Mayusculas(Recortar(nombre));
    // The two accented letters of the Spanish weekdays, lower case to upper case.
    for (auto [de, a] : {std::pair{"\xC3\xA9", "\xC3\x89"}, std::pair{"\xC3\xA1", "\xC3\x81"}}) {
        // Each accented lower-case letter is two bytes in UTF-8; the search resumes past the
        // replacement.
        for (auto p = t.find(de); p != std::string::npos; p = t.find(de, p + 2)) t.replace(p, 2, a);
    }
    static const std::pair<const char*, const char*> kDias[] = {{"LUNES", "L"},
                                                                {"MARTES", "M"},
                                                                {"MI\xC3\x89RCOLES", "X"},
                                                                {"JUEVES", "J"},
                                                                {"VIERNES", "V"},
                                                                {"S\xC3\x81"
                                                                 "BADO",
                                                                 "S"},
                                                                {"DOMINGO", "D"}};
    for (const auto& [dia, letra] : kDias)
        if (t == dia) return letra;
    // An empty, non-text or unknown weekday gives "--".
    return "--";
}

bool FechaValida(int a, int m, int d) {
    if (a < 1 || a > 9999 || m < 1 || m > 12 || d < 1) return false;
    static constexpr int kDias[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Gregorian rule: 2000 is a leap year and 1900 is not.
    const bool bisiesto = (a % 4 == 0 && a % 100 != 0) || a % 400 == 0;
    return d <= kDias[m - 1] + (m == 2 && bisiesto ? 1 : 0);
}

// Three numbers of 1..`cifras` digits each, joined by `sep`, from the start of t; the
// position after them, or npos.
std::size_t TresNumeros(const std::string& t, char sep, const std::array<int, 3>& cifras,
                        std::array<int, 3>& n) {
    std::size_t i = 0;
    for (int k = 0; k < 3; ++k) {
        if (k > 0 && (i >= t.size() || t[i++] != sep)) return std::string::npos;
        const std::size_t inicio = i;
        // A field stops at its digit limit even if more digits follow, so "20150913" read with '-'
        // takes "2015" and then fails on the missing separator.
        while (i < t.size() && i - inicio < std::size_t(cifras[std::size_t(k)]) &&
               std::isdigit(static_cast<unsigned char>(t[i])))
            ++i;
        long long v = 0;
        // Each field needs at least one digit.
        if (i == inicio || !LeerEntero(std::string_view(t).substr(inicio, i - inicio), v))
            return std::string::npos;
        n[std::size_t(k)] = int(v);
    }
    return i;
}

// "2015-09-13", "2015-09-13 00:00:00", "2015-09-13T00:00:00" or "13/09/2015 ...".
std::optional<FechaSorteo> LeerFecha(const std::string& texto) {
    const std::string t = Recortar(texto);
    std::array<int, 3> n{};
    int a = 0, m = 0, d = 0;
    // "13/09/2015" first fails here, because "13" is taken as the year and a '-' is then expected;
    // the day-first form is tried next.
    std::size_t usados = TresNumeros(t, '-', {4, 2, 2}, n);
    if (usados != std::string::npos) {
        a = n[0], m = n[1], d = n[2];
    } else if ((usados = TresNumeros(t, '/', {2, 2, 4}, n)) != std::string::npos) {
        d = n[0], m = n[1], a = n[2];
    } else {
        return std::nullopt;
    }
    // After the date only the end, a blank or 'T' may come; any time that follows is ignored.
    if (usados < t.size() && t[usados] != ' ' && t[usados] != 'T') return std::nullopt;
    if (FechaValida(a, m, d)) return FechaSorteo{a, m, d};
    return std::nullopt;
}

// Every read failure is this text, a description and ")".
const char* kErrorLectura = "ERROR AL LEER EL FICHERO DE SORTEOS (";
const char* kSinDatos = "ERROR: NO HAY DATOS DISPONIBLES DEL SORTEO PARA LA FECHA INTRODUCIDA";

}  // namespace

std::string DireccionSorteo(const std::string& base, ModoSorteo modo, const std::string& fecha,
                            const std::string& idSorteo) {
    std::string url = base;
    // For example, base "b" in mode Ultimo gives "b/servicios/ultimosv3?game_id=LAQU".
    if (url.empty() || url.back() != '/') url += '/';
    url += "servicios/";
    const std::string juego = CodificarFormulario(kJuegoQuiniela);
    switch (modo) {
        case ModoSorteo::Fecha:
            return url + "fechav3?game_id=" + juego + "&fecha_sorteo=" + CodificarFormulario(fecha);
        case ModoSorteo::Ultimo:
            return url + "ultimosv3?game_id=" + juego;
        case ModoSorteo::Anterior:
            return url + "sorteov3?idsorteo=" + CodificarFormulario(idSorteo) +
                   "&game_id=" + juego + "&target=anterior";
        case ModoSorteo::Siguiente:
            return url + "sorteov3?idsorteo=" + CodificarFormulario(idSorteo) +
                   "&game_id=" + juego + "&target=siguiente";
    }
    // Reached only for a value outside the four enumerators; the address then has no path after
    // "servicios/".
    return url;
}

std::string ComprobarFechaConsulta(const std::string& dia, const std::string& mes,
                                   const std::string& anio, const FechaSorteo& hoy,
                                   std::string& fecha) {
    const std::string d = Recortar(dia), m = Recortar(mes), a = Recortar(anio);
    // Digits only, with a length in [min, max]; day and month take one or two digits, the year
    // exactly four.
    const auto numero = [](const std::string& s, std::size_t min, std::size_t max, int& n) {
        if (s.size() < min || s.size() > max) return false;
        for (char c : s)
            if (!std::isdigit(static_cast<unsigned char>(c))) return false;
        long long v = 0;
        if (!LeerEntero(s, v)) return false;
        n = int(v);
        return true;
    };
    int nd = 0, nm = 0, na = 0;
    if (!numero(d, 1, 2, nd) || !numero(m, 1, 2, nm) || !numero(a, 4, 4, na) ||
        !FechaValida(na, nm, nd))
        return "ERROR: FECHA SORTEO INCORRECTA";
    // fecha is written before the future test, so it holds the digits even when that error is
    // returned. For example, "5", "9", "2015" gives "20150905".
    fecha = TextoEntero(na, 4) + TextoEntero(nm, 2) + TextoEntero(nd, 2);
    const std::string hoyTexto =
        TextoEntero(hoy.anio, 4) + TextoEntero(hoy.mes, 2) + TextoEntero(hoy.dia, 2);
    // Both texts are fixed-width YYYYMMDD, so the string order is the date order; today itself is
    // accepted.
    if (fecha > hoyTexto)
        return "ERROR: NO HAY DATOS PARA EL SORTEO (FECHA SORTEO MAYOR QUE FECHA ACTUAL)";
    return "";
}

ResultadoSorteo LeerRespuestaSorteo(const std::string& cuerpo, ModoSorteo modo, double precio) {
    // Starts as Error with idSorteo "0" and empty prizes; every early return keeps these.
    ResultadoSorteo r;
    r.idSorteo = "0";
    r.premios = PremiosSorteoVacios();
    try {
        // JSON is read in UTF-8 alone (a UTF-8 mark the parser passes over): a reply in
        // another encoding is named as such, not as a fault at its first byte.
        if (const std::string causa = CausaCodificacion(CodificacionDe(cuerpo), false, true);
            !causa.empty()) {
            r.mensaje = std::string(kErrorLectura) + causa + ")";
            return r;
        }
        // The screen runs before the parse, so a reply refused here never reaches the parser.
        if (const std::string falta = FaltaDeRespuesta(cuerpo); !falta.empty()) {
            r.mensaje = std::string(kErrorLectura) + "la respuesta del servicio " + falta + ")";
            return r;
        }
        Constructor c;
        if (!nlohmann::json::sax_parse(cuerpo, &c)) {
            // The caps are tested before the position, because going past them also makes
            // sax_parse fail.
            r.mensaje =
                std::string(kErrorLectura) +
                (c.demasiadoHondo      ? "la respuesta del servicio tiene demasiados niveles"
                 : c.demasiadosValores ? "la respuesta del servicio tiene demasiados elementos"
                                       : "la respuesta del servicio no es JSON válido (posición " +
                                             std::to_string(c.posicionError) + ")") +
                ")";
            return r;
        }
        if (c.raiz.tipo != Valor::Tipo::Lista) {
            r.mensaje = std::string(kErrorLectura) + "la respuesta del servicio no es una lista)";
            return r;
        }
        // No draw or several draws are both told as no data.
        if (c.raiz.elementos.size() != 1) {
            r.estado = ResultadoSorteo::Estado::SinDatos;
            r.mensaje = kSinDatos;
            return r;
        }
        const Valor& s = c.raiz.elementos[0];
        if (s.tipo != Valor::Tipo::Objeto) throw ErrorLectura("el sorteo no es un objeto");

        const Valor& dia = Requerido(s, "dia_semana");
        // The member must exist, but a non-text value gives "--". r.diaSemana stays filled even if
        // a later member fails.
        r.diaSemana = DiaSemana(dia.tipo == Valor::Tipo::Texto ? dia.texto : std::string());
        // In mode Fecha the date the user asked for is left as it is.
        if (modo != ModoSorteo::Fecha) {
            const Valor& f = Requerido(s, "fecha_sorteo");
            const auto fecha = f.tipo == Valor::Tipo::Texto ? LeerFecha(f.texto) : std::nullopt;
            if (!fecha) throw ErrorLectura("la fecha del sorteo no es una fecha");
            r.fecha =
                std::array<std::string, 3>{TextoEntero(fecha->anio, 4), TextoEntero(fecha->mes, 2),
                                           TextoEntero(fecha->dia, 2)};
        }
        const Valor& id = Requerido(s, "id_sorteo");
        if (id.tipo != Valor::Tipo::Texto && id.tipo != Valor::Tipo::Numero)
            throw ErrorLectura("el dato \"id_sorteo\" no es un identificador");
        const std::string idSorteo = id.texto;

        // Only whether the collection is null is used: it adds the "*" mark to the figure computed
        // from the bets.
        const bool sinRecaudacion = Requerido(s, "recaudacion").tipo == Valor::Tipo::Nulo;
        const Valor& apuestas = Requerido(s, "apuestas");
        std::string recaudacion = FormatoDinero(0);
        if (apuestas.tipo != Valor::Tipo::Nulo) {
            const auto n = LeerDecimalExacto(TextoNumerico(apuestas, "apuestas"));
            double v = 0;
            // Only the digits go through LeerDecimal, and the scale is applied by dividing by 10
            // escala times. For example, "1234.5" gives 12345, then 1234.5, then times precio.
            if (!n || !LeerDecimal((n->negativo ? "-" : "") + n->digitos, v))
                throw ErrorLectura("el dato \"apuestas\" no es un número");
            for (int e = 0; e < n->escala; ++e) v /= 10;
            recaudacion = FormatoDinero(v * precio) + (sinRecaudacion ? "*" : "");
        }
        const std::string bote = Formatear(Requerido(s, "premio_bote"), "premio_bote", 2);
        const Valor& comb = Requerido(s, "combinacion");
        std::string combinacion;
        // Only spaces are removed; a null combination leaves it empty.
        if (comb.tipo == Valor::Tipo::Texto) {
            for (char ch : comb.texto)
                if (ch != ' ') combinacion += ch;
        } else if (comb.tipo != Valor::Tipo::Nulo) {
            throw ErrorLectura("el dato \"combinacion\" no es un texto");
        }
        const Valor& escrutinio = Requerido(s, "escrutinio");
        if (escrutinio.tipo != Valor::Tipo::Lista)
            throw ErrorLectura("el dato \"escrutinio\" no es una lista");
        PremiosSorteo p;
        p.acertantes.fill(FormatoCuenta(0));
        p.premios.fill(FormatoDinero(0));
        // Elements past kCategoriasPremio are ignored, and categories the list lacks keep their
        // zero texts. Each element must be an object with both members.
        for (std::size_t j = 0; j < escrutinio.elementos.size() && j < kCategoriasPremio; ++j) {
            const Valor& e = escrutinio.elementos[j];
            p.premios[j] = Formatear(Requerido(e, "premio"), "premio", 2);
            p.acertantes[j] = Formatear(Requerido(e, "ganadores"), "ganadores", 0);
        }
        // The draw's fields are copied only after every member was read, so a failure leaves
        // idSorteo "0" and empty prizes.
        r.estado = ResultadoSorteo::Estado::Correcto;
        r.idSorteo = idSorteo;
        r.recaudacion = recaudacion;
        r.bote = bote;
        r.combinacion = combinacion;
        r.premios = p;
    } catch (const ErrorLectura& e) {
        r.mensaje = std::string(kErrorLectura) + e.what() + ")";
    } catch (const std::exception& e) {
        r.mensaje = std::string(kErrorLectura) + e.what() + ")";
    }
    return r;
}

ResultadoSorteo ConsultarSorteo(const std::string& base, ModoSorteo modo, const std::string& fecha,
                                const std::string& idSorteo, double precio,
                                std::chrono::milliseconds tiempoMaximo) {
    ResultadoSorteo r;
    r.idSorteo = "0";
    r.premios = PremiosSorteoVacios();
    try {
        OpcionesHttp op;
        op.tiempoMaximo = tiempoMaximo;
        // Bytes after decompression; past this the GET does not complete and the reason is
        // described below.
        op.cuerpoMaximo = kRespuestaMaximaSorteo;
        // Every cache along the way is told not to serve or keep the reply.
        op.cabeceras = {"Content-Type: text/xml",         "Pragma: no-cache",
                        "Cache-Control: no-cache",        "Cache-Control: no-store",
                        "Cache-Control: must-revalidate", "Expires: -1"};
        const RespuestaHttp resp = HttpGet(DireccionSorteo(base, modo, fecha, idSorteo), op);
        if (!resp.completada) {
            r.mensaje = std::string(kErrorLectura) + DescripcionErrorHttp(resp) + ")";
            return r;
        }
        // A completed reply with a status outside 200..299 is refused before its body is read.
        if (!resp.Correcta()) {
            r.mensaje = std::string(kErrorLectura) + "el servicio respondió con el estado " +
                        std::to_string(resp.estado) + ")";
            return r;
        }
        return LeerRespuestaSorteo(resp.cuerpo, modo, precio);
    } catch (const std::exception& e) {
        r.mensaje = std::string(kErrorLectura) + e.what() + ")";
    }
    return r;
}

}  // namespace mv
