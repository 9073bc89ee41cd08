/*
 * Turns the whole set-up into the text of a base file and saves such a text.
 * GenerarXMLQuinielaBase writes, in a fixed order, the header elements, the fifteen matches, the
 * winning column, the reduction options and one Filtro element per registered filter. Each
 * filter's inner section comes from its family's writer through FamiliaBaseDe, and every line goes
 * through one Escritor, whose text Soltar hands back. FechaActual and HoraActual supply the stamp
 * for DatosGeneracionFicheroXML. GuardarTextoBase puts a text through the loader's caps and the
 * XML parser before writing it, so a refused text never reaches the disk.
 */
#include "basefile/escritura.h"

#include <ctime>
#include <pugixml.hpp>

#include "basefile/carga.h"
#include "basefile/familias.h"
#include "basefile/formas.h"
#include "common/cadenas.h"
#include "common/columna.h"
#include "model/quiniela.h"
#include "model/registro.h"
#include "platform/guardado_atomico.h"
#include "platform/xml.h"

namespace mv {

namespace {

// The signs marked for match m, always in the order 1, X, 2: a match with 1 and 2 marked gives
// "12", and one with none marked gives "".
std::string Signos(const QuinielaBase& b, int m) {
    std::string s;
    if (b.signos[m][0]) s += '1';
    if (b.signos[m][1]) s += 'X';
    if (b.signos[m][2]) s += '2';
    return s;
}

// The value is inserted as given, so a caller passing free text escapes it first, as Temporada and
// BaseASCII do; Valor("Sector", "3") gives "<Sector valor='3' />".
std::string Valor(std::string_view elemento, const std::string& valor) {
    return Unir({"<", elemento, " valor='", valor, "' />"});
}

void EscribirReduccion(const OpcionesReduccion& o, Escritor& out) {
    // A method number outside 0 to 2 gets an empty description, and its number is still written as
    // the valor.
    const std::string metodo = o.MetodoReduccion >= 0 && o.MetodoReduccion <= 2
                                   ? o.MetodosReduccion[static_cast<std::size_t>(o.MetodoReduccion)]
                                   : std::string();
    out.Linea("<Reduccion>");
    out.Linea("<Algoritmo descripcion='" + CodificarTextoXML(metodo) + "' valor='" +
              std::to_string(o.MetodoReduccion) + "' />");
    out.Linea(std::string("<Columnas descripcion='") +
              (o.ColumnasReductoras == 1 ? "Externas" : "Internas") + "' valor='" +
              std::to_string(o.ColumnasReductoras) + "' />");
    // The description counts down from 14: TipoReduccion 0 gives "Al 14" and 1 gives "Al 13".
    out.Linea("<Tipo descripcion='Al " + std::to_string(14 - o.TipoReduccion) + "' valor='" +
              std::to_string(o.TipoReduccion) + "' />");
    out.Linea(Valor("Porcentaje", std::to_string(o.PorcentajeReduccion)));
    // Stored the other way round: ReduccionPorNumero 0 writes "1", and any other value writes "0".
    out.Linea(Valor("ActivarPorcentaje", o.ReduccionPorNumero == 0 ? "1" : "0"));
    out.Linea(Valor("NColumnas", std::to_string(o.NumeroColumnasReduccion)));
    out.Linea(Valor("ApuestasExactas", std::to_string(o.ApuestasExactasReduccion)));
    out.Linea(Valor("NumeroCiclo", std::to_string(o.CicloInicialReduccion)));
    out.Linea(Valor("Aleatorio", std::to_string(o.BusquedaAleatoria)));
    out.Linea(Valor("Semilla", std::to_string(o.SemillaReduccion)));
    out.Linea(Valor("MasVariantes", std::to_string(o.MasVariantesReduccion)));
    out.Linea(Valor("ActivarCiclos", std::to_string(o.CiclosActivados)));
    out.Linea(Valor("Sector", std::to_string(o.SectorReduccion)));
    out.Linea(Valor("Premios", std::to_string(o.NumeroPremiosReduccion)));
    out.Linea("</Reduccion>");
}

}  // namespace

std::string GenerarXMLQuinielaBase(const Combinacion& c, const std::string& fecha,
                                   const std::string& hora) {
    Escritor out;
    out.Linea("<XML>");
    out.Linea("<QuinielaBASE>");
    out.Linea("<DatosGeneracionFicheroXML fecha='" + CodificarTextoXML(fecha) + "' hora='" +
              CodificarTextoXML(hora) + "'/>");
    out.Linea("<Programa nombre='MarventoGoles' version='10Di4 (r04)' />");
    // Trimmed after what cannot be written is gone, so that the note read back is the one
    // written and a second save writes the same line.
    out.Linea("<Nota texto='" + CodificarTextoXML(Recortar(TextoEscribibleXML(c.nota))) + "' />");
    out.Linea(Valor("NumeroJornada", std::to_string(c.jornada)));
    out.Linea(Valor("Temporada", CodificarTextoXML(c.temporada)));
    const std::string pleno = NormalizarPlenoGoles(c.base.plenoGoles);
    out.Linea("<Partidos>");
    for (int m = 1; m <= kPartidos; ++m)
        out.Linea("<partido numero='" + std::to_string(m) + "' pronostico='" +
                  Signos(c.base, m - 1) + "' equipos='" + CodificarTextoXML(c.base.equipos[m - 1]) +
                  "' />");
    // The fifteenth match always carries pronostico '1'; its prognosis goes in
    // pronosticoPLENOGOLES instead.
    out.Linea("<partido numero='15' pronostico='1' equipos='" +
              CodificarTextoXML(c.base.equipos[14]) + "' pronosticoPLENOGOLES='" + pleno + "' />");
    out.Linea("</Partidos>");
    std::string resultado;
    // Each of the first 14 winning values is reduced modulo 3 before it becomes a sign, so 4 is
    // written as the sign for 1. Position 15 is a fixed '1', and its result goes in
    // valorPLENOGOLES.
    for (int m = 0; m < kPartidos; ++m) resultado += CaracterSigno(c.ColumnaGanadora[m] % 3);
    resultado += '1';
    out.Linea("<ColumnaGanadora valor='" + resultado + "' valorPLENOGOLES='" +
              DecodificarPlenoGoles(c.ColumnaGanadora[14]) + "' />");
    out.Linea(Valor("BaseASCII", CodificarTextoXML(c.ficheroImportado)));
    EscribirReduccion(c.opciones, out);
    out.Linea("<Filtros>");
    // One Filtro per registry entry, in registry order. The orden value comes from OrdenFiltros at
    // index + 1, so filter 0's position is read from slot 1.
    for (const InfoFiltro& f : kRegistroFiltros) {
        const int k = f.indice;
        out.Linea("<Filtro orden='" +
                  std::to_string(c.OrdenFiltros[static_cast<std::size_t>(k + 1)]) + "' nombre='" +
                  std::string(f.clave) + "' activado='" +
                  (c.chkCondicionar[static_cast<std::size_t>(k)] ? "1" : "0") + "'>");
        // The filter's family writes the section's inner elements, between the Filtro open and
        // close lines.
        FamiliaBaseDe(k).escribir(k, c.filtros, out);
        out.Linea("</Filtro>");
    }
    out.Linea("</Filtros>");
    out.Linea("</QuinielaBASE>");
    out.Linea("</XML>");
    return out.Soltar();
}

std::string FechaActual() {
    const std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%d/%m/%Y", &tm);
    return buf;
}

std::string HoraActual() {
    const std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%H:%M:%S", &tm);
    return buf;
}

ResultadoGuardar GuardarTextoBase(const std::filesystem::path& ruta, const std::string& texto,
                                  std::string& motivo) {
    // The loader's own tests: what is saved can always be loaded back.
    motivo = ExcesoBase(texto);
    // A text the loader would refuse is not saved, and motivo carries the reason in words for the
    // player.
    if (!motivo.empty()) return ResultadoGuardar::TextoMalFormado;
    pugi::xml_document doc;
    // A text that does not parse returns TextoMalFormado with the parser's reason in motivo, and
    // nothing is written.
    if (!AnalizarXML(texto, doc, &motivo)) return ResultadoGuardar::TextoMalFormado;
    if (!EscribirFicheroSeguro(ruta, texto, motivo)) return ResultadoGuardar::ErrorEscritura;
    return ResultadoGuardar::Guardado;
}

}  // namespace mv
