#pragma once
// Every window and dialog of the program, each opened the way a player first sees it, over a
// model with a player's content: a small conditioned base with real team names, a bet set,
// a hit check and a few prizes. A test walks the list to check what holds for all windows
// alike (texts shown whole, placement on the screen), so a new window is added here once.
//
// Each entry builds its window, shows it, waits until it is exposed and returns it; the
// caller owns it (delete it when done) and keeps the model alive as long as the window.
// The program folder, the message service and the number separators are the caller's to
// set up (the windows read and write their configuration and reports there).
#include <QAbstractButton>
#include <QApplication>
#include <QByteArray>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QString>
#include <QTest>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "analysis/informe_general.h"
#include "analysis/windows/frmAnalisisFiltros.h"
#include "analysis/windows/frmAnalisisSignos.h"
#include "analysis/windows/frmInforme.h"
#include "analysis/windows/frmRadiografia.h"
#include "app/windows/frmAcercaDe.h"
#include "app/windows/frmAlazar.h"
#include "app/windows/frmCondici.h"
#include "app/windows/frmSeleccionEquipos.h"
#include "basefile/carga.h"
#include "common/formato.h"
#include "engine/motor.h"
#include "filters/cb/windows/frmAnalisisCB.h"
#include "filters/cb/windows/frmCB.h"
#include "filters/cb/windows/frmCBRelacionadasNUEVO.h"
#include "filters/cb/windows/frmGruposdeCB.h"
#include "filters/cb/windows/frmSumasEnCB.h"
#include "filters/cb/windows/frmVentanaCopiarCB.h"
#include "filters/groups/windows/frmGrupos.h"
#include "filters/groups/windows/frmGruposRelacionados.h"
#include "filters/groups/windows/frmValoraciones.h"
#include "filters/patterns/windows/frmAnalisisRANGOS.h"
#include "filters/patterns/windows/frmCuartetos.h"
#include "filters/patterns/windows/frmParejas.h"
#include "filters/patterns/windows/frmRangos.h"
#include "filters/patterns/windows/frmTrios.h"
#include "filters/sequences/windows/editores_secuencias.h"
#include "filters/signs/windows/editores_signos.h"
#include "filters/windows/frmAciertos.h"
#include "filters/windows/frmAciertosRESERVAS.h"
#include "kit/dialogos.h"
#include "kit/mensajes.h"
#include "kit/ventanas.h"
#include "kit/visor.h"
#include "model/combinacion.h"
#include "model/quiniela.h"
#include "reduction/lanzamiento.h"
#include "reduction/windows/frmIntervalosReduccion.h"
#include "reduction/windows/frmOpcionesReduccion.h"
#include "reduction/windows/frmPorcentajesReduccion.h"
#include "reduction/windows/frmVentanaProceso.h"
#include "results/lista_escrutinio.h"
#include "results/windows/Form2.h"
#include "results/windows/frmCalculadoraPremios.h"
#include "results/windows/frmEscrutinioMultiple.h"
#include "results/windows/frmEscrutinioPosiblesPremios.h"
#include "results/windows/frmGarantiasTOTALNUEVO.h"
#include "submission/windows/frmVELTORConexionSellado.h"
#include "support/esperas_ventana.h"

