/*
 * A combo box with a flat look that draws its own items. The closed field, from paintEvent, and
 * the rows of the open list, from the delegate, both fill a DRAWITEMSTRUCT and go through
 * DrawItem, which paints the background and leaves the content to DrawSample. Two flags, one for
 * the open list and one for the mouse being over the control, decide how the frame and arrow
 * button are coloured. Items are identified by a number stored as their data, with -1 standing for
 * no item.
 */
#include "ChartWidgets/FlatComboBox.h"

#include "ArrowButton.h"

#include "platform/GdiColor.h"
#include "platform/GdiPen.h"
#include "platform/GdiRect.h"
#include "platform/GdiShapes.h"
#include "platform/SystemMetrics.h"

#include <QAbstractItemView>
#include <QPainter>
#include <QStyledItemDelegate>

namespace {

// Hands the drop list's items to the combo box's owner drawing.
class CPickerDelegate : public QStyledItemDelegate {
public:
    // The combo box is also the delegate's parent and deletes it, so the plain pointer stays valid
    // for the delegate's life.
    explicit CPickerDelegate(CFlatComboBox* combo) : QStyledItemDelegate(combo), m_pCombo(combo) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        DRAWITEMSTRUCT item;
        item.itemID = index.row();
        item.itemAction = ODA_DRAWENTIRE;
        item.itemState = (option.state & QStyle::State_Selected) ? ODS_SELECTED : 0;
        item.hDC = painter;
        item.rcItem = CRect(option.rect);
        item.itemData = m_pCombo->GetItemData(index.row());
        // DrawItem changes pen and brush, and the view uses the same painter for the rows that
        // follow.
        painter->save();
        m_pCombo->DrawItem(&item);
        painter->restore();
    }
    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        return QSize(m_pCombo->width(), m_pCombo->GetItemHeight());
    }

private:
    CFlatComboBox* m_pCombo;
};

// The tint of the highlight colour for a lit button: lightness raised part of the way to
// full, saturation cut.
COLORREF HighlightTint(double lighten, double saturation)
{
    QColor colour = ColorFromRef(GetSysColor(COLOR_HIGHLIGHT)).toHsl();
    const double l = colour.lightnessF();
    // With lightness 0.4 and lighten 0.5 the result is 0.4 + 0.6 * 0.5 = 0.7. It cannot pass 1
    // while lighten stays between 0 and 1.
    colour.setHslF(colour.hslHueF(), colour.hslSaturationF() * saturation, l + (1.0 - l) * lighten);
    return RefFromColor(colour);
}

} // namespace

CFlatComboBox::CFlatComboBox(QWidget* parent) : QComboBox(parent)
{
    setItemDelegate(new CPickerDelegate(this));
    setAttribute(Qt::WA_Hover);
    SetItemHeights(14);
}

CFlatComboBox::~CFlatComboBox() = default;

// Returns -1 for an index outside the list, so -1 should not be used as real data. An item added
// without data reads as 0.
DWORD_PTR CFlatComboBox::GetItemData(int index) const
{
    if (index < 0 || index >= count())
        return DWORD_PTR(-1);
    return DWORD_PTR(itemData(index).toLongLong());
}

int CFlatComboBox::AddItemWithData(const QString& text, DWORD_PTR data)
{
    // A drop-down list selects nothing until it is told to: Qt would select the first item.
    const int current = currentIndex();
    addItem(text, QVariant::fromValue(qlonglong(data)));
    if (current < 0)
        setCurrentIndex(-1);
    // addItem appends, so the last index is the new item's.
    return count() - 1;
}

// Selects the first item holding the data. Without a match it returns false and keeps the
// selection.
bool CFlatComboBox::SelectByData(DWORD_PTR data)
{
    for (int i = 0; i < count(); ++i) {
        if (GetItemData(i) == data) {
            setCurrentIndex(i);
            return true;
        }
    }
    return false;
}

DWORD_PTR CFlatComboBox::GetCurData() const
{
    return currentIndex() < 0 ? DWORD_PTR(-1) : GetItemData(currentIndex());
}

void CFlatComboBox::SetItemHeights(int height)
{
    m_nItemHeight = height;
    // The field and the frame around it: three pixels above and below, as a drop-down
    // list's window has them.
    setFixedHeight(height + 6);
    // Lays the list out again so that its rows ask the delegate for the new height.
    if (view())
        view()->doItemsLayout();
}

void CFlatComboBox::TakeParentFont()
{
    if (parentWidget())
        setFont(parentWidget()->font());
}

