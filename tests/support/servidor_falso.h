#pragma once
// A fake HTTP server on a free port of 127.0.0.1 for the tests of the download and
// submission clients; never a real host.
#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace mv::prueba {

class ServidorFalso {
  public:
    // `rutas` installs the handlers before the server listens.
    explicit ServidorFalso(const std::function<void(httplib::Server&)>& rutas) {
        rutas(srv_);
        puerto_ = srv_.bind_to_any_port("127.0.0.1");
        hilo_ = std::thread([this] { srv_.listen_after_bind(); });
        while (!srv_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ~ServidorFalso() {
        Abrir();  // a held handler answers now, so that the server can stop
        srv_.stop();
        hilo_.join();
    }
    ServidorFalso(const ServidorFalso&) = delete;
    ServidorFalso& operator=(const ServidorFalso&) = delete;

    int Puerto() const { return puerto_; }
    std::string Base() const { return "http://127.0.0.1:" + std::to_string(puerto_) + "/"; }
    std::string Url(const std::string& ruta) const {
        return "http://127.0.0.1:" + std::to_string(puerto_) + ruta;
    }

    // Holds the calling handler, with no answer, while the server's gate is closed: a server
    // that never answers, so that a client's own time-out ends the exchange however slow the
    // machine is (one that answered late would race the client's clock). The gate is closed
    // from the start and opens for good as the server stops.
    void Retener() {
        std::unique_lock<std::mutex> l(m_);
        ++retenidas_;
        cv_.wait(l, [this] { return abierta_; });
        --retenidas_;
    }
    // How many requests the server holds now: a test waits for its request to be held.
    int Retenidas() {
        std::lock_guard<std::mutex> l(m_);
        return retenidas_;
    }
    // A test that looks at a client while it waits closes the gate for that while.
    void Abrir() {
        {
            std::lock_guard<std::mutex> l(m_);
            abierta_ = true;
        }
        cv_.notify_all();
    }
    void Cerrar() {
        std::lock_guard<std::mutex> l(m_);
        abierta_ = false;
    }

  private:
    std::mutex m_;
    std::condition_variable cv_;
    bool abierta_ = false;
    int retenidas_ = 0;
    httplib::Server srv_;
    int puerto_ = 0;
    std::thread hilo_;
};

}  // namespace mv::prueba
