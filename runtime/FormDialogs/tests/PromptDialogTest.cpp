#include "DialogTestSupport.h"

#include "FormDialogs/ComDialogBase.h"
#include "PromptDlg.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

class PromptDialog : public ::testing::Test {
protected:
    void SetUp() override
    {
        dialog = CreateComDialog(u"Runtime.PromptDialog.1", nullptr);
        ASSERT_NE(dialog, nullptr);
    }
    void TearDown() override { DestroyComDialog(u"Runtime.PromptDialog.1", dialog); }

    // Runs the dialog modally; the steps see the label and the edit as shown and end it
    // with real keys or clicks.
    int Run(const std::function<void(CComDialogBase*, QLabel*, QLineEdit*)>& steps)
    {
        auto* dlg = dynamic_cast<CComDialogBase*>(dialog->AsCDialog());
        QTimer::singleShot(0, dlg, [dlg, steps] {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(dlg));
            auto* label = qobject_cast<QLabel*>(dlg->GetDlgItem(CPromptDlg::IDC_STATIC_LABEL));
            auto* edit = qobject_cast<QLineEdit*>(dlg->GetDlgItem(CPromptDlg::IDC_EDIT_VALUE));
            if (!label || !edit) {
                ADD_FAILURE() << "the label or the edit is missing";
                QTest::keyClick(dlg, Qt::Key_Escape);
                return;
            }
            steps(dlg, label, edit);
        });
        return dialog->DoModalDlg(nullptr);
    }
    QString Value(const QString& name = QStringLiteral("Anything"))
    {
        QString value = QStringLiteral("unset");
        EXPECT_EQ(dialog->GetValueString(name, value), 1);
        return value;
    }

    IComDialog* dialog = nullptr;
};

TEST_F(PromptDialog, EveryNameButOldValueSetsTheLabel)
{
    struct Row {
        const char* name;
        const char* label;
        const char* value;
    };
    // "OLDVALUE" is matched exactly: its other spellings name the label too.
    const Row rows[] = {
        {"LAVEL", "New Name", ""},
        {"LABEL", "New Name", ""},
        {"Title", "New Name", ""},
        {"", "New Name", ""},
        {"oldvalue", "New Name", ""},
        {"OLDVALUE", "", "New Name"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        DestroyComDialog(u"Runtime.PromptDialog.1", dialog);
        dialog = CreateComDialog(u"Runtime.PromptDialog.1", nullptr);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->SetValueString(QString::fromLatin1(row.name), QStringLiteral("New Name")), 1);
        QString shownLabel, shownValue;
        Run([&](CComDialogBase* dlg, QLabel* label, QLineEdit* edit) {
            shownLabel = label->text();
            shownValue = edit->text();
            QTest::keyClick(dlg, Qt::Key_Escape);
        });
        EXPECT_EQ(shownLabel, QString::fromUtf8(row.label));
        EXPECT_EQ(shownValue, QString::fromUtf8(row.value));
        EXPECT_EQ(Value(), QString::fromUtf8(row.value));
    }
}

TEST_F(PromptDialog, WithoutValuesTheLabelAndTheEditAreEmpty)
{
    QString shownLabel = QStringLiteral("unset"), shownValue = QStringLiteral("unset");
    Run([&](CComDialogBase* dlg, QLabel* label, QLineEdit* edit) {
        shownLabel = label->text();
        shownValue = edit->text();
        QTest::keyClick(dlg, Qt::Key_Escape);
    });
    EXPECT_EQ(shownLabel, QString());
    EXPECT_EQ(shownValue, QString());
    EXPECT_EQ(Value(), QString());
}

TEST_F(PromptDialog, OkGivesTheTypedTextUnderAnyName)
{
    dialog->SetValueString(QStringLiteral("OLDVALUE"), QStringLiteral("Group 1"));
    dialog->SetValueString(QStringLiteral("LAVEL"), QStringLiteral("Name"));
    const int result = Run([](CComDialogBase*, QLabel*, QLineEdit* edit) {
        // The old value stands selected, so typing replaces it.
        // Hangul comes as key events carrying their text, as an input method gives it.
        for (const QChar ch : QStringLiteral("내 그룹"))
            QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(ch), Qt::NoModifier);
        QTest::keyClicks(edit, QStringLiteral(" 2"));
        QTest::keyClick(edit, Qt::Key_Return);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(Value(QStringLiteral("OLDVALUE")), QStringLiteral("내 그룹 2"));
    EXPECT_EQ(Value(QStringLiteral("LAVEL")), QStringLiteral("내 그룹 2"));
    EXPECT_EQ(dialog->GetRetString(), QStringLiteral("내 그룹 2"));
}

TEST_F(PromptDialog, OkButtonAcceptsAnEditedValue)
{
    dialog->SetValueString(QStringLiteral("OLDVALUE"), QStringLiteral("Group"));
    const int result = Run([](CComDialogBase* dlg, QLabel*, QLineEdit* edit) {
        QTest::keyClick(edit, Qt::Key_End);
        QTest::keyClicks(edit, QStringLiteral(" A"));
        auto* ok = qobject_cast<QPushButton*>(dlg->GetDlgItem(IDOK));
        ASSERT_NE(ok, nullptr);
        QTest::mouseClick(ok, Qt::LeftButton);
    });
    EXPECT_NE(result, 0);
    EXPECT_EQ(Value(), QStringLiteral("Group A"));
}

TEST_F(PromptDialog, CancelKeepsTheValueSetBeforeTheRun)
{
    struct Row {
        const char* how;
        bool escape;
    };
    for (const Row& row : {Row{"Escape", true}, Row{"Cancel button", false}}) {
        SCOPED_TRACE(row.how);
        dialog->SetValueString(QStringLiteral("OLDVALUE"), QStringLiteral("Before"));
        const int result = Run([&row](CComDialogBase* dlg, QLabel*, QLineEdit* edit) {
            QTest::keyClicks(edit, QStringLiteral("typed away"));
            if (row.escape) {
                QTest::keyClick(edit, Qt::Key_Escape);
                return;
            }
            auto* cancel = qobject_cast<QPushButton*>(dlg->GetDlgItem(IDCANCEL));
            ASSERT_NE(cancel, nullptr);
            QTest::mouseClick(cancel, Qt::LeftButton);
        });
        EXPECT_EQ(result, IDCANCEL);
        EXPECT_EQ(Value(), QStringLiteral("Before"));
    }
    // Run twice, the dialog still holds one set of controls.
    EXPECT_EQ(dialog->AsCDialog()->findChildren<QLineEdit*>().size(), 1);
}

} // namespace
