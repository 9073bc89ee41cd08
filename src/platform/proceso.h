#pragma once
// A program of the desktop's (its helper, its opener) run in a session of its own: given up, it
// goes with every process it started; left to run, it outlives this program, as what the
// desktop starts does.
#include <cstddef>
#include <string>
#include <vector>

namespace mv {

class ProcesoDeSesion {
  public:
    // Starts `programa` (a path) with `argumentos` and this process's environment, with no
    // terminal, standard input and error on /dev/null, and standard output kept, up to
    // `maximoSalida` bytes, when `conSalida` (the rest is read and dropped, so that a program
    // that writes on and on neither fills the memory nor blocks on a full pipe). No other
    // descriptor of this process reaches it.
    ProcesoDeSesion(const std::string& programa, const std::vector<std::string>& argumentos,
                    bool conSalida = false, std::size_t maximoSalida = 4096);
    // Ends the session (TerminarSesion), unless it was let go (Soltar).
    ~ProcesoDeSesion();
    ProcesoDeSesion(const ProcesoDeSesion&) = delete;
    ProcesoDeSesion& operator=(const ProcesoDeSesion&) = delete;

    bool Iniciado() const { return pid_ > 0; }
    // Waits up to `ms` for the program to end, keeping its output meanwhile; whether it has.
    // Ended, it is not reaped until the session is ended or let go, so that its number still
    // names its session and no other process's.
    bool Esperar(int ms);
    // Whether it has ended, without waiting.
    bool Terminado() { return Esperar(0); }
    // Once ended: its exit status, or -1 when a signal ended it.
    int Codigo() const { return codigo_; }
    // What it wrote, up to the cap; whether it wrote more.
    const std::string& Salida() const { return salida_; }
    bool SalidaDesbordada() const { return desbordada_; }
    // Ends every process of its session, the program too if it still runs, and reaps it.
    void TerminarSesion();
    // Leaves the program and its session to run on; the program is reaped when it ends.
    void Soltar();

  private:
    void Leer();
    void CerrarSalida();

    long pid_ = -1;
    int salidaFd_ = -1;
    std::size_t maximo_;
    std::string salida_;
    bool desbordada_ = false;
    bool terminado_ = false;
    int codigo_ = -1;
};

}  // namespace mv
