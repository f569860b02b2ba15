// The value axis's paint: unit caption, labels with their collision rule, grid lines,
// ticks and bands.
#include "AxisLabelFit.h"
#include "AxisPane.h"
#include "YLayer.h"

#include "pane/PixelClamp.h"

#include "ChartKernel/ColorUtil.h"
#include "ChartKernel/GlobalMemDC.h"
#include "ChartKernel/ValueFormat.h"
#include "ChartKernel/ValueRules.h"

#include "platform/GdiColor.h"
#include "platform/GdiPaintPart.h"
#include "platform/GdiPen.h"
#include "platform/GdiText.h"

#include "ChartPaint/LineBatch.h"

#include <QPainter>

#include <cmath>
#include <optional>

void CYLayer::DrawYLayer(BYTE blockIndex, int gridOnly)
{
    m_nLabelCount = 0;
    m_drawnLabels.clear();
    m_strLastPriceMark.clear();
    m_drawnMarks.clear();
    if (m_rcLayer.IsRectEmpty() && !gridOnly)
        return;
    m_pDC = AxisDC::DrawingDC(m_pMemDC, m_pDrawOverride);
    if (!m_pDC || !m_pPane)
        return;
    m_nBlockIndex = blockIndex;
    const AxisPane& pane = *m_pPane;
    if (!gridOnly) {
        const int blocks = pane.GetBlockCount();
        if (pane.IsAnalysisChart() || (!pane.IsBlockOverlap() && blocks >= 1) || (pane.IsBlockOverlap() && blocks == 1))
            DrawLayerFrame(nullptr);
    }
    YScale scale;
    if (!CalcScale(blockIndex, gridOnly, scale))
        return;
    const bool marks = !gridOnly && m_nSide == 1 && !pane.IsFirstRealFastDraw();
    // A tick's plan measured this scale in this font just before: its label unit and its
    // marks are the drawing's.
    const bool planned = marks && m_bPlanForDrawing && scale == m_plannedScale && m_pDC->font() == m_plannedFont
                         && m_pDC->font().resolveMask() == m_plannedFont.resolveMask();
    if (planned) {
        scale = m_plannedUnitScale;
        m_strLastPriceMark = m_plannedPriceMark;
    } else {
        ChooseLabelUnit(scale, gridOnly);
    }
    // The marks are placed first: the labels they would cover are left out.
    const std::vector<LastValueMark> placed =
        planned ? m_plannedMarks : marks ? LayOutLastValueMarks(scale) : std::vector<LastValueMark>();
    if (m_fnDrawTrace && !gridOnly)
        m_fnDrawTrace(QStringLiteral("DrawLabels(%1,%2)").arg(scale.max, 0, 'g', 17).arg(scale.min, 0, 'g', 17));
    DrawLabels(scale, gridOnly, placed);
    if (marks && m_fnBeforeMarks)
        m_fnBeforeMarks(placed, planned, scale);
    if (marks) {
        if (m_fnDrawTrace)
            m_fnDrawTrace(QStringLiteral("DrawLastValueMarks()"));
        // The price's mark last, over any other that could not be kept apart from it.
        for (const LastValueMark& mark : placed)
            if (!mark.price)
                DrawLastValueMark(mark);
        for (const LastValueMark& mark : placed)
            if (mark.price)
                DrawLastValueMark(mark);
        m_drawnMarks = placed;
    }
}

QString CYLayer::GetUnitCaption(int currency, int exponent, int showCurrency) const
{
    QString money;
    if (showCurrency == 1) {
        switch (currency) {
        case 1: money = QStringLiteral("＄"); break;
        case 2: money = QStringLiteral("￥"); break;
        case 3: money = QStringLiteral("€"); break;
        case 4: money = QStringLiteral("元"); break;
        case 5: money = QStringLiteral("￡"); break;
        case 6: money = QStringLiteral("HK＄"); break;
        case 7: money = QStringLiteral("S＄"); break;
        case 8:
            if (m_pPane)
                money = m_nSide == 0 ? QString::asprintf("%.f", m_pPane->GetUserCurrencyValue())
                                     : m_pPane->GetUserCurrencyName();
            break;
        default: break;
        }
    }
    static const char* const kUnits[] = {"/1M", "/100K", "/10K", "/1K", "/100", "/10", "",
                                         "x10", "x100", "x1K", "x10K", "x100K", "x1M", "x10M", "x100M"};
    const QString unit = (exponent >= -6 && exponent <= 8) ? QString::fromLatin1(kUnits[exponent + 6]) : QString();
    if (!money.isEmpty() && !unit.isEmpty())
        return QStringLiteral("[%1,%2]").arg(money, unit);
    if (!money.isEmpty())
        return QStringLiteral("[환율:%1]").arg(money);
    if (!unit.isEmpty())
        return QStringLiteral("[%1]").arg(unit);
    return QString();
}

