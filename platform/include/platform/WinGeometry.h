#pragma once

#include "platform/WinTypes.h"

#include <QPoint>
#include <QRect>
#include <QSize>

// Rectangles, points and sizes as the design talks of them. A RECT's right and bottom
// edges lie outside it (width = right - left), unlike QRect's inclusive right() and
// bottom(); the conversions below take care of the difference.

struct POINT {
    LONG x;
    LONG y;
};

struct SIZE {
    LONG cx;
    LONG cy;
};

struct RECT {
    LONG left;
    LONG top;
    LONG right;
    LONG bottom;
};

class CPoint : public POINT {
public:
    constexpr CPoint() : POINT{0, 0} {}
    constexpr CPoint(int x0, int y0) : POINT{x0, y0} {}
    constexpr CPoint(const POINT& p) : POINT(p) {}
    CPoint(const QPoint& p) : POINT{p.x(), p.y()} {}

    void Offset(int dx, int dy) { x += dx; y += dy; }
    QPoint ToQPoint() const { return QPoint(x, y); }

    friend constexpr bool operator==(const CPoint& a, const CPoint& b) { return a.x == b.x && a.y == b.y; }
};

class CSize : public SIZE {
public:
    constexpr CSize() : SIZE{0, 0} {}
    constexpr CSize(int w, int h) : SIZE{w, h} {}
    constexpr CSize(const SIZE& s) : SIZE(s) {}
    CSize(const QSize& s) : SIZE{s.width(), s.height()} {}

    QSize ToQSize() const { return QSize(cx, cy); }

    friend constexpr bool operator==(const CSize& a, const CSize& b) { return a.cx == b.cx && a.cy == b.cy; }
};

class CRect : public RECT {
    static constexpr int Extent(long long from, long long to)
    {
        const long long extent = to - from;
        return extent > 2147483647LL ? 2147483647 : extent < -2147483647LL - 1 ? -2147483647 - 1 : int(extent);
    }

public:
    constexpr CRect() : RECT{0, 0, 0, 0} {}
    constexpr CRect(int l, int t, int r, int b) : RECT{l, t, r, b} {}
    constexpr CRect(const RECT& r) : RECT(r) {}
    CRect(const RECT* r) : RECT(r ? *r : RECT{0, 0, 0, 0}) {}
    constexpr CRect(POINT p, SIZE s) : RECT{p.x, p.y, p.x + s.cx, p.y + s.cy} {}
    CRect(const QRect& r) : RECT{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()} {}

    // A rectangle read from a file may span more than an int: the extent stops at the int's
    // ends instead of overflowing.
    constexpr int Width() const { return Extent(left, right); }
    constexpr int Height() const { return Extent(top, bottom); }
    CSize Size() const { return CSize(Width(), Height()); }
    CPoint TopLeft() const { return CPoint(left, top); }
    CPoint BottomRight() const { return CPoint(right, bottom); }
    constexpr bool IsRectEmpty() const { return right <= left || bottom <= top; }
    // Right and bottom edges are outside, as on Windows.
    constexpr bool PtInRect(POINT p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }

    void SetRect(int l, int t, int r, int b) { left = l; top = t; right = r; bottom = b; }
    void SetRectEmpty() { SetRect(0, 0, 0, 0); }
    void OffsetRect(int dx, int dy) { left += dx; right += dx; top += dy; bottom += dy; }
    void DeflateRect(int dx, int dy) { left += dx; right -= dx; top += dy; bottom -= dy; }
    void InflateRect(int dx, int dy) { DeflateRect(-dx, -dy); }

    QRect ToQRect() const { return QRect(left, top, Width(), Height()); }

    operator RECT*() { return this; }
    operator const RECT*() const { return this; }

    friend constexpr bool operator==(const CRect& a, const CRect& b)
    {
        return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
    }
};
