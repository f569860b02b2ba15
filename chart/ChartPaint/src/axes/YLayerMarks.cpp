// The value axis's marks of the last values, the forecast close and its frame.
#include "AxisLabelFit.h"
#include "AxisPane.h"
#include "YLayer.h"

#include "ChartKernel/ColorUtil.h"
#include "ChartKernel/GlobalMemDC.h"
#include "ChartKernel/ValueFormat.h"
#include "ChartKernel/ValueRules.h"
#include "ChartWidgets/MouseWnd.h"

#include "platform/GdiPaintPart.h"
#include "platform/GdiPen.h"
#include "platform/GdiRect.h"
#include "platform/GdiText.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

constexpr COLORREF kUpColor = 0x0828CE;
constexpr COLORREF kDownColor = 0xE87030;
constexpr COLORREF kNeutralColor = 0x3ACEFF;

QString Percent(double value, bool twoDecimals)
{
    return QString::asprintf(twoDecimals || value >= 0.01 ? "%.2f" : "%.3f", value);
}

} // namespace

CYLayer::MarkTexts CYLayer::MakeMarkTexts(double last, double reference, int decimals, int comma, int percentFlag,
                                          int changeFlag, int frameType, bool twoDecimals)
{
    MarkTexts t;
    if (reference == DBL_MAX) {
        if (percentFlag && frameType == 0)
            t.percent = QStringLiteral("N/A%");
        if (changeFlag)
            t.change = QStringLiteral("N/A");
        return t;
    }
    const double difference = std::fabs(last - reference);
    const double percent = reference != 0.0 ? difference / std::fabs(reference) * 100.0 : 0.0;
    if (last < reference || last > reference) {
        const bool up = last > reference;
        if (percentFlag)
            t.percent = (up ? QStringLiteral("＋%1%") : QStringLiteral("－%1%")).arg(Percent(percent, twoDecimals));
        if (changeFlag)
            t.change = (up ? QStringLiteral("▲") : QStringLiteral("▼")) +
                       GetYPacketStringOfFormat(difference, decimals, comma);
        t.color = up ? kUpColor : kDownColor;
        t.direction = up ? 1 : -1;
        return t;
    }
    if (percentFlag)
        t.percent = QStringLiteral("0.00%");
    if (changeFlag)
        t.change = QStringLiteral("0.0");
    return t;
}

QString CYLayer::MarkValueText(const YScale& s, double value) const
{
    if (value == DBL_MAX)
        return QStringLiteral("N/A");
    const double shown = GetDepressedValue(value, s.labelExponent);
    int decimals = s.decimals;
    // In a unit the axis chose itself, a small value keeps three figures ("1.76" thousands).
    if (s.labelExponent != s.exponent && decimals < 'A')
        decimals = std::max(decimals, std::fabs(shown) >= 100 ? 0 : std::fabs(shown) >= 10 ? 1 : 2);
    return GetYPacketStringOfFormat(shown, decimals, s.comma);
}

