#pragma once
// Counts every byte a test program holds, byte for byte, so that a peak is the same on every
// run and under every build: the global allocation functions are replaced here with counting
// ones, and the XML parser is given them too (PicoMemoria). It defines those functions: one
// source of a program includes it, and only a program that measures memory.
#include <malloc.h>

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <functional>
#include <new>
#include <pugixml.hpp>

namespace {

std::size_t gVivos = 0;  // bytes held now
std::size_t gPico = 0;   // most bytes held since the last measure began

void* Contar(void* p) {
    if (p) {
        gVivos += malloc_usable_size(p);
        gPico = std::max(gPico, gVivos);
    }
    return p;
}
void* Reservar(std::size_t n) { return Contar(std::malloc(n ? n : 1)); }
void* ReservarAlineado(std::size_t n, std::align_val_t a) {
    const std::size_t al = static_cast<std::size_t>(a);
    return Contar(std::aligned_alloc(al, (std::max<std::size_t>(n, 1) + al - 1) / al * al));
}
void Liberar(void* p) noexcept {
    if (!p) return;
    gVivos -= malloc_usable_size(p);
    std::free(p);
}

// The most bytes held while `leer` runs, beyond those held before it.
[[maybe_unused]] std::size_t PicoMemoria(const std::function<void()>& leer) {
    pugi::set_memory_management_functions(Reservar, Liberar);
    const std::size_t antes = gVivos;
    gPico = gVivos;
    leer();
    return gPico - antes;
}

}  // namespace

// Allocations by `new` still granted before one fails, once; -1: none fails.
long gHastaFallo = -1;

void* operator new(std::size_t n) {
    if (gHastaFallo >= 0 && gHastaFallo-- == 0) throw std::bad_alloc();
    if (void* p = Reservar(n)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t n) {
    if (void* p = Reservar(n)) return p;
    throw std::bad_alloc();
}
void* operator new(std::size_t n, const std::nothrow_t&) noexcept { return Reservar(n); }
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept { return Reservar(n); }
void* operator new(std::size_t n, std::align_val_t a) {
    if (void* p = ReservarAlineado(n, a)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t n, std::align_val_t a) {
    if (void* p = ReservarAlineado(n, a)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { Liberar(p); }
void operator delete[](void* p) noexcept { Liberar(p); }
void operator delete(void* p, std::size_t) noexcept { Liberar(p); }
void operator delete[](void* p, std::size_t) noexcept { Liberar(p); }
void operator delete(void* p, std::align_val_t) noexcept { Liberar(p); }
void operator delete[](void* p, std::align_val_t) noexcept { Liberar(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { Liberar(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { Liberar(p); }
