// The HTTP client against a fake server on 127.0.0.1.
#include "platform/http.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <thread>

#include "support/plazo.h"
#include "support/servidor_falso.h"

namespace mv {
namespace {

class HttpTest : public ::testing::Test {
  protected:
    void SetUp() override {
        servidor_ = std::make_unique<prueba::ServidorFalso>([this](httplib::Server& srv) {
            srv.Get("/hola", [](const httplib::Request&, httplib::Response& res) {
                res.set_content("hola mundo", "text/plain");
            });
            srv.Get("/no", [](const httplib::Request&, httplib::Response& res) {
                res.status = 404;
                res.set_content("no", "text/plain");
            });
            srv.Get("/redirige", [](const httplib::Request&, httplib::Response& res) {
                res.set_redirect("/hola");
            });
            srv.Get("/grande", [](const httplib::Request&, httplib::Response& res) {
                res.set_content(std::string(100000, 'a'), "text/plain");
            });
            // Never answered while the test runs: only the client's time-out ends it.
            srv.Get("/lento", [this](const httplib::Request&, httplib::Response& res) {
                servidor_->Retener();
                res.set_content("tarde", "text/plain");
            });
            srv.Post("/eco", [](const httplib::Request& req, httplib::Response& res) {
                res.set_content(req.get_header_value("Content-Type") + "|" + req.body,
                                "text/plain");
            });
        });
    }
    void TearDown() override { servidor_.reset(); }
    std::string Url(const std::string& ruta) const { return servidor_->Url(ruta); }

    std::unique_ptr<prueba::ServidorFalso> servidor_;
};

TEST_F(HttpTest, GetReturnsStatusAndBody) {
    const auto r = HttpGet(Url("/hola"));
    EXPECT_TRUE(r.Correcta());
    EXPECT_EQ(r.estado, 200);
    EXPECT_EQ(r.cuerpo, "hola mundo");
    EXPECT_TRUE(r.error.empty());

    const auto n = HttpGet(Url("/no"));
    EXPECT_TRUE(n.completada);
    EXPECT_FALSE(n.Correcta());
    EXPECT_EQ(n.estado, 404);
    EXPECT_EQ(n.cuerpo, "no");

    EXPECT_EQ(HttpGet(Url("/redirige")).cuerpo, "hola mundo");
}

TEST_F(HttpTest, PostSendsBodyAndContentType) {
    const auto r = HttpPost(Url("/eco"), "a=1&b=" + CodificarFormulario("x y&ñ"));
    EXPECT_TRUE(r.Correcta());
    EXPECT_EQ(r.cuerpo, "application/x-www-form-urlencoded|a=1&b=x+y%26%C3%B1");
}

TEST_F(HttpTest, FailuresComeBackAsTextNeverAsAnAnswer) {
    OpcionesHttp corto;
    corto.tiempoMaximo = std::chrono::milliseconds(200);
    const auto lento = HttpGet(Url("/lento"), corto);
    EXPECT_FALSE(lento.completada);
    EXPECT_EQ(lento.estado, 0);
    EXPECT_FALSE(lento.error.empty());

    OpcionesHttp pequeno;
    pequeno.cuerpoMaximo = 1000;
    const auto grande = HttpGet(Url("/grande"), pequeno);
    EXPECT_FALSE(grande.completada);
    EXPECT_TRUE(grande.cuerpo.empty());
    EXPECT_FALSE(grande.error.empty());

    // With the client's own wait: a short one here would race what a local refusal takes.
    for (const std::string& url :
         {std::string("file:///etc/hostname"), std::string("no es una url"),
          std::string("http://127.0.0.1:1/")}) {
        SCOPED_TRACE(url);
        const auto r = HttpGet(url);
        EXPECT_FALSE(r.completada);
        EXPECT_FALSE(r.error.empty());
        EXPECT_TRUE(r.cuerpo.empty());
    }
}

TEST_F(HttpTest, FailuresAreToldInSpanish) {
    OpcionesHttp corto;
    corto.tiempoMaximo = std::chrono::milliseconds(1200);
    EXPECT_EQ(HttpGet(Url("/lento"), corto).error, "el servidor no ha respondido en 2 segundos");
    EXPECT_EQ(HttpGet("http://127.0.0.1:1/").error, "no se ha podido conectar con el servidor");
    EXPECT_EQ(HttpGet("file:///etc/hostname").error,
              "la dirección debe empezar por http:// o https://");
    // What a real network gives and a test cannot reach, by libcurl's codes.
    EXPECT_EQ(TextoErrorHttp(6),  // CURLE_COULDNT_RESOLVE_HOST
              "no se ha encontrado el servidor (compruebe la dirección y la conexión a Internet)");
    EXPECT_EQ(TextoErrorHttp(28, 1), "el servidor no ha respondido en 1 segundo");
    EXPECT_EQ(TextoErrorHttp(35), "no se ha podido establecer una conexión segura con el servidor");
    EXPECT_EQ(TextoErrorHttp(9999), "error de conexión (código 9999)");
}

// The fake server's held request, which the time-out tests stand on: never answered while the
// gate is closed, however long the client waits (six seconds here, longer than a slow server's
// pause would be), and answered at once when the test lets it go.
TEST_F(HttpTest, AHeldRequestIsAnsweredOnlyWhenItIsLetGo) {
    OpcionesHttp largo;
    largo.tiempoMaximo = std::chrono::milliseconds(6000);
    const auto r = HttpGet(Url("/lento"), largo);
    EXPECT_FALSE(r.completada);
    EXPECT_EQ(r.error, "el servidor no ha respondido en 6 segundos");

    largo.tiempoMaximo = std::chrono::milliseconds(10 * prueba::kPlazoEventoMs);
    auto soltada = std::async(std::launch::async, [&] { return HttpGet(Url("/lento"), largo); });
    // Held: the request of the client that gave up, and this one. Let go whatever came, so that
    // the client ends.
    const bool retenidas = prueba::EsperarHasta([this] { return servidor_->Retenidas() == 2; });
    servidor_->Abrir();
    EXPECT_TRUE(retenidas) << "the server does not hold both requests";
    ASSERT_EQ(soltada.wait_for(std::chrono::milliseconds(prueba::kPlazoEventoMs)),
              std::future_status::ready);
    EXPECT_EQ(soltada.get().cuerpo, "tarde");
}

TEST_F(HttpTest, CallsFromSeveralThreadsAtOnce) {
    std::atomic<int> correctas{0};
    std::vector<std::thread> hilos;
    for (int i = 0; i < 8; ++i)
        hilos.emplace_back([&] {
            for (int k = 0; k < 5; ++k)
                if (HttpGet(Url("/hola")).cuerpo == "hola mundo") ++correctas;
        });
    for (auto& h : hilos) h.join();
    EXPECT_EQ(correctas, 40);
}

}  // namespace
}  // namespace mv
