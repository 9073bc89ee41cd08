// The four sign-count filter editors and their dispatcher, driven through their
// controls; the picker is answered from inside its modal loop.
#include "filters/signs/windows/editores_signos.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyleFactory>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <memory>

#include "filters/patterns/windows/editores.h"
#include "filters/signs/windows/editores.h"
#include "filters/windows/base_en_filtro.h"
#include "filters/windows/frmAciertos.h"
#include "kit/mensajes.h"
#include "model/combinacion.h"
#include "support/esperas_ventana.h"

using namespace mv;

namespace {

// Opens through the hooks of the sign-count and pattern families, as the main window
// does; false: no editor there.
bool AbrirEditorMotor(QWidget* padre, Modelo& m, int indice, bool soloLectura) {
    // Asks the sign-count family first and then the pattern family. The first family with an
    // editor for the index opens it, and because the editor runs modally, the call returns only
    // once the editor is left.
    for (const EditoresFamilia* f : {&EditoresSignos(), &EditoresPatrones()}) {
        if (!f->tiene(indice)) continue;
        f->abrir(padre, m, indice, soloLectura);
        return true;
    }
    return false;
}

// One sign-count editor as the tests see it: its filter index, window title and reset button, then
// its list boxes, their modify buttons and the picker titles, all in the same row order. It also
// holds accessors for the model sets and the Pleno flag; set i belongs to row i.
struct Caso {
    int indice;
    const char* caption;
    const char* reset;
    std::vector<const char*> cajas;
    std::vector<const char*> botones;
    std::vector<const char*> titulos;
    std::function<std::vector<Aciertos16*>(Modelo&)> sets;
    std::function<std::uint8_t&(Modelo&)> pleno;
};

// Built once and shared by every test; the editors have two or four rows each.
const std::vector<Caso>& Casos() {
    static const std::vector<Caso> casos{
        {0,
         "NUMERO DE SIGNOS GENERALES",
         "cmdIniNSignos",
         {"txtAciertosNSignos1", "txtAciertosNSignosX", "txtAciertosNSignos2",
          "txtAciertosNSignosV"},
         {"cmdModificarNSignos1", "cmdModificarNSignosX", "cmdModificarNSignos2",
          "cmdModificarNSignosV"},
         {"NUMERO DE UNOS", "NUMERO DE EQUIS", "NUMERO DE DOSES", "NUMERO DE VARIANTES"},
         [](Modelo& m) -> std::vector<Aciertos16*> {
             auto& d = m.comb.filtros.numeroSignos;
             return {&d.NumeroSignosUnos, &d.NumeroSignosEquis, &d.NumeroSignosDoses,
                     &d.NumeroSignosVariantes};
         },
         [](Modelo& m) -> std::uint8_t& { return m.comb.filtros.numeroSignos.NumeroSignosPleno; }},
        {1,
         "SIGNOS SEGUIDOS GENERALES",
         "cmdIniSS",
         {"txtAciertosNSignosSeguidos1", "txtAciertosNSignosSeguidosX",
          "txtAciertosNSignosSeguidos2", "txtAciertosNSignosSeguidosV"},
         {"cmdModificarNSignosSeguidos1", "cmdModificarNSignosSeguidosX",
          "cmdModificarNSignosSeguidos2", "cmdModificarNSignosSeguidosV"},
         {"NUMERO DE UNOS SEGUIDOS", "NUMERO DE EQUIS SEGUIDAS", "NUMERO DE DOSES SEGUIDOS",
          "NUMERO DE VARIANTES SEGUIDAS"},
         [](Modelo& m) -> std::vector<Aciertos16*> {
             auto& d = m.comb.filtros.signosSeguidos;
             return {&d.SignosSeguidosUnos, &d.SignosSeguidosEquis, &d.SignosSeguidosDoses,
                     &d.SignosSeguidosVariantes};
         },
         [](Modelo& m) -> std::uint8_t& {
             return m.comb.filtros.signosSeguidos.SignosSeguidosPleno;
         }},
        {2,
         "INTERRUPCIONES GENERALES",
         "cmdIniInterrupciones",
         {"txtAciertosIntNormales", "txtAciertosIntSeguidas"},
         {"cmdModificarIntNormales", "cmdModificarIntSeguidas"},
         {"NUMERO DE INT. NORMALES", "NUMERO DE INT. SEGUIDAS"},
         [](Modelo& m) -> std::vector<Aciertos16*> {
             auto& d = m.comb.filtros.interrupciones;
             return {&d.InterrupcionesNormales, &d.InterrupcionesSeguidas};
         },
         [](Modelo& m) -> std::uint8_t& {
             return m.comb.filtros.interrupciones.InterrupcionesPleno;
         }},
        {16,
         "DISTANCIAS",
         "cmdInicializarDistancias",
         {"txtDistanciaEntre1", "txtDistanciaEntreX", "txtDistanciaEntre2", "txtDistanciaEntreV"},
         {"cmdModificarDistancia1", "cmdModificarDistanciaX", "cmdModificarDistancia2",
          "cmdModificarDistanciaV"},
         {"DISTANCIA ENTRE UNOS", "DISTANCIA ENTRE EQUIS", "DISTANCIA ENTRE DOSES",
          "DISTANCIA ENTRE VARIANTES"},
         [](Modelo& m) -> std::vector<Aciertos16*> {
             auto& d = m.comb.filtros.distancias;
             return {&d.DistanciasUnos, &d.DistanciasEquis, &d.DistanciasDoses,
                     &d.DistanciasVariantes};
         },
         [](Modelo& m) -> std::uint8_t& { return m.comb.filtros.distancias.DistanciasPleno; }},
    };
    return casos;
}

// Any index other than 0, 1 and 2 builds the distances editor, so callers pass only the indexes
// listed in Casos.
std::unique_ptr<EditorSignos> Crear(int indice, Modelo& m, bool soloLectura) {
    switch (indice) {
        case 0:
            return std::make_unique<frmSignosGenerales>(m, soloLectura);
        case 1:
            return std::make_unique<frmSignosSeguidosGenerales>(m, soloLectura);
        case 2:
            return std::make_unique<frmInterrupcionesGenerales>(m, soloLectura);
        default:
            return std::make_unique<frmDistancias>(m, soloLectura);
    }
}

// Returns a fresh set where each listed value gets 1 and the rest stay 0; each value must be a
// valid index into the set.
Aciertos16 Set(std::initializer_list<int> valores) {
    Aciertos16 s{};
    for (int v : valores) s[v] = 1;
    return s;
}

// Answers the next modal window from inside its loop, and always leaves it.
void AlAbrirse(std::function<void(QWidget*)> accion) {
    // The zero-delay timer fires once the next modal loop starts handling events, so it must be
    // armed before the click that opens the window, because that click blocks. activeModalWidget
    // is then the window just opened. If it is still open after the action, cmdVolver closes it so
    // the blocked call can return.
    QTimer::singleShot(0, [accion] {
        QWidget* w = QApplication::activeModalWidget();
        if (!w) return;
        accion(w);
        if (w->isVisible())
            if (auto* v = w->findChild<QAbstractButton*>(QStringLiteral("cmdVolver"))) v->click();
    });
}

void PulsarValor(QWidget* picker, int v) {
    // Picker values are labels named lblAciertos_<value>; a click toggles that value in the set.
    auto* e = picker->findChild<QLabel*>(QStringLiteral("lblAciertos_%1").arg(v));
    QVERIFY(e);
    QTest::mouseClick(e, Qt::LeftButton);
}

template <class T>
T* Hijo(QWidget* w, const char* nombre) {
    // Finds a child by object name and returns null when none matches.
    return w->findChild<T*>(QString::fromLatin1(nombre));
}

}  // namespace

