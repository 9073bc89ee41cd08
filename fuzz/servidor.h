#pragma once
// The download targets' server: the tests' fake server on 127.0.0.1, started once, whose
// one address answers with the body the target set last (each input in turn).
#include <mutex>
#include <string>
#include <string_view>

#include "support/servidor_falso.h"

namespace mv::fuzz {

class ServidorRespuesta {
  public:
    ServidorRespuesta()
        : srv_([this](httplib::Server& s) {
              s.Get("/respuesta", [this](const httplib::Request&, httplib::Response& res) {
                  std::lock_guard<std::mutex> l(m_);
                  res.set_content(cuerpo_, "text/xml");
              });
          }) {}
    // The address that answers `cuerpo` from now on.
    std::string Responder(std::string_view cuerpo) {
        std::lock_guard<std::mutex> l(m_);
        cuerpo_.assign(cuerpo);
        return srv_.Url("/respuesta");
    }

  private:
    std::mutex m_;
    std::string cuerpo_;
    prueba::ServidorFalso srv_;
};

// One server for the life of the process.
inline ServidorRespuesta& Servidor() {
    static ServidorRespuesta& s = *new ServidorRespuesta;
    return s;
}

}  // namespace mv::fuzz