int CYLayer::Depth3D(const CRect& region) const
{
    const AxisPane& pane = *m_pPane;
    if (pane.Is3DGraphDraw() != 1 || !(pane.Get3DDepthRatio() > 0))
        return 0;
    if (pane.Is3DDepthRatio_Pixel() == 1)
        return TruncateToInt32((region.bottom - region.top) * pane.Get3DDepthRatio());
    return pane.Get3DDepthYAxisPixel();
}

QString CYLayer::LabelText(const YScale& s, double value, int k, int exponent) const
{
    if (s.userTexts)
        return m_pPane->GetUserYDTString(k);
    if (s.market == 111 || s.market == 112)
        return s.decimals < 'A' ? GetYPacketStringOfFormat(value, s.decimals, s.comma)
                                : GetYPacketStringOfFormat(value, s.decimals, 0);
    QString text = QString::asprintf(s.format.toLatin1().constData(), GetDepressedValue(value, exponent));
    if (s.comma == 1)
        InsertComma(text, 3);
    if (s.rateSuffix)
        text += QLatin1Char('%');
    return text;
}

// The caption at the foot of the axis, in bold; its height, 0 when there is none.
int CYLayer::DrawCaption(const YScale& s, int exponent, int sizeDelta)
{
    const QString caption = GetUnitCaption(s.currency, exponent, s.priceObject ? 1 : 0);
    if (caption.isEmpty())
        return 0;
    Objects().Font(m_strFontName, m_nFontSize + sizeDelta, 700, 0, 0);
    const int height = GetTextHeight(m_pDC, QStringLiteral("Y축"));
    CRect rect(m_rcLayer.left + 1, m_rcLayer.bottom - height, m_rcLayer.right, m_rcLayer.bottom);
    DrawTextW(m_pDC, caption, rect, DT_LEFT | DT_SINGLELINE | DT_VCENTER);
    Objects().Font(m_strFontName, m_nFontSize, m_nFontWeight, m_bFontItalic, 0);
    return height;
}

void CYLayer::ChooseLabelUnit(YScale& s, int gridOnly)
{
    s.labelExponent = s.exponent;
    s.captionSize = -1;
    if (gridOnly || s.userTexts)
        return;
    QPainter* dc = m_pDC;
    const int room = m_rcLayer.Width() - (m_nSide == 1 ? 4 : 5);
    // The unit follows from the scale, the room and the label font alone: a tick's plan and
    // its drawing, and the ticks after them, take the last choice over the same inputs
    // instead of formatting and measuring the labels again.
    const QPaintDevice* device = dc->device();
    LabelUnitChoice& last = m_lastLabelUnit;
    if (last.valid && last.scale == s && last.room == room && last.autoUnit == m_bAutoUnit && last.dc == dc
        && device && last.dpiX == device->logicalDpiX() && last.dpiY == device->logicalDpiY()
        && last.font == dc->font() && last.font.resolveMask() == dc->font().resolveMask()) {
        s.labelExponent = last.labelExponent;
        s.captionSize = last.captionSize;
        return;
    }
    last.valid = false;
    ChooseLabelUnitOfLabels(s, room);
    if (!device)
        return;
    last.scale = s;
    last.scale.labelExponent = s.exponent;
    last.scale.captionSize = -1;
    last.room = room;
    last.autoUnit = m_bAutoUnit;
    last.dc = dc;
    last.dpiX = device->logicalDpiX();
    last.dpiY = device->logicalDpiY();
    last.font = dc->font();
    last.labelExponent = s.labelExponent;
    last.captionSize = s.captionSize;
    last.valid = true;
}

