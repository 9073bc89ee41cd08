/*
 * Builds the reduction report text from the stored options and the combination as the main window
 * shows it. It writes three sections: the reduction parameters, the advanced options and the
 * current combination. Each section is a heading, a rule of dashes and label-value lines, all
 * appended through the local lambda with CR LF. Campo lines up the values, and SiNo turns stored
 * flags into "Si" or "No".
 */
#include "reduction/informe_reduccion.h"

namespace mv {

namespace {

// The field label padded to 17 characters and ": ", so that every value starts in
// column 20 (the accented letters count as one character each).
std::string Campo(const std::string& etiqueta, int caracteres) {
    // The caller passes the visible length of the label rather than its byte size. For example,
    // Campo("Tipo", 4) gives "Tipo", 13 spaces and ": ".
    return etiqueta + std::string(static_cast<std::size_t>(17 - caracteres), ' ') + ": ";
}

// Any nonzero flag reads "Si", not just 1.
const char* SiNo(long v) { return v == 0 ? "No" : "Si"; }

}  // namespace

std::string TextoInformeReduccion(const OpcionesReduccion& o, const CombinacionInforme& c) {
    std::string t;
    auto linea = [&t](const std::string& s) { t += s + "\r\n"; };
    const int tipo = o.TipoReduccion;
    // A method index outside 0..2 falls back to 1, so the lookup in MetodosReduccion stays in
    // range.
    const int metodo = (o.MetodoReduccion >= 0 && o.MetodoReduccion <= 2) ? o.MetodoReduccion : 1;
    linea("PARAMETROS REDUCCION");
    linea(std::string(20, '-'));
    // The level shown is 14 minus the type, so type 1 gives "Al 13".
    linea(Campo("Tipo", 4) + "Al " + std::to_string(14 - tipo));
    linea(Campo("Método", 6) + o.MetodosReduccion[static_cast<std::size_t>(metodo)]);
    linea(Campo("SEC", 3) + std::to_string(o.SectorReduccion));
    linea(Campo("Reductoras", 10) + (o.ColumnasReductoras == 1 ? "Externas" : "Internas"));
    if (o.ReduccionPorNumero == 1)
        linea(Campo("Por Nº Apuestas", 15) + std::to_string(o.NumeroColumnasReduccion));
    else
        linea(Campo("Por Porcentaje", 14) + std::to_string(o.PorcentajeReduccion) + "%");
    linea(Campo("Apuestas Exactas", 16) + SiNo(o.ApuestasExactasReduccion));
    linea(Campo("Nº Premios", 10) + std::to_string(o.NumeroPremiosReduccion));
    linea("");
    linea("OPCIONES AVANZADAS");
    linea(std::string(18, '-'));
    linea(Campo("Nº Ciclo Inicial", 16) + std::to_string(o.CicloInicialReduccion));
    if (o.BusquedaAleatoria == 0) {
        linea(Campo("Modo Aleatorio", 14) + "No");
    } else {
        linea(Campo("Modo Aleatorio", 14) + "Si");
        linea(Campo("-Semilla Usada", 14) + std::to_string(o.SemillaReduccion));
        // The generated seed is shown only when no fixed seed was given (SemillaReduccion 0); with
        // a fixed seed the line ends in "-".
        linea("-Semilla Generada: " +
              (o.SemillaReduccion != 0 ? std::string("-") : o.UltimaSemilla));
    }
    linea(Campo("Más Variantes", 13) + SiNo(o.MasVariantesReduccion));
    linea("");
    linea("COMBINACION ACTUAL");
    linea(std::string(18, '-'));
    // All kPartidosConPleno characters of the base are copied as they are, with no stop at a zero
    // byte.
    linea(Campo("Pronóstico", 10) + c.triples + " y " + c.dobles + " (" +
          std::string(c.PronosticoBase.begin(), c.PronosticoBase.end()) + ")");
    linea(Campo("Nº Apuestas", 11) + c.apuestas);
    linea(Campo("Precio", 6) + c.euros + " Euros");
    return t;
}

}  // namespace mv