std::vector<LastValueMark> CYLayer::LayOutLastValueMarks(const YScale& s)
{
    std::vector<LastValueMark> marks;
    const AxisPane& pane = *m_pPane;
    const AxisBlock& block = *s.block;
    const int valueFlag = block.GetYLastDataInfo_1();
    const bool anyFlag = valueFlag || m_bLastPercentMark || m_bLastChangeMark;
    const int firstKind = block.GetFirstObjKind();
    const int h = s.textHeight;
    const double base = block.GetCompareBaseValue();
    auto yOf = [&](double value) {
        if (s.max == s.min)
            return (m_rcLayer.top + m_rcLayer.bottom) / 2;
        if (s.compareRate && value != DBL_MAX && base != DBL_MAX && base != 0.0)
            value = (value - base) / std::fabs(base) * 100.0;
        return block.CalcYPosInRange(value, s.max, s.min, s.volumeScale);
    };
    const auto add = [&](const QString& value, const QString& percent, const QString& change, int y, int direction,
                         COLORREF fill, int outline, bool price) {
        if (std::optional<LastValueMark> mark = MarkOf(value, percent, change, y, direction, firstKind, fill, outline)) {
            mark->price = price;
            marks.push_back(*mark);
        }
    };

    double lastReference = DBL_MAX;
    bool outside = false;
    for (int i = 0; i < block.GetObjectCount() && !outside; ++i) {
        const int kind = block.GetObjectKind(i);
        if (kind >= 7 || (kind == 0 && !anyFlag))
            continue;
        for (int e = 0; e < block.GetObjectElementCount(i); ++e) {
            double last, reference;
            const bool price = kind == 0 && pane.GetCurrentPriceIndex() == 0;
            if (price) {
                reference = pane.GetPrevCloseValue(-1);
                int column = 4;
                // A buy and a sell price: each element against its own previous close.
                if (s.market == 1193 && firstKind == 0 && pane.IsFX1TickBuySellType() == 1 &&
                    pane.GetFXBuySellType() == 0) {
                    if (pane.GetYLastRatioType() != 1)
                        reference = e == 0 ? pane.GetPrevClose() : pane.GetPrevClose_Sell();
                    column = e == 0 ? 2 : 3;
                }
                const int end = pane.GetEndIndex();
                // A special chart's view walks its own series: its block names the mark.
                const double mark = block.GetLastPriceMark();
                last = mark != DBL_MAX ? mark : pane.GetPacketValue(0, column, end);
                for (int row = end - 1; last == DBL_MAX && pane.IsDrawEmptyData() && row >= 0; --row)
                    last = pane.GetPacketValue(0, column, row);
                if (s.currency == 8 && last != DBL_MAX && pane.GetUserCurrencyValue() != 0.0)
                    last /= pane.GetUserCurrencyValue();
            } else if (kind == 1) {
                last = pane.GetPacketValue(0, 5, pane.GetEndIndex());
                reference = pane.GetPacketValue(0, 5, pane.GetEndIndex() - 1);
            } else {
                last = block.GetObjElementValue(i, e, -1);
                reference = block.GetObjElementValue(i, e, -2);
            }
            const int y = yOf(last);
            if (y < m_rcLayer.top || y > m_rcLayer.bottom) {
                // Marks past the axis end the marking of this paint.
                outside = true;
                break;
            }
            MarkTexts texts;
            QString value = MarkValueText(s, last);
            if (price) {
                m_strLastPriceMark = value;
                texts = MakeMarkTexts(last, reference, s.decimals, s.comma, m_bLastPercentMark, m_bLastChangeMark,
                                      pane.GetChartFrameType(), false);
                if (!valueFlag)
                    value.clear();
                lastReference = reference;
            } else if (last != DBL_MAX && reference != DBL_MAX) {
                texts.direction = last > reference ? 1 : (last < reference ? -1 : 0);
                texts.color = texts.direction > 0 ? kUpColor : (texts.direction < 0 ? kDownColor : kNeutralColor);
            }
            add(value, texts.percent, texts.change, y, texts.direction, texts.color, 0, price);
        }
    }
    if (!outside && s.priceObject && pane.IsDspForecastClose() == 1 && pane.GetForecastClose() != DBL_MAX) {
        const double forecast = pane.GetForecastClose();
        int y = yOf(forecast);
        y = std::max(y, int(m_rcLayer.top) + h);
        y = std::min(y, int(m_rcLayer.bottom) - h);
        int direction = 0;
        if (lastReference != DBL_MAX && lastReference != 0.0)
            direction = forecast > lastReference ? 1 : (forecast < lastReference ? -1 : 0);
        add(QStringLiteral("예:%1").arg(MarkValueText(s, forecast)), QString(), QString(), y, direction,
            block.GetCandleColor(direction), 1, false);
    }
    // The unit caption keeps the axis's foot.
    const bool caption = s.captionSize >= 0 && !GetUnitCaption(s.currency, s.labelExponent, s.priceObject ? 1 : 0).isEmpty();
    SeparateMarks(marks, caption ? int(m_rcLayer.bottom) - h - 2 : int(m_rcLayer.bottom));
    return marks;
}

