#pragma once

#include "DialogTestSupport.h"
#include "FormDialog.h"
#include "platform/WinStyles.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QPointer>

#include <functional>

// A form dialog around a prepared form, with an application object and its main window.
// The dialogs a test opens are destroyed at its end unless they went by themselves.
class FormDialogTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        for (const auto& [dialog, guard] : m_opened) {
            if (!guard.isNull())
                DeleteFormDialog(dialog);
        }
        ProcessEvents();
    }

    // A new dialog given the application object.
    IComDialog* Make(QWidget* parent = nullptr)
    {
        IComDialog* dialog = NewFormDialog(parent);
        m_opened.append({dialog, QPointer<QDialog>(dialog->AsCDialog())});
        dialog->SetValuePtr(QStringLiteral("Application"), &app);
        return dialog;
    }
    // A modeless dialog showing the form, handed over as a pointer.
    IComDialog* OpenModeless(const std::function<void(IComDialog*)>& configure = {}, QWidget* parent = nullptr,
                             TestForm* shown = nullptr)
    {
        IComDialog* dialog = Make(parent);
        if (configure)
            configure(dialog);
        dialog->SetValuePtr(QStringLiteral("Form"), shown ? shown : &form);
        EXPECT_EQ(dialog->DoModelessDlg(parent, nullptr, nullptr, 1, 0), 1);
        return dialog;
    }
    bool Exists(IComDialog* dialog) const
    {
        for (const auto& [opened, guard] : m_opened) {
            if (opened == dialog)
                return !guard.isNull();
        }
        return false;
    }
    static void SetStyle(IComDialog* dialog, DWORD style)
    {
        dialog->SetValuePtr(QStringLiteral("STYLE"), &style);
    }
    // A frameless window of the size (a form area 2 smaller), at the point when given.
    static void Box(IComDialog* dialog, int width, int height, int left = CW_USEDEFAULT, int top = CW_USEDEFAULT)
    {
        SetStyle(dialog, WS_POPUP);
        dialog->SetValueLong(QStringLiteral("Width"), width - 2);
        dialog->SetValueLong(QStringLiteral("Height"), height - 2);
        if (left != CW_USEDEFAULT)
            dialog->SetValueLong(QStringLiteral("Left"), left);
        if (top != CW_USEDEFAULT)
            dialog->SetValueLong(QStringLiteral("Top"), top);
    }
    static CRect Frame(IComDialog* dialog) { return CRect(dialog->AsCDialog()->frameGeometry()); }

    TestApp app;
    TestForm form;

private:
    QList<QPair<IComDialog*, QPointer<QDialog>>> m_opened;
};
