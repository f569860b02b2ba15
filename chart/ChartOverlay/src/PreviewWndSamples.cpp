// The preview's own data: rows of the built-in price samples, and for each general graph
// kind a small sample with its title, labels and styling, so that the chart type page can
// show what the kind looks like.

#include "ChartOverlay/PreviewWnd.h"

#include "PreviewSampleData.h"

#include "ChartKernel/PacketMemory.h"
#include "ChartKernel/TimeValues.h"
#include "ChartPaint/BasicBlock.h"
#include "ChartPaint/BlockChain.h"

#include <algorithm>

namespace {

// The first row of every sample table that is loaded.
constexpr int kFirstSampleRow = 40;

// The title step of a graph kind's sample: InitGraphProperty with these.
struct GraphTitle {
    // The key FindGraphTitle searches for; the other fields go to InitGraphProperty in the order
    // in which they stand here.
    int kind;
    const char16_t* title;
    int margin;
    int decimals;
};

// The search is linear, so the order of the entries is free, but with a duplicate kind only the
// first would be found. A kind may be absent: 31 has no entry and so skips the title step.
constexpr GraphTitle kGraphTitles[] = {
    {6, u"월간손익추이", 5, 2},  {7, u"매출액", 5, 2},          {20, u"매출액", 5, 2},
    {22, u"월간손익추이", 5, 2}, {23, u"거래증가율", 5, 2},     {24, u"인원비율", 5, 2},
    {25, u"재무현황", 5, 2},     {26, u"영업이익/영업손실", 5, 2}, {27, u"GroupBar", 2, 2},
    {28, u"StackBar", 2, 2},    {29, u"이익증가율", 5, 2},     {30, u"StackMoutain", 2, 2},
    {32, u"월간매출액", 1, 0},   {33, u"월간순이익", 1, 2},      {34, u"영업이익/영업손실", 1, 2},
    {35, u"매출액/영업이익/순이익", 1, 2}, {36, u"매출분포도", 1, 2}, {39, u"HKEX", 1, 2},
};

// Returns null for a kind without an entry, which callers must allow for. The result points into
// the static table and stays valid.
const GraphTitle* FindGraphTitle(int kind)
{
    const auto* found = std::find_if(std::begin(kGraphTitles), std::end(kGraphTitles),
                                     [kind](const GraphTitle& t) { return t.kind == kind; });
    return found != std::end(kGraphTitles) ? found : nullptr;
}

// The horizontal graphs of months (31-35).
bool IsMonthGraph(int kind)
{
    return kind >= 31 && kind <= 35;
}

// Gives the upper limit of sample points for a kind; the loop in ChangeGraphPreview can stop
// sooner, when the year labels run out or at the sixth label of kinds 27 and 28. The 3 for kind 39
// must match the length of its fixed arrays there.
int GraphPoints(int kind)
{
    if (IsMonthGraph(kind))
        return 12;
    if (kind == 36)
        return 50;
    return kind == 39 ? 3 : 11;
}

// The series of kind 25, which kind 27 takes over as well.
constexpr COLORREF kRatioGroups[3] = {0xFF0000, 0x0000FF, 0x00FF00};
// A COLORREF holds blue in the high byte and red in the low one, so 0x7E4C22 is blue 0x7E, green
// 0x4C and red 0x22. Kinds 28 and 30 share these bodies.
constexpr COLORREF kStackGroups[3] = {0x7E4C22, 0x9B5E2D, 0xA98C7C};
constexpr COLORREF kStackLine = 0xC8C8C8;

} // namespace