namespace mv::prueba {

// A window of the catalogue is put away as the program puts its windows away: hidden first,
// so that what it does as its boxes lose the focus happens while all of it still exists,
// then deleted.
struct CerrarYBorrar {
    void operator()(QWidget* w) const {
        if (!w) return;
        w->hide();
        delete w;
    }
};
using VentanaAbierta = std::unique_ptr<QWidget, CerrarYBorrar>;

struct VentanaCatalogo {
    QString nombre;  // the window's class, and what sets this entry apart from another of it
    // Builds and shows the window over `modelo`; `padre` is the window that opens it (null:
    // none). The main window's entry takes no parent.
    std::function<QWidget*(Modelo& modelo, QWidget* padre)> abrir;
    // It is acted on after it showed (a click that opens a panel): it may change its size then.
    bool tocada = false;
};

// The content the windows show: the test data's base file (every filter defined), with
// long team names of a real round, a base of three triples and five doubles, conditioned,
// its columns taken as the bet set and checked against a result. A missing base file ends
// the program, naming it.
inline void ModeloDeMuestra(Modelo& m) {
    const QString ruta =
        qEnvironmentVariable("MARVENTO_TESTDATA") + QStringLiteral("/basefile/golden.xml");
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly)) qFatal("falta el fichero de prueba %s", qPrintable(ruta));
    const QByteArray bytes = f.readAll();
    const ResultadoCarga carga = CargarQuinielaBase(
        std::string_view(bytes.constData(), std::size_t(bytes.size())), m.comb, PeticionCarga{});
    if (!carga.aplicado) qFatal("%s no carga: %s", qPrintable(ruta), carga.informe.c_str());

    static const std::array<const char*, kPartidosConPleno> kEquipos = {
        "Real Sociedad-Athletic Club",
        "Deportivo Alavés-Rayo Vallecano",
        "Atlético de Madrid-Valencia",
        "Real Betis-Sevilla",
        "Celta de Vigo-Villarreal",
        "RCD Espanyol-Real Valladolid",
        "CA Osasuna-Getafe",
        "UD Las Palmas-RCD Mallorca",
        "Girona-Barcelona",
        "Real Oviedo-Sporting de Gijón",
        "Real Zaragoza-SD Huesca",
        "Racing de Santander-Deportivo",
        "Cádiz-Málaga",
        "Elche-Albacete Balompié",
        "Real Madrid-Leganés"};
    for (int i = 0; i < kPartidosConPleno; ++i) m.comb.base.equipos[i] = kEquipos[i];
    const char* kBase[kPartidos] = {"1X2", "1X", "1",   "X2", "1X2", "12", "1",
                                    "1X",  "2",  "1X2", "X",  "1",   "X2", "1"};
    for (int i = 0; i < kPartidos; ++i) {
        const std::string s = kBase[i];
        m.comb.base.signos[i] = {s.find('1') != std::string::npos, s.find('X') != std::string::npos,
                                 s.find('2') != std::string::npos};
    }
    m.comb.nota = "Jornada de Liga con dobles y triples";
    m.ContarDoblesTriples();

    // The engine over the base; should the file's filters leave nothing, the windows
    // would show an empty bet set, so then the bare system stands in.
    ResultadoCondicionar r = Condicionar(m.comb, nullptr, Trabajo{}, m.PrecioApuesta);
    if (r.condicionadas.empty()) {
        Combinacion sinFiltros = m.comb;
        sinFiltros.chkCondicionar.fill(false);
        r = Condicionar(sinFiltros, nullptr, Trabajo{}, m.PrecioApuesta);
    }
    m.ApuestasCondicionadas = r.condicionadas;
    m.EliminadasPorFiltro = r.eliminadas;
    m.MarcaColumnaSistema = r.marcas;
    AnotarGrupos(r, m.EliminadasPorGrupo);
    CondicionadasComoFinales(m);
    m.NumeroApuestas = std::int64_t(m.ApuestasFinales.size());

    m.comb.ColumnaGanadora = {0, 1, 0, 2, 1, 0, 0, 1, 2, 0, 1, 0, 2, 0, 6};
    m.DistribucionAciertos.fill(0);
    for (const Columna& c : m.ApuestasEnUso()) {
        int h = 0;
        for (int i = 0; i < kPartidos; ++i) h += c[i] == m.comb.ColumnaGanadora[i];
        ++m.DistribucionAciertos[h];
    }
    m.PremiosCalculadora = {0, 1234567.89, 45678.9, 1234.5, 67.8, 9.1, 0};
}

