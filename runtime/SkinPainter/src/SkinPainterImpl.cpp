/*
 * Draws the parts of buttons, edits, combos, check boxes, radios, panels, tabs and text on the
 * caller's QPainter. Larger parts are made of smaller ones: a combo is an edit, then a button,
 * then an arrow. Order matters because each step paints over the one before, so fills come first
 * and frames, marks and arrows last. Changes to pen, brush or clip sit under a CDCStateGuard, and
 * the text methods put the background mode back themselves. Nothing is remembered between calls;
 * the shared members used here are constant colours.
 */
#include "SkinPainter/SkinPainterImpl.h"

#include "CommonKit/RealRect.h"
#include "SkinPainter/DrawHelpers.h"
#include "platform/GdiColor.h"
#include "platform/GdiPen.h"
#include "platform/GdiRect.h"
#include "platform/GdiShapes.h"
#include "platform/GdiText.h"
#include "platform/SystemMetrics.h"

#include <QPainter>

#include <vector>

// The colour of both the check mark and the radio dot, whatever colours the caller passes.
const COLORREF CSkinPainterImpl::m_clrIndicate = RGB(33, 165, 33);
const COLORREF CSkinPainterImpl::m_clWhite = RGB(255, 255, 255);
const COLORREF CSkinPainterImpl::m_clBlack = RGB(0, 0, 0);
const COLORREF CSkinPainterImpl::m_clHotColor = RGB(255, 177, 149);

namespace {

// Bits of nState, tested by masking, so one value can carry several: 0x28 is focus and checked
// together.
constexpr int kStateFocus = 0x08;
constexpr int kStateChecked = 0x20;
constexpr int kStatePushed = 0x04;

// A one-pixel pen of the colour and the hollow brush, as the frames are drawn.
void SelectFramePen(QPainter* dc, COLORREF color)
{
    dc->setPen(MakePen(PS_SOLID, 1, color));
    dc->setBrush(Qt::NoBrush);
}

} // namespace

CSkinPainterImpl::~CSkinPainterImpl() = default;

// The body fills the whole rectangle, so the border and the focus frame have to follow it. The
// pushed bit is handed on, but body and border ignore it, and a pushed button looks like a normal
// one.
void CSkinPainterImpl::DrawButton(QPainter* pDC, RECT* pRect, COLORREF clrFace, COLORREF clrBorder, COLORREF clrBack,
                                  int nState)
{
    DrawButtonBody(pDC, pRect, clrFace, nState & kStatePushed);
    DrawButtonBorder(pDC, pRect, clrFace, clrBorder, clrBack, nState & kStatePushed);
    DrawButtonDecoration(pDC, pRect, nState);
}

void CSkinPainterImpl::DrawButtonBody(QPainter* pDC, RECT* pRect, COLORREF clrFace, int)
{
    FillSolidRect(pDC, *pRect, clrFace);
}

void CSkinPainterImpl::DrawButtonBorder(QPainter* pDC, RECT* pRect, COLORREF, COLORREF clrBorder, COLORREF, int)
{
    CDCStateGuard state(pDC);
    // The hollow brush matters: the face is already painted, and a filled rectangle would cover
    // it.
    SelectFramePen(pDC, clrBorder);
    Rectangle(pDC, *pRect);
}

// Replaces the four corner pixels with clrCorner and softens the pixels diagonally inside them.
// Three of those get a lighter shade and the lower right one gets clrBase itself. Right and bottom
// are exclusive, hence the - 1 and - 2.
void CSkinPainterImpl::DrawButtonEdge(QPainter* pDC, RECT* pRect, COLORREF clrBase, COLORREF clrCorner)
{
    const CRect r(*pRect);
    SetPixel(pDC, r.left, r.top, clrCorner);
    SetPixel(pDC, r.right - 1, r.top, clrCorner);
    SetPixel(pDC, r.left, r.bottom - 1, clrCorner);
    SetPixel(pDC, r.right - 1, r.bottom - 1, clrCorner);
    // A base of RGB(100, 100, 100) rises by 46.5 and gives 146 in each channel.
    const COLORREF inner = CDrawHelpers::LightColor(clrBase, 30);
    SetPixel(pDC, r.left + 1, r.top + 1, inner);
    SetPixel(pDC, r.right - 2, r.top + 1, inner);
    SetPixel(pDC, r.left + 1, r.bottom - 2, inner);
    SetPixel(pDC, r.right - 2, r.bottom - 2, clrBase);
}

