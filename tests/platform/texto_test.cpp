#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include "platform/causa.h"
#include "platform/codigo_pagina.h"
#include "platform/codificacion_texto.h"
#include "platform/guardado_atomico.h"
#include "platform/lectura_acotada.h"
#include "support/carpeta_temporal.h"
#include "support/plazo.h"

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

// A text saved as UTF-16 with its mark, in either byte order, becomes the same UTF-8: pairs
// of surrogates join into their character, a lone surrogate or an odd last byte become
// U+FFFD, and nothing else of the text is lost.
TEST(Texto, Utf16WithItsMarkBecomesUtf8InEitherByteOrder) {
    const struct {
        const char* caso;
        std::string le, be;  // the units after the mark
        std::string utf8;
    } casos[] = {
        {"ASCII and accents", std::string("a\0\xE9\0\xAC\x20", 6),
         std::string("\0a\0\xE9\x20\xAC", 6), "aé€"},
        {"a surrogate pair", "\x34\xD8\x1E\xDD", "\xD8\x34\xDD\x1E", "𝄞"},
        {"a lone high surrogate", std::string("\x34\xD8x\0", 4), std::string("\xD8\x34\0x", 4),
         "\uFFFDx"},
        {"a lone low surrogate", "\x1E\xDD", "\xDD\x1E", "\uFFFD"},
        {"an odd last byte", std::string("a\0b", 3), std::string("\0ab", 3), "a\uFFFD"},
        {"nothing after the mark", "", "", ""},
    };
    for (const auto& c : casos) {
        for (const bool le : {true, false}) {
            SCOPED_TRACE(std::string(c.caso) + (le ? ", LE" : ", BE"));
            const std::string texto = (le ? "\xFF\xFE" : "\xFE\xFF") + (le ? c.le : c.be);
            EXPECT_EQ(Utf16AUtf8(texto), c.utf8);
            EXPECT_EQ(LargoUtf8DeUtf16(texto), c.utf8.size());
            std::string enSitio = texto, causa;
            EXPECT_TRUE(TextoDeDocumento(enSitio, 100, causa)) << causa;
            EXPECT_EQ(enSitio, c.utf8);
            // However the units are cut into pieces (a byte, half a pair of surrogates), the
            // same text.
            for (std::size_t corte = 0; corte <= texto.size() - 2; ++corte) {
                Utf16AUtf8Piezas piezas(le);
                std::string r;
                piezas.Anadir(std::string_view(texto).substr(2, corte), &r);
                for (const char b : texto.substr(2 + corte)) piezas.Anadir({&b, 1}, &r);
                piezas.Terminar(&r);
                EXPECT_EQ(r, c.utf8) << "cut at " << corte;
                EXPECT_EQ(piezas.Largo(), c.utf8.size());
            }
        }
    }
    // Without the mark nothing is converted; a text of two bytes a character is no document.
    std::string sinMarca("a\0b\0", 4), causa;
    EXPECT_FALSE(TextoDeDocumento(sinMarca, 100, causa));
    EXPECT_EQ(sinMarca, std::string("a\0b\0", 4));
    EXPECT_EQ(Utf16AUtf8(sinMarca), sinMarca);
    EXPECT_EQ(CodificacionDe("\xEF\xBB\xBFx"), Codificacion::Utf8);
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

class TextoGuardado : public prueba::CarpetaTemporal {};

TEST_F(TextoGuardado, SafeSaveReplacesOnlyWhenComplete) {
    const auto f = dir_ / "a.txt";
    std::string e;
    ASSERT_TRUE(EscribirFicheroSeguro(f, "uno", e));
    ASSERT_TRUE(EscribirFicheroSeguro(f, "dos", e));
    std::string t;
    ASSERT_TRUE(LeerTexto(f, t, e));
    EXPECT_EQ(t, "dos");
    // A folder that does not exist: failure reported, nothing left behind.
    EXPECT_FALSE(EscribirFicheroSeguro(dir_ / "no" / "b.txt", "x", e));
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

// A file another program keeps appending to is read as far as its size when it was opened:
// read to its end, it would not end while the other program writes.
TEST_F(TextoFicheros, AGrowingFileIsReadNoFurtherThanItsSizeAtTheOpening) {
    const std::string antes(100000, 'a');
    const auto ruta = Escribir("crece.txt", antes);
    FicheroLectura f;
    std::string e;
    ASSERT_TRUE(f.Abrir(ruta, e)) << e;
    std::ofstream mas(ruta, std::ios::binary | std::ios::app);
    std::string leido;
    char buf[4096];
    for (long n; (n = f.Leer(buf, sizeof buf, e)) != 0;) {
        ASSERT_GT(n, 0) << e;
        leido.append(buf, std::size_t(n));
        // Faster than it is read.
        mas << std::string(2 * sizeof buf, 'b') << std::flush;
        ASSERT_LE(leido.size(), antes.size());
    }
    EXPECT_EQ(leido, antes);
    // One that reports no size (those of /proc) is read whole all the same.
    std::string estado;
    ASSERT_TRUE(LeerFichero("/proc/self/status", estado, e)) << e;
    EXPECT_NE(estado.find("\nPid:"), std::string::npos) << estado;
}

// The bound of a pipe's reading ends its waits, not the data already come: a reader that
// comes back late reads what is there, and the end of a writer that has finished; only a
// wait for more fails.
TEST_F(TextoFicheros, APipeReadPastTheBoundGivesWhatHasCome) {
    for (const bool acabado : {true, false}) {
        SCOPED_TRACE(acabado ? "writer finished" : "writer still there");
        const auto ruta = dir_ / (acabado ? "acabada" : "abierta");
        ASSERT_EQ(::mkfifo(ruta.c_str(), 0600), 0);
        FijarEsperaDatosDePrueba(std::chrono::milliseconds(1));
        FicheroLectura f;
        std::string e;
        const bool abierto = f.Abrir(ruta, e);
        FijarEsperaDatosDePrueba(std::chrono::milliseconds(0));
        ASSERT_TRUE(abierto) << e;
        const int escritor = ::open(ruta.c_str(), O_WRONLY | O_CLOEXEC);
        ASSERT_GE(escritor, 0);
        ASSERT_EQ(::write(escritor, "abc", 3), 3);
        if (acabado) ::close(escritor);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        char buf[8];
        EXPECT_EQ(f.Leer(buf, sizeof buf, e), 3) << e;
        EXPECT_EQ(std::string(buf, 3), "abc");
        if (acabado) {
            EXPECT_EQ(f.Leer(buf, sizeof buf, e), 0) << e;
        } else {
            EXPECT_EQ(f.Leer(buf, sizeof buf, e), -1);
            EXPECT_EQ(e, "el fichero tarda demasiado en enviar sus datos (más de 3 segundos)");
            ::close(escritor);
        }
    }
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
    // A pipe that never ends stops at the byte budget.
    const auto tuberia = dir_ / "sin_fin";
    ASSERT_EQ(::mkfifo(tuberia.c_str(), 0600), 0);
    const pid_t hijo = ::fork();
    if (hijo == 0) {
        // Writes until the reader closes (SIGPIPE ends this process).
        const int fd = ::open(tuberia.c_str(), O_WRONLY);
        char bloque[4096];
        for (char& c : bloque) c = 'x';
        while (fd >= 0 && ::write(fd, bloque, sizeof bloque) > 0) {
        }
        ::_exit(0);
    }
    ASSERT_GT(hijo, 0);
    EXPECT_TRUE(LeerLineas(tuberia, {14, 256, 1 << 16}, l, e)) << e;
    EXPECT_TRUE(l.demasiadoGrande);
    ::kill(hijo, SIGKILL);
    ::waitpid(hijo, nullptr, 0);
    // A device of NUL bytes is one line that never ends: its reader decides what its NULs
    // are, were it to end.
    EXPECT_TRUE(LeerLineas("/dev/zero", {14, 256, 1 << 16}, l, e)) << e;
    EXPECT_TRUE(l.demasiadoGrande);
    EXPECT_TRUE(l.lineas.empty());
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
    // A loop of links names no file to write; it stays a loop.
    std::filesystem::create_symlink("bucle2.txt", dir_ / "bucle1.txt");
    std::filesystem::create_symlink("bucle1.txt", dir_ / "bucle2.txt");
    EXPECT_FALSE(EscribirFicheroSeguro(dir_ / "bucle1.txt", "x", e));
    EXPECT_EQ(e, "la ruta tiene demasiados enlaces simbólicos");
    for (const char* enlace : {"bucle1.txt", "bucle2.txt"}) {
        EXPECT_TRUE(std::filesystem::is_symlink(dir_ / enlace));
        std::filesystem::remove(dir_ / enlace);
    }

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
// not); false when the process ended first (it is left for the caller to reap).
bool EsperarFicheroAbierto(pid_t pid, const std::filesystem::path& carpeta) {
    const std::string prefijo = carpeta.string() + "/";
    const auto fdPid = std::filesystem::path("/proc") / std::to_string(pid) / "fd";
    const auto hasta =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(prueba::kPlazoEventoMs);
    while (std::chrono::steady_clock::now() < hasta) {
        siginfo_t acabado{};
        if (::waitid(P_PID, id_t(pid), &acabado, WEXITED | WNOHANG | WNOWAIT) == 0 &&
            acabado.si_pid == pid)
            return false;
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
// name) go at the next save into their folder, whichever file they were for and whatever
// process id their names give (here a live one's: the lock decides, not the id), named as
// saves name them or as they named them with the target's name in them; files not of ours
// stay.
TEST_F(TextoFicheros, NextSaveRemovesTheFoldersAbandonedTemporaries) {
    const auto f = Escribir("base.xml", "viejo");
    // Process ids above the system's maximum belong to no process.
    Escribir(".2147483646.marvento~", std::string(1000, 'm'));
    Escribir(".2147483645-3.marvento~", "otro nombre");
    Escribir(".base.xml.2147483646.marvento~", std::string(1000, 'm'));
    Escribir(".base.xml.bak.2147483646.marvento~", "de otro fichero");
    Escribir(".premios.xml.2147483645-3.marvento~", "de otro fichero, otro nombre");
    Escribir(".base.xml." + std::to_string(::getppid()) + ".marvento~", "de un proceso vivo");
    Escribir("otro.2147483646.marvento~", "no es nuestro: sin punto inicial");
    std::string e;
    ASSERT_TRUE(EscribirFicheroSeguro(f, "nuevo", e)) << e;
    EXPECT_EQ(Nombres(dir_), (std::vector<std::string>{"base.xml", "otro.2147483646.marvento~"}));
}

// Both the temporaries' names and those the saves gave them before, with the target's name.
TEST_F(TextoFicheros, StartUpRemovesOnlyTheLeftoversOfSaves) {
    Escribir(".a.txt.2147483646.marvento~", "muerto");
    Escribir(".b.txt." + std::to_string(::getpid()) + ".marvento~", "sin cerrojo");
    Escribir(".2147483646.marvento~", "muerto");
    Escribir("." + std::to_string(::getpid()) + "-12.marvento~", "sin cerrojo");
    Escribir("c.txt.2147483646.marvento~", "no es nuestro: sin punto inicial");
    Escribir("2147483646.marvento~", "no es nuestro: sin punto inicial");
    Escribir(".d.txt.marvento~", "no es nuestro: sin proceso");
    Escribir("..marvento~", "no es nuestro: sin proceso");
    Escribir(".-3.marvento~", "no es nuestro: sin proceso");
    Escribir(".e.txt.12x.marvento~", "no es nuestro: no es un número");
    Escribir(".12x.marvento~", "no es nuestro: no es un número");
    Escribir("f.txt", "del jugador");
    EXPECT_EQ(LimpiarTemporalesHuerfanos(dir_), 4);
    EXPECT_EQ(Nombres(dir_), (std::vector<std::string>{
                                 ".-3.marvento~", "..marvento~", ".12x.marvento~",
                                 ".d.txt.marvento~", ".e.txt.12x.marvento~", "2147483646.marvento~",
                                 "c.txt.2147483646.marvento~", "f.txt"}));
    EXPECT_EQ(LimpiarTemporalesHuerfanos(dir_ / "no"), 0);
}

// A save in a child process, stopped with its temporary complete, named and locked, just
// before its rename: a save of another computer on a shared folder, or of a sandboxed
// instance in another PID namespace, whose process id means nothing here.
class GuardadoParado {
  public:
    GuardadoParado(const std::filesystem::path& ruta, const std::string& bytes, long proceso,
                   bool conNombre) {
        int tubo[2];
        if (::pipe(tubo) != 0) return;
        hijo_ = ::fork();
        if (hijo_ == 0) {
            ::close(tubo[0]);
            FijarSoloTemporalesConNombre(conNombre);
            FijarGuardadoDePrueba(proceso, [] { ::raise(SIGSTOP); });
            std::string e;
            if (EscribirFicheroSeguro(ruta, bytes, e)) e = "guardado";
            const ssize_t escrito = ::write(tubo[1], e.data(), e.size());
            ::_exit(escrito == ssize_t(e.size()) ? 0 : 1);
        }
        ::close(tubo[1]);
        lectura_ = tubo[0];
        int estado = 0;
        parado_ = hijo_ > 0 && ::waitpid(hijo_, &estado, WUNTRACED) == hijo_ && WIFSTOPPED(estado);
    }
    ~GuardadoParado() {
        if (hijo_ > 0) {
            ::kill(hijo_, SIGKILL);
            ::waitpid(hijo_, nullptr, 0);
        }
        if (lectura_ >= 0) ::close(lectura_);
    }
    bool Parado() const { return parado_; }
    // Lets the save go on to its end; what it said ("guardado" when it saved).
    std::string Terminar() {
        ::kill(hijo_, SIGCONT);
        std::string dicho;
        char buf[256];
        for (ssize_t n; (n = ::read(lectura_, buf, sizeof buf)) > 0;) dicho.append(buf, n);
        ::waitpid(hijo_, nullptr, 0);
        hijo_ = -1;
        return dicho;
    }

  private:
    pid_t hijo_ = -1;
    int lectura_ = -1;
    bool parado_ = false;
};

std::string LeerTodo(const std::filesystem::path& f) {
    std::string t, e;
    EXPECT_TRUE(LeerFichero(f, t, e)) << e;
    return t;
}

// A save running elsewhere keeps its temporary through every save and start-up clean here,
// even when its process id names no process here, or names this very process (so that a
// save here must take another name): its lock shows it is being written.
TEST_F(TextoFicheros, SavesRunningElsewhereKeepTheirTemporaries) {
    struct Caso {
        const char* nombre;
        std::string fichero;  // what the other save saves; this one saves "a.txt"
        long proceso;         // the process id its temporary is named with
    };
    const Caso casos[] = {
        {"another file, a process id of no process here", "b.txt", 2147483646},
        {"the same file, the same process id as this one", "a.txt", long(::getpid())},
    };
    for (const bool conNombre : {false, true})
        for (const Caso& c : casos) {
            SCOPED_TRACE(std::string(c.nombre) + (conNombre ? ", named from the start" : ""));
            std::filesystem::remove_all(dir_);
            std::filesystem::create_directories(dir_);
            Escribir(c.fichero, "viejo");
            GuardadoParado otro(dir_ / c.fichero, "del otro", c.proceso, conNombre);
            ASSERT_TRUE(otro.Parado());
            const std::string temporal = "." + std::to_string(c.proceso) + ".marvento~";
            ASSERT_TRUE(std::filesystem::exists(dir_ / temporal));
            std::string e;
            for (const bool nombrado : {false, true}) {
                FijarSoloTemporalesConNombre(nombrado);
                ASSERT_TRUE(EscribirFicheroSeguro(dir_ / "a.txt", "de aqui", e)) << e;
            }
            FijarSoloTemporalesConNombre(false);
            EXPECT_EQ(LimpiarTemporalesHuerfanos(dir_), 0);
            EXPECT_TRUE(std::filesystem::exists(dir_ / temporal));
            EXPECT_EQ(otro.Terminar(), "guardado");
            EXPECT_EQ(LeerTodo(dir_ / c.fichero), "del otro");
            std::vector<std::string> quedan = {"a.txt", "b.txt"};
            if (c.fichero == "a.txt") quedan.pop_back();
            EXPECT_EQ(Nombres(dir_), quedan);
        }
}

// A temporary that vanished all the same (removed by hand, or by a program that knows
// nothing of the lock) is named as what it is, and the target stays as it was.
TEST_F(TextoFicheros, ATemporaryRemovedMidSaveIsReportedAsSuch) {
    for (const bool conNombre : {false, true}) {
        SCOPED_TRACE(conNombre ? "named from the start" : "written without a name");
        const auto f = Escribir("a.txt", "viejo");
        GuardadoParado otro(f, "nuevo", 0, conNombre);
        ASSERT_TRUE(otro.Parado());
        std::vector<std::string> nombres = Nombres(dir_);
        ASSERT_EQ(nombres.size(), 2u);
        std::filesystem::remove(dir_ / nombres[0]);
        EXPECT_EQ(otro.Terminar(),
                  "otro programa ha borrado el fichero temporal mientras se guardaba; el fichero "
                  "no se ha modificado");
        EXPECT_EQ(LeerTodo(f), "viejo");
        EXPECT_EQ(Nombres(dir_), std::vector<std::string>{"a.txt"});
    }
}

// A clean-up stopped between its judgement of a leftover and its removal still holds the
// leftover's lock: a save whose temporary would take that leftover's name meanwhile takes
// another, and no clean-up removes what the save writes.
TEST_F(TextoFicheros, ACleanUpHoldsItsJudgementUntilItRemovesTheLeftover) {
    constexpr long kProceso = 2147483646;
    const std::string sobra = "." + std::to_string(kProceso) + ".marvento~";
    for (const bool conNombre : {true, false}) {
        SCOPED_TRACE(conNombre ? "named from the start" : "written without a name");
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        Escribir("a.txt", "viejo");
        Escribir(sobra, "de un guardado muerto");
        const pid_t limpieza = ::fork();
        if (limpieza == 0) {
            FijarLimpiezaDePrueba([] { ::raise(SIGSTOP); });
            ::_exit(LimpiarTemporalesHuerfanos(dir_) == 1 ? 0 : 1);
        }
        int estado = 0;
        ASSERT_EQ(::waitpid(limpieza, &estado, WUNTRACED), limpieza);
        ASSERT_TRUE(WIFSTOPPED(estado));
        // The save cleans the folder first, then names its temporary as the leftover's.
        GuardadoParado guardado(dir_ / "a.txt", "nuevo", kProceso, conNombre);
        ASSERT_TRUE(guardado.Parado());
        ::kill(limpieza, SIGCONT);
        ASSERT_EQ(::waitpid(limpieza, &estado, 0), limpieza);
        EXPECT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == 0);
        EXPECT_EQ(guardado.Terminar(), "guardado");
        EXPECT_EQ(LeerTodo(dir_ / "a.txt"), "nuevo");
        EXPECT_EQ(Nombres(dir_), std::vector<std::string>{"a.txt"});
    }
}

// Where the file system keeps locks, a temporary the clean-up cannot open (another user's,
// or one without read permission) is not judged by its age: a save of another user may be
// writing it, under a lock this clean-up cannot see.
TEST_F(TextoFicheros, ATemporaryThatCannotBeOpenedStaysWhateverItsAge) {
    const auto temporal = Escribir(".a.txt.2147483646.marvento~", "de otro usuario");
    // Held under its save's lock by a live process: this one.
    const int fd = ::open(temporal.c_str(), O_WRONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    struct flock cerrojo {};
    cerrojo.l_type = F_WRLCK;
    cerrojo.l_whence = SEEK_SET;
    ASSERT_EQ(::fcntl(fd, F_OFD_SETLK, &cerrojo), 0);
    ASSERT_EQ(::chmod(temporal.c_str(), 0200), 0);
    const struct timespec haceSieteHoras[2] = {{::time(nullptr) - 7 * 3600, 0},
                                               {::time(nullptr) - 7 * 3600, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, temporal.c_str(), haceSieteHoras, 0), 0);
    ASSERT_EQ(::chmod(dir_.c_str(), 0777), 0);
    // The clean-up runs as another user when this one is root (who may open any file);
    // otherwise as this one, who may write the temporary but not read it.
    const pid_t hijo = ::fork();
    if (hijo == 0) {
        if (::getuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(99);
        ::_exit(LimpiarTemporalesHuerfanos(dir_));
    }
    int estado = 0;
    ASSERT_EQ(::waitpid(hijo, &estado, 0), hijo);
    ASSERT_TRUE(WIFEXITED(estado));
    EXPECT_EQ(WEXITSTATUS(estado), 0) << "temporaries removed (99: no other user to run as)";
    EXPECT_TRUE(std::filesystem::exists(temporal));
    ::close(fd);
}

}  // namespace
}  // namespace mv
