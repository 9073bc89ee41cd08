#pragma once
// The common ground of the main-window tests: a program folder of their own, a fresh model
// and window for every test, and short ways to reach, click and wait on the controls. Each
// test class derives from it, keeps Q_OBJECT and its own slots, and calls the steps below
// from its initTestCase, init and cleanup.
#include <QByteArray>
#include <QFile>
#include <QLabel>
#include <QObject>
#include <QString>
#include <QTemporaryDir>
#include <QTest>
#include <cstdint>
#include <initializer_list>

#include "app/windows/frmCondici.h"
#include "common/columna.h"
#include "common/formato.h"
#include "kit/escritorio.h"
#include "platform/carpeta.h"
#include "support/esperas_ventana.h"
#include "support/plazo.h"

namespace mv::prueba {

// A column from its first bytes (sign codes, then the Pleno code); the rest stay 0.
inline Columna Col(std::initializer_list<int> signos) {
    Columna c{};
    int i = 0;
    for (int s : signos) c[i++] = std::uint8_t(s);
    return c;
}

class VentanaPrincipal : public QObject {
  protected:
    QTemporaryDir dir_;
    Modelo* modelo_ = nullptr;
    frmCondici* w_ = nullptr;

    // For initTestCase: the temporary folder becomes the program folder, with the
    // Spanish separators the expected texts are written in.
    void PrepararPrograma() {
        QVERIFY(dir_.isValid());
        FijarCarpetaPrograma(dir_.path().toStdString());
        Separadores() = {',', '.'};
    }
    // For init: a new model and its window, with no configuration left by an earlier test.
    void AbrirVentana() {
        QFile::remove(dir_.filePath("marvento_CONFIG.txt"));
        modelo_ = new Modelo;
        w_ = new frmCondici(*modelo_);
    }
    // For cleanup: the replaceable engine and URL opener back to the real ones, then the
    // window and its model gone.
    void CerrarVentana() {
        frmCondici::FijarMotor({});
        FijarAbridorUrl({});
        delete w_;
        delete modelo_;
        w_ = nullptr;
        modelo_ = nullptr;
    }
    // A new window over the same model, as the program opens it again.
    void Reabrir() {
        delete w_;
        w_ = new frmCondici(*modelo_);
    }
    // Writes `linea` as the configuration file, then opens the window again so it reads it.
    void ConConfiguracion(const QByteArray& linea) {
        Fichero("marvento_CONFIG.txt", linea);
        Reabrir();
    }
    // Writes `contenido` as the file `nombre` of the program folder; its full path.
    QString Fichero(const QString& nombre, const QByteArray& contenido) {
        const QString ruta = dir_.filePath(nombre);
        QFile f(ruta);
        if (!f.open(QIODevice::WriteOnly)) qFatal("cannot write %s", qPrintable(ruta));
        f.write(contenido);
        return ruta;
    }

    template <class T>
    T* C(const QString& nombre) {
        T* c = w_->findChild<T*>(nombre);
        if (!c) qFatal("no control %s", qPrintable(nombre));
        return c;
    }
    QLabel* L(const QString& n) { return C<QLabel>(n); }
    // Whether a sign or goal label is painted in its chosen state.
    static bool EtiquetaElegida(const QLabel* l) { return l && l->property("elegido").toBool(); }
    void Clic(const QString& n) { QTest::mouseClick(C<QWidget>(n), Qt::LeftButton); }
    // Shown on the (offscreen) screen, which hover and geometry need.
    void Exponer() {
        w_->show();
        QVERIFY(prueba::EsperarExpuesta(w_));
    }
    // Two bets of a base whose first match is a double, with a Pleno al 15, in the window
    // as a finished run leaves them.
    void DosApuestas() {
        modelo_->comb.base.signos[0] = {true, true, false};
        modelo_->comb.base.plenoGoles = "2-1";
        modelo_->ApuestasCondicionadas = {Col({0}), Col({1})};
        modelo_->NumeroApuestas = 2;
        w_->MostrarBase();
        w_->RefrescarResultados();
    }
    // Shown and active, which keyboard focus needs.
    void Mostrar() {
        Exponer();
        w_->activateWindow();
        QVERIFY(prueba::EsperarActiva(w_));
    }
    // Until a run or an import in the background has ended.
    void Esperar() { QTRY_VERIFY_WITH_TIMEOUT(!w_->EnProceso(), kPlazoEventoMs); }
};

}  // namespace mv::prueba
