#include "platform/texto.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <memory>
#include <new>
#include <string>
#include <system_error>
#include <utility>

#include "common/cadenas.h"
#include "common/formato.h"
#include "platform/causa.h"

namespace mv {

namespace {
// Code points of 0x80..0x9F in Windows-1252 (0 where the code page leaves a hole).
constexpr char16_t kAlto[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

void PonerCp1252(std::string& out, unsigned char c) {
    if (c >= 0x80 && c < 0xA0) {
        const char16_t cp = kAlto[c - 0x80];
        PonerUtf8(out, cp ? cp : c);
    } else {
        PonerUtf8(out, c);
    }
}

// The bytes PonerCp1252 makes of c.
std::size_t LargoCp1252(unsigned char c) {
    if (c < 0x80) return 1;
    if (c < 0xA0 && kAlto[c - 0x80] >= 0x800) return 3;
    return 2;
}

// Decodes one UTF-8 sequence at i; returns its length, 0 when invalid.
int Decodificar(std::string_view s, std::size_t i, char32_t& cp) {
    const unsigned char c = s[i];
    int n = 0;
    if (c < 0x80) {
        cp = c;
        return 1;
    }
    if ((c & 0xE0) == 0xC0) {
        n = 2;
        cp = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
        n = 3;
        cp = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
        n = 4;
        cp = c & 0x07;
    } else
        return 0;
    if (i + n > s.size()) return 0;
    for (int k = 1; k < n; ++k) {
        const unsigned char d = s[i + k];
        if ((d & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (d & 0x3F);
    }
    if ((n == 2 && cp < 0x80) || (n == 3 && cp < 0x800) || (n == 4 && cp < 0x10000)) return 0;
    if ((cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) return 0;
    return n;
}
}  // namespace

void PonerUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += char(cp);
    } else if (cp < 0x800) {
        out += char(0xC0 | (cp >> 6));
        out += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += char(0xE0 | (cp >> 12));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    } else {
        out += char(0xF0 | (cp >> 18));
        out += char(0x80 | ((cp >> 12) & 0x3F));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    }
}

// The text's exact length is known first: a text grown as it goes holds up to twice its
// length, and the old buffer beside the new one while it grows.
std::string Cp1252AUtf8(std::string_view bytes) {
    std::size_t largo = 0;
    for (const unsigned char c : bytes) largo += LargoCp1252(c);
    std::string out;
    out.reserve(largo);
    for (const unsigned char c : bytes) PonerCp1252(out, c);
    return out;
}

std::string Utf8ACp1252(std::string_view s) {
    std::string out;
    for (std::size_t i = 0; i < s.size();) {
        char32_t cp = 0;
        int n = Decodificar(s, i, cp);
        if (n == 0) {
            out += '?';
            ++i;
            continue;
        }
        i += n;
        if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) {
            out += char(cp);
            continue;
        }
        char b = '?';
        for (int k = 0; k < 32; ++k)
            if (kAlto[k] == cp && cp != 0) b = char(0x80 + k);
        out += b;
    }
    return out;
}

bool EsUtf8(std::string_view s) {
    bool alto = false;
    for (std::size_t i = 0; i < s.size();) {
        char32_t cp = 0;
        const int n = Decodificar(s, i, cp);
        if (n == 0) return false;
        if (n > 1) alto = true;
        i += n;
    }
    return alto;
}

namespace {

// UTF-8 with a fallback: the valid sequences as they are, every other byte as its
// Windows-1252 character (what a byte-order mark promises and a stray byte breaks).
std::string Utf8ConRespaldo(std::string_view resto) {
    std::size_t largo = 0;
    for (std::size_t i = 0; i < resto.size();) {
        char32_t cp = 0;
        const int n = Decodificar(resto, i, cp);
        largo += n == 0 ? LargoCp1252(static_cast<unsigned char>(resto[i])) : std::size_t(n);
        i += n == 0 ? 1 : std::size_t(n);
    }
    std::string out;
    out.reserve(largo);
    for (std::size_t i = 0; i < resto.size();) {
        char32_t cp = 0;
        const int n = Decodificar(resto, i, cp);
        if (n == 0) {
            PonerCp1252(out, static_cast<unsigned char>(resto[i]));
            ++i;
        } else {
            out.append(resto.substr(i, std::size_t(n)));
            i += std::size_t(n);
        }
    }
    return out;
}

bool Ascii(std::string_view s) {
    for (const unsigned char c : s)
        if (c >= 0x80) return false;
    return true;
}

}  // namespace

std::string TextoAUtf8(std::string_view bytes) {
    // The mark promises UTF-8; a byte that breaks the promise is read as the code page's
    // character, so no stray byte reaches the program.
    if (bytes.size() >= 3 && bytes.substr(0, 3) == "\xEF\xBB\xBF")
        return Utf8ConRespaldo(bytes.substr(3));
    return EsUtf8(bytes) ? std::string(bytes) : Cp1252AUtf8(bytes);
}

CodigoTexto CodigoDeTexto(std::string_view& bytes) {
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF") {
        bytes.remove_prefix(3);
        return Ascii(bytes) || EsUtf8(bytes) ? CodigoTexto::Utf8 : CodigoTexto::ConMarca;
    }
    return Ascii(bytes) || EsUtf8(bytes) ? CodigoTexto::Utf8 : CodigoTexto::PaginaWindows;
}

std::string PiezaAUtf8(std::string_view pieza, CodigoTexto codigo) {
    switch (codigo) {
        case CodigoTexto::Utf8:
            break;
        case CodigoTexto::ConMarca:
            return Utf8ConRespaldo(pieza);
        case CodigoTexto::PaginaWindows:
            return Cp1252AUtf8(pieza);
    }
    return std::string(pieza);
}

std::string TextoErrorSistema(int e) {
    switch (e) {
        case ENOSPC:
            return "no queda espacio en el disco";
        case EDQUOT:
            return "se ha superado la cuota de disco del usuario";
        case EACCES:
        case EPERM:
            return "no tiene permiso para acceder a ese fichero o carpeta";
        case EROFS:
            return "el disco es de solo lectura";
        case ENOENT:
            return "el fichero o la carpeta no existe";
        case ENOTDIR:
            return "una parte de la ruta no es una carpeta";
        case EISDIR:
            return "la ruta es una carpeta, no un fichero";
        case ENAMETOOLONG:
            return "el nombre del fichero es demasiado largo";
        case EFBIG:
            return "el fichero supera el tamaño máximo permitido";
        case EIO:
            return "error de lectura o escritura en el disco";
        case EMFILE:
        case ENFILE:
            return "hay demasiados ficheros abiertos";
        case ENOMEM:
            return "no hay memoria suficiente";
        case EBUSY:
        case ETXTBSY:
            return "el fichero está en uso";
        case EXDEV:
            return "no se puede mover el fichero a otro disco";
        case ELOOP:
            return "la ruta tiene demasiados enlaces simbólicos";
        case EINVAL:
            return "la ruta no es válida";
        case ENXIO:  // a socket, or a device that is not there
            return "la ruta no es un fichero que se pueda leer";
        default:
            return "error del sistema número " + std::to_string(e);
    }
}

namespace {

struct CerrarDescriptor {
    int fd = -1;
    ~CerrarDescriptor() {
        if (fd >= 0) ::close(fd);
    }
};

std::atomic<long> esperaDePrueba{0};  // milliseconds; 0: kSegundosEsperaDatos

// How often a wait for a pipe or a device looks at its stop flag.
constexpr int kMilisegundosVistazo = 100;

}  // namespace

std::string TextoSinDatos(bool algo) {
    const std::string espera =
        " (se han esperado " + FormatoCuenta(kSegundosEsperaDatos) + " segundos)";
    return algo ? "el fichero ha dejado de enviar datos" + espera
                : "el fichero no envía datos" + espera;
}

void FijarEsperaDatosDePrueba(std::chrono::milliseconds espera) {
    esperaDePrueba.store(long(espera.count()), std::memory_order_relaxed);
}

FicheroLectura::~FicheroLectura() {
    if (fd_ >= 0) ::close(fd_);
}

bool FicheroLectura::Abrir(const std::filesystem::path& ruta, std::string& error) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    leidos_ = 0;
    // Without O_NONBLOCK the open of a named pipe waits for a writer, for ever if none comes.
    int fd = -1;
    do {
        fd = ::open(ruta.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        error = TextoErrorSistema(errno);
        return false;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        error = TextoErrorSistema(errno);
        ::close(fd);
        return false;
    }
    if (S_ISDIR(st.st_mode)) {
        ::close(fd);
        error = TextoErrorSistema(EISDIR);  // reading a folder gives nothing useful
        return false;
    }
    normal_ = S_ISREG(st.st_mode);
    tamano_ = normal_ && st.st_size > 0 ? std::uint64_t(st.st_size) : 0;
    if (normal_) {
        // A regular file reads as any: some file systems (FUSE) would honour the flag.
        const int banderas = ::fcntl(fd, F_GETFL);
        if (banderas >= 0) ::fcntl(fd, F_SETFL, banderas & ~O_NONBLOCK);
    }
    const long prueba = esperaDePrueba.load(std::memory_order_relaxed);
    espera_ = std::chrono::milliseconds(prueba > 0 ? prueba : kSegundosEsperaDatos * 1000L);
    limite_ = std::chrono::steady_clock::now() + kEsperasPorLectura * espera_;
    fd_ = fd;
    return true;
}

long FicheroLectura::Leer(char* datos, std::size_t n, std::string& error,
                          const std::atomic<bool>* detener) {
    if (fd_ < 0) {
        error = TextoErrorSistema(EBADF);
        return -1;
    }
    const auto inicio = std::chrono::steady_clock::now();
    for (;;) {
        if (!normal_) {
            // Waits for data in short slices: the stop flag is looked at between them.
            const auto ahora = std::chrono::steady_clock::now();
            if (ahora >= limite_) {
                error = "el fichero tarda demasiado en enviar sus datos (más de " +
                        FormatoCuenta(kEsperasPorLectura * kSegundosEsperaDatos) + " segundos)";
                return -1;
            }
            if (ahora >= inicio + espera_) {
                error = TextoSinDatos(leidos_ > 0);
                return -1;
            }
            const auto queda = std::chrono::duration_cast<std::chrono::milliseconds>(
                std::min(limite_, inicio + espera_) - ahora);
            struct pollfd p {};
            p.fd = fd_;
            p.events = POLLIN;
            const int r =
                ::poll(&p, 1, int(std::min<long long>(queda.count() + 1, kMilisegundosVistazo)));
            if (r < 0 && errno != EINTR) {
                error = TextoErrorSistema(errno);
                return -1;
            }
            if (detener && detener->load(std::memory_order_relaxed)) return kDetenida;
            // A writer that is gone (POLLHUP) leaves the end of the data to read.
            if (r <= 0) continue;
        }
        const ssize_t leido = ::read(fd_, datos, n);
        if (leido >= 0) {
            leidos_ += std::uint64_t(leido);
            return long(leido);
        }
        if (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK) continue;
        error = TextoErrorSistema(errno);
        return -1;
    }
}

bool LeerFichero(const std::filesystem::path& ruta, std::string& bytes, std::string& error,
                 std::size_t maximo) {
    try {
        FicheroLectura f;
        if (!f.Abrir(ruta, error)) return false;
        std::string leido;
        if (f.Tamano() > 0)
            leido.reserve(std::size_t(std::min<std::uint64_t>(f.Tamano(), maximo)) + 1);
        char buf[1 << 16];
        for (;;) {
            const long n = f.Leer(buf, sizeof buf, error);
            if (n < 0) return false;
            if (n == 0) break;
            if (leido.size() + std::size_t(n) > maximo) {
                error = TextoDemasiadoGrande(maximo);
                return false;
            }
            leido.append(buf, std::size_t(n));
        }
        bytes = std::move(leido);
        return true;
    } catch (const std::exception&) {  // bad_alloc, length_error
        error = TextoErrorSistema(ENOMEM);
        return false;
    }
}

bool LeerTexto(const std::filesystem::path& ruta, std::string& utf8, std::string& error,
               std::size_t maximo) {
    std::string bytes;
    if (!LeerFichero(ruta, bytes, error, maximo)) return false;
    try {
        utf8 = TextoAUtf8(bytes);
    } catch (const std::exception&) {
        error = TextoErrorSistema(ENOMEM);
        return false;
    }
    return true;
}

bool LeerLineas(const std::filesystem::path& ruta, const LimitesLineas& lim, LineasLeidas& leidas,
                std::string& error) {
    leidas = LineasLeidas{};
    try {
        FicheroLectura f;
        if (!f.Abrir(ruta, error)) return false;
        std::string linea;
        std::size_t largo = 0;  // bytes of the current line, kept or not
        std::size_t total = 0;
        bool trasCR = false, enLinea = false;
        auto cerrar = [&] {
            if (largo > lim.bytesLinea) {
                // The kept start must not end in half a UTF-8 character.
                std::size_t i = linea.size();
                int seguidos = 0;
                while (i > 0 && seguidos < 3 &&
                       (static_cast<unsigned char>(linea[i - 1]) & 0xC0) == 0x80) {
                    --i;
                    ++seguidos;
                }
                if (i > 0) {
                    const unsigned char c = static_cast<unsigned char>(linea[i - 1]);
                    const int largoSecuencia = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
                    if (largoSecuencia > seguidos + 1) linea.resize(i - 1);
                }
                if (leidas.primeraCortada == std::string::npos)
                    leidas.primeraCortada = leidas.lineas.size();
            }
            leidas.lineas.push_back(std::move(linea));
            linea.clear();
            largo = 0;
            enLinea = false;
        };
        char buf[1 << 14];
        for (;;) {
            const std::size_t pedir = std::min(sizeof buf, lim.bytesFichero - total);
            if (pedir == 0) {
                // Out of budget: only a file that ends exactly here is whole.
                char uno;
                const long n = f.Leer(&uno, 1, error);
                if (n < 0) {
                    leidas = LineasLeidas{};
                    return false;
                }
                if (n > 0) {
                    if (leidas.lineas.size() < lim.lineas)
                        leidas.demasiadoGrande = true;
                    else
                        leidas.masLineas = true;
                    return true;
                }
                break;
            }
            const long n = f.Leer(buf, pedir, error);
            if (n < 0) {
                leidas = LineasLeidas{};
                return false;
            }
            if (n == 0) break;
            total += std::size_t(n);
            for (long i = 0; i < n; ++i) {
                const char c = buf[i];
                if (c == '\n' && trasCR) {
                    trasCR = false;
                    continue;
                }
                if (leidas.lineas.size() >= lim.lineas) {
                    leidas.masLineas = true;
                    return true;
                }
                trasCR = c == '\r';
                if (c == '\n' || c == '\r') {
                    cerrar();
                    continue;
                }
                enLinea = true;
                if (largo < lim.bytesLinea) linea += c;
                ++largo;
            }
        }
        if (enLinea && leidas.lineas.size() < lim.lineas) cerrar();
        return true;
    } catch (const std::exception&) {
        leidas = LineasLeidas{};
        error = TextoErrorSistema(ENOMEM);
        return false;
    }
}

std::vector<std::string> PartirLineas(std::string_view t) {
    std::vector<std::string> lineas;
    std::size_t ini = 0;
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (t[i] == '\n' || t[i] == '\r') {
            lineas.emplace_back(t.substr(ini, i - ini));
            if (t[i] == '\r' && i + 1 < t.size() && t[i + 1] == '\n') ++i;
            ini = i + 1;
        }
    }
    if (ini < t.size()) lineas.emplace_back(t.substr(ini));
    return lineas;
}