namespace catalogo {

inline QWidget* Mostrada(QWidget* w) {
    w->show();
    // A window that does its work at once and hides (the reduction's progress window) is not
    // waited for any longer.
    if (!EsperarExpuestaUOculta(w) && w->isVisible())
        qWarning("%s no se expone", w->metaObject()->className());
    return w;
}

template <class Editor>
VentanaCatalogo Editor_(const char* nombre) {
    return {QString::fromLatin1(nombre), [](Modelo& m, QWidget* padre) -> QWidget* {
                return Mostrada(new Editor(m, false, padre));
            }};
}

inline std::array<QString, kPartidos> Partidos(const Modelo& m) {
    std::array<QString, kPartidos> p;
    for (int i = 0; i < kPartidos; ++i) p[i] = QString::fromStdString(m.comb.base.equipos[i]);
    return p;
}

inline CabeceraInformeGeneral Cabecera(const Modelo& m) {
    CabeceraInformeGeneral c;
    c.triples = std::to_string(m.auxT) + " Triples";
    c.dobles = std::to_string(m.auxD) + " Dobles";
    c.apuestas = FormatoCuenta(double(m.NumeroApuestas));
    c.euros = FormatoDinero(double(m.NumeroApuestas) * m.PrecioApuesta);
    return c;
}

inline PartidosEscrutinio Escrutinio(const Modelo& m) {
    PartidosEscrutinio p;
    for (int i = 0; i < kPartidos; ++i) {
        p.marcado[i] = i >= 2;  // two matches still open
        p.signo[i] = std::string(1, "1X2"[m.comb.ColumnaGanadora[i] % 3]);
        p.nombrePartido[i] = m.comb.base.equipos[i];
        const auto& s = m.comb.base.signos[i];
        p.filaBase[i] = std::string(s[0] ? "1" : " ") + (s[1] ? "X" : " ") + (s[2] ? "2" : " ");
    }
    return p;
}

}  // namespace catalogo

