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
    EXPECT_EQ(dialog->GetHwnd(), HWND(0));
    DestroyComDialog(u"Runtime.FormDialog.1", dialog);

    EXPECT_EQ(CreateComDialog(u"runtime.formdialog.1", nullptr), nullptr);
    EXPECT_EQ(CreateComDialog(u"Design.Binding.1", nullptr), nullptr);
    EXPECT_EQ(CreateComDialog(nullptr, nullptr), nullptr);
}

TEST(DialogEntry, DialogsNotMadeYetAreRefusedWithALogLine)
{
    LogCapture log;
    EXPECT_EQ(CreateComDialog(u"Runtime.DlgFormDownload.1", nullptr), nullptr);
    const QStringList texts = log.Texts(QStringLiteral("FormDialogs"));
    ASSERT_EQ(texts.size(), 1);
    EXPECT_EQ(texts.first(), QStringLiteral("Runtime.DlgFormDownload.1 Dialog Create Error"));
}

TEST(DialogEntry, DestroyDeletesOnlyForItsOwnIds)
{
    IComDialog* dialog = NewFormDialog();
    QPointer<QDialog> object = dialog->AsCDialog();

    DestroyComDialog(u"Design.Binding.1", dialog);
    DestroyComDialog(u"runtime.formdialog.1", dialog);
    EXPECT_FALSE(object.isNull());

    DestroyComDialog(u"Runtime.FormDialog.1", nullptr);
    DestroyComDialog(u"Runtime.FormDialog.1", dialog);
    EXPECT_TRUE(object.isNull());
}