void CSkinPainterImpl::DrawButtonDecoration(QPainter* pDC, RECT* pRect, int nState)
{
    if (!(nState & kStateFocus))
        return;
    CRect focus(*pRect);
    // The copy is shrunk, so the caller's rectangle keeps its size for whatever is drawn next.
    focus.DeflateRect(2, 2);
    DrawFocusRect(pDC, focus);
}

void CSkinPainterImpl::DrawEdit(QPainter* pDC, RECT* pRect, COLORREF clrBack, COLORREF clrBorder, COLORREF clrParent,
                                int)
{
    FillSolidRect(pDC, *pRect, clrBack);
    // The border method ignores its face, parent and state arguments; only the border colour has
    // an effect here.
    DrawButtonBorder(pDC, pRect, clrBack, clrBorder, clrParent, 1);
}

void CSkinPainterImpl::DrawSpinButton(QPainter* pDC, RECT* pRect, int bUp, COLORREF clrFace, COLORREF clrBorder,
                                      COLORREF clrArrow, COLORREF clrParent, int nState, CZoomRate& zoom)
{
    DrawButton(pDC, pRect, clrFace, clrBorder, clrParent, nState);
    CDrawHelpers::Triangle(pDC, pRect, clrArrow, zoom, bUp, 0);
}

void CSkinPainterImpl::DrawCombo(QPainter* pDC, RECT* pRect, COLORREF clrBack, COLORREF clrBorder,
                                 COLORREF clrParent, int nState, CZoomRate& zoom)
{
    FillSolidRect(pDC, *pRect, clrBack);
    DrawEdit(pDC, pRect, clrBack, clrBorder, clrParent, nState);
    CRect button(*pRect);
    button.DeflateRect(2, 2);
    // The button is measured back from the right edge. In a field 60 wide it ends at 58 and starts
    // at 58 less the thumb width.
    button.left = button.right - GetSystemMetrics(SM_CXHTHUMB);
    // The drop button in the frame colour with an arrow in the field's colour.
    DrawButton(pDC, button, clrBorder, clrBorder, clrBack, nState);
    CDrawHelpers::Triangle(pDC, button, clrBack, zoom, 0, 0);
}

void CSkinPainterImpl::DrawComboArrow(QPainter* pDC, RECT* pRect, COLORREF clrArrow, int bUp, CZoomRate& zoom,
                                      int nMode)
{
    CDrawHelpers::Triangle(pDC, pRect, clrArrow, zoom, bUp, nMode);
}

void CSkinPainterImpl::DrawCheck(QPainter* pDC, RECT* pRect, COLORREF clrFace, COLORREF clrBorder, COLORREF clrBack,
                                 int nState)
{
    FillSolidRect(pDC, *pRect, clrBack);
    // The box is placed from the height alone, at a fixed distance from the painter's origin. A
    // height of 20 gives the middle 10 and a box from (2, 4) to (14, 16), 12 pixels each way.
    const int middle = (pRect->bottom - pRect->top) / 2;
    CRect box(2, middle - 6, 14, middle + 6);
    // Runs from the darker shade at the top to the lighter one at the bottom; FALSE selects the
    // vertical direction.
    CDrawHelpers::GradientFill(pDC, box, CDrawHelpers::DarkColor(clrFace, 20), CDrawHelpers::LightColor(clrFace, 20),
                               FALSE);

    CDCStateGuard state(pDC);
    SelectFramePen(pDC, clrBorder);
    Rectangle(pDC, box);
    if (!(nState & kStateChecked))
        return;
    pDC->setPen(MakePen(PS_SOLID, 1, m_clrIndicate));
    const int m = (box.top + box.bottom) / 2;
    const int c = (box.left + box.right) / 2 - 2;
    // Three strokes side by side thicken the mark. For a box from (2, 4) to (14, 16), m is 10 and
    // c is 6, so the first runs (4, 10), (6, 12), (12, 6), the second lies one pixel lower and the
    // third just inside.
    const POINT strokes[3][3] = {
        {{box.left + 2, m}, {c, box.bottom - 4}, {box.right - 2, box.top + 2}},
        {{box.left + 2, m + 1}, {c, box.bottom - 3}, {box.right - 2, box.top + 3}},
        {{box.left + 3, m}, {c, box.bottom - 5}, {box.right - 3, box.top + 2}},
    };
    for (const auto& stroke : strokes)
        Polyline(pDC, stroke, 3);
}

