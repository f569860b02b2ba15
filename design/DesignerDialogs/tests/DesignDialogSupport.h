#pragma once

#include "DesignerDialogs/DesignerDialogsEntry.h"
#include "FormDialogs/ComDialogBase.h"
#include "platform/MessageBox.h"

#include <gtest/gtest.h>

#include <QTest>
#include <QTimer>

#include <functional>

// Runs a dialog modally; the steps run inside its loop (with its window built) and end
// it. The modal result.
template <class T>
int RunModalDialog(T* dialog, const std::function<void(T*)>& steps)
{
    QTimer::singleShot(0, dialog, [dialog, steps] {
        EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog));
        steps(dialog);
    });
    return dialog->DoModalDlg(nullptr);
}

// A design dialog made by its type id and destroyed through the library again.
class DesignDialog {
public:
    explicit DesignDialog(const char16_t* typeId) : m_typeId(typeId), m_dialog(CreateComDialog(typeId, nullptr)) {}
    ~DesignDialog() { DestroyComDialog(m_typeId, m_dialog); }
    DesignDialog(const DesignDialog&) = delete;
    DesignDialog& operator=(const DesignDialog&) = delete;

    IComDialog* operator->() const { return m_dialog; }
    IComDialog* get() const { return m_dialog; }
    template <class T>
    T* as() const
    {
        return m_dialog ? dynamic_cast<T*>(m_dialog->AsCDialog()) : nullptr;
    }

    // Runs the dialog modally; the steps run inside its loop (with its window built) and
    // end it. The modal result.
    template <class T>
    int RunModal(const std::function<void(T*)>& steps)
    {
        T* dialog = as<T>();
        return dialog ? RunModalDialog<T>(dialog, steps) : -1;
    }

private:
    const char16_t* m_typeId;
    IComDialog* m_dialog;
};

// Presses a dialog's button by its id, as a click does.
void ClickDialogButton(CComDialogBase* dialog, int id);