void CYLayer::SeparateMarks(std::vector<LastValueMark>& marks, int floor) const
{
    // Marks that would cover one another move apart, in the order of their values, as
    // little as keeps each readable; none leaves the axis while there is room. A body
    // spans top - 2 to bottom + 1, with a pixel between two bodies.
    std::vector<LastValueMark*> order;
    for (LastValueMark& mark : marks)
        order.push_back(&mark);
    std::stable_sort(order.begin(), order.end(),
                     [](const LastValueMark* a, const LastValueMark* b) { return a->valueY < b->valueY; });
    const auto shift = [](LastValueMark& mark, int by) {
        mark.top += by;
        mark.bottom += by;
    };
    // The price's mark keeps its place: the others move away from it, up above it and down
    // below it; then every mark is kept inside the axis.
    const auto price = std::find_if(order.begin(), order.end(), [](const LastValueMark* m) { return m->price; });
    const size_t anchor = price == order.end() ? 0 : size_t(price - order.begin());
    for (size_t i = anchor; i-- > 0;)
        if (const int overlap = order[i]->bottom + 4 - order[i + 1]->top; overlap > 0)
            shift(*order[i], -overlap);
    for (size_t i = 1; i < order.size(); ++i)
        if (const int overlap = order[i - 1]->bottom + 4 - order[i]->top; overlap > 0)
            shift(*order[i], overlap);
    for (size_t i = order.size(); i-- > 0;) {
        const int limit = i + 1 < order.size() ? order[i + 1]->top - 4 : floor;
        if (order[i]->bottom > limit)
            shift(*order[i], limit - order[i]->bottom);
    }
    // Too many marks for the axis: from its top down, over the foot if they must.
    if (!order.empty() && order.front()->top < m_rcLayer.top + 2) {
        shift(*order.front(), m_rcLayer.top + 2 - order.front()->top);
        for (size_t i = 1; i < order.size(); ++i)
            if (const int overlap = order[i - 1]->bottom + 4 - order[i]->top; overlap > 0)
                shift(*order[i], overlap);
    }
}

std::optional<LastValueMark> CYLayer::MarkOf(const QString& value, const QString& percent, const QString& change, int y,
                                             int direction, int firstKind, COLORREF fill, int outline)
{
    QStringList texts;
    for (const QString& text : {value, percent, change})
        if (!text.isEmpty())
            texts << text;
    // A price's mark shows its texts; without any it is not drawn.
    if (firstKind == 0 && texts.isEmpty())
        return std::nullopt;
    LastValueMark mark = MakeMark(texts, y, firstKind);
    mark.direction = direction;
    mark.fill = fill;
    mark.outline = outline;
    return mark;
}

LastValueMark CYLayer::MakeMark(QStringList texts, int y, int firstKind)
{
    LastValueMark mark;
    const int h = GetTextHeight(m_pDC, QStringLiteral("Y축"));
    int top, bottom;
    if (firstKind == 0) {
        const int half = TruncateToInt32(0.5 * texts.size() * h);
        top = y - half;
        bottom = y + half;
    } else {
        top = y - h / 2;
        bottom = y + h / 2;
    }
    if (top < m_rcLayer.top) {
        bottom += m_rcLayer.top - top;
        top = m_rcLayer.top;
    } else if (bottom > m_rcLayer.bottom) {
        top -= bottom - m_rcLayer.bottom;
        bottom = m_rcLayer.bottom;
    }
    mark.texts = std::move(texts);
    mark.valueY = y;
    mark.top = top;
    mark.bottom = bottom;
    return mark;
}

QRect CYLayer::MarkRows(const LastValueMark& mark, int h) const
{
    // A label two pixels or less from a mark's box is left out (DrawLabels).
    const int top = std::min(mark.top - 2, mark.valueY) - h - 1;
    const int bottom = std::max({mark.bottom + 2, mark.top + int(mark.texts.size()) * h, mark.valueY}) + h + 1;
    return QRect(QPoint(m_rcLayer.left, top), QPoint(m_rcLayer.right, bottom));
}

QRegion CYLayer::PlanTickMarks(BYTE blockIndex)
{
    ClearTickPlan();
    if (m_nSide != 1 || !m_pPane || m_rcLayer.IsRectEmpty())
        return {};
    m_pDC = AxisDC::DrawingDC(m_pMemDC, m_pDrawOverride);
    if (!m_pDC)
        return {};
    m_bMarksPlanned = true;
    YScale scale;
    // Without a scale the axis may draw anything of its own: all of it is in the part.
    if (!CalcScale(blockIndex, 0, scale))
        return QRegion(m_rcLayer.ToQRect().adjusted(0, 0, 1, 1));
    m_plannedScale = scale;
    m_plannedFont = m_pDC->font();
    ChooseLabelUnit(scale, 0);
    m_plannedUnitScale = scale;
    m_plannedMarks = LayOutLastValueMarks(scale);
    m_plannedPriceMark = m_strLastPriceMark;
    m_bPlanForDrawing = true;
    const int h = scale.textHeight;
    QRegion part;
    const auto addChanged = [&](const std::vector<LastValueMark>& marks, const std::vector<LastValueMark>& others) {
        for (const LastValueMark& mark : marks)
            if (std::find(others.begin(), others.end(), mark) == others.end())
                part += MarkRows(mark, h);
    };
    addChanged(m_drawnMarks, m_plannedMarks);
    addChanged(m_plannedMarks, m_drawnMarks);
    return part;
}

