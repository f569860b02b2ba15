// Screen 0502 as a trader sees it, end to end against the double: opened from the menu it
// shows the Renko chart its saved workspace holds; each kind of the task bar's "분석차트" list
// clicked there, and kinds picked on the configuration frame the settings menu opens, shows
// its elements across the pane in two colours for its two directions, labels clear of each
// other, the last-price mark equal to the title's close and a value scale over the data, and
// holds the series the kind's rules make of the double's bars (worked out here apart from the
// chart); a trend line drawn on the Renko chart is selected, copied, deleted and comes back
// after the screen reopens; and the market map shows the double's items, named and coloured.
#include "SpecialChartAsSeenSupport.h"

#include "ChartDialogs/ConfigFrameIds.h"
#include "ChartDialogs/ConfigMainDlg.h"
#include "ChartDialogs/ConfigMainFrameDlg.h"
#include "ChartDialogs/ToolKinds.h"
#include "ChartKernel/ChartMessages.h"
#include "ChartKernel/PricePropertyKeys.h"
#include "ChartKernel/ValueFormat.h"
#include "ChartPaint/PaneRecords.h"
#include "platform/Window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPointer>
#include <QRegularExpression>
#include <QTabBar>
#include <QTimer>
#include <QTreeWidget>

#include <algorithm>

