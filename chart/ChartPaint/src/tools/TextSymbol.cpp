// The text box and the symbol: the user's own text in the tool's font and colours, in a
// box the hit test and the pane's moves use.
#include "ChartPaint/ANALDraw.h"
#include "KeptPenAndBrush.h"

#include "ChartKernel/ColorUtil.h"
#include "ChartKernel/TextUtil.h"
#include "platform/GdiPen.h"
#include "platform/GdiText.h"

#include <QPainter>

namespace {

constexpr COLORREF kShadowColor = 0x7F7F7F;
// The symbol whose filled box ends a pixel further left than other symbols'.
const QString kBoxSymbol = QStringLiteral("▣");

CRect grown(CRect rect)
{
    rect.InflateRect(1, 1);
    return rect;
}

} // namespace

void CANALDraw::DrawTextString(QPainter* dc)
{
    if (m_strTextString.isEmpty())
        return;
    const KeptTextColours colours(*this, dc);
    SetChtDCFont(dc, m_textFont.strFontName, m_textFont.nFontSize, m_textFont.nFontWeight, m_textFont.nFontItalic);
    CRect& box = m_rcText_Sym_Rect;
    if (box.IsRectEmpty()) {
        const CRect measured = GetTextRect(dc, m_strTextString);
        m_ptDataPoint[1] = CPoint(measured.Width(), measured.Height());
        const CPoint anchor = m_ptDataPoint[0];
        box = CRect(anchor.x, anchor.y, anchor.x + measured.Width(), anchor.y + measured.Height());
    }

    if (m_nTextMemo == 1 && !box.IsRectEmpty()) {
        const KeptPenAndBrush kept(dc);
        dc->setPen(MakePen(PS_DOT, 1, m_crTextColor));
        const CPoint memo = m_ptDataPoint[2];
        CPoint start((box.left + box.right) / 2, (box.top + box.bottom) / 2);
        if (m_nFillRegion == 0) {
            dc->setBrush(Qt::NoBrush);
            if (m_nBorderShow == 1)
                Rectangle(dc, grown(box));
            const int middle = (box.left + box.right) / 2;
            start = memo.y > box.bottom ? CPoint(middle, box.bottom) : CPoint(middle, box.top);
        }
        Line(dc, start, memo);
        m_pANALElement->AddToolElement(start, memo, 0, ANAL_SHAPE_POLYLINE, ANAL_EXTEND_NONE);
    }

    if (m_nFillRegion == 1) {
        const KeptPenAndBrush kept(dc);
        dc->setPen(MakePen(PS_SOLID, 1, m_crBorderColor));
        dc->setBrush(MakeBrush(m_crBackColor));
        Rectangle(dc, grown(box));
        SetBkColor(dc, m_crBackColor);
        SetBkMode(dc, TRANSPARENT);
        dc->setPen(MakePen(PS_SOLID, 1, kShadowColor));
        Line(dc, box.left - 1, box.bottom + 1, box.right + 1, box.bottom + 1);
        Line(dc, box.right + 1, box.top - 1, box.right + 1, box.bottom + 1);
    } else {
        if (m_nBorderShow == 1) {
            const KeptPenAndBrush kept(dc);
            dc->setPen(MakePen(PS_SOLID, 1, m_crBorderColor));
            dc->setBrush(Qt::NoBrush);
            Rectangle(dc, grown(box));
        }
        keepTextVisible();
    }
    SetTextColor(dc, m_crTextColor);

    // One line is centred in its box; several start a pixel inside its corner.
    CRect text = box;
    const int gap = text.bottom - GetTextHeight(dc, m_strTextString) - text.top;
    if (gap >= 1 && GetCharCount(m_strTextString, QStringLiteral("\n")) == 0) {
        text.top += gap / 2;
        text.bottom -= gap / 2;
    } else {
        text.left += 1;
        text.top += 1;
    }
    DrawTextW(dc, m_strTextString, &text, DT_VCENTER);
    SetChtDCOldFont(dc);
}

void CANALDraw::DrawTextSymbol(QPainter* dc)
{
    const KeptTextColours colours(*this, dc);
    SetChtDCFont(dc, m_textFont.strFontName, m_textFont.nFontSize, m_textFont.nFontWeight, m_textFont.nFontItalic);
    const int height = GetTextHeight(dc, m_strTextString);
    const int width = GetTextWidth(dc, m_strTextString);
    const CPoint anchor = m_ptDataPoint[0];
    CRect& box = m_rcText_Sym_Rect;
    box = CRect(anchor.x - width / 2, anchor.y, anchor.x + 1 + width / 2, anchor.y + height);

    CRect frame = box;
    if (m_nFillRegion == 1) {
        frame = CRect(box.left - 1, box.top - 1, box.right + (m_strTextString == kBoxSymbol ? 1 : 2), box.bottom + 1);
        const KeptPenAndBrush kept(dc);
        dc->setPen(MakePen(PS_SOLID, 1, m_crTextColor));
        dc->setBrush(MakeBrush(m_crBackColor));
        Rectangle(dc, frame);
        SetBkColor(dc, m_crBackColor);
        SetBkMode(dc, TRANSPARENT);
    }
    if (m_bANALCompareBase == 1 && m_bANALSelected == 1) {
        const KeptPenAndBrush kept(dc);
        dc->setPen(MakePen(PS_DOT, 1, m_crTextColor));
        const int middle = (frame.left + frame.right) / 2;
        Line(dc, middle, m_rcANALRegion.top, middle, m_rcANALRegion.bottom);
    } else {
        keepTextVisible();
    }
    SetTextColor(dc, m_crTextColor);

    CRect text = box;
    const int gap = text.bottom - height - text.top;
    if (gap > 0 && GetCharCount(m_strTextString, QStringLiteral("\n")) == 0) {
        text.top += gap / 2;
        text.bottom -= gap / 2;
    }
    DrawTextW(dc, m_strTextString, &text, DT_LEFT);
    SetChtDCOldFont(dc);
}
