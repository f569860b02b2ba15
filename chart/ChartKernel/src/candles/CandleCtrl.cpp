/*
 * Draws one price candle, or a single close line when m_nLineType is not 0, beside a labelled
 * price scale, and lets the user change its prices by dragging parts of it. A paint takes the
 * widget's rectangle as the plotting area; drawing and hit testing both turn prices into pixels of
 * that area through CalcYPos and geometry. A left press stores the part under the pointer, moves
 * become price differences that dragStep applies or refuses, and the release clears the part. Hit
 * tests and drags therefore need a paint to have set the rectangle first.
 */
#include "ChartKernel/CandleCtrl.h"

#include "ChartKernel/ValueFormat.h"

#include "candles/CandleParts.h"

#include "platform/GdiColor.h"
#include "platform/GdiFont.h"
#include "platform/GdiPen.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <cmath>

namespace {

// Compared for exact equality in CalcYVal, so the float's rounding matters: widened to double it
// is not the same number as the double literal -1.0e30.
constexpr double kInitialMax = double(-1.0e30f);

// A pixel position of a price far off the scale stays a pixel position.
int toPixel(double v)
{
    // Only a NaN differs from itself; casting it to int would be undefined.
    if (!(v == v))
        return 0;
    // The clamp keeps the cast defined and leaves room in an int for the rectangle's top that
    // CalcYPos adds.
    return static_cast<int>(std::clamp(v, -1.0e9, 1.0e9));
}

// The rectangle between two corners, edges in order.
CRect ordered(int x1, int y1, int x2, int y2)
{
    return CRect(std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2));
}

// An 8-by-8 square around a centre.
CRect square(int x, int y)
{
    return CRect(x - 4, y - 4, x + 4, y + 4);
}

// The outline of a rectangle given by its edges (left and top in, right and bottom out).
void hollow(QPainter* painter, int left, int top, int right, int bottom)
{
    painter->setPen(MakePen(PS_SOLID, 1, 0x000000));
    // DrawCandle leaves a solid brush on the painter, which would fill the marker and hide the
    // candle beneath it.
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)));
}

} // namespace

CCandleCtrl::CCandleCtrl(QWidget* parent) : QWidget(parent)
{
    // Without tracking, Qt sends move events only while a button is down, and the cursor could not
    // change on hover.
    setMouseTracking(true);
}

CCandleCtrl::~CCandleCtrl() = default;

// Forgets the drag and the plotting area but keeps prices and scale. Until the next paint sets the
// rectangle again, HitTest finds nothing and moves change no price.
void CCandleCtrl::InitCandleCtrl()
{
    m_ptLast = CPoint(-1, -1);
    m_rcCandle = CRect();
    m_nMoveStatus = PART_NONE;
    m_nMoveSubStatus = -1;
}

// The part being dragged or, when an open or close drag has just pushed the high or low along, a
// combined code: an open that raised the high gives PART_OPEN * 10 + 2.
int CCandleCtrl::GetCandleMoveStatus() const
{
    if (m_nMoveSubStatus != -1 && m_nMoveStatus != PART_BODY)
        return m_nMoveStatus * 10 + m_nMoveSubStatus;
    return m_nMoveStatus;
}

// Maps the maximum to the top of the rectangle and the minimum to its bottom. On a scale of 100 to
// 110 over 200 pixels, 105 lies 100 pixels below the top. A scale without height puts every price
// at the top instead of dividing by 0.
int CCandleCtrl::CalcYPos(double value) const
{
    const double range = m_dMaxValue - m_dMinValue;
    if (range == 0.0)
        return m_rcCandle.top;
    return toPixel(std::trunc((m_dMaxValue - value) / range * (m_rcCandle.bottom - m_rcCandle.top))) + m_rcCandle.top;
}

// Here y counts from the top of the rectangle, so it undoes CalcYPos only while that top is 0, as
// paintEvent sets it. DBL_MAX means the scale has not been set.
double CCandleCtrl::CalcYVal(int y) const
{
    if (m_dMaxValue == DBL_MAX || m_dMinValue == DBL_MAX || m_dMaxValue == kInitialMax)
        return DBL_MAX;
    const int height = m_rcCandle.bottom - m_rcCandle.top;
    if (height == 0)
        return m_dMaxValue;
    return m_dMaxValue - (m_dMaxValue - m_dMinValue) / height * y;
}

