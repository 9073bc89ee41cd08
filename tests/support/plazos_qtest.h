#pragma once
// Forced into every Qt Test program before its own code, with the skip's header
// (sin_saltos_qtest.h): a wait of Qt Test on a condition (QTRY_VERIFY_WITH_TIMEOUT,
// QTRY_COMPARE_WITH_TIMEOUT and their kin) ends at the deadline it names and fails there,
// naming what it waited for. Qt's own goes on waiting, past the deadline, twice as long again,
// only to tell how late the condition came: a wait given the deadline of a hang (plazo.h) then
// ran past the test function's limit (Qt's five minutes), and the test died there, by its
// limit, naming nothing it waited for. The check plazos_propios (tests/plazos) holds it.
#include <QtTest/qtestcase.h>

#include <QDeadlineTimer>
#include <QtGlobal>

// What the QTRY_ macros run before their QVERIFY or QCOMPARE, which then fails at once,
// naming the condition (and the values compared).
#undef QTRY_IMPL
#define QTRY_IMPL(expr, timeout)                                                       \
    const int mv_plazo_ms = (timeout);                                                 \
    {                                                                                  \
        const QDeadlineTimer mv_plazo(mv_plazo_ms);                                    \
        const int mv_paso = mv_plazo_ms < 350 ? mv_plazo_ms / 7 + 1 : 50;              \
        if (!(expr)) QTest::qWait(0);                                                  \
        while (!(QTest::runningTest() && QTest::currentTestFailed()) && !(expr) &&     \
               !mv_plazo.hasExpired())                                                 \
            QTest::qWait(mv_paso);                                                     \
    }                                                                                  \
    if (!(QTest::runningTest() && QTest::currentTestFailed()) && !(expr))              \
        qWarning("The wait's deadline of %d ms passed without what it waited for: %s", \
                 mv_plazo_ms, #expr);
