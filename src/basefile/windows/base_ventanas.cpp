/*
 * Qt glue between the player's dialogs and the base file's load and save. Saving proposes a name
 * from the model's current base file and writes the generated XML. Each failure result becomes a
 * message box, and only a successful save records the new file name and marks the combination
 * saved. Loading first asks for confirmation when the combination is unsaved. It then reads either
 * the whole set-up or one filter's data into the model and shows the report, whose CR LF endings
 * become plain breaks for the message box.
 */
#include "basefile/windows/base_ventanas.h"

#include <QFileInfo>

#include "basefile/carga.h"
#include "basefile/escritura.h"
#include "kit/dialogos.h"
#include "kit/guardar.h"
#include "kit/mensajes.h"
#include "model/combinacion.h"
#include "model/registro.h"
#include "model/temporadas.h"
#include "platform/causa.h"

namespace mv {

namespace {

// fromStdString reads the bytes as UTF-8.
QString Q(const std::string& s) { return QString::fromStdString(s); }

// Our reports use CR LF; a message box wants plain line breaks.
QString Lineas(const std::string& s) {
    QString t = Q(s);
    // For example, "a\r\nb" becomes "a\nb". Without this step the box would show an extra mark or
    // blank line at each break.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return t;
}

}  // namespace

QString GuardarQuinielaBase(QWidget* owner, Modelo& modelo, const QString& titulo) {
    // The current name with its last extension replaced by ".xml".
    QString propuesto = Q(modelo.comb.ficheroBase);
    // Only the text after the last dot is replaced: "base.txt" gives "base.xml", and "a.b.c" gives
    // "a.b.xml". A name without a dot just gets ".xml", and an empty name offers ".xml" alone.
    const int punto = propuesto.lastIndexOf(QLatin1Char('.'));
    if (punto >= 0) propuesto.truncate(punto);
    propuesto += QStringLiteral(".xml");

    const QString elegido = GuardarConExtension(
        owner, titulo, QString::fromLatin1(kFiltroGuardarBase), propuesto, QStringLiteral(".xml"));
    // An empty choice means the player cancelled; nothing has been written and the model is
    // unchanged.
    if (elegido.isEmpty()) return {};
    const std::string ruta = elegido.toStdString();

    std::string texto, motivo;
    ResultadoGuardar r;
    // Any exception from generating the text or writing it is turned into a write error with its
    // cause as the reason, so it never leaves this function.
    try {
        texto = GenerarXMLQuinielaBase(modelo.comb, FechaActual(), HoraActual());
        r = GuardarTextoBase(ruta, texto, motivo);
    } catch (...) {
        r = ResultadoGuardar::ErrorEscritura;
        motivo = CausaExcepcionActual();
    }
    // A malformed text always shows its reason after the message.
    if (r == ResultadoGuardar::TextoMalFormado) {
        Error(owner,
              QStringLiteral("ERROR AL GUARDAR EL FICHERO XML, FICHERO NO GUARDADO: ") + Q(motivo));
        return {};
    }
    if (r == ResultadoGuardar::ErrorEscritura) {
        QString t = QStringLiteral("ERROR AL GUARDAR EL FICHERO XML, FICHERO NO GUARDADO");
        // The reason is appended in parentheses only when one is known.
        if (!motivo.empty()) t += QStringLiteral(" (") + Q(motivo) + QStringLiteral(")");
        Error(owner, t);
        return {};
    }
    const QString rutaQ = Q(ruta);
    // Only the bare file name, without its directory, is kept in the model. This is the only place
    // where CombinacionGuardada is set.
    modelo.comb.ficheroBase = QFileInfo(rutaQ).fileName().toStdString();
    modelo.CombinacionGuardada = true;
    return rutaQ;
}

void MostrarInformeCarga(QWidget* owner, const ResultadoCarga& r, const QString& ficheroAscii) {
    // The two messages are independent: the error report comes first, then the ASCII warning, and
    // either may appear alone.
    if (!r.informe.empty())
        Error(owner,
              QStringLiteral("ERRORES detectados al cargar la BASE:\n\n") + Lineas(r.informe));
    if (r.avisoAscii)
        Avisar(
            owner,
            QStringLiteral("AVISO : La Quiniela Base fue importada desde el fichero en ASCII (") +
                ficheroAscii.trimmed() +
                QStringLiteral(").\nDebe importarlo de nuevo con la opción 'Quiniela Base "
                               "desde fichero' si quiere que\nsu Quiniela Base parta de "
                               "dicho fichero."));
}

CargaCompleta CargarQuinielaBase(QWidget* owner, Modelo& modelo, const QString& titulo) {
    // Declining the question returns an empty path with aplicado false, before any dialog opens.
    if (!modelo.CombinacionGuardada &&
        !Preguntar(owner, QStringLiteral("NO HA GUARDADO LA COMBINACION ACTUAL EN ASCII, ¿ "
                                         "DESEA CONTINUAR DE TODAS FORMAS ?")))
        return {};
    const QString ruta =
        Dialogos::Actual().Abrir(owner, titulo, QString::fromLatin1(kFiltroAbrirBase));
    if (ruta.isEmpty()) return {};

    PeticionCarga p;
    // Only the season is set for the whole load, whereas the single-filter load sets clave and
    // reemplazar instead.
    p.temporada = TemporadaActual();
    const ResultadoCarga r = CargarQuinielaBaseDeFichero(ruta.toStdString(), modelo.comb, p);
    // The per-filter eliminated counts and the file name change only when the load took the file.
    // The report is shown either way.
    if (r.aplicado) {
        modelo.EliminadasPorFiltro.fill(0);
        modelo.comb.ficheroBase = QFileInfo(ruta).fileName().toStdString();
    }
    // ficheroImportado is read after the load, so the warning names what the model holds at that
    // point.
    MostrarInformeCarga(owner, r, Q(modelo.comb.ficheroImportado));
    return {ruta, r.aplicado};
}

bool CargarFiltroDesdeBase(QWidget* owner, Modelo& modelo, int filtro, bool reemplazar) {
    // `filtro` must be a valid index into kRegistroFiltros. Its clave selects the filter the load
    // reads, and its nombreBase titles the dialog.
    const InfoFiltro& f = kRegistroFiltros[static_cast<std::size_t>(filtro)];
    const std::string_view clave = f.clave;
    const QString titulo =
        (reemplazar ? QStringLiteral("Cargar Filtro ")
                    : QStringLiteral("Añadir datos al Filtro ")) +
        QString::fromUtf8(f.nombreBase.data(), static_cast<qsizetype>(f.nombreBase.size()));
    const QString ruta =
        Dialogos::Actual().Abrir(owner, titulo, QString::fromLatin1(kFiltroAbrirBase));
    if (ruta.isEmpty()) return false;
    PeticionCarga p;
    p.clave = std::string(clave);
    p.reemplazar = reemplazar;
    // `aplicado` is not consulted: once a file was chosen the result is true, whatever the load
    // did. The model's ficheroBase is left as it was.
    const ResultadoCarga r = CargarQuinielaBaseDeFichero(ruta.toStdString(), modelo.comb, p);
    // An empty name is passed, so an ASCII warning, if raised, names no file.
    MostrarInformeCarga(owner, r, QString());
    return true;
}

}  // namespace mv
