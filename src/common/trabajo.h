#pragma once
// What every long core job takes: a stop flag that only its window's stop button sets,
// and a progress callback called at the job's fixed counts.
#include <atomic>
#include <cstdint>
#include <functional>
#include <string>

namespace mv {

struct Trabajo {
    std::atomic<bool>* detener = nullptr;  // may be null: the job cannot be stopped
    // Progress: a caption for the title and the count reached so far.
    std::function<void(const std::string& titulo, std::int64_t hecho)> progreso;

    bool Detenido() const { return detener && detener->load(std::memory_order_relaxed); }
    void Informar(const std::string& titulo, std::int64_t hecho) const {
        if (progreso) progreso(titulo, hecho);
    }
};

}  // namespace mv
