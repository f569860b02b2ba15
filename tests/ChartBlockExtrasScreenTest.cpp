// What the price block of the sample's chart screen 0501 draws over and beside its bars, each
// turned on the way a trader turns it on: a base line ticked on the settings' "기준선" page
// (and its breakout message when a trade of the double crosses it), the volume-at-price and
// CandleVolume styles picked on "차트유형", a bar changed in the chart's data grid.
#include "ChartConfigSupport.h"
#include "ChartScreenSupport.h"
#include "SampleRunSupport.h"

#include "ChartDialogs/DataGridDlg.h"
#include "ChartDialogs/MessageDlg.h"
#include "ChartKernel/PacketMemory.h"
#include "ChartKernel/ValueFormat.h"
#include "ChartWidgets/ListCtrlEx.h"
#include "platform/MessageBox.h"
#include "ChartDataStore/ObjectElement.h"
#include "ChartDataStore/ObjectIndex.h"
#include "ChartPaint/BasicBlock.h"
#include "PaintRecorder.h"
#include "PaneRecording.h"
#include "pane/DrawBlock.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QPainter>

#include <algorithm>
#include <cfloat>
#include <climits>
#include <optional>

#include <gtest/gtest.h>

namespace {

// The base-line page's controls: the shown box of "전일 종가" (the previous day's close),
// "수치표시" (labels on) and the "우측" position (labels at the block's right edge).
constexpr UINT kPrevCloseShownBox = 29049;
constexpr UINT kShowValueBox = 29198;
constexpr UINT kRightPositionRadio = 29201;
// The first user line's shown box and value edit, and "알람메세지 - 상향/하향돌파시".
constexpr UINT kUser1ShownBox = 29097;
constexpr UINT kUser1ValueEdit = 29101;
constexpr UINT kAlarmMessageBox = 29199;

// A command to the trading-server double, and whether it confirmed it.
bool TellDouble(SampleTerminal& terminal, const QString& line, const QString& confirmation)
{
    terminal.sample.server->process().write((line + u'\n').toLatin1());
    return WaitUntil([&] {
        terminal.sample.TakeServerLines();
        return terminal.sample.serverLines.join(u'\n').contains(confirmation);
    }, 5000);
}

// The trader clicks a box or radio of the page unless it is on already.
void TurnOn(TStackedPage& page, UINT id)
{
    auto* button = qobject_cast<QAbstractButton*>(page.GetDlgItem(id));
    ASSERT_TRUE(button) << "no control " << id;
    if (!button->isChecked())
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(4, button->height() / 2));
    EXPECT_TRUE(button->isChecked()) << id;
}

// One full draw of the pane, recorded, with the price block's steps and where each begins
// among the records.
struct TracedDraw {
    QList<PaintRecord> records;
    QList<QPair<QString, qsizetype>> steps;

    // Whether a step whose name starts so was taken.
    bool Took(const QString& prefix) const { return !Of(prefix).isEmpty() || Index(prefix) >= 0; }
    qsizetype Index(const QString& prefix) const
    {
        for (qsizetype i = 0; i < steps.size(); ++i)
            if (steps[i].first.startsWith(prefix))
                return i;
        return -1;
    }
    QStringList Steps() const
    {
        QStringList names;
        for (const auto& step : steps)
            names << step.first;
        return names;
    }
    // What the first step whose name starts so painted, up to the step after it.
    QList<PaintRecord> Of(const QString& prefix) const
    {
        for (qsizetype i = 0; i < steps.size(); ++i)
            if (steps[i].first.startsWith(prefix)) {
                const qsizetype to = i + 1 < steps.size() ? steps[i + 1].second : records.size();
                return records.mid(steps[i].second, to - steps[i].second);
            }
        return {};
    }
};

TracedDraw DrawPane(ChartScreen& s, CDrawBlock& price)
{
    TracedDraw traced;
    const RecordingPaintDevice* device = nullptr;
    price.m_fnDrawTrace = [&](const QString& step) {
        traced.steps.append({step, device ? device->records.size() : 0});
    };
    traced.records = RecordPaneDraw(*s.pane, [&](const RecordingPaintDevice& d) { device = &d; });
    price.m_fnDrawTrace = nullptr;
    return traced;
}

