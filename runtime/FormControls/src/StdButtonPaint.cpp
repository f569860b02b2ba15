// The button control's face on screen and in reports.
#include "FormControls/StdButtonCtrl.h"

#include "CommonKit/MemDC.h"
#include "ControlText.h"
#include "CtrlWindowOps.h"
#include "RuntimeInterfaces/IFormCtrl.h"
#include "RuntimeInterfaces/ISkinPainter.h"
#include "RuntimeInterfaces/PrintInfo.h"
#include "platform/GdiColor.h"
#include "platform/GdiText.h"

#include <QPainter>
#include <QPolygon>

using namespace formcontrols;

namespace {

// Painter states and bitmap strip cells.
constexpr int kStateNormal = 1;
constexpr int kStateHot = 3;
constexpr int kStatePushed = 4;
// The focus value is added to a state of 1, 3 or 4, none of which has bit 8, so the sum keeps both
// facts apart: 1 + 8 = 9, 3 + 8 = 11, 4 + 8 = 12. DrawFace can therefore still find a pushed
// button with a bit test.
constexpr int kStateFocus = 8;
constexpr int kCellOver = 1;
constexpr int kCellPressed = 2;
constexpr int kCellDisabled = 3;
constexpr int kCellCount = 4;
// The corner triangle's size and its distance from the edges.
constexpr int kMarkerSize = 7;
constexpr int kMarkerInset = 2;

} // namespace

// Settles one set of colours, one strip cell and one painter state, then draws in layers: skin
// face, bitmap or text, corner marker. Pressed wins over hover, and disabled is applied last so
// that its colours and cell replace whatever was chosen before.
void CStdButtonCtrl::DrawItem(QPainter* target, const CRect& rect, bool pressed, bool focused, bool enabled)
{
    CMemDC dc(target, rect.ToQRect());
    COLORREF text = m_ForeColor;
    COLORREF face = m_BackColor;
    COLORREF border = m_BorderColor;
    int cell = 0;
    int state = kStateNormal;
    if (pressed) {
        cell = kCellPressed;
        state = kStatePushed;
        // Without m_bUseStateColor the button keeps its normal colours, and only the strip cell
        // and the painter state show the press.
        if (m_bUseStateColor) {
            text = m_clrForeHit;
            face = m_clrBackHit;
            border = m_clrBorderHit;
        }
    } else if (m_bHover) {
        cell = kCellOver;
        state = kStateHot;
        if (m_bUseStateColor) {
            text = m_clrForeOver;
            face = m_clrBackOver;
            border = m_clrBorderOver;
        }
    }
    if (focused)
        state += kStateFocus;
    // Only the colours and the cell change here; state keeps its pressed, hover and focus parts.
    if (!enabled) {
        cell = kCellDisabled;
        face = m_Color8;
        border = m_Color7;
        text = m_Color9;
    }
    SetTextColor(dc, text);
    // Without a skin painter nothing below runs, so a loaded bitmap and the marker are not drawn
    // either.
    if (!m_pSkinPainter)
        return;
    dc->setFont(m_ZoomFont.IsEmpty() ? m_Font.GetFont() : m_ZoomFont.GetFont());
    // DrawButton takes a pointer to a RECT it could change, so it gets a copy and the text and
    // marker are still placed by rect.
    RECT face_rect = rect;
    m_pSkinPainter->DrawButton(dc, &face_rect, face, border, m_pFormCtrl ? m_pFormCtrl->GetBackColor() : 0, state);
    DrawFace(dc, rect, cell, state);
    DrawMarker(dc, rect, Zoomed(*this, kMarkerSize, 'x'), kMarkerInset);
}

void CStdButtonCtrl::DrawFace(QPainter* dc, CRect rect, int cell, int state)
{
    // A loaded bitmap replaces the text.
    if (!m_Image.GetSafeHandle()) {
        DrawButtonText(dc, rect, state);
        return;
    }
    const QPoint topLeft(rect.left, rect.top);
    switch (m_nImageDrawType) {
    case 0:
        // Stretches one of the kCellCount cells of the strip over the button, the only draw type
        // here that uses cell.
        m_Image.Stretch(dc, cell, topLeft, rect.Size().ToQSize(), 0, 0, kCellCount);
        break;
    case 1: {
        // Centres the bitmap at its own size. With a left edge of 10, a width of 100 and a bitmap
        // 40 wide, x is 60 / 2 + 10 = 40. A larger bitmap gets a negative offset and overhangs
        // both sides.
        int x = (rect.Width() - m_Image.GetWidth()) / 2 + rect.left;
        int y = (rect.Height() - m_Image.GetHeight()) / 2 + rect.top;
        // A pushed button moves its bitmap one pixel right and down. The bit test also holds with
        // focus, as 12 & 4 is not zero, while hover (3) and hover with focus (11) do not match.
        if (state & kStatePushed) {
            ++x;
            ++y;
        }
        m_Image.Draw(dc, QPoint(x, y));
        break;
    }
    case 2:
        m_Image.Stretch(dc, topLeft, rect.Size().ToQSize());
        break;
    default:
        break;
    }
}

