// The code lookup screen of the sample in the running terminal: the terminal loads the
// sample's masters as it starts, and the screen shows the name and validity of the code
// the user types, looked up in the stock master.
#include "SampleRunSupport.h"

#include "RuntimeInterfaces/IFormCtrl.h"

namespace {

TEST(CodeLookup, TheTypedCodeShowsItsNameFromTheStartUpMasters)
{
    SampleTerminal terminal;
    ASSERT_TRUE(terminal.Start());
    // The start-up filled real tables from the sample's master files.
    QString error;
    MASTER_RESULT rows;
    ASSERT_TRUE(g_pApplication->ExecSql16(QStringLiteral("SELECT COUNT(*) FROM RaziZadiro"), &error, &rows))
        << error.toStdString();
    EXPECT_NE(rows.value(0).value(0), QStringLiteral("0"));

    CShellChildFrame* screen =
        terminal.OpenFromMenu(QStringLiteral("Market"), QStringLiteral("0102"), QStringLiteral("Code Lookup"));
    ASSERT_TRUE(screen);
    IFormCtrl* form = screen->GetActiveForm();
    ASSERT_TRUE(form);
    CCtrlBase* name = form->FindControl(QStringLiteral("name"));
    CCtrlBase* valid = form->FindControl(QStringLiteral("valid"));
    // The screen's first code, as it opens.
    EXPECT_TRUE(WaitUntil([&] { return TextOf(name) == QStringLiteral("Vietnam Dairy Products"); }))
        << TextOf(name).toStdString();
    EXPECT_EQ(TextOf(valid), QStringLiteral("valid code"));

    // The user types codes into the edit.
    CCtrlBase* code = form->FindControl(QStringLiteral("code"));
    ASSERT_TRUE(code && code->GetCtrlWindow());
    QWidget* edit = code->GetCtrlWindow();
    const struct {
        const char* typed;
        const char* name;
        const char* valid;
    } cases[] = {
        {"FPT", "FPT Corporation", "valid code"},
        {"VN30F2412", "VN30 Futures Dec 2024", "valid code"},
        {"DLS", "", "valid code"}, // listed in market 8: valid, but no name is shown
        // A code that is none: the message of its error code from Data/ErrorCode_en.ini.
        {"XYZ", "", "The code is not valid."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        edit->setFocus();
        // The old code erased from its end, then the new one typed.
        QTest::keyClick(edit, Qt::Key_End);
        for (int i = 0; i < 12; ++i)
            QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, QString::fromLatin1(c.typed));
        EXPECT_TRUE(WaitUntil([&] { return TextOf(valid) == QString::fromLatin1(c.valid); }))
            << TextOf(valid).toStdString();
        EXPECT_EQ(TextOf(name), QString::fromLatin1(c.name)) << TextOf(code).toStdString();
    }
}

} // namespace