class EditoresSignosTest : public QObject {
    Q_OBJECT
  private slots:
    // Sets one style for every test, so the pixels the hover test reads come from Fusion drawing
    // rather than the platform default.
    void initTestCase() { QApplication::setStyle(QStyleFactory::create("Fusion")); }

    void LoadShowsEverySetAsItsListAndHidesThePlenoBox() {
        for (const Caso& c : Casos()) {
            Modelo m;
            auto sets = c.sets(m);
            *sets[0] = Set({0, 3, 12});
            *sets[1] = Set({15});  // from a base file: shown, though never offered
            // The model flag is 1, yet the editor shows its Pleno box hidden and unticked.
            c.pleno(m) = 1;
            auto w = Crear(c.indice, m, false);
            w->show();
            QCOMPARE(w->windowTitle(), QString::fromUtf8(c.caption));
            // Sets show as ascending, comma-separated values with no spaces; 15 shows too, and an
            // empty set gives an empty box.
            QCOMPARE(Hijo<QLineEdit>(w.get(), c.cajas[0])->text(), QStringLiteral("0,3,12"));
            QCOMPARE(Hijo<QLineEdit>(w.get(), c.cajas[1])->text(), QStringLiteral("15"));
            for (std::size_t i = 2; i < c.cajas.size(); ++i)
                QCOMPARE(Hijo<QLineEdit>(w.get(), c.cajas[i])->text(), QString());
            for (const char* b : c.botones) {
                QVERIFY2(Hijo<QPushButton>(w.get(), b), b);
                QCOMPARE(Hijo<QPushButton>(w.get(), b)->toolTip(),
                         QStringLiteral("Modifica el número"));
            }
            QVERIFY(Hijo<QToolButton>(w.get(), c.reset));
            QVERIFY(Hijo<QToolButton>(w.get(), "cmdAbrirFiltro"));
            QVERIFY(Hijo<QWidget>(w.get(), "ShapeBorde_0"));
            QVERIFY(Hijo<QWidget>(w.get(), "ShapeBorde_1"));
            auto* chk = Hijo<QCheckBox>(w.get(), "chkPLENO");
            QVERIFY(chk && chk->isHidden() && chk->checkState() == Qt::Unchecked);
            QVERIFY(Hijo<QLabel>(w.get(), "lblActivarPleno")->isHidden());
            // close() returns false because the editor refuses to close; only cmdVolver hides it.
            QVERIFY(!w->close());  // the title bar cannot close it
            QVERIFY(w->isVisible());
            QTest::mouseClick(Hijo<QToolButton>(w.get(), "cmdVolver"), Qt::LeftButton);
            QVERIFY(!w->isVisible());
            // Leaving copies the unticked hidden box into the flag.
            QCOMPARE(c.pleno(m), 0);
        }
    }