void CYLayer::DrawLastValueMark(const QString& value, const QString& percent, const QString& change, int y,
                                int direction, int firstKind, COLORREF fill, int outline)
{
    if (!m_pDC)
        return;
    if (const std::optional<LastValueMark> mark = MarkOf(value, percent, change, y, direction, firstKind, fill, outline))
        DrawLastValueMark(*mark);
}

void CYLayer::DrawLastValueMark(const LastValueMark& mark)
{
    QPainter* dc = m_pDC;
    if (!dc)
        return;
    const int h = GetTextHeight(dc, QStringLiteral("Y축"));
    const int top = mark.top, bottom = mark.bottom;
    const int left = m_rcLayer.left + 4, right = m_rcLayer.right;
    // Its pointer, box and rows of text: nothing of a mark outside a partial redraw's part is drawn.
    if (OutsidePaintPart(dc, left - 4, std::min(top - 2, mark.valueY), right,
                         std::max({bottom + 1, top + int(mark.texts.size()) * h, mark.valueY})))
        return;
    COLORREF fill = mark.fill;

    COLORREF outlineColor = fill, textColor = 0xFFFFFF, gradientEnd;
    switch (mark.direction) {
    case 0:
        if (fill == m_clrBack)
            fill = m_clrText;
        outlineColor = fill;
        textColor = m_clrText;
        gradientEnd = 0xE0FFFF;
        break;
    case 1:
        gradientEnd = fill == 0x0000FF ? 0x000093 : DarkenColor(fill, 0.7);
        break;
    case -1:
        gradientEnd = fill == 0xFF0000 ? 0x930000 : DarkenColor(fill, 0.7);
        break;
    default:
        outlineColor = fill == m_clrBack ? InvertColor(m_clrBack) : fill;
        gradientEnd = InvertColor(m_clrBack);
        if (gradientEnd == fill) {
            if (outlineColor == 0)
                gradientEnd = 0xA9A9A9;
            else if (outlineColor == 0xFFFFFF)
                gradientEnd = 0xD3D3D3;
        } else if (m_clrBack == 0) {
            gradientEnd = 0xA9A9A9;
        }
        textColor = m_clrBack;
        break;
    }
    const COLORREF penColor = mark.outline ? m_clrText : outlineColor;
    Objects().Pen(PS_SOLID, 1, penColor);
    Objects().Brush(fill);
    const CRect body(left + 4, top - 2, right, bottom + 1);
    const AxisPane* pane = m_pPane;
    const bool gradient =
        pane && pane->IsYLastGradation() == 1 && pane->GetPacketViewSize() < pane->GetFastModeViewSize();
    // The pointer points at the value, also from a mark moved off it to stay readable.
    const int tip = std::clamp(mark.valueY, top - 2, bottom);
    QStringList texts;
    for (const QString& text : mark.texts)
        texts << FitValueLabel(text, right - left, [&](const QString& t) { return GetTextWidth(dc, t); });
    // Drawn on dc, or on a picture prepared as dc (its pen and brush) from which the mark's
    // pixels are kept: its box and pointer, then its texts.
    const auto drawBox = [&](QPainter* on) {
        if (gradient) {
            const COLORREF colors[] = {fill, gradientEnd};
            FillGradientRect(on, 1, body, colors);
        } else {
            Rectangle(on, body);
        }
        POINT pointer[] = {{left - 3, tip}, {left + 4, top - 2}, {left + 4, bottom}};
        Polygon(on, pointer, 3, 0);
    };
    const auto draw = [&](QPainter* on) {
        drawBox(on);
        SetTextColor(on, textColor);
        SetBkMode(on, TRANSPARENT);
        for (int row = 0; row < texts.size(); ++row) {
            CRect line(left, top + row * h, right, top + (row + 1) * h);
            DrawTextW(on, texts[row], line, DT_CENTER | DT_SINGLELINE | DT_VCENTER);
        }
    };
    // The mark's key: its texts, places and colours, each number in two characters.
    QString key = texts.join(QLatin1Char('\x1e'));
    key.reserve(key.size() + 23);
    key += QLatin1Char('\x1f');
    for (const unsigned value : {unsigned(left), unsigned(right), unsigned(top), unsigned(bottom), unsigned(tip),
                                 unsigned(h), unsigned(fill), unsigned(penColor), unsigned(textColor),
                                 unsigned(gradientEnd), unsigned(gradient)}) {
        key += QChar(char16_t(value & 0xFFFFu));
        key += QChar(char16_t(value >> 16));
    }
    const QRect box(QPoint(left - 5, std::min(top - 3, tip - 1)),
                    QPoint(right + 1, std::max(bottom + 2, top + int(texts.size()) * h + 1)));
    // A mark whose value changes at every tick (a growing volume) keeps at least its box and
    // pointer, by their place and colours.
    const auto drawApart = [&](QPainter* on) {
        m_keptMarkBoxes.Draw(on, key.mid(key.indexOf(QLatin1Char('\x1f'))), box, drawBox);
        SetTextColor(on, textColor);
        SetBkMode(on, TRANSPARENT);
        for (int row = 0; row < texts.size(); ++row) {
            CRect line(left, top + row * h, right, top + (row + 1) * h);
            DrawTextW(on, texts[row], line, DT_CENTER | DT_SINGLELINE | DT_VCENTER);
        }
    };
    m_keptMarks.Draw(dc, key, box, draw, drawApart);
    // The painter's state as drawing the mark leaves it.
    SetTextColor(dc, textColor);
    SetBkMode(dc, TRANSPARENT);
}

