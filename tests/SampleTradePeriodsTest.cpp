// The trade periods screen of the sample (0913): the double's trade ticks of VNM (real type
// 19, times as six digits) at prices and times the test sets (the market still, the code's
// clock 25 seconds a trade), kept by the period control as two-minute periods and by the
// chart-bar control as one-minute time bars with filler bars for the minutes without trades.
#include "SampleRunSupport.h"

#include "RuntimeInterfaces/IDataSource.h"
#include "RuntimeInterfaces/IField.h"
#include "RuntimeInterfaces/IFormCtrl.h"
#include "ScreenShell/ShellChildFrame.h"

namespace {

QStringList ColumnTexts(IField* field)
{
    QStringList values;
    for (LONG row = 0; field && row < field->GetCount(); ++row)
        values << field->GetAtStr(int(row)).trimmed();
    return values;
}

// The numbers of the texts (thousands separators and trailing zero decimals as the
// fields may hold them).
QList<double> ColumnNumbers(const QStringList& texts)
{
    QList<double> numbers;
    for (const QString& text : texts)
        numbers << QString(text).remove(u',').toDouble();
    return numbers;
}

TEST(SampleTradePeriods, PeriodTableAndTimeBarsFollowTheTicks)
{
    SampleTerminal terminal;
    ASSERT_TRUE(terminal.Start());
    SampleServer& sample = terminal.sample;
    const auto command = [&](const QString& line) {
        sample.server->process().write((line + u'\n').toLatin1());
        return WaitUntil([&] {
            sample.TakeServerLines();
            return sample.serverLines.contains(QStringLiteral("OK ") + line);
        });
    };
    // Only the test's trades from now on, the first at 09:00:10 and each later one 25 s on.
    ASSERT_TRUE(command(QStringLiteral("market still")));
    ASSERT_TRUE(command(QStringLiteral("clock VNM 090010 25")));

    CShellChildFrame* screen = terminal.OpenFromMenu(QStringLiteral("Screens"), QStringLiteral("0913"),
                                                     QStringLiteral("Trade Periods"));
    ASSERT_TRUE(screen) << "the trade periods screen did not open";
    IFormCtrl* form = screen->GetActiveForm();
    ASSERT_TRUE(form);
    CCtrlBase* status = form->FindControl(QStringLiteral("status"));
    CCtrlBase* records = form->FindControl(QStringLiteral("ds1"));
    IDataSource* source = records ? records->AsDataSource() : nullptr;
    ASSERT_TRUE(status && source) << "not the trade periods screen";
    const auto field = [&](const char* name) { return ColumnTexts(source->GetField(QStringLiteral("ds1.") + QLatin1String(name))); };
    EXPECT_TRUE(WaitUntil([&] {
        sample.TakeServerLines();
        return sample.serverLines.filter(QStringLiteral("REGISTER")).join(QLatin1Char('\n')).contains(
            QStringLiteral("type=19 keys=VNM"));
    })) << sample.serverLines.join(QLatin1Char('\n')).toStdString();

    // The trades: 09:00:10 to 09:02:40, 25 s apart, then, after a gap, 09:05:30.
    const int prices[] = {71000, 71300, 70800, 71100, 70900, 71500, 71200, 70700};
    int sent = 0;
    for (const int price : prices) {
        if (sent == 7)
            ASSERT_TRUE(command(QStringLiteral("clock VNM 090530 0")));
        ASSERT_TRUE(command(QStringLiteral("trade VNM %1").arg(price)));
        ++sent;
        ASSERT_TRUE(WaitUntil([&] { return TextOf(status).endsWith(QStringLiteral(" bars %1").arg(sent)); }, 10000))
            << "trade " << sent << ": " << TextOf(status).toStdString();
    }
    // Two-minute periods from the first trade's time: 09:00:10 (five trades), 09:02:00 (two),
    // 09:04:00 (one); newest first.
    EXPECT_EQ(TextOf(status), QStringLiteral("periods 3 updates 5 bars 8"));
    EXPECT_EQ(field("Periods.time"), QStringList({"090400", "090200", "090010"}));
    EXPECT_EQ(ColumnNumbers(field("Periods.open")), QList<double>({70700, 71500, 71000}));
    EXPECT_EQ(ColumnNumbers(field("Periods.high")), QList<double>({70700, 71500, 71300}));
    EXPECT_EQ(ColumnNumbers(field("Periods.low")), QList<double>({70700, 71200, 70800}));
    EXPECT_EQ(ColumnNumbers(field("Periods.price")), QList<double>({70700, 71200, 70900})) << "each period's last trade";
    EXPECT_EQ(ColumnNumbers(field("Periods.last")), QList<double>({10, 10, 10}));
    // A period's volume is the day's volume at its last trade less the one before it; the
    // first period counts from the start of the day.
    const QList<double> volumes = ColumnNumbers(field("Periods.volume"));
    ASSERT_EQ(volumes.size(), 3);
    EXPECT_EQ(volumes[0] - volumes[1], 10);
    EXPECT_EQ(volumes[1] - volumes[2], 20);
    EXPECT_EQ(ColumnNumbers(field("Periods.qty")), QList<double>({10, 20, volumes[2]}));
    EXPECT_EQ(TextOf(form->FindControl(QStringLiteral("periodTime"))), QStringLiteral("090400"));

    // One-minute bars, each with the time of its end: 09:01:00 holds the trades up to and
    // with 09:01:00, then 09:02:00 and 09:03:00 two each; the gap to 09:05:30 gets filler
    // bars 09:04:00 and 09:05:00 at that trade's price and without volume, then its bar 09:06:00.
    EXPECT_EQ(ColumnNumbers(field("Bars.time")), QList<double>({90600, 90500, 90400, 90300, 90200, 90100}));
    EXPECT_EQ(ColumnNumbers(field("Bars.open")), QList<double>({70700, 70700, 70700, 71500, 71100, 71000}));
    EXPECT_EQ(ColumnNumbers(field("Bars.high")), QList<double>({70700, 70700, 70700, 71500, 71100, 71300}));
    EXPECT_EQ(ColumnNumbers(field("Bars.low")), QList<double>({70700, 70700, 70700, 71200, 70900, 70800}));
    EXPECT_EQ(ColumnNumbers(field("Bars.close")), QList<double>({70700, 70700, 70700, 71200, 70900, 70800}));
    EXPECT_EQ(ColumnNumbers(field("Bars.volume")), QList<double>({10, 0, 0, 20, 20, 30}));
}

} // namespace
