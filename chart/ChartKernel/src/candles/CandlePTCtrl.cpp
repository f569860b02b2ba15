#include "ChartKernel/CandlePTCtrl.h"

#include "candles/CandleParts.h"

#include "platform/GdiColor.h"
#include "platform/GdiFont.h"
#include "platform/GdiPen.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

#include <algorithm>

namespace {

constexpr COLORREF kHandleColour = 0x4F4F2F;

int truncated(double v)
{
    return static_cast<int>(v);
}

bool upperPinned(const tagCANDLEPTINFO& c)
{
    return c.nType == 3 || c.nType == 5;
}

bool lowerPinned(const tagCANDLEPTINFO& c)
{
    return c.nType == 4 || c.nType == 5;
}

int bodyTop(const tagCANDLEPTINFO& c)
{
    return c.nClose > c.nOpen ? c.nClose : c.nOpen;
}

int bodyBottom(const tagCANDLEPTINFO& c)
{
    return c.nClose > c.nOpen ? c.nOpen : c.nClose;
}

// A rectangle given by its corners, with its edges in order.
QRect between(double x1, double y1, double x2, double y2)
{
    return QRect(QPoint(truncated(std::min(x1, x2)), truncated(std::min(y1, y2))),
                 QPoint(truncated(std::max(x1, x2)) - 1, truncated(std::max(y1, y2)) - 1));
}

} // namespace

int CCandlePTCtrl::Geometry::BodyLeft(int index) const
{
    return truncated(left + colW / 2 + index * colW + 3);
}

int CCandlePTCtrl::Geometry::BodyRight(int index) const
{
    return truncated(left + colW / 2 + index * colW + colW - 2);
}

int CCandlePTCtrl::Geometry::Centre(int index) const
{
    const int bl = BodyLeft(index);
    return bl + (BodyRight(index) - bl) / 2;
}

CRect CCandlePTCtrl::Geometry::Handle(int index, double y) const
{
    const double cx = Centre(index);
    return CRect(truncated(cx - g / 7), truncated(y - g / 7), truncated(cx + g / 7), truncated(y + g / 7));
}

CCandlePTCtrl::CCandlePTCtrl(QWidget* parent) : QWidget(parent)
{
    // Moves reach the control without a button too: a whole-candle move follows the pointer
    // until the release reaches the control.
    setMouseTracking(true);
}

CCandlePTCtrl::~CCandlePTCtrl() = default;

CCandlePTCtrl::Geometry CCandlePTCtrl::GetGeometry() const
{
    const CRect r(rect());
    Geometry geometry;
    geometry.left = r.left;
    geometry.colW = double(r.right - r.left) / (m_nBongNum + 1);
    geometry.g = double(r.bottom - r.top) / 11;
    geometry.q = geometry.g * 0.25;
    geometry.yb = r.bottom - geometry.g / 2;
    geometry.yt = r.top + geometry.g / 2;
    return geometry;
}

void CCandlePTCtrl::SetBongNum(int count, int mode)
{
    count = std::max(count, 0);
    if (mode == 1) {
        if (count == m_nBongNum)
            return;
        const qsizetype kept = std::min<qsizetype>(count, m_arBongData.size());
        m_arBongData.resize(kept);
        while (m_arBongData.size() < count)
            m_arBongData.append(kNewCandle);
    } else {
        m_arBongData = QList<tagCANDLEPTINFO>(count, kNewCandle);
    }
    m_nBongNum = count;
    update();
}

void CCandlePTCtrl::AddBongNum()
{
    ++m_nBongNum;
    m_arBongData.resize(m_nBongNum - 1);
    m_arBongData.append(kNewCandle);
    update();
}

int CCandlePTCtrl::SetBongData(int index, const tagCANDLEPTINFO& candle)
{
    if (index < 0 || index >= m_nBongNum || index >= m_arBongData.size())
        return 0;
    m_arBongData[index] = candle;
    update();
    return 1;
}

tagCANDLEPTINFO CCandlePTCtrl::GetBongData(int index) const
{
    if (index < 0 || index >= m_nBongNum || index >= m_arBongData.size())
        return {0, 0, 0, 0, 0};
    return m_arBongData[index];
}

