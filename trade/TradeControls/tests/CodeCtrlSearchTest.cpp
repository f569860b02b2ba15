// The code combo's search dialog, opened by its search button.
#include "CodeCtrlFixture.h"

#include "FakeComDialog.h"

#include <QTemporaryDir>

namespace {

// Points the configured form folder and grid form at a temporary file and hands the control a fake
// dialog. Each test then sets the dialog's answer, clicks search and looks at what the combo made
// of it.
class CodeCtrlSearch : public CodeCtrlFixture {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        QFile form(folder.filePath(QStringLiteral("CodeGrid.xml")));
        // Opening for writing creates the file, so the configured path exists. It stays empty,
        // since the fake dialog stands in for the form.
        ASSERT_TRUE(form.open(QIODevice::WriteOnly));
        CMemoryImpl::SetValue(QStringLiteral("Directory"), QStringLiteral("FormSystem"), folder.path());
        CMemoryImpl::SetValue(QStringLiteral("CodeCtrl"), QStringLiteral("Grid"), QStringLiteral("CodeGrid.xml"));
        app.fileDialog = &dialog;
        code.setCodeDlgItem(QStringLiteral("SF"));
        Start();
        // Starts from a current code, so that kept, replaced and cleared can be told apart
        // afterwards.
        code.setText(QStringLiteral("VNM"));
        script.calls.clear();
    }
    void TearDown() override
    {
        // These settings are kept statically and outlive the fixture. Left in place, they would
        // point later tests at a folder that is deleted with it.
        CMemoryImpl::SetValue(QStringLiteral("CodeCtrl"), QStringLiteral("Grid"), QString());
        CMemoryImpl::SetValue(QStringLiteral("Directory"), QStringLiteral("FormSystem"), QString());
    }
    void ClickSearch()
    {
        QTest::mouseClick(code.GetCodeWindow(), Qt::LeftButton, {}, code.m_rcArea[CCodeCtrl::AreaSearch].center());
    }

    QTemporaryDir folder;
    FakeComDialog dialog;
};

TEST_F(CodeCtrlSearch, ChosenCodeIsAppliedAndTheDialogGetsTheFilter)
{
    // The answer is laid down before the click, because the dialog's modal run takes place inside
    // it.
    dialog.strings.insert(QStringLiteral("ReturnValue"), QStringLiteral("FPT"));
    ClickSearch();
    EXPECT_EQ(app.dialogFiles, QStringList({folder.filePath(QStringLiteral("CodeGrid.xml"))}));
    EXPECT_EQ(dialog.modalRuns, 1);
    // The item filter reaches the dialog as "Combinate:" followed by the string set in SetUp.
    EXPECT_EQ(dialog.strings.value(QStringLiteral("Args")), QStringLiteral("Combinate:SF"));
    EXPECT_EQ(dialog.longs.value(QStringLiteral("CodeDlg")), 1);
    EXPECT_TRUE(dialog.longs.contains(QStringLiteral("Top")));
    EXPECT_EQ(Edit()->text(), QStringLiteral("FPT"));
    EXPECT_EQ(Events(), QStringList({"OnSelchange FPT Cong nghe FPT"}));
    // The control gives the dialog back once it has read the answer, one destruction for the one
    // modal run.
    EXPECT_EQ(app.destroyedDialogs.size(), 1);
}

// Cancel and an empty answer are different results: the first leaves VNM alone, the second clears
// both the edit and the bound field. Neither fires OnSelchange.
TEST_F(CodeCtrlSearch, CancelKeepsTheCodeAndAnEmptyChoiceClearsIt)
{
    dialog.modalResult = IDCANCEL;
    ClickSearch();
    EXPECT_EQ(Edit()->text(), QStringLiteral("VNM"));
    dialog.modalResult = IDOK;
    dialog.strings.insert(QStringLiteral("ReturnValue"), QString());
    ClickSearch();
    EXPECT_EQ(Edit()->text(), QString());
    EXPECT_EQ(field.values.value(0), QString());
    EXPECT_TRUE(Events().isEmpty());
}

TEST_F(CodeCtrlSearch, TextTheFormClosedWithStandsForAMissingReturnValue)
{
    // No "ReturnValue" is stored here, so the text handed to Exit is what the combo falls back on.
    dialog.Exit(IDOK, QStringLiteral("FPT"), nullptr);
    ClickSearch();
    EXPECT_EQ(Edit()->text(), QStringLiteral("FPT"));
}


// Sets up the popup form but leaves Start() to the test, which first has to set the type and the
// popup dialog.
class CodeCtrlPopup : public CodeCtrlFixture {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        QFile form(folder.filePath(QStringLiteral("CodePop.xml")));
        ASSERT_TRUE(form.open(QIODevice::WriteOnly));
        CMemoryImpl::SetValue(QStringLiteral("Directory"), QStringLiteral("FormSystem"), folder.path());
        CMemoryImpl::SetValue(QStringLiteral("CodeCtrl"), QStringLiteral("Pop"), QStringLiteral("CodePop.xml"));
    }
    void TearDown() override
    {
        CMemoryImpl::SetValue(QStringLiteral("CodeCtrl"), QStringLiteral("Pop"), QString());
        CMemoryImpl::SetValue(QStringLiteral("Directory"), QStringLiteral("FormSystem"), QString());
    }
    QTemporaryDir folder;
};

TEST_F(CodeCtrlPopup, EachTypedCharacterReopensThePopupUnderTheCombo)
{
    FakeComDialog popup;
    app.popupDialog = &popup;
    code.setCodeDlgType(QStringLiteral("5"));
    Start();
    Type(QStringLiteral("vn"));
    // One opening for each key: the first gets "V", the second "VN", already in upper case. The
    // assert protects the indexing below.
    ASSERT_EQ(app.popupOpenings.size(), 2);
    EXPECT_EQ(app.popupOpenings[0].form, QStringLiteral("System/CodePop.xml"));
    EXPECT_EQ(app.popupOpenings[0].args, QStringLiteral("5|V|NoEnableSearch:1"));
    EXPECT_EQ(app.popupOpenings[1].args, QStringLiteral("5|VN|NoEnableSearch:1"));
    QWidget* combo = code.GetCodeWindow();
    EXPECT_EQ(app.popupOpenings[1].at, combo->mapToGlobal(QPoint(0, combo->height())));
    EXPECT_EQ(popup.pointers.value(QStringLiteral("CtrlWnd")), reinterpret_cast<void*>(quintptr(code.m_hWnd)));
    // The popup does not take the typing away from the combo.
    EXPECT_TRUE(Edit()->hasFocus());
    // A selection here would let the next typed character replace the text instead of extending
    // it.
    EXPECT_FALSE(Edit()->hasSelectedText());
    // A code the program sets opens no popup.
    code.setText(QStringLiteral("FPT"));
    EXPECT_EQ(app.popupOpenings.size(), 2);
}

} // namespace
