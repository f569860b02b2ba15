// The cross-hair's three labels: the value on the right and on the left value axis (on the
// right axis itself the price with its change against the previous close) and the bar's
// date-time on the time axis.
#include "ChartPaint/BasicBlock.h"

#include "DrawBlock.h"

#include "axes/XLayer.h"
#include "axes/YLayer.h"

#include "ChartKernel/FontSizes.h"
#include "ChartKernel/GdiObjects.h"
#include "ChartKernel/GlobalMemDC.h"
#include "ChartKernel/PacketMemory.h"
#include "ChartKernel/ValueFormat.h"

#include <QPainter>

#include <cfloat>
#include <cmath>

namespace {

constexpr COLORREF LABEL_TEXT = 0xFFFFFF;
constexpr COLORREF LABEL_GREEN = 0x008000;
// DT_CENTER | DT_VCENTER | DT_SINGLELINE; DT_CENTER alone for text one character a line.
constexpr UINT LABEL_FORMAT = 0x25;
constexpr UINT STACKED_FORMAT = 0x01;
constexpr BYTE HANGUL_CHARSET = 129;
// The step of the two-decimal form: the single-precision 0.01, widened.
const double PERCENT_STEP = double(0.01f);

// Both extremes of double and NaN count as "no value"; zero is an ordinary value.
bool HasValue(double v)
{
    return v != DBL_MAX && v != -DBL_MAX && !std::isnan(v);
}

// The special kinds whose X axis walks the price bars themselves, not a series of their own.
bool IsBarAxisKind(int kind)
{
    return kind == 15 || kind == 36 || kind == 18;
}

} // namespace

// The escapement is in tenths of a degree, so 900 turns the text upright, and the orientation is
// kept equal to it. The caller owns the font and must keep it alive as long as a label refers to
// it.
static void MakeLabelFont(CFont& font, const CGlobalMemDC* memDC, const QString& face, int points, int weight,
                          int italic, int escapement)
{
    LOGFONT description{};
    description.lfHeight = GetChartFontHeight(points, memDC ? memDC->GetDibCDC() : nullptr);
    description.lfWeight = weight;
    description.lfItalic = BYTE(italic);
    description.lfCharSet = HANGUL_CHARSET;
    description.lfEscapement = description.lfOrientation = escapement;
    SetLogFontFaceName(description, face);
    font.CreateFontIndirect(&description);
}

// The value labels belong to a horizontal line, the time label to a vertical one, so trace type 2
// shows both. On the value axis only the value labels appear. The labels read the axis kind from
// the block themselves, which is why the argument is not used.
void CBasicBlock::DrawMouseDataWnd(QPainter* dc, CPoint point, ENYLayerExistType /*axes*/, int dataIndex)
{
    if (!dc)
        return;
    if (m_MouseOnYLayer || m_MouseTraceType == 0 || m_MouseTraceType == 2)
        DrawMouseValueLabels(dc, point);
    if (!m_MouseOnYLayer && m_ShowXLayer && (m_MouseTraceType == 1 || m_MouseTraceType == 2))
        DrawMouseTimeLabel(dc, point, dataIndex);
}

