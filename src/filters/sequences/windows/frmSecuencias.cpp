/*
 * Edits sequence groups. For the shown group it covers kSecuenciasPorGrupo sequences of up to
 * kFilasSecuencia sign rows each, how many times each may occur, which matches count, the
 * SOLAPADAS option, a reserve, and how many sequences must hit. Row pickers, match boxes and
 * options live on screen until GuardarGrupo copies them into Defs().secuencias, whereas Veces and
 * ModificarGrupo write the veces and group hit sets to Defs at once. Guardar saves and then packs
 * the group's sequences with Compactar, and ValidarPantalla checks the on-screen rows against
 * those sets. LimpiarSecuencia, LimpiarGrupo and LimpiarTodo reset one sequence, the group or
 * every group.
 */
#include <QCheckBox>
#include <QHBoxLayout>
#include <QToolButton>

#include "filters/sequences/medidas.h"
#include "filters/sequences/windows/editores_secuencias.h"
#include "kit/editor_filtro.h"
#include "kit/mensajes.h"
#include "model/registro.h"

namespace mv {

using namespace ui_patrones;

namespace {
// Entry 0, "---", is the empty row: code tests currentIndex() != 0 for a filled row. Stored rows
// are matched against these texts once their trailing spaces are cut.
const QStringList& Entradas() {
    static const QStringList e = {QStringLiteral("---"), QStringLiteral("1"),  QStringLiteral("X"),
                                  QStringLiteral("2"),   QStringLiteral("1X"), QStringLiteral("X2"),
                                  QStringLiteral("12"),  QStringLiteral("1X2")};
    return e;
}
// Looks at values 0 to 14 only; any of them set to 1 counts.
bool Algun(const Aciertos16& a) {
    for (int v = 0; v <= 14; ++v)
        if (a[std::size_t(v)] == 1) return true;
    return false;
}
}  // namespace

frmSecuencias::frmSecuencias(Modelo& modelo, bool soloLectura, QWidget* padre)
    : MarcoEditor(modelo, kFiltroSecuencias,
                  {QStringLiteral("SECUENCIAS "), kGruposSecuencias,
                   QStringLiteral("lblNumeroGrupoSECUENCIA")},
                  soloLectura, padre) {
    CasillasPartidos(partidos_, false, [this] { MarcarSoloCambios(); });

    auto* rejilla = new QGridLayout;
    rejilla->setHorizontalSpacing(4);
    rejilla->setVerticalSpacing(2);
    // Column k - 1 holds sequence k: its title button, kFilasSecuencia row pickers, the veces box
    // and its button. filas_[k-1][r-1] is row r.
    for (int k = 1; k <= kSecuenciasPorGrupo; ++k) {
        auto* t = BotonTexto(this, QStringLiteral("cmdTituloSECUENCIA_%1").arg(k - 1),
                             QStringLiteral("S%1").arg(k), QStringLiteral("Borra la secuencia"));
        rejilla->addWidget(t, 0, k - 1, Qt::AlignCenter);
        // The title button of a sequence clears that sequence.
        connect(t, &QToolButton::clicked, this, [this, k] { LimpiarSecuencia(k); });
        for (int r = 1; r <= kFilasSecuencia; ++r) {
            auto* c = new QComboBox(this);
            c->setObjectName(QStringLiteral("cboCB_C%1_%2").arg(k).arg(r));
            c->addItems(Entradas());
            c->setToolTip(QStringLiteral("Secuencia %1, signo %2").arg(k).arg(r));
            rejilla->addWidget(c, r, k - 1);
            filas_[std::size_t(k - 1)][std::size_t(r - 1)] = c;
            connect(c, &QComboBox::activated, this, [this] { MarcarSoloCambios(); });
        }
        veces_[std::size_t(k - 1)] = CajaLista(this, QStringLiteral("txtVeces_%1").arg(k - 1), 58);
        rejilla->addWidget(veces_[std::size_t(k - 1)], kFilasSecuencia + 1, k - 1);
        auto* v =
            BotonTexto(this, QStringLiteral("cmdVeces_%1").arg(k - 1), QStringLiteral("Veces"),
                       QStringLiteral("Número de veces que puede salir la secuencia"));
        rejilla->addWidget(v, kFilasSecuencia + 2, k - 1, Qt::AlignCenter);
        connect(v, &QToolButton::clicked, this, [this, k] { Veces(k); });
    }
    Zona()->addLayout(rejilla);
    Zona()->addSpacing(10);

    auto* opciones = new QHBoxLayout;
    opciones->addWidget(Etiqueta(this, QString(), QStringLiteral("SOLAPADAS :")));
    solapadas_ = new QComboBox(this);
    solapadas_->setObjectName(QStringLiteral("cboSecuenciasSolapadas"));
    solapadas_->addItems({QStringLiteral("NO"), QStringLiteral("SI")});
    opciones->addWidget(solapadas_);
    opciones->addSpacing(20);
    opciones->addWidget(
        Etiqueta(this, QStringLiteral("lbltitulo_0"), QStringLiteral("RESERVAS GRUPO")));
    reservas_ = new QComboBox(this);
    reservas_->setObjectName(QStringLiteral("cboRESERVAS"));
    // Index 0 means no reserve and index r selects reserve r, so currentIndex() is stored directly
    // as the reserve number.
    reservas_->addItem(QStringLiteral("---"));
    for (int r = 1; r <= kGruposReservas; ++r)
        reservas_->addItem(QString::fromStdString(NombreReserva(r)));
    opciones->addWidget(reservas_);
    opciones->addStretch();
    Zona()->addLayout(opciones);
    connect(solapadas_, &QComboBox::activated, this, [this] { MarcarSoloCambios(); });
    connect(reservas_, &QComboBox::activated, this, [this] { MarcarSoloCambios(); });

    auto* acertadas = new QHBoxLayout;
    acertadas->addWidget(
        Etiqueta(this, QString(), QStringLiteral("SECUENCIAS ACERTADAS EN EL GRUPO :")));
    aciertos_ = CajaLista(this, QStringLiteral("txtAciertos"), AnchoLista(this, 9));
    acertadas->addWidget(aciertos_);
    auto* modificar = BotonTexto(this, QStringLiteral("cmdModificar"), QStringLiteral("MODIFICAR"),
                                 QStringLiteral("Modifica las secuencias acertadas del grupo"));
    acertadas->addWidget(modificar);
    acertadas->addStretch();
    Zona()->addLayout(acertadas);
    Zona()->addStretch();
    connect(modificar, &QToolButton::clicked, this, &frmSecuencias::ModificarGrupo);

    auto* uno = BotonInicializar(this, QStringLiteral("cmdIniGRUPOS1"),
                                 QStringLiteral("Inicializa el grupo en pantalla"));
    auto* todos = BotonInicializar(this, QStringLiteral("cmdIniGRUPOSALL"),
                                   QStringLiteral("Inicializa todos los grupos"));
    Imagenes()->insertWidget(0, todos);
    Imagenes()->insertWidget(0, uno);
    connect(uno, &QToolButton::clicked, this, &frmSecuencias::LimpiarGrupo);
    connect(todos, &QToolButton::clicked, this, &frmSecuencias::LimpiarTodo);
    Terminar();
}

void frmSecuencias::Cargar() {
    const int g = GrupoMostrado();
    const auto& d = Defs().secuencias;
    for (int k = 1; k <= kSecuenciasPorGrupo; ++k) {
        // Slot maps a group and a sequence to the storage index shared by SecuenciasPatrones and
        // SecuenciasVeces.
        const int s = DefSecuencias::Slot(g, k);
        for (int r = 1; r <= kFilasSecuencia; ++r) {
            // A row none of the entries names (only from a hand-made file) shows "---".
            QString t =
                QString::fromStdString(d.SecuenciasPatrones[std::size_t(s)][std::size_t(r)]);
            while (t.endsWith(QLatin1Char(' '))) t.chop(1);
            // GuardarGrupo pads rows to three characters, so "1  " is cut to "1" before the
            // lookup. An unknown text gets -1 from indexOf, which is raised to 0.
            filas_[std::size_t(k - 1)][std::size_t(r - 1)]->setCurrentIndex(
                std::max(0, int(Entradas().indexOf(t))));
        }
    }
    for (int i = 0; i < 14; ++i)
        partidos_[std::size_t(i)]->setChecked(
            d.SecuenciasPartidos[std::size_t(g)][std::size_t(i + 1)] == 1);
    // Only a stored 1 shows SI, and any other value shows NO. A reserve outside 0 to
    // kGruposReservas shows "---".
    solapadas_->setCurrentIndex(d.SecuenciasSolapadas[std::size_t(g)] == 1 ? 1 : 0);
    const int reserva = d.SecuenciasReserva[std::size_t(g)];
    reservas_->setCurrentIndex(reserva >= 0 && reserva <= kGruposReservas ? reserva : 0);
    MostrarConjuntos();
}

// Reads the veces and group hits straight from Defs, so it runs after anything that writes them.
void frmSecuencias::MostrarConjuntos() {
    const int g = GrupoMostrado();
    const auto& d = Defs().secuencias;
    for (int k = 1; k <= kSecuenciasPorGrupo; ++k)
        veces_[std::size_t(k - 1)]->setText(
            ListaAciertos(d.SecuenciasVeces[std::size_t(DefSecuencias::Slot(g, k))], 14));
    aciertos_->setText(ListaAciertos(d.SecuenciasAcertadas[std::size_t(g)], 14));
}

// Copies the screen into Defs for the shown group: rows padded to three characters ("X" becomes "X
// "), match ticks at indices 1 to 14, and the two option indices. Veces and group hits are left
// alone, since their dialogs write Defs themselves.
void frmSecuencias::GuardarGrupo() {
    const int g = GrupoMostrado();
    auto& d = Defs().secuencias;
    for (int k = 1; k <= kSecuenciasPorGrupo; ++k)
        for (int r = 1; r <= kFilasSecuencia; ++r)
            d.SecuenciasPatrones[std::size_t(DefSecuencias::Slot(g, k))][std::size_t(r)] =
                filas_[std::size_t(k - 1)][std::size_t(r - 1)]
                    ->currentText()
                    .leftJustified(3, QLatin1Char(' '))
                    .toStdString();
    for (int i = 0; i < 14; ++i)
        d.SecuenciasPartidos[std::size_t(g)][std::size_t(i + 1)] =
            partidos_[std::size_t(i)]->isChecked();
    d.SecuenciasSolapadas[std::size_t(g)] = std::uint8_t(solapadas_->currentIndex());
    d.SecuenciasReserva[std::size_t(g)] = std::int16_t(reservas_->currentIndex());
}

// Moves the group's non-empty sequences forward to close gaps, carrying each one's veces along,
// then resets the slots past the last one. With sequences 1 and 3 filled and 2 empty, 3 is copied
// into slot 2, and slots 3 onward get kCeldaVacia rows and zero veces. A sequence is empty only
// when every one of its rows equals kCeldaVacia.
void frmSecuencias::Compactar() {
    const int g = GrupoMostrado();
    auto& d = Defs().secuencias;
    auto vacia = [&](int k) {
        for (int r = 1; r <= kFilasSecuencia; ++r)
            if (d.SecuenciasPatrones[std::size_t(DefSecuencias::Slot(g, k))][std::size_t(r)] !=
                kCeldaVacia)
                return false;
        return true;
    };
    int destino = 1;
    for (int k = 1; k <= kSecuenciasPorGrupo; ++k) {
        if (vacia(k)) continue;
        if (destino != k) {
            const auto de = std::size_t(DefSecuencias::Slot(g, k)),
                       a = std::size_t(DefSecuencias::Slot(g, destino));
            d.SecuenciasPatrones[a] = d.SecuenciasPatrones[de];
            for (int c = 0; c <= 14; ++c)
                d.SecuenciasVeces[a][std::size_t(c)] = d.SecuenciasVeces[de][std::size_t(c)];
        }
        ++destino;
    }
    for (int k = destino; k <= kSecuenciasPorGrupo; ++k) {
        const auto s = std::size_t(DefSecuencias::Slot(g, k));
        for (int r = 1; r <= kFilasSecuencia; ++r)
            d.SecuenciasPatrones[s][std::size_t(r)] = kCeldaVacia;
        for (int c = 0; c <= 14; ++c) d.SecuenciasVeces[s][std::size_t(c)] = 0;
    }
}

void frmSecuencias::Guardar() {
    // Compactar reads the rows from Defs, so GuardarGrupo must write them first.
    GuardarGrupo();
    Compactar();
}

// Row pickers are read from the screen, but hits and veces are read from Defs, where their dialogs
// already put them.
bool frmSecuencias::ValidarPantalla() {
    const int g = GrupoMostrado();
    auto& d = Defs().secuencias;
    std::array<int, kSecuenciasPorGrupo> largo{};
    for (int k = 1; k <= kSecuenciasPorGrupo; ++k) {
        bool hueco = false;
        for (int r = 1; r <= kFilasSecuencia; ++r) {
            const bool llena = filas_[std::size_t(k - 1)][std::size_t(r - 1)]->currentIndex() != 0;
            // Rows must be filled from the top without gaps: rows "1", "---", "X" fail at row 3,
            // because a filled row follows an empty one.
            if (llena && hueco) {
                Error(this,
                      QStringLiteral(
                          "ERROR Grupo %1: Los signos de la Secuencia %2 han de estar seguidos")
                          .arg(g)
                          .arg(k));
                return false;
            }
            hueco |= !llena;
            largo[std::size_t(k - 1)] += llena;
        }
    }
    // maximo is the longest sequence; 0 means no sequence has a filled row.
    const int maximo = *std::max_element(largo.begin(), largo.end());
    if (maximo > 0) {
        if (!Algun(d.SecuenciasAcertadas[std::size_t(g)])) {
            Error(this,
                  QStringLiteral(
                      "ERROR Grupo %1: No ha puesto ningún número de aciertos del GRUPO y hay "
                      "secuencias activas")
                      .arg(g));
            return false;
        }
        for (int k = 1; k <= kSecuenciasPorGrupo; ++k)
            if (largo[std::size_t(k - 1)] > 0 &&
                !Algun(d.SecuenciasVeces[std::size_t(DefSecuencias::Slot(g, k))])) {
                Error(this,
                      QStringLiteral("ERROR en Secuencia %1: No tiene número de veces marcado")
                          .arg(k));
                return false;
            }
        // t counts the ticked match boxes on screen, and no active sequence may be longer than
        // that.
        int t = 0;
        for (auto* c : partidos_) t += c->isChecked();
        for (int k = 1; k <= kSecuenciasPorGrupo; ++k) {
            const int l = largo[std::size_t(k - 1)];
            if (l > t) {
                Error(
                    this,
                    QStringLiteral(
                        "ERROR Grupo %1: La Secuencia %2 tiene más partidos seleccionados que los "
                        "que estan activos")
                        .arg(g)
                        .arg(k));
                return false;
            }
            // All active sequences share one length: lengths 3, 0, 3 pass, while 3 and 2 fail.
            if (l > 0 && l != maximo) {
                Error(this, QStringLiteral("ERROR Grupo %1: Las secuencias activas tienen que "
                                           "tener la misma longitud TODAS")
                                .arg(g));
                return false;
            }
        }
        return true;
    }
    if (Algun(d.SecuenciasAcertadas[std::size_t(g)])) {
        Error(this,
              QStringLiteral(
                  "ERROR Grupo %1: Ha seleccionado aciertos del GRUPO y no hay secuencias activas")
                  .arg(g));
        return false;
    }
    for (int k = 1; k <= kSecuenciasPorGrupo; ++k)
        if (Algun(d.SecuenciasVeces[std::size_t(DefSecuencias::Slot(g, k))])) {
            Error(this, QStringLiteral("ERROR Grupo %1: Hay número de veces de secuencias marcados "
                                       "y no hay secuencias "
                                       "activas")
                            .arg(g));
            return false;
        }
    // With no active sequence, the chosen reserve is written to Defs before the check, and only
    // "---" at index 0 passes.
    d.SecuenciasReserva[std::size_t(g)] = std::int16_t(reservas_->currentIndex());
    if (reservas_->currentIndex() == 0) return true;
    Error(this, QStringLiteral("ERROR en GRUPO %1 : No se puede activar la RESERVA porque no hay "
                               "secuencias activas en "
                               "el grupo")
                    .arg(g));
    return false;
}

// Saves the screen first so SecuenciasPartidos matches the boxes, then counts the ticked matches
// as t. Veces above t are cleared and the chooser offers up to t: with 9 ticked, values 10 to 14
// go.
void frmSecuencias::Veces(int k) {
    if (SoloLectura()) return;
    GuardarGrupo();
    const int g = GrupoMostrado();
    auto& d = Defs().secuencias;
    int t = 0;
    for (int m = 1; m <= 14; ++m) t += d.SecuenciasPartidos[std::size_t(g)][std::size_t(m)] == 1;
    auto& set = d.SecuenciasVeces[std::size_t(DefSecuencias::Slot(g, k))];
    for (int c = t + 1; c <= 14; ++c) set[std::size_t(c)] = 0;
    ElegirFila(this, QStringLiteral("Nº VECES DE LA SECUENCIA %1").arg(k), set, std::min(t, 14));
    MostrarConjuntos();
    Marcar();
}

void frmSecuencias::ModificarGrupo() {
    if (SoloLectura()) return;
    GuardarGrupo();
    const int g = GrupoMostrado();
    // n counts the sequences with at least one filled row on screen. Group hits above n are
    // cleared, and the chooser offers up to n.
    int n = 0;  // sequences whose rows show an entry
    for (const auto& filas : filas_)
        n += std::any_of(filas.begin(), filas.end(),
                         [](QComboBox* c) { return c->currentIndex() != 0; });
    auto& set = Defs().secuencias.SecuenciasAcertadas[std::size_t(g)];
    for (int c = n + 1; c <= 14; ++c) set[std::size_t(c)] = 0;
    ElegirFila(this, QStringLiteral("ACIERTOS EN GRUPO SECUENCIAS %1").arg(g), set, n);
    MostrarConjuntos();
    Marcar();
}

// Clears the rows on screen and in Defs at once; the sequence's veces are kept.
void frmSecuencias::LimpiarSecuencia(int k) {
    if (SoloLectura()) return;
    const int s = DefSecuencias::Slot(GrupoMostrado(), k);
    for (int r = 1; r <= kFilasSecuencia; ++r) {
        filas_[std::size_t(k - 1)][std::size_t(r - 1)]->setCurrentIndex(0);
        Defs().secuencias.SecuenciasPatrones[std::size_t(s)][std::size_t(r)] = kCeldaVacia;
    }
    MarcarSoloCambios();
}

// After confirmation, resets the shown group: rows empty, veces and group hits zeroed, every match
// ticked, SOLAPADAS set to SI, no reserve. GuardarGrupo then writes the screen part into Defs.
void frmSecuencias::LimpiarGrupo() {
    if (SoloLectura()) return;
    if (!Preguntar(this, QStringLiteral("SE BORRARA EL GRUPO EN PANTALLA, ¿ DESEA CONTINUAR ?")))
        return;
    const int g = GrupoMostrado();
    auto& d = Defs().secuencias;
    for (int k = 1; k <= kSecuenciasPorGrupo; ++k) {
        for (int c = 0; c <= 14; ++c)
            d.SecuenciasVeces[std::size_t(DefSecuencias::Slot(g, k))][std::size_t(c)] = 0;
        for (auto* c : filas_[std::size_t(k - 1)]) c->setCurrentIndex(0);
    }
    for (int c = 0; c <= 14; ++c) d.SecuenciasAcertadas[std::size_t(g)][std::size_t(c)] = 0;
    for (auto* c : partidos_) c->setChecked(true);
    solapadas_->setCurrentIndex(1);
    reservas_->setCurrentIndex(0);
    GuardarGrupo();
    MostrarConjuntos();
    MarcarSoloCambios();
    ActualizarTitulo();
}

void frmSecuencias::LimpiarTodo() {
    if (SoloLectura()) return;
    if (!Preguntar(this,
                   QStringLiteral("SE BORRARAN TODOS LOS GRUPOS DEL FILTRO, ¿ DESEA CONTINUAR ?")))
        return;
    // Replaces every group's data with a default DefSecuencias, moves to group 1, flags the model
    // as changed and unticks this filter in chkCondicionar.
    Defs().secuencias = DefSecuencias{};
    IrAlGrupo(1);
    modelo_.cambiosFiltros = true;
    modelo_.comb.chkCondicionar[std::size_t(kFiltroSecuencias)] = false;
    ActualizarTitulo();
}

}  // namespace mv
