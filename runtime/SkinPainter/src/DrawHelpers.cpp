/*
 * Mixes colours and draws blurred points, gradients and arrows on a QPainter through static
 * functions. The one static instance fills in a gradient function pointer during start-up, and
 * from then on that pointer chooses between the fast gradient and one drawn strip by strip. The
 * six-argument GradientFill hands a prepared mesh to the pointer; the five-argument one takes a
 * rectangle and picks a solid, fast or slow fill. Triangle puts the painter's pen and brush back,
 * while ExcludeCorners leaves its new clip in place for the caller.
 */
#include "SkinPainter/DrawHelpers.h"

#include "CommonKit/RealRect.h"
#include "platform/GdiColor.h"
#include "platform/GdiPen.h"
#include "platform/GdiRect.h"
#include "platform/GdiShapes.h"

#include <QGuiApplication>
#include <QPaintDevice>
#include <QPainter>
#include <QScreen>

#include <algorithm>

// Plain zero-initialised data first: the constructor of m_instance sets them.
int CDrawHelpers::m_bTryInit = 0;
HMODULE CDrawHelpers::m_hMsImgDll = nullptr;
PFN_GradientFill CDrawHelpers::m_pfnFastGradientFill = nullptr;
CDrawHelpers CDrawHelpers::m_instance;

namespace {

// The low 8 bits of a truncated channel value; anything above 255 is 255.
int ClampHigh(int value)
{
    return value > 255 ? 255 : (value & 0xFF);
}

COLOR16 Wide(int channel)
{
    // Moves an 8-bit channel into the high byte of the 16-bit value that TRIVERTEX holds: 255
    // becomes 65280.
    return COLOR16(channel * 256);
}

} // namespace

CDrawHelpers::CDrawHelpers()
{
    // The flag limits the assignment to the first construction, so a later instance doesn't
    // overwrite a pointer that was set to null meanwhile. The leading :: is needed because the
    // plain name finds the class's own overloads.
    if (m_bTryInit == 0)
        m_pfnFastGradientFill = &::GradientFill;
    m_bTryInit = 1;
}

CDrawHelpers::CDrawHelpers(const CDrawHelpers&) {}

CDrawHelpers& CDrawHelpers::operator=(const CDrawHelpers&)
{
    return *this;
}

CDrawHelpers::~CDrawHelpers() = default;

COLORREF CDrawHelpers::BlendColors(COLORREF clrA, COLORREF clrB, float t)
{
    auto mix = [t](int a, int b) { return ClampHigh(int(float(b) * (1.0f - t) + float(a) * t)); };
    return RGB(mix(GetRValue(clrA), GetRValue(clrB)), mix(GetGValue(clrA), GetGValue(clrB)),
               mix(GetBValue(clrA), GetBValue(clrB)));
}

// Scales each channel by the share that is left: 20 percent turns 128 into 102.4, stored as 102.
// Above 100 percent the factor is negative and the lower bound holds the result at 0.
COLORREF CDrawHelpers::DarkColor(COLORREF clr, int nPercent)
{
    const double factor = 1.0 - nPercent / 100.0;
    auto dark = [factor](int channel) { return int(std::max(channel * factor, 0.0)) & 0xFF; };
    return RGB(dark(GetRValue(clr)), dark(GetGValue(clr)), dark(GetBValue(clr)));
}

COLORREF CDrawHelpers::LightColor(COLORREF clr, int nPercent)
{
    // One increment, taken from red, is added to all three channels, and each sum stops at 255.
    // RGB(200, 0, 250) at 50 percent has an increment of 27.5 and gives RGB(227, 27, 255).
    const double delta = (255 - GetRValue(clr)) * nPercent / 100.0;
    auto light = [delta](int channel) { return int(std::min(channel + delta, 255.0)); };
    return RGB(light(GetRValue(clr)), light(GetGValue(clr)), light(GetBValue(clr)));
}

COLORREF CDrawHelpers::MixColor(COLORREF clrA, COLORREF clrB)
{
    return RGB((GetRValue(clrA) + GetRValue(clrB)) / 2, (GetGValue(clrA) + GetGValue(clrB)) / 2,
               (GetBValue(clrA) + GetBValue(clrB)) / 2);
}

