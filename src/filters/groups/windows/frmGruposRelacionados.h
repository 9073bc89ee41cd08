#pragma once
// GRUPOS RELACIONADOS editor: one group at a time, its four subgroups of matches, its
// four conditions (six allowed-count sets each) and its link to a RESERVAS group.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <array>

#include "filters/groups/windows/rejilla_grupos.h"
#include "filters/windows/editores_patrones_comun.h"
#include "model/definiciones_grupos.h"

namespace mv {
struct Modelo;

class frmGruposRelacionados : public VentanaEditorPatron {
    Q_OBJECT
  public:
    explicit frmGruposRelacionados(Modelo& modelo, bool soloLectura = false,
                                   QWidget* padre = nullptr);

    int GrupoActual() const { return g_; }
    void GuardarGrupoRelacionadoDePantalla();
    // The first group that may not be left as it is, with its message; 0 when none.
    int GrupoInvalido(QString& mensaje) const;
    // Moves the filled subgroups of every group to its first slots, in their order.
    static void CompactarSubgrupos(DefGruposRelacionados& d);

  private:
    void CargarGrupoRelacionadoEnPantalla();
    void MostrarGrupoRelacionado();
    void IrAlPrimerGrupoRelacionado();
    void RefrescarTitulo();
    void IrAGrupo(int n);
    void IrAGrupoEscrito();
    void LimpiarSubgrupo(int s);
    void Modificar(int q, int c);
    int CalcularMaximoPartidosGrupo();
    void InicializarGrupo();
    void InicializarTodo();
    void LeerFichero(bool reemplazar);
    void Volver();

    DefinicionEditada<DefGruposRelacionados> def_;
    int g_ = 1;
    bool cargando_ = false;
    RejillaGrupos* rejilla_ = nullptr;
    std::array<QToolButton*, 5> cmdSubgrupo_{};
    QComboBox* cboReservas_ = nullptr;
    QLabel* lblNumeroGrupo_ = nullptr;
    QToolButton* cmdMenos_ = nullptr;
    QToolButton* cmdMas_ = nullptr;
    QLineEdit* txtNumero_ = nullptr;
};

}  // namespace mv
