// The quote screen follows the market: once the double has answered the screen's query,
// the screen registers its code for trade records, the double pushes each trade of the
// code's market, and the screen's price shows the new values.
#include "SampleRunSupport.h"

#include "RuntimeInterfaces/IFormCtrl.h"
#include "ScreenShell/ShellChildFrame.h"

namespace {

TEST(LiveQuote, ThePriceOfTheQuoteScreenMovesWithThePushes)
{
    SampleTerminal terminal;
    ASSERT_TRUE(terminal.Start());
    CShellChildFrame* screen = terminal.OpenFromMenu(QStringLiteral("Market"), QStringLiteral("0101"),
                                                     QStringLiteral("Quote"));
    ASSERT_TRUE(screen) << "the quote screen did not open";
    IFormCtrl* form = screen->GetActiveForm();
    ASSERT_TRUE(form);
    CCtrlBase* status = form->FindControl(QStringLiteral("status"));
    CCtrlBase* price = form->FindControl(QStringLiteral("price1"));
    ASSERT_TRUE(status && price) << "not the quote screen";
    ASSERT_TRUE(form->FindControl(QStringLiteral("live1"))) << "the screen has no real-time control";
    ASSERT_TRUE(WaitUntil([&] { return TextOf(status) == QStringLiteral("received Samsung"); }))
        << "the screen shows " << TextOf(status).toStdString();
    const QString answered = TextOf(price);

    // The code goes to the double as a registration of real type 17.
    SampleServer& sample = terminal.sample;
    EXPECT_TRUE(WaitUntil([&] {
        sample.TakeServerLines();
        return sample.serverLines.filter(QStringLiteral("REGISTER")).join(QLatin1Char('\n')).contains(
            QStringLiteral("type=17 keys=005930"));
    })) << sample.serverLines.join(QLatin1Char('\n')).toStdString();

    // Two different prices come one after the other, each unlike the query's answer: trades
    // of Samsung's market (a tick under and over its 71,000), pushed as they happen.
    QStringList seen;
    const auto shows = [&](qsizetype count) {
        return WaitUntil(
            [&] {
                const QString now = TextOf(price).trimmed();
                if (!now.isEmpty() && now != answered.trimmed() && !seen.contains(now))
                    seen << now;
                return seen.size() >= count;
            },
            15000);
    };
    sample.server->process().write("trade 005930 70900\n");
    EXPECT_TRUE(shows(1)) << "the price stayed " << TextOf(price).toStdString();
    sample.server->process().write("trade 005930 71100\n");
    EXPECT_TRUE(shows(2)) << "the price stayed " << TextOf(price).toStdString();
    sample.TakeServerLines();
    EXPECT_FALSE(sample.serverLines.filter(QStringLiteral("PUSHED market-17 005930")).isEmpty());
}

} // namespace