// The trader ticks "전일 종가" with its value on the right on "기준선" and confirms: the price
// block draws a line across itself at the previous day's close with its "[전일 종가]" label
// ending one pixel inside the block's right edge, just above the line.
TEST(ChartBlockExtras, ABaseLineTickedOnTheBaseLinePageCrossesThePriceBlockWithItsLabel)
{
    SampleTerminal terminal;
    ChartScreen s;
    OpenChartScreen(terminal, s);
    if (HasFatalFailure())
        return;
    const double prevClose = s.pane->GetBaseLineValue(ENBaseLineType(3), 0);
    ASSERT_NE(prevClose, DBL_MAX) << "the double gave no previous close";

    CConfigMainFrameDlg frame(s.control->GetCtrlWindow());
    OpenAsTheChartControl(frame, terminal, s);
    const int result = RunOnTab(frame, 6, IDD_CONFIG_PAGE_BASELINE, [&](TStackedPage& page) {
        TurnOn(page, kPrevCloseShownBox);
        TurnOn(page, kShowValueBox);
        TurnOn(page, kRightPositionRadio);
    });
    ASSERT_EQ(result, IDOK);
    const tagBaseLineInfo info = s.pane->GetBaseLineInfo();
    ASSERT_EQ(info.lines[3].nOn, 1);
    EXPECT_EQ(info.nLabelPos, 1);
    EXPECT_EQ(info.lines[3].nLabel, 1);

    CDrawBlock* price = s.pane->GetPriceChtBlock(0);
    ASSERT_TRUE(price);
    const TracedDraw traced = DrawPane(s, *price);
    ASSERT_TRUE(traced.Took(QStringLiteral("DrawBaseLines()"))) << traced.Steps().join(u' ').toStdString();
    const QList<PaintRecord> drawn = traced.Of(QStringLiteral("DrawBaseLines()"));
    const CRect block = price->m_rcBlock;
    std::optional<int> row;
    for (const PaintRecord& r : drawn)
        if (r.kind == PaintRecord::Line && r.points.size() == 2 && r.points[0].y() == r.points[1].y() &&
            r.points[0].x() == block.left && r.points[1].x() == block.right)
            row = r.points[0].y();
    ASSERT_TRUE(row) << "no line across the block";
    EXPECT_GT(*row, block.top);
    EXPECT_LT(*row, block.bottom);
    QStringList texts;
    std::optional<QRect> label;
    for (const PaintRecord& r : drawn)
        if (r.kind == PaintRecord::Text) {
            texts << r.text;
            if (r.text.startsWith(QStringLiteral("[전일 종가]")))
                label = r.rect;
        }
    ASSERT_TRUE(label) << texts.join(u'|').toStdString();
    const QString value = texts.filter(QStringLiteral("[전일 종가]")).first().mid(7);
    EXPECT_DOUBLE_EQ(QString(value).remove(u',').toDouble(), prevClose) << value.toStdString();
    EXPECT_LE(label->right(), block.right - 1);
    EXPECT_LE(label->bottom(), *row);
}

// The trader puts the first user line at the last price with the breakout message on and
// confirms; a trade above it then tells the chart window "VIC <line> 위치 User1 상향돌파".
TEST(ChartBlockExtras, ATradeThroughAUserLineWithTheAlarmOnIsToldAsABreakout)
{
    SampleTerminal terminal;
    ChartScreen s;
    OpenChartScreen(terminal, s);
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(TellDouble(terminal, QStringLiteral("market still"), QStringLiteral("OK market still")));
    const CPacketMemory* bars = s.pane->GetPacket(0);
    ASSERT_TRUE(bars);
    ASSERT_TRUE(WaitUntil([&] {
        const double before = bars->GetLastValue(PDT_CLOSE);
        QTest::qWait(300);
        return bars->GetLastValue(PDT_CLOSE) == before;
    }, 5000));
    const double last = bars->GetLastValue(PDT_CLOSE);

    CConfigMainFrameDlg frame(s.control->GetCtrlWindow());
    OpenAsTheChartControl(frame, terminal, s);
    ASSERT_EQ(RunOnTab(frame, 6, IDD_CONFIG_PAGE_BASELINE, [&](TStackedPage& page) {
                  TurnOn(page, kUser1ShownBox);
                  TurnOn(page, kAlarmMessageBox);
                  auto* value = qobject_cast<QLineEdit*>(page.GetDlgItem(kUser1ValueEdit));
                  ASSERT_TRUE(value);
                  value->selectAll();
                  QTest::keyClicks(value, QString::number(last, 'f', 0));
              }),
              IDOK);
    const tagBaseLineInfo info = s.pane->GetBaseLineInfo();
    ASSERT_EQ(info.nCrossNotice, 1);
    ASSERT_EQ(info.lines[20].nOn, 1);
    ASSERT_EQ(info.lines[20].dValue, last);

    // The chart's next draw sees the close on the line; the trade above it crosses it.
    s.pane->DrawBasicBlock(ENDataParsingType(0));
    const double above = last + 100;
    ASSERT_TRUE(TellDouble(terminal, QStringLiteral("trade VIC %1").arg(above, 0, 'f', 0), QStringLiteral("OK trade VIC")));
    ASSERT_TRUE(WaitUntil([&] { return bars->GetLastValue(PDT_CLOSE) == above; }, 10000)) << "the trade did not come";
    CMessageDlg* told = nullptr;
    EXPECT_TRUE(WaitUntil([&] {
        for (CMessageDlg* message : s.widget->findChildren<CMessageDlg*>())
            if (message->GetMessage().endsWith(QStringLiteral("상향돌파")))
                told = message;
        return told != nullptr;
    }, 5000)) << "no breakout told";
    if (told)
        EXPECT_EQ(told->GetMessage(), QStringLiteral("%1 %2위치 User1 상향돌파")
                                          .arg(s.pane->GetBaseCodeName(), GetYPacketStringOfFormat(last, s.pane->GetPacketFloatingPoint(), 1)));
}

