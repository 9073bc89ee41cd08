#pragma once
// A machine as busy as one that builds or runs other programs, for the placement tests: what
// the desktop does in an order of its own (the window manager framing a window while the
// program places it) comes in other orders then.
#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace mv::prueba {

// The machine kept busy while it lives: two spinning threads per core.
class MaquinaOcupada {
  public:
    MaquinaOcupada() {
        const unsigned n = 2 * std::max(1u, std::thread::hardware_concurrency());
        for (unsigned i = 0; i < n; ++i)
            hilos_.emplace_back([this] {
                while (!fin_.load(std::memory_order_relaxed)) {
                }
            });
    }
    ~MaquinaOcupada() {
        fin_ = true;
        for (std::thread& h : hilos_) h.join();
    }
    MaquinaOcupada(const MaquinaOcupada&) = delete;
    MaquinaOcupada& operator=(const MaquinaOcupada&) = delete;

  private:
    std::atomic<bool> fin_{false};
    std::vector<std::thread> hilos_;
};

}  // namespace mv::prueba
