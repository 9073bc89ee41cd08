#pragma once
// The window program runs in the player's locale (es_ES), where the C library reads and
// writes "," for "."; the number readers and writers must not notice. A test of these
// fixtures runs once under the C locale and once under es_ES, set by the test itself. A
// system without es_ES fails the test naming the locale: a skip would pass untested.
#include <gtest/gtest.h>

#include <clocale>
#include <string>

#include "common/formato.h"

namespace mv::prueba {

inline constexpr const char* kLocalesNumeros[] = {"C", "es_ES.UTF-8"};

// A fixture on top of `Base` whose tests take the locale as their parameter.
template <class Base = ::testing::Test>
class EnLocale : public Base, public ::testing::WithParamInterface<const char*> {
  protected:
    void SetUp() override {
        Base::SetUp();
        if (!std::setlocale(LC_ALL, this->GetParam()))
            FAIL() << "falta el locale " << this->GetParam()
                   << ": el sistema no puede fijarlo (generarlo con scripts/install-deps.sh "
                      "o locale-gen)";
    }
    void TearDown() override {
        std::setlocale(LC_ALL, "C");
        Base::TearDown();
    }
};

// The same with the separators a Spanish player's program has ("," decimal, "." thousands),
// set for each test and put back to their defaults after it.
template <class Base = ::testing::Test>
class EnLocaleConSeparadores : public EnLocale<Base> {
  protected:
    void SetUp() override {
        EnLocale<Base>::SetUp();
        Separadores() = {',', '.'};
    }
    void TearDown() override {
        Separadores() = {};
        EnLocale<Base>::TearDown();
    }
};

inline std::string NombreLocale(const ::testing::TestParamInfo<const char*>& i) {
    return i.param[0] == 'C' ? "C" : "es_ES";
}

}  // namespace mv::prueba

// Runs every test of the suite under each locale.
#define MV_EN_CADA_LOCALE(Suite)                                                                 \
    INSTANTIATE_TEST_SUITE_P(Locales, Suite, ::testing::ValuesIn(::mv::prueba::kLocalesNumeros), \
                             ::mv::prueba::NombreLocale)
