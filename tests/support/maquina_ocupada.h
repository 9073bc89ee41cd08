#pragma once
// A machine as busy as one that builds or runs other programs, for the placement tests: what
// the desktop does in an order of its own (the window manager framing a window while the
// program places it) comes in other orders then.
#include <sched.h>

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace mv::prueba {

// The machine kept busy while it lives: two spinning threads per core it may use. With `nucleos`
// given, the test's own thread and the spinning ones share that many of the cores it may use, as on
// a small machine (CI's has two), where the program waits for the processor behind its load;
// the test's thread gets its cores back at the end.
class MaquinaOcupada {
  public:
    explicit MaquinaOcupada(unsigned nucleos = 0) {
        // The cores this test may run on, not the machine's: a test held to two of eight
        // cores would otherwise spin sixteen threads on them and starve what it waits for.
        unsigned n = std::max(1u, std::thread::hardware_concurrency());
        const bool conMascara = sched_getaffinity(0, sizeof antes_, &antes_) == 0;
        if (conMascara) n = unsigned(std::max(1, CPU_COUNT(&antes_)));
        if (nucleos > 0 && conMascara) {
            cpu_set_t pocos;
            CPU_ZERO(&pocos);
            unsigned tomados = 0;
            for (int c = 0; c < CPU_SETSIZE && tomados < nucleos; ++c)
                if (CPU_ISSET(c, &antes_)) {
                    CPU_SET(c, &pocos);
                    ++tomados;
                }
            // Threads made from now on inherit the calling thread's cores.
            if (sched_setaffinity(0, sizeof pocos, &pocos) == 0) {
                fijada_ = true;
                n = tomados;
            }
        }
        for (unsigned i = 0; i < 2 * n; ++i)
            hilos_.emplace_back([this] {
                while (!fin_.load(std::memory_order_relaxed)) {
                }
            });
    }
    ~MaquinaOcupada() {
        fin_ = true;
        for (std::thread& h : hilos_) h.join();
        if (fijada_) sched_setaffinity(0, sizeof antes_, &antes_);
    }
    MaquinaOcupada(const MaquinaOcupada&) = delete;
    MaquinaOcupada& operator=(const MaquinaOcupada&) = delete;

  private:
    cpu_set_t antes_{};
    bool fijada_ = false;
    std::atomic<bool> fin_{false};
    std::vector<std::thread> hilos_;
};

}  // namespace mv::prueba
