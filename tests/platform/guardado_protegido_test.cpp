// Every save a player can aim at an existing file: one the player may not write, or that has
// no write permission for anyone, is refused in words and stays as it was, though the
// replacing rename needs only the folder's permission; so is one that is no regular file (a
// named pipe, a device, a socket), which the rename would take from the programs using it.
#include <fcntl.h>
#include <grp.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "basefile/escritura.h"
#include "filters/cb/fichero_grupo.h"
#include "model/porcentajes.h"
#include "platform/guardado_atomico.h"
#include "results/ficheros_premios.h"
#include "results/lista_escrutinio.h"
#include "support/carpeta_temporal.h"

// Its own namespace: the platform tests are compiled as one unit, beside other tables of saves.
namespace mv::protegido {
namespace {

namespace fs = std::filesystem;

// One save a player makes: the file it writes, and the save, which returns what it tells the
// player on failure ("" when it saved).
struct Guardado {
    const char* nombre;
    const char* fichero;
    std::function<std::string(const fs::path&)> guardar;
};

std::vector<Guardado> Guardados() {
    return {
        {"base file", "base.xml",
         [](const fs::path& ruta) {
             Combinacion c;
             std::string motivo;
             GuardarTextoBase(ruta, GenerarXMLQuinielaBase(c, "f", "h"), motivo);
             return motivo;
         }},
        {"prize file", "premios.xml",
         [](const fs::path& ruta) {
             DatosFicheroPremios d;
             d.jornada = "5";
             d.temporada = "2024/2025";
             d.premios = PremiosSorteoVacios();
             std::string error;
             return GuardarFicheroPremios(ruta, d, error) ? std::string() : error;
         }},
        {"percentages", "porcentajes.txt",
         [](const fs::path& ruta) {
             return GuardarPorcentajes(ruta.string(), Porcentajes503020()).mensaje;
         }},
        {"group file", "grupo.xml",
         [](const fs::path& ruta) {
             GrupoCBFichero g;
             g.fichero = "apuestas.txt";
             std::string error;
             return GuardarFicheroGrupoCB(ruta, TextoFicheroGrupoCB(g, 1, 15, true, "f", "h"),
                                          error)
                        ? std::string()
                        : error;
         }},
        {"bets text", "apuestas.txt",
         [](const fs::path& ruta) {
             std::string error;
             return GuardarApuestasComprobar(ruta, {"1X21X21X21X21X"}, error) ? std::string()
                                                                              : error;
         }},
    };
}

std::string Leer(const fs::path& ruta) {
    std::ifstream f(ruta, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

std::vector<std::string> Nombres(const fs::path& carpeta) {
    std::vector<std::string> n;
    for (const auto& e : fs::directory_iterator(carpeta)) n.push_back(e.path().filename());
    std::sort(n.begin(), n.end());
    return n;
}

// The save as a user the file's permissions bind: this process's own user unless it is root;
// as root, the user "nobody" in a child process, the file given to that user.
std::string GuardarSinSerRoot(const Guardado& g, const fs::path& ruta) {
    if (::geteuid() != 0) return g.guardar(ruta);
    constexpr uid_t kNadie = 65534;
    EXPECT_EQ(::chown(ruta.c_str(), kNadie, kNadie), 0);
    int tubo[2];
    EXPECT_EQ(::pipe(tubo), 0);
    const pid_t hijo = ::fork();
    if (hijo == 0) {
        ::close(tubo[0]);
        std::string dicho = "no se pudo dejar de ser root";
        if (::setgroups(0, nullptr) == 0 && ::setgid(kNadie) == 0 && ::setuid(kNadie) == 0)
            dicho = g.guardar(ruta);
        const ssize_t escrito = ::write(tubo[1], dicho.data(), dicho.size());
        ::_exit(escrito == ssize_t(dicho.size()) ? 0 : 1);
    }
    ::close(tubo[1]);
    std::string dicho;
    char buf[512];
    for (ssize_t n; (n = ::read(tubo[0], buf, sizeof buf)) > 0;) dicho.append(buf, std::size_t(n));
    ::close(tubo[0]);
    int estado = 0;
    ::waitpid(hijo, &estado, 0);
    EXPECT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == 0);
    return dicho;
}

class GuardadoProtegido : public prueba::CarpetaTemporal {};

TEST_F(GuardadoProtegido, AFileThePlayerMayNotWriteIsRefusedInWordsAndStaysAsItWas) {
    struct Caso {
        const char* nombre;
        fs::perms permisos;
        bool sinSerRoot;  // saved as a user the permissions bind, even when the test is root
        bool guarda;
    };
    using P = fs::perms;
    const Caso casos[] = {
        // No write permission for anyone: made read-only, refused even to root.
        {"read-only for all", P::owner_read | P::group_read | P::others_read, false, false},
        {"read-only for the owner", P::owner_read, false, false},
        {"no permission at all", P::none, false, false},
        // Others may write it, its owner, who saves, may not.
        {"not for the owner", P::owner_read | P::group_all | P::others_all, true, false},
        {"writable", P::owner_read | P::owner_write | P::group_read, false, true},
    };
    // A save that ignored the file's permissions would need only the folder's.
    fs::permissions(dir_, P::all);
    for (const Guardado& g : Guardados())
        for (const Caso& c : casos) {
            SCOPED_TRACE(std::string(g.nombre) + ", " + c.nombre);
            const fs::path ruta = dir_ / g.fichero;
            { std::ofstream(ruta, std::ios::binary) << "protegido"; }
            fs::permissions(ruta, c.permisos);
            const std::string dicho = c.sinSerRoot ? GuardarSinSerRoot(g, ruta) : g.guardar(ruta);
            EXPECT_EQ(fs::status(ruta).permissions(), c.permisos);
            EXPECT_EQ(Nombres(dir_), std::vector<std::string>{g.fichero});
            fs::permissions(ruta, P::owner_read | P::owner_write);
            if (c.guarda) {
                EXPECT_EQ(dicho, "");
                EXPECT_NE(Leer(ruta), "protegido");
            } else {
                EXPECT_NE(dicho.find(std::string("no tiene permiso para escribir en el fichero ") +
                                     g.fichero),
                          std::string::npos)
                    << dicho;
                EXPECT_EQ(Leer(ruta), "protegido");
            }
            fs::remove(ruta);
        }
}

// What a path names, of itself and through its links: the kind and the very file, so that a
// target replaced by another of its kind, or by a regular file, shows.
struct Huella {
    mode_t tipo = 0, tipoSeguido = 0;
    dev_t disco = 0, discoSeguido = 0, dispositivo = 0;
    ino_t nodo = 0, nodoSeguido = 0;
    bool operator==(const Huella&) const = default;
    friend void PrintTo(const Huella& h, std::ostream* o) {
        *o << "kind " << std::oct << h.tipo << " (" << h.tipoSeguido << " through links)"
           << std::dec << ", file " << h.nodo << " (" << h.nodoSeguido << ")";
    }
};

Huella HuellaDe(const fs::path& ruta) {
    struct stat propio {};
    struct stat seguido {};
    EXPECT_EQ(::lstat(ruta.c_str(), &propio), 0) << ruta;
    EXPECT_EQ(::stat(ruta.c_str(), &seguido), 0) << ruta;
    return {propio.st_mode & S_IFMT, seguido.st_mode & S_IFMT, propio.st_dev,
            seguido.st_dev,          seguido.st_rdev,          propio.st_ino,
            seguido.st_ino};
}

void HacerTubo(const fs::path& ruta) { ASSERT_EQ(::mkfifo(ruta.c_str(), 0666), 0) << ruta; }

void HacerSocket(const fs::path& ruta) {
    sockaddr_un dir{};
    dir.sun_family = AF_UNIX;
    ASSERT_LT(ruta.string().size(), sizeof dir.sun_path) << ruta;
    std::strcpy(dir.sun_path, ruta.c_str());
    const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(s, 0);
    EXPECT_EQ(::bind(s, reinterpret_cast<const sockaddr*>(&dir), sizeof dir), 0) << ruta;
    ::close(s);
}

// A copy of /dev/null where root may make one; another user has only the system's own, which
// a faulty save could not replace (the user may not write /dev).
void HacerDispositivo(const fs::path& ruta) {
    if (::geteuid() != 0) {
        fs::create_symlink("/dev/null", ruta);
        return;
    }
    ASSERT_EQ(::mknod(ruta.c_str(), S_IFCHR | 0666, ::makedev(1, 3)), 0)
        << "no se pudo crear un dispositivo (mknod) en " << ruta << ": " << std::strerror(errno);
}

TEST_F(GuardadoProtegido, ATargetThatIsNoRegularFileIsRefusedInWordsAndStaysAsItWas) {
    struct Caso {
        const char* nombre;
        std::function<void(const fs::path&)> hacer;  // makes the target at the save's path
        mode_t tipo;                                 // its kind, through any links
    };
    const Caso casos[] = {
        {"named pipe", HacerTubo, S_IFIFO},
        {"socket", HacerSocket, S_IFSOCK},
        {"character device", HacerDispositivo, S_IFCHR},
        {"link to a named pipe",
         [](const fs::path& ruta) {
             HacerTubo(ruta.parent_path() / "tubo");
             fs::create_symlink("tubo", ruta);
         },
         S_IFIFO},
    };
    fs::permissions(dir_, fs::perms::all);
    for (const Guardado& g : Guardados())
        for (const Caso& c : casos)
            for (const bool sinSerRoot : {false, true}) {
                SCOPED_TRACE(std::string(g.nombre) + ", " + c.nombre +
                             (sinSerRoot ? ", as another user" : ""));
                const fs::path ruta = dir_ / g.fichero;
                c.hacer(ruta);
                const Huella antes = HuellaDe(ruta);
                ASSERT_EQ(antes.tipoSeguido, c.tipo);
                const std::vector<std::string> nombres = Nombres(dir_);
                // A reader waiting on the pipe: whatever a save wrote into it would wait here
                // (and a save that opened it for writing would not hang the test).
                int lector = -1;
                if (c.tipo == S_IFIFO) {
                    lector = ::open(ruta.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
                    ASSERT_GE(lector, 0);
                }
                const std::string dicho = sinSerRoot ? GuardarSinSerRoot(g, ruta) : g.guardar(ruta);
                EXPECT_NE(
                    dicho.find(std::string("el fichero ") + g.fichero + " no es un fichero normal"),
                    std::string::npos)
                    << dicho;
                EXPECT_EQ(HuellaDe(ruta), antes);
                EXPECT_EQ(Nombres(dir_), nombres);  // no temporary left
                if (lector >= 0) {
                    char c1 = 0;
                    EXPECT_LE(::read(lector, &c1, 1), 0) << "the save wrote into the pipe";
                    ::close(lector);
                }
                for (const auto& n : nombres) fs::remove(dir_ / n);
            }
}

// The target made a named pipe in the last moment, once the new file is complete, just
// before the rename: the pipe stays, and so does no temporary.
fs::path tuboTardio;

TEST_F(GuardadoProtegido, ATargetMadeAPipeWhileTheFileIsWrittenIsRefusedAllTheSame) {
    struct Restaurar {
        ~Restaurar() {
            FijarGuardadoDePrueba(0, nullptr);
            FijarSoloTemporalesConNombre(false);
        }
    } restaurar;
    tuboTardio = dir_ / "tardio.txt";
    for (const bool conNombre : {false, true}) {
        SCOPED_TRACE(conNombre ? "temporaries named from the start" : "unnamed temporaries");
        FijarSoloTemporalesConNombre(conNombre);
        Escribir("tardio.txt", "antes");
        FijarGuardadoDePrueba(0, [] {
            fs::remove(tuboTardio);
            HacerTubo(tuboTardio);
        });
        std::string error;
        EXPECT_FALSE(EscribirFicheroSeguro(tuboTardio, "nuevo", error));
        EXPECT_EQ(error, "el fichero tardio.txt no es un fichero normal");
        EXPECT_EQ(fs::symlink_status(tuboTardio).type(), fs::file_type::fifo);
        EXPECT_EQ(Nombres(dir_), std::vector<std::string>{"tardio.txt"});
        fs::remove(tuboTardio);
    }
}

}  // namespace
}  // namespace mv::protegido