// Appends sample rows to what the stores already hold; nothing is cleared first. The result is 1
// whenever a chain exists, even if count is zero or negative and no price row is added.
int CPreviewWnd::LoadTempData(int count)
{
    if (!m_pChain)
        return 0;
    CBasicBlock& pane = *m_pBlock;
    // One record for all rows: what a row does not give keeps the row before's value.
    tagPacketCoreData bar;
    // Periods below a day also fill store 6 with the previous days. This runs before the price
    // rows and through the same record, so a value missing from the first price row is the last
    // previous day's.
    if (m_nPacketPeriodType < PPT_DAY) {
        for (int i = 0; i < preview_samples::kPreviousDays; ++i) {
            preview_samples::ParseRow(preview_samples::PreviousDayRows()[i], bar);
            pane.AddPacket(6, bar);
        }
    }
    // The FX market's one-tick sample on the buy side shows a low below the high.
    const bool fxTicks =
        m_nMarketCateType == kFxMarket && m_nPacketPeriodType == PPT_TICK && m_nFXBuySellType == 0;
    const char16_t* const* rows = preview_samples::PriceRows(m_nPacketPeriodType);
    // A count of 30 gives an end of 70, so rows 40 to 69 are read. A negative count is taken as 0,
    // the table size caps the end, and a null row stops the loop earlier.
    const int end = std::min(kFirstSampleRow + std::max(count, 0), preview_samples::kTableSlots);
    for (int i = kFirstSampleRow; i < end && rows[i]; ++i) {
        preview_samples::ParseRow(rows[i], bar);
        // Here the row's low is a distance in hundredths below the high, not a price: a high of
        // 1200 and a low of 50 become a low of 1199.5. The result stays in the shared record, so
        // each row needs a low of its own.
        if (fxTicks)
            bar.dLow = bar.dHigh - bar.dLow / 100.0;
        pane.AddPacket(0, bar);
    }
    return 1;
}

// Callers pass the two bounds in either order, such as (10000, 7000) and (-1000, 1000), so the
// generator has to accept both.
double CPreviewWnd::GetRandomValue(double a, double b)
{
    return m_random.Between(a, b);
}

