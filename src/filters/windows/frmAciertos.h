#pragma once
// The allowed-count picker "ACIERTOS": one label per value 0..31, TODOS, NINGUNO and
// VOLVER. It edits the opener's exchange buffer in place; it has no other result.
//
// Calling protocol: write the set into the buffer, set lblTitulo's text, MaximoAcierto
// (and Mostrar31aciertos for values above 15), exec(), read the buffer back. The value
// 15 is never offered; entries above the maximum are never touched.
#include <array>
#include <functional>

#include "filters/windows/selector_aciertos.h"

namespace mv {

class frmAciertos : public VentanaAciertos {
    Q_OBJECT
  public:
    static constexpr int kEtiquetas = 32;

    // Highest value defaults to 15, 0..31 (a 15 becomes 14 when the window shows).
    explicit frmAciertos(Aciertos80& seleccion, QWidget* padre = nullptr);

    // Shows the values 16..31; VOLVER sets it back to false.
    bool Mostrar31aciertos = false;

  protected:
    void Activar() override;
    bool Ofrecido(int v) const override;
    void Volver() override;
};

// Runs the picker on `seleccion` (values 0..maximo) and waits for it to be left.
void ElegirAciertos(QWidget* padre, const QString& titulo, Aciertos80& seleccion, int maximo,
                    bool mostrar31 = false);
// Tests replace the picker with a function that plays the player's part; an empty
// function restores the real picker.
using SelectorAciertos =
    std::function<void(const QString& titulo, Aciertos80& seleccion, int maximo, bool mostrar31)>;
void FijarSelectorAciertos(SelectorAciertos selector);
// Plays the picker through the selector a test fixed; false when none is fixed.
bool SelectorFijado(const QString& titulo, Aciertos80& seleccion, int maximo,
                    bool mostrar31 = false);

// Edits entries 0..hasta of `set` through the picker, `buffer` being the opener's
// exchange buffer. Returns when the picker has been left; the set then holds 1 where
// the buffer holds 1 and 0 elsewhere in that range.
template <std::size_t N>
void EditarAciertos(QWidget* padre, Aciertos80& buffer, const QString& titulo,
                    std::array<std::uint8_t, N>& set, int maximo, bool mostrar31 = false,
                    std::size_t hasta = N - 1);

// Non-template core of EditarAciertos over a raw range.
void EditarAciertos(QWidget* padre, Aciertos80& buffer, const QString& titulo, std::uint8_t* set,
                    std::size_t cuantos, int maximo, bool mostrar31);

template <std::size_t N>
void EditarAciertos(QWidget* padre, Aciertos80& buffer, const QString& titulo,
                    std::array<std::uint8_t, N>& set, int maximo, bool mostrar31,
                    std::size_t hasta) {
    static_assert(N <= 80);
    EditarAciertos(padre, buffer, titulo, set.data(), hasta < N ? hasta + 1 : N, maximo, mostrar31);
}

// The text a filter editor shows for a set: the raised values ascending, "," between.
template <std::size_t N>
QString TextoAciertos(const std::array<std::uint8_t, N>& set) {
    return QString::fromStdString(ListaValores(set));
}

}  // namespace mv