namespace {

using namespace special_as_seen;

namespace kinds {
constexpr int LineBreak = 10, Pnf = 11, Curve = 12, Renko = 13, Kagi = 14, Scatter = 15, Polyline = 16;
}

// The picture of the chart as the screen drew it last, looked at as a trader does.
void ExpectSeenRight(SpecialScreen& s, int kind)
{
    CBasicBlock& pane = *s.pane;
    CCalcBlock* block = pane.GetCalcBlock(0);
    ASSERT_TRUE(block);
    s.window->RedrawChart();
    const QImage image = Picture(pane);
    ASSERT_FALSE(image.isNull());
    const CRect& r = block->m_rcBlock;
    // The block less its title line, its bottom row of texts and the caption buttons' column.
    const QRect data(r.left, r.top + 16, r.Width() - 8, r.Height() - 32);
    const bool directions = kind != kinds::Curve;
    const auto element = [&](const QColor& c) { return directions ? Reddish(c) || Bluish(c) : Coloured(c); };
    const auto [first, last] = Spread(image, data, element);
    EXPECT_GE(last - first, data.width() / 2) << "the elements lie across the pane: from " << first << " to " << last
                                                << " of " << data.left() << "-" << data.right();
    if (directions) {
        EXPECT_GT(CountPixels(image, data, Reddish), 60) << "the rising elements' colour";
        EXPECT_GT(CountPixels(image, data, Bluish), 60) << "the falling elements' colour";
    }

    // Labels clear of each other, within an axis and across the corner of two.
    const QList<QRect> labels = AxisLabels(pane, *block);
    EXPECT_GE(labels.size(), 4) << "the axes are labelled";
    for (qsizetype i = 0; i < labels.size(); ++i)
        for (qsizetype j = i + 1; j < labels.size(); ++j)
            EXPECT_FALSE(labels[i].intersects(labels[j]))
                << "labels " << i << " and " << j << " overlap: (" << labels[i].x() << "," << labels[i].y() << ","
                << labels[i].width() << "," << labels[i].height() << ") and (" << labels[j].x() << "," << labels[j].y()
                << "," << labels[j].width() << "," << labels[j].height() << ")";

    // The title line ends before the caption buttons: with the title hidden they and the
    // pixel around them look the same.
    QRect buttons;
    for (const CRect& rc : block->m_rcCaptionBtn)
        if (!rc.IsRectEmpty())
            buttons |= rc.ToQRect();
    if (kind == kinds::Renko)
        EXPECT_FALSE(buttons.isEmpty()) << "the block shows its scale buttons";
    if (!buttons.isEmpty()) {
        buttons.adjust(-1, -1, 1, 1);
        const int titles = pane.GetTitleDspType();
        pane.SetTitleDspType(-1);
        s.window->RedrawChart();
        const QImage bare = Picture(pane);
        pane.SetTitleDspType(titles);
        s.window->RedrawChart();
        EXPECT_EQ(Picture(pane).copy(buttons), bare.copy(buttons)) << "the title runs under the caption buttons";
    }

    // The last-price mark says the title's close.
    ASSERT_TRUE(block->m_pRightYLayer);
    EXPECT_FALSE(block->m_strShownClose.isEmpty());
    EXPECT_EQ(block->m_pRightYLayer->m_strLastPriceMark.toStdString(), block->m_strShownClose.toStdString());

    // The scale holds the data in view and not much more, every label inside it.
    const bool bars = kind == kinds::Scatter;
    const CPacketMemory* series = pane.GetPacket(bars ? 0 : 7);
    double high = -DBL_MAX, low = DBL_MAX;
    for (int i = pane.GetStartIndex(); i <= pane.GetEndIndex(); ++i)
        for (ENPacketDataType column : {PDT_OPEN, PDT_CLOSE}) {
            const double v = series->GetValue(bars || kind == kinds::Curve ? PDT_CLOSE : column, i);
            if (v != DBL_MAX) {
                high = std::max(high, v);
                low = std::min(low, v);
            }
        }
    ASSERT_LT(low, high);
    EXPECT_LE(block->m_dYMin, low);
    EXPECT_GE(block->m_dYMax, high);
    EXPECT_LE(block->m_dYMax - block->m_dYMin, 3 * (high - low)) << block->m_dYMin << " to " << block->m_dYMax;
    // The axis' values around the data (those beyond the drawn range are kept, not drawn).
    const CYLayer& axis = *block->m_pRightYLayer;
    EXPECT_GE(axis.m_drawnLabels.size(), 3) << "the value axis is labelled";
    for (int i = 0; i < axis.m_nLabelCount; ++i) {
        EXPECT_GE(axis.m_dLabelValues[i], low - (high - low));
        EXPECT_LE(axis.m_dLabelValues[i], high + (high - low));
    }
}

void ExpectElements(const std::vector<Element>& chart, const std::vector<Element>& rules, double tolerance)
{
    ASSERT_EQ(chart.size(), rules.size());
    for (size_t i = 0; i < rules.size(); ++i) {
        EXPECT_NEAR(chart[i].open, rules[i].open, tolerance) << "element " << i;
        EXPECT_NEAR(chart[i].close, rules[i].close, tolerance) << "element " << i;
    }
}

// The series the kind's rules make of the bars the pane holds, against the pane's own.
void ExpectSeriesOfTheBars(CBasicBlock& pane, int kind)
{
    const std::vector<double> closes = Closes(*pane.GetPacket(0));
    ASSERT_GT(closes.size(), 100u);
    const CPacketMemory& series = *pane.GetPacket(7);
    CCalcBlock* block = pane.GetCalcBlock(0);
    CObjectIndex* price = SpecialPriceObject(*block);
    ASSERT_TRUE(price);
    const double first = closes.front();
    switch (kind) {
    case kinds::LineBreak:
        ExpectElements(Series(series), LineBreaks(closes), 0.0);
        break;
    case kinds::Pnf: {
        const auto [box, count] = DailyPnfBox(*std::max_element(closes.begin(), closes.end()));
        EXPECT_EQ(price->GetCalcObjD_Info(), box) << "the box of a tenth of the highest close";
        EXPECT_EQ(price->GetCalcObj_Value(), box * count);
        ExpectElements(Series(series), PnfColumns(closes, box, count), box / 1000);
        break;
    }
    case kinds::Curve: {
        ASSERT_EQ(series.GetPacketSize(), pane.GetPacket(0)->GetPacketSize()) << "a point a bar";
        double sum = 0;
        for (size_t i = closes.size() - 20; i < closes.size(); ++i)
            sum += closes[i];
        EXPECT_NEAR(series.GetLastValue(PDT_CLOSE), sum / 20, 0.01) << "the newest point: the 20 bars' average";
        break;
    }
    case kinds::Renko:
        // The sample's bricks: half a percent of the first close.
        ExpectElements(Series(series), RenkoBricks(closes, first * 0.5 / 100.0), 1e-6);
        break;
    case kinds::Kagi:
    case kinds::Polyline: {
        // The sample's reversal: one percent of the first close.
        std::vector<Element> lines = KagiLines(closes, first * 1.0 / 100.0);
        std::vector<Element> chart = Series(series);
        ASSERT_FALSE(chart.empty());
        // The polyline's last line ends at the newest close, wherever the closes stand.
        if (kind == kinds::Polyline && !lines.empty())
            lines.back().close = chart.back().close;
        ExpectElements(chart, lines, 1e-6);
        break;
    }
    case kinds::Scatter:
        EXPECT_EQ(series.GetPacketSize(), pane.GetEndIndex() - pane.GetStartIndex() + 1) << "a point a bar in view";
        break;
    default:
        FAIL() << "kind " << kind;
    }
}

TEST(SpecialChartAsSeen, OpensAsTheRenkoItsWorkspaceHolds)
{
    SampleTerminal terminal;
    ASSERT_TRUE(terminal.Start());
    SpecialScreen s;
    OpenSpecialScreen(terminal, s);
    if (HasFatalFailure())
        return;
    EXPECT_EQ(s.pane->GetObjPriceType(), kinds::Renko) << "no kind picked: the screen's own";
    ASSERT_TRUE(WaitUntil([&] { return s.pane->GetPacket(7)->GetPacketSize() > 20; }, 10000));
    // The newest bricks end at the pane's right edge.
    EXPECT_EQ(s.pane->GetEndIndex(), s.pane->GetPacket(7)->GetPacketSize() - 1);
    ExpectSeriesOfTheBars(*s.pane, kinds::Renko);
    ExpectSeenRight(s, kinds::Renko);
}

TEST(SpecialChartAsSeen, EveryKindOfTheTaskBarsListAsItsRulesAndItsPicture)
{
    SampleTerminal terminal;
    ASSERT_TRUE(terminal.Start());
    SpecialScreen s;
    OpenSpecialScreen(terminal, s);
    if (HasFatalFailure())
        return;
    CChartCtrl& control = SpecialControlOf(s);
    for (const int kind : {kinds::LineBreak, kinds::Pnf, kinds::Curve, kinds::Renko, kinds::Kagi, kinds::Scatter, kinds::Polyline}) {
        SCOPED_TRACE(testing::Message() << "kind " << kind);
        if (s.pane->GetObjPriceType() == kind)
            ClickTaskBarKind(control, kind == kinds::Renko ? kinds::LineBreak : kinds::Renko);
        ClickTaskBarKind(control, kind);
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(WaitUntil([&] { return s.pane->GetObjPriceType() == kind && s.pane->GetPacket(7)->GetPacketSize() > 0; }))
            << "the chart is of kind " << s.pane->GetObjPriceType();
        EXPECT_EQ(s.pane->IsAnalysisChart(), 1);
        // Scrolled to the newest: the last element at the right edge.
        EXPECT_EQ(s.pane->GetEndIndex(), s.pane->GetPacketTotSize() - 1);
        ExpectSeriesOfTheBars(*s.pane, kind);
        ExpectSeenRight(s, kind);
    }
}

TEST(SpecialChartAsSeen, KindsFromTheSettingsMenusConfigurationFrame)
{
    SampleTerminal terminal;
    ASSERT_TRUE(terminal.Start());
    SpecialScreen s;
    OpenSpecialScreen(terminal, s);
    if (HasFatalFailure())
        return;
    const struct {
        const char* name;
        int kind;
    } kinds[] = {{"P&F차트", kinds::Pnf}, {"카기스윙", kinds::Kagi}, {"렌꼬차트", kinds::Renko}};
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.name);
        PickOnTheConfigurationFrame(s, k.name);
        ASSERT_TRUE(WaitUntil([&] { return s.pane->GetObjPriceType() == k.kind && s.pane->GetPacket(7)->GetPacketSize() > 0; }))
            << "the chart is of kind " << s.pane->GetObjPriceType();
        ExpectSeriesOfTheBars(*s.pane, k.kind);
        ExpectSeenRight(s, k.kind);
    }
}

