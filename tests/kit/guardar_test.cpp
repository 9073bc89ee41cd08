// The save's file name, once the kit has fixed its extension, is asked about as the save will
// write it, however long its path: a file past the 4,096 bytes the system takes in one path
// is no new file for that.
#include "kit/guardar.h"

#include <QTemporaryDir>
#include <QTest>

#include "kit/dialogos.h"
#include "kit/mensajes.h"
#include "support/carpetas_hondas.h"

using namespace mv;

class GuardarTest : public QObject {
    Q_OBJECT

  private slots:
    // Before, the question was asked through a whole path, which the system refuses past
    // 4,096 bytes: the file was taken for a new one and replaced without a word.
    void AFileReachedPastTheSystemsPathLimitIsAskedAboutBeforeItIsReplaced() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // The deep folders go before the temporary folder removes the rest, even on failure.
        struct Vaciar {
            const QTemporaryDir& dir;
            ~Vaciar() { prueba::Vaciar(prueba::AbrirPorCarpetas(dir.path().toStdString()).fd); }
        } vaciar{dir};
        const std::filesystem::path honda = prueba::Anidar(dir.path().toStdString(), 21, 'c');
        QVERIFY(honda.string().size() > 4096);
        const QString carpeta = QString::fromStdString(honda.string());
        {
            const prueba::Descriptor c = prueba::AbrirPorCarpetas(honda);
            const prueba::Descriptor f(
                ::openat(c.fd, "datos.txt", O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644));
            QVERIFY(f.fd >= 0);
        }
        MensajesGuion guion;
        DialogosGuion dialogos;
        dialogos.Devolver(carpeta + "/datos.TXT");
        QCOMPARE(GuardarConExtension(nullptr, "Guardar", "F|*.TXT|", "", ".txt"), QString());
        QCOMPARE(guion.Cajas().size(), size_t(1));
        QVERIFY(guion.Cajas()[0].pregunta);
        QVERIFY(guion.Cajas()[0].texto.contains("DATOS.TXT", Qt::CaseInsensitive));
        // A new name there is not asked about.
        dialogos.Devolver(carpeta + "/nuevo.TXT");
        QCOMPARE(GuardarConExtension(nullptr, "Guardar", "F|*.TXT|", "", ".txt"),
                 carpeta + "/nuevo.txt");
        QCOMPARE(guion.Cajas().size(), size_t(1));
    }
};

QTEST_MAIN(GuardarTest)
#include "guardar_test.moc"
