#pragma once

#include "platform/Export.h"
#include "platform/WinGeometry.h"

// Control rectangles kept in doubles so that repeated zooming does not drift, and the
// two zoom factors a form applies to them. Both are passed and stored by value across
// libraries, hence the virtual destructors.

// Rounds half away from zero: 2.5 -> 3, -2.5 -> -3, -0.4 -> 0.
KAVRA_EXPORT int RoundHalfAway(double x);

class KAVRA_EXPORT CZoomRate {
public:
    CZoomRate() = default;
    CZoomRate(double r) : m_dX(r), m_dY(r) {}
    CZoomRate(double x, double y) : m_dX(x), m_dY(y) {}
    CZoomRate(const CZoomRate&) = default;
    virtual ~CZoomRate();

    CZoomRate& operator=(const CZoomRate&) = default;
    CZoomRate& operator=(double r);

    // Equal when both factors differ by at most 0.001.
    bool operator==(const CZoomRate& other) const;
    bool operator==(double r) const;
    bool operator!=(const CZoomRate& other) const { return !(*this == other); }
    bool operator!=(double r) const { return !(*this == r); }

    // These change the zoom itself and return it; no copy is made.
    CZoomRate& operator*(double r);
    CZoomRate& operator/(double r);
    CZoomRate& operator+(double r);
    CZoomRate& operator-(double r);

    // True when either factor is below (at most, above, at least) r.
    bool operator<(double r) const { return m_dX < r || m_dY < r; }
    bool operator<=(double r) const { return m_dX <= r || m_dY <= r; }
    bool operator>(double r) const { return m_dX > r || m_dY > r; }
    bool operator>=(double r) const { return m_dX >= r || m_dY >= r; }

    double Min() const { return m_dX < m_dY ? m_dX : m_dY; }
    double Max() const { return m_dX > m_dY ? m_dX : m_dY; }
    // The font zoom in per cent.
    double GetFontZoom() const { return Min() * 100.0; }

    double m_dX = 1.0;
    double m_dY = 1.0;
};

class KAVRA_EXPORT CRealRect {
public:
    CRealRect() = default;
    CRealRect(const CRealRect& other);
    CRealRect(const RECT& r);
    CRealRect(const RECT* r);
    CRealRect(int left, int top, int right, int bottom);
    CRealRect(POINT p, SIZE s);

    virtual ~CRealRect();
    // Maps the rectangle linearly from the frame `from` into the frame `to`. An empty
    // source frame leaves it unchanged; an empty destination side counts as 0.1.
    virtual void ScaleRect(CRealRect from, CRealRect to);
    virtual void ScaleRect(CRect from, CRect to);
    virtual void OffsetRect(SIZE s);
    virtual void OffsetRect(POINT p);
    virtual void SetRect(int left, int top, int right, int bottom);
    // Zeroes the doubles; the integer copy stays.
    virtual void SetRectEmpty();
    virtual void CopyRect(const RECT* r);
    virtual CRealRect& operator=(const RECT& r);
    // All four edges count as inside.
    virtual bool PtInRect(CPoint pt) const;

    // Copies the doubles only; the integer copy of the target is kept.
    CRealRect& operator=(const CRealRect& other);

    // Round the doubles into the integer copy and hand it out.
    operator CRect&() const;
    operator RECT*() const;
    CRect GetRect() const;

    int Left() const { return RoundHalfAway(m_dLeft); }
    int Top() const { return RoundHalfAway(m_dTop); }
    int Right() const { return RoundHalfAway(m_dRight); }
    int Bottom() const { return RoundHalfAway(m_dBottom); }
    int left() const { return Left(); }
    int top() const { return Top(); }
    int right() const { return Right(); }
    int bottom() const { return Bottom(); }

    // The rounded difference, not the difference of the rounded sides.
    int Width() const { return RoundHalfAway(m_dRight - m_dLeft); }
    int Height() const { return RoundHalfAway(m_dBottom - m_dTop); }
    double doubleWidth() const { return m_dRight - m_dLeft; }
    double doubleHeight() const { return m_dBottom - m_dTop; }
    CSize Size() const { return CSize(Width(), Height()); }
    CPoint TopLeft() const { return CPoint(Left(), Top()); }

    void SetLeft(int v) { m_dLeft = v; }
    void SetTop(int v) { m_dTop = v; }
    void SetRight(int v) { m_dRight = v; }
    void SetBottom(int v) { m_dBottom = v; }

    // Adds the amounts as given: (1, 1, -1, -1) shrinks by one pixel.
    void DeflateRect(double l, double t, double r, double b);
    void AdjustZoom(const CZoomRate& zoom);
    // True when each double equals the corresponding integer exactly.
    bool IsEqual(const CRect& rc) const;

    mutable CRect m_rcInt;
    double m_dLeft = 0.0;
    double m_dTop = 0.0;
    double m_dRight = 0.0;
    double m_dBottom = 0.0;

private:
    void ScaleFrom(double fl, double ft, double fr, double fb, double tl, double tt, double tr, double tb);
};