// Rebuilds the pane for one graph kind: old data out, title, labels and points in, common styling,
// the kind's own styling, then sizes, layout and draw. The values are mostly random, so the same
// kind looks different on each call.
void CPreviewWnd::ChangeGraphPreview(int priceKind)
{
    if (!m_pChain)
        return;
    CBlockChain& chain = *m_pChain;
    CBasicBlock& pane = *m_pBlock;
    const int kind = priceKind;
    pane.ClearAllBlockData(-1, -1);
    if (const GraphTitle* title = FindGraphTitle(kind))
        InitGraphProperty(kind, QString::fromUtf16(title->title), title->margin, title->decimals, 0, 0);

    const auto R = [this](double a, double b) { return GetRandomValue(a, b); };
    // The three ranges do not overlap: open lies in 7000 to 10000, high in 4000 to 6000, low in
    // 1000 to 3000. The fields serve as three separate series here, so high being below open is
    // intended and does not describe a price bar.
    const auto threeBars = [&](tagPacketCoreData& bar) {
        bar.dOpen = R(10000, 7000);
        bar.dHigh = R(6000, 4000);
        bar.dLow = R(3000, 1000);
    };
    // One record for all points; the date-time is never set.
    tagPacketCoreData bar;
    // Starting from the empty marker works only as long as that marker is larger than the samples,
    // which go up to 2000; otherwise std::min would keep the marker.
    double smallestVolume = CHART_EMPTY_VALUE;
    const int points = GraphPoints(kind);
    for (int i = 0; i < points; ++i) {
        // Month graphs lie on their side, so their labels go to the Y axis. Months count from 1
        // while i counts from 0, hence i + 1.
        if (IsMonthGraph(kind)) {
            pane.AddUserYDTString(GetEnglishNameOfMonth(i + 1), 0);
        } else if (kind != 36 && kind != 39) {
            const QString label = QString::fromUtf16(preview_samples::YearLabel(i));
            // Leaving before AddPacket keeps a point without a label out of the sample.
            if (label.isEmpty())
                break;
            pane.AddUserXDTString(label, 0);
        }
        // The group bars show five points under six labels.
        if ((kind == 27 || kind == 28) && i == 5)
            break;
        switch (kind) {
        case 6:
            bar.dHigh = R(2000, 1500);
            bar.dLow = R(1500, 1000);
            break;
        case 20:
        case 22:
            bar.dClose = R(-1000, 1000);
            break;
        case 25:
            bar.dOpen = R(100, 0);
            bar.dHigh = R(100, 0);
            bar.dLow = R(100, 0);
            break;
        // The loss goes into low, never above zero, and the profit into high, never below it,
        // which suits the centred zero line set for this kind further down.
        case 26:
            bar.dLow = R(0, -500);
            bar.dHigh = R(500, 0);
            break;
        case 27:
        case 28:
        case 30:
            threeBars(bar);
            break;
        case 29:
            bar.dClose = R(0, 1000);
            break;
        case 31:
        case 32:
            // For the month graphs close carries the row's position, 0 to 11, and volume carries
            // the amount that is shown.
            bar.dClose = i;
            bar.dVolume = R(500, 2000);
            smallestVolume = std::min(smallestVolume, bar.dVolume);
            break;
        case 33:
            bar.dClose = i;
            bar.dVolume = R(-500, 500);
            break;
        case 34:
            bar.dClose = i;
            bar.dVolume = R(-500, 500);
            bar.dLow = R(0, -500);
            bar.dHigh = R(500, 0);
            break;
        case 35:
            threeBars(bar);
            bar.dVolume = R(100, 80);
            break;
        case 36:
            bar.dClose = R(300, 10000);
            bar.dVolume = R(-3000, 3000);
            break;
        // These values are fixed, so this sample looks the same each time. Both arrays are indexed
        // by i and hold three entries, the count GraphPoints returns for kind 39.
        case 39: {
            constexpr double opens[3] = {135, 195, 275};
            constexpr double closes[3] = {190, 270, 10};
            bar.dOpen = opens[i];
            bar.dClose = closes[i];
            break;
        }
        default:
            // Kinds without a case of their own, such as 7, 23 and 24, take the built-in series
            // instead of random values.
            bar.dClose = preview_samples::FixedValue(i);
            break;
        }
        pane.AddPacket(0, bar);
        // Each scatter point has a third value, kept in store 5 under the same position as its
        // packet in store 0. It is added in the same pass so that the two stores grow in step.
        if (kind == 36) {
            if (CPacketMemory* sizes = pane.GetPacket(5))
                sizes->Add(PDT_CLOSE, R(300, 10000), 1);
        }
    }

    // The common settings come before the switch because its cases override some of them: kind 36
    // puts the frame type back to 1. They also replace what a previously shown kind left in these
    // settings.
    pane.SetChartFrameType(kind == 6 || kind == 7 || kind == 20 ? 1 : 6);
    pane.SetShowTitleName(1);
    pane.SetZeroPosCenter(0);
    pane.SetShowLabelText(0);
    pane.SetLineDotDraw(0);
    pane.SetXAxisDataFormat(100);

    // Styles three filled groups. With lineIsBody set each outline takes its body colour and the
    // line argument is ignored, which is why those callers pass 0.
    const auto groups = [&](const COLORREF (&body)[3], COLORREF line, bool lineIsBody) {
        pane.SetGroupDataCount(3);
        for (int g = 0; g < 3; ++g) {
            pane.SetGroupBodyFill(1, g);
            pane.SetGroupBodyColor(body[g], g);
            pane.SetGroupLineColor(lineIsBody ? body[g] : line, g);
        }
    };
    // Shared by kinds 31 to 35. It replaces the X axis format 100 set above with 200, so it has to
    // run after the common settings.
    const auto monthAxes = [&](double ratio) {
        pane.SetXAxisDataFormat(200);
        pane.SetYAxisDataFormat(1);
        pane.SetXLayerGridShow(1);
        pane.SetYLayerExist(1);
        pane.SetYLayer_PropertyInfo(0, 9, ratio);
    };
    switch (kind) {
    case 6:
        pane.SetShowLabelText(0);
        pane.SetLineDotDraw(1);
        break;
    case 22:
        pane.SetBongMargin(3);
        pane.SetZeroPosCenter(1);
        pane.SetShowLabelText(1);
        break;
    case 23:
        pane.SetShowLabelText(1);
        break;
    case 24:
        pane.SetYLayerExist(-1);
        pane.ChangeShowXLayer(0);
        pane.SetShowLabelText(1);
        break;
    case 25:
        pane.SetPrice_PropertyInfo(10, 0x7F7F7F);
        pane.SetPrice_PropertyInfo(11, 0);
        pane.SetPrice_PropertyInfo(12, 1);
        pane.SetPieRadarFixCircle(0);
        groups(kRatioGroups, 0, true);
        pane.SetYLayer_PropertyInfo(0, 0, 1.0);
        pane.SetShowLabelText(1);
        pane.SetShowRatioRadar(1);
        break;
    case 26:
        pane.SetZeroPosCenter(1);
        pane.SetGroupDataCount(2);
        for (int g = 0; g < 2; ++g) {
            const COLORREF body = g == 0 ? 0xFF0000 : 0x0000FF;
            pane.SetGroupBodyFill(1, g);
            pane.SetGroupBodyColor(body, g);
            pane.SetGroupLineColor(body, g);
            // Each group's text takes the other group's body colour: group 0 has a blue body and
            // red text, group 1 the reverse.
            pane.SetGroupTextColor(g == 0 ? 0x0000FF : 0xFF0000, g);
        }
        break;
    case 27:
        pane.SetYAxisDataFormat(0);
        pane.SetXAxisDspType(1, 0, 8);
        groups(kRatioGroups, 0, true);
        break;
    case 28:
        pane.SetXAxisDspType(1, 0, 10);
        groups(kStackGroups, kStackLine, false);
        break;
    case 29:
        pane.SetPrice_PropertyInfo(10, 0x0000FF);
        pane.SetPrice_PropertyInfo(11, 0);
        pane.SetPrice_PropertyInfo(12, 2);
        pane.SetPrice_PropertyInfo(6, 0x0000FF);
        pane.SetPrice_PropertyInfo(8, 1);
        pane.SetPrice_PropertyInfo(7, 0xFFFFFF);
        break;
    case 30:
        groups(kStackGroups, kStackLine, false);
        break;
    case 31:
    case 32:
        monthAxes(kind == 31 ? 94.0 : 100.0);
        // Only the lower bound is a real value, the smallest of the twelve amounts just drawn; the
        // upper one is passed as empty.
        pane.SetPriceXMaxMinValue(CHART_EMPTY_VALUE, smallestVolume);
        pane.SetShowLabelText(1);
        // Kind 32 differs from 31 in its gradient and colours and in the ratio passed above; the
        // data is made the same way.
        if (kind == 32) {
            pane.SetPriceGradation(1);
            pane.SetGradientType(1);
            pane.SetGradient_To(0x2C7E63, 0);
            pane.SetPrice_PropertyInfo(6, 0x47C59B);
            pane.SetPrice_PropertyInfo(7, 0x47C59B);
        }
        break;
    case 33:
        monthAxes(94.0);
        pane.SetShowLabelText(1);
        pane.SetZeroPosCenter(1);
        break;
    case 34:
        monthAxes(94.0);
        pane.SetZeroPosCenter(1);
        pane.SetShowLabelText(1);
        break;
    case 35: {
        constexpr COLORREF body[3] = {0x733B54, 0xA7587B, 0x9B818B};
        monthAxes(94.0);
        pane.SetPriceGradation(1);
        pane.SetGradientType(1);
        groups(body, kStackLine, false);
        for (int g = 0; g < 3; ++g) {
            pane.SetGroupTextColor(body[g], g);
            pane.SetGradient_To(0xD2B8C3, g);
        }
        break;
    }
    case 36:
        pane.SetChartFrameType(1);
        pane.SetYAxisDataFormat(0);
        pane.SetXAxisDataFormat(200);
        pane.SetXLayerGridShow(1);
        pane.SetPrice_PropertyInfo(14, 0);
        pane.SetShowScatterLinearLine(1);
        pane.SetHorzBaseLine(0.0, 0, 0, 1);
        pane.SetVertBaseLine(0.0, 0, 0, 1, 1);
        break;
    case 39: {
        constexpr COLORREF body[3] = {0x008000, 0xFF0000, 0x0000FF};
        pane.SetXAxisDataFormat(100);
        pane.SetYLayerExist(-1);
        pane.ChangeShowXLayer(0);
        pane.SetBongMargin(20);
        pane.Set3DDepthRatio(225.0);
        pane.SetBlockFontSize(13);
        pane.SetBlockFontWeight(700);
        for (int g = 0; g < 3; ++g)
            pane.SetGroupBodyColor(body[g], g);
        pane.SetPieRadarFixCircle(1);
        pane.SetYLayer_PropertyInfo(0, 9, 80.0);
        break;
    }
    default:
        break;
    }

    // The packet count is taken only now, when all points are in store 0. The view size, zoom and
    // layout follow from it, and the draw comes last so that it shows the finished state.
    chain.InitPacketSize(StoreSize(0), 0);
    pane.SetPacketViewSize(-1);
    chain.OnZoomChange(2, -1, -1, 0, 0);
    pane.ResizeBasicBlock(CRect(), 1);
    chain.DrawBlockChain(ENDataParsingType(0));
}