    void EditThroughPickerWritesSetBoxAndMarksTheChange() {
        // Held for the whole test; its Cajas must still be empty at the end.
        MensajesGuion cajas;
        for (const Caso& c : Casos()) {
            for (std::size_t fila = 0; fila < c.cajas.size(); ++fila) {
                Modelo m;
                auto sets = c.sets(m);
                *sets[fila] = Set({1, 15});
                auto w = Crear(c.indice, m, false);
                w->show();
                QString titulo;
                int maximo = -1;
                // Armed before the click below: records the picker's title and maximum, then
                // toggles three values.
                AlAbrirse([&](QWidget* p) {
                    auto* picker = qobject_cast<frmAciertos*>(p);
                    if (!picker) return;
                    titulo = picker->lblTitulo->text();
                    maximo = picker->MaximoAcierto;
                    PulsarValor(p, 1);
                    PulsarValor(p, 3);
                    PulsarValor(p, 12);
                });
                QTest::mouseClick(Hijo<QPushButton>(w.get(), c.botones[fila]), Qt::LeftButton);
                QCOMPARE(titulo, QString::fromUtf8(c.titulos[fila]));
                QCOMPARE(maximo, 14);
                // Value 1 was already set and is toggled off, 3 and 12 are added, and 15, above
                // MaximoAcierto 14, is kept.
                QCOMPARE(*sets[fila], Set({3, 12, 15}));
                QCOMPARE(Hijo<QLineEdit>(w.get(), c.cajas[fila])->text(),
                         QStringLiteral("3,12,15"));
                QVERIFY(m.cambiosFiltros);
                // Only the edited filter's entry in chkCondicionar gets ticked.
                for (int k = 0; k < kNumFiltros; ++k)
                    QCOMPARE(m.comb.chkCondicionar[k], k == c.indice);
                w->Salir();
            }
        }
        QVERIFY(cajas.Cajas().empty());
    }

