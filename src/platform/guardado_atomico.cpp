#include "platform/guardado_atomico.h"

#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <exception>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/causa.h"

namespace mv {

namespace {

struct CerrarDescriptor {
    int fd = -1;
    ~CerrarDescriptor() {
        if (fd >= 0) ::close(fd);
    }
};

// Temporary files of a save: hidden, in the target's folder, named for the process (and a
// number when a save of another PID namespace or computer, or another save of this process,
// holds that name): ".<pid>[-<number>].marvento~", at most 24 bytes whatever the target's
// name, so that the temporary fits wherever the target does (a name of 255 bytes, the most
// a folder takes, did not with the target's name in it). Saves until now named them
// ".<target>.<pid>[-<number>].marvento~"; the clean-up still knows those.
// A save holds a lock on its temporary from before it is named until the rename; any save
// into the folder removes the temporaries whose lock it can take, whatever process their
// names give: a process id says nothing of a save on another computer sharing the folder.
constexpr std::string_view kSufijoTemporal = ".marvento~";

// On a file system without locks a temporary untouched this long is taken for a leftover:
// a save writes a file in seconds, and its temporary lives no longer.
constexpr long kSegundosSinCerrojos = 6 * 3600;

constexpr const char* kTemporalBorrado =
    "otro programa ha borrado el fichero temporal mientras se guardaba; el fichero no se ha "
    "modificado";

std::atomic<bool> soloConNombre{false};
std::atomic<long> procesoDePrueba{0};
std::atomic<void (*)()> pausaDePrueba{nullptr};
std::atomic<void (*)()> pausaDeLimpieza{nullptr};

std::string NombreTemporal(int otro) {
    const long pid = procesoDePrueba.load(std::memory_order_relaxed);
    std::string nombre(1, '.');
    nombre.append(std::to_string(pid ? pid : long(::getpid())));
    if (otro > 0) {
        nombre.push_back('-');
        nombre.append(std::to_string(otro));
    }
    nombre.append(kSufijoTemporal);
    return nombre;
}

// Whether the name is one of our temporaries: "." [name "."] pid ["-" number] suffix.
bool EsTemporal(const std::string& nombre) {
    if (nombre.size() < kSufijoTemporal.size() + 2 || nombre[0] != '.' ||
        nombre.compare(nombre.size() - kSufijoTemporal.size(), kSufijoTemporal.size(),
                       kSufijoTemporal) != 0)
        return false;
    const std::string resto = nombre.substr(0, nombre.size() - kSufijoTemporal.size());
    const auto punto = resto.rfind('.');
    if (punto == std::string::npos || punto + 1 == resto.size() || resto.size() - punto > 16)
        return false;
    bool guion = false;
    for (std::size_t i = punto + 1; i < resto.size(); ++i) {
        if (resto[i] == '-' && !guion && i > punto + 1 && i + 1 < resto.size()) {
            guion = true;
            continue;
        }
        if (resto[i] < '0' || resto[i] > '9') return false;
    }
    return true;
}

// The lock call failed because the file system keeps no locks (some network shares).
bool SinCerrojos(int e) {
    return e == ENOLCK || e == EOPNOTSUPP || e == ENOTSUP || e == ENOSYS || e == EINVAL;
}

// An open-file-description lock over the whole file: unlike a process's record locks it
// also stands against another descriptor of this process (a save in another thread).
int Cerrojo(int fd, short tipo, bool esperar) {
    struct flock f {};
    f.l_type = tipo;
    f.l_whence = SEEK_SET;
    int r = 0;
    do {
        r = ::fcntl(fd, esperar ? F_OFD_SETLKW : F_OFD_SETLK, &f);
    } while (r != 0 && errno == EINTR);
    return r;
}

// The save's lock on its temporary; true also where the file system has none (there the
// age bound keeps it). False with errno set otherwise.
bool BloquearTemporal(int fd) { return Cerrojo(fd, F_WRLCK, true) == 0 || SinCerrojos(errno); }

// Whether the descriptor's file has lost its name: another program removed the temporary.
bool SinNombre(int fd) {
    struct stat st {};
    if (::fstat(fd, &st) != 0) return errno == ESTALE;
    return st.st_nlink == 0;
}

// A folder held open to name files in (O_PATH: searching it is enough, as for a path). Every
// call of the save names one file of a folder held so: no call is handed a whole path, which
// the system refuses past PATH_MAX though it reaches the file through its folders.
int AbrirCarpeta(int base, const char* nombre) {
    int fd = -1;
    do {
        fd = ::openat(base, nombre, O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

// Removes the temporary `nombre` of the folder `carpeta` unless a save is writing it. It is
// judged under an exclusive lock, taken at once or not at all, and removed while the lock is
// still held, once its name is seen to name the locked file still: two clean-ups never both
// judge one leftover, and none removes the name after another save has taken it. Where the
// file system keeps no locks, a temporary not written for kSegundosSinCerrojos is taken for a
// leftover. One that cannot be opened to be judged (another user's, or without read and write
// permission) stays: its age says nothing where locks are kept. True when removed.
bool QuitarSiAbandonado(int carpeta, const std::string& nombre) {
    struct stat st {};
    if (::fstatat(carpeta, nombre.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode))
        return false;
    // Written to: the exclusive lock is for descriptors open for writing.
    CerrarDescriptor f{
        ::openat(carpeta, nombre.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC)};
    if (f.fd < 0) return false;
    if (::fstat(f.fd, &st) != 0 || !S_ISREG(st.st_mode)) return false;
    if (Cerrojo(f.fd, F_WRLCK, false) != 0) {
        if (!SinCerrojos(errno)) return false;  // a save, or another clean-up, holds it
        if (::time(nullptr) - st.st_mtime < kSegundosSinCerrojos) return false;
    }
    // The name must still be the file judged: never another save's new temporary.
    struct stat ahora {};
    if (::fstatat(carpeta, nombre.c_str(), &ahora, AT_SYMLINK_NOFOLLOW) != 0 ||
        ahora.st_dev != st.st_dev || ahora.st_ino != st.st_ino)
        return false;
    if (void (*pausa)() = pausaDeLimpieza.load(std::memory_order_relaxed)) pausa();
    return ::unlinkat(carpeta, nombre.c_str(), 0) == 0;
}

// The file a save replaces or creates: its own name in the folder held open.
struct Destino {
    CerrarDescriptor carpeta;
    std::string nombre;
};

// Whether the existing file `destino` is one the player may not replace: the rename of the
// new file over it needs only the folder's permission, so the file's own is asked here. One
// without a write bit for anyone is one its owner made read-only, and is refused even where
// the system would let this user write it (root).
bool Protegido(const Destino& destino, const struct stat& st) {
    if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return true;
    if (::faccessat(destino.carpeta.fd, destino.nombre.c_str(), W_OK, AT_EACCESS) == 0)
        return false;
    return errno == EACCES || errno == EPERM;
}

// Whether the existing target of the save to `ruta`, as `st` shows it, is one a file may not
// replace, and then why, in `error`: all but a regular file. A named pipe, a device or a
// socket belongs to the programs that use it: the rename would take it from them (a program
// waiting on the pipe would get nothing) and writing into it would save nothing, so it is
// refused as a folder is.
bool Rechazado(const std::filesystem::path& ruta, const struct stat& st, std::string& error) {
    if (S_ISREG(st.st_mode)) return false;
    error = S_ISDIR(st.st_mode)
                ? TextoErrorSistema(EISDIR)
                : "el fichero " + ruta.filename().string() + " no es un fichero normal";
    return true;
}

// How many links one path may follow, as the kernel allows.
constexpr int kMaximoEnlaces = 40;

// Whether the link or file `st` in the folder `carpeta` is one the kernel refuses to follow
// or to open for writing where the system protects links and files in shared folders
// (fs.protected_symlinks, fs.protected_regular): in a sticky folder that everyone may write,
// one of neither this user nor the folder's owner. Another user may have planted a link there
// (/tmp, /dev/shm) aimed at a file of the player's, which a save through it would replace; or
// a file, which a save onto it would give the player's words while its planter, who may write
// it, still writes into it. Root is bound by it too, as in the kernel.
bool Ajeno(const struct stat& st, const struct stat& carpeta) {
    if (st.st_uid == ::geteuid()) return false;
    if ((carpeta.st_mode & (S_ISVTX | S_IWOTH)) != (S_ISVTX | S_IWOTH)) return false;
    return st.st_uid != carpeta.st_uid;
}

// Whether the existing file `st` of the save is one another user may have planted in a
// shared folder (see Ajeno), and then why, in `error`.
bool Plantado(const Destino& destino, const struct stat& st, std::string& error) {
    struct stat carpeta {};
    if (::fstat(destino.carpeta.fd, &carpeta) != 0 || !Ajeno(st, carpeta)) return false;
    error = "el fichero " + destino.nombre + " es de otro usuario en una carpeta compartida";
    return true;
}

// The folder and name of the file the path `ruta` names once every symbolic link on it is
// followed, the way the kernel follows them: a folder of the path, a link a link names, the
// last name (a dangling link names the file it would point to). The walk goes a name at a
// time from folder to folder, each held open, so that a path or the links' resolution may be
// as long as the kernel's own walk allows. The save follows links itself, so the kernel never
// sees them followed and its rule for shared folders never applies, whatever the system's
// setting (many systems have it off): a link that rule forbids is refused here, always. False
// and why in `error` where the path names no file to save: a name that does not exist or is
// too long, a folder not to be entered, a file taken for a folder, a folder, a refused link or
// too many of them.
bool SeguirEnlaces(const std::filesystem::path& ruta, Destino& destino, std::string& error) {
    const auto Fallar = [&error](int e) {
        error = TextoErrorSistema(e);
        return false;
    };
    CerrarDescriptor carpeta{AbrirCarpeta(AT_FDCWD, ruta.is_absolute() ? "/" : ".")};
    if (carpeta.fd < 0) return Fallar(errno);
    // The names still to walk, the next one last. An empty one is a final separator: the
    // kernel then asks for a folder.
    std::vector<std::string> pendientes;
    const auto Anteponer = [&pendientes](const std::filesystem::path& p) {
        const std::filesystem::path relativa = p.relative_path();
        std::vector<std::string> nombres;
        for (const auto& n : relativa) nombres.push_back(n.string());
        pendientes.insert(pendientes.end(), nombres.rbegin(), nombres.rend());
    };
    // Whether only final separators are left: the name at hand is the last.
    const auto Ultimo = [&pendientes] {
        for (const std::string& n : pendientes)
            if (!n.empty()) return false;
        return true;
    };
    Anteponer(ruta);
    int enlaces = 0;
    while (!pendientes.empty()) {
        const std::string nombre = std::move(pendientes.back());
        pendientes.pop_back();
        if (nombre.empty() || nombre == ".") continue;
        // Where the links have led, as the kernel does: the folder held was reached by no link.
        if (nombre == "..") {
            const int arriba = AbrirCarpeta(carpeta.fd, "..");
            if (arriba < 0) return Fallar(errno);
            ::close(std::exchange(carpeta.fd, arriba));
            continue;
        }
        struct stat st {};
        if (::fstatat(carpeta.fd, nombre.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
            // A new file: the last name, not asked to be a folder (the kernel would not create
            // one with a final separator).
            if (errno != ENOENT || !Ultimo()) return Fallar(errno);
            if (!pendientes.empty()) return Fallar(EISDIR);
            destino.carpeta.fd = std::exchange(carpeta.fd, -1);
            destino.nombre = nombre;
            return true;
        }
        if (S_ISLNK(st.st_mode)) {
            if (++enlaces > kMaximoEnlaces) return Fallar(ELOOP);
            struct stat suya {};
            if (::fstat(carpeta.fd, &suya) != 0) return Fallar(errno);
            if (Ajeno(st, suya)) {
                error = "el enlace simbólico " + nombre +
                        " es de otro usuario en una carpeta compartida";
                return false;
            }
            // A link holds less than PATH_MAX bytes.
            char apunta[PATH_MAX];
            const ssize_t n = ::readlinkat(carpeta.fd, nombre.c_str(), apunta, sizeof apunta);
            if (n < 0) return Fallar(errno);
            if (std::size_t(n) >= sizeof apunta) return Fallar(ENAMETOOLONG);
            const std::filesystem::path camino(std::string(apunta, std::size_t(n)));
            if (camino.is_absolute()) {
                const int raiz = AbrirCarpeta(AT_FDCWD, "/");
                if (raiz < 0) return Fallar(errno);
                ::close(std::exchange(carpeta.fd, raiz));
            }
            Anteponer(camino);
            continue;
        }
        if (S_ISDIR(st.st_mode) && !Ultimo()) {
            const int dentro = AbrirCarpeta(carpeta.fd, nombre.c_str());
            if (dentro < 0) return Fallar(errno);
            ::close(std::exchange(carpeta.fd, dentro));
            continue;
        }
        if (!pendientes.empty() && !S_ISDIR(st.st_mode)) return Fallar(ENOTDIR);
        destino.carpeta.fd = std::exchange(carpeta.fd, -1);
        destino.nombre = nombre;
        return true;
    }
    // The path ends on a folder ("." or ".." last, or the root).
    return Fallar(EISDIR);
}

bool EscribirTodo(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(std::size_t(n));
    }
    return true;
}

// Removes the temporaries that saves left in the folder `carpeta` when their process ended
// mid-save; returns how many.
int QuitarTemporalesAbandonados(int carpeta) {
    const int fd = ::openat(carpeta, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return 0;  // a folder the player may enter but not list: leftovers stay
    DIR* lista = ::fdopendir(fd);
    if (!lista) {
        ::close(fd);
        return 0;
    }
    int quitados = 0;
    try {
        while (const dirent* e = ::readdir(lista)) {
            const std::string nombre = e->d_name;
            if (EsTemporal(nombre) && QuitarSiAbandonado(carpeta, nombre)) ++quitados;
        }
    } catch (const std::exception&) {
        // Leftovers stay for another time.
    }
    ::closedir(lista);
    return quitados;
}

// Writes the bytes, gives the file the permissions of the one it replaces and puts it on
// the disk; false with errno set. The permissions come last: a temporary left by a killed
// save stays open to the clean-up (which judges it open for reading and writing) unless
// the kill came in the last moment.
bool Llenar(int fd, const struct stat* anterior, std::string_view bytes) {
    if (!EscribirTodo(fd, bytes)) return false;
    if (anterior) {
        mode_t modo = anterior->st_mode & 07777;
        // The new file is this user's: another user's file lends it no write permission for
        // others, nor the set-id bits the kernel takes from a file another user writes.
        if (anterior->st_uid != ::geteuid()) modo &= ~mode_t(S_IWGRP | S_IWOTH | S_ISUID | S_ISGID);
        if (::fchmod(fd, modo) != 0) return false;
    }
    return ::fsync(fd) == 0;
}

// A temporary being saved: open, locked, named `nombre` in the target's folder once it has a
// name.
struct Temporal {
    CerrarDescriptor f;
    std::string nombre;
};

// How many other names a save tries when a running save holds its own.
constexpr int kOtrosNombres = 50;

// Writes the bytes to a locked file without a name in the folder `carpeta`, which the kernel
// discards if the process is killed meanwhile, and names it, once complete, with the first
// free temporary name. 1: done; 0: the file system has no such files (nothing done); -1:
// failed, errno set and nothing left behind.
int EscribirSinNombre(int carpeta, const struct stat* anterior, std::string_view bytes,
                      Temporal& t) {
    if (soloConNombre.load(std::memory_order_relaxed)) return 0;
    int fd = -1;
    do {
        fd = ::openat(carpeta, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) return 0;
    CerrarDescriptor f{fd};
    if (!BloquearTemporal(fd) || !Llenar(fd, anterior, bytes)) return -1;
    const std::string propio = "/proc/self/fd/" + std::to_string(fd);
    for (int otro = 0; otro <= kOtrosNombres; ++otro) {
        const std::string tmp = NombreTemporal(otro);
        int r = ::linkat(AT_FDCWD, propio.c_str(), carpeta, tmp.c_str(), AT_SYMLINK_FOLLOW);
        int e = r == 0 ? 0 : errno;
        // The name may be a leftover of a process that had this id before.
        if (e == EEXIST && QuitarSiAbandonado(carpeta, tmp)) {
            r = ::linkat(AT_FDCWD, propio.c_str(), carpeta, tmp.c_str(), AT_SYMLINK_FOLLOW);
            e = r == 0 ? 0 : errno;
        }
        if (r == 0) {
            t.f.fd = std::exchange(f.fd, -1);
            t.nombre = tmp;
            return 1;
        }
        if (e == ENOENT) return 0;  // no /proc to name the file by
        errno = e;
        if (e != EEXIST) return -1;
    }
    errno = EEXIST;
    return -1;
}

// The same through a file named from the start, removed again on failure.
bool EscribirConNombre(int carpeta, const struct stat* anterior, std::string_view bytes,
                       Temporal& t) {
    // A name may be lost to another save's clean-up between the creation and the lock:
    // another try then, a bounded number of them.
    for (int otro = 0, intento = 0; otro <= kOtrosNombres && intento <= 2 * kOtrosNombres;
         ++intento) {
        const std::string tmp = NombreTemporal(otro);
        int fd = -1;
        do {
            fd = ::openat(carpeta, tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        } while (fd < 0 && errno == EINTR);
        if (fd < 0) {
            if (errno != EEXIST) return false;
            // A leftover of a process that had this id before goes; a running save's stays.
            if (!QuitarSiAbandonado(carpeta, tmp)) ++otro;
            continue;
        }
        CerrarDescriptor f{fd};
        if (!BloquearTemporal(fd)) {
            const int e = errno;
            ::unlinkat(carpeta, tmp.c_str(), 0);
            errno = e;
            return false;
        }
        // Before the lock, another save may have taken the new file for a leftover.
        struct stat abierto {};
        struct stat nombrado {};
        if (::fstat(fd, &abierto) != 0 ||
            ::fstatat(carpeta, tmp.c_str(), &nombrado, AT_SYMLINK_NOFOLLOW) != 0 ||
            abierto.st_dev != nombrado.st_dev || abierto.st_ino != nombrado.st_ino)
            continue;
        if (!Llenar(fd, anterior, bytes)) {
            const int e = errno;
            ::unlinkat(carpeta, tmp.c_str(), 0);
            errno = e;
            return false;
        }
        t.f.fd = std::exchange(f.fd, -1);
        t.nombre = tmp;
        return true;
    }
    errno = EEXIST;
    return false;
}

}  // namespace

bool EscribirFicheroSeguro(const std::filesystem::path& ruta, std::string_view bytes,
                           std::string& error) {
    try {
        Destino destino;
        if (!SeguirEnlaces(ruta, destino, error)) return false;
        const int carpeta = destino.carpeta.fd;
        const char* nombre = destino.nombre.c_str();
        // Looked at, never opened: opening a named pipe waits for a program to read it.
        struct stat actual {};
        const bool existe = ::fstatat(carpeta, nombre, &actual, 0) == 0;
        // A target that cannot be looked at (a loop of links) is not taken for a new one.
        if (!existe && errno != ENOENT) {
            error = TextoErrorSistema(errno);
            return false;
        }
        // Refused before a byte is written: the new file would be written for nothing, and
        // where it could not be written at all (a full disk, a folder the player may not write)
        // the player would hear of that instead of what the target is.
        if (existe && Rechazado(ruta, actual, error)) return false;
        if (existe && Plantado(destino, actual, error)) return false;
        if (existe && Protegido(destino, actual)) {
            error = "no tiene permiso para escribir en el fichero " + ruta.filename().string();
            return false;
        }
        // What earlier saves into this folder left when their process was killed mid-save:
        // a player's folder is never visited by the start-up clean, and on a file system
        // without unnamed files each such temporary is as large as a whole file.
        QuitarTemporalesAbandonados(carpeta);
        const struct stat* anterior = existe ? &actual : nullptr;
        Temporal t;
        int hecho = EscribirSinNombre(carpeta, anterior, bytes, t);
        if (hecho == 0) hecho = EscribirConNombre(carpeta, anterior, bytes, t) ? 1 : -1;
        if (hecho < 0) {
            error = TextoErrorSistema(errno);
            return false;
        }
        if (void (*pausa)() = pausaDePrueba.load(std::memory_order_relaxed)) pausa();
        // The target is replaced only now, whole: the old file or the new one, never less.
        // The lock is held through the rename, so that no save takes the temporary for a
        // leftover meanwhile; one that vanished all the same was removed by hand or by a
        // program that knows nothing of the lock.
        if (SinNombre(t.f.fd)) {
            error = kTemporalBorrado;
            return false;
        }
        // The target may have become what may not be replaced while the file was written (a
        // pipe made in its place, a file another user made where there was none): looked at
        // again as late as can be, just before the rename.
        struct stat ahora {};
        if (::fstatat(carpeta, nombre, &ahora, AT_SYMLINK_NOFOLLOW) == 0 &&
            (Rechazado(ruta, ahora, error) || Plantado(destino, ahora, error))) {
            ::unlinkat(carpeta, t.nombre.c_str(), 0);
            return false;
        }
        if (::renameat(carpeta, t.nombre.c_str(), carpeta, nombre) != 0) {
            const int e = errno;
            if (SinNombre(t.f.fd)) {
                error = kTemporalBorrado;
                return false;
            }
            ::unlinkat(carpeta, t.nombre.c_str(), 0);
            error = TextoErrorSistema(e);
            return false;
        }
        // The rename itself on the disk too (best effort: some file systems refuse).
        const int dir = ::openat(carpeta, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (dir >= 0) {
            ::fsync(dir);
            ::close(dir);
        }
        return true;
    } catch (const std::exception& e) {
        error = CausaExcepcion(e);
        return false;
    }
}

bool DestinoExiste(const std::filesystem::path& ruta) {
    try {
        Destino destino;
        std::string error;
        struct stat st {};
        return SeguirEnlaces(ruta, destino, error) &&
               ::fstatat(destino.carpeta.fd, destino.nombre.c_str(), &st, 0) == 0;
    } catch (const std::exception&) {
        return false;  // no memory to walk the path: the save will say so
    }
}

void FijarSoloTemporalesConNombre(bool si) { soloConNombre.store(si, std::memory_order_relaxed); }

void FijarGuardadoDePrueba(long proceso, void (*antesDeRenombrar)()) {
    procesoDePrueba.store(proceso, std::memory_order_relaxed);
    pausaDePrueba.store(antesDeRenombrar, std::memory_order_relaxed);
}

void FijarLimpiezaDePrueba(void (*antesDeQuitar)()) {
    pausaDeLimpieza.store(antesDeQuitar, std::memory_order_relaxed);
}

int LimpiarTemporalesHuerfanos(const std::filesystem::path& carpeta) {
    const CerrarDescriptor f{::open(carpeta.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC)};
    return f.fd < 0 ? 0 : QuitarTemporalesAbandonados(f.fd);
}

}  // namespace mv
