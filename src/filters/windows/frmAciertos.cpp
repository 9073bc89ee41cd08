/*
 * Specialises the shared picker for 32 values and sends every picker request either to a selector
 * a test has fixed or to a modal frmAciertos. The window writes the exchange buffer directly. The
 * raw EditarAciertos copies a set into that buffer as 0/1 flags before the picker and copies it
 * back afterwards.
 */
#include "filters/windows/frmAciertos.h"

#include <algorithm>

#include "filters/windows/etiqueta_acierto.h"

namespace mv {

// Eight values a row: 0..15 on the first two rows, 16..31 below them.
frmAciertos::frmAciertos(Aciertos80& seleccion, QWidget* padre)
    : VentanaAciertos(seleccion, kEtiquetas, 8, 15, QStringLiteral("frmAciertos"), padre) {}

void frmAciertos::Activar() {
    VentanaAciertos::Activar();
    // This runs after the base pass, so hiding overrides its enabling: 15 is always hidden, and
    // 16..31 are shown only with Mostrar31aciertos.
    for (int v = 0; v < kEtiquetas; ++v)
        Etiqueta(v)->setVisible(v != 15 && (v < 16 || Mostrar31aciertos));
    // A maximum of exactly 15 becomes 14 because 15 is never offered. A higher maximum, already
    // clamped to 31, is kept.
    if (MaximoAcierto == 15) MaximoAcierto = 14;
}

// Hidden labels take no clicks, so 15 and unshown values cannot be toggled one by one even when
// they are under the maximum.
bool frmAciertos::Ofrecido(int v) const { return !Etiqueta(v)->isHidden(); }

void frmAciertos::Volver() {
    Mostrar31aciertos = false;
    Salir();
}

namespace {
SelectorAciertos& Selector() {
    // Function-local static, built on first use and shared by every call below.
    static SelectorAciertos s;
    return s;
}
}  // namespace

void FijarSelectorAciertos(SelectorAciertos selector) { Selector() = std::move(selector); }

bool SelectorFijado(const QString& titulo, Aciertos80& seleccion, int maximo, bool mostrar31) {
    if (!Selector()) return false;
    Selector()(titulo, seleccion, maximo, mostrar31);
    return true;
}

void ElegirAciertos(QWidget* padre, const QString& titulo, Aciertos80& seleccion, int maximo,
                    bool mostrar31) {
    if (Selector()) {
        Selector()(titulo, seleccion, maximo, mostrar31);
        return;
    }
    // The picker is modal and on the stack: exec() returns only once the window is left, and by
    // then the buffer already holds the choice.
    frmAciertos picker(seleccion, padre);
    picker.lblTitulo->setText(titulo);
    picker.MaximoAcierto = maximo;
    picker.Mostrar31aciertos = mostrar31;
    picker.exec();
}

void EditarAciertos(QWidget* padre, Aciertos80& buffer, const QString& titulo, std::uint8_t* set,
                    std::size_t cuantos, int maximo, bool mostrar31) {
    // cuantos is capped at the buffer's 80 entries. For example, hasta 13 copies 14 entries in and
    // the same 14 back out as 1 or 0.
    cuantos = std::min<std::size_t>(cuantos, buffer.size());
    for (std::size_t v = 0; v < cuantos; ++v) buffer[v] = set[v] == 1 ? 1 : 0;
    ElegirAciertos(padre, titulo, buffer, maximo, mostrar31);
    for (std::size_t v = 0; v < cuantos; ++v) set[v] = buffer[v] == 1 ? 1 : 0;
}

}  // namespace mv
