#pragma once
// What the GRUPOS GENERALES and GRUPOS RELACIONADOS editors share: four columns of
// member boxes over the fourteen matches (chkGRU_C1..4, items 0..15: item 0 hidden,
// the "M" toggle's state; item 15 hidden, the Pleno al 15), their "M" buttons, the
// base's signs with the BASE panel of team names, and the six rows of allowed-count
// sets with their "M" picker buttons, one cell per column.
#include <QCheckBox>
#include <QLineEdit>
#include <QToolButton>
#include <QWidget>
#include <array>
#include <functional>

#include "common/aciertos.h"
#include "model/definiciones_grupos.h"

class QFrame;
class QGridLayout;

namespace mv {

struct QuinielaBase;

class RejillaGrupos : public QWidget {
    Q_OBJECT
  public:
    // `cabecera(i, celda)` fills the header cell of column i (1..4) above its boxes.
    RejillaGrupos(QWidget* padre, const std::function<void(int, QGridLayout*, int)>& cabecera,
                  const QString& tituloCondiciones = {});

    QCheckBox* Casilla(int i, int m) const { return chk_[std::size_t(i)][std::size_t(m)]; }
    QLineEdit* Caja(int q, int i) const { return cajas_[std::size_t(q)][std::size_t(i)]; }

    // Items 1..15 of column i into / from a row of member flags.
    void PonerMiembros(int i, const Miembros16& p);
    void LeerMiembros(int i, Miembros16& p) const;
    void Escribir(int q, int i, const Aciertos16& a);  // the list text of a set
    void VaciarCajas();
    void MostrarBase(const QuinielaBase& base);

    // Row labels, tooltips and picker titles of the six quantities.
    static const std::array<const char*, 6> kFilas, kAyudas, kNombres, kTitulos;

  signals:
    void CasillaCambiada();               // a member box changed value
    void MarcarPulsado(int i);            // "M" over column i
    void ModificarPulsado(int q, int i);  // "M" of quantity q (0..5) in column i

  private:
    std::array<std::array<QCheckBox*, 16>, 5> chk_{};
    std::array<std::array<QLineEdit*, 5>, 6> cajas_{};
    QFrame* picTooltip_ = nullptr;
};

// The text of a set: its values 0..15 ascending, "," between.
QString TextoConjunto(const Aciertos16& a);

// The colour of match m's row in the group editors: matches 1-4 and 9-11 light grey, the
// others white, so that the eye finds a match by its block.
QString ColorFilaPartido(int m);

}  // namespace mv