int CCandlePTCtrl::SetBongData(int preset, int rising)
{
    if (m_nSelectBong < 0)
        return 0;
    // A selection beyond the candles writes nothing.
    if (m_nSelectBong >= m_arBongData.size())
        return 0;
    tagCANDLEPTINFO candle = rising ? tagCANDLEPTINFO{-1, 8, 11, 4, 12} : tagCANDLEPTINFO{-1, 12, 11, 4, 8};
    switch (preset) {
    case 0: candle.nHigh = 12; break;
    case 1: candle.nLow = 8; break;
    case 2: candle.nHigh = 12, candle.nLow = 8; break;
    case 3: candle.nType = 3; break;
    case 4: candle.nType = 4; break;
    case 5: candle.nType = 5; break;
    case 6: candle = {-1, 10, 10, 10, 10}; break;
    default: break;
    }
    m_arBongData[m_nSelectBong] = candle;
    if (++m_nSelectBong >= m_nBongNum)
        m_nSelectBong = 0;
    return 1;
}

int CCandlePTCtrl::HitTest(CPoint point, int* index) const
{
    if (!m_bUserCandle)
        return HIT_NONE;
    const Geometry geo = GetGeometry();
    for (int i = 0; i < m_nBongNum && i < m_arBongData.size(); ++i) {
        const tagCANDLEPTINFO& c = m_arBongData[i];
        *index = i;
        const bool rising = c.nClose > c.nOpen;
        const double top = geo.LevelY(bodyTop(c));
        const double bottom = geo.LevelY(bodyBottom(c));
        if (geo.Handle(i, top).PtInRect(point))
            return rising ? HIT_CLOSE : HIT_OPEN;
        if (!upperPinned(c) && geo.Handle(i, geo.LevelY(c.nHigh)).PtInRect(point))
            return HIT_HIGH;
        if (geo.Handle(i, bottom).PtInRect(point))
            return rising ? HIT_OPEN : HIT_CLOSE;
        if (!lowerPinned(c) && geo.Handle(i, geo.LevelY(c.nLow)).PtInRect(point))
            return HIT_LOW;
        const int extra = c.nOpen == c.nClose ? 3 : 0;
        if (CRect(geo.BodyLeft(i), truncated(top) - extra, geo.BodyRight(i), truncated(bottom) + extra).PtInRect(point))
            return HIT_BODY;
        if (CRect(geo.BodyLeft(i), truncated(geo.yt), geo.BodyRight(i), truncated(geo.yb)).PtInRect(point))
            return HIT_NONE;
    }
    *index = -1;
    return HIT_NONE;
}

void CCandlePTCtrl::DrawBackGround(QPainter* painter) const
{
    const CRect r(rect());
    const Geometry geo = GetGeometry();
    painter->fillRect(r.ToQRect(), ColorFromRef(m_bEnableMode == 1 ? 0xFFFFFF : 0xD3D3D3));

    painter->setPen(MakePen(PS_DOT, 1, 0x7F7F7F));
    for (int k = 0; k <= 10; ++k) {
        const int y = truncated(geo.yb - k * geo.g);
        painter->drawLine(truncated(r.left + geo.colW / 2), y, truncated(r.right - geo.colW / 2), y);
    }
    for (int i = 0; i <= m_nBongNum; ++i) {
        const int x = truncated(r.left + geo.colW / 2 + i * geo.colW);
        painter->drawLine(x, truncated(geo.yb), x, truncated(geo.yt));
    }
    FrameRectangle(painter, r.ToQRect(), ColorFromRef(GetSysColor(COLOR_BTNSHADOW)));

    if (r.Height() <= 100)
        return;
    painter->setFont(CreatePointFont(QString::fromUtf16(u"굴림"), 9, painter));
    painter->setPen(Qt::black);
    for (int k = 0; k <= 10; ++k) {
        const double value = 3.0 * k;
        const QString label = QString::asprintf(value < 10.0 ? "   %.1f%%" : " %.1f%%", value);
        const QRect box(QPoint(truncated(r.right - geo.colW / 2), truncated(r.bottom - geo.g - k * geo.g)),
                        QPoint(r.right - 1, r.bottom - 1));
        painter->drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, label);
    }
}