// The trader picks "매물대차트" on "차트유형" and confirms: the candles stay, and the volume
// bands lie over them, each band's rectangle kept for the block's hit test, the band of the
// last close among them.
TEST(ChartBlockExtras, TheVolumeAtPriceStylePickedOnTheChartTypePageLaysItsBandsOverTheCandles)
{
    SampleTerminal terminal;
    ChartScreen s;
    OpenChartScreen(terminal, s);
    if (HasFatalFailure())
        return;
    CConfigMainFrameDlg frame(s.control->GetCtrlWindow());
    OpenAsTheChartControl(frame, terminal, s);
    ASSERT_EQ(RunOnTab(frame, 4, IDD_CONFIG_PAGE_TYPE,
                       [&](TStackedPage& page) { ChooseChartKind(page, QStringLiteral("매물대차트")); }),
              IDOK);
    ASSERT_EQ(s.pane->GetObjPriceType(), 4);
    CDrawBlock* price = s.pane->GetPriceChtBlock(0);
    ASSERT_TRUE(price);
    const TracedDraw traced = DrawPane(s, *price);
    EXPECT_TRUE(traced.Took(QStringLiteral("DrawVolBand("))) << traced.Steps().join(u' ').toStdString();
    EXPECT_TRUE(traced.Took(QStringLiteral("DrawCandleChart("))) << traced.Steps().join(u' ').toStdString();

    CObjectIndex* object = s.pane->GetObjectIndex(0, 0);
    ASSERT_TRUE(object && object->GetObjectKindType() == OBJECT_KIND_PRICE);
    CObjectElement* element = object->GetObjElement(0);
    ASSERT_TRUE(element);
    const CRect block = price->m_rcBlock;
    int drawnBands = 0;
    for (int i = 0; i < element->GetSignalSize(); ++i) {
        const CRect band = element->GetSignal(i);
        if (band.IsRectEmpty())
            continue;
        ++drawnBands;
        EXPECT_EQ(band.left, block.left + 2) << i;
        EXPECT_LE(band.right, block.right) << i;
        EXPECT_GE(band.top, block.top) << i;
        EXPECT_LE(band.bottom, block.bottom) << i;
    }
    EXPECT_GE(drawnBands, 2) << "the bands of the day bars' closes";
    EXPECT_GE(price->m_nVolBandState, 0) << "no band holds the last close";
}

