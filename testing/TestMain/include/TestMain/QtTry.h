#pragma once
// Qt's QTRY_ macros wait for a condition and then check it with QVERIFY or QCOMPARE, which
// report to QTest's own log. Under GoogleTest that log never runs: a condition that never
// held passed in silence, after waiting three times its timeout. These take their place and
// report to GoogleTest as its ASSERT_ macros do (the failing test function returns). Every
// test source that waits with them includes this header after <QTest>.
#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QTest>

#include <algorithm>

namespace kavra_test {

// Handles events until condition() holds, for at most timeoutMs; whether it held.
template <typename Condition>
bool WaitUntilTrue(Condition&& condition, int timeoutMs)
{
    if (condition())
        return true;
    QTest::qWait(0);
    const QDeadlineTimer deadline(timeoutMs);
    while (!condition()) {
        const qint64 left = deadline.remainingTime();
        if (left <= 0)
            return false;
        QTest::qWait(int(std::min<qint64>(left, 10)));
    }
    return true;
}

} // namespace kavra_test

#undef QTRY_VERIFY_WITH_TIMEOUT
#undef QTRY_VERIFY
#undef QTRY_COMPARE_WITH_TIMEOUT
#undef QTRY_COMPARE

#define QTRY_VERIFY_WITH_TIMEOUT(expr, timeout)                                                                 \
    do {                                                                                                        \
        if (!::kavra_test::WaitUntilTrue([&] { return bool(expr); }, int(timeout)))                             \
            GTEST_FATAL_FAILURE_("Did not hold within " #timeout " ms: " #expr);                                \
    } while (false)
#define QTRY_VERIFY(expr) QTRY_VERIFY_WITH_TIMEOUT(expr, 5000)
#define QTRY_COMPARE_WITH_TIMEOUT(expr, expected, timeout)                                                      \
    do {                                                                                                        \
        ::kavra_test::WaitUntilTrue([&] { return bool((expr) == (expected)); }, int(timeout));                  \
        ASSERT_EQ(expr, expected) << "within " #timeout " ms";                                                  \
    } while (false)
#define QTRY_COMPARE(expr, expected) QTRY_COMPARE_WITH_TIMEOUT(expr, expected, 5000)
