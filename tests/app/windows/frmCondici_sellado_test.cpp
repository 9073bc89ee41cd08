// The main window's submission image: the refusals in front of it and what it hands to
// the submission window.
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QTest>

#include "app/windows/frmCondici.h"
#include "kit/mensajes.h"
#include "submission/windows/frmVELTORConexionSellado.h"
#include "support/ventana_principal.h"
#include "support/ventanas_modales.h"

using namespace mv;
using prueba::AlAbrirse;
using prueba::Col;

class frmCondiciSelladoTest : public prueba::VentanaPrincipal {
    Q_OBJECT

  private slots:
    void initTestCase() { PrepararPrograma(); }
    void init() { AbrirVentana(); }
    void cleanup() { CerrarVentana(); }

    void WithoutBetsTheImageRefusesAndOpensNothing() {
        MensajesGuion guion;
        QVERIFY(C<QToolButton>("imgSellado")->isEnabled());
        Clic("imgSellado");  // a window that opened would hold the test in its own loop
        QCOMPARE(guion.Textos(), QStringList{"ERROR: NO SE HAN GENERADO TODAS LAS APUESTAS"});
        QCOMPARE(guion.Cajas()[0].titulo, QStringLiteral("MARVENTO"));
        QVERIFY(!w_->findChild<frmVELTORConexionSellado*>());
    }

    void TheWindowGetsTheBetsTheirPriceAndTheGame() {
        ConConfiguracion("PRECIOAPUESTA=1,25\r\nCODIGOPUNTOVENTA=28001\r\n");
        MensajesGuion guion;
        modelo_->cambiosFiltros = false;
        DosApuestas();
        // The image stays usable while the screen is locked.
        w_->BloquearPantalla();
        QVERIFY(C<QToolButton>("imgSellado")->isEnabled());
        w_->DesbloquearPantalla();

        bool visto = false;
        std::int32_t apuestas = 0;
        double importe = 0;
        std::string juego;
        QStringList etiquetas;
        AlAbrirse(
            "mv::frmVELTORConexionSellado",
            [&](QDialog* d) {
                auto* s = static_cast<frmVELTORConexionSellado*>(d);
                apuestas = s->apuestas_VELTOR;
                importe = s->importe_VELTOR;
                juego = s->tipojuego_VELTOR;
                for (const char* n : {"lblCodigoRegistro", "lblApuestas", "lblImporte"})
                    etiquetas << d->findChild<QLabel*>(n)->text();
                QTest::mouseClick(d->findChild<QPushButton*>("cmdSalir"), Qt::LeftButton);
            },
            &visto);
        Clic("imgSellado");
        QVERIFY(visto);
        QVERIFY(guion.Textos().isEmpty());
        QCOMPARE(apuestas, 2);
        QCOMPARE(importe, 2.5);  // two bets at the configured price
        QCOMPARE(juego, std::string("quiniela"));
        QCOMPARE(etiquetas, (QStringList{"Código Registro : 28001", "Apuestas .......: 2",
                                         "Importe ........: 2,50 Euros"}));
        // The bet set was made ready with the Pleno al 15 marked on the window.
        QCOMPARE(modelo_->ApuestasFinales.size(), size_t(2));
        QCOMPARE(int(modelo_->ApuestasFinales[1][0]), 1);
        QCOMPARE(int(modelo_->ApuestasFinales[1][14]), CodificarPlenoGoles("21"));
    }
};

QTEST_MAIN(frmCondiciSelladoTest)
#include "frmCondici_sellado_test.moc"