// Cuts a label interval down to its leading digit: 37 ends the loop with p = 100, so the unit is
// 10 and the result 30; 0.037 becomes 0.03. Zero, negative and non-finite values come back
// unchanged, and the limit of 100 rounds bounds both loops.
double CCandleCtrl::AdjustYScaleInterval(double x)
{
    if (x == 1.0 || !(x > 0.0) || !std::isfinite(x))
        return x;
    double p = 1.0;
    if (x > 1.0) {
        for (int i = 0; i < 100 && x / p >= 1.0; ++i)
            p *= 10.0;
        const double unit = p / 10.0;
        return std::trunc(x / unit) * unit;
    }
    // Below 1: the leading significant digit, in the same way.
    for (int i = 0; i < 100 && x * p < 1.0; ++i)
        p *= 10.0;
    return std::trunc(x * p) / p;
}

// Cuts value towards zero to a multiple of tick: 37 with tick 10 gives 30, and -37 gives -30. A
// value from 0 up to a positive tick gives the tick itself, so 4 gives 10 and not 0.
double CCandleCtrl::GetClosestTickValue_D(double value, double tick)
{
    if (tick == 0.0)
        return 0.0;
    if ((value >= tick && value > 0.0) || (value < tick && value < 0.0))
        return std::trunc(value / tick) * tick;
    return tick;
}

// Splits the area into a left half for the candle and a right half for the labels. For edges 0 and
// 100 the candle spans 4 to 46, grid lines end at 46 and label text starts at 47.
CCandleCtrl::Geometry CCandleCtrl::geometry() const
{
    const CRect& r = m_rcCandle;
    Geometry g;
    g.bl = r.left + 4;
    g.br = static_cast<int>(r.left + (r.right - r.left) * 0.5 - 4.0);
    g.xe = r.right - static_cast<int>((r.right - r.left) * 0.5 + 4.0);
    g.xt = static_cast<int>(g.xe + 1.0);
    return g;
}

// Ordering the corners gives a rising and a falling candle the same kind of rectangle; the colour
// alone tells them apart.
CRect CCandleCtrl::bodyRect() const
{
    const Geometry g = geometry();
    return ordered(g.bl, CalcYPos(m_CandleData.dOpen), g.br, CalcYPos(m_CandleData.dClose));
}

int CCandleCtrl::HitTest(CPoint point) const
{
    if (m_rcCandle.IsRectEmpty())
        return PART_NONE;
    const tagPacketCoreData& c = m_CandleData;
    if (m_nLineType != 0) {
        const Geometry g = geometry();
        const int y = CalcYPos(c.dClose);
        return ordered(g.bl, y - 4, g.br, y + 4).PtInRect(point) ? PART_BODY : PART_NONE;
    }
    // The order of the tests decides where handles overlap: high and low win over open and close,
    // and the body takes what remains.
    const CRect body = bodyRect();
    const int cx = (body.left + body.right) / 2;
    if (square(cx, CalcYPos(c.dHigh)).PtInRect(point))
        return PART_HIGH;
    if (square(cx, CalcYPos(c.dLow)).PtInRect(point))
        return PART_LOW;
    int openY = CalcYPos(c.dOpen);
    int closeY = CalcYPos(c.dClose);
    // In a body under 4 pixels high both handles share its middle row; open stays reachable at the
    // left edge and close at the right.
    if (body.Height() < 4)
        openY = closeY = body.top + body.Height() / 2;
    if (square(body.left, openY).PtInRect(point))
        return PART_OPEN;
    if (square(body.right, closeY).PtInRect(point))
        return PART_CLOSE;
    return body.PtInRect(point) ? PART_BODY : PART_NONE;
}

