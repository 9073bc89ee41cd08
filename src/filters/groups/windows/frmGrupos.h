#pragma once
// GRUPOS GENERALES editor: the 400 groups four at a time (block b holds groups 4b-3 to
// 4b), each with its member matches, six allowed-count sets, a name and a switch.
#include <QCheckBox>
#include <QLineEdit>
#include <QToolButton>
#include <array>

#include "filters/groups/windows/rejilla_grupos.h"
#include "filters/windows/editores_patrones_comun.h"
#include "model/definiciones_grupos.h"

namespace mv {
struct Modelo;

class frmGrupos : public VentanaEditorPatron {
    Q_OBJECT
  public:
    explicit frmGrupos(Modelo& modelo, bool soloLectura = false, QWidget* padre = nullptr);

    int Bloque() const { return bloque_; }
    void GuardarBloque();
    void MostrarBloque();
    void MostrarPrimerBloque();
    // The first group that may not be left as it is, with its message; 0 when none.
    int GrupoInvalido(QString& mensaje) const;

  private:
    int Grupo(int i) const { return 4 * (bloque_ - 1) + i; }
    void RefrescarTitulo();
    void IrABloque(int n);
    void IrAGrupoEscrito();
    void Marcar(int i);
    void LimpiarMiembros(int i);
    void Modificar(int q, int i);
    int CalcularMaximoPartidosGrupo(int i);
    void InicializarPantalla();
    void InicializarTodo();
    void CasillaCambiada();
    void LeerFichero(bool reemplazar);
    void Volver();

    DefinicionEditada<DefGruposGenerales> def_;
    int bloque_ = 1;
    bool cargando_ = false;
    RejillaGrupos* rejilla_ = nullptr;
    std::array<QToolButton*, 5> cmdTitulo_{};
    std::array<QLineEdit*, 5> txtNombre_{};
    std::array<QCheckBox*, 5> chkActivar_{};
    QToolButton* cmdMenos_ = nullptr;
    QToolButton* cmdMas_ = nullptr;
    QLineEdit* txtNumero_ = nullptr;
};

}  // namespace mv
