/*
 * Builds a row or column of five text buttons that act on an editor's 14 x 3 percentage boxes,
 * held as pointers in s1_, sX_ and s2_. Each button calls a member through a pointer-to-member
 * taken from the Def table. Textos reads all 42 boxes into a TextosPorcentajes, and Poner writes
 * one back for the first matches. The presets, the report, saving and loading all pass through
 * these two, with the model functions producing or consuming the texts. Messages and file dialogs
 * are parented to ventana_, not to this widget.
 */
#include "filters/windows/tabla_porcentajes.h"

#include <QBoxLayout>
#include <QLineEdit>
#include <QToolButton>

#include "filters/windows/editores_patrones_comun.h"
#include "kit/dialogos.h"
#include "kit/guardar.h"
#include "kit/mensajes.h"
#include "kit/visor.h"
#include "model/porcentajes.h"

namespace mv {

using namespace ui_patrones;

const QString& TablaPorcentajes::FiltroDialogo() {
    // Built once, on the first call, from the model's filter constant.
    static const QString f = QString::fromLatin1(kFiltroFicherosPorcentajes);
    return f;
}

TablaPorcentajes::TablaPorcentajes(QWidget* ventana, const Cajas& sumas1, const Cajas& sumasX,
                                   const Cajas& sumas2, bool vertical)
    : QWidget(ventana), ventana_(ventana), s1_(sumas1), sX_(sumasX), s2_(sumas2) {
    setObjectName(QStringLiteral("picTablaPorcentajes"));
    auto* l = new QBoxLayout(vertical ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight, this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(4);
    // Name, caption, tooltip and slot of one button; the array order is the order in the layout.
    struct Def {
        const char* nombre;
        QString texto;
        QString ayuda;
        void (TablaPorcentajes::*accion)();
    };
    const Def botones[] = {
        {"cmdINIa0", QStringLiteral("a 0"),
         QStringLiteral("Inicializa los valores de los porcentajes a 0"),
         &TablaPorcentajes::PonerPorcentajesACero},
        {"cmd503020", QStringLiteral("50-30-20"),
         QStringLiteral(
             "Inicializa los valores de los porcentajes a: 50=\"1\", 30=\"X\" y 20=\"2\""),
         &TablaPorcentajes::PonerPorcentajes503020},
        {"cmdCargarPorcentajes", QStringLiteral("Cargar"), QStringLiteral("Cargar Porcentajes"),
         &TablaPorcentajes::CargarPorcentajes},
        {"cmdGuardarPorcentajes", QStringLiteral("Guardar"), QStringLiteral("Guardar Porcentajes"),
         &TablaPorcentajes::GuardarPorcentajes},
        {"cmdVerenBlocdeNotas", QStringLiteral("Ver"),
         QStringLiteral("Ver los Porcentajes en el Bloc de Notas"),
         &TablaPorcentajes::VerPorcentajesEnBlocdeNotas},
    };
    for (const Def& d : botones) {
        QToolButton* b = BotonTexto(this, QString::fromLatin1(d.nombre), d.texto, d.ayuda);
        // The pointer-to-member serves as the slot and is called on this.
        connect(b, &QToolButton::clicked, this, d.accion);
        l->addWidget(b);
    }
}

TextosPorcentajes TablaPorcentajes::Textos() const {
    TextosPorcentajes t;
    // All 14 rows are read whatever the number of matches, so every box pointer must be valid.
    for (int i = 0; i < 14; ++i)
        t[i] = {s1_[i]->text().toStdString(), sX_[i]->text().toStdString(),
                s2_[i]->text().toStdString()};
    return t;
}

void TablaPorcentajes::Poner(const TextosPorcentajes& t, int partidos) {
    // Stops at 14 whatever partidos says, and partidos 0 or below writes nothing.
    for (int i = 0; i < partidos && i < 14; ++i) {
        s1_[i]->setText(QString::fromStdString(t[i][0]));
        sX_[i]->setText(QString::fromStdString(t[i][1]));
        s2_[i]->setText(QString::fromStdString(t[i][2]));
    }
}

// Both presets overwrite all 14 matches.
void TablaPorcentajes::PonerPorcentajesACero() { Poner(mv::PorcentajesACero(), 14); }

void TablaPorcentajes::PonerPorcentajes503020() { Poner(mv::Porcentajes503020(), 14); }

QString TablaPorcentajes::TextoBlocdeNotas() const {
    return QString::fromStdString(TextoVistaPorcentajes(Textos()));
}

void TablaPorcentajes::VerPorcentajesEnBlocdeNotas() {
    VerInforme(ventana_, TextoBlocdeNotas(), QString::fromLatin1(kFicheroVistaPorcentajes));
}

void TablaPorcentajes::GuardarPorcentajes() {
    // An empty path ends the save without writing anything.
    const QString ruta = GuardarConExtension(ventana_, QStringLiteral("Guardar Porcentajes"),
                                             FiltroDialogo(), QString(), QStringLiteral(".txt"));
    if (ruta.isEmpty()) return;
    // Only a failed save shows a message; a successful one is silent.
    const ResultadoGuardarPorcentajes r = mv::GuardarPorcentajes(ruta.toStdString(), Textos());
    if (!r.correcto) Error(ventana_, QString::fromStdString(r.mensaje));
}

void TablaPorcentajes::CargarPorcentajes() {
    const QString ruta =
        Dialogos::Actual().Abrir(ventana_, QStringLiteral("Cargar Porcentajes"), FiltroDialogo());
    // An empty path means no file was chosen, and the boxes are left as they were.
    if (ruta.isEmpty()) return;
    const ResultadoCargarPorcentajes r = mv::CargarPorcentajes(ruta.toStdString());
    // Matches read before a failure keep their new values; the others keep theirs.
    Poner(r.textos, r.partidosLeidos);
    // An error and a warning use different message boxes; a clean load shows nothing.
    if (r.estado == ResultadoCargarPorcentajes::Estado::Error)
        Error(ventana_, QString::fromStdString(r.mensaje));
    else if (r.estado == ResultadoCargarPorcentajes::Estado::Aviso)
        Avisar(ventana_, QString::fromStdString(r.mensaje));
}

}  // namespace mv