// There is one slot for the saved font, so each call needs its SetTextOldFont before the next one;
// a nested call would overwrite the caller's font.
void CCandleCtrl::SetTextFont(QPainter* painter, const QString& face, int points, int weight)
{
    m_fontOld = painter->font();
    m_fontText = CreatePointFont(face.left(31), points, painter, weight);
    painter->setFont(m_fontText);
}

void CCandleCtrl::SetTextOldFont(QPainter* painter)
{
    painter->setFont(m_fontOld);
    m_fontText = QFont();
}

void CCandleCtrl::DrawControl(QPainter* painter)
{
    // The background fills the whole area, so it has to come before the candle or line.
    DrawBackGround(painter);
    if (m_nLineType == 0)
        DrawCandle(painter);
    else
        DrawLine(painter);
}

void CCandleCtrl::DrawBackGround(QPainter* painter)
{
    const CRect& r = m_rcCandle;
    const Geometry g = geometry();
    // The list holds the label values of the latest paint only.
    m_drawnLabels.clear();
    painter->fillRect(r.ToQRect(), ColorFromRef(m_bEnableCtrl == 1 ? m_clrBack : 0x7F7F7F));
    const QPen gridPen = MakePen(PS_DOT, 1, m_clrGrid);
    painter->setPen(gridPen);
    // Measured in the font the painter came with, before the label font is set; at least 1,
    // because the next line divides by it.
    const int cy = std::max(1, painter->fontMetrics().size(0, QString::fromUtf16(u"텍스트")).height());
    const int steps = std::clamp((r.bottom - r.top) / (2 * cy), 2, 10);

    SetTextFont(painter, QString::fromUtf16(u"굴림"), 8, FW_NORMAL);
    // Labels only on a scale that has one: the empty scale of a fresh control has none.
    if (m_dMaxValue > m_dMinValue && std::isfinite(m_dMaxValue - m_dMinValue)) {
        // With a scale of 100 to 110 and 4 steps the interval is 2.5 and the step 2, which gives
        // labels at 110, 108, 106, 104 and 102. The loop ends before labelling the minimum, and
        // its limit of 50 also ends it when the step is 0.
        const double interval = (m_dMaxValue - m_dMinValue) / steps;
        const double step = GetClosestTickValue_D(interval, AdjustYScaleInterval(interval));
        double v = GetClosestTickValue_D(m_dMaxValue, step);
        int y = -1;
        for (int i = 0; i < 50; ++i) {
            if (step != 0.0)
                y = CalcYPos(v);
            painter->setPen(gridPen);
            painter->drawLine(r.left, y, g.xe, y);
            painter->setPen(ColorFromRef(m_clrText));
            painter->drawText(QRect(g.xt, y, std::max(0, r.right - g.xt), cy * 2), Qt::AlignLeft | Qt::AlignTop,
                              GetYPacketStringOfFormat(v, m_nFloatPoint, 1));
            m_drawnLabels << v;
            v -= std::fabs(step);
            if (v <= m_dMinValue)
                break;
        }
    }
    // Both 0 and DBL_MAX stand for no previous close. The price is not checked against the scale,
    // so its line may fall outside the area.
    if (m_dPrevClose != 0.0 && m_dPrevClose != DBL_MAX) {
        const int y = CalcYPos(m_dPrevClose);
        painter->setPen(gridPen);
        painter->drawLine(r.left, y, r.right, y);
        const QString text = GetYPacketStringOfFormat(m_dPrevClose, m_nFloatPoint, 1);
        const QRect box = painter->fontMetrics().boundingRect(text).translated(g.xt, y - cy / 3);
        const QRect textBox(g.xt, y - cy / 3, box.width(), painter->fontMetrics().height());
        painter->fillRect(textBox, ColorFromRef(0x90EE90));
        painter->setPen(ColorFromRef(m_clrText));
        painter->drawText(textBox, Qt::AlignLeft | Qt::AlignTop, text);
    }
    FrameRectangle(painter, r.ToQRect(), ColorFromRef(m_clrBack));
    SetTextOldFont(painter);
}

