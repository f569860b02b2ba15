// The edit control's look: text margins, background and frame, and report printing.
#include "FormControls/StdEditCtrl.h"

#include "CommonKit/MemDC.h"
#include "ControlText.h"
#include "CtrlWindowOps.h"
#include "EditWindow.h"
#include "Memory/MemoryImpl.h"
#include "RuntimeInterfaces/IFormCtrl.h"
#include "RuntimeInterfaces/ISkinPainter.h"
#include "RuntimeInterfaces/PrintInfo.h"
#include "platform/GdiRect.h"
#include "platform/GdiText.h"

#include <QPainter>
#include <QWidget>

#include <cstdlib>

using namespace formcontrols;

namespace {

// Text insets: top (multi-line), left and right; the spin buttons' width.
constexpr int kTopInset = 6;
constexpr int kSideInset = 8;
constexpr int kSpinWidth = 23;
// The height assumed for the text when there is nothing to measure on.
constexpr int kUnmeasuredHeight = 10;

// The tag alone decides whether room is kept for spin buttons. Case is ignored, so "Spin" and
// "SPIN" both match, while a tag with anything added, such as "spin1", does not.
bool IsSpin(CCtrlBase& ctrl)
{
    return ctrl.GetTag().compare(QLatin1String("spin"), Qt::CaseInsensitive) == 0;
}
} // namespace

// Works out the rectangle the text may use inside the window and hands it to the edit.
// PaintBackground calls this on each painting, so the layout is touched only when it has to
// change. Without a painter the text height falls back to kUnmeasuredHeight.
void CStdEditCtrl::SetEditMargin(QPainter* dc)
{
    IEditWindow* edit = EditWindow();
    if (!edit)
        return;
    const CRect client(edit->Widget()->rect());
    const double dpi = CMemoryImpl::m_fdpi;
    int topInset = kTopInset;
    int leftInset = kSideInset;
    int rightInset = kSideInset;
    double spin = kSpinWidth * dpi;

    int measured = kUnmeasuredHeight;
    if (dc) {
        CDCStateGuard guard(dc);
        dc->setFont(m_ZoomFont.IsEmpty() ? m_Font.GetFont() : m_ZoomFont.GetFont());
        measured = TextHeight(dc, QStringLiteral("ABCD"));
    }
    int textHeight = measured + 1;
    if (m_pFormCtrl) {
        // The measured height is unzoomed, so the zoom and dpi factors come in here: 15 measured,
        // a zoom of 1.5 and a dpi factor of 1 give int(16 * 1.5) = 24.
        textHeight = int((measured + 1) * m_pFormCtrl->GetZoomRate().Min() * dpi);
        spin = Zoomed(*this, int(spin), 'x');
        topInset = Zoomed(*this, topInset, 'y');
        leftInset = Zoomed(*this, leftInset, 'x');
        rightInset = Zoomed(*this, rightInset, 'x');
    }
    // Three quarters of the spin width is added on the right, so text does not run under the
    // buttons. At dpi factor 1 without zoom that is int(23 * 3 / 4) = 17, for a right inset of 25.
    if (IsSpin(*this))
        rightInset += int(spin * 3 / 4);

    CRect format = client;
    // Multi-line text starts at a fixed inset; a single line is centred. A client height of 30 and
    // a text height of 16 put the top at 7. Text taller than the client gives a negative offset.
    format.top += m_bMultiLine ? topInset : (client.Height() - textHeight) / 2;
    format.right -= rightInset;
    format.bottom -= int(dpi);
    format.left += leftInset;

    // Laid out again only when the right edge moved: the other edges follow it.
    m_rcFormat = edit->GetFormatRect();
    const bool differs = format.left != m_rcFormat.left || format.top != m_rcFormat.top
                         || format.right != m_rcFormat.right || format.bottom != m_rcFormat.bottom;
    if (differs && std::abs(format.right - m_rcFormat.right) >= 1) {
        m_rcFormat = format;
        edit->SetFormatRect(format);
    }
}