void CYLayer::ChooseLabelUnitOfLabels(YScale& s, int room)
{
    QPainter* dc = m_pDC;
    if (m_bAutoUnit == 1) {
        // Labels shortened by powers of ten until the first one fits.
        QString first = LabelText(s, s.first, 0, 0);
        int taken = 0;
        while (!first.isEmpty() && GetTextWidth(dc, first) > room) {
            first.chop(1);
            ++taken;
        }
        s.labelExponent = taken;
        s.captionSize = 1;
        return;
    }
    if ((s.currency != -1 && s.currency != 0) || s.exponent != 0) {
        s.captionSize = 0;
        return;
    }
    // A label too wide for the axis with its separators is shown in thousands or millions,
    // named by the caption, rather than cut into another number or run together.
    if (s.comma != 1 || s.market == 111 || s.market == 112)
        return;
    const auto widest = [&](int exponent) {
        int width = 0;
        for (double value : {s.first, s.max, s.min})
            if (std::isfinite(value) && std::fabs(value) < 1e18)
                width = std::max(width, GetTextWidth(dc, LabelText(s, value, 0, exponent)));
        return width;
    };
    if (widest(0) <= room)
        return;
    for (int exponent : {3, 6}) {
        if (widest(exponent) <= room) {
            s.labelExponent = exponent;
            s.captionSize = 0;
            return;
        }
    }
}

namespace {

// A label two pixels or less from a mark's box is left out: the mark covers it.
bool UnderMark(const std::vector<LastValueMark>& marks, int top, int h)
{
    for (const LastValueMark& mark : marks)
        if (top < mark.bottom + 2 && top + h > mark.top - 2)
            return true;
    return false;
}

} // namespace

std::vector<int> CYLayer::LabelsLeftOutApart(const std::vector<int>& tops, int height,
                                              const std::vector<LastValueMark>& a, const std::vector<LastValueMark>& b)
{
    std::vector<int> apart;
    for (const int top : tops)
        if (UnderMark(a, top, height) != UnderMark(b, top, height))
            apart.push_back(top);
    return apart;
}

