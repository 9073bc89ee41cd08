// Every reader of a file a player can point at, given a path that is no regular file: a
// named pipe whose writer sends nothing, one without a writer, one fed lines for ever, one
// that trickles a byte at a time, a device that never ends, and a socket. Each returns, with
// its message naming the cause, and nothing read.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/equipos.h"
#include "app/importacion.h"
#include "basefile/carga.h"
#include "common/cadenas.h"
#include "filters/cb/apuestas_cb.h"
#include "filters/cb/fichero_grupo.h"
#include "model/configuracion.h"
#include "model/porcentajes.h"
#include "platform/lectura_acotada.h"
#include "results/ficheros_premios.h"
#include "results/lista_escrutinio.h"
#include "support/carpeta_temporal.h"

namespace mv {
namespace {

namespace fs = std::filesystem;

enum class Forma { Callada, SinEscritor, LineasVacias, Lineas13, Cero, Socket, Goteo, GoteoLento };

const char* Nombre(Forma f) {
    switch (f) {
        case Forma::Callada:
            return "a pipe whose writer sends nothing";
        case Forma::SinEscritor:
            return "a pipe without a writer";
        case Forma::LineasVacias:
            return "a pipe fed empty lines for ever";
        case Forma::Lineas13:
            return "a pipe fed 13-character lines for ever";
        case Forma::Cero:
            return "/dev/zero";
        case Forma::Socket:
            return "a socket";
        case Forma::Goteo:
            return "a pipe fed one byte a second";
        case Forma::GoteoLento:
            return "a pipe fed one byte every 2.5 seconds";
    }
    return "";
}

// The path of one shape, with its writer (a child process, or this one holding the pipe
// open) until it goes out of scope.
class Entrada {
  public:
    Entrada(const fs::path& carpeta, Forma forma) {
        if (forma == Forma::Cero) {
            ruta_ = "/dev/zero";
            return;
        }
        static int n = 0;
        ruta_ = carpeta / ("tuberia" + std::to_string(++n));
        if (forma == Forma::Socket) {
            // Listening, so that the path is one: nothing can open it as a file.
            escritor_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
            sockaddr_un direccion{};
            direccion.sun_family = AF_UNIX;
            ruta_.string().copy(direccion.sun_path, sizeof direccion.sun_path - 1);
            EXPECT_EQ(
                ::bind(escritor_, reinterpret_cast<const sockaddr*>(&direccion), sizeof direccion),
                0);
            EXPECT_EQ(::listen(escritor_, 1), 0);
            return;
        }
        if (::mkfifo(ruta_.c_str(), 0600) != 0) {
            ADD_FAILURE() << "mkfifo " << ruta_;
            return;
        }
        if (forma == Forma::Callada) {
            // Open at both ends here: the reader finds a writer, which never writes.
            escritor_ = ::open(ruta_.c_str(), O_RDWR | O_CLOEXEC);
            EXPECT_GE(escritor_, 0);
        } else if (forma == Forma::Goteo || forma == Forma::GoteoLento) {
            const long pausa = forma == Forma::Goteo ? 1000000000L : 2500000000L;
            hijo_ = ::fork();
            if (hijo_ == 0) {
                // Waits for the reader, then sends a byte at once and one after each pause,
                // on a clock of its own so that a late wake-up does not lengthen the next
                // pause, until the reader closes (SIGPIPE ends this process).
                const int fd = ::open(ruta_.c_str(), O_WRONLY);
                timespec t{};
                ::clock_gettime(CLOCK_MONOTONIC, &t);
                while (fd >= 0 && ::write(fd, "1", 1) > 0) {
                    t.tv_nsec += pausa;
                    t.tv_sec += t.tv_nsec / 1000000000L;
                    t.tv_nsec %= 1000000000L;
                    while (::clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &t, nullptr) != 0) {
                    }
                }
                ::_exit(0);
            }
        } else if (forma != Forma::SinEscritor) {
            const std::string linea = forma == Forma::LineasVacias ? "\n" : "1X21X21X21X21\n";
            std::string bloque;
            while (bloque.size() < (64 << 10)) bloque += linea;
            hijo_ = ::fork();
            if (hijo_ == 0) {
                // Waits for the reader, writes until it closes (SIGPIPE ends this process).
                const int fd = ::open(ruta_.c_str(), O_WRONLY);
                while (fd >= 0 && ::write(fd, bloque.data(), bloque.size()) > 0) {
                }
                ::_exit(0);
            }
        }
    }
    ~Entrada() {
        if (hijo_ > 0) {
            ::kill(hijo_, SIGKILL);
            ::waitpid(hijo_, nullptr, 0);
        }
        if (escritor_ >= 0) ::close(escritor_);
        if (ruta_ != "/dev/zero") ::unlink(ruta_.c_str());
    }
    const fs::path& Ruta() const { return ruta_; }

