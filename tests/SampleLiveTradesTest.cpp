// The live trades screen of the sample (0912): the double pushes a trade of the code a
// second; the insert control puts each on top of the trade list, which never holds more
// than its row limit plus the new row, the rolling control writes them by turns into the
// two rows of its ring, and the chart-bar control makes a tick bar of every two trades.
// The screen's buttons then filter the trade list to another code, let every code through
// again, name the ring's fields and release the bars' code.
#include "SampleRunSupport.h"

#include "RuntimeInterfaces/IDataSource.h"
#include "RuntimeInterfaces/IField.h"
#include "RuntimeInterfaces/IFormCtrl.h"
#include "ScreenShell/ShellChildFrame.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

void ClickLiveButton(CCtrlBase* button)
{
    QTest::mouseClick(button->GetCtrlWindow(), Qt::LeftButton, {}, QPoint(20, 12));
}

// The counts of the status line "trades N ring N bars N".
QList<int> Counts(CCtrlBase* status)
{
    static const QRegularExpression counts(QStringLiteral("^trades (\\d+) ring (\\d+) bars (\\d+)$"));
    const QRegularExpressionMatch found = counts.match(TextOf(status));
    if (!found.hasMatch())
        return {};
    return {found.captured(1).toInt(), found.captured(2).toInt(), found.captured(3).toInt()};
}

double Number(const QString& text)
{
    return QString(text).remove(u',').toDouble();
}

QStringList Values(IField* field)
{
    QStringList values;
    for (LONG row = 0; field && row < field->GetCount(); ++row)
        values << field->GetAtStr(int(row)).trimmed();
    return values;
}

