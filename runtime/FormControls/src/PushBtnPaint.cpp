// The push-button bar on screen and in reports: flat fills and centred texts in the
// colours of each button's state, and the mouse that hovers, presses and selects.
#include "FormControls/PushBtnCtrl.h"

#include "CommonKit/MemDC.h"
#include "ControlText.h"
#include "RuntimeInterfaces/IFormCtrl.h"
#include "RuntimeInterfaces/PrintInfo.h"
#include "platform/GdiColor.h"
#include "platform/GdiRect.h"
#include "platform/GdiText.h"

#include <QPainter>
#include <QWidget>

using namespace formcontrols;

namespace {

// The colours of one button in one state. Painting picks a set by state and hands it on whole, so
// text, face and border change together.
struct PushBtnColors {
    COLORREF text;
    COLORREF face;
    COLORREF border;
};

// The colour of a disabled bar's selected button: added as one integer, so that a
// channel above 0xCF carries into the next one.
constexpr COLORREF kPushBtnDisabledLift = 0x303030;

// The rectangle kept within a size from its own left and top.
CRect LimitPushBtnRect(CRect rect, int width, int height)
{
    // Limits the size and not the position: a button from 50 to 250 in a bar 150 wide becomes 50
    // to 200.
    if (rect.Width() > width)
        rect.right = rect.left + width;
    if (rect.Height() > height)
        rect.bottom = rect.top + height;
    return rect;
}

// A text rectangle lower than the text grows to it, the odd pixel upwards.
CRect GrowToPushBtnText(CRect rect, int textHeight)
{
    const int d = textHeight - rect.Height();
    if (d > 0) {
        // For a text of 16 in a rectangle 11 high, d is 5: the top moves up by 3 and the bottom
        // down by 2, which makes 16.
        rect.top -= d / 2 + d % 2;
        rect.bottom += d / 2;
    }
    return rect;
}

// The border is whatever the inner fill leaves of the outer one, so the order of the two fills
// matters and the inner rectangle sets the border's width.
void FillPushBtnFace(QPainter* dc, const CRect& outer, const CRect& inner, const PushBtnColors& colors)
{
    FillSolidRect(dc, outer, colors.border);
    FillSolidRect(dc, inner, colors.face);
}

// The text height must be measured with the font that is set on dc, as both callers do before
// their loops.
void DrawPushBtnText(QPainter* dc, CRect rect, int textHeight, const QString& text, COLORREF color)
{
    rect = GrowToPushBtnText(rect, textHeight);
    SetTextColor(dc, color);
    DrawText(dc, text, &rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

CRect ShrunkPushBtnRect(CRect rect, int by)
{
    rect.DeflateRect(by, by);
    return rect;
}

} // namespace

// ---- screen

void CPushBtnCtrl::OnPaint(QPainter* target, const CRect& client, bool enabled)
{
    CMemDC dc(target, client.ToQRect());
    // The zoomed font is preferred; the plain one serves until there is one.
    dc->setFont(m_ZoomFont.IsEmpty() ? m_Font.GetFont() : m_ZoomFont.GetFont());
    SetBkMode(dc, TRANSPARENT);
    const COLORREF formBack = m_pFormCtrl ? m_pFormCtrl->GetBackColor() : COLORREF(m_BackColor);
    FillSolidRect(dc, client, enabled ? formBack : COLORREF(m_Color8));
    // The height of the first text stands for all, as they share one font and one line.
    const int textHeight = GetTextExtent(dc, m_arrText.value(0)).cy;
    const int width = m_rcReal.Width();
    const int height = m_rcReal.Height();
    const int rects = int(m_arrRect.size());
    const int texts = int(m_arrText.size());

    // The selected button is left out here and painted last, so that its border lies over those of
    // its neighbours. The others need a rectangle and a text as well as an index below the count,
    // because the three can differ.
    for (int i = 0; i < m_nButtonCount; ++i) {
        if (i == m_nCurItem || i >= rects || i >= texts)
            continue;
        const CRect r = LimitPushBtnRect(m_arrRect.at(i).GetRect(), width, height);
        CRect outer = r;
        PushBtnColors colors{m_ForeColor, m_BackColor, m_BorderColor};
        // Disabled comes before hover, so a disabled bar does not react to the mouse in its
        // colours.
        if (!enabled) {
            colors = {m_Color9, m_Color8, m_Color7};
        } else if (m_bTracking && i == m_nHoverItem) {
            colors = {m_clrForeOver, m_clrBackOver, m_clrBorderOver};
        } else if (m_nHoverItem >= 0 && i == m_nHoverItem + 1) {
            // Where neighbours share a column, the hovered button's right border stays.
            outer.left = m_arrRect.at(i - 1).Right();
        }
        FillPushBtnFace(dc, outer, ShrunkPushBtnRect(outer, 1), colors);
        // Top and bottom both go up by one pixel: without margins a button from 0 to 23 gives -1
        // to 22, the same height but one higher.
        const CRect text(r.left + m_nLeftMargin, r.top + m_nTopMargin - 1, r.right - m_nRightMargin,
                         r.bottom - (m_nBottomMargin + 1));
        DrawPushBtnText(dc, text, textHeight, ShownText(i), colors.text);
    }

    if (m_nCurItem == -1 || m_nCurItem >= rects)
        return;
    const CRect own = m_arrRect.at(m_nCurItem).GetRect();
    const CRect inner = ShrunkPushBtnRect(LimitPushBtnRect(own, width, height), 1);
    PushBtnColors colors{m_clrForeSelect, m_clrBackSelect, m_clrBorderSelect};
    if (!enabled) {
        // A border of 0x0000D0 becomes 0x303100: 0xD0 + 0x30 is 0x100, which carries into the next
        // channel. Face and border get the same value, so the frame does not show.
        const COLORREF lifted = COLORREF(m_clrBorderSelect) + kPushBtnDisabledLift;
        colors = {m_Color9, lifted, lifted};
    } else if (m_bPressed) {
        // A press changes text and face but keeps the border of the selected state.
        colors = {m_clrForeDown, m_clrBackDown, m_clrBorderSelect};
    }
    FillPushBtnFace(dc, own, inner, colors);
    // A selected button without a text still shows its face.
    if (m_nCurItem < texts) {
        const CRect text(inner.left + m_nLeftMargin, inner.top + m_nTopMargin - 1, inner.right - m_nRightMargin,
                         inner.bottom - (m_nBottomMargin + 1));
        DrawPushBtnText(dc, text, textHeight, ShownText(m_nCurItem), colors.text);
    }
}

// ---- mouse

int CPushBtnCtrl::HitTest(CPoint point) const
{
    // Both edges count as inside and the first match wins: with buttons at 0 to 60 and 60 to 120,
    // x = 60 belongs to the first. Points in a gap or beside the buttons give -1.
    for (int i = 0; i < m_arrRect.size(); ++i) {
        const CRect r = m_arrRect.at(i).GetRect();
        if (point.x >= r.left && point.x <= r.right && point.y >= r.top && point.y <= r.bottom)
            return i;
    }
    return -1;
}

void CPushBtnCtrl::OnMouseMove(CPoint point)
{
    if (!m_bTracking) {
        // The window hears when the mouse leaves it from now on.
        m_bTracking = true;
        // Needed even if the hovered button stays the same: OnMouseLeave keeps m_nHoverItem, so
        // coming back onto that button is no change below, and this repaint alone brings its hover
        // colours back.
        RedrawNow();
    }
    const int hover = HitTest(point);
    if (hover != m_nHoverItem) {
        m_nHoverItem = hover;
        RedrawNow();
    }
}

// Ends the pressed look as well. Clearing m_bTracking is what takes the hover colours away, since
// OnPaint asks for it along with the index.
void CPushBtnCtrl::OnMouseLeave()
{
    m_bPressed = false;
    m_bTracking = false;
    RedrawNow();
}

void CPushBtnCtrl::OnLButtonDown(CPoint point)
{
    // Set before the selection is handled, so that the repaints below already use the pressed
    // colours.
    m_bPressed = true;
    const int hit = HitTest(point);
    // A press beside every button stays pressed until the button goes up.
    if (hit < 0)
        return;
    const int old = m_nCurItem;
    if (m_arrRect.size() > 1) {
        m_nCurItem = hit;
        if (m_nCurItem != old)
            RedrawNow();
    } else {
        // A lone button switches on and off.
        m_nCurItem = old == 0 ? -1 : 0;
        RedrawNow();
    }
    // Selection and link value are both set before the event, so its handler finds the new state.
    // The event comes with the press, not the release, and also for a button already selected:
    // pressing item 1 again sends 1 and 1.
    m_strLinkValue = QString::number(m_nCurItem);
    EventCall(QStringLiteral("OnClick"), nullptr, QStringLiteral("ii"), old, m_nCurItem);
}

// The selection was made at the press; the release just brings back the colours of the selected
// state.
void CPushBtnCtrl::OnLButtonUp()
{
    m_bPressed = false;
    RedrawNow();
}

void CPushBtnCtrl::OnSetFocus()
{
    IFormCtrl* top = m_pFormCtrl ? m_pFormCtrl->GetTopMostParent(nullptr) : nullptr;
    if (top)
        top->SetFocusCtrl(m_hWnd);
}

// ---- printing

int CPushBtnCtrl::ReportGetMaxPage(int pageHeight)
{
    // The bar prints on the page of its bottom, so that page is the last it needs.
    return PageOfBottom(m_rcPrint, pageHeight) + 1;
}

void CPushBtnCtrl::ReportPrint(QPainter* dc, CPrintInfo* info, int pageHeight, double scale, int, int printAll,
                               int)
{
    // Kept in a member because PrintReportText has no parameter for it and scales its rectangles
    // and margins with it.
    m_dPrintScale = scale;
    if (!dc || !info)
        return;
    const int page = PageOfBottom(m_rcPrint, pageHeight);
    // PageOfBottom counts from 0 and m_nCurPage from 1: a bar whose bottom is on page index 1
    // prints when the current page is 2. A hidden bar does not print even with printAll.
    if ((UINT(page + 1) != info->m_nCurPage && !printAll) || !m_bShow)
        return;
    const CRect target = ReportTarget(m_rcPrint, info->m_rectDraw, pageHeight, scale, page);
    CDCStateGuard guard(dc);
    dc->setFont(ScaledPrintFont(m_ZoomFont.IsEmpty() ? m_Font : m_ZoomFont, scale));
    SetTextColor(dc, RGB(0, 0, 0));
    PrintReportText(dc, target, page + 1, pageHeight, info);
}

// Follows the order of OnPaint, with the background first and the selected button last, but knows
// no hover, pressed or disabled state.
void CPushBtnCtrl::PrintReportText(QPainter* dc, const CRect& target, int, int, CPrintInfo*)
{
    // Drawn straight onto the printer, so that the report keeps its texts and edges sharp.
    const double s = m_dPrintScale;
    SetBkMode(dc, TRANSPARENT);
    FillSolidRect(dc, target, m_pFormCtrl ? m_pFormCtrl->GetBackColor() : COLORREF(m_BackColor));
    const int textHeight = GetTextExtent(dc, m_arrText.value(0)).cy;
    const int rects = int(m_arrRect.size());
    const int texts = int(m_arrText.size());
    auto placed = [&](int i) {
        const CRealRect& r = m_arrRect.at(i);
        // Each edge is scaled from the bar's own origin and not added up from sizes, so an edge
        // shared by two buttons lands on the same dot: 60 at scale 2.5 is 150 for both.
        const CRect at(target.left + int(r.Left() * s), target.top + int(r.Top() * s),
                       target.left + int(r.Right() * s), target.top + int(r.Bottom() * s));
        return LimitPushBtnRect(at, target.Width(), target.Height());
    };

    const PushBtnColors normal{m_ForeColor, m_BackColor, m_BorderColor};
    for (int i = 0; i < m_nButtonCount; ++i) {
        if (i == m_nCurItem || i >= rects || i >= texts)
            continue;
        const CRect r = placed(i);
        FillPushBtnFace(dc, r, ShrunkPushBtnRect(r, 1), normal);
        // The margins are design pixels and grow with the scale: a left margin of 3 at scale 2
        // puts the text 3 * 2 - 2 = 4 dots from the button's left edge.
        const CRect text(int(r.left + m_nLeftMargin * s - s), int(r.top + m_nTopMargin * s - s),
                         int(r.right - (m_nRightMargin * s + s)), int(r.bottom - (m_nBottomMargin * s + s)));
        DrawPushBtnText(dc, text, textHeight, ShownText(i), normal.text);
    }

    if (m_nCurItem == -1 || m_nCurItem >= rects)
        return;
    const CRect r = placed(m_nCurItem);
    const PushBtnColors selected{m_Color9, m_clrBackDown, m_clrBorderSelect};
    FillPushBtnFace(dc, r, ShrunkPushBtnRect(r, int(s)), selected);
    if (m_nCurItem < texts) {
        const CRect text(int(r.left + m_nLeftMargin - s), int(r.top + m_nTopMargin - s),
                         int(r.right - (m_nRightMargin + s)), int(r.bottom - (m_nBottomMargin + s)));
        DrawPushBtnText(dc, text, textHeight, ShownText(m_nCurItem), selected.text);
    }
}
