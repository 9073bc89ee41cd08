#pragma once
// Forced into every Qt Test program before its own code (tests/CMakeLists.txt): a QSKIP
// fails its test, so the program exits non-zero however it is run. A test that skips passes
// having tested nothing; a missing prerequisite fails naming it instead.
#include <QtTest/qtestcase.h>

#undef QSKIP
#define QSKIP(mensaje, ...)                                                                        \
    QFAIL(QByteArray(QByteArrayLiteral("QSKIP fails the test (a skipped test tested nothing): ") + \
                     QByteArray(mensaje))                                                          \
              .constData())