void CSkinPainterImpl::DrawRadio(QPainter* pDC, RECT* pRect, COLORREF, COLORREF, COLORREF clrBack, int nState)
{
    FillSolidRect(pDC, *pRect, clrBack);
    CDCStateGuard state(pDC);
    // Each step clips to its own ellipse within whatever the caller clipped to.
    const bool clipped = pDC->hasClipping();
    // Taken once, before the first ellipse: setClipRegion replaces the clip, so a later step that
    // read it from the painter would get the previous ellipse too.
    const QRegion callerClip = clipped ? pDC->clipRegion() : QRegion();
    auto fillEllipse = [&](const CRect& r, COLORREF color) {
        const QRegion ellipse = CreateEllipticRgn(r);
        pDC->setClipRegion(clipped ? callerClip.intersected(ellipse) : ellipse);
        FillSolidRect(pDC, r, color);
    };
    // Filled ellipses laid over each other make the ring. For a width of 14 the black one is 14
    // wide, the white one 12, which leaves a one-pixel ring, and the dot 8.
    CRect ring(*pRect);
    fillEllipse(ring, m_clBlack);
    ring.DeflateRect(1, 1);
    fillEllipse(ring, m_clWhite);
    if (nState & kStateChecked) {
        ring.DeflateRect(2, 2);
        fillEllipse(ring, m_clrIndicate);
    }
}

void CSkinPainterImpl::DrawPanel(QPainter* pDC, RECT* pRect, COLORREF clrBack, COLORREF, int nEdge)
{
    FillSolidRect(pDC, *pRect, clrBack);
    // DrawEdge works on a copy, so the caller's rectangle cannot change.
    CRect edge(*pRect);
    DrawEdge(pDC, edge, UINT(nEdge), BF_RECT);
}

void CSkinPainterImpl::DrawTab(QPainter* pDC, RECT* pRect, COLORREF clrFace, COLORREF clrBorder, COLORREF, int)
{
    CDCStateGuard state(pDC);
    pDC->setPen(MakePen(PS_SOLID, 1, clrFace));
    pDC->setBrush(MakeBrush(clrFace));
    // The rounded head is 6 high and the body starts 3 down, so the body covers the head's lower
    // corners and only the upper ones stay round. A tab of 6 rows or fewer gets no head.
    const CRect head(pRect->left, pRect->top, pRect->right, pRect->top + 6);
    if (head.bottom < pRect->bottom)
        RoundRect(pDC, head, 3, 3);
    CRect body(*pRect);
    body.top += 3;
    FillSolidRect(pDC, body, clrFace);
    // The same colour for both sides of the 3D frame makes it a flat outline.
    Draw3dRect(pDC, body, clrBorder, clrBorder);
}

