// The hand-offs of the main window: the bet set made ready for its consumers, the checks
// and questions in front of the tool windows, the reduction, its links, and the small
// windows of the shell.
#include <QEventLoop>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QUrl>
#include <optional>
#include <utility>

#include "analysis/windows/frmAnalisisFiltros.h"
#include "analysis/windows/frmAnalisisSignos.h"
#include "analysis/windows/frmInforme.h"
#include "analysis/windows/frmRadiografia.h"
#include "app/windows/frmAcercaDe.h"
#include "app/windows/frmAlazar.h"
#include "app/windows/frmCondici.h"
#include "app/windows/frmSeleccionEquipos.h"
#include "app/windows/panel_filtros.h"
#include "common/columna.h"
#include "kit/escritorio.h"
#include "kit/etiqueta.h"
#include "kit/mensajes.h"
#include "kit/texto_qt.h"
#include "kit/ventanas.h"
#include "kit/visor.h"
#include "model/configuracion.h"
#include "model/quiniela.h"
#include "reduction/informe_reduccion.h"
#include "reduction/opciones_reglas.h"
#include "reduction/sistema.h"
#include "reduction/windows/frmIntervalosReduccion.h"
#include "reduction/windows/frmOpcionesReduccion.h"
#include "reduction/windows/frmPorcentajesReduccion.h"
#include "reduction/windows/lanzador.h"
#include "results/garantias.h"
#include "results/windows/frmCalculadoraPremios.h"
#include "results/windows/frmEscrutinioMultiple.h"
#include "results/windows/frmGarantiasTOTALNUEVO.h"
#include "submission/windows/frmVELTORConexionSellado.h"