    void LeavingThePickerUnchangedStillMarksTheChange() {
        Modelo m;
        m.comb.filtros.distancias.DistanciasEquis = Set({2});
        frmDistancias w(m);
        w.show();
        // The picker is left through cmdVolver without touching any value.
        AlAbrirse([](QWidget*) {});
        QTest::mouseClick(Hijo<QPushButton>(&w, "cmdModificarDistanciaX"), Qt::LeftButton);
        QCOMPARE(m.comb.filtros.distancias.DistanciasEquis, Set({2}));
        QVERIFY(m.cambiosFiltros);
        QVERIFY(m.comb.chkCondicionar[16]);
        w.Salir();
    }

    void ResetClearsTheFilterUnticksItAndKeepsCambiosFiltros() {
        for (const Caso& c : Casos()) {
            // Runs with cambiosFiltros both false and true, to show that the reset leaves the flag
            // as it was.
            for (bool cambios : {false, true}) {
                Modelo m;
                for (auto* s : c.sets(m)) *s = Set({0, 5, 15});
                m.cambiosFiltros = cambios;
                m.comb.chkCondicionar[c.indice] = true;
                auto w = Crear(c.indice, m, false);
                w->show();
                QTest::mouseClick(Hijo<QToolButton>(w.get(), c.reset), Qt::LeftButton);
                for (auto* s : c.sets(m)) QCOMPARE(*s, Aciertos16{});
                for (const char* t : c.cajas)
                    QCOMPARE(Hijo<QLineEdit>(w.get(), t)->text(), QString());
                QVERIFY(!m.comb.chkCondicionar[c.indice]);
                QCOMPARE(m.cambiosFiltros, cambios);
                // The reset writes 1 into the Pleno flag, and leaving keeps it because the hidden
                // box is now ticked.
                QCOMPARE(c.pleno(m), 1);
                QTest::mouseClick(Hijo<QToolButton>(w.get(), "cmdVolver"), Qt::LeftButton);
                QCOMPARE(c.pleno(m), 1);  // the reset ticked the hidden box
            }
        }
    }

    void ReadOnlyOpeningWritesNothingAndAlwaysLeaves() {
        MensajesGuion cajas;
        for (const Caso& c : Casos()) {
            Modelo m;
            for (auto* s : c.sets(m)) *s = Set({4, 9});
            c.pleno(m) = 1;  // an opening for editing would turn this into 0 on leaving
            m.comb.chkCondicionar[c.indice] = true;
            // Copy of the whole combination, taken before opening so each filter can be compared
            // afterwards.
            const Combinacion antes = m.comb;
            auto w = Crear(c.indice, m, true);
            w->show();
            for (const char* b : c.botones) {
                QVERIFY(!Hijo<QPushButton>(w.get(), b)->isEnabled());
                // A disabled button ignores the click, so no picker opens and the test cannot
                // block here.
                QTest::mouseClick(Hijo<QPushButton>(w.get(), b), Qt::LeftButton);
            }
            QVERIFY(!Hijo<QToolButton>(w.get(), c.reset)->isEnabled());
            QTest::mouseClick(Hijo<QToolButton>(w.get(), c.reset), Qt::LeftButton);
            QVERIFY(!Hijo<QToolButton>(w.get(), "cmdAbrirFiltro")->isEnabled());
            QCOMPARE(Hijo<QLineEdit>(w.get(), c.cajas[0])->text(), QStringLiteral("4,9"));
            auto* volver = Hijo<QToolButton>(w.get(), "cmdVolver");
            QVERIFY(volver->isEnabled());
            QTest::mouseClick(volver, Qt::LeftButton);
            QVERIFY(!w->isVisible());
            QVERIFY(m.comb.filtros.numeroSignos == antes.filtros.numeroSignos);
            QVERIFY(m.comb.filtros.signosSeguidos == antes.filtros.signosSeguidos);
            QVERIFY(m.comb.filtros.interrupciones == antes.filtros.interrupciones);
            QVERIFY(m.comb.filtros.distancias == antes.filtros.distancias);
            QCOMPARE(m.comb.chkCondicionar, antes.chkCondicionar);
            // Leaving a read-only editor writes nothing, so the Pleno flag stays 1 and
            // cambiosFiltros stays false.
            QVERIFY(!m.cambiosFiltros);
        }
        QVERIFY(cajas.Cajas().empty());
    }