void CCandlePTCtrl::DrawBong(QPainter* painter) const
{
    const Geometry geo = GetGeometry();
    const bool handles = m_bUserCandle == 1 && m_nSelectBong >= 0;
    const auto handle = [&](int i, double y) {
        painter->fillRect(geo.Handle(i, y).ToQRect(), ColorFromRef(kHandleColour));
    };
    for (int i = 0; i < m_nBongNum && i < m_arBongData.size(); ++i) {
        const tagCANDLEPTINFO& c = m_arBongData[i];
        const int bl = geo.BodyLeft(i);
        const int br = geo.BodyRight(i);
        const int cx = geo.Centre(i);
        const double top = geo.LevelY(bodyTop(c));
        const double bottom = geo.LevelY(bodyBottom(c));
        if (i == m_nSelectBong)
            FrameRectangle(painter, QRect(bl, truncated(geo.yt + 1), br - bl, truncated(geo.yb - geo.yt - 2)), ColorFromRef(kHandleColour));

        const COLORREF colour = c.nClose > c.nOpen ? kRising : c.nClose < c.nOpen ? kFalling : 0x000000;
        QRect body = between(bl, geo.LevelY(c.nOpen), br, geo.LevelY(c.nClose));
        if (c.nClose == c.nOpen)
            body.adjust(0, -2, 0, 2);
        painter->fillRect(body, ColorFromRef(colour));
        painter->setPen(MakePen(PS_SOLID, c.nClose == c.nOpen ? 1 : 2, colour));
        painter->setBrush(ColorFromRef(colour));

        if (upperPinned(c)) {
            painter->drawEllipse(between(cx - geo.q, top - 3 * geo.q, cx + geo.q, top - geo.q));
            handle(i, top);
        } else {
            painter->drawLine(cx, truncated(geo.LevelY(c.nHigh)), cx, truncated(top));
            if (handles) {
                handle(i, geo.LevelY(c.nHigh));
                handle(i, top);
            }
        }
        if (lowerPinned(c)) {
            painter->drawEllipse(between(cx - geo.q, bottom + 3 * geo.q, cx + geo.q, bottom + geo.q));
            handle(i, bottom);
        } else {
            painter->drawLine(cx, truncated(bottom - 1), cx, truncated(geo.LevelY(c.nLow) - 1));
            if (handles) {
                handle(i, bottom);
                handle(i, geo.LevelY(c.nLow));
            }
        }

        if (i != m_nSelectBong || !(m_bMoveBong || m_bMovePart))
            continue;
        // Guide lines across the grid at the levels being moved.
        const QPen own = painter->pen();
        painter->setPen(MakePen(PS_SOLID, 1, 0x000000));
        const auto guide = [&](double y) {
            painter->drawLine(truncated(geo.left + geo.colW / 2), truncated(y), truncated(width() - geo.colW / 2), truncated(y));
        };
        if (m_bMoveBong) {
            if (!upperPinned(c))
                guide(geo.LevelY(c.nHigh));
            guide(top);
            guide(bottom - 1);
            if (!lowerPinned(c))
                guide(geo.LevelY(c.nLow) - 1);
        } else {
            switch (m_nHitPart) {
            case HIT_OPEN: guide(geo.LevelY(c.nOpen) - (c.nOpen == bodyBottom(c) && c.nOpen != c.nClose ? 1 : 0)); break;
            case HIT_HIGH: guide(geo.LevelY(c.nHigh)); break;
            case HIT_LOW: guide(geo.LevelY(c.nLow) - 1); break;
            case HIT_CLOSE: guide(geo.LevelY(c.nClose) - (c.nClose == bodyBottom(c) && c.nOpen != c.nClose ? 1 : 0)); break;
            default: break;
            }
        }
        painter->setPen(own);
    }
}

void CCandlePTCtrl::paintEvent(QPaintEvent*)
{
    QPixmap image(size());
    {
        QPainter painter(&image);
        DrawBackGround(&painter);
        DrawBong(&painter);
    }
    QPainter(this).drawPixmap(0, 0, image);
}

