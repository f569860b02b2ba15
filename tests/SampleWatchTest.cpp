// The price watch follows its item: once the double has answered the watch's two requests
// for the item's price and quote, the screen reports the item as inserted; the screen's
// test price then meets the watched price and the screen shows the alert.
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
}

} // namespace
