// Screen 0505, the continuous contract of the KOSPI200 futures: the chart box loads the
// user's roll-over gaps as it makes its chart, and the trader's "연결선물지수(일주월분)" on the
// configuration's screen page has the chart ask again and raise the bars before each
// roll-over by the gaps of the later ones. The screen's buttons size the chart's panes.
#include "ChartConfigSupport.h"

#include "ChartDialogs/ConfigFrameIds.h"
#include "ChartDialogs/ConfigSubScreenIds.h"
#include "ChartKernel/PacketMemory.h"
#include "ChartKernel/TimeValues.h"
#include "ChartPaint/BasicBlock.h"
#include "pane/DrawBlock.h"

#include <QAbstractButton>
#include <QMap>

namespace {

// The closes of the chart's bars by day, the newest left out (the double's trades move it).
QMap<int, double> OlderCloses(const CPacketMemory& bars)
{
    QMap<int, double> closes;
    for (int i = 0; i + 1 < bars.GetPacketSize(); ++i)
        closes.insert(GetYearMonthDay(bars.GetValue(PDT_DATETIME, i)), bars.GetValue(PDT_CLOSE, i));
    return closes;
}

} // namespace

TEST(ChartContinuousFutures, TheOptionRaisesTheBarsBeforeEachRollOverByTheLaterGaps)
{
    SampleTerminal terminal;
    // Past the September roll-over of the sample's gap file, before the December one.
    terminal.sample.doubleOptions = {QStringLiteral("--market-clock"), QStringLiteral("20261015-130000")};
    ChartScreen s;
    OpenChartScreen(terminal, s, QStringLiteral("0505"), QStringLiteral("Futures Chart"));
    if (HasFatalFailure())
        return;
    const CPacketMemory* bars = s.pane->GetPacket(0);
    ASSERT_TRUE(bars);
    const QMap<int, double> plain = OlderCloses(*bars);
    ASSERT_FALSE(plain.isEmpty());
    ASSERT_LT(plain.firstKey(), 20260312) << "the answer does not reach back before the first roll-over";

    CConfigMainFrameDlg frame(s.control->GetCtrlWindow());
    OpenAsTheChartControl(frame, terminal, s);
    const int result = RunOnTab(frame, 0, IDD_CONFIG_PAGE_SCREEN, [&](TStackedPage& page) {
        auto* check = qobject_cast<QAbstractButton*>(page.GetDlgItem(screen_page::IDC_CONTINUOUS_FUTURES));
        ASSERT_TRUE(check && check->isEnabled()) << "the screen page offers no continuous-futures option";
        ASSERT_FALSE(check->isChecked());
        QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(6, check->height() / 2));
        EXPECT_TRUE(check->isChecked());
    });
    ASSERT_EQ(result, IDOK);

    // The gaps of ChartGap_D.dat ("KOSPI_F"): 1.25 on 2026-03-12, -0.80 on 06-11, 2.00 on
    // 09-10. A bar takes the gaps after its day; the bar of a roll-over day still takes that
    // day's gap (the bars run on to it in the old contract's prices).
    const struct {
        int from, to;
        double raised;
    } spans[] = {
        {0, 20260312, 2.45},
        {20260312, 20260611, 1.20},
        {20260611, 20260910, 2.00},
        {20260910, 99999999, 0.0},
    };
    QMap<int, double> adjusted;
    ASSERT_TRUE(WaitUntil([&] {
        adjusted = OlderCloses(*bars);
        return adjusted.contains(plain.firstKey())
               && qAbs(adjusted.value(plain.firstKey()) - plain.first() - 2.45) < 1e-6;
    }, 15000)) << "the chart did not ask again with the gaps";
    for (const auto& span : spans) {
        int seen = 0;
        for (auto it = plain.cbegin(); it != plain.cend(); ++it) {
            if (it.key() <= span.from || it.key() > span.to || !adjusted.contains(it.key()))
                continue;
            ++seen;
            EXPECT_NEAR(adjusted.value(it.key()) - it.value(), span.raised, 1e-6) << "the bar of " << it.key();
        }
        EXPECT_GT(seen, 0) << "no bar after " << span.from << " up to " << span.to;
    }
}

// "Price pane 80%" puts the price pane in the top four fifths of the chart and the volume
// below it, and names the two panes beside the buttons; "Price scale 60%" then draws the prices in three fifths of their pane's height
// instead of the nine tenths they take at first.
TEST(ChartContinuousFutures, TheButtonsSizeThePanesAndThePriceScale)
{
    SampleTerminal terminal;
    ChartScreen s;
    OpenChartScreen(terminal, s, QStringLiteral("0505"), QStringLiteral("Futures Chart"));
    if (HasFatalFailure())
        return;
    ASSERT_GE(s.pane->GetBlockCount(), 2);
    CDrawBlock* price = s.pane->GetDrawBlock(0);
    CDrawBlock* volume = s.pane->GetDrawBlock(1);
    ASSERT_TRUE(price && volume);
    const int top = price->m_rcBlock.top;
    const int bottom = volume->m_rcBlock.bottom;
    ASSERT_GT(bottom - top, 200);
    const auto shareOfPrice = [&] { return double(price->m_rcBlock.bottom - top) / double(bottom - top); };
    ASSERT_LT(shareOfPrice(), 0.78) << "the price pane takes four fifths already";

    IFormCtrl* form = s.control->GetFormCtrl();
    ClickFormButton(form, "pricePane");
    EXPECT_TRUE(WaitUntil([&] { return qAbs(shareOfPrice() - 0.8) < 0.02; }))
        << "the price pane takes " << shareOfPrice() << " of the chart";
    EXPECT_LE(price->m_rcBlock.bottom, volume->m_rcBlock.top + 2);
    EXPECT_EQ(volume->m_rcBlock.bottom, bottom);
    // The label names the two panes as the chart's setting names them.
    const auto shares = [&] { return TextOf(form->FindControl(QStringLiteral("paneShares"))); };
    EXPECT_TRUE(WaitUntil([&] { return shares() == QString::fromUtf16(u"가격차트 80%, 거래량 20%"); }, 5000))
        << shares().toStdString();

    // The prices' span on the pane: the highest and the lowest price in view.
    const CPacketMemory* bars = s.pane->GetPacket(0);
    ASSERT_TRUE(bars && bars->GetPacketSize() > 1);
    double high = -DBL_MAX, low = DBL_MAX;
    for (int i = 0; i < bars->GetPacketSize(); ++i) {
        high = qMax(high, bars->GetValue(PDT_CLOSE, i));
        low = qMin(low, bars->GetValue(PDT_CLOSE, i));
    }
    ASSERT_LT(low, high);
    const auto span = [&] { return std::abs(s.pane->CalcYPos(0, low) - s.pane->CalcYPos(0, high)); };
    const int before = span();
    ClickFormButton(form, "priceScale");
    EXPECT_TRUE(WaitUntil([&] { return span() < before * 0.8; }))
        << "the prices' span stays " << span() << " of " << before << " pixels";
    EXPECT_GT(span(), before * 0.5);
}