void CCandlePTCtrl::setPartCursor(int hit)
{
    switch (hit) {
    case HIT_BODY: setCursor(MoveCursor()); break;
    case HIT_OPEN: setCursor(PartCursor(IDC_CANDLE_OPEN)); break;
    case HIT_HIGH: setCursor(PartCursor(IDC_CANDLE_HIGH)); break;
    case HIT_LOW: setCursor(PartCursor(IDC_CANDLE_LOW)); break;
    case HIT_CLOSE: setCursor(PartCursor(IDC_CANDLE_CLOSE)); break;
    default: break;
    }
}

void CCandlePTCtrl::mousePressEvent(QMouseEvent* event)
{
    if (!m_bUserCandle || !m_bEnableMode || event->button() != Qt::LeftButton)
        return;
    const CPoint point(event->position().toPoint());
    m_nHitPart = HitTest(point, &m_nSelectBong);
    m_bMoveBong = m_nHitPart == HIT_BODY;
    m_bMovePart = m_nHitPart >= HIT_OPEN && m_nHitPart <= HIT_CLOSE;
    setPartCursor(m_nHitPart);
    m_ptLast = point;
    update();
}

void CCandlePTCtrl::mouseReleaseEvent(QMouseEvent* event)
{
    if (!m_bUserCandle || !m_bEnableMode || event->button() != Qt::LeftButton)
        return;
    m_bMoveBong = 0;
    m_bMovePart = 0;
    update();
}

void CCandlePTCtrl::moveWholeCandle(int d, CPoint point)
{
    tagCANDLEPTINFO c = m_arBongData[m_nSelectBong];
    const int levels[] = {c.nOpen, c.nHigh, c.nLow, c.nClose};
    const bool fits = std::all_of(std::begin(levels), std::end(levels), [d](int v) {
        return d > 0 ? v + d < 40 : v + d > 0;
    });
    if (d == 0 || !fits)
        return; // the pointer's travel keeps adding up until a whole step fits
    c.nOpen += d;
    c.nClose += d;
    c.nHigh = upperPinned(c) ? std::max(c.nOpen, c.nClose) : c.nHigh + d;
    c.nLow = lowerPinned(c) ? std::min(c.nOpen, c.nClose) : c.nLow + d;
    m_arBongData[m_nSelectBong] = c;
    m_ptLast = point;
}

void CCandlePTCtrl::movePart(int d, CPoint point)
{
    tagCANDLEPTINFO c = m_arBongData[m_nSelectBong];
    int* level = nullptr;
    switch (m_nHitPart) {
    case HIT_OPEN: level = &c.nOpen; break;
    case HIT_HIGH: level = &c.nHigh; break;
    case HIT_LOW: level = &c.nLow; break;
    case HIT_CLOSE: level = &c.nClose; break;
    default: return;
    }
    if (d != 0) {
        *level += d;
        if (*level >= 40)
            *level = 39;
        else if (*level < 1)
            *level = 1;
        else
            m_ptLast = point;
    }
    switch (m_nHitPart) {
    case HIT_OPEN:
    case HIT_CLOSE:
        if (!lowerPinned(c) && *level < c.nLow)
            c.nLow = *level;
        if (!upperPinned(c) && *level > c.nHigh)
            c.nHigh = *level;
        break;
    case HIT_HIGH: c.nHigh = std::max({c.nHigh, c.nOpen, c.nClose}); break;
    case HIT_LOW: c.nLow = std::min({c.nLow, c.nOpen, c.nClose}); break;
    default: break;
    }
    m_arBongData[m_nSelectBong] = c;
}

void CCandlePTCtrl::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_bUserCandle || !m_bEnableMode)
        return;
    const CPoint point(event->position().toPoint());
    const Geometry geo = GetGeometry();
    const int steps = geo.q > 0 ? truncated((point.y - m_ptLast.y) / geo.q) : 0;
    const int d = -steps;
    const bool validSelection = m_nSelectBong >= 0 && m_nSelectBong < m_nBongNum && m_nSelectBong < m_arBongData.size();
    if (m_bMoveBong && validSelection) {
        setCursor(MoveCursor());
        moveWholeCandle(d, point);
    }
    if (event->buttons() == Qt::LeftButton && m_bMovePart && validSelection) {
        setCursor(PartCursor(IDC_CANDLE_DRAG));
        movePart(d, point);
    }
    if (!m_bMoveBong && !m_bMovePart) {
        int scratch = -1;
        setPartCursor(HitTest(point, &scratch));
    }
    update();
}