void CSkinPainterImpl::DrawTabEx(QPainter* pDC, RECT* pRect, COLORREF clrFace, COLORREF clrLine, COLORREF, int)
{
    FillSolidRect(pDC, *pRect, clrFace);
    CDCStateGuard state(pDC);
    pDC->setPen(MakePen(PS_SOLID, 1, clrLine));
    const CRect r(*pRect);
    // Left, top and right; the bottom stays open where the tab joins its page.
    const POINT sides[] = {{r.left, r.bottom - 1}, {r.left, r.top}, {r.right, r.top}, {r.right, r.bottom}};
    Polyline(pDC, sides, 4);
    // A second line under the top edge makes that edge two pixels thick.
    LineSegment(pDC, r.left, r.top + 1, r.right, r.top + 1);
}

void CSkinPainterImpl::DrawTabHead(QPainter* pDC, RECT* pRect, COLORREF clrFace, int nOffset)
{
    CRect body(*pRect);
    // The first nOffset rows keep what was there before.
    body.top += nOffset;
    FillSolidRect(pDC, body, clrFace);
}

void CSkinPainterImpl::DrawRoundHead(QPainter* pDC, RECT* pRect, COLORREF clrBase, int nRadius)
{
    const COLORREF light = CDrawHelpers::LightColor(clrBase, 20);
    const COLORREF dark = CDrawHelpers::DarkColor(clrBase, 20);
    {
        CDCStateGuard state(pDC);
        pDC->setPen(Qt::NoPen);
        pDC->setBrush(MakeBrush(light));
        // The cap is drawn only if its full height of two radii ends above the bottom of the
        // rectangle.
        if (pRect->top + 2 * nRadius < pRect->bottom)
            RoundRect(pDC, CRect(pRect->left, pRect->top, pRect->right, pRect->top + 2 * nRadius), nRadius, nRadius);
    }
    CRect body(*pRect);
    // The body starts one radius down and covers the cap's lower half. Its gradient begins with
    // the cap's own light colour, so no seam shows between them.
    body.top += nRadius;
    CDrawHelpers::GradientFill(pDC, body, light, dark, FALSE);
}

void CSkinPainterImpl::DrawTextOpaque(QPainter* pDC, RECT* pRect, const QString& text, int nFormat, int)
{
    // SetBkMode returns the previous mode, which is put back after drawing.
    const int mode = SetBkMode(pDC, OPAQUE);
    DrawText(pDC, text, pRect, UINT(nFormat));
    SetBkMode(pDC, mode);
}

// Text that fits goes to DrawText with the caller's format. Wider text is placed character by
// character on a single line, where only the horizontal alignment bits of nFormat still count.
void CSkinPainterImpl::DrawTextTransparent(QPainter* pDC, RECT* pRect, const QString& text, int nFormat, int)
{
    const int mode = SetBkMode(pDC, TRANSPARENT);
    const CRect r(*pRect);
    const CSize extent = GetTextExtent(pDC, text);
    if (r.Width() >= extent.cx) {
        DrawText(pDC, text, pRect, UINT(nFormat));
    } else {
        // Squeeze: every character advances one pixel less than its own width. The array
        // is as long as the text, however long that is.
        const int count = int(text.size());
        std::vector<int> advances(size_t(count), 0);
        for (int i = 0; i < count; ++i)
            advances[size_t(i)] = GetTextExtent(pDC, QString(text.at(i))).cx - 1;
        // Squeezed text is centred vertically whatever nFormat says.
        const int dy = (r.Height() - extent.cy) / 2;
        int dx = 0;
        // Squeezing saves about one pixel per character, so count is added back to the free width.
        // Twelve characters that are 10 pixels too wide start 2 pixels in for DT_RIGHT and 1 for
        // DT_CENTER. A larger shortage makes dx negative, and ETO_CLIPPED then cuts off what
        // sticks out on the left.
        if (nFormat & DT_RIGHT)
            dx = (r.Width() - extent.cx) + count;
        else if (nFormat & DT_CENTER)
            dx = ((r.Width() - extent.cx) + count) / 2;
        ExtTextOut(pDC, r.left + dx, r.top + dy, ETO_CLIPPED, pRect, text, advances.data());
    }
    SetBkMode(pDC, mode);
}
