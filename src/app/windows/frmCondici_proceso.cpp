// The conditioning run of the main window: refusals, lock, the engine off the
// user-interface thread, and what a finished, stopped or failed run leaves.
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>
#include <type_traits>

#include "app/windows/frmCondici.h"
#include "app/windows/panel_filtros.h"
#include "common/formato.h"
#include "filters/cb/medidas.h"
#include "kit/mensajes.h"
#include "model/quiniela.h"
#include "model/registro.h"

namespace mv {

namespace {
frmCondici::Motor& MotorInstalado() {
    static frmCondici::Motor m;
    return m;
}
}  // namespace

void frmCondici::FijarMotor(Motor motor) { MotorInstalado() = std::move(motor); }

void frmCondici::Condicionar() {
    if (enProceso_) return;
    auto rechazar = [this] { emit condicionado(false); };
    if (modelo_.ContarDoblesTriples()) {
        Error(this, QStringLiteral("ERROR: ALGUN PARTIDO NO TIENE PRONOSTICO"));
        ReiniciarContadores();
        return rechazar();
    }
    if (!HayFiltroActivo(modelo_.comb) &&
        !Preguntar(this, QStringLiteral("NO HA SELECCIONADO NINGUN FILTRO, ¿ DESEA CONTINUAR ?"),
                   false))
        return rechazar();
    modelo_.CombinacionGuardada = false;
    modelo_.AciertosPorApuesta.clear();
    modelo_.AciertosPorApuesta.shrink_to_fit();
    const bool fichero = modelo_.comb.desdeFichero;
    const std::int64_t importadas = fichero ? modelo_.NumeroImportadas : 0;
    if (fichero && importadas == 0) {
        Error(this, QStringLiteral("ERROR: HAY 0 APUESTAS IMPORTADAS DESDE FICHERO"));
        return rechazar();
    }
    ReiniciarContadores();
    // A base file names GRUPOS DE CBS groups without their loaded columns.
    if (const int g = GrupoCBSinColumnas(modelo_.comb.filtros.gruposCB);
        g && modelo_.comb.chkCondicionar[kFiltroGruposCB]) {
        Avisar(this,
               QStringLiteral("AVISO: El grupo %1 del filtro (GRUPOS de CBs) no tiene cargadas "
                              "las columnas, tiene que cargarlas manualmente entrando en la "
                              "pantalla del filtro.\r\nEl filtro no será tenido en cuenta al "
                              "condicionar.")
                   .arg(g));
        modelo_.comb.chkCondicionar[kFiltroGruposCB] = false;
        panel_->Mostrar();
    }

    MostrarDetener(true);
    DetenerProceso_ = false;
    BloquearPantalla();
    EmpezarTitulo(QStringLiteral("Generando apuestas ..."));
    // The import stands through the run: its count is shown again, grouped.
    if (fichero) MostrarImporte(lblApuImportadas_, lblApuImportadasEURO_, double(importadas));
    modelo_.NumeroApuestas = importadas;
    modelo_.EliminadasPorFiltro.fill(0);

    enProceso_ = true;
    Trabajo trabajo;
    trabajo.detener = &DetenerProceso_;
    // The engine reports every few thousand columns; the title changes only with the
    // pass, and only a change is worth an event on the user-interface thread.
    trabajo.progreso = [this, ultimo = std::make_shared<std::string>()](const std::string& titulo,
                                                                        std::int64_t) {
        if (titulo == *ultimo) return;
        *ultimo = titulo;
        QMetaObject::invokeMethod(
            this, [this, t = QString::fromStdString(titulo)] { PonerTitulo(t); },
            Qt::QueuedConnection);
    };
    // The engine works on its own copy: the window stays responsive and locked.
    auto comb = std::make_shared<Combinacion>(modelo_.comb);
    auto marcas = fichero
                      ? std::make_shared<std::vector<std::uint8_t>>(modelo_.SistemaImportadoMarcas)
                      : nullptr;
    const double precio = modelo_.PrecioApuesta;
    if (!vigilante_) {
        vigilante_ = new QFutureWatcher<ResultadoCondicionar>(this);
        connect(vigilante_, &QFutureWatcherBase::finished, this, &frmCondici::FinCondicionar);
    }
    Motor motor = MotorInstalado() ? MotorInstalado() : Motor(&mv::Condicionar);
    vigilante_->setFuture(QtConcurrent::run([comb, marcas, trabajo, precio, motor] {
        try {
            return motor(*comb, marcas.get(), trabajo, precio);
        } catch (const std::bad_alloc&) {
            ResultadoCondicionar r;
            r.estado = ResultadoCondicionar::Estado::SinMemoria;
            return r;
        }
    }));
}

void frmCondici::FinCondicionar() {
    // Taken, not copied: the survivors' table runs to tens of megabytes, and a copy
    // here would fault in every page of a new one on the user-interface thread. (The
    // future moves a result out only when its move cannot throw.)
    static_assert(std::is_nothrow_move_constructible_v<ResultadoCondicionar>);
    ResultadoCondicionar r = vigilante_->future().takeResult();
    modelo_.EliminadasPorFiltro = r.eliminadas;
    AnotarGrupos(r, modelo_.EliminadasPorGrupo);
    if (r.estado != ResultadoCondicionar::Estado::Completado) {
        // The stop path; a system too large for memory ends the same way.
        PararTitulo();
        if (r.estado == ResultadoCondicionar::Estado::SinMemoria)
            Error(this,
                  QStringLiteral("ERROR: NO HAY MEMORIA SUFICIENTE PARA DESARROLLAR EL SISTEMA"));
        else
            Avisar(this, QStringLiteral("PROCESO DETENIDO SIN FINALIZAR"));
        auto liberar = [](auto& v) {
            v.clear();
            v.shrink_to_fit();
        };
        liberar(modelo_.MarcaColumnaSistema);
        liberar(modelo_.ApuestasCondicionadas);
        modelo_.NumeroApuestas = modelo_.comb.desdeFichero ? modelo_.NumeroImportadas : 0;
        PonerTitulo(QString());
        TerminarProceso(false);
        return;
    }
    LimpiarIntervalosReduccion(modelo_);
    PonerTitulo(QStringLiteral("Guardando apuestas ..."));
    for (int f = 0; f < kNumFiltros; ++f)
        panel_->PonerEliminadas(
            f, modelo_.comb.chkCondicionar[f]
                   ? QString::fromStdString(FormatoCuenta(double(r.eliminadas[f + 1])))
                   : QStringLiteral("-"));
    modelo_.ApuestasCondicionadas = std::move(r.condicionadas);
    modelo_.MarcaColumnaSistema = std::move(r.marcas);
    RefrescarResultados();  // no reduction stands: both counts are the conditioned one
    modelo_.NumeroApuestas = Condicionadas();
    modelo_.AciertosPorApuesta.assign(modelo_.ApuestasCondicionadas.size(), 0);
    PararTitulo();
    PonerTitulo(QStringLiteral("Proceso completado con éxito"));
    modelo_.cambiosFiltros = false;
    TerminarProceso(true);
}

void frmCondici::MostrarDetener(bool enMarcha) {
    CambiarVisibles({{cmdCalcularSINReducir_, !enMarcha}, {cmdDETENER_, enMarcha}});
}

void frmCondici::TerminarProceso(bool terminado) {
    MostrarDetener(false);
    DesbloquearPantalla();
    enProceso_ = false;
    emit condicionado(terminado);
}

}  // namespace mv
