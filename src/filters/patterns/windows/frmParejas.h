#pragma once
// PAREJAS editor: "Parejas Naturales" (the fixed and the overlapping pairs of matches)
// and "Parejas por Partido" (20 groups of pairs in the player's match order, whose pair
// kinds are coloured into six subgroups with allowed counts).
#include <QCheckBox>
#include <array>

#include "filters/patterns/windows/tira_paneles.h"
#include "filters/windows/editores_patrones_comun.h"
#include "model/definiciones_patrones.h"

namespace mv {
struct Modelo;

class frmParejas : public VentanaEditorPatron {
    Q_OBJECT
  public:
    explicit frmParejas(Modelo& modelo, bool soloLectura = false, QWidget* padre = nullptr);

    // Back colour of a subgroup 0..6 (0 = none, white).
    static QColor ColorSubgrupo(int s);

    void MostrarFiltroParejas();
    void MostrarGrupoParejas();
    void GuardarGrupoParejas();
    void LeerColoresParejas();
    void PintarColoresParejas();
    bool ValidarParejasPorPartido();
    // The checks of the return image: true when the window may be left.
    bool Validar();

  protected:
    bool eventFilter(QObject* o, QEvent* e) override;

  private:
    QWidget* CrearNaturales();
    QWidget* CrearPorPartido();
    void ModificarPareja(int mitad, int k);  // mitad 0 fixed, 1 overlapping; kind 1..9
    void ModificarNumero(int mitad);
    void ModificarAciertosGrupo(int s);  // subgroup 1..6
    void CambiarConjuntos(int mitad);
    void MostrarConjuntos(int mitad);
    void InicializarMitad(int mitad);
    void InicializarFila(int p);  // pair 1..7
    void InicializarTodo();
    void CambiarGrupo(int paso);
    void SalirOrden(int n);  // position 1..14
    void PulsarEtiqueta(int p, int k);
    void PintarEtiqueta(QLabel* l, int s);
    int SubgrupoDeEtiqueta(const QLabel* l) const;  // -1 for a colour of no subgroup
    QString NombrePartido(int partido) const;
    void Volver();

    DefinicionEditada<DefParejas> def_;  // the model's, or a read-only opening's copy

    TiraPaneles* tira_ = nullptr;

    std::array<std::array<QLineEdit*, 10>, 2> cajas_{};
    std::array<QCheckBox*, 2> chkConjuntos_{};
    std::array<QLineEdit*, 2> txtNumero_{};
    std::array<std::array<QWidget*, 4>, 2> conjuntos_{};
    QCheckBox* chkPLENO_ = nullptr;

    QLabel* lblTitulo_ = nullptr;
    QToolButton* cmdMenos_ = nullptr;
    QToolButton* cmdMas_ = nullptr;
    std::array<QLineEdit*, 15> txtOrden_{};
    std::array<QLabel*, 15> lblPartidos_{};
    std::array<std::array<QLabel*, 10>, 8> lblPareja_{};  // [pair 1..7][kind 1..9]
    std::array<QLineEdit*, 7> txtAciertosGrupo_{};        // [subgroup 1..6]
    std::array<std::int16_t, 15> orden_{};                // working copy, positions 1..14
};

}  // namespace mv
