#include "CommonKit/RealRect.h"

#include <cmath>
#include <limits>

int RoundHalfAway(double x)
{
    // A side or extent beyond int (a damaged form's coordinate) is held at int's ends: the
    // cast of such a double is undefined.
    const double rounded = x >= 0.0 ? x + 0.5 : x - 0.5;
    if (!(rounded > double(std::numeric_limits<int>::min())))
        return std::isnan(x) ? 0 : std::numeric_limits<int>::min();
    if (rounded >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    return static_cast<int>(rounded);
}

// ---- CZoomRate

CZoomRate::~CZoomRate() = default;

CZoomRate& CZoomRate::operator=(double r)
{
    m_dX = m_dY = r;
    return *this;
}

namespace {
constexpr double kZoomTolerance = 0.001;
}

bool CZoomRate::operator==(const CZoomRate& other) const
{
    return std::fabs(m_dX - other.m_dX) <= kZoomTolerance && std::fabs(m_dY - other.m_dY) <= kZoomTolerance;
}

bool CZoomRate::operator==(double r) const
{
    return *this == CZoomRate(r);
}

CZoomRate& CZoomRate::operator*(double r)
{
    m_dX *= r;
    m_dY *= r;
    return *this;
}

CZoomRate& CZoomRate::operator/(double r)
{
    m_dX /= r;
    m_dY /= r;
    return *this;
}

CZoomRate& CZoomRate::operator+(double r)
{
    m_dX += r;
    m_dY += r;
    return *this;
}

CZoomRate& CZoomRate::operator-(double r)
{
    m_dX -= r;
    m_dY -= r;
    return *this;
}

// ---- CRealRect

CRealRect::CRealRect(const CRealRect& other)
    : m_rcInt(other.m_rcInt), m_dLeft(other.m_dLeft), m_dTop(other.m_dTop), m_dRight(other.m_dRight),
      m_dBottom(other.m_dBottom)
{
}

CRealRect::CRealRect(const RECT& r) : m_dLeft(r.left), m_dTop(r.top), m_dRight(r.right), m_dBottom(r.bottom) {}

CRealRect::CRealRect(const RECT* r)
{
    if (r)
        CRealRect::CopyRect(r);
}

CRealRect::CRealRect(int left, int top, int right, int bottom)
    : m_dLeft(left), m_dTop(top), m_dRight(right), m_dBottom(bottom)
{
}

CRealRect::CRealRect(POINT p, SIZE s)
    : m_dLeft(p.x), m_dTop(p.y), m_dRight(double(p.x) + s.cx), m_dBottom(double(p.y) + s.cy)
{
}

CRealRect::~CRealRect() = default;

void CRealRect::ScaleFrom(double fl, double ft, double fr, double fb, double tl, double tt, double tr, double tb)
{
    const double fromWidth = fr - fl;
    if (fromWidth == 0.0)
        return;
    const double fromHeight = fb - ft;
    if (fromHeight == 0.0)
        return;
    double toWidth = tr - tl;
    if (toWidth == 0.0)
        toWidth = 0.1;
    double toHeight = tb - tt;
    if (toHeight == 0.0)
        toHeight = 0.1;
    m_dLeft = (m_dLeft - fl) * toWidth / fromWidth + tl;
    m_dRight = (m_dRight - fl) * toWidth / fromWidth + tl;
    m_dTop = (m_dTop - ft) * toHeight / fromHeight + tt;
    m_dBottom = (m_dBottom - ft) * toHeight / fromHeight + tt;
}

void CRealRect::ScaleRect(CRealRect from, CRealRect to)
{
    ScaleFrom(from.m_dLeft, from.m_dTop, from.m_dRight, from.m_dBottom, to.m_dLeft, to.m_dTop, to.m_dRight,
              to.m_dBottom);
}

void CRealRect::ScaleRect(CRect from, CRect to)
{
    ScaleFrom(from.left, from.top, from.right, from.bottom, to.left, to.top, to.right, to.bottom);
}

void CRealRect::OffsetRect(SIZE s)
{
    m_dLeft += s.cx;
    m_dRight += s.cx;
    m_dTop += s.cy;
    m_dBottom += s.cy;
}

void CRealRect::OffsetRect(POINT p)
{
    OffsetRect(SIZE{p.x, p.y});
}

void CRealRect::SetRect(int left, int top, int right, int bottom)
{
    m_dLeft = left;
    m_dTop = top;
    m_dRight = right;
    m_dBottom = bottom;
}

void CRealRect::SetRectEmpty()
{
    m_dLeft = m_dTop = m_dRight = m_dBottom = 0.0;
}

void CRealRect::CopyRect(const RECT* r)
{
    if (r)
        SetRect(r->left, r->top, r->right, r->bottom);
}

CRealRect& CRealRect::operator=(const RECT& r)
{
    CopyRect(&r);
    return *this;
}

bool CRealRect::PtInRect(CPoint pt) const
{
    return Left() <= pt.x && pt.x <= Right() && Top() <= pt.y && pt.y <= Bottom();
}

CRealRect& CRealRect::operator=(const CRealRect& other)
{
    m_dLeft = other.m_dLeft;
    m_dTop = other.m_dTop;
    m_dRight = other.m_dRight;
    m_dBottom = other.m_dBottom;
    return *this;
}

CRealRect::operator CRect&() const
{
    m_rcInt.SetRect(Left(), Top(), Right(), Bottom());
    return m_rcInt;
}

CRealRect::operator RECT*() const
{
    return static_cast<CRect&>(*this);
}

CRect CRealRect::GetRect() const
{
    return static_cast<CRect&>(*this);
}

void CRealRect::DeflateRect(double l, double t, double r, double b)
{
    m_dLeft += l;
    m_dTop += t;
    m_dRight += r;
    m_dBottom += b;
}

void CRealRect::AdjustZoom(const CZoomRate& zoom)
{
    m_dLeft *= zoom.m_dX;
    m_dRight *= zoom.m_dX;
    m_dTop *= zoom.m_dY;
    m_dBottom *= zoom.m_dY;
}

bool CRealRect::IsEqual(const CRect& rc) const
{
    return m_dLeft == rc.left && m_dTop == rc.top && m_dRight == rc.right && m_dBottom == rc.bottom;
}
