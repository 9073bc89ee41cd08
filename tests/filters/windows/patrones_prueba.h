#pragma once
// What the tests of the pattern editors share: a scripted allowed-count picker and small
// ways to find and press the windows' controls by their names.
#include <QAbstractButton>
#include <QLineEdit>
#include <QTest>
#include <deque>
#include <functional>
#include <initializer_list>
#include <vector>

#include "filters/windows/editores_patrones_comun.h"
#include "kit/mensajes.h"
#include "model/combinacion.h"

namespace mv::prueba {

// Plays the player's part in the picker: records each call and, when a choice is
// queued, leaves exactly the chosen values selected among 0..maximo (as NINGUNO and a
// click on each would).
class PickerGuion {
  public:
    struct Llamada {
        QString titulo;
        int maximo;
        bool mostrar31;
        Aciertos80 entrada;
    };
    PickerGuion() {
        FijarSelectorAciertos([this](const QString& t, Aciertos80& sel, int maximo, bool m31) {
            llamadas.push_back({t, maximo, m31, sel});
            if (elecciones_.empty()) return;
            const std::vector<int> valores = elecciones_.front();
            elecciones_.pop_front();
            for (int v = 0; v <= maximo; ++v) sel[v] = 0;
            for (int v : valores)
                if (v <= maximo) sel[v] = 1;
        });
    }
    ~PickerGuion() { FijarSelectorAciertos({}); }
    void Elegir(std::initializer_list<int> valores) { elecciones_.emplace_back(valores); }
    std::vector<Llamada> llamadas;

  private:
    std::deque<std::vector<int>> elecciones_;
};

template <class T = QWidget>
T* Hijo(QWidget* w, const QString& nombre) {
    T* h = w->findChild<T*>(nombre);
    if (!h) qFatal("no control named %s", qPrintable(nombre));
    return h;
}

inline void Pulsar(QWidget* w, const QString& nombre) {
    auto* b = Hijo<QAbstractButton>(w, nombre);
    // A click reaches only a window that is on screen, as the player's would.
    if (!w->window()->isVisible()) w->window()->show();
    QTest::mouseClick(b, Qt::LeftButton);
}

inline QString Texto(QWidget* w, const QString& nombre) {
    return Hijo<QLineEdit>(w, nombre)->text();
}

// Presses the return image of an editor. With no `error` the editor must leave without a
// box; with one, exactly that error box must show and the editor stay open.
inline void ComprobarVolver(QWidget* w, const MensajesGuion& cajas, const QString& error = {}) {
    Pulsar(w, QStringLiteral("cmdVolver"));
    if (error.isEmpty()) {
        QVERIFY(cajas.Cajas().empty());
        QVERIFY(!w->isVisible());
    } else {
        QCOMPARE(cajas.Textos(), QStringList{error});
        QCOMPARE(cajas.Cajas()[0].icono, Icono::Error);
        QVERIFY(w->isVisible());
    }
}

// A read-only opening leaves without a word and the model as it found it: the definition
// unchanged, no change marked and the editor's filter not switched on.
template <class Def>
void ComprobarSalidaSoloLectura(QWidget* w, const MensajesGuion& cajas, const Modelo& m, int filtro,
                                const Def& def, const Def& antes) {
    ComprobarVolver(w, cajas);
    if (QTest::currentTestFailed()) return;
    QCOMPARE(def, antes);
    QVERIFY(!m.cambiosFiltros);
    QVERIFY(!m.comb.chkCondicionar[static_cast<std::size_t>(filtro)]);
}

}  // namespace mv::prueba
