#pragma once
// The frame the pattern, sequence and reserve editors share: the opening (also
// read-only, on a copy of the definitions that goes with the window), the base display
// with its panel of team names, the caption with the count of groups in use, paging with
// "+" and "-", the loads from a base file, the change mark and the way out. Each editor
// says what it shows, stores and validates for one group.
#include <QGridLayout>
#include <QVBoxLayout>
#include <array>
#include <functional>
#include <optional>

#include "filters/windows/columna_signos.h"
#include "filters/windows/editores_patrones_comun.h"
#include "kit/etiqueta.h"

class QToolButton;

class QCheckBox;
class QToolButton;

namespace mv {

struct MarcoConfig {
    QString titulo;         // caption before the count, ending in a blank
    int grupos = 20;        // 0: no paging (RESERVAS)
    QString etiquetaGrupo;  // name of the group label
    bool conBase = true;    // base display, BASE button and team panel
    bool conAnadir = true;  // "Añadir datos al Filtro"
    // After a successful addition: the current group shown again, not group 1.
    bool anadirMuestraActual = false;
};

class MarcoEditor : public VentanaEditorPatron {
    Q_OBJECT
  public:
    int GrupoMostrado() const { return grupo_; }

  protected:
    MarcoEditor(Modelo& modelo, int filtro, const MarcoConfig& config, bool soloLectura,
                QWidget* padre);

    // Called at the end of the editor's constructor: shows group 1 and the caption, and
    // disables what a read-only opening may not use.
    void Terminar();

    // The definitions being edited: the model's, or a read-only opening's copy.
    DefinicionesFiltros& Defs() { return *defs_; }
    const Combinacion& Comb() const { return modelo_.comb; }

    // Rows 1..14 are matches 1..14 (columns 0 and 1: number and base signs; column 2 the
    // team names); row 0 holds headings; the editor's controls go from column
    // kColumnaLibre on.
    static constexpr int kColumnaLibre = 3;
    QGridLayout* Partidos() const { return partidos_; }
    // The "M" image over the free column and the group's fourteen match boxes
    // "chkActivado_i" beneath it (`marcadas`: they start ticked). A box clicked, or all of
    // them ticked or unticked by "M" (not when read-only), calls `alMarcar`.
    QToolButton* CasillasPartidos(std::array<QCheckBox*, 14>& casillas, bool marcadas,
                                  std::function<void()> alMarcar);
    QVBoxLayout* Zona() const { return zona_; }  // the editor's own controls
    QVBoxLayout* Imagenes() const { return imagenes_; }

    // Shows the current group (the editor's variable already set).
    virtual void Cargar() = 0;
    // Stores the shown group into the definition.
    virtual void Guardar() {}
    // Whether the shown group may be left by paging, adding or returning: judged on the
    // screen before the store, or on the stored group after it.
    virtual bool ValidarPantalla() { return true; }
    virtual bool ValidarGrupo() { return true; }
    // Whether the window may be left (after the store).
    virtual bool ValidarTodo() { return true; }
    // The editor's current-group variable.
    virtual std::int16_t& Actual() = 0;

    void IrAlGrupo(int g);
    void ActualizarTitulo();
    void Marcar() { MarcarCambio(); }
    // An edit the check reads that leaves the filter's switch as it is.
    void MarcarSoloCambios() {
        if (!SoloLectura()) modelo_.cambiosFiltros = true;
    }

  private:
    void Paginar(int paso);
    void Volver();
    // "Abrir Filtro" (replacing) and "Añadir datos al Filtro" (adding) from a base file.
    void CargarDesdeBase(bool reemplazar);

    MarcoConfig config_;
    std::optional<DefinicionesFiltros> copia_;
    DefinicionesFiltros* defs_;
    int grupo_ = 1;
    QGridLayout* partidos_ = nullptr;
    QVBoxLayout* zona_ = nullptr;
    QVBoxLayout* imagenes_ = nullptr;
    QLabel* etiquetaGrupo_ = nullptr;
    QToolButton* mas_ = nullptr;
    QToolButton* menos_ = nullptr;
    QWidget* nombres_ = nullptr;
};

// Writes a flag row as a filter editor shows it ("0,2,3"), values 0..hasta.
template <std::size_t N>
QString ListaAciertos(const std::array<std::uint8_t, N>& a, int hasta = int(N) - 1) {
    return ui_patrones::TextoLista(a, hasta);
}

}  // namespace mv