// Two trend lines drawn with the mouse on the Renko chart: the first selected with a click
// and copied, the copy deleted with the key; the screen closes and opens again, and the two
// lines are back where they were drawn.
TEST(SpecialChartAsSeen, TrendLinesOnRenkoSelectedCopiedDeletedAndBackAfterReopening)
{
    SampleTerminal terminal;
    ASSERT_TRUE(terminal.Start());
    SpecialScreen s;
    OpenSpecialScreen(terminal, s);
    if (HasFatalFailure())
        return;
    ASSERT_EQ(s.pane->GetObjPriceType(), kinds::Renko);
    CCalcBlock* block = s.pane->GetCalcBlock(0);
    s.window->RedrawChart();
    const CRect& r = block->m_rcBlock;
    const auto draw = [&](QPoint from, QPoint to) {
        s.pane->SetANALContinue(0);
        s.pane->SetANALToolType(ANAL_TOOL_TREND_LINE);
        s.pane->SetANALNewDraw(1);
        QTest::mousePress(s.widget, Qt::LeftButton, Qt::NoModifier, from);
        QTest::mouseMove(s.widget, to);
        QTest::mouseRelease(s.widget, Qt::LeftButton, Qt::NoModifier, to);
    };
    const QPoint a(r.left + r.Width() / 5, r.top + r.Height() / 3), b(r.left + 2 * r.Width() / 5, r.top + r.Height() / 2);
    const QPoint c(r.left + 3 * r.Width() / 5, r.top + 2 * r.Height() / 3), d(r.left + 4 * r.Width() / 5, r.top + r.Height() / 3);
    draw(a, b);
    draw(c, d);
    ASSERT_EQ(block->m_arrTool.size(), 2) << "two trend lines";
    const tagANALNPointInfo first = s.pane->GetANALNPointInfo(0, 0), second = s.pane->GetANALNPointInfo(0, 1);

    // A click on the first line's middle selects it; the copy command copies it.
    s.window->RedrawChart();
    const QPoint middle((a.x() + b.x()) / 2, (a.y() + b.y()) / 2);
    QTest::mouseClick(s.widget, Qt::LeftButton, Qt::NoModifier, middle);
    ASSERT_TRUE(WaitUntil([&] { return s.pane->IsANALSelected() == 1; })) << "the click selected no line";
    EXPECT_EQ(block->m_nSelANAL, 0);
    EXPECT_EQ(s.pane->CopyANALSELTool(), 1);
    ASSERT_EQ(block->m_arrTool.size(), 3);
    EXPECT_EQ(block->m_nSelANAL, 2) << "the copy is selected";
    // The Delete key takes the selected copy away, and only it.
    QTest::keyClick(s.widget, Qt::Key_Delete);
    ASSERT_TRUE(WaitUntil([&] { return block->m_arrTool.size() == 2; })) << block->m_arrTool.size() << " lines";

    QPointer<CShellChildFrame> screen(ScreenOf(s.widget));
    ASSERT_TRUE(screen);
    screen->close();
    ASSERT_TRUE(QTest::qWaitFor([&] { return screen.isNull(); }, 10000)) << "the screen did not close";
    SpecialScreen again;
    OpenSpecialScreen(terminal, again);
    if (HasFatalFailure())
        return;
    CCalcBlock* reopened = again.pane->GetCalcBlock(0);
    ASSERT_TRUE(reopened);
    EXPECT_EQ(again.pane->GetObjPriceType(), kinds::Renko);
    ASSERT_TRUE(QTest::qWaitFor([&] { return reopened->m_arrTool.size() == 2; }, 10000))
        << "the lines did not come back: " << reopened->m_arrTool.size();
    for (int i = 0; i < 2; ++i) {
        const tagANALNPointInfo drawn = i == 0 ? first : second;
        const tagANALNPointInfo back = again.pane->GetANALNPointInfo(0, i);
        EXPECT_EQ(back.nKind, ANAL_TOOL_TREND_LINE);
        for (int p = 0; p < 2; ++p) {
            EXPECT_DOUBLE_EQ(back.points.dXValue[p], drawn.points.dXValue[p]) << "line " << i << " point " << p;
            EXPECT_DOUBLE_EQ(back.points.dYValue[p], drawn.points.dYValue[p]) << "line " << i << " point " << p;
        }
    }
}