// Reads pts in pairs, a pixel followed by the offset to its neighbour, and writes the mean of the
// two to the pixel. A last point without a partner is ignored. Pairs are handled in order, so a
// later pair can read a pixel that an earlier one has changed.
void CDrawHelpers::BlurPoints(QPainter* pDC, POINT* pts, int n)
{
    if (!pDC || !pts)
        return;
    for (int i = 0; i + 1 < n; i += 2) {
        const POINT at = pts[i];
        const POINT offset = pts[i + 1];
        const COLORREF neighbour = GetPixel(pDC, at.x + offset.x, at.y + offset.y);
        const COLORREF own = GetPixel(pDC, at.x, at.y);
        // Only pixels that can be read are blurred (a painter on an image).
        if (neighbour == CLR_INVALID || own == CLR_INVALID)
            continue;
        SetPixel(pDC, at.x, at.y, MixColor(own, neighbour));
    }
}

void CDrawHelpers::ExcludeCorners(QPainter* pDC, CRect rc)
{
    if (!pDC || !pDC->isActive())
        return;
    // Without a clip there is no region to subtract from, so the visible box serves as the
    // starting one.
    QRegion region = pDC->hasClipping() ? pDC->clipRegion() : QRegion(GetClipBox(pDC).ToQRect());
    region -= QRect(rc.left, rc.top, 1, 1);
    region -= QRect(rc.right - 1, rc.top, 1, 1);
    region -= QRect(rc.left, rc.bottom - 1, 1, 2);
    region -= QRect(rc.right - 1, rc.bottom - 1, 1, 2);
    pDC->setClipRegion(region);
}

// With a null hdc the primary screen is asked instead. Depths of 1 to 8 bits count as low; a depth
// of 0, a painter without a device or a missing screen does not.
BOOL CDrawHelpers::IsLowResolution(HDC hdc)
{
    int depth = 0;
    if (hdc) {
        if (!hdc->device())
            return FALSE;
        depth = hdc->device()->depth();
    } else {
        const QScreen* screen = QGuiApplication::primaryScreen();
        if (!screen)
            return FALSE;
        depth = screen->depth();
    }
    return depth >= 1 && depth <= 8;
}

BOOL CDrawHelpers::GradientFill(HDC hdc, TRIVERTEX* vertices, ULONG nVertices, void* mesh, ULONG nMesh, ULONG nMode)
{
    if (!m_pfnFastGradientFill)
        return FALSE;
    return m_pfnFastGradientFill(hdc, vertices, nVertices, mesh, nMesh, nMode);
}

void CDrawHelpers::GradientFill(QPainter* pDC, RECT* pRect, COLORREF clrStart, COLORREF clrEnd, BOOL bHorz)
{
    if (!pDC || !pRect || CRect(*pRect).IsRectEmpty())
        return;
    // Both cases need one colour only, and the start colour is used for the whole rectangle.
    if (IsLowResolution(pDC) || clrStart == clrEnd) {
        FillSolidRect(pDC, *pRect, clrStart);
        return;
    }
    if (m_pfnFastGradientFill)
        GradientFillFast(pDC, pRect, clrStart, clrEnd, bHorz);
    else
        GradientFillSlow(pDC, pRect, clrStart, clrEnd, bHorz);
}

void CDrawHelpers::GradientFillFast(QPainter* pDC, RECT* pRect, COLORREF clrStart, COLORREF clrEnd, BOOL bHorz)
{
    TRIVERTEX vertices[2] = {
        {pRect->left, pRect->top, Wide(GetRValue(clrStart)), Wide(GetGValue(clrStart)), Wide(GetBValue(clrStart)), 0},
        {pRect->right, pRect->bottom, Wide(GetRValue(clrEnd)), Wide(GetGValue(clrEnd)), Wide(GetBValue(clrEnd)), 0},
    };
    // The mesh names the two vertices by index: 0 is the top left corner in the start colour, 1
    // the bottom right in the end colour.
    GRADIENT_RECT mesh{0, 1};
    GradientFill(pDC, vertices, 2, &mesh, 1, bHorz ? GRADIENT_FILL_RECT_H : GRADIENT_FILL_RECT_V);
}

