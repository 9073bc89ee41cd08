/*
 * Implements the on-screen sign column as a 16x3 array of clickable labels, of which row 0 is
 * unused. A label's lit state lives in a widget property, and a style sheet shows it. Permitir
 * blanks the captions the base forbids; a blank caption both blocks clicks and hides that sign
 * from Visibles. Mostrar lights labels from the stored cells, and Guardar writes the lit labels
 * back together with each row's hidden signs.
 */
#include "filters/cb/windows/columna_signos.h"

#include <QGridLayout>

#include "engine/windows/editores_patrones_comun.h"
#include "kit/etiqueta.h"
#include "kit/ventanas.h"
#include "model/combinacion.h"

namespace mv {

namespace {
constexpr char kLetras[3] = {'1', 'X', '2'};
constexpr unsigned kColorApagado = 16777215, kTextoApagado = 12632256;
}  // namespace

std::string CeldaDeSignos(unsigned m) {
    std::string s;
    for (int i = 0; i < 3; ++i)
        if (m >> i & 1u) s += kLetras[i];
    return s.empty() ? "---" : s;
}

ColumnaSignos::ColumnaSignos(QWidget* padre, QGridLayout* g, int k, int fila0, int col)
    : QObject(padre) {
    const QFont fijo = ui_patrones::FuenteFija(9);
    // Row 15 is built like the others so its cell can be shown and stored, but its labels are
    // hidden.
    for (int r = 1; r <= 15; ++r)
        for (int s = 0; s < 3; ++s) {
            auto* e = new EtiquetaClic(QString(QLatin1Char(kLetras[s])), padre);
            e->setObjectName(QStringLiteral("lblSigno%1_CB%2_%3")
                                 .arg(QLatin1Char(kLetras[s]))
                                 .arg(k)
                                 .arg(r - 1));
            e->setFont(fijo);
            e->setAlignment(Qt::AlignCenter);
            e->setFixedSize(18, 18);
            e->setCursor(Qt::PointingHandCursor);
            et_[r][s] = e;
            Encender(r, s, false);
            g->addWidget(e, fila0 + r - 1, col + s);
            if (r == 15) e->hide();
            // Clicks are ignored in read-only mode and on a label whose caption is blank.
            connect(e, &EtiquetaClic::clicked, this, [this, r, s] {
                if (soloLectura_ || !Permitido(r, s)) return;
                Encender(r, s, !Encendida(r, s));
                emit Cambiada();
            });
        }
}

// Touches only rows 1..14, so row 15 keeps its captions. A forbidden sign is also turned off, but
// its stored cell stays the same unless Guardar rewrites that row.
void ColumnaSignos::Permitir(const QuinielaBase& base) {
    for (int r = 1; r <= 14; ++r)
        for (int s = 0; s < 3; ++s) {
            const bool si = base.signos[std::size_t(r - 1)][std::size_t(s)];
            et_[r][s]->setText(si ? QString(QLatin1Char(kLetras[s])) : QString());
            if (!si) Encender(r, s, false);
        }
}

bool ColumnaSignos::Permitido(int fila, int signo) const {
    return !et_[fila][signo]->text().isEmpty();
}

bool ColumnaSignos::Encendida(int fila, int signo) const {
    // The lit state is read from the "encendida" property, so the colors are only for display.
    return et_[fila][signo]->property("encendida").toBool();
}

void ColumnaSignos::Encender(int fila, int signo, bool si) const {
    EtiquetaClic* e = et_[fila][signo];
    e->setProperty("encendida", si);
    const QColor fondo = ColorNumero(si ? kColorElegido : kColorApagado);
    const QColor texto = ColorNumero(si ? 0 : kTextoApagado);
    e->setStyleSheet(QStringLiteral("QLabel{background:%1;color:%2;border:1px solid #A0A0A0;}")
                         .arg(fondo.name(), texto.name()));
}

// Only the presence of a letter in the cell matters, so "1X2" and "X21" both give 0b111.
unsigned ColumnaSignos::Visibles(int fila, const std::string& celda) const {
    unsigned m = 0;
    for (int s = 0; s < 3; ++s)
        if (Permitido(fila, s) && celda.find(kLetras[s]) != std::string::npos) m |= 1u << s;
    return m;
}

void ColumnaSignos::Mostrar(const FilasCB& filas) {
    for (int r = 1; r <= 15; ++r) {
        const unsigned m = Visibles(r, filas[std::size_t(r)]);
        for (int s = 0; s < 3; ++s) Encender(r, s, m >> s & 1u);
    }
}

// A row whose lit labels match what it would show is left untouched, so its text, ordering
// included, changes only on a real edit. Otherwise the forbidden signs already in the cell are
// kept. For example, with cell "1X", X forbidden, and the player switching "1" off and "2" on:
// 0b100 | 0b010 gives "X2".
bool ColumnaSignos::Guardar(FilasCB& filas) const {
    bool cambio = false;
    for (int r = 1; r <= 15; ++r) {
        std::string& celda = filas[std::size_t(r)];
        unsigned pantalla = 0;
        for (int s = 0; s < 3; ++s)
            if (Encendida(r, s)) pantalla |= 1u << s;
        if (pantalla == Visibles(r, celda)) continue;
        unsigned ocultos = 0;
        for (int s = 0; s < 3; ++s)
            if (!Permitido(r, s) && celda.find(kLetras[s]) != std::string::npos) ocultos |= 1u << s;
        celda = CeldaDeSignos(pantalla | ocultos);
        cambio = true;
    }
    return cambio;
}

// Clears only the display; no stored cell changes until Guardar.
void ColumnaSignos::Limpiar() {
    for (int r = 1; r <= 15; ++r)
        for (int s = 0; s < 3; ++s) Encender(r, s, false);
}

}  // namespace mv
