#pragma once
// A fake HTTP server on a free port of 127.0.0.1 for the tests of the download and
// submission clients; never a real host.
#include <httplib.h>

#include <chrono>
#include <functional>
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

  private:
    httplib::Server srv_;
    int puerto_ = 0;
    std::thread hilo_;
};

}  // namespace mv::prueba