// Picks the block, its font and the value under the point, builds the text, then shows the right
// and the left label as the axis kind allows.
void CBasicBlock::DrawMouseValueLabels(QPainter* dc, CPoint point)
{
    const bool priceMode = m_MouseOnYLayer != 0;
    // The block under the point (the price block or the first special-chart block on the
    // value axis) and what the labels take from it.
    const CDrawBlock* block = nullptr;
    const CCalcBlock* special = nullptr;
    if (m_AnalysisChart)
        special = priceMode ? GetCalcBlock(0) : GetGraphPosBlock(point);
    else
        block = priceMode ? GetPriceChtBlock(0) : GetChartPosBlock(point);
    // From here on exactly one of the two is set, and the choices below that test only block rely
    // on it.
    if (!block && !special)
        return;
    const CRect& area = block ? block->m_rcBlock : special->m_rcBlock;
    const int left = area.left;
    const int right = area.right;
    // As used below: 0 has a label on both sides, 1 only on the left, 2 only on the right, and 3
    // on the right plus the left when m_YLayerLeft_Auto is set. Price mode adds the left label for
    // the other kinds and shows nothing for -1.
    const int kind = block ? block->m_nYLayerExist : special->m_nYLayerMode;
    if (priceMode && kind == -1)
        return;

    const CYLayer* leftAxis = block ? block->m_pLeftYLayer : special->m_pLeftYLayer;
    const CYLayer* rightAxis = block ? block->m_pRightYLayer : special->m_pRightYLayer;
    // The label borrows the font of the axis it stands on, the left one for kinds 0 and 1. Without
    // such an axis the pane's own font is used.
    const CYLayer* axis = (kind == 0 || kind == 1) ? leftAxis : (kind == 2 || kind == 3) ? rightAxis : nullptr;
    CFont font;
    if (axis)
        MakeLabelFont(font, m_pMemDC, axis->m_strFontName, axis->m_nFontSize, axis->m_nFontWeight, m_BlockFontItalic, 0);
    else
        MakeLabelFont(font, m_pMemDC, m_BlockFontName, m_BlockFontSize, m_BlockFontWeight, m_BlockFontItalic, 0);
    LOGFONT description{};
    font.GetLogFont(&description);
    // A special-chart block shows its values as they are.
    const int exponent = block ? block->m_nDepressUnit : 0;

    // CalcYVal returns kind 11 in hundredths, so it is scaled back; the test keeps DBL_MAX from
    // overflowing to infinity.
    double v = CalcYVal(point, 0);
    if (m_PriceKind == 11 && HasValue(v))
        v *= 100.0;
    const int lineHeight = std::abs(int(description.lfHeight));
    // In price mode the label carries the price and its change, so it is two text heights tall.
    const int height = priceMode ? 2 * lineHeight : lineHeight;
    const bool comparePrice = block && m_PriceKind == 3 && block->GetFirstObjKindType() == OBJECT_KIND_PRICE;
    const CObjectIndex* priceObject = block ? block->GetPriceObject() : special->GetPriceObject();

    QString priceText;
    COLORREF back = LABEL_GREEN;
    if (priceMode) {
        const double previous = GetPrevCloseValue(-1);
        // The change is a percentage of the previous close, without its sign: 210 against 200
        // gives 5. The arrow in the text shows the direction.
        const double change = std::abs(v - previous) / previous * 100.0;
        double w = comparePrice ? CalcYVal(point, 0) : v;
        if (HasValue(w) && w != 0.0 && exponent != 0)
            w = GetDepressedValue(w, exponent);
        const QString value = comparePrice || m_PriceKind == 17 ? GetYPacketStringOfFormat(w, PERCENT_STEP, 1)
                                                                : GetYPacketStringOfFormat(w, m_PacketFloatingPoint, 1);
        const QString percent = GetYPacketStringOfFormat(change, 2, 1);
        // Up and down colours come from the price object's first element; without one the pane's
        // text colour is used, as it is for an unchanged price.
        const CObjectElement* first = priceObject ? priceObject->GetObjElement(0) : nullptr;
        QString form;
        if (w > previous) {
            back = first ? first->GetUpOutSideColor() : m_BlockTextColor;
            form = QStringLiteral("%1@▲%2%");
        } else if (w < previous) {
            back = first ? first->GetDnOutSideColor() : m_BlockTextColor;
            form = QStringLiteral("%1@▼%2%");
        } else {
            back = m_BlockTextColor;
            form = QStringLiteral("%1@%2%");
        }
        priceText = form.arg(value, percent);
    } else if (HasValue(v) && v != 0.0 && exponent != 0) {
        // v itself is replaced, so the right label and the left label's fallback both show the
        // reduced number.
        v = GetDepressedValue(v, exponent);
    }

    // Shared by both value labels: they differ only in text, x and width, while height, colour and
    // row are the same.
    auto show = [&](CMouseWnd& label, const QString& text, int x, int width) {
        label.SetLabelColor(LABEL_TEXT, back);
        label.SetLabelFont(&font);
        label.SetLabelText(text, LABEL_FORMAT, dc);
        label.MoveLabelWnd(x, point.y, width, height);
        label.ShowLabelWnd(1, dc, m_pDibDC, 0);
        // The label is a member and outlives the local font, so the pointer has to be taken back
        // before this method returns.
        label.SetLabelFont(nullptr);
    };
    if (kind == 0 || kind == 2 || kind == 3) {
        QString text = priceText;
        if (!priceMode && special) {
            text = m_PriceKind == 17 ? GetYPacketStringOfFormat(v, PERCENT_STEP, 1)
                                     : GetYPacketStringOfFormat(v, special->GetFirstFloatPoint(), 1);
        } else if (!priceMode) {
            // Compared prices are shown in the two-decimal form only if the block's floating value
            // is above 0.01; otherwise the block's own decimals apply.
            text = comparePrice && block->GetFirstFloatingValue() > 0.01 ? GetYPacketStringOfFormat(v, PERCENT_STEP, 1)
                                                                         : GetYPacketStringOfFormat(v, block->GetFirstFloatPoint(), 1);
        }
        show(m_RightValueLabel, text, right, m_YLayerRightWidth);
    }
    // The last condition asks for room: a block that starts at the region's left edge has no axis
    // strip beside it to hold the label.
    if ((priceMode || kind == 0 || kind == 1 || (kind == 3 && m_YLayerLeft_Auto)) && m_BlockRegion.left < left) {
        QString text = priceText;
        if (!priceMode) {
            // A block without a left scale yields no value here, so the label repeats the right
            // value. The comparison with v below then selects the two-decimal form for compared
            // prices.
            double leftValue = CalcLeftYVal(point);
            if (!HasValue(leftValue))
                leftValue = v;
            const int decimals = block ? block->GetSelObjFloatPoint() : special->GetSelObjFloatPoint();
            text = leftValue == v && comparePrice ? GetYPacketStringOfFormat(leftValue, PERCENT_STEP, 1)
                                                  : GetYPacketStringOfFormat(leftValue, decimals, 1);
        }
        show(m_LeftValueLabel, text, left - m_YLayerLeftWidth, m_YLayerLeftWidth);
    }
}