// The cycle chart of the task bar's list: the current year and the year before in colours of
// their own, both drawn, and the title with the current year's newest close, though the
// year's days after the newest bar are still empty.
TEST(SpecialChartAsSeen, CycleChartShowsEachYearInItsColourAndTheNewestClose)
{
    SampleTerminal terminal;
    ASSERT_TRUE(terminal.Start());
    // Mid-December: the year's last days are still to come.
    ASSERT_TRUE(SetMarketClock(terminal, QStringLiteral("20261215-100000")));
    SpecialScreen s;
    OpenSpecialScreen(terminal, s);
    if (HasFatalFailure())
        return;
    ClickTaskBarKind(SpecialControlOf(s), 17);
    if (HasFatalFailure())
        return;
    const CPacketMemory& year = *s.pane->GetPacket(7);
    // The years' bars are asked for and built anew: a busy machine takes a while.
    ASSERT_TRUE(WaitUntil([&] { return s.pane->GetObjPriceType() == 17 && year.GetLastAvailIndex(PDT_CLOSE) > 100; }, 30000));
    ASSERT_EQ(year.GetValue(PDT_CLOSE, year.GetPacketSize() - 1), DBL_MAX) << "the year's last days are still to come";
    s.window->RedrawChart();
    CCalcBlock* block = s.pane->GetCalcBlock(0);
    const double newest = year.GetValue(PDT_CLOSE, year.GetLastAvailIndex(PDT_CLOSE));
    EXPECT_EQ(block->m_strShownClose.toStdString(), GetYPacketStringOfFormat(newest, 0, block->m_nPriceFmtOption).toStdString());

    // Each year's line in its own colour, each found in the picture.
    CObjectIndex* price = SpecialPriceObject(*block);
    ASSERT_TRUE(price && price->GetObjElementCount() > 0);
    QList<COLORREF> colours{price->GetObjElement(0)->GetLineColor()};
    for (CObjectIndex* object : std::as_const(block->m_arrObject))
        if (object->GetObjectKindType() == OBJECT_KIND_CYCLE && object->GetObjElementCount() > 0)
            colours << object->GetObjElement(0)->GetLineColor();
    ASSERT_GE(colours.size(), 2) << "the year before is an item of its own";
    const QImage image = Picture(*s.pane);
    const CRect& r = block->m_rcBlock;
    const QRect data(r.left, r.top + 32, r.Width() - 8, r.Height() - 48);
    for (qsizetype i = 0; i < colours.size(); ++i) {
        for (qsizetype j = i + 1; j < colours.size(); ++j)
            EXPECT_NE(colours[i], colours[j]) << "years " << i << " and " << j << " share a colour";
        const QColor colour(GetRValue(colours[i]), GetGValue(colours[i]), GetBValue(colours[i]));
        const auto [first, last] = Spread(image, data, [&](const QColor& c) { return c == colour; });
        EXPECT_GE(last - first, data.width() / 2) << "year " << i << " drawn across the pane";
    }
}

