#pragma once
// The player's locale (es_ES, where the C library reads and writes "," for ".") for a
// window test: set by the test itself for the life of the object, the locale before it
// back afterwards. MV_LOCALE_JUGADOR fails the test, naming the locale, where the system
// cannot set it: a skip would pass untested.
#include <QTest>
#include <clocale>
#include <string>

namespace mv::prueba {

inline constexpr const char* kFaltaLocaleJugador =
    "falta el locale es_ES.UTF-8: el sistema no puede fijarlo (generarlo con "
    "scripts/install-deps.sh o locale-gen)";

class LocaleJugador {
  public:
    LocaleJugador() : antes_(std::setlocale(LC_ALL, nullptr)) {
        ok_ = std::setlocale(LC_ALL, "es_ES.UTF-8") != nullptr;
    }
    ~LocaleJugador() { std::setlocale(LC_ALL, antes_.c_str()); }
    LocaleJugador(const LocaleJugador&) = delete;
    LocaleJugador& operator=(const LocaleJugador&) = delete;
    bool ok() const { return ok_; }

  private:
    std::string antes_;
    bool ok_ = false;
};

}  // namespace mv::prueba

#define MV_LOCALE_JUGADOR(nombre)       \
    ::mv::prueba::LocaleJugador nombre; \
    if (!nombre.ok()) QFAIL(::mv::prueba::kFaltaLocaleJugador)