void CStdEditCtrl::PaintBackground(QPainter* dc, const CRect& client)
{
    IEditWindow* edit = EditWindow();
    if (!edit)
        return;
    // The margins come first because painting is where a painter for measuring the font is at
    // hand.
    SetEditMargin(dc);
    const bool enabled = edit->Widget()->isEnabled();
    COLORREF back = m_BackColor;
    COLORREF text = m_ForeColor;
    // Disabled wins over read-only: it changes both colours, while read-only changes the
    // background and keeps the normal text colour.
    if (!enabled) {
        back = m_Color8;
        text = m_Color9;
    } else if (m_bReadOnly) {
        back = m_Color8;
    }
    // The edit gets the same background colour as the fill below, so text and surrounding area
    // match.
    edit->SetEditColors(back, text);
    FillSolidRect(dc, client, back);
}

void CStdEditCtrl::PaintFrame(QPainter* dc, const CRect& client)
{
    QWidget* window = GetEditWindow();
    if (!m_bBorder || !window)
        return;
    // A disabled control keeps its disabled frame even under the mouse, because that test comes
    // before the hover test.
    COLORREF frame = m_BorderColor;
    if (!window->isEnabled())
        frame = m_Color7;
    else if (m_bHover)
        frame = m_Color4;
    Draw3dRect(dc, client, frame, frame);
}

// ---- printing

CRect CStdEditCtrl::GetPrintEditRect(const CRect& rect, double scale)
{
    CRect text = rect;
    text.left = int(rect.left + kSideInset * scale);
    if (IsSpin(*this))
        text.right = int(rect.right - int(17 * scale + kSideInset) * scale);
    else
        text.right = int(rect.right - kSideInset * scale);
    text.bottom = int(rect.bottom - scale);
    return text;
}

int CStdEditCtrl::ReportGetMaxPage(int pageHeight)
{
    // The edit prints on the page of its bottom, so that page is the last it needs.
    return PageOfBottom(m_rcPrint, pageHeight) + 1;
}

void CStdEditCtrl::ReportPrint(QPainter* dc, CPrintInfo* info, int pageHeight, double scale, int, int printAll,
                               int textOnly)
{
    // Stored before the checks, so the scale is updated even when nothing is printed on this page.
    m_dPrintScale = scale;
    CRect rect;
    if (!dc || !m_bShow || !ReportTargetOnPage(m_rcPrint, info, pageHeight, scale, printAll, rect))
        return;
    CDCStateGuard guard(dc);
    dc->setFont(ScaledPrintFont(m_Font, scale));
    const CRect textRect = GetPrintEditRect(rect, scale);
    // A password prints as the window shows it.
    const QString text = ShownText();
    // Text-only printing draws black text straight on the page, leaving out the background fill.
    if (textOnly) {
        SetTextColor(dc, RGB(0, 0, 0));
        DrawPrintText(dc, textRect, text, scale);
        return;
    }
    SetTextColor(dc, m_ForeColor);
    // Declared after the guard and therefore destroyed before it, while the guard is still in
    // force on the painter.
    CMemDC memory(dc, rect.ToQRect());
    FillSolidRect(memory, rect, m_BackColor);
    SetBkMode(memory, TRANSPARENT);
    DrawPrintText(memory, textRect, text, scale);
}

void CStdEditCtrl::DrawPrintText(QPainter* dc, CRect rect, const QString& text, double scale)
{
    if (!m_pSkinPainter)
        return;
    const int format = AlignTextFormat(m_nAlign);
    // Text without a line break pair is drawn as one vertically centred line. Other text is drawn
    // piece by piece from the top, with a step of the text height plus 2. The rectangle is a copy,
    // so shifting it does not affect the caller.
    if (!HasLineBreakPair(text)) {
        m_pSkinPainter->DrawTextTransparent(dc, &rect, text, format | DT_SINGLELINE | DT_VCENTER, 0);
        return;
    }
    rect.OffsetRect(0, int(2 * scale));
    DrawTextPieces(dc, rect, text, format | DT_TABSTOP | DT_NOPREFIX, TextHeight(dc, text) + 2, 0);
}