double CBasicBlock::PNFTimeValue(CCalcBlock& boxes, CPoint point)
{
    // A cross-hair with its horizontal line names the column's time; a vertical line alone
    // names the time the column reached the box under the mouse (its row on the box grid
    // unless the boxes are drawn square).
    if (m_MouseTraceType == 0 || m_MouseTraceType == 2)
        return DBL_MAX;
    // CalcPNFBoxYPos takes a row relative to the block, but its result is used as a pane
    // coordinate again, as CalcYVal expects.
    CPoint at = point;
    if (!IsPNFAngleSquare())
        at.y = boxes.CalcPNFBoxYPos(point.y - boxes.m_rcBlock.top);
    return CalcYVal(at, 0);
}

// Finds the bar under the line, turns it into text according to the chart and axis format, then
// sizes the label for horizontal, rotated or stacked writing. Any step that finds no time or value
// returns without showing the label.
void CBasicBlock::DrawMouseTimeLabel(QPainter* dc, CPoint point, int dataIndex)
{
    // A snapped column handed in by the caller wins. Otherwise the relative index is made
    // absolute: start 100 and relative 12 give bar 112.
    int index = dataIndex >= 0 ? dataIndex : CalcXIdx(point.x) + m_StartIndex;
    const bool noRightSpace = m_ShiftXSize == 0 && m_SpaceViewSize == 0 && m_ForceSpaceSize == 0;
    // Without space on the right, a point past the last bar names the last bar. With space, the
    // index may run beyond it and names a time still to come.
    if (noRightSpace && index >= m_EndIndex)
        index = m_EndIndex;
    // This also catches a failed CalcXIdx, whose -1 lands one before the first visible bar.
    if (index < m_StartIndex || (index > m_EndIndex && noRightSpace))
        return;

    QString text;
    const int format = m_XAxisDataFormat;
    if (m_AnalysisChart) {
        CCalcBlock* special = GetCalcBlock(0);
        if (!special)
            return;
        const int kind = m_PriceKind;
        // The X axis of these kinds carries values, so the label is a number read from the
        // position and not a date-time.
        if (kind == 15 || kind == 36 || kind == 12) {
            const double t = special->CalcXValOfPos(point.x);
            if (!HasValue(t))
                return;
            text = GetYPacketStringOfFormat(t, m_PacketFloatingPoint, 1);
        } else {
            // The element's own date-time: a brick, line or column stands where it was
            // completed; a point-and-figure column names the box under the point.
            const CPacketMemory* series = GetPacket(IsBarAxisKind(kind) ? 0 : 7);
            double t = DBL_MAX;
            // Tested before the range check, so a point-and-figure column asks its block for the
            // time even past the last index.
            if (kind == 11)
                t = special->CalcPNFBoxTime(index, PNFTimeValue(*special, point));
            else if (index > m_EndIndex)
                t = GetPostSpanDateTime(index);
            else if (series)
                t = series->GetValue(PDT_DATETIME, index);
            if (!HasValue(t))
                return;
            text = GetXPacketStringOfFormat(t, 18, m_PacketPeriodType == 2, m_PacketPeriodType == 3);
            // Tells how many bars past the end the point lies: index 125 with the last bar at 120
            // adds "(+5)".
            if (index > m_EndIndex)
                text = QStringLiteral("%1(+%2)").arg(text).arg(index - m_EndIndex);
        }
    } else if (format == 100 || format == 110) {
        if (m_UserXDTStrings.isEmpty())
            return;
        // An index past the user's strings shows the last one.
        text = m_UserXDTStrings.value(std::min(index, int(m_UserXDTStrings.size()) - 1));
    } else if (format == 200) {
        const CDrawBlock* price = GetPriceChtBlock(0);
        const double t = price ? price->CalcXVal(point.x) : DBL_MAX;
        if (!HasValue(t))
            return;
        text = GetYPacketStringOfFormat(t, m_XLayerFloatingPoint, 1);
    } else {
        const CPacketMemory* main = m_PacketMemory[0];
        // Bars after the last have no record in the main store, so their time is computed instead
        // of read.
        const double t = index > m_EndIndex ? GetPostSpanDateTime(index)
                                            : (main ? main->GetValue(PDT_DATETIME, index) : DBL_MAX);
        if (!HasValue(t))
            return;
        text = GetXPacketStringOfFormat(t, 18, m_PacketPeriodType == 2, 0);
        if (index > m_EndIndex)
            text = QStringLiteral("%1(+%2)").arg(text).arg(index - m_EndIndex);
    }
    const CXLayer* axis = m_pXLayer;
    // The end of the text is kept, not its beginning: a limit of 5 turns "12345678" into "45678".
    // The "(+n)" added above counts towards the limit.
    if (axis && axis->m_nMaxLength > 0 && text.size() > axis->m_nMaxLength)
        text = text.right(axis->m_nMaxLength);

    const bool vertical = axis && axis->m_bVertical == 1;
    const bool stacked = vertical && axis->m_bStacked == 1;
    CFont font;
    // Only rotated text needs the turned font; stacked text is written upright, one character to a
    // line.
    MakeLabelFont(font, m_pMemDC, axis ? axis->m_strFontName : m_BlockFontName, axis ? axis->m_nFontSize : m_BlockFontSize,
                  axis ? axis->m_nFontWeight : m_BlockFontWeight, m_BlockFontItalic, vertical && !stacked ? 900 : 0);
    m_TimeLabel.SetLabelFont(&font);
    m_TimeLabel.SetLabelColor(LABEL_TEXT, LABEL_GREEN);
    m_TimeLabel.SetLabelDirect(vertical ? 1 : 0);
    m_TimeLabel.SetVerticalDirect(stacked ? 1 : 0);

    int y = m_BasicBlockRegion.bottom + 1;
    // Measured after the font is set and before the text is stacked, because the rotated label
    // below needs the length of the whole line.
    int width = m_TimeLabel.GetTextWidth(text, dc);
    int height = axis ? axis->m_rcLayer.Height() : m_XLayerSize;
    if (vertical) {
        LOGFONT description{};
        font.GetLogFont(&description);
        const int textHeight = std::abs(int(description.lfHeight));
        if (stacked) {
            // Changes the text in place, so it has to run before SetLabelText; the column is then
            // one text height wide.
            CXLayer::MakeVerticalText(text);
            width = textHeight;
        } else {
            // Turned upright, the text's length becomes the label's height, and the label ends one
            // pixel above the region's bottom: bottom 500 and length 80 give y = 419.
            height = width;
            y = m_BlockRegion.bottom - width - 1;
        }
    }
    m_TimeLabel.SetLabelText(text, stacked ? STACKED_FORMAT : LABEL_FORMAT, dc);
    m_TimeLabel.MoveLabelWnd(point.x, y, width, height);
    m_TimeLabel.ShowLabelWnd(1, dc, m_pDibDC, 0);
    // As with the value labels, the member must not keep a pointer to the local font.
    m_TimeLabel.SetLabelFont(nullptr);
}
