#pragma once

#include "FakeFormCtrl.h"
#include "FakeScript.h"
#include "FakeScriptBridge.h"
#include "FormControls/CtrlBase.h"
#include "SkinPainter/SkinPainterImpl.h"
#include "TestControls.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <QTest>

// A run-time form for the standard controls: a script engine that runs and records the
// events it hears, the standard skin painter, and a shown, active window that holds the
// controls.
class StdControlFixture : public ::testing::Test {
protected:
    StdControlFixture()
    {
        form.script = &script;
        form.formHwnd = parent.hwnd();
        m_previousPainter = CCtrlBase::m_pSkinPainter;
        CCtrlBase::m_pSkinPainter = &painter;
    }
    ~StdControlFixture() override { CCtrlBase::m_pSkinPainter = m_previousPainter; }

    // Shows the holding window and makes it the active one, so that its children take the
    // focus.
    void ShowActive()
    {
        parent.show();
        parent.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&parent));
        ASSERT_TRUE(QTest::qWaitForWindowActive(&parent));
    }

    // The names of the events the script heard, in order.
    QStringList Events() const
    {
        QStringList names;
        for (const auto& call : script.calls)
            names << call.function;
        return names;
    }
    // The arguments of the last event of that name.
    QVariantList ArgsOf(const QString& event) const
    {
        for (auto it = script.calls.crbegin(); it != script.calls.crend(); ++it) {
            if (it->function == event)
                return it->args;
        }
        return {};
    }

    FakeScriptBridge bridge;
    FakeScript script;
    FakeFormCtrl form;
    TestParentWindow parent{400, 300};
    CSkinPainterImpl painter;

private:
    ISkinPainter* m_previousPainter = nullptr;
};

// Sends one key press and release carrying the text, as a keyboard or an input method
// delivers a character that has no key of its own.
inline void TypeCharacters(QWidget* window, const QString& text)
{
    for (const QChar c : text) {
        QTest::sendKeyEvent(QTest::Press, window, Qt::Key_unknown, QString(c), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, window, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}
