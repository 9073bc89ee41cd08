/*
 * Shows one row per reserve group, with its member count, its chosen hits and buttons to list the
 * members or change the hits. ContarReservas runs in the constructor and fills miembros_ from
 * MiembrosReserva; Modificar and ValidarTodo read it. Modificar keeps the hit set within the
 * member count, Detalle lists the members in a read-only panel, and ValidarTodo requires hits
 * exactly for the reserves that have members.
 */
#include <QGridLayout>
#include <QHBoxLayout>
#include <QToolButton>

#include "filters/sequences/medidas.h"
#include "filters/sequences/windows/editores_secuencias.h"
#include "filters/windows/frmAciertosRESERVAS.h"
#include "kit/mensajes.h"
#include "model/registro.h"

namespace mv {

using namespace ui_patrones;

// Built with zero groups and no group label; each reserve group gets its own row instead.
frmReservas::frmReservas(Modelo& modelo, bool soloLectura, QWidget* padre)
    : MarcoEditor(modelo, kFiltroReservas,
                  {QStringLiteral("FILTROS RESERVAS "), 0, QString(), false, false}, soloLectura,
                  padre) {
    auto* rejilla = new QGridLayout;
    rejilla->setHorizontalSpacing(8);
    rejilla->setVerticalSpacing(4);
    auto* cabecera = EtiquetaNegrita(QStringLiteral("RESERVAS"), this);
    cabecera->setObjectName(QStringLiteral("Label14"));
    rejilla->addWidget(cabecera, 0, 0);
    auto* numero = EtiquetaNegrita(QStringLiteral("Nº"), this);
    numero->setObjectName(QStringLiteral("Label1"));
    rejilla->addWidget(numero, 0, 1, Qt::AlignCenter);
    rejilla->addWidget(EtiquetaNegrita(QStringLiteral("ACIERTOS"), this), 0, 2);
    // Row i, counted from 0, shows reserve r = i + 1. numeros_, aciertos_ and titulos_ are indexed
    // by i, while miembros_ is indexed by r.
    for (int i = 0; i < kGruposReservas; ++i) {
        auto* t =
            BotonTexto(this, QStringLiteral("cmdTituloGRUPO_%1").arg(i),
                       QStringLiteral("Grupo ") + QString::fromStdString(NombreReserva(i + 1)),
                       QStringLiteral("Ver filtros relacionados"));
        // The title button starts disabled, and ContarReservas enables it only for a reserve with
        // members, so Detalle opens only for those.
        t->setEnabled(false);
        numeros_[std::size_t(i)] =
            Etiqueta(this, QStringLiteral("lblNumeroGrupos_%1").arg(i), QStringLiteral("0"), 36);
        numeros_[std::size_t(i)]->setAlignment(Qt::AlignCenter);
        aciertos_[std::size_t(i)] =
            CajaLista(this, QStringLiteral("txtAciertos_%1").arg(i), AnchoLista(this, 24));
        auto* m =
            BotonTexto(this, QStringLiteral("cmdModificar_%1").arg(i), QStringLiteral("MODIFICAR"),
                       QStringLiteral("Modifica los filtros acertados de la reserva"));
        titulos_[std::size_t(i)] = t;
        rejilla->addWidget(t, i + 1, 0);
        rejilla->addWidget(numeros_[std::size_t(i)], i + 1, 1);
        rejilla->addWidget(aciertos_[std::size_t(i)], i + 1, 2);
        rejilla->addWidget(m, i + 1, 3);
        connect(t, &QToolButton::clicked, this, [this, i] { Detalle(i); });
        connect(m, &QToolButton::clicked, this, [this, i] { Modificar(i); });
    }
    rejilla->setColumnStretch(4, 1);
    Zona()->addLayout(rejilla);

    detalle_ = new QWidget(this);
    detalle_->setObjectName(QStringLiteral("picDetalle"));
    auto* d = new QVBoxLayout(detalle_);
    textoDetalle_ = new QPlainTextEdit(detalle_);
    textoDetalle_->setObjectName(QStringLiteral("txtDetalle"));
    textoDetalle_->setReadOnly(true);
    textoDetalle_->setMinimumHeight(180);
    auto* cerrar = BotonTexto(detalle_, QStringLiteral("cmdCerrarDetalle"),
                              QStringLiteral("Cerrar"), QStringLiteral("Cierra la lista"));
    d->addWidget(textoDetalle_);
    d->addWidget(cerrar, 0, Qt::AlignRight);
    // The detail panel stays hidden until Detalle fills and shows it; Cerrar hides it again.
    detalle_->hide();
    Zona()->addWidget(detalle_);
    Zona()->addStretch();
    connect(cerrar, &QToolButton::clicked, detalle_, &QWidget::hide);
    // Counting needs the rows in place, since it writes into their labels, buttons and boxes.
    ContarReservas();
    Terminar();
}

// Zeroes miembros_, then asks MiembrosReserva for each reserve from 1 to kGruposReservas. A
// reserve with no members keeps its label's initial "0" and a disabled title. Each row's hits box
// is refreshed either way.
void frmReservas::ContarReservas() {
    miembros_.fill(0);
    for (int r = 1; r <= kGruposReservas; ++r) {
        miembros_[std::size_t(r)] = int(MiembrosReserva(Comb(), r, false).size());
        if (miembros_[std::size_t(r)] > 0) {
            numeros_[std::size_t(r - 1)]->setText(QString::number(miembros_[std::size_t(r)]));
            titulos_[std::size_t(r - 1)]->setEnabled(true);
        }
        aciertos_[std::size_t(r - 1)]->setText(
            ListaAciertos(Defs().reservas.ReservasAcertados[std::size_t(r)]));
    }
}

void frmReservas::Modificar(int i) {
    if (SoloLectura()) return;
    // m, the member count, caps the choice. With 3 members, a stored pick of 5 is left out of sel,
    // the dialog offers values up to 3, and writing sel back clears 5 from the set.
    const int r = i + 1, m = miembros_[std::size_t(r)];
    Aciertos80& set = Defs().reservas.ReservasAcertados[std::size_t(r)];
    Aciertos80 sel{};
    for (int c = 0; c <= kMaximoReserva; ++c)
        sel[std::size_t(c)] = set[std::size_t(c)] == 1 && c <= m;
    ElegirAciertosReservas(
        this,
        QStringLiteral("FILTROS ACERTADOS EN GRUPO ") + QString::fromStdString(NombreReserva(r)),
        sel, std::min(m, kMaximoReserva));
    for (int c = 0; c <= kMaximoReserva; ++c) set[std::size_t(c)] = sel[std::size_t(c)] == 1;
    aciertos_[std::size_t(i)]->setText(ListaAciertos(set));
    Marcar();
    ActualizarTitulo();
}

void frmReservas::Detalle(int i) {
    const int r = i + 1;
    QString t = QStringLiteral("FILTROS EN GRUPO ") + QString::fromStdString(NombreReserva(r)) +
                QStringLiteral(" \n\n");
    for (const MiembroReserva& m : MiembrosReserva(Comb(), r, false)) {
        // A member from any filter other than CB relacionadas or secuencias is labelled as grupos
        // relacionados.
        const char* nombre = m.filtro == kFiltroCBRelacionadas ? "CB RELACIONADAS GRUPO "
                             : m.filtro == kFiltroSecuencias   ? "SECUENCIAS GRUPO "
                                                               : "GRUPOS RELACIONADOS GRUPO ";
        t += QString::fromLatin1(nombre) + QString::number(m.grupo);
        // A member whose filter is switched off in chkCondicionar is flagged in the list.
        if (!Comb().chkCondicionar[std::size_t(m.filtro)])
            t += QStringLiteral(" (filtro desactivado)");
        t += QLatin1Char('\n');
    }
    textoDetalle_->setPlainText(t);
    detalle_->show();
}

// A reserve must have hits exactly when it has members, with EnUso(r) standing for the hits side.
// The first reserve, in order, where the two disagree stops the check, and its letter goes in the
// message.
bool frmReservas::ValidarTodo() {
    for (int r = 1; r <= kGruposReservas; ++r) {
        const bool alguno = Defs().reservas.EnUso(r);
        const QString letra = QString::fromStdString(NombreReserva(r));
        if (miembros_[std::size_t(r)] == 0 && alguno) {
            Error(
                this,
                QStringLiteral("ERROR GRUPO %1: No puede tener aciertos seleccionados").arg(letra));
            return false;
        }
        if (miembros_[std::size_t(r)] > 0 && !alguno) {
            Error(this, QStringLiteral("ERROR GRUPO %1: No hay aciertos seleccionados").arg(letra));
            return false;
        }
    }
    return true;
}

}  // namespace mv
