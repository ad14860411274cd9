#pragma once
// A window that opens over another (a horse card, a chart, the record book) is a top-level
// window of its own, up and holding the focus: it stands until its own close box, however the
// window beneath it goes.
#include <QApplication>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace trevalon::testing {

inline ::testing::AssertionResult standsalone(const QWidget* w) {
    if (!w) return ::testing::AssertionFailure() << "no window";
    const std::string name = w->objectName().toStdString();
    if (w->parentWidget())
        return ::testing::AssertionFailure() << name << " belongs to " << w->parentWidget()->objectName().toStdString()
                                             << " and goes with it";
    if (!w->isWindow() || !w->isVisible()) return ::testing::AssertionFailure() << name << " is not up";
    // The platform hands the focus over through its own events.
    if (QApplication::activeWindow() != w && !QTest::qWaitForWindowActive(const_cast<QWidget*>(w), 1000)) return ::testing::AssertionFailure() << name << " does not hold the focus";
    return ::testing::AssertionSuccess();
}

}  // namespace trevalon::testing
