// The stock-code combo of the sample (screen 0206) in the running terminal: a code typed
// into it shows its name from the start-up master and reaches the screen's Python script,
// which asks the combo for the code's price tick.
#include "SampleRunSupport.h"

#include "RuntimeInterfaces/IFormCtrl.h"

#include <QLineEdit>

namespace {

TEST(SampleTradeCode, TypedCodeShowsItsNameAndReachesTheScript)
{
    SampleTerminal terminal;
    ASSERT_TRUE(terminal.Start());
    CShellChildFrame* screen =
        terminal.OpenFromMenu(QStringLiteral("Orders"), QStringLiteral("0206"), QStringLiteral("Code Combo"));
    ASSERT_TRUE(screen);
    IFormCtrl* form = screen->GetActiveForm();
    ASSERT_TRUE(form);
    CCtrlBase* code = form->FindControl(QStringLiteral("code"));
    CCtrlBase* name = form->FindControl(QStringLiteral("codeName"));
    CCtrlBase* selected = form->FindControl(QStringLiteral("selected"));
    CCtrlBase* nextTick = form->FindControl(QStringLiteral("nextTick"));
    ASSERT_TRUE(code && code->GetCtrlWindow() && name && selected && nextTick);
    auto* edit = code->GetCtrlWindow()->findChild<QLineEdit*>(QStringLiteral("CodeEdit"));
    ASSERT_TRUE(edit);

    const struct {
        const char* typed;
        const char* name;
        const char* selected;
        const char* tick;
    } cases[] = {
        {"fpt", "FPT Corporation", "Selected FPT", "Tick above 10000: 10100"},
        {"vn30f2412", "VN30 Futures Dec 2024", "Selected VN30F2412", "Tick above 10000: 10000.10"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, QString::fromLatin1(c.typed));
        EXPECT_EQ(edit->text(), QString::fromLatin1(c.typed).toUpper());
        QTest::keyClick(edit, Qt::Key_Return);
        EXPECT_TRUE(WaitUntil([&] { return TextOf(selected) == QString::fromLatin1(c.selected); }))
            << TextOf(selected).toStdString();
        EXPECT_EQ(TextOf(name), QString::fromLatin1(c.name));
        EXPECT_EQ(TextOf(nextTick), QString::fromLatin1(c.tick));
    }
    // The codes went to the code history, newest first.
    MASTER_RESULT rows;
    QString error;
    ASSERT_TRUE(g_pApplication->ExecSql16(QStringLiteral("SELECT StockCode FROM HistoryCode ORDER BY cur_time DESC"),
                                          &error, &rows))
        << error.toStdString();
    ASSERT_GE(rows.size(), 2);
    EXPECT_EQ(rows[0].value(0), QStringLiteral("VN30F2412"));
    EXPECT_EQ(rows[1].value(0), QStringLiteral("FPT"));
}

} // namespace