// The market map of the screen's item, the last row of the task bar's analysis charts,
// clicked after the cycle chart above it: the double's groups and companies as tiles, named
// and coloured by their moves, and the tooltip of the company under the mouse.
TEST(SpecialChartAsSeen, MarketMapShowsTheDoublesItemsNamedAndColoured)
{
    SampleTerminal terminal;
    ASSERT_TRUE(terminal.Start());
    SpecialScreen s;
    OpenSpecialScreen(terminal, s);
    if (HasFatalFailure())
        return;
    ClickTaskBarKind(SpecialControlOf(s), 17);
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(WaitUntil([&] { return s.pane->GetObjPriceType() == 17; }));
    // The next click a moment later, as a trader's (not the second half of a double click).
    QTest::qWait(QApplication::doubleClickInterval() + 100);
    ClickTaskBarKind(SpecialControlOf(s), 42);
    if (HasFatalFailure())
        return;
    EXPECT_EQ(s.pane->GetObjPriceType(), 42);
    ASSERT_TRUE(WaitUntil([&] { return s.pane->GetMarketMapSize() > 0 && s.pane->GetMarketMapInfo(0).strKey == u"Banks"; }, 10000))
        << s.pane->GetMarketMapSize() << " items";
    terminal.sample.TakeServerLines();
    EXPECT_FALSE(terminal.sample.serverLines.filter(QRegularExpression(QStringLiteral("^MAP \\S+ code=VIC items="))).isEmpty())
        << "the double was asked for the map";
    bool vingroup = false;
    for (int i = 0; i < s.pane->GetMarketMapSize(); ++i) {
        const tagMarketMapInfo item = s.pane->GetMarketMapInfo(i);
        EXPECT_FALSE(item.strText2.isEmpty()) << "item " << i << " has a name";
        vingroup |= item.strKey == u"Real Estate@VIC" && item.strText2 == u"Vingroup" && item.strText3 == u"Real Estate";
    }
    EXPECT_TRUE(vingroup);
    s.window->RedrawChart();
    const QImage image = Picture(*s.pane);
    const CRect& r = s.pane->GetCalcBlock(0)->m_rcBlock;
    const QRect area(r.left, r.top + 16, r.Width(), r.Height() - 16);
    EXPECT_GT(CountPixels(image, area, [](const QColor& c) { return Coloured(c) || c.value() < 250; }), area.width() * area.height() / 2)
        << "coloured tiles over the pane";
    EXPECT_GT(CountPixels(image, area, [](const QColor& c) { return c.value() < 60; }), 200) << "the tiles' names";

    // The mouse over Vingroup's tile: its tooltip names it, its group and its price.
    for (int i = 0; i < s.pane->GetMarketMapSize(); ++i) {
        const tagMarketMapInfo item = s.pane->GetMarketMapInfo(i);
        if (item.strKey != u"Real Estate@VIC")
            continue;
        const QPoint middle(r.left + int(item.dFurther[2] + item.dFurther[5] / 2), r.top + int(item.dFurther[3] + item.dFurther[4] / 2));
        // Moved in the chart's own window: a move by the cursor's position would reach the
        // top window there, which may be a notice the double popped up meanwhile.
        QWidget* top = s.widget->window();
        QTest::mouseMove(top->windowHandle(), s.widget->mapTo(top, middle));
        ASSERT_TRUE(WaitUntil([&] { return s.pane->GetToolTipExText().startsWith(u"Vingroup"); }, 3000))
            << "tooltip at (" << middle.x() << "," << middle.y() << "): " << s.pane->GetToolTipExText().toStdString();
        const QString tip = s.pane->GetToolTipExText();
        EXPECT_TRUE(tip.contains(u"현재가:") && !tip.contains(u"현재가:0\n")) << tip.toStdString();
        EXPECT_TRUE(tip.contains(u"Parent:Real Estate")) << tip.toStdString();
    }
}

} // namespace
