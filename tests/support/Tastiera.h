// Driving a window by keys alone, as a user does: one key at a time to whatever has the focus.
#pragma once

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace Tastiera {

inline QWidget* fuoco() {
    return QApplication::focusWidget();
}

// One key on whatever has the focus, or on the open menu; then what it set off settles.
inline void tasto(int k, Qt::KeyboardModifiers m = Qt::NoModifier) {
    QWidget* dove = QApplication::activePopupWidget() ? QApplication::activePopupWidget() : fuoco();
    ASSERT_NE(dove, nullptr);
    QTest::keyClick(dove, Qt::Key(k), m);
    QTest::qWait(5);
}

} // namespace Tastiera
