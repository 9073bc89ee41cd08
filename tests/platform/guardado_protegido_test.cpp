// Every save a player can aim at an existing file: one the player may not write, or that has
// no write permission for anyone, is refused in words and stays as it was, though the
// replacing rename needs only the folder's permission; so is one that is no regular file (a
// named pipe, a device, a socket), which the rename would take from the programs using it;
// so is a save through a link another user planted in a shared folder, or onto a file planted
// there.
#include <fcntl.h>
#include <grp.h>
#include <signal.h>
#include <sys/resource.h>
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
#include <utility>
#include <vector>

#include "platform/guardado_atomico.h"
#include "platform/guardados_del_jugador.h"
#include "support/carpeta_temporal.h"

// Its own namespace: the platform tests are compiled as one unit, beside other tables of saves.
namespace mv::protegido {
namespace {

namespace fs = std::filesystem;

using prueba::Guardado;
using prueba::Guardados;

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

constexpr uid_t kNadie = 65534;
constexpr uid_t kRoot = 0;
constexpr uid_t kTercero = 4242;  // a user the system has no name for
// A folder everyone may write but none may empty of the others' files (/tmp, /dev/shm).
constexpr fs::perms kCompartida = fs::perms::all | fs::perms::sticky_bit;

// The save in a child process that is the user `usuario` (and its group of the same number),
// as only root may make one; what it tells the player.
std::string GuardarComo(uid_t usuario, const Guardado& g, const fs::path& ruta) {
    int tubo[2];
    EXPECT_EQ(::pipe(tubo), 0);
    const pid_t hijo = ::fork();
    if (hijo == 0) {
        ::close(tubo[0]);
        std::string dicho = "no se pudo dejar de ser root";
        if (::setgroups(0, nullptr) == 0 && ::setgid(usuario) == 0 && ::setuid(usuario) == 0)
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

// The save as a user the file's permissions bind: this process's own user unless it is root;
// as root, the user "nobody" in a child process, the file given to that user.
std::string GuardarSinSerRoot(const Guardado& g, const fs::path& ruta) {
    if (::geteuid() != 0) return g.guardar(ruta);
    EXPECT_EQ(::chown(ruta.c_str(), kNadie, kNadie), 0);
    return GuardarComo(kNadie, g, ruta);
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

// A link in a folder everyone may write but none may empty of the others' files (/tmp,
// /dev/shm) may have been planted by another user, aimed at a file of the player's: a save
// onto it, or through it as a folder of the path, is refused in words, nothing written,
// whatever the system's own rule for such links (fs.protected_symlinks) says; the save follows
// links itself, the system never sees them followed. One the saver or the folder's owner made,
// or one in a folder of another kind, is followed as ever.
TEST_F(GuardadoProtegido, ALinkAnotherUserPlantedInASharedFolderIsRefusedAndNothingReplaced) {
    ASSERT_EQ(::geteuid(), 0u) << "la prueba necesita ser root: da los enlaces y las carpetas a "
                                  "otros usuarios (lchown) y guarda como otro usuario (setuid)";
    using P = fs::perms;
    struct Caso {
        const char* nombre;
        uid_t guarda, enlace, carpeta;  // who saves; whose the link and the shared folder are
        P modo;                         // the shared folder's
        bool aCarpeta;  // the link names the player's folder, one folder of the path saved
        bool sigue;
    };
    const Caso casos[] = {
        {"another user's link, saved as root", kRoot, kNadie, kRoot, kCompartida, false, false},
        {"another user's link to the folder, as root", kRoot, kNadie, kRoot, kCompartida, true,
         false},
        {"root's link in a third user's folder, saved as nobody", kNadie, kRoot, kTercero,
         kCompartida, false, false},
        {"root's link to the folder in a third user's folder, as nobody", kNadie, kRoot, kTercero,
         kCompartida, true, false},
        {"the saver's own link", kRoot, kRoot, kNadie, kCompartida, false, true},
        {"the saver's own link, saved as nobody", kNadie, kNadie, kTercero, kCompartida, true,
         true},
        {"the folder owner's link, saved as nobody", kNadie, kRoot, kRoot, kCompartida, false,
         true},
        {"the folder owner's link to the folder", kRoot, kNadie, kNadie, kCompartida, true, true},
        {"a folder that is not sticky", kRoot, kNadie, kRoot, P::all, false, true},
        {"a sticky folder not everyone may write", kRoot, kNadie, kRoot,
         (P::all & ~P::others_write) | P::sticky_bit, true, true},
    };
    fs::permissions(dir_, P::all);
    const fs::path propia = dir_ / "propia";
    const fs::path compartida = dir_ / "compartida";
    for (const Guardado& g : Guardados())
        for (const Caso& c : casos) {
            SCOPED_TRACE(std::string(g.nombre) + ", " + c.nombre);
            fs::create_directories(propia);
            ASSERT_EQ(::chown(propia.c_str(), c.guarda, c.guarda), 0);
            const fs::path fichero = propia / g.fichero;
            { std::ofstream(fichero, std::ios::binary) << "del jugador"; }
            ASSERT_EQ(::chown(fichero.c_str(), c.guarda, c.guarda), 0);
            fs::create_directories(compartida);
            ASSERT_EQ(::chown(compartida.c_str(), c.carpeta, c.carpeta), 0);
            fs::permissions(compartida, c.modo);
            const std::string nombreEnlace = c.aCarpeta ? "carpeta" : g.fichero;
            const fs::path enlace = compartida / nombreEnlace;
            fs::create_symlink(c.aCarpeta ? propia : fichero, enlace);
            ASSERT_EQ(::lchown(enlace.c_str(), c.enlace, c.enlace), 0);
            const fs::path ruta = c.aCarpeta ? enlace / g.fichero : enlace;

            const std::string dicho =
                c.guarda == ::geteuid() ? g.guardar(ruta) : GuardarComo(c.guarda, g, ruta);
            if (c.sigue) {
                EXPECT_EQ(dicho, "");
                EXPECT_NE(Leer(fichero), "del jugador");
            } else {
                EXPECT_NE(dicho.find("el enlace simbólico " + nombreEnlace +
                                     " es de otro usuario en una carpeta compartida"),
                          std::string::npos)
                    << dicho;
                EXPECT_EQ(Leer(fichero), "del jugador");
            }
            EXPECT_EQ(Nombres(propia), std::vector<std::string>{g.fichero});  // no temporary
            EXPECT_EQ(Nombres(compartida), std::vector<std::string>{nombreEnlace});
            EXPECT_TRUE(fs::is_symlink(enlace));
            fs::remove_all(propia);
            fs::remove_all(compartida);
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

// A write beyond the file size limit fails as one onto a full disk does, and no signal ends
// the process for it; while it lives.
struct DiscoLleno {
    struct rlimit antes {};
    void (*senal)(int) = ::signal(SIGXFSZ, SIG_IGN);
    DiscoLleno() {
        EXPECT_EQ(::getrlimit(RLIMIT_FSIZE, &antes), 0);
        struct rlimit nada = antes;
        nada.rlim_cur = 0;
        EXPECT_EQ(::setrlimit(RLIMIT_FSIZE, &nada), 0);
    }
    ~DiscoLleno() {
        ::setrlimit(RLIMIT_FSIZE, &antes);
        ::signal(SIGXFSZ, senal);
    }
};

// Refused before a byte of the new file is written, even where the new file could not be
// written at all: the player hears that the target is no file to save onto, not what the
// writing met.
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
    using Guardar = std::function<std::string(const Guardado&, const fs::path&)>;
    const std::pair<const char*, Guardar> condiciones[] = {
        {"", [](const Guardado& g, const fs::path& ruta) { return g.guardar(ruta); }},
        {", as another user", GuardarSinSerRoot},
        {", on a full disk",
         [](const Guardado& g, const fs::path& ruta) {
             const DiscoLleno lleno;
             return g.guardar(ruta);
         }},
        {", in a folder the saver may not write",
         [](const Guardado& g, const fs::path& ruta) {
             const fs::path carpeta = ruta.parent_path();
             fs::permissions(carpeta, fs::perms::all & ~fs::perms::owner_write &
                                          ~fs::perms::group_write & ~fs::perms::others_write);
             const std::string dicho = GuardarSinSerRoot(g, ruta);
             fs::permissions(carpeta, fs::perms::all);
             return dicho;
         }},
    };
    fs::permissions(dir_, fs::perms::all);
    for (const Guardado& g : Guardados())
        for (const Caso& c : casos)
            for (const auto& [condicion, guardar] : condiciones) {
                SCOPED_TRACE(std::string(g.nombre) + ", " + c.nombre + condicion);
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
                const std::string dicho = guardar(g, ruta);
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

// A file in a folder everyone may write but none may empty of the others' files (/tmp,
// /dev/shm), of neither the saver nor the folder's owner, may have been planted there by
// another user, who may still write into it: a save onto it, by its name or through a link of
// the saver's, is refused in words, nothing written, replaced or left behind, whoever saves
// (root too) and whatever the system's own rule for such files (fs.protected_regular) says.
// One the saver or the folder's owner made, or one in a folder of another kind, is saved; where
// it was another user's, the new file, the saver's, keeps its mode but for the write
// permission of group and others and the set-id bits.
TEST_F(GuardadoProtegido, AFileAnotherUserPlantedInASharedFolderIsRefusedAndNothingWritten) {
    ASSERT_EQ(::geteuid(), 0u) << "la prueba necesita ser root: da los ficheros y las carpetas a "
                                  "otros usuarios (chown) y guarda como otro usuario (setuid)";
    using P = fs::perms;
    struct Caso {
        const char* nombre;
        uid_t guarda, fichero, carpeta;  // who saves; whose the file and the shared folder are
        P modo;                          // the shared folder's
        mode_t antes;                    // the file's
        bool porEnlace;  // saved through a link of the saver's, in a folder of the saver's
        mode_t despues;  // the saved file's; 0: refused
    };
    const Caso casos[] = {
        {"another user's file, saved as root", kRoot, kNadie, kRoot, kCompartida, 0666, false, 0},
        {"another user's file through a link, as root", kRoot, kNadie, kRoot, kCompartida, 0666,
         true, 0},
        {"another user's read-only file, as root", kRoot, kNadie, kRoot, kCompartida, 0444, false,
         0},
        {"root's file in a third user's folder, saved as nobody", kNadie, kRoot, kTercero,
         kCompartida, 0666, false, 0},
        {"a third user's file in root's folder, through a link, as nobody", kNadie, kTercero, kRoot,
         kCompartida, 0666, true, 0},
        {"the saver's own file", kRoot, kRoot, kNadie, kCompartida, 0666, false, 0666},
        {"the saver's own file, saved as nobody", kNadie, kNadie, kTercero, kCompartida, 0666, true,
         0666},
        {"the folder owner's file, saved as root", kRoot, kNadie, kNadie, kCompartida, 0666, false,
         0644},
        {"a folder that is not sticky", kRoot, kNadie, kRoot, P::all, 0666, false, 0644},
        {"a sticky folder not everyone may write", kRoot, kNadie, kRoot,
         (P::all & ~P::others_write) | P::sticky_bit, 0666, true, 0644},
        {"another user's set-id file in a folder of another kind", kRoot, kNadie, kRoot, P::all,
         06775, false, 0755},
    };
    fs::permissions(dir_, P::all);
    const fs::path propia = dir_ / "propia";
    const fs::path compartida = dir_ / "compartida";
    for (const Guardado& g : Guardados())
        for (const Caso& c : casos) {
            SCOPED_TRACE(std::string(g.nombre) + ", " + c.nombre);
            fs::create_directories(propia);
            ASSERT_EQ(::chown(propia.c_str(), c.guarda, c.guarda), 0);
            fs::create_directories(compartida);
            ASSERT_EQ(::chown(compartida.c_str(), c.carpeta, c.carpeta), 0);
            fs::permissions(compartida, c.modo);
            const fs::path fichero = compartida / g.fichero;
            { std::ofstream(fichero, std::ios::binary) << "del otro"; }
            ASSERT_EQ(::chown(fichero.c_str(), c.fichero, c.fichero), 0);
            ASSERT_EQ(::chmod(fichero.c_str(), c.antes), 0);
            const fs::path enlace = propia / g.fichero;  // the percentages keep its extension
            if (c.porEnlace) {
                fs::create_symlink(fichero, enlace);
                ASSERT_EQ(::lchown(enlace.c_str(), c.guarda, c.guarda), 0);
            }
            const fs::path ruta = c.porEnlace ? enlace : fichero;

            const auto Guardar = [&] {
                return c.guarda == ::geteuid() ? g.guardar(ruta) : GuardarComo(c.guarda, g, ruta);
            };
            // Refused before a byte is written, even where none could be: the player hears
            // of the planted file, not of the disk.
            if (c.despues == 0) {
                const DiscoLleno lleno;
                const std::string dicho = Guardar();
                EXPECT_NE(dicho.find(" es de otro usuario en una carpeta compartida"),
                          std::string::npos)
                    << "on a full disk: " << dicho;
            }
            const std::string dicho = Guardar();
            struct stat st {};
            ASSERT_EQ(::stat(fichero.c_str(), &st), 0);
            if (c.despues != 0) {
                EXPECT_EQ(dicho, "");
                EXPECT_NE(Leer(fichero), "del otro");
                EXPECT_EQ(st.st_uid, c.guarda);
                EXPECT_EQ(st.st_mode & 07777, c.despues) << std::oct << (st.st_mode & 07777);
            } else {
                EXPECT_NE(dicho.find("el fichero " + std::string(g.fichero) +
                                     " es de otro usuario en una carpeta compartida"),
                          std::string::npos)
                    << dicho;
                EXPECT_EQ(Leer(fichero), "del otro");
                EXPECT_EQ(st.st_uid, c.fichero);
                EXPECT_EQ(st.st_mode & 07777, c.antes) << std::oct << (st.st_mode & 07777);
            }
            EXPECT_EQ(Nombres(compartida), std::vector<std::string>{g.fichero});  // no temporary
            EXPECT_EQ(Nombres(propia), c.porEnlace ? std::vector<std::string>{g.fichero}
                                                   : std::vector<std::string>{});
            fs::remove_all(propia);
            fs::remove_all(compartida);
        }
}

// A file another user makes in the shared folder while the save writes its own, where there
// was none: refused all the same, just before the rename, the other's file left as it is.
fs::path plantadoTarde;

TEST_F(GuardadoProtegido, AFilePlantedWhileTheFileIsWrittenIsRefusedAllTheSame) {
    ASSERT_EQ(::geteuid(), 0u) << "la prueba necesita ser root: da el fichero a otro usuario "
                                  "(chown)";
    struct Restaurar {
        ~Restaurar() {
            FijarGuardadoDePrueba(0, nullptr);
            FijarSoloTemporalesConNombre(false);
        }
    } restaurar;
    fs::permissions(dir_, fs::perms::all | fs::perms::sticky_bit);
    plantadoTarde = dir_ / "tarde.txt";
    for (const bool conNombre : {false, true}) {
        SCOPED_TRACE(conNombre ? "temporaries named from the start" : "unnamed temporaries");
        FijarSoloTemporalesConNombre(conNombre);
        FijarGuardadoDePrueba(0, [] {
            { std::ofstream(plantadoTarde, std::ios::binary) << "del otro"; }
            ::chown(plantadoTarde.c_str(), kNadie, kNadie);
            ::chmod(plantadoTarde.c_str(), 0666);
        });
        std::string error;
        EXPECT_FALSE(EscribirFicheroSeguro(plantadoTarde, "nuevo", error));
        EXPECT_EQ(error, "el fichero tarde.txt es de otro usuario en una carpeta compartida");
        EXPECT_EQ(Leer(plantadoTarde), "del otro");
        EXPECT_EQ(fs::status(plantadoTarde).permissions(), fs::perms(0666));
        EXPECT_EQ(Nombres(dir_), std::vector<std::string>{"tarde.txt"});
        fs::remove(plantadoTarde);
    }
}

}  // namespace
}  // namespace mv::protegido