TEST(SampleLiveTrades, InsertListAndRollingRingFollowTheTrades)
{
    SampleTerminal terminal;
    ASSERT_TRUE(terminal.Start());
    CShellChildFrame* screen =
        terminal.OpenFromMenu(QStringLiteral("Screens"), QStringLiteral("0912"), QStringLiteral("Live Trades"));
    ASSERT_TRUE(screen) << "the live trades screen did not open";
    IFormCtrl* form = screen->GetActiveForm();
    ASSERT_TRUE(form);
    CCtrlBase* status = form->FindControl(QStringLiteral("status"));
    CCtrlBase* records = form->FindControl(QStringLiteral("ds1"));
    IDataSource* source = records ? records->AsDataSource() : nullptr;
    ASSERT_TRUE(status && source) << "not the live trades screen";
    IField* tradeTimes = source->GetField(QStringLiteral("ds1.Trades.time"));
    IField* tradePrices = source->GetField(QStringLiteral("ds1.Trades.price"));
    IField* ringPrices = source->GetField(QStringLiteral("ds1.Ring.price"));
    // The bars of a field, newest first, without the empty row the record starts with.
    const auto bar = [&](const char* name) {
        QStringList values = Values(source->GetField(QStringLiteral("ds1.Bars.") + QLatin1String(name)));
        while (!values.isEmpty() && values.last().isEmpty())
            values.removeLast();
        return values;
    };
    ASSERT_TRUE(tradeTimes && tradePrices && ringPrices);

    SampleServer& sample = terminal.sample;
    EXPECT_TRUE(WaitUntil([&] {
        sample.TakeServerLines();
        return sample.serverLines.filter(QStringLiteral("REGISTER")).join(QLatin1Char('\n')).contains(
            QStringLiteral("type=17 keys=VNM"));
    })) << sample.serverLines.join(QLatin1Char('\n')).toStdString();

    // Each trade on top: after the first the list holds one row, then never more than the
    // row limit (2) plus the new one; the ring holds its two rows once two trades came.
    QList<QStringList> tradeLists;
    QList<QStringList> rings;
    ASSERT_TRUE(WaitUntil(
        [&] {
            const QStringList prices = Values(tradePrices);
            if (!prices.isEmpty() && (tradeLists.isEmpty() || tradeLists.last() != prices)) {
                tradeLists << prices;
                rings << Values(ringPrices);
            }
            return TextOf(status) == QStringLiteral("trades 5 ring 5 bars 5");
        },
        20000))
        << TextOf(status).toStdString();
    const QStringList list = Values(tradePrices);
    EXPECT_EQ(list.size(), 3) << list.join(u',').toStdString();
    EXPECT_EQ(Values(tradeTimes).size(), 3);
    for (const QString& time : Values(tradeTimes))
        EXPECT_FALSE(time.contains(u':')) << "the insert control takes the colons out of the time";
    ASSERT_GE(tradeLists.size(), 2);
    // A new trade pushes the earlier rows down.
    for (qsizetype i = 1; i < tradeLists.size(); ++i) {
        if (tradeLists[i].size() > 1) {
            EXPECT_EQ(tradeLists[i].mid(1, tradeLists[i - 1].size()), tradeLists[i - 1].mid(0, tradeLists[i].size() - 1))
                << tradeLists[i].join(u',').toStdString() << " after " << tradeLists[i - 1].join(u',').toStdString();
        }
    }
    // The ring: two rows; the n-th trade writes row (n - 1) modulo 2, so the fifth (the
    // newest of the list) is in row 0 and the fourth in row 1.
    const QStringList ring = Values(ringPrices);
    ASSERT_EQ(ring.size(), 2) << ring.join(u',').toStdString();
    EXPECT_EQ(ring.at(0), list.at(0)) << "the fifth trade writes row 0 of the ring";
    EXPECT_EQ(ring.at(1), list.at(1)) << "the fourth stays in row 1";

    // Tick bars of two trades: the fifth opened the third bar; the second bar holds the
    // third and fourth trades.
    const QStringList opens = bar("open"), highs = bar("high"), lows = bar("low"), closes = bar("close");
    const QStringList volumes = bar("volume");
    ASSERT_EQ(opens.size(), 3) << opens.join(u',').toStdString();
    ASSERT_EQ(closes.size(), 3);
    ASSERT_EQ(highs.size(), 3);
    ASSERT_EQ(lows.size(), 3);
    ASSERT_EQ(volumes.size(), 3);
    EXPECT_EQ(bar("time").size(), 3);
    EXPECT_EQ(Number(opens.at(0)), Number(list.at(0)));
    EXPECT_EQ(Number(closes.at(0)), Number(list.at(0)));
    EXPECT_EQ(Number(opens.at(1)), Number(list.at(2)));
    EXPECT_EQ(Number(closes.at(1)), Number(list.at(1)));
    EXPECT_EQ(Number(highs.at(1)), std::max(Number(list.at(1)), Number(list.at(2))));
    EXPECT_EQ(Number(lows.at(1)), std::min(Number(list.at(1)), Number(list.at(2))));
    // A bar's volume adds up its trades' quantities.
    const QStringList quantities = Values(source->GetField(QStringLiteral("ds1.Trades.qty")));
    ASSERT_EQ(quantities.size(), 3);
    EXPECT_EQ(Number(volumes.at(0)), Number(quantities.at(0)));
    EXPECT_EQ(Number(volumes.at(1)), Number(quantities.at(1)) + Number(quantities.at(2)));

    const auto control = [&](const char* name) { return form->FindControl(QLatin1String(name)); };
    CCtrlBase* info = control("info");
    ASSERT_TRUE(info && control("filterOther") && control("filterOff") && control("fields") && control("stopBars"));

    // The ring's record fields, by their record and field names.
    ClickLiveButton(control("fields"));
    EXPECT_TRUE(WaitUntil([&] { return TextOf(info).startsWith(QStringLiteral("Trade.code,Trade.time,")); }))
        << TextOf(info).toStdString();
    EXPECT_TRUE(TextOf(info).contains(QStringLiteral(",Trade.price,")));

    // Only FPT: the ring goes on, the trade list takes nothing of VNM.
    ClickLiveButton(control("filterOther"));
    EXPECT_TRUE(WaitUntil([&] { return TextOf(info) == QStringLiteral("filter 1"); })) << TextOf(info).toStdString();
    const QList<int> filtered = Counts(status);
    ASSERT_EQ(filtered.size(), 3) << TextOf(status).toStdString();
    EXPECT_TRUE(WaitUntil([&] { const QList<int> now = Counts(status); return now.size() == 3 && now[1] >= filtered[1] + 2; },
                          15000))
        << TextOf(status).toStdString();
    EXPECT_EQ(Counts(status).value(0), filtered[0]) << "the filtered list took a trade of VNM";

    // Every code again: the list takes the trades once more.
    ClickLiveButton(control("filterOff"));
    EXPECT_TRUE(WaitUntil([&] { return Counts(status).value(0) > filtered[0]; }, 15000)) << TextOf(status).toStdString();

    // The bars' code released: the bars stop while the others go on.
    ClickLiveButton(control("stopBars"));
    EXPECT_TRUE(WaitUntil([&] { return TextOf(info) == QStringLiteral("stopped 1"); })) << TextOf(info).toStdString();
    const QList<int> stopped = Counts(status);
    ASSERT_EQ(stopped.size(), 3);
    EXPECT_TRUE(WaitUntil([&] { return Counts(status).value(1) >= stopped[1] + 2; }, 15000)) << TextOf(status).toStdString();
    EXPECT_EQ(Counts(status).value(2), stopped[2]) << "the released bars took a trade";
}

} // namespace