// The whole list, in the order of the program's subsystems.
inline std::vector<VentanaCatalogo> CatalogoVentanas() {
    using namespace catalogo;
    std::vector<VentanaCatalogo> v;
    auto Agregar = [&v](const char* nombre, std::function<QWidget*(Modelo&, QWidget*)> abrir) {
        v.push_back({QString::fromLatin1(nombre), std::move(abrir)});
    };

    // The main window and its small windows.
    Agregar("frmCondici", [](Modelo& m, QWidget*) -> QWidget* {
        auto* w = new frmCondici(m);
        w->MostrarBase();
        w->MostrarRonda();
        w->MostrarFiltros();
        w->RefrescarCuentas();
        w->RefrescarResultados();
        return Mostrada(w);
    });
    Agregar("frmSeleccionEquipos",
            [](Modelo& m, QWidget* p) { return Mostrada(new frmSeleccionEquipos(m, p)); });
    Agregar("frmAlazar", [](Modelo& m, QWidget* p) { return Mostrada(new frmAlazar(m, p)); });
    Agregar("frmAcercaDe", [](Modelo&, QWidget* p) { return Mostrada(new frmAcercaDe(p)); });

    // The editors of the 22 filters, in the filter order.
    v.push_back(Editor_<frmSignosGenerales>("frmSignosGenerales"));
    v.push_back(Editor_<frmSignosSeguidosGenerales>("frmSignosSeguidosGenerales"));
    v.push_back(Editor_<frmInterrupcionesGenerales>("frmInterrupcionesGenerales"));
    v.push_back(Editor_<frmCB>("frmCB"));
    v.push_back(Editor_<frmGrupos>("frmGrupos"));
    v.push_back(Editor_<frmValoraciones>("frmValoraciones"));
    v.push_back(Editor_<frmParejas>("frmParejas"));
    v.push_back(Editor_<frmTrios>("frmTrios"));
    v.push_back(Editor_<frmCoincidencias>("frmCoincidencias"));
    v.push_back(Editor_<frmCBRelacionadasNUEVO>("frmCBRelacionadasNUEVO"));
    v.push_back(Editor_<frmDiferencias>("frmDiferencias"));
    v.push_back(Editor_<frmSecuencias>("frmSecuencias"));
    v.push_back(Editor_<frmFiguras>("frmFiguras"));
    v.push_back(Editor_<frmReservas>("frmReservas"));
    v.push_back(Editor_<frmGruposdeCB>("frmGruposdeCB"));
    v.push_back(Editor_<frmSumasEnCB>("frmSumasEnCB"));
    v.push_back(Editor_<frmDistancias>("frmDistancias"));
    v.push_back(Editor_<frmGruposRelacionados>("frmGruposRelacionados"));
    v.push_back(Editor_<frmDibujosVariantes>("frmDibujosVariantes"));
    v.push_back(Editor_<frmCuartetos>("frmCuartetos"));
    v.push_back(Editor_<frmIfThen>("frmIfThen"));
    v.push_back(Editor_<frmRangos>("frmRangos"));

    // What the editors open over themselves.
    Agregar("frmAciertos", [](Modelo&, QWidget* p) -> QWidget* {
        static Aciertos80 seleccion{};
        seleccion = {};
        seleccion[3] = seleccion[5] = 1;
        auto* w = new frmAciertos(seleccion, p);
        w->lblTitulo->setText(QStringLiteral("Aciertos permitidos del GRUPO 1"));
        w->MaximoAcierto = 14;
        return Mostrada(w);
    });
    Agregar("frmAciertosRESERVAS", [](Modelo&, QWidget* p) -> QWidget* {
        static Aciertos80 seleccion{};
        seleccion = {};
        seleccion[12] = 1;
        auto* w = new frmAciertosRESERVAS(seleccion, p);
        w->lblTitulo->setText(QStringLiteral("Aciertos permitidos de la RESERVA 1"));
        w->MaximoAcierto = frmAciertosRESERVAS::kEtiquetas - 1;
        return Mostrada(w);
    });
    Agregar("frmAnalisisRANGOS", [](Modelo& m, QWidget* p) {
        return Mostrada(new frmAnalisisRANGOS(p, m, m.comb.filtros.rangos));
    });
    Agregar("frmAnalisisCB",
            [](Modelo& m, QWidget* p) { return Mostrada(new frmAnalisisCB(m, p)); });
    Agregar("frmVentanaCopiarCB",
            [](Modelo& m, QWidget* p) { return Mostrada(new frmVentanaCopiarCB(m, p)); });

    // Reduction.
    Agregar("frmOpcionesReduccion", [](Modelo& m, QWidget* p) {
        return Mostrada(new frmOpcionesReduccion(m.comb.opciones, p));
    });
    Agregar("frmVentanaProceso", [](Modelo& m, QWidget* p) {
        return Mostrada(new frmVentanaProceso(EntradaDesdeModelo(m),
                                              std::int64_t(m.ApuestasCondicionadas.size()), p));
    });
    Agregar("frmPorcentajesReduccion", [](Modelo& m, QWidget* p) {
        return Mostrada(new frmPorcentajesReduccion(m.ApuestasCondicionadas, m.ApuestasFinales,
                                                    Partidos(m), p));
    });
    Agregar("frmIntervalosReduccion", [](Modelo& m, QWidget* p) {
        return Mostrada(new frmIntervalosReduccion(m.IntervalosReduccion, m.NumeroApuestas,
                                                   std::int64_t(m.ApuestasCondicionadas.size()),
                                                   p));
    });

    // Tickets, scrutiny, guarantees and prizes.
    Agregar("Form2", [](Modelo& m, QWidget* p) {
        // A window of its own, opened over the main window's place as the main window does.
        auto* f = new Form2(m, HerramientasBoletos{},
                            QStringLiteral("/home/jugador/Quinielas/jornada12.xml"));
        if (p) AbrirSobre(f, p);
        return Mostrada(f);
    });
    Agregar("frmEscrutinioMultiple",
            [](Modelo& m, QWidget* p) { return Mostrada(new frmEscrutinioMultiple(m, p)); });
    Agregar("frmEscrutinioPosiblesPremios", [](Modelo& m, QWidget* p) {
        return Mostrada(new frmEscrutinioPosiblesPremios(m, Escrutinio(m), p));
    });
    Agregar("frmGarantiasTOTALNUEVO",
            [](Modelo& m, QWidget* p) { return Mostrada(new frmGarantiasTOTALNUEVO(m, p)); });
    Agregar("frmCalculadoraPremios",
            [](Modelo& m, QWidget* p) { return Mostrada(new frmCalculadoraPremios(m, p)); });

    // Analysis and reports.
    Agregar("frmAnalisisSignos",
            [](Modelo& m, QWidget* p) { return Mostrada(new frmAnalisisSignos(m, p)); });
    Agregar("frmAnalisisFiltros",
            [](Modelo& m, QWidget* p) { return Mostrada(new frmAnalisisFiltros(m, {}, p)); });
    Agregar("frmRadiografia", [](Modelo& m, QWidget* p) {
        return Mostrada(new frmRadiografia(m.comb.ColumnaGanadora, p));
    });
    Agregar("frmInforme",
            [](Modelo& m, QWidget* p) { return Mostrada(new frmInforme(m.comb, Cabecera(m), p)); });
    Agregar("frmVisorTexto", [](Modelo& m, QWidget* p) {
        return Mostrada(
            new frmVisorTexto(p, QStringLiteral("marvento_INFORME.txt"),
                              QString::fromStdString(TextoInformeGeneral(m.comb, Cabecera(m)))));
    });

    // Bet submission.
    Agregar("frmVELTORConexionSellado",
            [](Modelo& m, QWidget* p) { return Mostrada(new frmVELTORConexionSellado(m, p)); });

    // The file dialogs every load and save opens.
    Agregar("DialogoFichero (abrir)", [](Modelo&, QWidget* p) -> QWidget* {
        return Mostrada(CrearDialogoFichero(p, QStringLiteral("Cargar Quiniela Base"),
                                            QStringLiteral("Ficheros XML|*.xml|"), {}, false)
                            .release());
    });
    Agregar("DialogoFichero (guardar)", [](Modelo&, QWidget* p) -> QWidget* {
        return Mostrada(CrearDialogoFichero(p, QStringLiteral("Guardar Quiniela Base"),
                                            QStringLiteral("Ficheros XML|*.xml|"),
                                            QStringLiteral("jornada12.xml"), true)
                            .release());
    });

    // The kit's message boxes: a short error, a short question (its own "Sí" and "No"), an
    // error with a number and an accent, and the longest text the program shows in a box, one
    // line that the box wraps.
    Agregar("QMessageBox (corto)", [](Modelo&, QWidget* p) -> QWidget* {
        return Mostrada(CrearCajaMensaje(p, QStringLiteral("ERROR: NO SE HAN GENERADO APUESTAS"),
                                         Icono::Error, QStringLiteral("MARVENTO"))
                            .release());
    });
    Agregar("QMessageBox (pregunta)", [](Modelo&, QWidget* p) -> QWidget* {
        return Mostrada(
            CrearCajaMensaje(p,
                             QStringLiteral("SE BORRARA EL GRUPO EN PANTALLA, ¿ DESEA CONTINUAR ?"),
                             Icono::Pregunta, QStringLiteral("MARVENTO"), true)
                .release());
    });
    Agregar("QMessageBox (error)", [](Modelo&, QWidget* p) -> QWidget* {
        return Mostrada(
            CrearCajaMensaje(p,
                             QString::fromUtf8("ERROR: Sólo se pueden generar %1 apuestas")
                                 .arg(kMaximoApuestasComprobar),
                             Icono::Error, QStringLiteral("MARVENTO"))
                .release());
    });
    Agregar("QMessageBox (largo)", [](Modelo&, QWidget* p) -> QWidget* {
        return Mostrada(
            CrearCajaMensaje(
                p,
                QStringLiteral("AVISO: El grupo 20 del filtro (GRUPOS de CBs) no tiene cargadas "
                               "las columnas, tiene que cargarlas manualmente entrando en la "
                               "pantalla del filtro.\r\nEl filtro no será tenido en cuenta al "
                               "condicionar."),
                Icono::Aviso, QStringLiteral("MARVENTO"))
                .release());
    });

    // Panels and views a window shows on a click, each as a window of its own here.
    auto Estado = [&v](const char* ventana, const char* estado, const char* control) {
        for (const VentanaCatalogo& e : v) {
            if (e.nombre != QLatin1String(ventana)) continue;
            v.push_back({QStringLiteral("%1 (%2)").arg(e.nombre, QString::fromUtf8(estado)),
                         [abrir = e.abrir, ventana, control](Modelo& m, QWidget* p) {
                             QWidget* w = abrir(m, p);
                             auto* b = w->findChild<QAbstractButton*>(QLatin1String(control));
                             if (!b) qFatal("%s no tiene %s", ventana, control);
                             b->click();
                             QTest::qWait(20);
                             return w;
                         },
                         true});
            return;
        }
        qFatal("no hay ventana %s en el catálogo", ventana);
    };
    Estado("frmSeleccionEquipos", "descarga", "cmdCargarJornadasINTERNET");
    Estado("frmCB", "equipos", "cmdTituloBASE");
    Estado("frmGrupos", "equipos", "cmdTituloBASE");
    Estado("frmRangos", "equipos", "cmdTituloBASE");
    Estado("frmSecuencias", "equipos", "cmdTituloBASE");
    Estado("frmGruposdeCB", "equipos", "cmdTituloBASE");
    Estado("frmSumasEnCB", "equipos", "cmdTituloBASE");
    Estado("frmCalculadoraPremios", "descarga", "cmdCargarPremiosINTERNET");
    Estado("frmAnalisisFiltros", "eliminadas", "optOpciones_1");
    return v;
}

}  // namespace mv::prueba
