#pragma once

// What the widget tests share: an active host window with a handle that records the
// messages of its controls, clicks and keys as a user's arrive, and message boxes answered.

#include "RecordingWindow.h"

#include "platform/MessageBox.h"
#include "platform/WinGeometry.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QStringList>
#include <QTest>

// Answers every message box with OK and keeps its text.
class AnsweredMessageBoxes {
public:
    AnsweredMessageBoxes()
    {
        m_previous = SetMessageBoxHook([this](QWidget*, const QString& text, const QString&, UINT) {
            texts << text;
            return IDOK;
        });
    }
    ~AnsweredMessageBoxes() { SetMessageBoxHook(m_previous); }
    AnsweredMessageBoxes(const AnsweredMessageBoxes&) = delete;
    AnsweredMessageBoxes& operator=(const AnsweredMessageBoxes&) = delete;

    QStringList texts;

private:
    MessageBoxHook m_previous;
};

// Shows the host and makes it the active window, so that focus changes arrive.
inline void ShowActive(QWidget* host)
{
    host->show();
    QApplication::setActiveWindow(host);
    ASSERT_TRUE(QTest::qWaitForWindowActive(host));
}

inline QPoint CentreOf(const CRect& rect)
{
    return QPoint((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
}
