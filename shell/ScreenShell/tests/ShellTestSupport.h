#pragma once

#include "TestInstall.h"

#include "Memory/MemoryImpl.h"
#include "ScreenShell/MainFrame.h"
#include "ResourceStore/ResourceFactory.h"
#include "platform/MessageBox.h"

#include <gtest/gtest.h>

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