void CYLayer::DrawLayerFrame(QPainter* dc)
{
    if (dc)
        m_pDC = dc;
    if (!m_pDC || !m_pPane || m_rcLayer.IsRectEmpty())
        return;
    const AxisPane& pane = *m_pPane;
    const CRect r = m_rcLayer;
    const CRect region = pane.GetBasicBlockRegion(CPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2));
    const int depth = Depth3D(region);
    // A frame that nothing of a partial redraw's part lies under (a left axis beside a tick's
    // strip) is not drawn: the painter is left with the pen of its last line and the position
    // at that line's end, as drawing it leaves them.
    constexpr int reach = 3;
    const bool beside = depth == 0 && OutsidePaintPart(m_pDC, r.left - 1 - reach, r.top - reach, r.right + reach,
                                                       r.bottom + 1 + reach);
    const int background = pane.GetBackGroundType();
    if (background != 7 && background != 2 && !beside)
        FillSolidRect(m_pDC, CRect(r.left, r.top, r.right, r.bottom + 1), m_clrBack);
    std::optional<COLORREF> lastPen;
    auto vertical = [&](int x, COLORREF color) {
        if (beside) {
            lastPen = color;
            MovePastLine(m_pDC, x, r.top, x, r.bottom);
            return;
        }
        if (m_pMemDC && !dc)
            Objects().Pen(PS_SOLID, 1, color);
        else
            m_pDC->setPen(MakePen(PS_SOLID, 1, color));
        Line(m_pDC, x, r.top, x, r.bottom);
    };
    if (m_nSide == 1) {
        vertical(r.left - 1, 0xD3D3D3);
        vertical(r.left, 0x7F7F7F);
    } else {
        vertical(r.right, 0xD3D3D3);
        vertical(r.right - 1, 0x7F7F7F);
    }
    if (depth) {
        const int edge = m_nSide == 1 ? region.left : r.right;
        const COLORREF colors[] = {0xD3D3D3, 0x7F7F7F};
        for (int shift = 0; shift < 2; ++shift) {
            Objects().Pen(PS_SOLID, 1, colors[shift]);
            const int x = edge - 1 + shift;
            Line(m_pDC, x, r.bottom, x + depth, r.bottom - depth);
            Line(m_pDC, x + depth, r.top, x + depth, r.bottom - depth);
        }
        if (pane.Is3DYAxisBkFill() == 1) {
            Objects().Pen(PS_SOLID, 1, pane.Get3DYAxisBkColor());
            Objects().Brush(pane.Get3DYAxisBkColor());
            POINT side[] = {{edge, r.bottom}, {edge - 1 + depth, r.bottom - depth}, {edge - 1 + depth, r.top}, {edge, r.top}};
            Polygon(m_pDC, side, 4, 0);
        }
    }
    if (pane.GetFrameMargin() != 0 || pane.GetBlockArrange() != 0)
        vertical(m_nSide == 1 ? r.right : r.left, pane.GetBlockTextColor());
    if (lastPen) {
        if (m_pMemDC && !dc)
            Objects().Pen(PS_SOLID, 1, *lastPen);
        else
            m_pDC->setPen(MakePen(PS_SOLID, 1, *lastPen));
    }
}

