#pragma once

#include "TestInstall.h"

#include "Memory/MemoryImpl.h"
#include "ScreenShell/MainFrame.h"
#include "ResourceStore/ResourceFactory.h"
#include "RuntimeInterfaces/IComDialog.h"
#include "platform/MessageBox.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QStringList>

// A temporary installation with an empty configuration memory; message boxes are answered
// and recorded as "caption|text".
class ShellTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(install.isValid());
        CMemoryImpl::Reset();
        CResourceFactory::ResetTheme();
        // The frame's registration attempts do not pause in tests.
        CMainFrame::s_registrationPauseMs = 0;
        m_previousHook = SetMessageBoxHook([this](QWidget*, const QString& text, const QString& caption, UINT) {
            boxes.append(caption + QLatin1Char('|') + text);
            return IDOK;
        });
    }
    void TearDown() override
    {
        SetMessageBoxHook(m_previousHook);
        CResourceFactory::ResetTheme();
        CMemoryImpl::Reset();
    }

    static QString value(const char* nameSpace, const char* key)
    {
        return CMemoryImpl::GetValue2(QString::fromLatin1(nameSpace), QString::fromLatin1(key), QString());
    }

    TestInstall install;
    QStringList boxes;

private:
    MessageBoxHook m_previousHook;
};

// Deletes every form dialog window that is left. Deleting one takes its own top-level
// children (popups of its combos) along, so every window is checked before it is used.
inline void DeleteFormDialogWindows()
{
    QList<QPointer<QWidget>> windows;
    for (QWidget* window : QApplication::topLevelWidgets())
        windows.append(window);
    for (const QPointer<QWidget>& window : std::as_const(windows)) {
        if (window && dynamic_cast<IComDialog*>(window.data()))
            delete window.data();
    }
}
