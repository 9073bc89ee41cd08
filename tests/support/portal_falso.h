#pragma once
// The far side of the bet submission for the tests: a fake download server with the
// point-of-sale directory and a fake agency portal, both on 127.0.0.1, and the portal's
// decoder of the payload (with the same ten alphabets).
#include <httplib.h>

#include <array>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "common/columna.h"
#include "submission/codificacion_sellado.h"
#include "support/servidor_falso.h"

namespace mv::prueba {

// Payload to bets, as the portal reads it; false with `error` at the first fault.
inline bool DecodificarPayload(const std::string& payload, int alfabeto,
                               std::vector<Columna>& apuestas, std::string& error) {
    apuestas.clear();
    const std::string_view a = CargarAlfabetosSellado().at(std::size_t(alfabeto));
    const std::string sep(kSeparadorSellado);
    std::size_t i = 0;
    while (true) {
        if (i + 7 > payload.size()) {
            error = "bet " + std::to_string(apuestas.size() + 1) + " is short";
            return false;
        }
        Columna c{};
        for (int t = 0; t < 5; ++t) {
            const std::size_t pos = a.find(payload[i + std::size_t(t)]);
            if (pos == std::string_view::npos || pos >= 27) {
                error = "character outside positions 1..27";
                return false;
            }
            const int idx = int(pos);
            if (t == 4) {
                if (idx % 3 != 0) {
                    error = "fifth character without the filler";
                    return false;
                }
                c[12] = std::uint8_t(idx / 9);
                c[13] = std::uint8_t(idx / 3 % 3);
            } else {
                c[3 * t] = std::uint8_t(idx / 9);
                c[3 * t + 1] = std::uint8_t(idx / 3 % 3);
                c[3 * t + 2] = std::uint8_t(idx % 3);
            }
        }
        const std::string pleno = payload.substr(i + 5, 2);
        auto gol = [](char g) { return g == 'M' ? 3 : (g >= '0' && g <= '2' ? g - '0' : -1); };
        if (gol(pleno[0]) < 0 || gol(pleno[1]) < 0) {
            error = "bad Pleno al 15 " + pleno;
            return false;
        }
        c[14] = std::uint8_t(gol(pleno[0]) * 4 + gol(pleno[1]) + 1);
        apuestas.push_back(c);
        i += 7;
        if (i == payload.size()) return true;
        if (payload.compare(i, sep.size(), sep) != 0) {
            error = "no separator after bet " + std::to_string(apuestas.size());
            return false;
        }
        i += sep.size();
    }
}

// The form fields of a body, in order, split at "&" and "=" without unescaping.
inline std::vector<std::pair<std::string, std::string>> CamposFormulario(const std::string& b) {
    std::vector<std::pair<std::string, std::string>> campos;
    std::size_t inicio = 0;
    while (inicio <= b.size()) {
        std::size_t fin = b.find('&', inicio);
        if (fin == std::string::npos) fin = b.size();
        const std::string campo = b.substr(inicio, fin - inicio);
        const std::size_t igual = campo.find('=');
        campos.emplace_back(campo.substr(0, igual),
                            igual == std::string::npos ? "" : campo.substr(igual + 1));
        inicio = fin + 1;
    }
    return campos;
}

// The two servers. The directory is served at Servidor() + "xml/registrosveltor.xml"
// (and never under Servidor() + "lento/"); the portal answers at Portal("/sellar") (and
// never at "/lento": a request there is held until the servers stop, or until the test lets
// that server's requests go). What they answer can change between attempts.
class PortalFalso {
  public:
    struct Peticion {
        std::string cuerpo;
        std::string tipo, largo, conexion;
    };

