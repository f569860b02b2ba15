/*
 * Checks the library's entry, which makes and deletes dialogs by a type id that must match
 * exactly, including case. A refused id gives null on creation and leaves the object alone on
 * destruction.
 */
#include "DialogTestSupport.h"

#include "FormDialogs/ComDialogBase.h"
#include "LogCapture.h"

#include <gtest/gtest.h>

#include <QDialog>

TEST(DialogEntry, CreatesTheFormDialogByItsExactId)
{
    IComDialog* dialog = CreateComDialog(u"Runtime.FormDialog.1", nullptr);
    ASSERT_NE(dialog, nullptr);
    // The interface lies inside the object; AsCDialog gives the object's start.
    EXPECT_NE(static_cast<void*>(dialog), static_cast<void*>(dialog->AsCDialog()));
    // No window exists yet; creating the object and creating its window are separate steps.
    EXPECT_EQ(dialog->GetHwnd(), HWND(0));
    DestroyComDialog(u"Runtime.FormDialog.1", dialog);

    EXPECT_EQ(CreateComDialog(u"runtime.formdialog.1", nullptr), nullptr);
    EXPECT_EQ(CreateComDialog(u"Design.Binding.1", nullptr), nullptr);
    EXPECT_EQ(CreateComDialog(nullptr, nullptr), nullptr);
}

TEST(DialogEntry, EveryDialogOfTheLibraryIsMadeByItsId)
{
    LogCapture log;
    for (const char16_t* id : {u"Runtime.FormDialog.1", u"Runtime.PromptDialog.1", u"Runtime.DlgEnvOption.1",
                               u"Runtime.LinkFormDlg.1", u"Runtime.DlgFormDownload.1"}) {
        IComDialog* dialog = CreateComDialog(id, nullptr);
        EXPECT_NE(dialog, nullptr) << QString::fromUtf16(id).toStdString();
        DestroyComDialog(id, dialog);
    }
    // Non-null results are not enough: making and deleting the five dialogs must also log nothing
    // under this category.
    EXPECT_TRUE(log.Texts(QStringLiteral("FormDialogs")).isEmpty());
}

TEST(DialogEntry, DestroyDeletesOnlyForItsOwnIds)
{
    IComDialog* dialog = NewFormDialog();
    // QPointer turns null when its object is deleted, so it can be asked after the destroy calls
    // without touching freed memory.
    QPointer<QDialog> object = dialog->AsCDialog();

    DestroyComDialog(u"Design.Binding.1", dialog);
    DestroyComDialog(u"runtime.formdialog.1", dialog);
    EXPECT_FALSE(object.isNull());

    DestroyComDialog(u"Runtime.FormDialog.1", nullptr);
    DestroyComDialog(u"Runtime.FormDialog.1", dialog);
    EXPECT_TRUE(object.isNull());
}
