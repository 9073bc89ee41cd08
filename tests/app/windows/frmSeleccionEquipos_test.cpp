/*
 * Drives a frmSeleccionEquipos window, built over a Modelo, through its child widgets found by
 * object name, and checks the match boxes, team lists, download panel and model fields that
 * result. initTestCase makes a temporary directory the program folder, starts a local fake HTTP
 * server with one route per round-file case, and writes a config file that points the window's
 * downloads at that server. init deletes equipos.txt before every test, so each test writes the
 * team list it needs or relies on its absence. Message boxes and file dialogs are captured by
 * MensajesGuion and DialogosGuion, whose recorded texts and calls the tests compare. Downloads are
 * awaited through the descargaTerminada signal, whose first argument is the success flag.
 */
#include "app/windows/frmSeleccionEquipos.h"

#include <httplib.h>

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <chrono>
#include <fstream>
#include <memory>

#include "kit/dialogos.h"
#include "kit/mensajes.h"
#include "model/combinacion.h"
#include "platform/carpeta.h"
#include "support/esperas_ventana.h"
#include "support/plazo.h"
#include "support/servidor_falso.h"

using namespace mv;

namespace {

// Written as WEB= in the config and expected at the end of the 404 and 500 messages, so one
// constant keeps both in step.
const char* const kWeb = "http://web.prueba/";

// Builds a round XML with one partido element per number from desde to hasta inclusive, each named
// "LocalN-Visitante", and then appends extra inside Partidos. For example, Partidos(1, 3) gives
// Local1 to Local3, and desde greater than hasta gives an empty Partidos element.
std::string Partidos(int desde, int hasta, const std::string& extra = "") {
    std::string s = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><XML><QuinielaBASE><Partidos>";
    for (int n = desde; n <= hasta; ++n)
        s += "<partido numero=\"" + std::to_string(n) + "\" equipos=\"Local" + std::to_string(n) +
             "-Visitante\"/>";
    return s + extra + "</Partidos></QuinielaBASE></XML>";
}

// Binary mode writes the bytes unchanged, so "\r\n" line ends and UTF-16 data reach the file
// exactly. The stream closes when f leaves scope, before any window reads the file.
void Escribir(const QString& ruta, const std::string& bytes) {
    std::ofstream f(ruta.toStdString(), std::ios::binary);
    f << bytes;
}

// Match boxes are 0-based by name, "txtPartido_0" to "txtPartido_14", while their default texts
// count from 1. Returns null for an unknown index.
QLineEdit* Caja(QWidget& w, int i) {
    return w.findChild<QLineEdit*>(QStringLiteral("txtPartido_%1").arg(i));
}

// A negative i looks up the bare name, as in "cboNumeroJornada". Otherwise the lookup uses
// "name_i", so Lista(w, "cboEquipos1", 2) finds "cboEquipos1_2".
QComboBox* Lista(QWidget& w, const char* nombre, int i = -1) {
    const QString n =
        i < 0 ? QString::fromLatin1(nombre) : QStringLiteral("%1_%2").arg(nombre).arg(i);
    return w.findChild<QComboBox*>(n);
}

// What the player does with a combo box: choose an item.
void Elegir(QComboBox* c, int indice) {
    c->setCurrentIndex(indice);
    // setCurrentIndex emits currentIndexChanged but not activated, which Qt emits only for user
    // interaction. Emitting it here reaches whatever the window connected to activated.
    emit c->activated(indice);
}

}  // namespace

class frmSeleccionEquiposTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;
    // Kept for the whole test case, because the j11 handler reaches it through this.
    // cleanupTestCase destroys it after the last test.
    std::unique_ptr<prueba::ServidorFalso> servidor_;

    // The temporary directory is also the program folder, so a file written to Ruta("equipos.txt")
    // is the one the window reads.
    QString Ruta(const char* nombre) const { return QDir(dir_.path()).filePath(nombre); }

  private slots:
    void initTestCase() {
        QVERIFY(dir_.isValid());
        // Set before any window is built, so the config and team list are looked up in the
        // temporary directory.
        FijarCarpetaPrograma(dir_.path().toStdString());
        // The returned handler copies cuerpo by value, so each route keeps its own body after
        // initTestCase returns.
        auto xml = [](std::string cuerpo) {
            return [cuerpo](const httplib::Request&, httplib::Response& res) {
                res.set_content(cuerpo, "text/xml");
            };
        };
        // The routes cover these cases: j07 is a valid round with entries 1..14. j08 returns
        // status 500 with a valid body. j09 has tags that are never closed. j10 has an entry
        // numbered 16. j11 never answers. /otra/ serves only entry 15. Round 12 has no route,
        // which gives the 404 case.
        servidor_ = std::make_unique<prueba::ServidorFalso>([&](httplib::Server& srv) {
            srv.Get("/xml/2009-2010_j07.xml", xml(Partidos(1, 14)));
            srv.Get("/xml/2009-2010_j08.xml", [](const httplib::Request&, httplib::Response& res) {
                res.status = 500;
                res.set_content(Partidos(1, 15), "text/xml");  // a body does not make it valid
            });
            srv.Get("/xml/2009-2010_j09.xml", xml("<XML><QuinielaBASE><Partidos>"));
            srv.Get("/xml/2009-2010_j10.xml",
                    xml(Partidos(1, 3, "<partido numero=\"16\" equipos=\"Fuera-Rango\"/>")));
            // Never answered while the test runs: only the window's time-out ends it.
            srv.Get("/xml/2009-2010_j11.xml",
                    [this](const httplib::Request&, httplib::Response& res) {
                        servidor_->Retener();
                        res.set_content(Partidos(1, 15), "text/xml");
                    });
            srv.Get("/otra/jornada.xml", xml(Partidos(15, 15)));
        });
        // A positive port shows the server is listening, and the config written next is built from
        // it.
        QVERIFY(servidor_->Puerto() > 0);
        Escribir(Ruta("marvento_CONFIG.txt"),
                 "PRECIOAPUESTA=0,75\r\nSERVIDORDESCARGAS=http://127.0.0.1:" +
                     std::to_string(servidor_->Puerto()) + "\r\nWEB=" + kWeb + "\r\n");
    }
    void cleanupTestCase() { servidor_.reset(); }
    // Tests that need a team list write equipos.txt themselves, and
    // MissingTeamListWarnsAndTheWindowStillOpens depends on its absence.
    void init() { QFile::remove(Ruta("equipos.txt")); }

    void TeamListIsCutTo14CharactersAndFillsEveryList() {
        // The list has four lines, one of them empty, and a Latin-1 byte for é. The trailing
        // "\r\n" adds no fifth item. The first name is 18 characters, so cutting it to 14 gives
        // "Atlético de Ma".
        Escribir(Ruta("equipos.txt"), "Atl\xe9tico de Madrid\r\nBetis\r\n\r\nOsasuna\r\n");
        MensajesGuion guion;
        Modelo m;
        frmSeleccionEquipos w(m);
        // An existing team list raises no message.
        QVERIFY(guion.Textos().isEmpty());
        for (int i = 0; i < 15; ++i) {
            for (const char* n : {"cboEquipos1", "cboEquipos2"}) {
                QComboBox* c = Lista(w, n, i);
                // All 15 rows, home and away, get the same four items, and the empty line stays as
                // an empty item at index 2.
                QCOMPARE(c->count(), 4);
                QCOMPARE(c->itemText(0), QStringLiteral("Atlético de Ma"));
                QCOMPARE(c->itemText(2), QString());
                // No team is preselected, so the box keeps its default text "Partido" plus the
                // 1-based row number.
                QCOMPARE(c->currentIndex(), -1);
            }
            QCOMPARE(Caja(w, i)->text(), QStringLiteral("Partido%1").arg(i + 1));
        }
    }

    void MissingTeamListWarnsAndTheWindowStillOpens() {
        MensajesGuion guion;
        Modelo m;
        frmSeleccionEquipos w(m);
        // The text must match exactly, with a warning icon, yet construction goes on and the lists
        // are left empty.
        QCOMPARE(guion.Textos(), QStringList{QStringLiteral(
                                     "AVISO: FICHERO DE EQUIPOS (equipos.txt) NO ENCONTRADO, "
                                     "NO SE HA PODIDO CARGAR LA LISTA DE EQUIPOS")});
        QCOMPARE(guion.Cajas()[0].icono, Icono::Aviso);
        QCOMPARE(Lista(w, "cboEquipos1", 0)->count(), 0);
        QCOMPARE(w.windowTitle(), QStringLiteral("Selección de Equipos"));
    }

    void ChoosingTeamsWritesHomeHyphenAway() {
        Escribir(Ruta("equipos.txt"), "Betis\nSevilla\nOsasuna\n");
        Modelo m;
        frmSeleccionEquipos w(m);
        // Choosing only the home team (Osasuna, item 2) already writes it followed by a hyphen
        // with an empty away side.
        Elegir(Lista(w, "cboEquipos1", 2), 2);
        QCOMPARE(Caja(w, 2)->text(), QStringLiteral("Osasuna-"));
        Elegir(Lista(w, "cboEquipos2", 2), 0);
        // The away choice completes "home-away". Row 1 is untouched, which shows a choice affects
        // only its own row.
        QCOMPARE(Caja(w, 2)->text(), QStringLiteral("Osasuna-Betis"));
        QCOMPARE(Caja(w, 1)->text(), QStringLiteral("Partido2"));
        // 29 characters is the typing limit checked further in
        // LongNamesArriveWholeAndOnlyTypingIsLimited.
        QCOMPARE(Caja(w, 2)->maxLength(), 29);
    }

    void EnterMovesToTheNextBoxAndWraps() {
        MensajesGuion guion;
        Modelo m;
        frmSeleccionEquipos w(m);
        w.show();
        QVERIFY(prueba::EsperarExpuesta(&w));
        // Box 14 checks the wrap to box 0 through (i + 1) % 15, and box 3 checks an ordinary step
        // to box 4.
        for (int i : {14, 3}) {
            Caja(w, i)->setFocus();
            QTest::keyClick(Caja(w, i), Qt::Key_Return);
            QLineEdit* sig = Caja(w, (i + 1) % 15);
            QVERIFY(sig->hasFocus());
            // The next box gets its whole text selected, so typing replaces it.
            QCOMPARE(sig->selectedText(), sig->text());
        }
        QVERIFY(w.isVisible());  // Enter never closes the window
        w.close();
    }

    void AddressFollowsRoundAndSeason() {
        MensajesGuion guion;
        Modelo m;
        // Round 5 must appear as "j05", with two digits, and "2023/2024" must become "2023-2024"
        // in the file name.
        m.comb.jornada = 5;
        m.comb.temporada = "2023/2024";
        frmSeleccionEquipos w(m);
        auto* url = w.findChild<QLineEdit*>("txtFicheroInternet");
        QCOMPARE(Lista(w, "cboNumeroJornada")->currentText(), QStringLiteral("5"));
        QCOMPARE(Lista(w, "cboTemporada")->currentText(), QStringLiteral("2023/2024"));
        QVERIFY(url->text().endsWith("/xml/2023-2024_j05.xml"));
        QVERIFY(url->text().startsWith(
            QStringLiteral("http://127.0.0.1:%1/").arg(servidor_->Puerto())));
        // The round list starts at 1, so index 6 selects round 7 and the address changes to j07.
        Elegir(Lista(w, "cboNumeroJornada"), 6);
        QVERIFY(url->text().endsWith("/xml/2023-2024_j07.xml"));
        Elegir(Lista(w, "cboTemporada"), Lista(w, "cboTemporada")->findText("2009/2010"));
        QVERIFY(url->text().endsWith("/xml/2009-2010_j07.xml"));

        // Enter in the address box presses no button of the window.
        DialogosGuion dialogos;
        QSignalSpy fin(&w, &frmSeleccionEquipos::descargaTerminada);
        w.show();
        QVERIFY(prueba::EsperarExpuesta(&w));
        url->setFocus();
        QTest::keyClick(url, Qt::Key_Return);
        // No file dialog was opened and no download started.
        QVERIFY(dialogos.Llamadas().empty());
        QVERIFY(!w.Descargando());
        QVERIFY(w.isVisible());
        w.close();
    }

    void DownloadOfTheRoundFile_data() {
        QTest::addColumn<int>("jornada");
        QTest::addColumn<bool>("correcta");
        QTest::addColumn<QString>("mensaje");  // exact, or the beginning when it ends in "("
        // The window's longest wait, in ms: its own (0) wherever the server answers, so that
        // no answer of a local server is raced by a clock; a short one only where the server
        // never answers.
        QTest::addColumn<int>("tiempoMaximo");
        // Round 7 of 2009/2010 maps to the j07 route.
        QTest::newRow("entries 1..14") << 7 << true << QString() << 0;
        // Round 12 has no route, so the server answers 404. The message ends with the WEB address
        // from the config.
        QTest::newRow("404") << 12 << false
                             << QStringLiteral(
                                    "ERROR AL ABRIR EL FICHERO DE JORNADA (404)\r\n"
                                    "PUEDE QUE EL FICHERO NO ESTE DISPONIBLE, CONSULTE "
                                    "EN ") +
                                    kWeb
                             << 0;
        // The body of the 500 answer is ignored, and the status alone makes it fail.
        QTest::newRow("500") << 8 << false
                             << QStringLiteral(
                                    "ERROR AL ABRIR EL FICHERO DE JORNADA (500)\r\n"
                                    "PUEDE QUE EL FICHERO NO ESTE DISPONIBLE, CONSULTE "
                                    "EN ") +
                                    kWeb
                             << 0;
        // Rows whose expected text ends in "(" are checked only as a prefix, because the cause
        // that follows is the parser's own text.
        QTest::newRow("malformed XML")
            << 9 << false << QStringLiteral("ERROR AL ABRIR EL FICHERO DE JORNADA (") << 0;
        QTest::newRow("match 16") << 10 << false
                                  << QStringLiteral("ERROR AL ABRIR EL FICHERO DE JORNADA (") << 0;
        // The only row with a short limit, because the j11 handler never answers.
        QTest::newRow("time-out") << 11 << false
                                  << QStringLiteral(
                                         "ERROR AL ABRIR EL FICHERO DE JORNADA (el "
                                         "servidor no ha respondido en 1 segundo)")
                                  << 400;
    }
    // Opens the window on round 3 of 2015/2016, opens the panel with the globe button, and picks
    // round and season. It then clicks Connect, checks the window is locked while it waits, and
    // awaits descargaTerminada. Afterwards it checks the layout is restored and the model and
    // boxes match the outcome.
    void DownloadOfTheRoundFile() {
        QFETCH(int, jornada);
        QFETCH(bool, correcta);
        QFETCH(QString, mensaje);
        QFETCH(int, tiempoMaximo);
        MensajesGuion guion;
        Modelo m;
        m.comb.jornada = 3;
        m.comb.temporada = "2015/2016";
        frmSeleccionEquipos w(m);
        // A value of 0 leaves the window's own limit in place.
        if (tiempoMaximo > 0) w.FijarTiempoMaximo(std::chrono::milliseconds(tiempoMaximo));
        w.show();
        QVERIFY(prueba::EsperarExpuesta(&w));
        // Drops the missing equipos.txt warning raised during construction, since init removed the
        // file.
        guion.Limpiar();

        auto* panel = w.findChild<QWidget*>("picVentanaEspera");
        auto* descargando = w.findChild<QLabel*>("lblDescargando");
        auto* conectar = w.findChild<QPushButton*>("cmdConectar");
        const QSize tamano = w.size();
        QVERIFY(!panel->isVisible());
        QTest::mouseClick(w.findChild<QToolButton*>("cmdCargarJornadasINTERNET"), Qt::LeftButton);
        QVERIFY(panel->isVisible());
        QVERIFY(w.height() > tamano.height());
        QCOMPARE(w.width(), tamano.width());  // the panel fits under the matches
        // The address shows from its start.
        QCOMPARE(w.findChild<QLineEdit*>("txtFicheroInternet")->cursorPosition(), 0);
        QVERIFY(!descargando->isVisible());
        // Index jornada - 1, because the list's first item is round 1.
        Elegir(Lista(w, "cboNumeroJornada"), jornada - 1);
        Elegir(Lista(w, "cboTemporada"), Lista(w, "cboTemporada")->findText("2009/2010"));

        QSignalSpy fin(&w, &frmSeleccionEquipos::descargaTerminada);
        QSignalSpy ronda(&w, &frmSeleccionEquipos::rondaCambiada);
        QTest::mouseClick(conectar, Qt::LeftButton);
        // The window keeps painting while it waits, locked, and cannot be left.
        QVERIFY(descargando->isVisible());
        QCOMPARE(w.width(), tamano.width());
        QVERIFY(!conectar->isEnabled());
        QVERIFY(!w.findChild<QToolButton*>("cmdVolver")->isEnabled());
        w.close();
        // close() is refused while downloading, so the window stays visible.
        QVERIFY(w.isVisible());
        // Bounded by kPlazoEventoMs, so a hung download fails the test instead of blocking it.
        QVERIFY(fin.wait(prueba::kPlazoEventoMs));
        // The first argument of the first emission is the success flag.
        QCOMPARE(fin.first().first().toBool(), correcta);

        QVERIFY(!panel->isVisible());
        QVERIFY(!descargando->isVisible());
        QVERIFY(conectar->isEnabled());
        // The window is back to its size, and the globe's frame hugs its image.
        QCOMPARE(w.size(), tamano);
        auto* globo = w.findChild<QWidget*>("cmdCargarJornadasINTERNET");
        auto* marco = w.findChild<QWidget*>("ShapeBorde_0");
        // (2 pixels of margin and 2 of border on each side), also in a window made taller.
        w.resize(w.width(), w.height() + 200);
        QTRY_COMPARE_WITH_TIMEOUT(w.height(), tamano.height() + 200, prueba::kPlazoEventoMs);
        // The bound is the globe plus 8 pixels in each dimension: 2 of margin and 2 of border on
        // each of the two sides.
        QVERIFY(marco->height() <= globo->height() + 8);
        QVERIFY(marco->width() <= globo->width() + 8);
        // Restores the size measured before the panel opened, ahead of the outcome checks.
        w.resize(tamano);
        if (correcta) {
            QVERIFY(guion.Textos().isEmpty());
            for (int i = 0; i < 14; ++i)
                QCOMPARE(Caja(w, i)->text(), QStringLiteral("Local%1-Visitante").arg(i + 1));
            QCOMPARE(Caja(w, 14)->text(), QStringLiteral("Partido15"));
            // A successful download moves the model to the chosen round and season and emits
            // rondaCambiada once. The model's names stay unchanged until Volver copies them.
            QCOMPARE(m.comb.jornada, 7);
            QCOMPARE(m.comb.temporada, std::string("2009/2010"));
            QCOMPARE(ronda.count(), 1);
            QCOMPARE(m.comb.base.equipos[0], std::string("Partido1"));  // until "Volver"
        } else {
            QCOMPARE(guion.Textos().size(), 1);
            QCOMPARE(guion.Cajas()[0].icono, Icono::Error);
            QCOMPARE(guion.Cajas()[0].titulo, QStringLiteral("MARVENTO"));
            if (mensaje.endsWith('('))
                QVERIFY2(guion.Textos()[0].startsWith(mensaje) &&
                             guion.Textos()[0].size() > mensaje.size() + 1,
                         qPrintable(guion.Textos()[0]));
            else
                QCOMPARE(guion.Textos()[0], mensaje);
            // A failed download empties all 15 boxes rather than keeping their defaults.
            for (int i = 0; i < 15; ++i) QVERIFY(Caja(w, i)->text().isEmpty());
            // On failure the model keeps round 3 of 2015/2016, and no rondaCambiada is emitted.
            QCOMPARE(m.comb.jornada, 3);
            QCOMPARE(m.comb.temporada, std::string("2015/2016"));
            QCOMPARE(ronda.count(), 0);
        }
        w.close();
        QVERIFY(!w.isVisible());
    }

    void TypedAddressIsUsedTrimmed() {
        MensajesGuion guion;
        Modelo m;
        frmSeleccionEquipos w(m);
        guion.Limpiar();
        // The spaces around the address must be trimmed for the request to reach
        // /otra/jornada.xml.
        w.findChild<QLineEdit*>("txtFicheroInternet")
            ->setText(QStringLiteral("  http://127.0.0.1:%1/otra/jornada.xml  ")
                          .arg(servidor_->Puerto()));
        QSignalSpy fin(&w, &frmSeleccionEquipos::descargaTerminada);
        QTest::mouseClick(w.findChild<QPushButton*>("cmdConectar"), Qt::LeftButton);
        QVERIFY(fin.wait(prueba::kPlazoEventoMs));
        QVERIFY(fin.first().first().toBool());
        QVERIFY(guion.Textos().isEmpty());
        // That file has only entry 15, so only box 14 changes and box 0 keeps its default. The
        // names fill only the entries present.
        QCOMPARE(Caja(w, 14)->text(), QStringLiteral("Local15-Visitante"));
        QCOMPARE(Caja(w, 0)->text(), QStringLiteral("Partido1"));
    }

    void NamesFromABaseFile() {
        MensajesGuion guion;
        DialogosGuion dialogos;
        // There are three files: a valid one with 15 entries, one with unclosed tags, and one
        // whose third entry has no equipos attribute.
        Escribir(Ruta("base.xml"), Partidos(1, 15));
        Escribir(Ruta("rota.xml"), "<XML><QuinielaBASE>");
        Escribir(Ruta("mala.xml"), Partidos(1, 2, "<partido numero=\"3\"/>"));
        Modelo m;
        m.comb.jornada = 4;
        frmSeleccionEquipos w(m);
        guion.Limpiar();

        auto* j = w.findChild<QPushButton*>("cmdRellenarJornadadesdeXML");
        // An empty path stands for a cancelled dialog, so no box changes.
        dialogos.Devolver(QString());  // cancelled
        QTest::mouseClick(j, Qt::LeftButton);
        QCOMPARE(Caja(w, 0)->text(), QStringLiteral("Partido1"));
        QCOMPARE(dialogos.Llamadas().back().titulo,
                 QStringLiteral("Cargar partidos de la quiniela"));
        // The filter uses the pipe-separated "description|pattern|" pairs that the dialog call
        // receives.
        QCOMPARE(dialogos.Llamadas().back().filtros,
                 QStringLiteral("Fichero BASE (*.XML)|*.XML|Todos los archivos (*.*)|*.*|"));

        dialogos.Devolver(Ruta("rota.xml"));
        QTest::mouseClick(j, Qt::LeftButton);
        // The broken file's message gives the parser's cause in parentheses, and the boxes stay
        // unchanged.
        QCOMPARE(guion.Textos(),
                 QStringList{"Error al abrir el fichero con los partidos (el XML no es válido: "
                             "una etiqueta no se cierra o se cierra fuera de su sitio)"});
        QCOMPARE(Caja(w, 0)->text(), QStringLiteral("Partido1"));

        guion.Limpiar();
        dialogos.Devolver(Ruta("mala.xml"));
        QTest::mouseClick(j, Qt::LeftButton);
        // With the bad third entry, entries 1 and 2 are still applied, so box 1 shows Local2 while
        // box 2 keeps its default.
        QCOMPARE(guion.Textos(), QStringList{"ERROR AL CARGAR LOS PARTIDOS"});
        QCOMPARE(Caja(w, 1)->text(), QStringLiteral("Local2-Visitante"));
        QCOMPARE(Caja(w, 2)->text(), QStringLiteral("Partido3"));

        guion.Limpiar();
        dialogos.Devolver(Ruta("base.xml"));
        QTest::mouseClick(j, Qt::LeftButton);
        QVERIFY(guion.Textos().isEmpty());
        for (int i = 0; i < 15; ++i)
            QCOMPARE(Caja(w, i)->text(), QStringLiteral("Local%1-Visitante").arg(i + 1));
        // Loading names from a file leaves the model's round and names alone.
        QCOMPARE(m.comb.jornada, 4);
        QCOMPARE(m.comb.base.equipos[0], std::string("Partido1"));
    }

    // A file that gives no names says why after the system's own words; one saved as
    // UTF-16 ("Unicode") gives its names as the same file in UTF-8 does.
    void BaseFileThatGivesNoNamesSaysWhyAndUnicodeIsRead() {
        MensajesGuion guion;
        DialogosGuion dialogos;
        Escribir(Ruta("vacia.xml"), "");
        // An eight-byte binary header that the window must report as gzip-compressed rather than
        // as bad XML.
        Escribir(Ruta("comprimida.xml.gz"), std::string("\x1F\x8B\x08\0\0\0\0\0", 8));
        Modelo m;
        frmSeleccionEquipos w(m);
        auto* j = w.findChild<QPushButton*>("cmdRellenarJornadadesdeXML");
        const struct {
            const char* fichero;
            const char* causa;
        } casos[] = {
            {"vacia.xml", "el fichero está vacío"},
            {"comprimida.xml.gz", "el fichero está comprimido con gzip"},
        };
        for (const auto& c : casos) {
            guion.Limpiar();
            dialogos.Devolver(Ruta(c.fichero));
            QTest::mouseClick(j, Qt::LeftButton);
            QCOMPARE(guion.Textos(),
                     QStringList{QStringLiteral("Error al abrir el fichero con los partidos (%1)")
                                     .arg(QString::fromUtf8(c.causa))});
            // Each failing file leaves box 0 at its default.
            QCOMPARE(Caja(w, 0)->text(), QStringLiteral("Partido1"));
        }
        // The names in UTF-16, with its mark, little-endian: "Cádiz-Málaga" and the rest.
        const QString texto =
            QString::fromStdString(Partidos(1, 15))
                .replace(QStringLiteral("Local1-Visitante"), QStringLiteral("Cádiz-Málaga"));
        // After the FF FE mark, each UTF-16 code unit is written low byte first, so "á" (U+00E1)
        // becomes E1 00. Every character here fits in one unit.
        std::string unicode = "\xFF\xFE";
        for (const QChar c : texto) {
            unicode += char(c.unicode() & 0xFF);
            unicode += char(c.unicode() >> 8);
        }
        Escribir(Ruta("unicode.xml"), unicode);
        guion.Limpiar();
        dialogos.Devolver(Ruta("unicode.xml"));
        QTest::mouseClick(j, Qt::LeftButton);
        QVERIFY(guion.Textos().isEmpty());
        QCOMPARE(Caja(w, 0)->text(), QStringLiteral("Cádiz-Málaga"));
        QCOMPARE(Caja(w, 14)->text(), QStringLiteral("Local15-Visitante"));
    }

    void LongNamesArriveWholeAndOnlyTypingIsLimited() {
        MensajesGuion guion;
        DialogosGuion dialogos;
        const std::string largo = "Real Sociedad de Fútbol-Athletic Club";  // 37 characters
        Escribir(Ruta("larga.xml"),
                 "<XML><QuinielaBASE><Partidos><partido numero=\"2\" equipos=\"" + largo +
                     "\"/></Partidos></QuinielaBASE></XML>");
        Modelo m;
        // The model's name is longer than the 29-character limit, and the box must still show all
        // of it.
        m.comb.base.equipos[0] = largo;
        frmSeleccionEquipos w(m);
        w.show();
        QVERIFY(prueba::EsperarExpuesta(&w));
        QCOMPARE(Caja(w, 0)->text(), QString::fromStdString(largo));
        dialogos.Devolver(Ruta("larga.xml"));
        QTest::mouseClick(w.findChild<QPushButton*>("cmdRellenarJornadadesdeXML"), Qt::LeftButton);
        QCOMPARE(Caja(w, 1)->text(), QString::fromStdString(largo));
        // Typing cannot lengthen a long name, and a short one stops at 29 characters.
        Caja(w, 1)->setFocus();
        Caja(w, 1)->end(false);
        // Typing at the end of a 37-character name adds nothing.
        QTest::keyClicks(Caja(w, 1), "zz");
        QCOMPARE(Caja(w, 1)->text(), QString::fromStdString(largo));
        QTest::keyClick(Caja(w, 1), Qt::Key_Backspace);
        // Backspace still works, taking one character off to leave 36.
        QCOMPARE(Caja(w, 1)->text().size(), 36);
        Caja(w, 2)->setFocus();
        Caja(w, 2)->end(false);
        // "Partido3" has 8 characters, so of the 30 typed letters only 21 are accepted, which
        // stops the text at 29.
        QTest::keyClicks(Caja(w, 2), QString(30, 'a'));
        QCOMPARE(Caja(w, 2)->text().size(), 29);
        QTest::mouseClick(w.findChild<QToolButton*>("cmdVolver"), Qt::LeftButton);
        QCOMPARE(m.comb.base.equipos[0], largo);
        // Volver copies both texts as they stand: box 0 whole, and box 1 without its last
        // character.
        QCOMPARE(m.comb.base.equipos[1], largo.substr(0, largo.size() - 1));
    }

    void HoverFramesFollowThePointer() {
        MensajesGuion guion;
        Modelo m;
        frmSeleccionEquipos w(m);
        w.show();
        QVERIFY(prueba::EsperarExpuesta(&w));
        auto* internet = w.findChild<QToolButton*>("cmdCargarJornadasINTERNET");
        auto* volver = w.findChild<QToolButton*>("cmdVolver");
        // Reads the "mostrado" property of frame k. Frame 0 borders the globe button and frame 1
        // borders Volver, as the moves below check.
        auto mostrado = [&w](int k) {
            return w.findChild<QFrame*>(QStringLiteral("ShapeBorde_%1").arg(k))
                ->property("mostrado")
                .toBool();
        };
        // The move event goes to the window itself, not to the child under the point, so the
        // window must work out which button the pointer is over.
        auto mover = [&w](QPoint p) {
            QMouseEvent e(QEvent::MouseMove, QPointF(p), w.mapToGlobal(QPointF(p)), Qt::NoButton,
                          Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(&w, &e);
        };
        QVERIFY(!mostrado(0) && !mostrado(1));
        mover(volver->mapTo(&w, volver->rect().center()));
        QVERIFY(!mostrado(0) && mostrado(1));
        mover(internet->mapTo(&w, internet->rect().center()));
        QVERIFY(mostrado(0) && !mostrado(1));
        // A point over neither button hides both frames.
        mover(QPoint(2, 2));  // the window's own background
        QVERIFY(!mostrado(0) && !mostrado(1));
        w.close();
    }

    void ReturnCopiesTheNamesAndTitleBarCloseDropsThem() {
        MensajesGuion guion;
        Modelo m;
        {
            // Closing through close(), as the title-bar button does, discards the edit, and the
            // model keeps "Partido1".
            frmSeleccionEquipos w(m);
            w.show();
            Caja(w, 0)->setText(QStringLiteral("Osasuna-Alavés"));
            w.close();
        }
        QCOMPARE(m.comb.base.equipos[0], std::string("Partido1"));
        frmSeleccionEquipos w(m);
        w.show();
        Caja(w, 0)->setText(QStringLiteral("Osasuna-Alavés"));
        Caja(w, 14)->clear();
        // Volver hides the window with Accepted and copies every box. An emptied box becomes an
        // empty name, and untouched boxes copy their defaults.
        QTest::mouseClick(w.findChild<QToolButton*>("cmdVolver"), Qt::LeftButton);
        QVERIFY(!w.isVisible());
        QCOMPARE(w.result(), int(QDialog::Accepted));
        QCOMPARE(m.comb.base.equipos[0], std::string("Osasuna-Alavés"));
        QCOMPARE(m.comb.base.equipos[14], std::string());
        QCOMPARE(m.comb.base.equipos[1], std::string("Partido2"));
    }
};

// QTEST_MAIN creates the application and runs each private slot in declaration order, with init
// before every test function. The moc include is needed because the Q_OBJECT class is declared in
// this file.
QTEST_MAIN(frmSeleccionEquiposTest)
#include "frmSeleccionEquipos_test.moc"
