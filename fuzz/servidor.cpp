/*
 * Runs one fake HTTP server for the whole process and counts its connections so that a caller can
 * wait until each one has finished. The server is given a task-queue factory that builds a
 * ColaContada sharing ServidorRespuesta's mutex, condition variable and counter: enqueue raises
 * the counter, and the worker lowers it once a task has run and been destroyed. Responder swaps
 * the body under the same mutex the GET handler reads it under, and returns the one fixed address.
 * Esperar blocks until the counter reaches zero or five seconds pass.
 */
#include "fuzz/servidor.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

#include "support/servidor_falso.h"

namespace mv::fuzz {

namespace {

// httplib's task queue with one worker, which counts the connections not yet done with:
// one is done once its task, and all that the task held, is gone.
class ColaContada : public httplib::TaskQueue {
  public:
    explicit ColaContada(std::mutex& m, std::condition_variable& cv, int& pendientes)
        : m_(m), cv_(cv), pendientes_(pendientes), hilo_([this] { Trabajar(); }) {}
    ~ColaContada() override = default;

    void enqueue(std::function<void()> tarea) override {
        {
            std::lock_guard<std::mutex> l(m_);
            ++pendientes_;
            tareas_.push_back(std::move(tarea));
        }
        cv_.notify_all();
    }
    void shutdown() override {
        {
            std::lock_guard<std::mutex> l(m_);
            fin_ = true;
        }
        cv_.notify_all();
        hilo_.join();
    }

  private:
    void Trabajar() {
        for (;;) {
            std::function<void()> tarea;
            {
                std::unique_lock<std::mutex> l(m_);
                // Tasks queued before shutdown still run: the worker returns only once fin_ is set
                // and the queue is empty.
                cv_.wait(l, [this] { return fin_ || !tareas_.empty(); });
                if (tareas_.empty()) return;
                tarea = std::move(tareas_.front());
                tareas_.pop_front();
            }
            tarea();
            // Destroying the task here, before the counter drops, frees what the task captured, so
            // Esperar also covers those frees.
            tarea = nullptr;
            {
                std::lock_guard<std::mutex> l(m_);
                --pendientes_;
            }
            cv_.notify_all();
        }
    }

    std::mutex& m_;
    std::condition_variable& cv_;
    int& pendientes_;
    std::deque<std::function<void()>> tareas_;
    bool fin_ = false;
    std::thread hilo_;
};

class ServidorRespuesta {
  public:
    // m_, cv_, pendientes_ and cuerpo_ are declared before srv_, so they are built before the
    // server whose lambdas use them and destroyed after it.
    ServidorRespuesta()
        : srv_([this](httplib::Server& s) {
              s.new_task_queue = [this] { return new ColaContada(m_, cv_, pendientes_); };
              s.Get("/respuesta", [this](const httplib::Request&, httplib::Response& res) {
                  std::lock_guard<std::mutex> l(m_);
                  res.set_content(cuerpo_, "text/xml");
              });
          }),
          url_(srv_.Url("/respuesta")) {}

    std::string Responder(std::string_view cuerpo) {
        std::lock_guard<std::mutex> l(m_);
        cuerpo_.assign(cuerpo);
        return url_;
    }
    void Esperar() {
        std::unique_lock<std::mutex> l(m_);
        cv_.wait_for(l, std::chrono::seconds(5), [this] { return pendientes_ == 0; });
    }

  private:
    std::mutex m_;
    std::condition_variable cv_;
    int pendientes_ = 0;
    std::string cuerpo_;
    prueba::ServidorFalso srv_;
    const std::string url_;
};

// One server for the life of the process.
ServidorRespuesta& Servidor() {
    // The server is allocated once and never deleted, so its threads are not torn down at process
    // exit.
    static ServidorRespuesta& s = *new ServidorRespuesta;
    return s;
}

}  // namespace

std::string Responder(std::string_view cuerpo) { return Servidor().Responder(cuerpo); }

void EsperarServidor() { Servidor().Esperar(); }

}  // namespace mv::fuzz