void CDrawHelpers::GradientFillSlow(QPainter* pDC, RECT* pRect, COLORREF clrStart, COLORREF clrEnd, BOOL bHorz)
{
    const CRect full(*pRect);
    // The lower bound of 1 keeps the divisions below valid if this is called directly with an
    // empty rectangle.
    const float w = float(std::max(full.Width(), 1));
    const float h = float(std::max(full.Height(), 1));
    const CRect clip = GetClipBox(pDC);
    // Only the visible strips are drawn, or the whole rectangle if the clip box is empty. The
    // colours are still measured from the full rectangle, so a clipped gradient matches the same
    // columns of an unclipped one.
    const QRect area = clip.IsRectEmpty() ? full.ToQRect() : clip.ToQRect().intersected(full.ToQRect());
    if (area.isEmpty())
        return;
    if (bHorz) {
        for (int x = area.left(); x < area.left() + area.width(); ++x) {
            // The weight of the start colour falls from 1 at the left edge. With a width of 20,
            // column 10 has 0.5 and the last column, 19, has 0.05, so the end colour is approached
            // but not reached.
            const COLORREF color = BlendColors(clrStart, clrEnd, 1.0f - float(x - full.left) / w);
            FillSolidRect(pDC, x, area.top(), 1, area.height(), color);
        }
    } else {
        for (int y = area.top(); y < area.top() + area.height(); ++y) {
            const COLORREF color = BlendColors(clrStart, clrEnd, 1.0f - float(y - full.top) / h);
            FillSolidRect(pDC, area.left(), y, area.width(), 1, color);
        }
    }
}

void CDrawHelpers::Triangle(QPainter* pDC, RECT* pRect, COLORREF clr, CZoomRate& zoom, int bUp, int nMode)
{
    if (!pDC || !pRect)
        return;
    const CRect r(*pRect);
    const double zx = zoom.m_dX;
    const double zy = zoom.m_dY;
    int left = 0;
    int top = 0;
    int right = 0;
    if (nMode == 0) {
        // Mode 0 centres a zoomed arrow. A 16 x 16 rectangle at zoom 1 gives left 5 and top 7, or
        // top 6 for a downward arrow; at zoom 2 left becomes 3.
        left = r.left + int((r.Width() - 5 * zx) * 0.5);
        top = r.top + r.Height() / 2 - 1;
        right = int(left + 5 * zx);
        if (!bUp)
            --top;
    } else if (nMode == 1) {
        // Mode 1 places the origin by fixed distances from the centre. Its width here is 6
        // whatever the rectangle, so the width check below does not stop it.
        const int centre = (r.left + r.right) / 2;
        left = centre - 4;
        right = centre + 2;
        top = (r.top + r.bottom) / 2 - 1;
    } else {
        left = r.left;
        top = r.top;
        right = r.right;
    }
    // Returning here, before the state guard, leaves the painter untouched.
    if (right - left <= 2)
        return;

    struct Unit {
        double x;
        double y;
    };
    // Corners on a grid 4 wide and 2 high, with the first repeated to close the outline. They are
    // multiplied by the zoom before the origin is added.
    static constexpr Unit kUp[4] = {{2, 0}, {0, 2}, {4, 2}, {2, 0}};
    static constexpr Unit kDown[4] = {{2, 2}, {4, 0}, {0, 0}, {2, 2}};
    const Unit* shape = bUp ? kUp : kDown;
    POINT points[4];
    for (int i = 0; i < 4; ++i)
        points[i] = POINT{LONG(shape[i].x * zx + left), LONG(shape[i].y * zy + top)};

    CDCStateGuard state(pDC);
    pDC->setBrush(MakeBrush(clr));
    pDC->setPen(MakePen(PS_SOLID, 1, clr));
    Polygon(pDC, points, 4);
}
