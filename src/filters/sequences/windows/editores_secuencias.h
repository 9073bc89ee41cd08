/*
 * Declares this family's editor windows, each deriving from MarcoEditor and overriding its hooks.
 * Actual returns a reference to the field holding the current group, which is the stored
 * definition's field in every editor except frmReservas. The check hook differs by editor: IF
 * THEN, DIFERENCIAS and RESERVAS override ValidarTodo, COINCIDENCIAS overrides ValidarGrupo,
 * SECUENCIAS overrides ValidarPantalla, and FIGURAS and DIBUJOS override none. frmReservas has an
 * empty Cargar, no Guardar, and an Actual that points at a member of its own.
 */
#pragma once
// The editors of COINCIDENCIAS, DIFERENCIAS, SECUENCIAS, FIGURAS X-2, RESERVAS,
// DIBUJOS DE VARIANTES and IF THEN, each on the shared frame.
#include <QComboBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <vector>

#include "filters/sequences/windows/marco_editor.h"

// A forward declaration is enough because the classes below hold QCheckBox only through pointers.
class QCheckBox;

namespace mv {

class frmIfThen : public MarcoEditor {
    Q_OBJECT
  public:
    // soloLectura defaults to false and padre to null, so an editor opens editable and without a
    // parent unless told otherwise.
    explicit frmIfThen(Modelo& modelo, bool soloLectura = false, QWidget* padre = nullptr);

  protected:
    void Cargar() override;
    void Guardar() override;
    bool ValidarTodo() override;
    // Returns the stored field itself, so a change made through the reference lands in the
    // definition.
    std::int16_t& Actual() override { return Defs().ifThen.IfThenGrupoActual; }

  private:
    void Modificar(int i);
    void MostrarAciertos();
    // Index 0 is the IF column and index 1 the THEN column; aciertos_ follows the same order.
    ColumnaSignos* columnas_[2] = {};
    QLineEdit* aciertos_[2] = {};
};

class frmDiferencias : public MarcoEditor {
    Q_OBJECT
  public:
    explicit frmDiferencias(Modelo& modelo, bool soloLectura = false, QWidget* padre = nullptr);

  protected:
    void Cargar() override;
    void Guardar() override;
    bool ValidarTodo() override;
    std::int16_t& Actual() override { return Defs().diferencias.DiferenciasGrupoActual; }

  private:
    void PintarCuenta(EtiquetaClic* l, bool elegida);
    ColumnaSignos* columnas_[2] = {};
    // Indexed by the size of the difference; negativas_[0] stays null because no -0 label exists.
    std::array<EtiquetaClic*, 16> positivas_{};
    std::array<EtiquetaClic*, 16> negativas_{};
};

class frmCoincidencias : public MarcoEditor {
    Q_OBJECT
  public:
    explicit frmCoincidencias(Modelo& modelo, bool soloLectura = false, QWidget* padre = nullptr);

  protected:
    void Cargar() override;
    void Guardar() override;
    bool ValidarGrupo() override;
    std::int16_t& Actual() override { return Defs().coincidencias.CoincidenciasGrupoActual; }

  private:
    void Agregar();
    void Modificar();
    QComboBox* partido1_ = nullptr;
    QComboBox* partido2_ = nullptr;
    QListWidget* lista_ = nullptr;
    QLineEdit* aciertos_ = nullptr;
};

class frmFiguras : public MarcoEditor {
    Q_OBJECT
  public:
    explicit frmFiguras(Modelo& modelo, bool soloLectura = false, QWidget* padre = nullptr);
    // Whether the ticked matches can produce the figure (x X and d 2).
    bool Ofrecida(int x, int d) const;

  protected:
    void Cargar() override;
    void Guardar() override;
    std::int16_t& Actual() override { return Defs().figuras.FigurasGrupoActual; }

  private:
    void PintarFiguras();
    void Todas(std::uint8_t valor);
    std::array<QCheckBox*, 14> partidos_{};
    std::array<std::array<EtiquetaClic*, 15>, 15> figuras_{};  // [d][x]
    std::array<std::array<bool, 15>, 15> ofrecidas_{};         // [x][d]
    bool cargando_ = false;
};

class frmDibujosVariantes : public MarcoEditor {
    Q_OBJECT
  public:
    explicit frmDibujosVariantes(Modelo& modelo, bool soloLectura = false,
                                 QWidget* padre = nullptr);
    int VariantesBase() const { return variantesBase_; }
    // The drawings of the family of N, in the window's order.
    static std::vector<std::string> Familia(int n);

  protected:
    void Cargar() override;
    void Guardar() override;
    std::int16_t& Actual() override { return Defs().dibujos.DibujosGrupoActual; }

  private:
    void Pintar(EtiquetaClic* l, int estado);  // 0 not selected, 1 selected, 2 out of reach
    void Todos(bool seleccionar);
    std::array<QCheckBox*, 14> partidos_{};
    QComboBox* tipo_ = nullptr;
    std::array<std::vector<EtiquetaClic*>, 15> dibujos_{};
    std::array<std::vector<bool>, 15> elegidos_{};
    int variantesBase_ = 0;
};

class frmSecuencias : public MarcoEditor {
    Q_OBJECT
  public:
    explicit frmSecuencias(Modelo& modelo, bool soloLectura = false, QWidget* padre = nullptr);

  protected:
    void Cargar() override;
    void Guardar() override;
    bool ValidarPantalla() override;
    std::int16_t& Actual() override { return Defs().secuencias.SecuenciasGrupoActual; }

  private:
    void GuardarGrupo();
    void Compactar();
    void MostrarConjuntos();
    void Veces(int k);
    void ModificarGrupo();
    void LimpiarSecuencia(int k);
    void LimpiarGrupo();
    void LimpiarTodo();
    std::array<std::array<QComboBox*, 8>, 9> filas_{};
    std::array<QLineEdit*, 9> veces_{};
    std::array<QCheckBox*, 14> partidos_{};
    QComboBox* solapadas_ = nullptr;
    QComboBox* reservas_ = nullptr;
    QLineEdit* aciertos_ = nullptr;
};

class frmReservas : public MarcoEditor {
    Q_OBJECT
  public:
    explicit frmReservas(Modelo& modelo, bool soloLectura = false, QWidget* padre = nullptr);

  protected:
    void Cargar() override {}
    bool ValidarTodo() override;
    // Returns a member of the window rather than a stored field, so the group number it holds,
    // starting at 1, is not saved with the definitions.
    std::int16_t& Actual() override { return sinGrupo_; }

  private:
    void ContarReservas();
    void Modificar(int i);
    void Detalle(int i);
    std::array<int, 11> miembros_{};
    std::array<QToolButton*, 10> titulos_{};
    std::array<QLabel*, 10> numeros_{};
    std::array<QLineEdit*, 10> aciertos_{};
    QWidget* detalle_ = nullptr;
    QPlainTextEdit* textoDetalle_ = nullptr;
    std::int16_t sinGrupo_ = 1;
};

}  // namespace mv
