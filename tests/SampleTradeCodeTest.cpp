// The stock-code combo of the sample's account and code screen (0205) in the running
// terminal: a code typed into it shows its name from the start-up master and reaches the
// screen's Python script, which asks the combo for the code's price tick; its search
// button's dialog hands a code back.
#include "SampleRunSupport.h"

#include "ResourceStore/BitmapRes.h"
#include "ResourceStore/ResourceFactory.h"
#include "RuntimeInterfaces/IComDialog.h"
#include "RuntimeInterfaces/IFormCtrl.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <cstdlib>

namespace {

TEST(SampleTradeCode, TypedCodeShowsItsNameAndReachesTheScript)
{
    SampleTerminal terminal;
    ASSERT_TRUE(terminal.Start());
    CShellChildFrame* screen =
        terminal.OpenFromMenu(QStringLiteral("Orders"), QStringLiteral("0205"), QStringLiteral("Account and Code"));
    ASSERT_TRUE(screen);
    IFormCtrl* form = screen->GetActiveForm();
    ASSERT_TRUE(form);
    CCtrlBase* code = form->FindControl(QStringLiteral("code"));
    CCtrlBase* name = form->FindControl(QStringLiteral("codeName"));
    CCtrlBase* status = form->FindControl(QStringLiteral("status"));
    ASSERT_TRUE(code && code->GetCtrlWindow() && name && status);
    auto* edit = code->GetCtrlWindow()->findChild<QLineEdit*>(QStringLiteral("CodeEdit"));
    ASSERT_TRUE(edit);

    const struct {
        const char* typed;
        const char* name;
        const char* status;
    } cases[] = {
        {"fpt", "FPT Corporation", "Code FPT, tick above 10000: 10100"},
        {"vn30f2412", "VN30 Futures Dec 2024", "Code VN30F2412, tick above 10000: 10000.10"},
        // The ETF's own tick from the tick-size master, not its market's 100.
        {"e1vfvn30", "Vietnam's VN30 ETF", "Code E1VFVN30, tick above 10000: 10010"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, QString::fromLatin1(c.typed));
        EXPECT_EQ(edit->text(), QString::fromLatin1(c.typed).toUpper());
        QTest::keyClick(edit, Qt::Key_Return);
        EXPECT_TRUE(WaitUntil([&] { return TextOf(status) == QString::fromLatin1(c.status); }))
            << TextOf(status).toStdString();
        EXPECT_EQ(TextOf(name), QString::fromLatin1(c.name));
    }
    // The codes went to the code history, newest first.
    MASTER_RESULT rows;
    QString error;
    ASSERT_TRUE(g_pApplication->ExecSql16(QStringLiteral("SELECT StockCode FROM HistoryCode ORDER BY cur_time DESC"),
                                          &error, &rows))
        << error.toStdString();
    ASSERT_GE(rows.size(), 3);
    EXPECT_EQ(rows[0].value(0), QStringLiteral("E1VFVN30"));
    EXPECT_EQ(rows[1].value(0), QStringLiteral("VN30F2412"));
    EXPECT_EQ(rows[2].value(0), QStringLiteral("FPT"));
}

TEST(SampleTradeCode, SearchButtonOpensTheSearchDialogWhoseChoiceIsApplied)
{
    SampleTerminal terminal;
    ASSERT_TRUE(terminal.Start());
    CShellChildFrame* screen =
        terminal.OpenFromMenu(QStringLiteral("Orders"), QStringLiteral("0205"), QStringLiteral("Account and Code"));
    ASSERT_TRUE(screen && screen->GetActiveForm());
    IFormCtrl* form = screen->GetActiveForm();
    CCtrlBase* code = form->FindControl(QStringLiteral("code"));
    CCtrlBase* status = form->FindControl(QStringLiteral("status"));
    ASSERT_TRUE(code && code->GetCtrlWindow() && status);
    // The dialog lists the master's codes in order; OK takes the first.
    MASTER_RESULT rows;
    QString error;
    ASSERT_TRUE(g_pApplication->ExecSql16(
        QStringLiteral("SELECT MIN(StockCode) FROM RaziZadiro WHERE ProductCode <> '9999'"), &error, &rows));
    const QString first = rows.value(0).value(0).trimmed();
    ASSERT_FALSE(first.isEmpty());

    // OK confirms the code the dialog's list shows. A dialog that stays open is closed, so
    // that a failure cannot hold the test.
    int ticks = 0;
    bool pressed = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<QDialog*>(top);
            if (!dialog || !dialog->isVisible() || dialog->windowTitle() != u"Code Search")
                continue;
            if (++ticks > 50) {
                dialog->reject();
            } else if (!pressed) {
                // The buttons draw their captions: OK is the left one of the two.
                QPushButton* ok = nullptr;
                const auto left = [dialog](QWidget* w) { return w->mapTo(dialog, QPoint()).x(); };
                for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
                    if (button->isVisible() && (!ok || left(button) < left(ok)))
                        ok = button;
                }
                if (ok) {
                    pressed = true;
                    QTest::mouseClick(ok, Qt::LeftButton);
                }
            }
        }
    });
    poll.start(100);
    QWidget* combo = code->GetCtrlWindow();
    QTest::mouseClick(combo, Qt::LeftButton, {}, QPoint(5, combo->height() / 2));
    poll.stop();
    EXPECT_TRUE(pressed);
    EXPECT_TRUE(WaitUntil([&] { return TextOf(status).startsWith(QStringLiteral("Code ") + first + u','); }))
        << TextOf(status).toStdString();
}