  private:
    fs::path ruta_;
    pid_t hijo_ = -1;
    int escritor_ = -1;
};

struct Lector {
    const char* nombre;
    // What the reader told: its message, or "" when it told nothing.
    std::function<std::string(const fs::path&)> leer;
    // What the message says for a pipe or a device that goes on for ever: the cause
    // (empty lines, 13-character lines, /dev/zero); nullptr: nothing is told.
    const char* vacias;
    const char* trece;
    const char* cero;
    // Whether it tells the player why a pipe sent nothing, or why a socket is no file.
    bool diceCausa = true;
};

std::string Mensajes(const ResultadoImportacion& r) {
    std::string t;
    for (const auto& m : r.mensajes) t += m.texto + "\n";
    return t;
}

class LectoresSinEspera : public prueba::CarpetaTemporal {
  protected:
    void SetUp() override {
        CarpetaTemporal::SetUp();
        FijarEsperaDatosDePrueba(std::chrono::milliseconds(500));
    }
    void TearDown() override {
        FijarEsperaDatosDePrueba(std::chrono::milliseconds(0));
        CarpetaTemporal::TearDown();
    }
};

// Every reader of a file a player can point at, with what it tells of each shape.
std::vector<Lector> Lectores() {
    static const std::string grande16 = TextoDemasiadoGrande(std::size_t{16} << 20);
    static const std::string grande8 = TextoDemasiadoGrande(std::size_t{8} << 20);
    static const std::string noApuesta = "la línea 1 no es una apuesta";
    // A device of NUL bytes: the imports read its first bytes as signs or counts, and say it
    // holds NULs; a reader of lines never has its first line, which runs past its budget.
    static const std::string nulos = kCausaNulos;
    static const std::string grande1 = TextoDemasiadoGrande(std::size_t{1} << 20);
    return {
        {"base file",
         [](const fs::path& r) {
             Combinacion c;
             return CargarQuinielaBaseDeFichero(r, c, {}).informe;
         },
         "El fichero es demasiado grande (más de 16.384 KB)",
         "El fichero es demasiado grande (más de 16.384 KB)",
         "El fichero es demasiado grande (más de 16.384 KB)"},
        {"match list", [](const fs::path& r) { return LeerPartidosDeFichero(r).mensaje; },
         grande16.c_str(), grande16.c_str(), grande16.c_str()},
        {"prize file", [](const fs::path& r) { return LeerFicheroPremios(r).mensaje; },
         grande8.c_str(), grande8.c_str(), grande8.c_str()},
        {"percentages", [](const fs::path& r) { return CargarPorcentajes(r.string()).mensaje; },
         kErrorCargarPorcentajes, kErrorCargarPorcentajes, kErrorCargarPorcentajes},
        {"group file", [](const fs::path& r) { return LeerFicheroGrupoCB(r).error; },
         grande8.c_str(), grande8.c_str(), grande8.c_str()},
        {"scrutiny list", [](const fs::path& r) { return LeerApuestasComprobar(r).causa; },
         noApuesta.c_str(), noApuesta.c_str(), grande16.c_str()},
        {"bets import",
         [](const fs::path& r) {
             Modelo m;
             return Mensajes(ImportarApuestas(m, r, false, {}));
         },
         grande16.c_str(), grande16.c_str(), nulos.c_str()},
        {"AD243 import",
         [](const fs::path& r) {
             Modelo m;
             return Mensajes(ImportarApuestas(m, r, true, {}));
         },
         "la cabecera no indica", "la cabecera no indica", nulos.c_str()},
        // The first lines a window asks for, whatever they hold: nothing to tell.
        {"CB columns",
         [](const fs::path& r) {
             std::vector<FilasCB> columnas;
             std::string error;
             LeerColumnasDeApuestas(r, 1000, columnas, error);
             return error;
         },
         nullptr, nullptr, grande16.c_str()},
        // Lines too short for the group's signs are told in the window's own words.
        {"group bets",
         [](const fs::path& r) {
             std::vector<ColumnaGrupoCB> columnas;
             std::string error;
             EXPECT_FALSE(LeerApuestasGrupoCB(r, 14, columnas, error));
             return error;
         },
         nullptr, nullptr, grande16.c_str()},
        // The settings as every window but the main one reads them, in silence: the main
        // window tells the cause once, at start-up (and a pipe by their name is not waited for).
        {"configuration",
         [](const fs::path& r) {
             EXPECT_EQ(LeerConfiguracion(r).web, Configuracion{}.web);
             return std::string();
         },
         nullptr, nullptr, nullptr, false},
        {"list of teams", [](const fs::path& r) { return CargarListaEquipos(r).mensaje; },
         "la lista tiene más de 1.000 equipos", "la lista tiene más de 1.000 equipos",
         grande1.c_str()},
    };
}

TEST_F(LectoresSinEspera, EveryReaderReturnsFromAPipeOrADeviceNamingTheCause) {
    const std::vector<Lector> lectores = Lectores();
    // The base loader's report starts the cause with a capital.
    const std::string sinDatos = "no envía datos (se han esperado";
    const std::string socket = "no es un fichero que se pueda leer";
    for (const Lector& l : lectores)
        for (const Forma f : {Forma::Callada, Forma::SinEscritor, Forma::LineasVacias,
                              Forma::Lineas13, Forma::Cero, Forma::Socket}) {
            SCOPED_TRACE(std::string(l.nombre) + ", " + Nombre(f));
            // A short bound where only the bound can end the reading; where the reader's
            // own limits must end it, one longer than the test may take.
            FijarEsperaDatosDePrueba(f == Forma::Callada || f == Forma::SinEscritor
                                         ? std::chrono::milliseconds(500)
                                         : std::chrono::minutes(10));
            std::string dicho;
            {
                const Entrada e(dir_, f);
                dicho = l.leer(e.Ruta());
            }
            const char* esperado = f == Forma::LineasVacias ? l.vacias
                                   : f == Forma::Lineas13   ? l.trece
                                   : f == Forma::Cero       ? l.cero
                                   : !l.diceCausa           ? nullptr
                                   : f == Forma::Socket     ? socket.c_str()
                                                            : sinDatos.c_str();
            if (esperado)
                EXPECT_NE(dicho.find(esperado), std::string::npos) << dicho;
            else
                EXPECT_EQ(dicho, "");
        }
}

class EsperaReal : public prueba::CarpetaTemporal {};

// A pipe that keeps sending a little holds no reader past the bound of the whole reading:
// each ends with the message that names it. With the program's own bound, every reader at
// once, so that the test takes the bound once.
TEST_F(EsperaReal, EveryReaderGivesUpAPipeThatTricklesWithinTheBound) {
    const std::vector<Lector> lectores = Lectores();
    struct Caso {
        const Lector* lector;
        Forma forma;
        std::unique_ptr<Entrada> entrada;
        std::string dicho;
        std::chrono::steady_clock::duration duracion{};
    };
    std::vector<Caso> casos;
    for (const Lector& l : lectores)
        for (const Forma f : {Forma::Goteo, Forma::GoteoLento})
            casos.push_back({&l, f, std::make_unique<Entrada>(dir_, f), {}, {}});
    std::vector<std::thread> hilos;
    for (Caso& c : casos)
        hilos.emplace_back([&c] {
            const auto inicio = std::chrono::steady_clock::now();
            c.dicho = c.lector->leer(c.entrada->Ruta());
            c.duracion = std::chrono::steady_clock::now() - inicio;
        });
    for (std::thread& h : hilos) h.join();
    const std::string tarda = "tarda demasiado en enviar sus datos (más de " +
                              std::to_string(kSegundosEsperaDatos) + " segundos)";
    for (Caso& c : casos) {
        SCOPED_TRACE(std::string(c.lector->nombre) + ", " + Nombre(c.forma));
        c.entrada.reset();
        if (c.lector->diceCausa)
            EXPECT_NE(c.dicho.find(tarda), std::string::npos) << c.dicho;
        else
            EXPECT_EQ(c.dicho, "");
        // Far from a tight bound: a trickle once held a reader ten times as long.
        EXPECT_LT(c.duracion, std::chrono::seconds(5 * kSegundosEsperaDatos));
    }
}

// The wait is the constant's when no test shortens it, and the message says how long.
TEST_F(EsperaReal, APipeThatSendsNothingIsGivenUpAfterAFewSeconds) {
    const Entrada e(dir_, Forma::Callada);
    std::string bytes, error;
    EXPECT_FALSE(LeerFichero(e.Ruta(), bytes, error));
    EXPECT_EQ(error, "el fichero no envía datos (se han esperado " +
                         std::to_string(kSegundosEsperaDatos) + " segundos)");
}

// A stop ends the wait of either import for a pipe's data: the import ends as stopped, not
// as a pipe that sent nothing.
TEST_F(LectoresSinEspera, TheImportsStopEndsAWaitForData) {
    // Far longer than a stop takes: a reader that does not look at the stop ends with the
    // pipe's message instead.
    FijarEsperaDatosDePrueba(std::chrono::seconds(20));
    for (const bool ad243 : {false, true}) {
        SCOPED_TRACE(ad243 ? "AD243" : "bets text");
        std::atomic<bool> detener{true};
        Trabajo t;
        t.detener = &detener;
        const Entrada e(dir_, Forma::Callada);
        Modelo m;
        const auto r = ImportarApuestas(m, e.Ruta(), ad243, t);
        EXPECT_FALSE(r.fallo);
        EXPECT_TRUE(r.detenido);
        EXPECT_EQ(Mensajes(r), std::string(kAvisoDetenido) + "\n" + kAvisoCeroApuestas + "\n");
    }
}

}  // namespace
}  // namespace mv