void CCandleCtrl::DrawCandle(QPainter* painter) const
{
    const tagPacketCoreData& c = m_CandleData;
    // One price off the scale hides the whole candle, so a part of it is never drawn alone.
    for (const double v : {c.dOpen, c.dHigh, c.dLow, c.dClose}) {
        if (v < m_dMinValue || v > m_dMaxValue)
            return;
    }
    const CRect body = bodyRect();
    const int cx = (body.left + body.right) / 2;
    const COLORREF colour = c.dClose > c.dOpen ? kRising : c.dClose < c.dOpen ? kFalling : 0x000000;
    painter->setPen(MakePen(PS_SOLID, 1, colour));
    painter->setBrush(ColorFromRef(colour));
    if (c.dClose == c.dOpen) {
        const int y = CalcYPos(c.dOpen);
        painter->drawLine(body.left, y, body.right, y);
    } else if (body.Height() >= 2) {
        painter->fillRect(body.ToQRect(), ColorFromRef(colour));
    } else if (body.Height() == 1) {
        painter->drawLine(body.left, body.top, body.right, body.top);
        painter->drawLine(body.right, body.bottom, body.left, body.bottom);
    } else {
        // Open and close differ but fall on the same pixel row, so the body is a flat line in its
        // rising or falling colour.
        painter->drawLine(body.left, body.top, body.right, body.bottom);
    }
    painter->drawLine(cx, CalcYPos(c.dHigh), cx, CalcYPos(c.dLow));

    // The status is set by a press and cleared by the release, so the marker shows only while a
    // part is held.
    switch (m_nMoveStatus) {
    case PART_BODY: hollow(painter, body.left - 1, CalcYPos(c.dHigh) - 2, body.right + 1, CalcYPos(c.dLow) + 2); break;
    case PART_HIGH:
    case PART_LOW: {
        const CRect s = square(cx, CalcYPos(m_nMoveStatus == PART_HIGH ? c.dHigh : c.dLow));
        hollow(painter, s.left, s.top, s.right, s.bottom);
        break;
    }
    case PART_OPEN:
    case PART_CLOSE: {
        const CRect s = m_nMoveStatus == PART_OPEN ? square(body.left, CalcYPos(c.dOpen)) : square(body.right, CalcYPos(c.dClose));
        hollow(painter, s.left, s.top, s.right, s.bottom);
        break;
    }
    default: break;
    }
}

void CCandleCtrl::DrawLine(QPainter* painter) const
{
    const double close = m_CandleData.dClose;
    if (close < m_dMinValue || close > m_dMaxValue)
        return;
    const Geometry g = geometry();
    const int y = CalcYPos(close);
    painter->setPen(MakePen(PS_SOLID, 1, 0x000000));
    painter->drawLine(g.bl, y, g.br, y);
    if (m_nMoveStatus == PART_BODY)
        hollow(painter, g.bl - 1, y - 3, g.br + 1, y + 3);
}

void CCandleCtrl::paintEvent(QPaintEvent*)
{
    // Refreshed here, so a resize reaches hit testing and dragging with the next paint.
    m_rcCandle = CRect(rect());
    // A new pixmap has undefined contents; the background fill covers all of it. Drawing off
    // screen first avoids flicker.
    QPixmap image(size());
    {
        // The inner block ends this painter before the pixmap is drawn on the widget.
        QPainter painter(&image);
        DrawControl(&painter);
    }
    QPainter(this).drawPixmap(0, 0, image);
}

void CCandleCtrl::setPartCursor(int part)
{
    switch (part) {
    case PART_OPEN: setCursor(PartCursor(IDC_CANDLE_OPEN)); break;
    case PART_HIGH: setCursor(PartCursor(IDC_CANDLE_HIGH)); break;
    case PART_LOW: setCursor(PartCursor(IDC_CANDLE_LOW)); break;
    case PART_CLOSE: setCursor(PartCursor(IDC_CANDLE_CLOSE)); break;
    case PART_BODY: setCursor(MoveCursor()); break;
    default: setCursor(Qt::ArrowCursor); break;
    }
}