    PortalFalso() {
        descargas_ = std::make_unique<ServidorFalso>([this](httplib::Server& srv) {
            srv.Get("/xml/registrosveltor.xml",
                    [this](const httplib::Request&, httplib::Response& res) {
                        std::lock_guard<std::mutex> l(m_);
                        ++consultas_;
                        res.status = estadoDirectorio_;
                        res.set_content(directorio_, "text/xml");
                    });
            srv.Get("/lento/xml/registrosveltor.xml",
                    [this](const httplib::Request&, httplib::Response& res) {
                        descargas_->Retener();
                        res.set_content(Directorio(), "text/xml");
                    });
        });
        portal_ = std::make_unique<ServidorFalso>([this](httplib::Server& srv) {
            // Read through a content reader: the library refuses form bodies above 8 KB
            // otherwise, and a real portal takes thousands of bets.
            srv.Post("/sellar", [this](const httplib::Request& req, httplib::Response& res,
                                       const httplib::ContentReader& leer) {
                std::string cuerpo;
                leer([&](const char* datos, std::size_t n) {
                    cuerpo.append(datos, n);
                    return true;
                });
                std::lock_guard<std::mutex> l(m_);
                peticiones_.push_back({cuerpo, req.get_header_value("Content-Type"),
                                       req.get_header_value("Content-Length"),
                                       req.get_header_value("Connection")});
                res.set_content(respuesta_, "text/xml");
            });
            srv.Post("/lento", [this](const httplib::Request&, httplib::Response& res) {
                portal_->Retener();
                res.set_content(Respuesta(), "text/xml");
            });
        });
    }
    ~PortalFalso() {
        portal_.reset();
        descargas_.reset();
    }

    // How many directory requests are held now; a server let go answers what it holds and
    // what comes later.
    int DirectorioRetenido() { return descargas_->Retenidas(); }
    void SoltarDirectorio() { descargas_->Abrir(); }
    void SoltarPortal() { portal_->Abrir(); }

    std::string Servidor() const { return descargas_->Base(); }
    std::string Portal(const std::string& ruta = "/sellar") const { return portal_->Url(ruta); }

    void PonerDirectorio(const std::string& xml, int estado = 200) {
        std::lock_guard<std::mutex> l(m_);
        directorio_ = xml;
        estadoDirectorio_ = estado;
    }
    void PonerRespuesta(const std::string& xml) {
        std::lock_guard<std::mutex> l(m_);
        respuesta_ = xml;
    }
    std::string Directorio() {
        std::lock_guard<std::mutex> l(m_);
        return directorio_;
    }
    std::string Respuesta() {
        std::lock_guard<std::mutex> l(m_);
        return respuesta_;
    }
    std::vector<Peticion> Peticiones() {
        std::lock_guard<std::mutex> l(m_);
        return peticiones_;
    }
    int Consultas() {
        std::lock_guard<std::mutex> l(m_);
        return consultas_;
    }
    void Olvidar() {
        std::lock_guard<std::mutex> l(m_);
        peticiones_.clear();
        consultas_ = 0;
    }

    // A directory of one group per entry: {numero, url, juegosactivados}, fecha set.
    static std::string DirectorioCon(const std::vector<std::array<std::string, 3>>& entradas) {
        std::string s = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<REGISTROS>\r\n";
        for (const auto& e : entradas)
            s += "<grupo><Receptor numero=\"" + e[0] + "\" fecha=\"01/01/2024\" url=\"" + e[1] +
                 "\" juegosactivados=\"" + e[2] + "\"/></grupo>\r\n";
        return s + "</REGISTROS>\r\n";
    }
    static std::string RespuestaCon(const std::string& codigo, const std::string& descripcion,
                                    const std::string& fichero = "") {
        std::string s = "<?xml version=\"1.0\"?><RESPUESTA><DATOS><ESTADO codigo=\"" + codigo +
                        "\" descripcion=\"" + descripcion + "\"/>";
        if (!fichero.empty()) s += "<FICHERO nombre=\"" + fichero + "\"/>";
        return s + "</DATOS></RESPUESTA>";
    }

  private:
    std::mutex m_;
    std::string directorio_;
    int estadoDirectorio_ = 200;
    std::string respuesta_;
    std::vector<Peticion> peticiones_;
    int consultas_ = 0;
    std::unique_ptr<ServidorFalso> descargas_;
    std::unique_ptr<ServidorFalso> portal_;
};

}  // namespace mv::prueba
