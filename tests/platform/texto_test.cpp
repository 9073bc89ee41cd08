#include "platform/texto.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include "support/carpeta_temporal.h"

namespace mv {

TEST(Texto, Cp1252AndUtf8RoundTrip) {
    const std::string cp =
        "Espa\xF1"
        "a \x80 \xBF";
    const std::string u = Cp1252AUtf8(cp);
    EXPECT_EQ(u, "España € ¿");
    EXPECT_EQ(Utf8ACp1252(u), cp);
    EXPECT_TRUE(EsUtf8(u));
    EXPECT_FALSE(EsUtf8(cp));
}

TEST(Texto, SplitsEveryLineEnd) {
    EXPECT_EQ(PartirLineas("a\r\nb\nc\rd"), (std::vector<std::string>{"a", "b", "c", "d"}));
    EXPECT_EQ(PartirLineas("a\n\nb\n"), (std::vector<std::string>{"a", "", "b"}));
}

TEST(Texto, ReadingAFolderOrAMissingFileFailsCleanly) {
    std::string t, e;
    EXPECT_FALSE(LeerTexto(std::filesystem::temp_directory_path(), t, e));
    EXPECT_FALSE(e.empty());
    EXPECT_FALSE(LeerTexto("/no/such/file.txt", t, e));
}

TEST(Texto, SafeSaveReplacesOnlyWhenComplete) {
    const auto dir = std::filesystem::temp_directory_path() / "mv_texto_test";
    std::filesystem::create_directories(dir);
    const auto f = dir / "a.txt";
    std::string e;
    ASSERT_TRUE(EscribirFicheroSeguro(f, "uno", e));
    ASSERT_TRUE(EscribirFicheroSeguro(f, "dos", e));
    std::string t;
    ASSERT_TRUE(LeerTexto(f, t, e));
    EXPECT_EQ(t, "dos");
    // A folder that does not exist: failure reported, nothing left behind.
    EXPECT_FALSE(EscribirFicheroSeguro(dir / "no" / "b.txt", "x", e));
    std::filesystem::remove_all(dir);
}

}  // namespace mv

