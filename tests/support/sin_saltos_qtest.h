#pragma once
// Forced into every Qt Test program before its own code (tests/CMakeLists.txt): a QSKIP
// fails its test, so the program exits non-zero however it is run. A test that skips passes
// having tested nothing; a missing prerequisite fails naming it instead. With it comes the
// program's other rule of Qt Test's own: a QTRY_ wait ends at its deadline (plazos_qtest.h).
#include <QtTest/qtestcase.h>

#include "support/plazos_qtest.h"

#undef QSKIP
#define QSKIP(mensaje, ...)                                                                        \
    QFAIL(QByteArray(QByteArrayLiteral("QSKIP fails the test (a skipped test tested nothing): ") + \
                     QByteArray(mensaje))                                                          \
              .constData())