void CStdButtonCtrl::DrawButtonText(QPainter* dc, CRect rect, int state)
{
    if (!m_pSkinPainter)
        return;
    // The rectangle is passed by value, so the offsets below do not reach the caller's copy.
    const int format = AlignTextFormat(m_nAlign);
    const QString text = GetShownText();
    if (!HasLineBreakPair(text)) {
        rect.OffsetRect(0, 1);
        m_pSkinPainter->DrawTextTransparent(dc, &rect, text, format | DT_SINGLELINE | DT_VCENTER, state);
        return;
    }
    // Text with line breaks is not centred vertically: it starts 6 below the top, and each piece
    // gets the text height plus 2.
    rect.OffsetRect(0, 6);
    DrawTextPieces(dc, rect, text, format | DT_TABSTOP | DT_NOPREFIX, TextHeight(dc, text) + 2, state);
}

// Both size and inset are measured from the button's edge, so a leg of the triangle is size -
// inset long. With size 7, inset 2 and a corner at (0, 0), position 1 gives (2, 2), (7, 2) and (2,
// 7). Positions 1 to 4 are top left, bottom left, top right and bottom right.
void CStdButtonCtrl::DrawMarker(QPainter* dc, const CRect& rect, int size, int inset)
{
    const int l = rect.left;
    const int t = rect.top;
    const int r = rect.right;
    const int b = rect.bottom;
    QPolygon triangle;
    switch (m_nTriMarkerPos) {
    case 1:
        triangle << QPoint(l + inset, t + inset) << QPoint(l + size, t + inset) << QPoint(l + inset, t + size);
        break;
    case 2:
        triangle << QPoint(l + inset, b - size) << QPoint(l + inset, b - inset) << QPoint(l + size, b - inset);
        break;
    case 3:
        triangle << QPoint(r - inset, t + inset) << QPoint(r - size, t + inset) << QPoint(r - inset, t + size);
        break;
    case 4:
        triangle << QPoint(r - inset, b - size) << QPoint(r - inset, b - inset) << QPoint(r - size, b - inset);
        break;
    default:
        // Any other position means no marker, and the painter has not been touched yet.
        return;
    }
    dc->save();
    dc->setPen(Qt::NoPen);
    dc->setBrush(ColorFromRef(m_clrTriMarker));
    dc->drawPolygon(triangle, Qt::OddEvenFill);
    dc->restore();
}

// ---- printing

int CStdButtonCtrl::ReportGetMaxPage(int pageHeight)
{
    // The button prints on the page of its bottom, so that page is the last it needs.
    return PageOfBottom(m_rcReal, pageHeight) + 1;
}

void CStdButtonCtrl::ReportPrint(QPainter* dc, CPrintInfo* info, int pageHeight, double scale, int, int printAll,
                                 int textOnly)
{
    if (!dc || !info || !m_bShow || !m_pSkinPainter)
        return;
    const int page = PageOfBottom(m_rcReal, pageHeight);
    // PageOfBottom counts from 0 and m_nCurPage from 1, so a result of 0 prints on page 1. A
    // nonzero printAll skips this test. ReportGetMaxPage adds the same 1, and the two must stay in
    // step.
    if (UINT(page + 1) != info->m_nCurPage && !printAll)
        return;
    const CRect target = ReportTarget(m_rcReal, info->m_rectDraw, pageHeight, scale, page);
    CDCStateGuard guard(dc);
    dc->setFont(ScaledPrintFont(m_ZoomFont.IsEmpty() ? m_Font : m_ZoomFont, scale));
    // Text-only output is black text without face, bitmap or marker, even when the button has a
    // bitmap.
    if (textOnly) {
        SetTextColor(dc, RGB(0, 0, 0));
        DrawButtonText(dc, target, kStateNormal);
        return;
    }
    SetTextColor(dc, m_ForeColor);
    RECT face = target;
    m_pSkinPainter->DrawButton(dc, &face, m_BackColor, m_BorderColor, m_pFormCtrl ? m_pFormCtrl->GetBackColor() : 0,
                               kStateNormal);
    DrawFace(dc, target, 0, kStateNormal);
    // The products are cut to whole numbers: at scale 1.5 the size 7 becomes 10 and the inset 2
    // becomes 3.
    DrawMarker(dc, target, int(kMarkerSize * scale), int(kMarkerInset * scale));
}