namespace mv {
namespace {

class TextoFicheros : public prueba::CarpetaTemporal {};

TEST_F(TextoFicheros, ByteOrderMarkWithBrokenBytesNeverPassesRawBytesOn) {
    // After the mark: valid sequences stay, other bytes read as their code-page character.
    EXPECT_EQ(TextoAUtf8("\xEF\xBB\xBF"
                         "Ca\xF1"
                         "a \xC3\xB1 \x80\xFF\xC3"),
              "Caña ñ €ÿÃ");
    EXPECT_TRUE(EsUtf8(TextoAUtf8("\xEF\xBB\xBF\xED\xA0\x80 \xF4\x90\x80\x80")));
    EXPECT_EQ(TextoAUtf8("\xEF\xBB\xBF\xF0\x9F\x98\x80"), "\xF0\x9F\x98\x80");
    // Surrogates and code points past U+10FFFF are not UTF-8.
    EXPECT_FALSE(EsUtf8("\xED\xA0\x80"));
    EXPECT_FALSE(EsUtf8("\xF4\x90\x80\x80"));
}

TEST_F(TextoFicheros, WholeFileReadersStopAtTheirLimit) {
    const auto f = Escribir("grande.txt", std::string(5000, 'a'));
    std::string t, e;
    EXPECT_FALSE(LeerTexto(f, t, e, 4096));
    EXPECT_NE(e.find("demasiado grande"), std::string::npos) << e;
    EXPECT_TRUE(t.empty());
    ASSERT_TRUE(LeerTexto(f, t, e, 5000));
    EXPECT_EQ(t.size(), 5000u);
    // A device that never ends is read only up to the limit.
    EXPECT_FALSE(LeerFichero("/dev/zero", t, e, 1 << 20));
}

TEST_F(TextoFicheros, LineReaderKeepsOnlyWhatItWasAskedFor) {
    struct Caso {
        const char* nombre;
        std::string bytes;
        LimitesLineas lim;
        std::vector<std::string> lineas;
        bool mas, grande;
        std::size_t cortada;
    };
    const auto npos = std::string::npos;
    const Caso casos[] = {
        {"pocas", "a\r\nb\nc\rd", {10, 8, 1000}, {"a", "b", "c", "d"}, false, false, npos},
        {"fin de linea final", "a\r\n", {10, 8, 1000}, {"a"}, false, false, npos},
        {"justas", "a\nb\n", {2, 8, 1000}, {"a", "b"}, false, false, npos},
        {"sobran", "a\nb\nc", {2, 8, 1000}, {"a", "b"}, true, false, npos},
        {"CR LF partido", "a\r\nb", {1, 8, 1000}, {"a"}, true, false, npos},
        {"larga", "abcdefghij\nk", {5, 4, 1000}, {"abcd", "k"}, false, false, 0},
        // A cut never leaves half of a UTF-8 character ("ñ" is two bytes).
        {"corte UTF-8", "abc\xC3\xB1xyz\n", {5, 4, 1000}, {"abc"}, false, false, 0},
        {"UTF-8 entero", "ab\xC3\xB1xyz\n", {5, 4, 1000}, {"ab\xC3\xB1"}, false, false, 0},
        {"sin fin de linea", std::string(3000, 'x'), {5, 4, 1000}, {}, false, true, npos},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        LineasLeidas l;
        std::string e;
        ASSERT_TRUE(LeerLineas(Escribir("f.txt", c.bytes), c.lim, l, e)) << e;
        EXPECT_EQ(l.lineas, c.lineas);
        EXPECT_EQ(l.masLineas, c.mas);
        EXPECT_EQ(l.demasiadoGrande, c.grande);
        EXPECT_EQ(l.primeraCortada, c.cortada);
    }
    LineasLeidas l;
    std::string e;
    EXPECT_FALSE(LeerLineas(dir_, {1, 1, 1}, l, e));
    EXPECT_FALSE(LeerLineas(dir_ / "no.txt", {1, 1, 1}, l, e));
    EXPECT_EQ(e, "el fichero o la carpeta no existe");
    // A device that never ends stops at the byte budget.
    ASSERT_TRUE(LeerLineas("/dev/zero", {14, 256, 1 << 16}, l, e));
    EXPECT_TRUE(l.demasiadoGrande);
}

TEST_F(TextoFicheros, SaveOverASymbolicLinkWritesTheFileItPointsTo) {
    const auto real = Escribir("real.txt", "viejo");
    std::filesystem::create_directories(dir_ / "sub");
    std::filesystem::create_symlink("../real.txt", dir_ / "sub" / "enlace.txt");
    std::string e, t;
    ASSERT_TRUE(EscribirFicheroSeguro(dir_ / "sub" / "enlace.txt", "nuevo", e)) << e;
    EXPECT_TRUE(std::filesystem::is_symlink(dir_ / "sub" / "enlace.txt"));
    ASSERT_TRUE(LeerTexto(real, t, e));
    EXPECT_EQ(t, "nuevo");
    // A dangling link gets the file it names created.
    std::filesystem::create_symlink("creado.txt", dir_ / "colgante.txt");
    ASSERT_TRUE(EscribirFicheroSeguro(dir_ / "colgante.txt", "x", e)) << e;
    EXPECT_TRUE(
        std::filesystem::is_regular_file(std::filesystem::symlink_status(dir_ / "creado.txt")));
}

TEST_F(TextoFicheros, SaveKeepsTheTargetsPermissions) {
    namespace fs = std::filesystem;
    for (const auto permisos : {fs::perms::owner_read | fs::perms::owner_write,
                                fs::perms::owner_all | fs::perms::group_read}) {
        const auto f = Escribir("p.txt", "a");
        fs::permissions(f, permisos);
        std::string e;
        ASSERT_TRUE(EscribirFicheroSeguro(f, "b", e)) << e;
        EXPECT_EQ(fs::status(f).permissions(), permisos);
    }
}

TEST_F(TextoFicheros, FailedSaveSaysWhyInSpanishAndLeavesNothingBehind) {
    const auto viejo = Escribir("viejo.txt", "intacto");
    std::string e;
    EXPECT_FALSE(EscribirFicheroSeguro(dir_ / "no" / "b.txt", "x", e));
    EXPECT_EQ(e, "el fichero o la carpeta no existe");
    EXPECT_FALSE(EscribirFicheroSeguro(viejo / "b.txt", "x", e));
    EXPECT_EQ(e, "una parte de la ruta no es una carpeta");
    EXPECT_FALSE(EscribirFicheroSeguro(dir_, "x", e));
    EXPECT_EQ(e, "la ruta es una carpeta, no un fichero");

    // A write that fails part-way (here the file size limit, as a full disk would)
    // removes its temporary file and keeps the old file.
    struct rlimit antes {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &antes), 0);
    const auto senal = ::signal(SIGXFSZ, SIG_IGN);
    struct rlimit poco = antes;
    poco.rlim_cur = 4096;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &poco), 0);
    const bool escrito = EscribirFicheroSeguro(viejo, std::string(100000, 'z'), e);
    ::setrlimit(RLIMIT_FSIZE, &antes);
    ::signal(SIGXFSZ, senal);
    EXPECT_FALSE(escrito);
    EXPECT_EQ(e, "el fichero supera el tamaño máximo permitido");
    std::string t;
    ASSERT_TRUE(LeerTexto(viejo, t, e));
    EXPECT_EQ(t, "intacto");
    int ficheros = 0;
    for ([[maybe_unused]] const auto& x : std::filesystem::directory_iterator(dir_)) ++ficheros;
    EXPECT_EQ(ficheros, 1);

    EXPECT_EQ(TextoErrorSistema(ENOSPC), "no queda espacio en el disco");
    EXPECT_EQ(TextoErrorSistema(EACCES), "no tiene permiso para acceder a ese fichero o carpeta");
    EXPECT_EQ(TextoErrorSistema(EROFS), "el disco es de solo lectura");
}