    void HoverFramesFollowTheMouse() {
        Modelo m;
        frmSignosGenerales w(m);
        w.show();
        // Waits until the window is exposed so that grab() renders real pixels.
        QVERIFY(prueba::EsperarExpuesta(&w));
        auto* borde0 = Hijo<QWidget>(&w, "ShapeBorde_0");
        auto* borde1 = Hijo<QWidget>(&w, "ShapeBorde_1");
        const QColor marco(0x2F, 0x6F, 0xB5);
        // Top-middle pixel of a frame, compared against the highlight colour marco.
        auto esquina = [](QWidget* f) {
            return QColor(f->grab().toImage().pixel(f->width() / 2, 0));
        };
        QVERIFY(esquina(borde1) != marco);
        QEvent entrar(QEvent::Enter);
        // Entering cmdVolver lights frame 1 only; entering cmdAbrirFiltro then moves the highlight
        // to frame 0.
        QApplication::sendEvent(Hijo<QToolButton>(&w, "cmdVolver"), &entrar);
        QCOMPARE(esquina(borde1), marco);
        QVERIFY(esquina(borde0) != marco);
        QApplication::sendEvent(Hijo<QToolButton>(&w, "cmdAbrirFiltro"), &entrar);
        QCOMPARE(esquina(borde0), marco);
        QVERIFY(esquina(borde1) != marco);
        // A move over the window itself, away from both buttons, clears both frames.
        QMouseEvent mover(QEvent::MouseMove, QPointF(5, 5), QPointF(5, 5), Qt::NoButton,
                          Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&w, &mover);
        QVERIFY(esquina(borde0) != marco);
        QVERIFY(esquina(borde1) != marco);
        w.Salir();
    }

    void DispatcherOpensTheRightEditorModally() {
        const std::vector<std::pair<int, QString>> casos{
            {0, QStringLiteral("frmSignosGenerales")},
            {1, QStringLiteral("frmSignosSeguidosGenerales")},
            {2, QStringLiteral("frmInterrupcionesGenerales")},
            {16, QStringLiteral("frmDistancias")}};
        for (const auto& [indice, nombre] : casos) {
            Modelo m;
            QString visto;
            bool modal = false;
            AlAbrirse([&](QWidget* w) {
                visto = w->objectName();
                modal = w->isModal();
            });
            // With a null parent the editor is a top-level modal window; the call returns after
            // AlAbrirse has recorded its name and left it.
            QVERIFY(AbrirEditorMotor(nullptr, m, indice, false));
            QCOMPARE(visto, nombre);
            QVERIFY(modal);
        }
        Modelo m;
        // Indexes with no sign-count or pattern editor, out-of-range ones included, open nothing
        // and return false.
        for (int indice : {3, 4, 5, 8, 15, 17, 20, -1, 22})
            QVERIFY(!AbrirEditorMotor(nullptr, m, indice, false));
    }

