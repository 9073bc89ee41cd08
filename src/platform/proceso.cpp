#include "platform/proceso.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <thread>

extern char** environ;

namespace mv {

namespace {
// How often a wait looks whether the program has ended while it writes nothing.
constexpr int kVistazoMs = 10;
}  // namespace

ProcesoDeSesion::ProcesoDeSesion(const std::string& programa,
                                 const std::vector<std::string>& argumentos, bool conSalida,
                                 std::size_t maximoSalida)
    : maximo_(maximoSalida) {
    int tubo[2] = {-1, -1};
    if (conSalida && ::pipe2(tubo, O_CLOEXEC) != 0) return;
    posix_spawn_file_actions_t acciones;
    posix_spawnattr_t atributos;
    posix_spawn_file_actions_init(&acciones);
    posix_spawnattr_init(&atributos);
    posix_spawn_file_actions_addopen(&acciones, 0, "/dev/null", O_RDONLY, 0);
    if (conSalida)
        posix_spawn_file_actions_adddup2(&acciones, tubo[1], 1);
    else
        posix_spawn_file_actions_addopen(&acciones, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&acciones, 2, "/dev/null", O_WRONLY, 0);
    // A descriptor of ours left open in it (another question's pipe, a file being saved) would
    // live as long as whatever it starts.
    posix_spawn_file_actions_addclosefrom_np(&acciones, 3);
    // Its own session: no terminal of ours (a console program goes to a terminal window of its
    // own, as from the desktop), and one number that names everything it starts.
    posix_spawnattr_setflags(&atributos, POSIX_SPAWN_SETSID);

    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(programa.c_str()));
    for (const std::string& a : argumentos) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = -1;
    // Returns once the child has its session and runs the program (or has failed to).
    if (posix_spawn(&pid, programa.c_str(), &acciones, &atributos, argv.data(), environ) == 0)
        pid_ = pid;
    posix_spawn_file_actions_destroy(&acciones);
    posix_spawnattr_destroy(&atributos);
    if (conSalida) {
        ::close(tubo[1]);
        if (pid_ > 0) {
            salidaFd_ = tubo[0];
            ::fcntl(salidaFd_, F_SETFL, ::fcntl(salidaFd_, F_GETFL) | O_NONBLOCK);
        } else {
            ::close(tubo[0]);
        }
    }
}

ProcesoDeSesion::~ProcesoDeSesion() {
    TerminarSesion();
    CerrarSalida();
}

void ProcesoDeSesion::CerrarSalida() {
    if (salidaFd_ >= 0) ::close(salidaFd_);
    salidaFd_ = -1;
}

void ProcesoDeSesion::Leer() {
    char trozo[4096];
    while (salidaFd_ >= 0) {
        const ssize_t n = ::read(salidaFd_, trozo, sizeof trozo);
        if (n > 0) {
            const std::size_t cabe = maximo_ - std::min(maximo_, salida_.size());
            if (std::size_t(n) > cabe) desbordada_ = true;
            salida_.append(trozo, std::min(cabe, std::size_t(n)));
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else {
            // The end of what anything of its session will write, or nothing more just now.
            if (n == 0) CerrarSalida();
            return;
        }
    }
}

bool ProcesoDeSesion::Esperar(int ms) {
    if (pid_ <= 0) return true;
    const auto hasta = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    for (;;) {
        Leer();
        if (!terminado_) {
            siginfo_t info{};
            // WNOWAIT: ended, it stays unreaped, its number its session's.
            if (::waitid(P_PID, id_t(pid_), &info, WEXITED | WNOHANG | WNOWAIT) == 0 &&
                info.si_pid == pid_t(pid_)) {
                terminado_ = true;
                codigo_ = info.si_code == CLD_EXITED ? info.si_status : -1;
            }
        }
        if (terminado_) {
            // What it wrote before it ended is all in the pipe by now; a process it left
            // behind may hold the pipe open, and is not waited for.
            Leer();
            return true;
        }
        const auto queda = std::chrono::duration_cast<std::chrono::milliseconds>(
                               hasta - std::chrono::steady_clock::now())
                               .count();
        if (queda <= 0) return false;
        pollfd p{salidaFd_, POLLIN, 0};
        ::poll(&p, salidaFd_ >= 0 ? 1 : 0, int(std::min<long long>(queda, kVistazoMs)));
    }
}

void ProcesoDeSesion::TerminarSesion() {
    if (pid_ <= 0) return;
    // Not yet reaped, its number names its session: every process left in it, and nobody
    // else's.
    ::kill(-pid_t(pid_), SIGKILL);
    ::kill(pid_t(pid_), SIGKILL);
    while (::waitpid(pid_t(pid_), nullptr, 0) < 0 && errno == EINTR) {
    }
    pid_ = -1;
    terminado_ = true;
    CerrarSalida();
}

void ProcesoDeSesion::Soltar() {
    if (pid_ <= 0) return;
    const pid_t pid = pid_t(pid_);
    pid_ = -1;
    CerrarSalida();
    // Reaped once it ends, however long the player keeps it; at this program's end the
    // system reaps it.
    std::thread([pid] {
        while (::waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
        }
    }).detach();
}

}  // namespace mv