TEST(SampleTradeCode, TheSearchPopupListsTheTypedCodesAndItsChoiceIsApplied)
{
    SampleTerminal terminal;
    ASSERT_TRUE(terminal.Start());
    CShellChildFrame* screen =
        terminal.OpenFromMenu(QStringLiteral("Orders"), QStringLiteral("0205"), QStringLiteral("Account and Code"));
    ASSERT_TRUE(screen && screen->GetActiveForm());
    IFormCtrl* form = screen->GetActiveForm();
    CCtrlBase* code = form->FindControl(QStringLiteral("code"));
    CCtrlBase* status = form->FindControl(QStringLiteral("status"));
    ASSERT_TRUE(code && code->GetCtrlWindow() && status);
    auto* edit = code->GetCtrlWindow()->findChild<QLineEdit*>(QStringLiteral("CodeEdit"));
    ASSERT_TRUE(edit);

    // Every theme of the sample has the combos' search and history button pictures, strips
    // of four cells.
    const QString shown = CResourceFactory::GetThemeFile();
    for (int theme = 0; theme < 4; ++theme) {
        const QString file = terminal.sample.install.path(QStringLiteral("Data/I18N/vi/Resource%1.xml").arg(theme));
        ASSERT_TRUE(CResourceFactory::DoThemeChange(file)) << file.toStdString();
        for (const int id : {30, 31}) {
            CBitmapRes bitmap;
            EXPECT_TRUE(bitmap.FromID(id)) << theme << ' ' << id;
            EXPECT_EQ(bitmap.GetWidth() % 4, 0) << theme << ' ' << id;
        }
    }
    if (!shown.isEmpty())
        CResourceFactory::DoThemeChange(shown);

    // Typing opens the popup under the combo with the codes that begin with the text.
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("fp"));
    QWidget* popup = nullptr;
    IFormCtrl* popupForm = nullptr;
    const auto popupCodes = [&] {
        popupForm = nullptr;
        // The shown dialog whose form holds the popup's list and OK button (the search
        // dialog, which has them too, is not open).
        for (QWidget* top : QApplication::topLevelWidgets()) {
            auto* dialog = dynamic_cast<IComDialog*>(top);
            IFormCtrl* shown = dialog && top->isVisible() ? dialog->GetFormCtrl() : nullptr;
            if (shown && shown->FindControl(QStringLiteral("codes")) && shown->FindControl(QStringLiteral("ok"))) {
                popup = top;
                popupForm = shown;
            }
        }
        CCtrlBase* list = popupForm ? popupForm->FindControl(QStringLiteral("codes")) : nullptr;
        return list ? TextOf(list) : QString();
    };
    EXPECT_TRUE(WaitUntil([&] { return popupCodes().startsWith(QStringLiteral("FPT")); })) << popupCodes().toStdString();

    ASSERT_TRUE(popupForm);
    // Under the combo, at its left edge (within the dialog's frame).
    const QPoint below = code->GetCtrlWindow()->mapToGlobal(QPoint(0, code->GetCtrlWindow()->height()));
    EXPECT_LE(std::abs(popup->geometry().left() - below.x()), 4) << popup->geometry().left() << " " << below.x();
    EXPECT_LE(std::abs(popup->geometry().top() - below.y()), 4) << popup->geometry().top() << " " << below.y();

    // OK in the popup hands the code back: the combo applies it and tells the script.
    CCtrlBase* ok = popupForm->FindControl(QStringLiteral("ok"));
    ASSERT_TRUE(ok && ok->GetCtrlWindow());
    QTest::mouseClick(ok->GetCtrlWindow(), Qt::LeftButton);
    EXPECT_TRUE(WaitUntil([&] { return TextOf(status) == QStringLiteral("Code FPT, tick above 10000: 10100"); }))
        << TextOf(status).toStdString();
    EXPECT_EQ(edit->text(), QStringLiteral("FPT"));
}

} // namespace