void CYLayer::InitLabelWnds()
{
    for (CMouseWnd* window : m_pLabelWnds)
        if (window)
            window->InitMouseLabelWnd();
}

void CYLayer::ShowLastValueLabel(QPainter* window, BYTE blockIndex, int selector)
{
    if (m_nSide != 1 || !m_pPane || selector < 0 || selector > 1 || !m_pLabelWnds[selector])
        return;
    const int valueFlag = m_bLastValueMark, percentFlag = m_bLastPercentMark, changeFlag = m_bLastChangeMark;
    if (!valueFlag && !percentFlag && !changeFlag)
        return;
    const AxisPane& pane = *m_pPane;
    const AxisBlock* block = pane.IsAnalysisChart() ? pane.GetCalcBlock(0) : pane.GetDrawBlock(blockIndex);
    if (!block)
        return;
    m_pDC = AxisDC::DrawingDC(m_pMemDC, m_pDrawOverride);
    double max, min;
    int decimals = block->GetFirstFloatPoint();
    const bool rate = block->IsCompareRateScale();
    if (rate) {
        block->GetYRange(3, max, min);
        decimals = 2;
    } else {
        block->GetYRange(0, max, min);
    }
    if (max == DBL_MAX || min == DBL_MAX || max == -1.0000000150474662e30 || max == min)
        return;
    // The price the axis' last-value mark shows: the close, or on a one-tick buy/sell pane
    // the buy (high) price in window 0 and the sell (low) price in window 1. A candle's upper
    // column would show the day's high between two full paints that show the close.
    const bool buySellPair = pane.GetBaseCodeMarket().toInt() == 1193 && pane.IsFX1TickBuySellType() == 1
                             && pane.GetFXBuySellType() == 0;
    const int column = selector == 1 ? 3 : buySellPair ? 2 : 4;
    const double last = pane.GetPacketValue(0, column, pane.GetEndIndex());
    // On the compare-rate scale the price sits at its per-cent change from the block's base.
    const double base = block->GetCompareBaseValue();
    const double placed =
        rate && last != DBL_MAX && base != DBL_MAX && base != 0.0 ? (last - base) / std::fabs(base) * 100.0 : last;
    const int y = block->CalcYPosInRange(placed, max, min, 0);
    const MarkTexts marks = MakeMarkTexts(last, pane.GetPrevCloseValue(-1), decimals, block->IsCommaValue(),
                                          percentFlag, changeFlag, pane.GetChartFrameType(), true);
    QStringList texts;
    if (valueFlag)
        texts << (last == DBL_MAX ? QStringLiteral("N/A")
                                  : GetYPacketStringOfFormat(GetDepressedValue(last, block->GetUnitExponent()),
                                                             decimals, block->IsCommaValue()));
    for (const QString& text : {marks.percent, marks.change})
        if (!text.isEmpty())
            texts << text;
    if (texts.isEmpty() || y < m_rcLayer.top || y > m_rcLayer.bottom || !m_pMemDC)
        return;
    Objects().Font(m_strFontName, m_nFontSize, m_nFontWeight, m_bFontItalic, 0);
    CMouseWnd& label = *m_pLabelWnds[selector];
    // The memory DC's font stays selected while the label is measured and drawn below.
    label.SetLabelFont(m_pMemDC->GetMemDCFont());
    label.SetLabelColor(0xFFFFFF, marks.color);
    label.SetLineColor(0xFFFFFF);
    label.SetLabelText(texts.join(QLatin1Char('@')), DT_CENTER | DT_SINGLELINE | DT_VCENTER, m_pDC);
    label.MoveLabelWnd(m_rcLayer.left, y, m_rcLayer.Width(), 0);
    label.ShowLabelWnd(1, window, m_pMemDC->GetDibCDC(), 0);
}