    void DispatcherOpensThePatternEditorsToo() {
        const std::vector<std::pair<int, QString>> casos{{6, QStringLiteral("frmParejas")},
                                                         {7, QStringLiteral("frmTrios")},
                                                         {19, QStringLiteral("frmCuartetos")},
                                                         {21, QStringLiteral("frmRangos")}};
        for (const auto& [indice, nombre] : casos) {
            Modelo m;
            QString visto;
            bool modal = false;
            bool volver = false;
            AlAbrirse([&](QWidget* w) {
                visto = w->objectName();
                modal = w->isModal();
                auto* b = w->findChild<QAbstractButton*>(QStringLiteral("cmdVolver"));
                volver = b && b->isEnabled();
            });
            // Opened read-only: cmdVolver must still be enabled so the window can be left, and the
            // model is not marked as changed.
            QVERIFY(AbrirEditorMotor(nullptr, m, indice, true));
            QCOMPARE(visto, nombre);
            QVERIFY(modal);
            QVERIFY(volver);
            QVERIFY(!m.cambiosFiltros);
        }
    }

    void DispatcherReadOnlyLeavesTheModelAlone() {
        Modelo m;
        m.comb.filtros.numeroSignos.NumeroSignosPleno = 1;
        m.comb.filtros.numeroSignos.NumeroSignosUnos = Set({6});
        AlAbrirse([](QWidget* w) {
            auto* b = w->findChild<QPushButton*>(QStringLiteral("cmdModificarNSignos1"));
            if (b) b->click();  // disabled: nothing opens
        });
        QVERIFY(AbrirEditorMotor(nullptr, m, 0, true));
        QCOMPARE(m.comb.filtros.numeroSignos.NumeroSignosPleno, 1);
        QCOMPARE(m.comb.filtros.numeroSignos.NumeroSignosUnos, Set({6}));
        QVERIFY(!m.cambiosFiltros);
        // A read-only opening does not tick the filter either, unlike the edit path.
        QVERIFY(!m.comb.chkCondicionar[0]);
    }

    void BaseShownInAFilterEditor() {
        QuinielaBase base;
        // Each match holds three flags for 1, X and 2. Its label starts with a space and shows
        // each set flag's sign in its place, with a space for each unset one.
        base.signos[0] = {true, true, true};
        base.signos[1] = {true, false, true};
        base.signos[2] = {false, true, false};
        base.equipos[2] = "Real Sociedad - Athletic Club";
        base.equipos[5] = "Eibar";
        QWidget editor;
        CrearPanelBase(&editor);
        MostrarBaseEnFiltro(&editor, base);
        auto texto = [&](const QString& n) { return editor.findChild<QLabel*>(n)->text(); };
        auto ayuda = [&](const QString& n) { return editor.findChild<QLabel*>(n)->toolTip(); };
        QCOMPARE(texto("lblBase_0"), QStringLiteral(" 1X2"));
        QCOMPARE(texto("lblBase_1"), QStringLiteral(" 1 2"));
        QCOMPARE(texto("lblBase_2"), QStringLiteral("  X "));
        QCOMPARE(texto("lblBase_3"), QStringLiteral(" 1  "));
        // Tooltips number the matches from 1, so index 2 reads "3.".
        QCOMPARE(ayuda("lblNumero_2"), QStringLiteral("3. Real Sociedad - Athletic Club"));
        QCOMPARE(ayuda("lblBase_2"), QStringLiteral("3. Real Sociedad - Athletic Club"));
        // The label text is the team names cut or padded to 15 characters, followed by the base
        // label: "Real Sociedad -" plus "  X ". Its tooltip holds the full names, one space and
        // the same base label.
        QCOMPARE(texto("lblTooltip_2"), QStringLiteral("Real Sociedad -  X "));
        QCOMPARE(ayuda("lblTooltip_2"), QStringLiteral("Real Sociedad - Athletic Club   X "));
        // "Eibar" is padded with ten spaces to 15 characters before " 1  ".
        QCOMPARE(texto("lblTooltip_5"), QStringLiteral("Eibar           1  "));
        QCOMPARE(texto("lblNumero_13"), QStringLiteral("14."));
    }
};

// QTEST_MAIN creates the QApplication the widgets need and runs each private slot in turn; the moc
// include supplies the Q_OBJECT code for this class declared in a .cpp file.
QTEST_MAIN(EditoresSignosTest)
#include "editores_signos_test.moc"
