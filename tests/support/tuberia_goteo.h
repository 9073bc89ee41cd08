#pragma once
// A named pipe that hands a reader its bytes one at a time: its writer (a child process, so
// that it needs nothing of this one's threads) sends a byte only once the reader has taken the
// last, so that every read the reader makes finds exactly one byte, then closes the pipe. A
// reader that stops early ends the writer (SIGPIPE, or its wait sees the reader gone); a
// reader that never opens the pipe leaves the writer waiting until the pipe goes out of scope.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "platform/lectura_acotada.h"
#include "support/carpeta_temporal.h"

namespace mv::prueba {

class TuberiaGoteo {
  public:
    TuberiaGoteo(std::filesystem::path ruta, std::string bytes)
        : ruta_(std::move(ruta)), bytes_(std::move(bytes)) {
        if (::mkfifo(ruta_.c_str(), 0600) != 0) {
            ADD_FAILURE() << "no se puede crear la tubería " << ruta_;
            return;
        }
        hijo_ = ::fork();
        if (hijo_ == 0) Escribir();
        if (hijo_ < 0) ADD_FAILURE() << "no se puede crear el proceso que escribe la tubería";
    }
    ~TuberiaGoteo() {
        if (hijo_ > 0) {
            ::kill(hijo_, SIGKILL);
            ::waitpid(hijo_, nullptr, 0);
        }
        ::unlink(ruta_.c_str());
    }
    TuberiaGoteo(const TuberiaGoteo&) = delete;
    TuberiaGoteo& operator=(const TuberiaGoteo&) = delete;
    const std::filesystem::path& Ruta() const { return ruta_; }

  private:
    // In the child: only calls that are safe after a fork, no allocation.
    [[noreturn]] void Escribir() const {
        const int fd = ::open(ruta_.c_str(), O_WRONLY);  // waits for the reader
        if (fd < 0) ::_exit(1);
        for (const char c : bytes_) {
            if (::write(fd, &c, 1) != 1) ::_exit(0);
            // Until the reader has taken it: the pipe holds nothing, or has no reader left.
            for (;;) {
                int pendientes = 0;
                if (::ioctl(fd, FIONREAD, &pendientes) != 0 || pendientes == 0) break;
                pollfd p{fd, 0, 0};
                const timespec vistazo{0, 50000};
                if (::ppoll(&p, 1, &vistazo, nullptr) > 0 && (p.revents & (POLLERR | POLLHUP)))
                    ::_exit(0);
            }
        }
        ::close(fd);
        ::_exit(0);
    }

    std::filesystem::path ruta_;
    std::string bytes_;
    pid_t hijo_ = -1;
};

// A test's own folder, where a pipe fed a byte at a time is read for as long as the test may
// take: the readers' bound on a pipe's wait stands aside.
class CarpetaConGoteo : public CarpetaTemporal {
  protected:
    void SetUp() override {
        CarpetaTemporal::SetUp();
        FijarEsperaDatosDePrueba(std::chrono::minutes(10));
    }
    void TearDown() override {
        FijarEsperaDatosDePrueba(std::chrono::milliseconds(0));
        CarpetaTemporal::TearDown();
    }
};

}  // namespace mv::prueba
