/*
 * Keeps one column of sign cells on screen as clickable labels at et_[1..15][0..2]. Each label's
 * "elegida" property is the only record of the choice on screen, and the bitmask helpers convert
 * between labels and cell text. Permitir empties the captions of signs the base forbids at matches
 * 1..14. Permitido reads an empty caption as forbidden, so clicks, Mostrar and Guardar all follow
 * the base. Permitir should therefore run before Mostrar or Cargar. Cargar and Mostrar push the
 * cells to the labels, Guardar pulls them back, and Cambiada reports each toggle by the player.
 */
#include "filters/windows/columna_signos.h"

#include <QGridLayout>

#include "filters/windows/editores_patrones_comun.h"
#include "kit/etiqueta.h"
#include "kit/ventanas.h"
#include "model/combinacion.h"

namespace mv {

namespace {
constexpr char kLetras[3] = {'1', 'X', '2'};
constexpr unsigned kColorApagado = 16777215, kTextoApagado = 12632256;
}  // namespace

// Only bits 0..2 count. The mask 5 gives "12", and 0 gives "---".
std::string CeldaDeSignos(unsigned m) {
    std::string s;
    for (int i = 0; i < 3; ++i)
        if (m >> i & 1u) s += kLetras[i];
    return s.empty() ? "---" : s;
}

// A letter anywhere in the text sets its bit, so "---" gives 0 and "X2" gives 6. A repeated letter
// is harmless, and lower case is ignored.
unsigned SignosDeCelda(const std::string& celda) {
    unsigned m = 0;
    for (int s = 0; s < 3; ++s)
        if (celda.find(kLetras[s]) != std::string::npos) m |= 1u << s;
    return m;
}

ColumnaSignos::ColumnaSignos(QWidget* padre, QGridLayout* g, int n, int fila0, int col, Forma forma)
    : QObject(padre), ocultos_(forma.ocultos) {
    // Row index 0 is never built, so et_[0] stays null.
    for (int r = 1; r <= 15; ++r)
        for (int s = 0; s < 3; ++s) {
            auto* e = new EtiquetaClic(QString(QLatin1Char(kLetras[s])), padre);
            e->setObjectName(QStringLiteral("lblSigno%1_CB%2_%3")
                                 .arg(QLatin1Char(kLetras[s]))
                                 .arg(n)
                                 .arg(r - 1));
            if (forma.puntos > 0) e->setFont(FuenteFija(forma.puntos));
            e->setAlignment(Qt::AlignCenter);
            e->setFixedSize(forma.tamano);
            e->setCursor(Qt::PointingHandCursor);
            et_[r][s] = e;
            // Every label starts unchosen.
            Elegir(r, s, false);
            if (r < 15)
                g->addWidget(e, fila0 + r - 1, col + s);
            else
                e->hide();  // the Pleno al 15 row is stored, never edited
            connect(e, &EtiquetaClic::clicked, this, [this, r, s] {
                // A click does nothing when the column is read-only, the label is disabled, or the
                // base forbids the sign.
                if (soloLectura_ || !et_[r][s]->isEnabled() || !Permitido(r, s)) return;
                Elegir(r, s, !Elegida(r, s));
                emit Cambiada();
            });
        }
}

void ColumnaSignos::Permitir(const QuinielaBase& base) {
    // Row 15 is skipped, so its signs keep their captions and stay allowed.
    for (int r = 1; r <= 14; ++r)
        for (int s = 0; s < 3; ++s) {
            const bool si = base.signos[std::size_t(r - 1)][std::size_t(s)];
            et_[r][s]->setText(si ? QString(QLatin1Char(kLetras[s])) : QString());
            // A forbidden sign is also unchosen, so the screen never shows a chosen forbidden
            // sign.
            if (!si) Elegir(r, s, false);
        }
}

bool ColumnaSignos::Permitido(int fila, int signo) const {
    return !et_[fila][signo]->text().isEmpty();
}

unsigned ColumnaSignos::MascaraPermitida(int fila) const {
    unsigned m = 0;
    for (int s = 0; s < 3; ++s)
        if (Permitido(fila, s)) m |= 1u << s;
    return m;
}

unsigned ColumnaSignos::MascaraElegida(int fila) const {
    unsigned m = 0;
    for (int s = 0; s < 3; ++s)
        if (Elegida(fila, s)) m |= 1u << s;
    return m;
}

bool ColumnaSignos::Elegida(int fila, int signo) const {
    return et_[fila][signo]->property("elegida").toBool();
}

void ColumnaSignos::Elegir(int fila, int signo, bool si) const {
    EtiquetaClic* e = et_[fila][signo];
    e->setProperty("elegida", si);
    // A chosen label uses kColorElegido with text colour 0, and an unchosen one uses the two
    // constants above.
    const QColor fondo = ColorNumero(si ? kColorElegido : kColorApagado);
    const QColor texto = ColorNumero(si ? 0 : kTextoApagado);
    e->setStyleSheet(QStringLiteral("QLabel{background:%1;color:%2;border:1px solid #A0A0A0;}")
                         .arg(fondo.name(), texto.name()));
}

void ColumnaSignos::Mostrar(const CeldasSignos& celdas) {
    for (int r = 1; r <= 15; ++r) {
        // The allowed mask hides forbidden letters. For a cell "1X" where the base allows X and 2,
        // m = 3 & 6 = 2, so only X lights.
        const unsigned m = SignosDeCelda(celdas[std::size_t(r)]) & MascaraPermitida(r);
        for (int s = 0; s < 3; ++s) Elegir(r, s, m >> s & 1u);
    }
}

void ColumnaSignos::Cargar(CeldasSignos& celdas) {
    Mostrar(celdas);
    // With Conservar, the data is not touched here.
    if (ocultos_ == Ocultos::Conservar) return;
    for (int r = 1; r <= 15; ++r)
        if (MascaraElegida(r) == 0) celdas[std::size_t(r)] = CeldaDeSignos(0);
}

bool ColumnaSignos::Guardar(CeldasSignos& celdas) const {
    bool cambio = false;
    for (int r = 1; r <= 15; ++r) {
        std::string& celda = celdas[std::size_t(r)];
        const unsigned pantalla = MascaraElegida(r);
        std::string nueva;
        if (ocultos_ == Ocultos::Conservar) {
            // A row the player left as shown keeps its text.
            const unsigned letras = SignosDeCelda(celda);
            // For a cell "1X" where X and 2 are allowed, letras is 3. If the screen still shows
            // only X, then pantalla = 2 = 3 & 6 and the row is skipped. If the player also lights
            // 2, then nueva = 6 | (3 & ~6) = 7, which gives "1X2" and keeps the hidden 1.
            if (pantalla == (letras & MascaraPermitida(r))) continue;
            nueva = CeldaDeSignos(pantalla | (letras & ~MascaraPermitida(r)));
        } else {
            nueva = CeldaDeSignos(pantalla);
        }
        // Equal text is left alone, so cambio is true only when some cell text really changes.
        // With Descartar, a cell such as "X1" is rewritten as "1X".
        if (nueva == celda) continue;
        celda = std::move(nueva);
        cambio = true;
    }
    return cambio;
}

void ColumnaSignos::Limpiar() {
    // Only the screen is cleared; the cells change only when Guardar runs afterwards.
    for (int r = 1; r <= 15; ++r)
        for (int s = 0; s < 3; ++s) Elegir(r, s, false);
}

}  // namespace mv
