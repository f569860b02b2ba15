// The price watch follows its item: once the double has answered the watch's two requests
// for the item's price and quote, the screen reports the item as inserted; the screen's
// test price then meets the watched price and the screen shows the alert. The screen's
// buttons then drive the watch's switches and items as a trader does: the item checked and
// unchecked (monitoring stops with the last checked item), the message and sound switches
// flipped, and the item removed.
#include "SampleRunSupport.h"

#include "RuntimeInterfaces/IFormCtrl.h"
#include "ScreenShell/ShellChildFrame.h"

#include <QAbstractButton>
#include <QTest>

namespace {

TEST(SampleWatch, ThePriceWatchShowsItsItemAndAlertsOnTheTestPrice)
{
    SampleTerminal terminal;
    ASSERT_TRUE(terminal.Start());
    CShellChildFrame* screen = terminal.OpenFromMenu(QStringLiteral("Market"), QStringLiteral("1510"),
                                                     QStringLiteral("Price Watch"));
    ASSERT_TRUE(screen) << "the price watch did not open";
    IFormCtrl* form = screen->GetActiveForm();
    ASSERT_TRUE(form);
    CCtrlBase* updates = form->FindControl(QStringLiteral("updates"));
    CCtrlBase* alert = form->FindControl(QStringLiteral("alert"));
    CCtrlBase* test = form->FindControl(QStringLiteral("test"));
    ASSERT_TRUE(updates && alert && test) << "not the price watch";
    ASSERT_TRUE(form->FindControl(QStringLiteral("watch1"))) << "the screen has no watch data source";

    // Both requests reach the double, and the second answer inserts the item.
    SampleServer& sample = terminal.sample;
    EXPECT_TRUE(WaitUntil([&] { return TextOf(updates) == QStringLiteral("inserted KR4101"); }, 15000))
        << "the screen shows " << TextOf(updates).toStdString() << "\n"
        << (sample.TakeServerLines(), sample.serverLines.join(QLatin1Char('\n')).toStdString());
    EXPECT_EQ(TextOf(alert), QStringLiteral("-"));

    // The test price of 12600 reaches the watched 12,600: the alert names the item, the
    // price and the quantity of the double's answer, grouped by thousands.
    auto* button = qobject_cast<QAbstractButton*>(test->GetCtrlWindow());
    ASSERT_TRUE(button);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_TRUE(WaitUntil([&] { return TextOf(alert).startsWith(QStringLiteral("alert ")); }))
        << "the screen shows " << TextOf(alert).toStdString();
    EXPECT_EQ(TextOf(alert), QStringLiteral("alert KR4101|0|12,600|12,600||1,234||"));

    // The alert unchecked the item and stopped the watch.
    CCtrlBase* status = form->FindControl(QStringLiteral("status"));
    ASSERT_TRUE(status);
    const struct {
        const char* button;
        const char* shown;
    } steps[] = {
        {"watchOn", "watch 1 messages 1 sound 1"},
        {"check", "watch 1 messages 1 sound 1"},  // the item checked again
        {"check", "watch 0 messages 1 sound 1"},  // unchecked: no item left to watch
        {"messages", "watch 0 messages 0 sound 1"},
        {"sound", "watch 0 messages 0 sound 0"},
        {"sound", "watch 0 messages 0 sound 1"},
    };
    for (const auto& step : steps) {
        CCtrlBase* control = form->FindControl(QLatin1String(step.button));
        ASSERT_TRUE(control) << step.button;
        QTest::mouseClick(control->GetCtrlWindow(), Qt::LeftButton, {}, QPoint(20, 12));
        EXPECT_TRUE(WaitUntil([&] { return TextOf(status) == QLatin1String(step.shown); }))
            << step.button << ": " << TextOf(status).toStdString();
    }
    CCtrlBase* remove = form->FindControl(QStringLiteral("remove"));
    ASSERT_TRUE(remove);
    QTest::mouseClick(remove->GetCtrlWindow(), Qt::LeftButton, {}, QPoint(20, 12));
    EXPECT_TRUE(WaitUntil([&] { return TextOf(updates) == QStringLiteral("deleted KR4101"); }))
        << TextOf(updates).toStdString();
    sample.TakeServerLines();
}

// The watch registers its item for the domestic trade record by the record's text type;
// the double's trade for the item's real-time code reaches the watch as an update.
TEST(SampleWatch, APushedTradeUpdatesTheWatchedItem)
{
    SampleTerminal terminal;
    ASSERT_TRUE(terminal.Start());
    CShellChildFrame* screen = terminal.OpenFromMenu(QStringLiteral("Market"), QStringLiteral("1510"),
                                                     QStringLiteral("Price Watch"));
    ASSERT_TRUE(screen);
    CCtrlBase* updates = screen->GetActiveForm()->FindControl(QStringLiteral("updates"));
    ASSERT_TRUE(updates);
    SampleServer& sample = terminal.sample;
    const auto log = [&] {
        sample.TakeServerLines();
        return sample.serverLines.join(QLatin1Char('\n')).toStdString();
    };
    ASSERT_TRUE(WaitUntil([&] { return TextOf(updates) == QStringLiteral("inserted KR4101"); }, 15000)) << log();
    ASSERT_TRUE(WaitUntil(
        [&] {
            sample.TakeServerLines();
            return !sample.serverLines.filter(QStringLiteral(" type=51 keys=K4101D")).isEmpty();
        },
        15000))
        << log();
    sample.server->process().write("push deriv-trade\n");
    EXPECT_TRUE(WaitUntil([&] { return TextOf(updates) == QStringLiteral("updated KR4101"); }, 15000))
        << TextOf(updates).toStdString() << "\n" << log();
}

} // namespace