namespace {

// Temporary files of a save: hidden, beside the target, named for the target and the
// process (and a number when a save of another PID namespace or computer holds that name).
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

std::filesystem::path RutaTemporal(const std::filesystem::path& destino, int otro) {
    const long pid = procesoDePrueba.load(std::memory_order_relaxed);
    std::string nombre(1, '.');
    nombre.append(destino.filename().string());
    nombre.push_back('.');
    nombre.append(std::to_string(pid ? pid : long(::getpid())));
    if (otro > 0) {
        nombre.push_back('-');
        nombre.append(std::to_string(otro));
    }
    nombre.append(kSufijoTemporal);
    return destino.parent_path() / nombre;
}

// Whether the name is one of our temporaries: "." name "." pid ["-" number] suffix.
bool EsTemporal(const std::string& nombre) {
    if (nombre.size() < kSufijoTemporal.size() + 4 || nombre[0] != '.' ||
        nombre.compare(nombre.size() - kSufijoTemporal.size(), kSufijoTemporal.size(),
                       kSufijoTemporal) != 0)
        return false;
    const std::string resto = nombre.substr(0, nombre.size() - kSufijoTemporal.size());
    const auto punto = resto.rfind('.');
    if (punto == std::string::npos || punto == 0 || punto + 1 == resto.size() ||
        resto.size() - punto > 16)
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

// Removes the temporary `ruta` unless a save is writing it. It is judged under an exclusive
// lock, taken at once or not at all, and removed while the lock is still held, once its name
// is seen to name the locked file still: two clean-ups never both judge one leftover, and
// none removes the name after another save has taken it. Where the file system keeps no
// locks, a temporary not written for kSegundosSinCerrojos is taken for a leftover. One that
// cannot be opened to be judged (another user's, or without read and write permission)
// stays: its age says nothing where locks are kept. True when removed.
bool QuitarSiAbandonado(const std::filesystem::path& ruta) {
    struct stat st {};
    if (::lstat(ruta.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    // Written to: the exclusive lock is for descriptors open for writing.
    CerrarDescriptor f{::open(ruta.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC)};
    if (f.fd < 0) return false;
    if (::fstat(f.fd, &st) != 0 || !S_ISREG(st.st_mode)) return false;
    if (Cerrojo(f.fd, F_WRLCK, false) != 0) {
        if (!SinCerrojos(errno)) return false;  // a save, or another clean-up, holds it
        if (::time(nullptr) - st.st_mtime < kSegundosSinCerrojos) return false;
    }
    // The name must still be the file judged: never another save's new temporary.
    struct stat ahora {};
    if (::lstat(ruta.c_str(), &ahora) != 0 || ahora.st_dev != st.st_dev ||
        ahora.st_ino != st.st_ino)
        return false;
    if (void (*pausa)() = pausaDeLimpieza.load(std::memory_order_relaxed)) pausa();
    return ::unlink(ruta.c_str()) == 0;
}

// The file a path names once its symbolic links are followed (a dangling link names
// the file it would point to).
std::filesystem::path SeguirEnlaces(std::filesystem::path p) {
    for (int i = 0; i < 40; ++i) {
        std::error_code ec;
        if (!std::filesystem::is_symlink(std::filesystem::symlink_status(p, ec))) return p;
        const std::filesystem::path t = std::filesystem::read_symlink(p, ec);
        if (ec) return p;
        p = t.is_absolute() ? t : p.parent_path() / t;
    }
    return p;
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

// Removes the temporaries that saves left in `carpeta` when their process ended mid-save;
// returns how many.
int QuitarTemporalesAbandonados(const std::filesystem::path& carpeta) {
    int quitados = 0;
    try {
        std::error_code ec;
        for (std::filesystem::directory_iterator it(carpeta, ec), fin; !ec && it != fin;
             it.increment(ec))
            if (EsTemporal(it->path().filename().string()) && QuitarSiAbandonado(it->path()))
                ++quitados;
    } catch (const std::exception&) {
        // Leftovers stay for another time.
    }
    return quitados;
}

// Writes the bytes, gives the file the permissions of the one it replaces and puts it on
// the disk; false with errno set. The permissions come last: a temporary left by a killed
// save stays open to the clean-up (which judges it open for reading and writing) unless
// the kill came in the last moment.
bool Llenar(int fd, const struct stat* anterior, std::string_view bytes) {
    if (!EscribirTodo(fd, bytes)) return false;
    if (anterior && ::fchmod(fd, anterior->st_mode & 07777) != 0) return false;
    return ::fsync(fd) == 0;
}

// A temporary being saved: open, locked, named `ruta` once it has a name.
struct Temporal {
    CerrarDescriptor f;
    std::filesystem::path ruta;
};

// How many other names a save tries when a running save holds its own.
constexpr int kOtrosNombres = 50;

// Writes the bytes to a locked file without a name in `carpeta`, which the kernel discards
// if the process is killed meanwhile, and names it, once complete, with the first free
// temporary name of `destino`. 1: done; 0: the file system has no such files (nothing done);
// -1: failed, errno set and nothing left behind.
int EscribirSinNombre(const std::filesystem::path& carpeta, const std::filesystem::path& destino,
                      const struct stat* anterior, std::string_view bytes, Temporal& t) {
    if (soloConNombre.load(std::memory_order_relaxed)) return 0;
    int fd = -1;
    do {
        fd = ::open(carpeta.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) return 0;
    CerrarDescriptor f{fd};
    if (!BloquearTemporal(fd) || !Llenar(fd, anterior, bytes)) return -1;
    const std::string propio = "/proc/self/fd/" + std::to_string(fd);
    for (int otro = 0; otro <= kOtrosNombres; ++otro) {
        const std::filesystem::path tmp = RutaTemporal(destino, otro);
        int r = ::linkat(AT_FDCWD, propio.c_str(), AT_FDCWD, tmp.c_str(), AT_SYMLINK_FOLLOW);
        int e = r == 0 ? 0 : errno;
        // The name may be a leftover of a process that had this id before.
        if (e == EEXIST && QuitarSiAbandonado(tmp)) {
            r = ::linkat(AT_FDCWD, propio.c_str(), AT_FDCWD, tmp.c_str(), AT_SYMLINK_FOLLOW);
            e = r == 0 ? 0 : errno;
        }
        if (r == 0) {
            t.f.fd = std::exchange(f.fd, -1);
            t.ruta = tmp;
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
bool EscribirConNombre(const std::filesystem::path& destino, const struct stat* anterior,
                       std::string_view bytes, Temporal& t) {
    // A name may be lost to another save's clean-up between the creation and the lock:
    // another try then, a bounded number of them.
    for (int otro = 0, intento = 0; otro <= kOtrosNombres && intento <= 2 * kOtrosNombres;
         ++intento) {
        const std::filesystem::path tmp = RutaTemporal(destino, otro);
        int fd = -1;
        do {
            fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        } while (fd < 0 && errno == EINTR);
        if (fd < 0) {
            if (errno != EEXIST) return false;
            // A leftover of a process that had this id before goes; a running save's stays.
            if (!QuitarSiAbandonado(tmp)) ++otro;
            continue;
        }
        CerrarDescriptor f{fd};
        if (!BloquearTemporal(fd)) {
            const int e = errno;
            ::unlink(tmp.c_str());
            errno = e;
            return false;
        }
        // Before the lock, another save may have taken the new file for a leftover.
        struct stat abierto {};
        struct stat nombrado {};
        if (::fstat(fd, &abierto) != 0 || ::lstat(tmp.c_str(), &nombrado) != 0 ||
            abierto.st_dev != nombrado.st_dev || abierto.st_ino != nombrado.st_ino)
            continue;
        if (!Llenar(fd, anterior, bytes)) {
            const int e = errno;
            ::unlink(tmp.c_str());
            errno = e;
            return false;
        }
        t.f.fd = std::exchange(f.fd, -1);
        t.ruta = tmp;
        return true;
    }
    errno = EEXIST;
    return false;
}

}  // namespace

bool EscribirFicheroSeguro(const std::filesystem::path& ruta, std::string_view bytes,
                           std::string& error) {
    try {
        const std::filesystem::path destino = SeguirEnlaces(ruta);
        const std::filesystem::path carpeta =
            destino.has_parent_path() ? destino.parent_path() : std::filesystem::path(".");
        struct stat actual {};
        const bool existe = ::stat(destino.c_str(), &actual) == 0;
        if (existe && S_ISDIR(actual.st_mode)) {
            error = TextoErrorSistema(EISDIR);
            return false;
        }
        // What earlier saves into this folder left when their process was killed mid-save:
        // a player's folder is never visited by the start-up clean, and on a file system
        // without unnamed files each such temporary is as large as a whole file.
        QuitarTemporalesAbandonados(carpeta);
        const struct stat* anterior = existe ? &actual : nullptr;
        Temporal t;
        int hecho = EscribirSinNombre(carpeta, destino, anterior, bytes, t);
        if (hecho == 0) hecho = EscribirConNombre(destino, anterior, bytes, t) ? 1 : -1;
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
        if (::rename(t.ruta.c_str(), destino.c_str()) != 0) {
            const int e = errno;
            if (SinNombre(t.f.fd)) {
                error = kTemporalBorrado;
                return false;
            }
            ::unlink(t.ruta.c_str());
            error = TextoErrorSistema(e);
            return false;
        }
        // The rename itself on the disk too (best effort: some file systems refuse).
        const int dir = ::open(carpeta.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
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

void FijarSoloTemporalesConNombre(bool si) { soloConNombre.store(si, std::memory_order_relaxed); }

void FijarGuardadoDePrueba(long proceso, void (*antesDeRenombrar)()) {
    procesoDePrueba.store(proceso, std::memory_order_relaxed);
    pausaDePrueba.store(antesDeRenombrar, std::memory_order_relaxed);
}

void FijarLimpiezaDePrueba(void (*antesDeQuitar)()) {
    pausaDeLimpieza.store(antesDeQuitar, std::memory_order_relaxed);
}

int LimpiarTemporalesHuerfanos(const std::filesystem::path& carpeta) {
    return QuitarTemporalesAbandonados(carpeta);
}

}  // namespace mv