// The trader picks "CandleVolume" on "차트유형" and confirms: every bar in view is a candle as
// wide as its share of the volume, side by side, and the pane keeps each one's rectangle for
// its hit test; the bar with the most volume is the widest.
TEST(ChartBlockExtras, CandleVolumePickedOnTheChartTypePageGivesEachBarTheWidthOfItsVolume)
{
    SampleTerminal terminal;
    ChartScreen s;
    OpenChartScreen(terminal, s);
    if (HasFatalFailure())
        return;
    CConfigMainFrameDlg frame(s.control->GetCtrlWindow());
    OpenAsTheChartControl(frame, terminal, s);
    ASSERT_EQ(RunOnTab(frame, 4, IDD_CONFIG_PAGE_TYPE,
                       [&](TStackedPage& page) { ChooseChartKind(page, QStringLiteral("CandleVolume")); }),
              IDOK);
    ASSERT_EQ(s.pane->GetObjPriceType(), 5);
    CDrawBlock* price = s.pane->GetPriceChtBlock(0);
    ASSERT_TRUE(price);
    EXPECT_TRUE(DrawPane(s, *price).Took(QStringLiteral("DrawCandleChart(")));

    const CPacketMemory* bars = s.pane->GetPacket(0);
    ASSERT_TRUE(bars);
    const int first = s.pane->GetStartIndex(), last = s.pane->GetEndIndex();
    ASSERT_GT(last, first);
    int widest = 0, narrowest = INT_MAX, mostVolume = -1;
    int previousRight = INT_MIN;
    for (int i = first; i <= last; ++i) {
        const CRect bar = s.pane->GetVolumeCandle(i - first);
        SCOPED_TRACE(i);
        EXPECT_GE(bar.left, previousRight) << "the candles overlap";
        previousRight = bar.right;
        widest = std::max(widest, bar.Width());
        narrowest = std::min(narrowest, bar.Width());
        if (mostVolume < 0 || bars->GetValue(PDT_VOLUME, i) > bars->GetValue(PDT_VOLUME, mostVolume))
            mostVolume = i;
    }
    EXPECT_GT(widest, narrowest) << "every bar as wide as the others";
    // The gap a body keeps from a touching neighbour takes a pixel off some.
    EXPECT_GE(s.pane->GetVolumeCandle(mostVolume - first).Width(), widest - 1);
}

// The trader opens the chart's data grid, turns on its edit mode, picks the newest bar and
// applies a new close: the chart takes the bar, and the pane hatches that bar's column over
// its whole height.
TEST(ChartBlockExtras, ABarChangedInTheDataGridIsHatchedAcrossThePane)
{
    SampleTerminal terminal;
    ChartScreen s;
    OpenChartScreen(terminal, s);
    if (HasFatalFailure())
        return;
    s.window->ChangeShowDataGridDlg(1);
    CDataGridDlg* grid = s.widget->findChild<CDataGridDlg*>();
    ASSERT_TRUE(grid && grid->isVisible());
    grid->PressFrameButton(CDataGridDlg::BTN_EDIT);
    ASSERT_EQ(grid->IsEditDataViewMode(), 1);
    // The top row of the grid is the newest bar; its date heads the edit panel.
    grid->OnDataListClicked(0);
    grid->OnDataListSelChange(0);
    CListCtrlEx* values = grid->ValueList();
    ASSERT_TRUE(values);
    int closeRow = -1;
    for (int i = 0; i < values->GetItemCount(); ++i)
        if (values->GetItemText(i, 0) == QStringLiteral("종가"))
            closeRow = i;
    ASSERT_GE(closeRow, 0) << "the edit panel lists no close";
    const CPacketMemory* bars = s.pane->GetPacket(0);
    ASSERT_TRUE(bars);
    const int newest = bars->GetPacketSize() - 1;
    const double date = bars->GetValue(PDT_DATETIME, newest);
    ASSERT_EQ(values->GetItemText(0, 1).toDouble(), date) << values->GetItemText(0, 1).toStdString();
    const double close = bars->GetValue(PDT_CLOSE, newest);
    values->SetItemText(closeRow, 1, GetYPacketStringOfFormat(close + 100, 0, 1));
    grid->OnApplyButton();
    ASSERT_TRUE(WaitUntil([&] { return s.pane->GetDataGridEventCount() == 1; })) << "the chart took no edit";
    EXPECT_NE(s.pane->GetDataGridEvent(date), -1);

    CDrawBlock* price = s.pane->GetPriceChtBlock(0);
    ASSERT_TRUE(price);
    const TracedDraw traced = DrawPane(s, *price);
    QList<QRect> hatched;
    for (const PaintRecord& r : traced.Of(QStringLiteral("DrawDataGridEvents(")))
        if (r.kind == PaintRecord::Rect && r.brush.style() == Qt::DiagCrossPattern)
            hatched << r.rect;
    ASSERT_EQ(hatched.size(), 1) << traced.Steps().join(u' ').toStdString();
    // Over the whole height of the pane, one bar wide at the newest bar (the block's right).
    const CRect region = s.pane->GetBasicBlockRegion();
    EXPECT_EQ(hatched[0].top(), region.top);
    EXPECT_GE(hatched[0].bottom(), region.bottom - 2);
    EXPECT_LE(hatched[0].width(), int(price->m_dBarWidth) + 3);
    EXPECT_GT(hatched[0].right(), price->m_rcBlock.right - 3 * (int(price->m_dBarWidth) + 2) - s.pane->GetRightSpacePixelSize());
}

} // namespace