void CCandleCtrl::mousePressEvent(QMouseEvent* event)
{
    if (m_bEnableCtrl != 1 || event->button() != Qt::LeftButton)
        return;
    const CPoint point(event->position().toPoint());
    m_nMoveSubStatus = -1;
    m_nMoveStatus = HitTest(point);
    setPartCursor(m_nMoveStatus);
    m_ptLast = point;
    m_nLastY = point.y;
    update();
}

void CCandleCtrl::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_bEnableCtrl != 1 || event->button() != Qt::LeftButton)
        return;
    m_ptLast = CPoint(-1, -1);
    m_nMoveStatus = PART_NONE;
    m_nMoveSubStatus = -1;
    update();
}

// Moves the held part by d, a price difference, and tells whether anything changed, so that the
// caller repaints only then.
bool CCandleCtrl::dragStep(double d)
{
    tagPacketCoreData& c = m_CandleData;
    const double max = m_dMaxValue;
    const double min = m_dMinValue;
    // Checks only the limit the drag heads for, so a price already beyond the opposite limit can
    // still be dragged back.
    const auto within = [&](double v) { return d > 0 ? v <= max : v >= min; };
    switch (m_nMoveStatus) {
    case PART_BODY:
        if (m_nLineType != 0) {
            if (!(c.dClose + d >= min && c.dClose + d <= max))
                return false;
            c.dClose += d;
            return true;
        }
        // Only the leading end is tested, which is enough while open and close lie between low and
        // high.
        if (!((d > 0 && c.dHigh + d <= max) || (d < 0 && c.dLow + d >= min)))
            return false;
        setCursor(MoveCursor());
        c.dOpen += d, c.dHigh += d, c.dLow += d, c.dClose += d;
        return true;
    case PART_OPEN:
    case PART_CLOSE: {
        m_nMoveSubStatus = -1;
        setPartCursor(m_nMoveStatus);
        double& value = m_nMoveStatus == PART_OPEN ? c.dOpen : c.dClose;
        const double v = value + d;
        if (!within(v))
            return false;
        value = v;
        // An open or close dragged past the wick takes it along: open 104 with high 105 and d = 2
        // makes both 106. Dragging back does not shorten the wick again.
        if (d > 0 && v > c.dHigh) {
            c.dHigh = v;
            m_nMoveSubStatus = 2;
        } else if (d < 0 && v < c.dLow) {
            c.dLow = v;
            m_nMoveSubStatus = 3;
        }
        return true;
    }
    case PART_HIGH: {
        m_nMoveSubStatus = -1;
        setPartCursor(m_nMoveStatus);
        const double v = c.dHigh + d;
        // The high may not sink below the body; PART_LOW keeps the mirrored rule.
        if (!within(v) || (d < 0 && v < std::max(c.dOpen, c.dClose)))
            return false;
        c.dHigh = v;
        return true;
    }
    case PART_LOW: {
        m_nMoveSubStatus = -1;
        setPartCursor(m_nMoveStatus);
        const double v = c.dLow + d;
        if (!within(v) || (d > 0 && v > std::min(c.dOpen, c.dClose)))
            return false;
        c.dLow = v;
        return true;
    }
    default: return false;
    }
}

void CCandleCtrl::mouseMoveEvent(QMouseEvent* event)
{
    if (m_bEnableCtrl != 1)
        return;
    const CPoint point(event->position().toPoint());
    // Exactly the left button: Shift or Ctrl held turn a drag into hover feedback.
    const bool leftAlone = event->buttons() == Qt::LeftButton
                           && !(event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier));
    if (!leftAlone) {
        setPartCursor(HitTest(point));
        return;
    }
    const int height = m_rcCandle.bottom - m_rcCandle.top;
    if (height == 0)
        return;
    // Pixels grow downwards and prices upwards, hence the -1: on a scale of 100 to 110 over 200
    // pixels, 4 pixels up give +0.2.
    const double d = (m_dMaxValue - m_dMinValue) / height * (point.y - m_nLastY) * -1.0;
    if (d == 0.0)
        return;
    if (dragStep(d))
        update();
    // A refused step is dropped, not saved up.
    m_nLastY = point.y;
}
