// The main road as a player meets it, on fourteen triples (4,782,969 columns) with
// NUMERO DE SIGNOS on: the click on "CALCULAR SIN REDUCIR" until the window has shown the
// result, and the click on "Realizar Escrutinios" until the tickets viewer has drawn its
// first check; beside them the engine alone on the same set-up, the yardstick.
//
// "Primera": a model and a main window that have run nothing yet, one timed run per
// iteration. Run alone in a fresh process (--benchmark_filter=Primera...), its single
// iteration is a player's very first click after starting the program; repeat the
// process and take the median. "Siguiente": the same window again, after a run.
// The windows are drawn on the offscreen platform, unless QT_QPA_PLATFORM names another
// (xcb under Xvfb).
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QEventLoop>
#include <QPushButton>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QToolButton>
#include <QWindow>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "app/windows/frmCondici.h"
#include "engine/motor.h"
#include "model/combinacion.h"
#include "platform/carpeta.h"
#include "results/windows/Form2.h"

namespace mv {
namespace {

using Reloj = std::chrono::steady_clock;

void Sistema(Combinacion& c) {
    for (auto& s : c.base.signos) s = {true, true, true};
    c.chkCondicionar[0] = true;  // NUMERO DE SIGNOS, as it starts: every column passes
}

// A model and its main window, shown, with the set-up entered.
struct Principal {
    Modelo modelo;
    std::unique_ptr<frmCondici> ventana;
    Principal() {
        ventana = std::make_unique<frmCondici>(modelo);
        Sistema(modelo.comb);
        ventana->MostrarBase();
        ventana->MostrarFiltros();
        ventana->show();
        QApplication::processEvents();
    }

    // From the click until `condicionado` and the repaint it asked for. Seconds.
    double Calcular() {
        auto* boton = ventana->findChild<QPushButton*>("cmdCalcularSINReducir");
        QEventLoop bucle;
        bool terminado = false;
        QObject::connect(ventana.get(), &frmCondici::condicionado, &bucle, [&](bool t) {
            terminado = t;
            bucle.quit();
        });
        const auto t0 = Reloj::now();
        boton->click();
        if (ventana->EnProceso()) bucle.exec();
        QApplication::processEvents();
        const auto t1 = Reloj::now();
        if (!terminado || modelo.ApuestasCondicionadas.size() != 4782969u)
            std::abort();  // the figures would be of another road
        return std::chrono::duration<double>(t1 - t0).count();
    }

    // From "Realizar Escrutinios" until the viewer is up and drawn; then back. Seconds.
    double VerBoletos() {
        auto* accion = ventana->findChild<QAction*>("menuBoletosCombinaciones");
        const auto t0 = Reloj::now();
        accion->trigger();
        Form2* visor = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = qobject_cast<Form2*>(w); f && f->isVisible()) visor = f;
        if (!visor) std::abort();
        while (!visor->windowHandle() || !visor->windowHandle()->isExposed())
            QApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QApplication::processEvents();
        const auto t1 = Reloj::now();
        if (visor->Comprobacion().DistribucionAciertos[14] != 1) std::abort();
        visor->findChild<QToolButton*>("imgVolver_0")->click();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
        return std::chrono::duration<double>(t1 - t0).count();
    }
};

// Only the times handed to SetIterationTime count: making and closing the windows do not.
void VentanaPrimera(benchmark::State& st) {
    for (auto _ : st) st.SetIterationTime(std::make_unique<Principal>()->Calcular());
}

void VentanaSiguiente(benchmark::State& st) {
    Principal p;
    p.Calcular();
    for (auto _ : st) st.SetIterationTime(p.Calcular());
}

void VisorPrimera(benchmark::State& st) {
    for (auto _ : st) {
        auto p = std::make_unique<Principal>();
        p->Calcular();
        st.SetIterationTime(p->VerBoletos());
    }
}

void VisorSiguiente(benchmark::State& st) {
    Principal p;
    p.Calcular();
    p.VerBoletos();
    for (auto _ : st) st.SetIterationTime(p.VerBoletos());
}

double Motor(const Combinacion& c) {
    const auto t0 = Reloj::now();
    auto r = Condicionar(c, nullptr, Trabajo{});
    const auto t1 = Reloj::now();
    benchmark::DoNotOptimize(r);
    if (r.condicionadas.size() != 4782969u) std::abort();
    return std::chrono::duration<double>(t1 - t0).count();
}

void MotorPrimera(benchmark::State& st) {
    Combinacion c;
    Sistema(c);
    for (auto _ : st) st.SetIterationTime(Motor(c));
}

void MotorSiguiente(benchmark::State& st) {
    Combinacion c;
    Sistema(c);
    Motor(c);
    for (auto _ : st) st.SetIterationTime(Motor(c));
}

// The first-run cases are meant for a process of their own: one iteration each.
BENCHMARK(VentanaPrimera)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(MotorPrimera)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(VisorPrimera)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(VentanaSiguiente)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(MotorSiguiente)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(VisorSiguiente)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace mv

int main(int argc, char** argv) {
    // Offscreen unless a display platform is named (QT_QPA_PLATFORM=xcb under Xvfb).
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // The offscreen platform's note about size hints, once per window, would bury the table.
    qInstallMessageHandler([](QtMsgType tipo, const QMessageLogContext&, const QString& texto) {
        if (!texto.contains(QLatin1String("propagateSizeHints")))
            std::fprintf(stderr, "%s\n", qPrintable(texto));
        if (tipo == QtFatalMsg) std::abort();
    });
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    // The windows read and write their configuration in a folder of their own.
    QTemporaryDir carpeta;
    if (!carpeta.isValid()) return 1;
    mv::FijarCarpetaPrograma(carpeta.path().toStdString());
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