std::vector<std::string> Nombres(const std::filesystem::path& carpeta) {
    std::vector<std::string> n;
    for (const auto& x : std::filesystem::directory_iterator(carpeta))
        n.push_back(x.path().filename().string());
    std::sort(n.begin(), n.end());
    return n;
}

// Waits until process `pid` holds a file of `carpeta` open (a save's temporary, named or
// not); false when that never showed within two seconds.
bool EsperarFicheroAbierto(pid_t pid, const std::filesystem::path& carpeta) {
    const std::string prefijo = carpeta.string() + "/";
    const auto fdPid = std::filesystem::path("/proc") / std::to_string(pid) / "fd";
    const auto hasta = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (std::chrono::steady_clock::now() < hasta) {
        std::error_code ec;
        for (std::filesystem::directory_iterator it(fdPid, ec), fin; !ec && it != fin;
             it.increment(ec)) {
            std::error_code ecEnlace;
            const auto destino = std::filesystem::read_symlink(it->path(), ecEnlace);
            if (!ecEnlace && destino.string().rfind(prefijo, 0) == 0) return true;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return false;
}

// A save killed part-way leaves the old file whole and no temporary in the player's folder.
TEST_F(TextoFicheros, KilledSaveLeavesTheOldFileWholeAndNoTemporary) {
    const auto f = Escribir("base.xml", "viejo");
    const std::string nuevo(std::size_t{64} << 20, 'n');
    int cortadas = 0;
    for (int vuelta = 0; vuelta < 4; ++vuelta) {
        const pid_t hijo = ::fork();
        ASSERT_GE(hijo, 0);
        if (hijo == 0) {
            std::string e;
            EscribirFicheroSeguro(f, nuevo, e);
            ::_exit(0);
        }
        cortadas += EsperarFicheroAbierto(hijo, dir_);
        ::kill(hijo, SIGKILL);
        int estado = 0;
        ASSERT_EQ(::waitpid(hijo, &estado, 0), hijo);
        EXPECT_EQ(Nombres(dir_), std::vector<std::string>{"base.xml"});
        std::string t, e;
        ASSERT_TRUE(LeerFichero(f, t, e, nuevo.size()));
        EXPECT_TRUE(t == "viejo" || t == nuevo) << t.size();
        ASSERT_TRUE(EscribirFicheroSeguro(f, "viejo", e)) << e;
        EXPECT_EQ(Nombres(dir_), std::vector<std::string>{"base.xml"});
    }
    EXPECT_GT(cortadas, 0);  // some kill came while the save was writing
}

// Named temporaries that killed saves left (where the file system cannot write without a
// name) go at the next save into their folder, whichever file they were for; those of a
// running process and files not of ours stay.
TEST_F(TextoFicheros, NextSaveRemovesTheFoldersDeadTemporaries) {
    const auto f = Escribir("base.xml", "viejo");
    // Process ids above the system's maximum belong to no process.
    Escribir(".base.xml.2147483646.marvento~", std::string(1000, 'm'));
    Escribir(".base.xml.bak.2147483646.marvento~", "de otro fichero");
    Escribir(".premios.xml.2147483645.marvento~", "de otro fichero");
    Escribir(".base.xml." + std::to_string(::getppid()) + ".marvento~", "de un proceso vivo");
    Escribir("otro.2147483646.marvento~", "no es nuestro: sin punto inicial");
    std::string e;
    ASSERT_TRUE(EscribirFicheroSeguro(f, "nuevo", e)) << e;
    EXPECT_EQ(Nombres(dir_),
              (std::vector<std::string>{".base.xml." + std::to_string(::getppid()) + ".marvento~",
                                        "base.xml", "otro.2147483646.marvento~"}));
}

TEST_F(TextoFicheros, StartUpRemovesOnlyTheLeftoversOfDeadProcesses) {
    // Process ids above the system's maximum belong to no process.
    Escribir(".a.txt.2147483646.marvento~", "muerto");
    Escribir(".b.txt." + std::to_string(::getpid()) + ".marvento~", "vivo");
    Escribir("c.txt.2147483646.marvento~", "no es nuestro: sin punto inicial");
    Escribir(".d.txt.marvento~", "no es nuestro: sin proceso");
    Escribir("e.txt", "del jugador");
    EXPECT_EQ(LimpiarTemporalesHuerfanos(dir_), 1);
    EXPECT_FALSE(std::filesystem::exists(dir_ / ".a.txt.2147483646.marvento~"));
    int ficheros = 0;
    for ([[maybe_unused]] const auto& x : std::filesystem::directory_iterator(dir_)) ++ficheros;
    EXPECT_EQ(ficheros, 4);
    EXPECT_EQ(LimpiarTemporalesHuerfanos(dir_ / "no"), 0);
}

}  // namespace
}  // namespace mv