namespace mv {

namespace {

// First line shared by the three "see it anyway" questions; its CRLF puts the question on a line
// of its own.
const char* const kCambiaronCondiciones =
    "Han cambiado las condiciones y no se ha generado la quiniela de nuevo,\r\n";
}  // namespace

// ---- Counts ----------------------------------------------------------------------

std::int64_t frmCondici::Condicionadas() const {
    // Number of columns the last conditioning run kept; zero before any run and after a stopped or
    // failed one, which empties the list.
    return std::int64_t(modelo_.ApuestasCondicionadas.size());
}

std::int64_t frmCondici::Reducidas() const {
    // With no reduction made, the reduced count is the conditioned one, so both labels show the
    // same figure until a reduction sets its own.
    return modelo_.reduccionHecha ? modelo_.NumeroApuestas : Condicionadas();
}

// Redraws both counts with their money, so it must follow any change to the conditioned list or to
// NumeroApuestas.
void frmCondici::RefrescarResultados() {
    MostrarImporte(lblApuCondicionadas_, lblApuCondicionadasEURO_, double(Condicionadas()));
    MostrarImporte(lblApuReducidas_, lblApuReducidasEURO_, double(Reducidas()));
}

// ---- The bet set -----------------------------------------------------------------

void frmCondici::CopiarApuestasFinales() {
    // Whether a reduction made the bet set is the model's flag, not a comparison of two
    // counts: a reduction that kept as many bets as there were columns is still its own.
    if (modelo_.reduccionHecha) return;
    CondicionadasComoFinales(modelo_);
}

// Gate for the tickets viewer and the submission window: each refusal is told to the player and
// returns false, and only when every check passes is the bet set made final.
bool frmCondici::PrepararApuestas() {
    if (Condicionadas() == 0 || modelo_.NumeroApuestas == 0) {
        Error(this, QStringLiteral("ERROR: NO SE HAN GENERADO TODAS LAS APUESTAS"));
        return false;
    }
    // A true result is the case the message names: some match without a forecast.
    if (modelo_.ContarDoblesTriples()) {
        Error(this, QStringLiteral("ERROR: ALGUN PARTIDO NO TIENE PRONOSTICO"));
        return false;
    }
    // The question defaults to "no", so a stray Enter keeps the player out.
    if (modelo_.cambiosFiltros &&
        !Preguntar(this,
                   QStringLiteral("HAN CAMBIADO LAS CONDICIONES Y NO SE HA GENERADO LA QUINIELA "
                                  "DE NUEVO, ¿DESEA CONTINUAR?"),
                   false))
        return false;
    if (!modelo_.reduccionHecha) {
        // Painted at once because the copy runs on the user-interface thread and would otherwise
        // finish before the label updates.
        PonerTitulo(QStringLiteral("Preparando apuestas ..."));
        lblTitulo_->repaint();
        CopiarApuestasFinales();
        modelo_.NumeroApuestas = Condicionadas();
        // One zero per bet plus two spare slots: 500 bets give 502 entries.
        modelo_.AciertosPorApuesta.assign(std::size_t(modelo_.NumeroApuestas) + 2, 0);
        PonerTitulo(QString());
    }
    return true;
}

bool frmCondici::ConfirmarAnalisisFiltros() {
    // Asks only when filters changed since the last run; otherwise it goes straight through.
    return !modelo_.cambiosFiltros ||
           Preguntar(this,
                     QString::fromUtf8(kCambiaronCondiciones) +
                         QStringLiteral("¿ DESEA VER LOS ANALISIS DE FILTROS DE TODAS FORMAS ?"),
                     false);
}

void frmCondici::VerAnalisisFiltros() {
    if (!ConfirmarAnalisisFiltros()) return;
    {
        frmAnalisisFiltros ventana(
            modelo_, [this](QWidget* padre, int k) { AbrirFiltro(k, true, padre); }, this);
        ventana.exec();
    }
    // The analysis leaves its fourteen signs as the round's result.
    for (int i = 0; i < kPartidos; ++i)
        txtJornada_[std::size_t(i)]->setText(
            QString(QLatin1Char(CaracterSigno(modelo_.comb.ColumnaGanadora[std::size_t(i)] % 3))));
}

void frmCondici::VerRadiografia() {
    frmRadiografia ventana(modelo_.comb.ColumnaGanadora, this);
    ventana.exec();
}

// The scrutiny window can open the radiography of the winning column as its own modal child.
void frmCondici::VerEscrutinioMultiple() {
    if (!ConfirmarEscrutinioMultiple()) return;
    frmEscrutinioMultiple ventana(modelo_, this);
    ventana.FijarRadiografia([](QWidget* padre, Modelo& m) {
        frmRadiografia r(m.comb.ColumnaGanadora, padre);
        r.exec();
    });
    ventana.exec();
}

void frmCondici::VerAnalisisSignos() {
    if (!ConfirmarAnalisisSignos()) return;
    frmAnalisisSignos ventana(modelo_, this);
    ventana.exec();
}

// Unlike the filter analysis, the signs analysis needs the final bet set, so the copy follows a
// yes.
bool frmCondici::ConfirmarAnalisisSignos() {
    if (modelo_.cambiosFiltros &&
        !Preguntar(this,
                   QString::fromUtf8(kCambiaronCondiciones) +
                       QStringLiteral("¿ DESEA VER LOS ANALISIS DE SIGNOS DE TODAS FORMAS ?"),
                   false))
        return false;
    CopiarApuestasFinales();
    return true;
}

bool frmCondici::ConfirmarInformeGeneral() {
    // The report needs both a conditioned list and a bet count.
    if (Condicionadas() == 0 || modelo_.NumeroApuestas == 0) {
        Error(this, QStringLiteral("ERROR: NO SE HAN GENERADO APUESTAS"));
        return false;
    }
    return !modelo_.cambiosFiltros ||
           Preguntar(this,
                     QString::fromUtf8(kCambiaronCondiciones) +
                         QStringLiteral("¿ DESEA VER EL INFORME DE TODAS FORMAS ?"),
                     false);
}

void frmCondici::VerInformeGeneral() {
    if (!ConfirmarInformeGeneral()) return;
    // The header takes the labels' text as shown, so the report repeats the screen's figures and
    // formatting.
    CabeceraInformeGeneral c;
    c.triples = lblNTriplesBASE_->text().toStdString();
    c.dobles = lblNDoblesBASE_->text().toStdString();
    c.apuestas = lblApuReducidas_->text().toStdString();
    c.euros = lblApuReducidasEURO_->text().toStdString();
    frmInforme ventana(modelo_.comb, std::move(c), this);
    ventana.exec();
}

bool frmCondici::ConfirmarEscrutinioMultiple() {
    // Only the conditioned list is checked here; the final set is then taken from it if no
    // reduction made one.
    if (Condicionadas() == 0) {
        Error(this, QStringLiteral("ERROR: NO SE HAN GENERADO APUESTAS"));
        return false;
    }
    CopiarApuestasFinales();
    return true;
}

void frmCondici::VerCalculadoraPremios() {
    {
        frmCalculadoraPremios ventana(modelo_, this);
        ventana.exec();
    }
    // The result the calculator may have taken from the draw, the Pleno al 15 included.
    const Columna& c = modelo_.comb.ColumnaGanadora;
    // Only values 0 to 2 are signs; anything larger leaves that match's box as it was. The value
    // after the fourteen matches holds the Pleno al 15.
    for (int m = 0; m < kPartidos; ++m)
        if (c[m] <= 2) txtJornada_[m]->setText(QString(QLatin1Char(CaracterSigno(c[m]))));
    lblJornadaPLENOGOLES_->setText(Q(DecodificarPlenoGoles(c[kPartidos])));
}

void frmCondici::CalcularGarantiasSistemaActual() {
    if (Condicionadas() == 0) {
        Error(this, QStringLiteral("ERROR: NO SE HAN GENERADO APUESTAS"));
        return;
    }
    if (modelo_.ContarDoblesTriples()) {
        Error(this, QStringLiteral("ERROR: ALGUN PARTIDO NO TIENE PRONOSTICO"));
        // The counts are cleared too, so nothing shown belongs to a base with an empty match.
        ReiniciarContadores();
        return;
    }
    const auto sistema = std::int64_t(modelo_.comb.base.ColumnasSistema());
    // When neither conditioning nor reduction removed a column, both counts equal the system's
    // columns and every result is covered, so only the direct prizes are told and the guarantees
    // window is not opened.
    if (Reducidas() == sistema && Condicionadas() == sistema) {
        Avisar(this,
               QString::fromUtf8("Combinación 100% al 15 y al 14\r\nPremios al directo : \r\n") +
                   Q(CalcularPremiosAlDirecto(modelo_.auxT, modelo_.auxD, 1)));
        return;
    }
    CopiarApuestasFinales();
    BloquearPantalla();
    {
        frmGarantiasTOTALNUEVO ventana(modelo_, this);
        ventana.exec();
    }
    DesbloquearPantalla();
}

// ---- Reduction -------------------------------------------------------------------

bool frmCondici::CondicionarYEsperar() {
    // While another job runs Condicionar does nothing, so no end would come.
    if (enProceso_) return false;
    // Empty means no end has arrived yet, which is different from an end reported as false.
    std::optional<bool> terminado;
    QEventLoop bucle;
    // The connection's context is the local loop, so it dies with this call and a later signal
    // never touches these locals.
    connect(this, &frmCondici::condicionado, &bucle, [&](bool t) {
        terminado = t;
        bucle.quit();
    });
    Condicionar();  // a refusal ends before it returns
    // The nested loop keeps the window painting while the engine runs; a refusal already filled
    // the value, so no loop is entered.
    if (!terminado) bucle.exec();
    return *terminado;
}

void frmCondici::Reducir() {
    if (enProceso_ || bloqueada_) return;
    // The launcher reaches the window only through these links: conditioning, locking, title,
    // counts and the percentages view.
    EnlacesReduccion e;
    e.condicionar = [this] { return CondicionarYEsperar(); };
    e.bloquear = [this](bool si) {
        if (si)
            BloquearPantalla();
        else
            DesbloquearPantalla();
    };
    e.titulo = [this](const QString& t) { PonerTitulo(t); };
    e.refrescarCuentas = [this] { RefrescarResultados(); };
    e.verPorcentajes = [this](QWidget* owner, const std::vector<Columna>& cobertura) {
        MostrarPorcentajesReduccion(owner, cobertura);
    };
    LanzarReduccion(this, modelo_, e);
}

void frmCondici::AbrirOpcionesReduccion() {
    // The options are set right before the window edits them; afterwards the button text follows
    // the chosen type.
    SanearOpciones(modelo_.comb.opciones);
    {
        frmOpcionesReduccion w(modelo_.comb.opciones, this);
        w.exec();
    }
    cmdReducir_->setText(Q(TextoBotonReducir(modelo_.comb.opciones.TipoReduccion)));
}

void frmCondici::VerPorcentajesReduccion() {
    // A reduced count of zero means no bet set exists yet.
    if (Reducidas() <= 0) {
        Error(this, QStringLiteral("ERROR: NO SE PUEDEN VER LOS PORCENTAJES, AUN NO HA REDUCIDO"));
        return;
    }
    CopiarApuestasFinales();
    MostrarPorcentajesReduccion(this, modelo_.ApuestasFinales);
}

void frmCondici::MostrarPorcentajesReduccion(QWidget* owner, const std::vector<Columna>& finales) {
    std::array<QString, kPartidos> partidos;
    for (int m = 0; m < kPartidos; ++m) partidos[m] = txtPartido_[m]->text();
    // Match names are read from the main window's boxes, so the window labels rows with what the
    // player currently sees.
    frmPorcentajesReduccion w(modelo_.ApuestasCondicionadas, finales, partidos, owner);
    w.exec();
}

void frmCondici::VerIntervalosReduccion() {
    if (Reducidas() <= 0) {
        Error(this,
              QStringLiteral(
                  "ERROR: NO SE PUEDEN VER LOS INTERVALOS DE PORCENTAJES, AUN NO HA REDUCIDO"));
        return;
    }
    frmIntervalosReduccion w(modelo_.IntervalosReduccion, Reducidas(), Condicionadas(), this);
    w.exec();
}

void frmCondici::VerInformeReduccion() {
    // Only a reduction that saved bets has a report.
    if (Reducidas() >= Condicionadas()) {
        Error(this, QString::fromUtf8(kSinReduccionInforme));
        return;
    }
    CombinacionInforme c;
    // An empty stored forecast is rebuilt as letters from the current base.
    c.PronosticoBase = modelo_.PronosticoBase[0] != '\0'
                           ? modelo_.PronosticoBase
                           : FormaSistema::LetrasDeBase(modelo_.comb.base);
    c.triples = lblNTriplesBASE_->text().toStdString();
    c.dobles = lblNDoblesBASE_->text().toStdString();
    c.apuestas = lblApuReducidas_->text().toStdString();
    c.euros = lblApuReducidasEURO_->text().toStdString();
    VerInforme(this, Q(TextoInformeReduccion(modelo_.comb.opciones, c)),
               QString::fromLatin1(kFicheroInformeReduccion));
}

void frmCondici::ResaltarEnlace(int indice) {
    // Exactly one of the four links is underlined, coloured and given its ball; an index outside 0
    // to 3 clears them all.
    for (int k = 0; k < 4; ++k) {
        const bool activo = k == indice;
        QFont f = lblOpcionesReduccion_[k]->font();
        f.setUnderline(activo);
        lblOpcionesReduccion_[k]->setFont(f);
        lblOpcionesReduccion_[k]->setStyleSheet(
            activo
                ? QStringLiteral("QLabel { color: %1; }").arg(ColorNumero(kColorResalte).name())
                : QStringLiteral("QLabel { color: white; } QLabel:disabled { color: #8a9ab0; }"));
        imgBola_[k]->setVisible(activo);
    }
}

// ---- Small windows of the shell --------------------------------------------------

void frmCondici::RellenarPartidosJornada() {
    {
        frmSeleccionEquipos w(modelo_, this);
        w.exec();
    }
    // The window may change names, round and season, so the round is redrawn after it closes.
    MostrarRonda();
}

void frmCondici::AbrirAlAzar() {
    bool cambio = false;
    {
        frmAlazar w(modelo_, this);
        // Each draw shows on the sign labels at once; the counts follow when it closes.
        connect(&w, &frmAlazar::baseSorteada, this, &frmCondici::PintarSignos);
        w.exec();
        // Read before the window is destroyed at the end of the block.
        cambio = w.CambioQuinielaAlAzar;
    }
    // Counts and dependent state are rebuilt only when the window reports a change.
    if (cambio) TrasCambiarBase();
}

void frmCondici::AcercaDe() {
    frmAcercaDe w(this);
    w.exec();
}

void frmCondici::AbrirSellado() {
    if (!PrepararApuestas()) return;
    frmVELTORConexionSellado w(modelo_, this);
    w.apuestas_VELTOR = std::int32_t(modelo_.NumeroApuestas);
    // Amount is bets times unit price: 100 bets at 0.75 give 75.0.
    w.importe_VELTOR = double(modelo_.NumeroApuestas) * modelo_.PrecioApuesta;
    w.tipojuego_VELTOR = kJuegoSellado;
    w.exec();
}

void frmCondici::AbrirWeb() {
    // Nothing is said when no browser takes the address.
    const QUrl url = QUrl::fromUserInput(Q(LeerConfiguracion().web));
    if (url.isValid()) AbrirConEscritorio(url);
}

}  // namespace mv
