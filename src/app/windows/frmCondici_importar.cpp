// The base source of the main window: the switch between "desde cero" and "desde
// fichero", and the import of a bets file off the user-interface thread.
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtConcurrent/QtConcurrentRun>

#include "app/importacion.h"
#include "app/windows/frmCondici.h"
#include "common/formato.h"
#include "kit/dialogos.h"
#include "kit/mensajes.h"
#include "kit/texto_qt.h"
#include "model/quiniela.h"

namespace mv {

void frmCondici::CambiarOrigenBase(int origen) {
    const bool fichero = origen == 1;
    if (bloqueada_ || modelo_.comb.desdeFichero == fichero) {
        MostrarModoBase();  // the option shows the mode in force
        return;
    }
    if (!modelo_.CombinacionGuardada &&
        !Preguntar(this, QString::fromUtf8(kPreguntaCambioModo), false)) {
        // Refused: the option the player left is selected again and nothing changes.
        QSignalBlocker b0(optQuinielaBase_[0]), b1(optQuinielaBase_[1]);
        optQuinielaBase_[fichero ? 0 : 1]->setChecked(true);
        return;
    }
    CambiarModoBase(modelo_, fichero);
    // Signs, Pleno "0-0", doubles, triples, "1" initial column; the round stays as shown.
    MostrarBaseReiniciada(false);
    MostrarModoBase();
    emit origenBaseCambiado(origen);
}

void frmCondici::ImportarFichero() {
    if (enProceso_ || bloqueada_) return;
    // The filter index is left as the last dialog of the program left it.
    const QString ruta = Dialogos::Actual().Abrir(
        this, QString::fromUtf8(kTituloDialogoImportacion), QString::fromUtf8(kFiltroImportacion));
    if (ruta.isEmpty()) return;
    const bool ad243 = Dialogos::IndiceFiltro() == kIndiceFiltroAD243;
    rutaImportada_ = ruta;

    // The base is emptied before the reading starts.
    txtFicheroASCII_->setText(QFileInfo(ruta).fileName());
    txtFicheroASCII_->setCursorPosition(0);
    txtFicheroASCII_->setToolTip(ruta);
    ReiniciarContadores();
    for (auto& s : modelo_.comb.base.signos) s = {false, false, false};
    modelo_.comb.base.plenoGoles = "0-0";
    MostrarBase();

    EmpezarTitulo(QString::fromUtf8(kTituloImportando));
    DetenerProceso_ = false;
    BloquearPantalla();
    MostrarDetener(true);
    enProceso_ = true;

    Trabajo trabajo;
    trabajo.detener = &DetenerProceso_;
    trabajo.progreso = [this](const std::string& titulo, std::int64_t hecho) {
        QMetaObject::invokeMethod(
            this,
            [this, t = Q(titulo), hecho] {
                PonerTitulo(t);
                if (t == QString::fromUtf8(kTituloImportando))
                    lblApuImportadas_->setText(QString::number(hecho));
                else  // the reading is over: only the analysis is left
                    MostrarDetener(false);
            },
            Qt::QueuedConnection);
    };
    if (!vigilanteImportacion_) {
        vigilanteImportacion_ = new QFutureWatcher<ResultadoImportacion>(this);
        connect(vigilanteImportacion_, &QFutureWatcherBase::finished, this,
                &frmCondici::FinImportar);
    }
    const std::filesystem::path camino(QFile::encodeName(ruta).toStdString());
    Modelo* modelo = &modelo_;
    // The job writes the model; the lock keeps every reader and editor away until it ends.
    vigilanteImportacion_->setFuture(QtConcurrent::run([modelo, camino, ad243, trabajo] {
        return ImportarApuestas(*modelo, camino, ad243, trabajo);
    }));
}

void frmCondici::FinImportar() {
    const ResultadoImportacion r = vigilanteImportacion_->result();
    // However the reading ended, "DETENER" gives its place back before anything is told.
    DetenerProceso_ = false;
    MostrarDetener(false);
    auto mostrarMensajes = [this, &r] {
        for (const auto& m : r.mensajes) {
            if (m.tipo == TipoMensaje::Error)
                Error(this, Q(m.texto));
            else
                Avisar(this, Q(m.texto));
        }
    };
    auto mostrarResultado = [this, &r] {
        if (r.fallo) ReiniciarContadores();
        MostrarBase();
        lblApuImportadas_->setText(Q(r.textoApuImportadas));
        // With no bet the money keeps the "0" the reset at the start of the import showed.
        if (modelo_.NumeroImportadas > 0)
            MostrarImporte(nullptr, lblApuImportadasEURO_, double(modelo_.NumeroImportadas));
        txtFicheroASCII_->setText(Q(modelo_.comb.ficheroImportado));
        txtFicheroASCII_->setCursorPosition(0);
        txtFicheroASCII_->setToolTip(
            modelo_.comb.ficheroImportado == "Sin cargar" ? QString() : rutaImportada_);
    };
    if (r.fallo) {
        // A file that could not be loaded is told with the title already stopped and
        // empty, and only then is the base emptied.
        PararTitulo();
        PonerTitulo(QString());
        mostrarMensajes();
        mostrarResultado();
    } else {
        // The count, the file and the base that were read are on screen while the warnings
        // about them (other characters, several Plenos, repeated bets) are read.
        mostrarResultado();
        mostrarMensajes();
    }
    PararTitulo();
    PonerTitulo(QString());
    DesbloquearPantalla();
    enProceso_ = false;
}

}  // namespace mv