void CYLayer::DrawLabels(YScale& s, int gridOnly, const std::vector<LastValueMark>& marks)
{
    const AxisPane& pane = *m_pPane;
    const AxisBlock& block = *s.block;
    QPainter* dc = m_pDC;
    const int h = s.textHeight;

    SetBkColor(dc, m_clrBack);
    COLORREF text = m_clrText;
    if (text == m_clrBack && pane.GetBackGroundType() == 0)
        text = InvertColor(text);
    SetTextColor(dc, text);
    SetBkMode(dc, TRANSPARENT);

    CRect labelRect = m_rcLayer;
    if (m_nSide == 1)
        labelRect.left += 4;
    else
        labelRect.right -= 5;

    const int exponent = s.labelExponent;
    const bool captionDrawn = s.captionSize >= 0 && DrawCaption(s, exponent, s.captionSize) > 0;
    // The caption's line at the foot of the axis, which labels leave free.
    const int captionTop = captionDrawn ? m_rcLayer.bottom - GetTextHeight(dc, QStringLiteral("Y축")) : m_rcLayer.bottom + 1;
    const auto covered = [&](int top) { return top + h > captionTop + 1 || UnderMark(marks, top, h); };
    m_placedLabelTops.clear();
    m_nPlacedLabelHeight = h;

    const CRect blockRect = block.GetBlockRect();
    const CRect region = (pane.GetBlockArrange() != 0 && !pane.IsAnalysisChart())
                             ? blockRect
                             : pane.GetBasicBlockRegion(CPoint((blockRect.left + blockRect.right) / 2,
                                                               (blockRect.top + blockRect.bottom) / 2));
    const bool drawsGrid = m_nSide == 1 ? (s.rightExists || (!s.leftExists && gridOnly)) : !s.rightExists;
    const bool bands = m_nSide == 1 && !gridOnly && (pane.GetBackGroundType() == 8 || pane.GetBackGroundType() == 10);
    const bool tinyStep = s.step == 0.0 || s.step < 1e-6;
    const int depth = Depth3D(region);

    // The right axis' grid lines and ticks between two labels' texts are drawn in two runs
    // (LineBatch) instead of line by line: the grid lines end where the ticks begin (the
    // block's right edge, a line's last pixel left out), so the two runs share no pixel and
    // their order does not change the picture. Both runs are drawn before each text, the one
    // with the last line last (the painter's position is that line's end).
    const bool batched = m_nSide == 1 && depth == 0 && !bands && m_nGridWidth <= 1;
    std::optional<LineBatch> gridRun, tickRun;
    bool tickLast = true;
    if (batched) {
        gridRun.emplace(dc);
        tickRun.emplace(dc);
    }
    const auto drawRuns = [&](bool end) {
        if (!batched)
            return;
        std::optional<LineBatch>& first = tickLast ? gridRun : tickRun;
        std::optional<LineBatch>& last = tickLast ? tickRun : gridRun;
        if (end) {
            first.reset();
            last.reset();
        } else {
            first->Flush();
            last->Flush();
        }
    };
    // The pens of the lines are selected when a line of theirs is drawn (wherever nothing
    // else in the loop selects one: no depth, no bands): most lines of a partial redraw lie
    // outside its part, and the grid's and the ticks' pens take turns at every label. The pen
    // the loop would have left selected is selected at its end.
    const bool deferred = depth == 0 && !bands;
    struct PenValues {
        int style, width;
        COLORREF color;
        bool operator==(const PenValues&) const = default;
    };
    std::optional<PenValues> wantedPen, selectedPen;
    const auto pen = [&](int style, int width, COLORREF color) {
        wantedPen = PenValues{style, width, color};
        if (!deferred)
            Objects().Pen(style, width, color);
    };
    const auto selectWanted = [&] {
        if (deferred && wantedPen && wantedPen != selectedPen) {
            Objects().Pen(wantedPen->style, wantedPen->width, wantedPen->color);
            selectedPen = wantedPen;
        }
    };
    // A run's line: one the run leaves out of the part (under a pen of one pixel: the runs'
    // pens are) only moves the painter's position on, as the run does with it.
    const auto runLine = [&](LineBatch& run, int x1, int y1, int x2, int y2) {
        if (std::abs(x1 - x2) < 1 && std::abs(y1 - y2) < 1)
            x2 = x1 + 1;
        constexpr int reach = 3;
        if (OutsidePaintPart(dc, std::min(x1, x2) - reach, std::min(y1, y2) - reach, std::max(x1, x2) + reach,
                             std::max(y1, y2) + reach)) {
            run.MoveTo(x2, y2);
            return;
        }
        selectWanted();
        run.Line(x1, y1, x2, y2);
    };
    // A line drawn on its own: one outside the part only moves the position on, as drawing
    // it does.
    const auto plainLine = [&](int x1, int y1, int x2, int y2) {
        if (deferred) {
            const int reach = std::max(wantedPen ? wantedPen->width : 1, 1) + 3;
            if (OutsidePaintPart(dc, std::min(x1, x2) - reach, std::min(y1, y2) - reach, std::max(x1, x2) + reach,
                                 std::max(y1, y2) + reach)) {
                MovePastLine(dc, x1, y1, x2, y2);
                return;
            }
            selectWanted();
        }
        Line(dc, x1, y1, x2, y2);
    };
    const auto gridLine = [&](int x1, int y1, int x2, int y2) {
        if (!batched)
            return plainLine(x1, y1, x2, y2);
        runLine(*gridRun, x1, y1, x2, y2);
        tickLast = false;
    };
    const auto tickLine = [&](int x1, int y1, int x2, int y2) {
        if (!batched)
            return plainLine(x1, y1, x2, y2);
        runLine(*tickRun, x1, y1, x2, y2);
        tickLast = true;
    };

    double v = s.first;
    int edge = -1;
    int previousY = 0;
    int bandTop = 0;
    bool wide = false;
    bool extra = false;
    const int limit = s.userTexts ? s.userTexts : 50;
    for (int k = 0; k < limit; ++k) {
        int y;
        if (s.profileRows) {
            // The profile's rows in place of the scale's values.
            v = pane.GetPacketValue(4, 4, k);
            if (v == DBL_MAX)
                break;
            const double high = pane.GetPacketValue(4, 2, k), low = pane.GetPacketValue(4, 3, k);
            const double at = block.GetProfileRowMode() == 1 ? v - s.step / 2 : high - (high - low) / 2;
            y = block.CalcYPosInRange(at, s.max, s.min, s.volumeScale);
        } else if (tinyStep) {
            y = (blockRect.top + blockRect.bottom) / 2;
        } else if (s.cycleRates) {
            y = block.CalcYPosInRange((v - s.cycleBase) / std::fabs(s.cycleBase) * 100.0, s.rateMax, s.rateMin, 0);
        } else {
            y = block.CalcYPosInRange(v, s.max, s.min, s.volumeScale);
        }
        // A value far off the scale (a special chart's range not measured yet) maps to a
        // position no pixel arithmetic below may overflow with.
        y = ClampPixel(y);
        if (!s.inverted && std::abs(y - s.bottom) < 2)
            break;
        if (s.inverted && std::abs(y - s.top) < 2)
            break;

        const int labelTop = TruncateToInt32(y - h * 0.5) + 1;
        // A label wholly outside a partial redraw's part is not formatted: nothing of it is drawn.
        const bool labelInPart = !OutsidePaintPart(dc, labelRect.left, labelTop, labelRect.right, labelTop + h);
        const QString label = labelInPart || s.profileRows
                                  ? FitValueLabel(LabelText(s, v, k, exponent), labelRect.Width(),
                                                  [&](const QString& t) { return GetTextWidth(dc, t); })
                                  : QString();
        bool placeable;
        if (!s.inverted) {
            // A label reaching past the axis' bottom would lie on the time axis' first date.
            placeable = labelTop > edge && labelTop > s.top + 2 && labelTop + h <= m_rcLayer.bottom + 1;
        } else {
            if (k == 0)
                edge = labelTop;
            placeable = labelTop <= edge;
        }
        bool placed = false;
        if (placeable && m_bShowLabels == 1 && !gridOnly && (!extra || !captionDrawn)) {
            placed = true;
            if (labelTop >= m_rcLayer.top)
                m_placedLabelTops.push_back(labelTop);
            CRect at(labelRect.left, labelTop, labelRect.right, labelTop + h);
            // A label is drawn whole inside its axis, or not at all: one past the axis's end
            // would be cut by the next block or stand over its labels; one under a mark or
            // the unit caption would be covered.
            const bool inside = labelInPart && labelTop >= m_rcLayer.top && !covered(labelTop);
            const int textWidth = inside ? GetTextWidth(dc, label) : 0;
            if (m_nSide == 1) {
                if (labelTop >= s.top + h * 0.5 && inside) {
                    drawRuns(false);
                    DrawTextW(dc, label, at, DT_LEFT | DT_SINGLELINE | DT_VCENTER);
                    m_drawnLabels.append(QRect(at.left, at.top, textWidth, h));
                }
            } else if (!(s.profileRows && label == QLatin1String("0")) && inside) {
                DrawTextW(dc, label, at, DT_RIGHT | DT_SINGLELINE | DT_VCENTER);
                m_drawnLabels.append(QRect(at.right - textWidth, at.top, textWidth, h));
            }
            edge = s.inverted ? labelTop - h - 1 : labelTop + h;
        }
        if (s.showGrid == 1 && (placed || gridOnly) && y <= s.bottom - 2 && labelTop > s.top) {
            if (drawsGrid) {
                pen(m_nGridStyle, m_nGridWidth, m_clrGrid);
                gridLine(region.left, y, region.right, y);
            }
            pen(PS_SOLID, 1, m_clrText);
            if (m_nSide == 1 && !gridOnly)
                tickLine(region.right, y, region.right + 4, y);
            else if (m_nSide == 0 && !(s.profileRows && label == QLatin1String("0")))
                plainLine(region.left - 4, y, region.left, y);
        }
        if (depth > 0) {
            Objects().Pen(m_nGridStyle, m_nGridWidth, m_clrGrid);
            Line(dc, region.left, y, region.left + depth, y - depth);
        }
        if (!gridOnly && m_bShowMinorTicks == 1 && k >= 1 && !s.profileRows) {
            if (k == 1)
                wide = std::abs(y - previousY) >= 3 * h;
            const int edgeX = m_nSide == 1 ? region.right : region.left;
            const int dx = m_nSide == 1 ? 3 : -3;
            const double quarters[] = {0.25, 0.5, 0.75};
            for (double q : quarters) {
                if (!wide && q != 0.5)
                    continue;
                const int ty = TruncateToInt32(y - (y - previousY) * q);
                if (ty <= s.top)
                    break;
                tickLine(edgeX, ty, edgeX + dx, ty);
            }
        }
        if (bands) {
            if (k % 2 == 1) {
                Objects().NullPen();
                Objects().Brush(pane.GetBlockHBandColor());
                Rectangle(dc, region.left, bandTop, region.right, y + 2);
            } else {
                bandTop = y;
            }
        }
        if (m_nLabelCount < 50)
            m_dLabelValues[m_nLabelCount++] = v;
        previousY = y;
        if (s.profileRows)
            continue;
        if (extra)
            break;
        if (!s.inverted && y >= s.bottom - 2)
            break;
        if (s.inverted && y <= s.top + 2)
            break;
        const double next = v - std::fabs(s.step);
        // A step that cannot move the value on (zero, not a number, lost below the
        // value's precision) ends the run instead of repeating the same label.
        if (!std::isfinite(next) || next == v)
            break;
        v = next;
        if (v <= s.min)
            extra = true;
    }
    selectWanted();
    drawRuns(true);
}
