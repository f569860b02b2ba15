// The condition watch of the sample, end to end: the screen's script adds a condition on
// Samsung's price and starts it; the watch asks the double for the snapshot, registers the
// code's trades, and the first trade of the code's market at the condition's price fires it:
// the terminal shows its condition popup with the condition's contents.
#include "SampleRunSupport.h"

#include "CommonKit/TypeInfo.h"
#include "RuntimeInterfaces/IComDialog.h"
#include "RuntimeInterfaces/IFormCtrl.h"
#include "RuntimeInterfaces/MainWindowMessages.h"
#include "ScreenShell/ShellChildFrame.h"

#include <QFileInfo>
#include <QPointer>

namespace {

// The shown condition popups.
QList<IComDialog*> ShownConditionPopups()
{
    QList<IComDialog*> popups;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        auto* dialog = dynamic_cast<IComDialog*>(window);
        QString form;
        if (dialog && window->isVisible() && dialog->GetValueString(QStringLiteral("Form"), form)
            && form.endsWith(QStringLiteral("ConditionWatch_Msg.xml")))
            popups << dialog;
    }
    return popups;
}

// Once the watch has registered Samsung's trades: a trade of Samsung's market a tick above
// its 71,000, at the sample condition's 71,100. False when the watch did not register.
bool TradeAtTheSampleCondition(SampleServer& sample)
{
    const bool registered = WaitUntil(
        [&] {
            sample.TakeServerLines();
            return sample.serverLines.filter(QStringLiteral("REGISTER")).join(QLatin1Char('\n')).contains(
                QStringLiteral("type=17 keys=005930"));
        },
        15000);
    if (registered)
        sample.server->process().write("trade 005930 71100\n");
    return registered;
}

TEST(SampleCondition, AConditionAddedByTheScreenFiresOnThePushedTradeAndThePopupOpens)
{
    SampleTerminal terminal;
    ASSERT_TRUE(terminal.Start());
    CShellChildFrame* screen = terminal.OpenFromMenu(QStringLiteral("Market"), QStringLiteral("1520"),
                                                     QStringLiteral("Condition Watch"));
    ASSERT_TRUE(screen) << "the condition watch screen did not open";
    IFormCtrl* form = screen->GetActiveForm();
    ASSERT_TRUE(form);
    CCtrlBase* watch = form->FindControl(QStringLiteral("cs"));
    ASSERT_TRUE(watch) << "the screen has no condition watch";
    EXPECT_TRUE(form->FindControl(QStringLiteral("code1"))) << "the screen has no code picker";
    EXPECT_TRUE(form->FindControl(QStringLiteral("bars"))) << "the screen has no candle box";
    EXPECT_EQ(TextOf(form->FindControl(QStringLiteral("status"))), QStringLiteral("watching 005930"));

    // The snapshot's answer registers the code's quote and trade records with the double; a
    // trade of Samsung's market a tick above its 71,000 reaches 71,100: the condition fires
    // once and the popup shows it.
    SampleServer& sample = terminal.sample;
    EXPECT_TRUE(TradeAtTheSampleCondition(sample)) << sample.serverLines.join(QLatin1Char('\n')).toStdString();
    QList<IComDialog*> popups;
    ASSERT_TRUE(WaitUntil([&] { return !(popups = ShownConditionPopups()).isEmpty(); }, 20000))
        << (sample.TakeServerLines(), sample.serverLines.join(QLatin1Char('\n')).toStdString());
    IFormCtrl* popup = popups.first()->GetFormCtrl();
    ASSERT_TRUE(popup);
    EXPECT_TRUE(WaitUntil([&] {
        return TextOf(popup->FindControl(QStringLiteral("message"))) == QStringLiteral("71,100 <= Price");
    })) << TextOf(popup->FindControl(QStringLiteral("message"))).toStdString();
    EXPECT_EQ(TextOf(popup->FindControl(QStringLiteral("title"))), QStringLiteral("ConditionWatch"));

    // Fired conditions stop: the following trades raise no second popup.
    QTest::qWait(2500);
    EXPECT_EQ(ShownConditionPopups().size(), 1);

    // The condition is kept in the logged-in user's condition file, not a guest's.
    const QString userFile = sample.install.path(QStringLiteral("UserData/testid/SCDictEnc.dat"));
    EXPECT_TRUE(WaitUntil([&] { return QFileInfo(userFile).size() > 0; })) << userFile.toStdString();
    EXPECT_FALSE(QFileInfo::exists(sample.install.path(QStringLiteral("UserData/Guest/SCDictEnc.dat"))));
}

