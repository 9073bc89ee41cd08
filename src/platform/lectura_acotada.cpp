#include "platform/lectura_acotada.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <exception>
#include <optional>
#include <string>
#include <system_error>
#include <utility>

#include "common/cadenas.h"
#include "common/formato.h"
#include "platform/causa.h"
#include "platform/codigo_pagina.h"
#include "platform/codificacion_texto.h"

namespace mv {

namespace {

std::atomic<long> esperaDePrueba{0};  // milliseconds; 0: kSegundosEsperaDatos

// How often a wait for a pipe or a device looks at its stop flag.
constexpr int kMilisegundosVistazo = 100;

}  // namespace

std::string TextoSinDatos(bool algo) {
    const std::string segundos = FormatoCuenta(kSegundosEsperaDatos);
    return algo
               ? "el fichero tarda demasiado en enviar sus datos (más de " + segundos + " segundos)"
               : "el fichero no envía datos (se han esperado " + segundos + " segundos)";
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
    limite_ = std::chrono::steady_clock::now() +
              std::chrono::milliseconds(prueba > 0 ? prueba : kSegundosEsperaDatos * 1000L);
    fd_ = fd;
    return true;
}

long FicheroLectura::Leer(char* datos, std::size_t n, std::string& error,
                          const std::atomic<bool>* detener) {
    if (fd_ < 0) {
        error = TextoErrorSistema(EBADF);
        return -1;
    }
    bool sondeo = false;  // one byte past the bound of a file that reports no size
    char uno = 0;
    if (normal_) {
        // What another program appends after the opening is not read: a file that keeps
        // growing would never end. One that reports no size (those of /proc) is read as far
        // as the largest file a reader takes, and is too large if it goes on.
        const std::uint64_t tope = tamano_ > 0 ? tamano_ : std::uint64_t{kMaxFicheroTexto};
        if (leidos_ >= tope) {
            if (tamano_ > 0 || n == 0) return 0;
            sondeo = true;
            datos = &uno;
            n = 1;
        } else {
            n = std::size_t(std::min<std::uint64_t>(n, tope - leidos_));
        }
    }
    for (;;) {
        if (!normal_) {
            // Waits for data in short slices, the stop flag looked at between them, until the
            // bound of the whole reading; past it, only data already there are read.
            const auto ahora = std::chrono::steady_clock::now();
            const bool vencido = ahora >= limite_;
            using std::chrono::milliseconds;
            const long long queda =
                vencido ? 0 : std::chrono::duration_cast<milliseconds>(limite_ - ahora).count() + 1;
            struct pollfd p {};
            p.fd = fd_;
            p.events = POLLIN;
            const int r = ::poll(&p, 1, int(std::min<long long>(queda, kMilisegundosVistazo)));
            if (r < 0 && errno != EINTR) {
                error = TextoErrorSistema(errno);
                return -1;
            }
            if (detener && detener->load(std::memory_order_relaxed)) return kDetenida;
            // A writer that is gone (POLLHUP) leaves the end of the data to read.
            if (r <= 0) {
                if (!vencido) continue;
                error = TextoSinDatos(leidos_ > 0);
                return -1;
            }
        }
        const ssize_t leido = ::read(fd_, datos, n);
        if (leido >= 0) {
            if (sondeo) {
                if (leido == 0) return 0;
                error = TextoDemasiadoGrande(kMaxFicheroTexto);
                return -1;
            }
            leidos_ += std::uint64_t(leido);
            return long(leido);
        }
        if (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK) continue;
        error = TextoErrorSistema(errno);
        return -1;
    }
}

bool FicheroTexto::Abrir(const std::filesystem::path& ruta, std::string& error) {
    principio_ = PrincipioTexto{};
    entregados_ = 0;
    decidido_ = marcaUtf8_ = false;
    return f_.Abrir(ruta, error);
}

long FicheroTexto::Leer(char* datos, std::size_t n, std::string& error,
                        const std::atomic<bool>* detener) {
    if (!decidido_) {
        // The first bytes, whatever pieces they come in; a stop or a failure here leaves them
        // taken for the next call.
        while (!principio_.Decidido()) {
            char trozo[PrincipioTexto::kBytes];
            const long k =
                f_.Leer(trozo, PrincipioTexto::kBytes - principio_.Vistos().size(), error, detener);
            if (k < 0) return k;
            if (k == 0)
                principio_.Terminar();
            else
                principio_.Anadir(std::string_view(trozo, std::size_t(k)));
        }
        const Codificacion c = principio_.Leida();
        error = CausaCodificacion(c, false);
        if (!error.empty()) return -1;
        decidido_ = true;
        marcaUtf8_ = c == Codificacion::Utf8;
        entregados_ = LargoMarca(c);
    }
    const std::string_view vistos = principio_.Vistos();
    std::size_t dados = 0;
    if (entregados_ < vistos.size()) {
        dados = vistos.copy(datos, n, entregados_);
        entregados_ += dados;
        // A regular file's first piece is as large as any other (the import counts its pieces),
        // and reading it never waits; a pipe's is what has come.
        if (dados == n || !f_.Normal()) return long(dados);
    }
    const long k = f_.Leer(datos + dados, n - dados, error, detener);
    if (k < 0) return k;
    return long(dados) + k;
}

namespace {
// The whole of what an open reader (FicheroLectura, FicheroTexto) hands over, at most `maximo`
// bytes, in room sized from the file. May throw bad_alloc.
template <class Lector>
bool LeerTodo(Lector& f, std::string& bytes, std::string& error, std::size_t maximo) {
    if (f.Tamano() > 0) bytes.reserve(std::size_t(std::min<std::uint64_t>(f.Tamano(), maximo)) + 1);
    char buf[1 << 16];
    for (;;) {
        const long n = f.Leer(buf, sizeof buf, error);
        if (n < 0) return false;
        if (n == 0) return true;
        if (bytes.size() + std::size_t(n) > maximo) {
            error = TextoDemasiadoGrande(maximo);
            return false;
        }
        bytes.append(buf, std::size_t(n));
    }
}
}  // namespace

bool LeerFichero(const std::filesystem::path& ruta, std::string& bytes, std::string& error,
                 std::size_t maximo) {
    try {
        FicheroLectura f;
        if (!f.Abrir(ruta, error)) return false;
        std::string leido;
        if (!LeerTodo(f, leido, error, maximo)) return false;
        bytes = std::move(leido);
        return true;
    } catch (const std::exception&) {  // bad_alloc, length_error
        error = TextoErrorSistema(ENOMEM);
        return false;
    }
}

bool LeerDocumento(const std::filesystem::path& ruta, std::string& texto, std::string& error,
                   std::size_t maximo) {
    try {
        FicheroLectura f;
        if (!f.Abrir(ruta, error)) return false;
        PrincipioTexto principio;
        std::optional<Utf16AUtf8Piezas> conversor;
        std::string leido;
        std::uint64_t bytes = 0;
        // Takes a piece of the text: as it is, or made UTF-8; false past the cap.
        const auto tomar = [&](std::string_view pieza) {
            if (!conversor) {
                if (leido.size() + pieza.size() > maximo) {
                    error = TextoDemasiadoGrande(maximo);
                    return false;
                }
                leido.append(pieza);
                return true;
            }
            // Counted before it is made: the text never passes its cap, not even for a piece.
            Utf16AUtf8Piezas cuenta = *conversor;
            cuenta.Anadir(pieza, nullptr);
            if (cuenta.Largo() > maximo) {
                error = TextoUtf8DemasiadoGrande(maximo);
                return false;
            }
            conversor->Anadir(pieza, &leido);
            return true;
        };
        // What the first bytes say decides how the rest is taken.
        const auto decidir = [&] {
            const Codificacion c = principio.Leida();
            error = CausaCodificacion(c, true);
            if (!error.empty()) return false;
            std::string_view vistos = principio.Vistos();
            const std::size_t tamano = std::size_t(std::min<std::uint64_t>(f.Tamano(), maximo));
            if (c == Codificacion::Utf16LE || c == Codificacion::Utf16BE) {
                conversor.emplace(c == Codificacion::Utf16LE);
                vistos.remove_prefix(2);
                // Three bytes of UTF-8 for two of UTF-16 at the most, never past the cap.
                if (tamano > 0) leido.reserve(std::min(maximo, tamano / 2 * 3 + 4));
            } else if (tamano > 0) {
                leido.reserve(tamano + 1);
            }
            return tomar(vistos);
        };
        char buf[1 << 16];
        for (;;) {
            const long n = f.Leer(buf, sizeof buf, error);
            if (n < 0) return false;
            bytes += std::uint64_t(n);
            if (bytes > maximo) {
                error = TextoDemasiadoGrande(maximo);
                return false;
            }
            std::string_view pieza(buf, std::size_t(n));
            if (!principio.Decidido()) {
                pieza.remove_prefix(principio.Anadir(pieza));
                if (n == 0) principio.Terminar();
                if (principio.Decidido() && !decidir()) return false;
            }
            if (!tomar(pieza)) return false;
            if (n == 0) break;
        }
        if (conversor) {
            Utf16AUtf8Piezas cuenta = *conversor;
            cuenta.Terminar(nullptr);
            if (cuenta.Largo() > maximo) {
                error = TextoUtf8DemasiadoGrande(maximo);
                return false;
            }
            conversor->Terminar(&leido);
        }
        texto = std::move(leido);
        return true;
    } catch (const std::exception&) {  // bad_alloc, length_error
        error = TextoErrorSistema(ENOMEM);
        return false;
    }
}

bool LeerTexto(const std::filesystem::path& ruta, std::string& utf8, std::string& error,
               std::size_t maximo) {
    try {
        FicheroTexto f;
        if (!f.Abrir(ruta, error)) return false;
        std::string bytes;
        if (!LeerTodo(f, bytes, error, maximo)) return false;
        // Every byte of it is read: a NUL is in what it holds.
        if (bytes.find('\0') != std::string::npos) {
            error = kCausaNulos;
            return false;
        }
        // After a mark, UTF-8 with the code page for a stray byte, as TextoAUtf8 reads it.
        utf8 = f.MarcaUtf8() ? PiezaAUtf8(bytes, CodigoTexto::ConMarca) : TextoAUtf8(bytes);
    } catch (const std::exception&) {
        error = TextoErrorSistema(ENOMEM);
        return false;
    }
    return true;
}

bool LeerLineas(const std::filesystem::path& ruta, const LimitesLineas& lim, LineasLeidas& leidas,
                std::string& error) {
    return LeerLineas(
        ruta, lim,
        [&leidas](std::string_view l) {
            leidas.lineas.emplace_back(l);
            return true;
        },
        leidas, error);
}

bool LeerLineas(const std::filesystem::path& ruta, const LimitesLineas& lim,
                const std::function<bool(std::string_view)>& cadaLinea, LineasLeidas& leidas,
                std::string& error) {
    leidas = LineasLeidas{};
    try {
        FicheroTexto f;
        if (!f.Abrir(ruta, error)) return false;
        // One buffer for every line: a line is handed over, not moved out with its capacity.
        std::string linea;
        std::size_t largo = 0;  // bytes of the current line, kept or not
        std::size_t total = 0;
        std::size_t lineas = 0;  // lines handed over
        bool trasCR = false, enLinea = false;
        // Ends the current line; false when the reader wants no more.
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
                if (leidas.primeraCortada == std::string::npos) leidas.primeraCortada = lineas;
            }
            ++lineas;
            const bool seguir = cadaLinea(linea);
            linea.clear();
            largo = 0;
            enLinea = false;
            return seguir;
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
                    if (lineas < lim.lineas)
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
            leidas.marcaUtf8 = f.MarcaUtf8();
            if (n == 0) break;
            total += std::size_t(n);
            for (long i = 0; i < n; ++i) {
                const char c = buf[i];
                if (c == '\n' && trasCR) {
                    trasCR = false;
                    continue;
                }
                if (lineas >= lim.lineas) {
                    leidas.masLineas = true;
                    return true;
                }
                trasCR = c == '\r';
                if (c == '\n' || c == '\r') {
                    if (!cerrar()) return true;
                    continue;
                }
                enLinea = true;
                if (largo < lim.bytesLinea) linea += c;
                ++largo;
            }
        }
        if (enLinea && lineas < lim.lineas) cerrar();
        return true;
    } catch (const std::exception&) {
        leidas = LineasLeidas{};
        error = TextoErrorSistema(ENOMEM);
        return false;
    }
}

std::size_t LineasQueCaben(const std::filesystem::path& ruta, std::size_t minimo,
                           std::size_t tope) {
    std::error_code ec;
    if (minimo == 0 || !std::filesystem::is_regular_file(ruta, ec)) return 0;
    const std::uintmax_t tamano = std::filesystem::file_size(ruta, ec);
    if (ec) return 0;
    return std::size_t(std::min<std::uintmax_t>(tope, (tamano + 1) / minimo));
}

}  // namespace mv
