#pragma once
// A window test that must run in the player's language whatever the run's own: including
// this header sets it before QTEST_MAIN builds the application, which reads it then.
#include <QtGlobal>

namespace mv::prueba {

inline const bool kEspanol = [] {
    qputenv("LANG", "es_ES.UTF-8");
    qputenv("LC_ALL", "es_ES.UTF-8");
    return true;
}();

}  // namespace mv::prueba
