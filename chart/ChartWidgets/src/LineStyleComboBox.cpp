/*
 * Offers pen styles in a combo box and draws each entry as a sample line. An entry's data is the
 * style number itself, which selection, lookup and drawing all rely on. The drawing hook stores
 * the colours it is given before it calls the line routine, which reads them from the members.
 */
#include "ChartWidgets/LineStyleComboBox.h"

#include "platform/GdiPen.h"
#include "platform/GdiShapes.h"
#include "platform/GdiText.h"

#include <QPainter>

namespace {
constexpr DWORD kHideStyle = 5;
}

CLineStyleComboBox::CLineStyleComboBox(QWidget* parent) : CFlatComboBox(parent) {}

int CLineStyleComboBox::AddLineStyle(DWORD style)
{
    return AddItemWithData(QString::number(style), style);
}

void CLineStyleComboBox::SetDefaultLineStyles(int withHide, int itemHeight)
{
    TakeParentFont();
    clear();
    // These are the GDI pen styles from PS_SOLID to PS_DASHDOTDOT, so the data can go straight to
    // MakePen.
    for (DWORD style = 0; style <= 4; ++style)
        AddLineStyle(style);
    if (withHide == 1)
        AddLineStyle(kHideStyle);
    SetItemHeights(itemHeight + 1);
}

DWORD CLineStyleComboBox::GetCurLineStyle() const
{
    return DWORD(GetCurData());
}

void CLineStyleComboBox::SetCurLineStyle(DWORD style)
{
    SelectByData(style);
}

void CLineStyleComboBox::DrawSample(LPDRAWITEMSTRUCT item, BOOL selected, COLORREF text, COLORREF background)
{
    m_crText = text;
    m_crBack = background;
    DrawLine(item, selected);
}

void CLineStyleComboBox::DrawLine(LPDRAWITEMSTRUCT item, BOOL)
{
    // Data of -1 means there is no entry to draw, as does an empty box.
    if (count() == 0 || DWORD(item->itemData) == DWORD(-1))
        return;
    QPainter* dc = item->hDC;
    const CRect& r = item->rcItem;
    const int style = int(item->itemData);
    if (style == int(kHideStyle)) {
        const QString word = QStringLiteral("Hide");
        const CSize extent = GetTextExtent(dc, word);
        SetBkMode(dc, OPAQUE);
        SetBkColor(dc, m_crBack);
        SetTextColor(dc, m_crText);
        // Centred by the text's measured height: a row of 20 with text 12 high starts it 4 pixels
        // down.
        ExtTextOut(dc, r.left + 3, r.top + (r.Height() - extent.cy) / 2, 0, nullptr, word, nullptr);
    }
    const int mid = (r.top + r.bottom) / 2;
    dc->setPen(MakePen(style, 1, m_crText));
    LineSegment(dc, r.left + 5, mid, r.right - 5, mid);
}