// Draws one item, for the list or the closed field. A disabled control skips the background fill
// and the selection colours and hands DrawSample a fixed grey.
void CFlatComboBox::DrawItem(LPDRAWITEMSTRUCT item)
{
    QPainter* dc = item->hDC;
    const CRect rect = item->rcItem;
    if (!isEnabled()) {
        dc->setPen(MakePen(PS_SOLID, 1, RGB(192, 192, 192)));
        dc->setBrush(MakeBrush(RGB(192, 192, 192)));
        DrawSample(item, FALSE, GetSysColor(COLOR_WINDOWTEXT), RGB(192, 192, 192));
        return;
    }
    if (item->itemAction & (ODA_DRAWENTIRE | ODA_SELECT)) {
        const bool selected = item->itemState & ODS_SELECTED;
        const COLORREF back = GetSysColor(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW);
        const COLORREF text = GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT);
        dc->setPen(MakePen(PS_SOLID, 1, back));
        dc->setBrush(MakeBrush(back));
        // The background must come before the sample, which is painted on top of it.
        Rectangle(dc, rect);
        DrawSample(item, selected, text, back);
        if (selected) {
            if (item->itemAction & ODA_FOCUS)
                DrawFocusRect(dc, rect);
            // Leaves here so that the focus rectangle is not drawn a second time below.
            return;
        }
    }
    if (item->itemAction & ODA_FOCUS)
        DrawFocusRect(dc, rect);
}

void CFlatComboBox::showPopup()
{
    // Set before the base class opens the list, so that the button is painted as open while the
    // list shows. hidePopup clears it after closing.
    m_bDropped = true;
    update();
    QComboBox::showPopup();
}

void CFlatComboBox::hidePopup()
{
    QComboBox::hidePopup();
    m_bDropped = false;
    update();
}

void CFlatComboBox::enterEvent(QEnterEvent* event)
{
    // The flag is set only where hover is tracked, and a repaint is asked for only when it
    // changes.
    if (TracksHover() && !m_bHot) {
        m_bHot = true;
        update();
    }
    QComboBox::enterEvent(event);
}

void CFlatComboBox::leaveEvent(QEvent* event)
{
    if (m_bHot) {
        m_bHot = false;
        update();
    }
    QComboBox::leaveEvent(event);
}

void CFlatComboBox::paintEvent(QPaintEvent*)
{
    QPainter dc(this);
    const int thumb = GetSystemMetrics(SM_CXHTHUMB);
    // Paints from back to front: the whole area, the item, then frame and button, which cover
    // anything the item drew beyond its rectangle.
    FillSolidRect(&dc, CRect(0, 0, width(), height()), GetSysColor(isEnabled() ? COLOR_WINDOW : COLOR_BTNFACE));
    DRAWITEMSTRUCT item;
    item.itemID = currentIndex();
    item.itemAction = ODA_DRAWENTIRE;
    // With the focus the closed field looks selected, but not while the list is open, where the
    // highlight belongs to a row.
    item.itemState = ODS_COMBOBOXEDIT | (hasFocus() && !m_bDropped ? ODS_SELECTED | ODS_FOCUS : 0);
    item.hDC = &dc;
    // Leaves room for the frame and the button. At width 100 with a button of 17 the item runs
    // from x = 3 to 81.
    item.rcItem = CRect(3, 3, width() - thumb - 2, height() - 3);
    item.itemData = GetItemData(currentIndex());
    // With nothing selected the field stays empty.
    if (item.itemID >= 0) {
        dc.save();
        DrawItem(&item);
        dc.restore();
    }
    DrawFlatLook(&dc);
}

void CFlatComboBox::DrawFlatLook(QPainter* dc)
{
    const int thumb = GetSystemMetrics(SM_CXHTHUMB);
    const bool enabled = isEnabled();
    // An open list lights the button even when hover is not tracked; a disabled control is never
    // lit.
    const bool lit = enabled && (m_bDropped || (TracksHover() && m_bHot));
    const CRect client(0, 0, width(), height());
    const CRect button(client.right - thumb, client.top, client.right, client.bottom);

    COLORREF face = GetSysColor(COLOR_3DFACE);
    COLORREF frame = GetSysColor(COLOR_BTNSHADOW);
    if (lit) {
        frame = GetSysColor(COLOR_HIGHLIGHT);
        // Hovering gives the paler tint: lightness goes 70 per cent of the way to full, against 50
        // for an open list.
        face = m_bDropped ? HighlightTint(0.5, 0.5) : HighlightTint(0.7, 0.43);
    }
    FillSolidRect(dc, button, face);
    Draw3dRect(dc, button, frame, frame);
    const COLORREF arrow = !enabled ? GetSysColor(COLOR_GRAYTEXT)
                           : m_bDropped ? RGB(240, 240, 240)
                                        : GetSysColor(COLOR_BTNTEXT);
    // Centres a mark 5 wide and 3 high: in a button of 17 by 20 it starts 6 from the left and 8
    // from the top.
    DrawSmallArrow(dc, button.left + (button.Width() - 5) / 2, button.top + (button.Height() - 3) / 2, arrow);

    const COLORREF outer = lit ? GetSysColor(COLOR_HIGHLIGHT) : GetSysColor(COLOR_BTNSHADOW);
    Draw3dRect(dc, client, outer, outer);
    CRect inside = client;
    inside.DeflateRect(1, 1);
    inside.right -= thumb;
    const COLORREF inner = GetSysColor(enabled ? COLOR_WINDOW : COLOR_BTNFACE);
    Draw3dRect(dc, inside, inner, inner);
    // Fills the column just left of the button. At width 100 with a button of 17 that is x = 82,
    // and the button starts at 83. It runs the full height, so it also cuts through the outer
    // frame drawn above and must come after it.
    FillSolidRect(dc, inside.right, client.top, 1, client.Height(), inner);
}