// The user's condition list lasts between opens: the screen adds its sample condition the
// first time only, so opening it again leaves the condition file as it was.
TEST(SampleCondition, OpeningTheScreenAgainAddsNoSecondSampleCondition)
{
    SampleTerminal terminal;
    ASSERT_TRUE(terminal.Start());
    const auto open = [&] {
        CShellChildFrame* screen = terminal.OpenFromMenu(QStringLiteral("Market"), QStringLiteral("1520"),
                                                         QStringLiteral("Condition Watch"));
        IFormCtrl* form = screen ? screen->GetActiveForm() : nullptr;
        EXPECT_TRUE(form && WaitUntil([&] {
            return TextOf(form->FindControl(QStringLiteral("status"))) == QStringLiteral("watching 005930");
        })) << "the condition watch screen did not open";
        return screen;
    };
    const QString userFile = terminal.sample.install.path(QStringLiteral("UserData/testid/SCDictEnc.dat"));
    QPointer<CShellChildFrame> first(open());
    ASSERT_TRUE(first);
    ASSERT_TRUE(WaitUntil([&] { return QFileInfo(userFile).size() > 0; })) << userFile.toStdString();
    const QByteArray saved = FileText(userFile);
    first->close();
    ASSERT_TRUE(QTest::qWaitFor([&] { return first.isNull(); }, 10000)) << "the screen did not close";

    // The screen's script adds before it shows its status: the file is final once it does.
    ASSERT_TRUE(open());
    EXPECT_EQ(FileText(userFile), saved) << "the second open changed the condition file";
    EXPECT_TRUE(QFileInfo::exists(terminal.sample.install.path(QStringLiteral("UserData/testid/ConditionWatch.xml"))));
}

// Popups that open together stack below each other once they have slid in: none covers
// another.
TEST(SampleCondition, PopupsOpenedTogetherDoNotOverlap)
{
    SampleTerminal terminal;
    ASSERT_TRUE(terminal.Start());
    ASSERT_TRUE(terminal.OpenFromMenu(QStringLiteral("Market"), QStringLiteral("1520"), QStringLiteral("Condition Watch")));
    ASSERT_TRUE(TradeAtTheSampleCondition(terminal.sample));
    QList<IComDialog*> popups;
    ASSERT_TRUE(WaitUntil([&] { return !(popups = ShownConditionPopups()).isEmpty(); }, 20000));
    // The watch's own condition is the user's first.
    for (int i = 0; i < 2; ++i) {
        const QString id = QStringLiteral("00001");
        auto* copy = new char16_t[id.size() + 1];
        std::copy(id.utf16(), id.utf16() + id.size(), copy);
        copy[id.size()] = 0;
        SendMessage(terminal.frame->GetSafeHwnd(), WM_CONDITION_POPUP, WPARAM(copy), 0);
    }
    ASSERT_TRUE(WaitUntil([&] { return (popups = ShownConditionPopups()).size() == 3; }));
    const auto settled = [&] {
        for (IComDialog* popup : popups)
            if (popup->AsCDialog()->height() != popups.first()->AsCDialog()->height())
                return false;
        return true;
    };
    ASSERT_TRUE(WaitUntil(settled, 10000));
    for (int i = 1; i < popups.size(); ++i) {
        const QRect previous = popups[i - 1]->AsCDialog()->frameGeometry();
        const QRect next = popups[i]->AsCDialog()->frameGeometry();
        EXPECT_FALSE(previous.intersects(next)) << i << ": " << previous.y() << "+" << previous.height() << " and "
                                                << next.y() << "+" << next.height();
    }
}

} // namespace
