/*
 * Draws a combo box whose entries are painted by code instead of shown as text. The rows of the
 * list, through the delegate, and the closed box, through paintEvent, each fill an Item and pass
 * it to DrawItem, which paints the background and focus frame and leaves the entry to DrawContent.
 * The constructor adds no entries: Initialize has to run for that.
 */
#include "ChartSetup/PickerComboBase.h"

#include "platform/GdiColor.h"

#include <QPainter>
#include <QAbstractItemView>
#include <QProxyStyle>
#include <QStyleOptionComboBox>
#include <QStyledItemDelegate>
#include <QStylePainter>

namespace {

// Hands the list's entries to the picker's own drawing.
class PickerDelegate : public QStyledItemDelegate {
public:
    // The picker is also the delegate's parent and deletes it, so m_picker stays valid for as long
    // as the delegate lives.
    explicit PickerDelegate(const CPickerComboBase* picker) : QStyledItemDelegate(const_cast<CPickerComboBase*>(picker)), m_picker(picker) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        CPickerComboBase::Item item;
        item.rect = option.rect;
        item.index = index.row();
        item.selected = option.state & QStyle::State_Selected;
        item.focus = option.state & QStyle::State_HasFocus;
        item.enabled = (index.flags() & Qt::ItemIsEnabled) && (option.state & QStyle::State_Enabled);
        // Keeps the pen and brush set for one row from reaching the next.
        painter->save();
        m_picker->DrawItem(*painter, item);
        painter->restore();
    }

private:
    const CPickerComboBase* m_picker;
};

// The list drops down below the picker, a limited number of rows high, as a drop-down
// list does; the style's own pop-up would stand over the whole screen for a long palette.
class DropDownListStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override
    {
        if (hint == SH_ComboBox_Popup)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }
};

constexpr int kVisibleRows = 16;

} // namespace

CPickerComboBase::CPickerComboBase(QWidget* parent) : QComboBox(parent)
{
    setItemDelegate(new PickerDelegate(this));
    auto* style = new DropDownListStyle;
    // setStyle does not take ownership, so the picker becomes the style's parent to have it
    // deleted.
    style->setParent(this);
    setStyle(style);
    // Qt ignores this limit for a style that asks for the pop-up form, so it relies on the style
    // set above.
    setMaxVisibleItems(kVisibleRows);
    // The list was made under the former style, which scrolls without a bar.
    view()->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

CPickerComboBase::~CPickerComboBase() = default;

void CPickerComboBase::Initialize()
{
    // A repeated call adds no duplicate entries but does go back to the first one.
    if (!m_bInitialized) {
        AddEntries();
        m_bInitialized = true;
    }
    setCurrentIndex(0);
}

void CPickerComboBase::PreSubclassWindow()
{
    Initialize();
}

void CPickerComboBase::DrawItem(QPainter& painter, const Item& item) const
{
    QColor back;
    QColor text;
    if (item.selected) {
        back = QColor(0x80, 0x80, 0xFF);
        // Inverts the text colour and keeps its 24 colour bits: black 0x000000 becomes white
        // 0xFFFFFF.
        text = ColorFromRef(~GetSysColor(COLOR_WINDOWTEXT) & 0xFFFFFF);
    } else {
        back = ColorFromRef(GetSysColor(COLOR_WINDOW));
        text = ColorFromRef(GetSysColor(COLOR_WINDOWTEXT));
    }
    painter.fillRect(item.rect, back);
    if (item.focus) {
        painter.setPen(QPen(text, 0, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        // The outline is drawn one pixel past the given width and height; without the -1 it would
        // leave the item's rectangle.
        painter.drawRect(item.rect.adjusted(0, 0, -1, -1));
    }
    // With no current entry the index is -1, and only background and focus frame are drawn.
    if (item.index < 0)
        return;
    painter.setPen(text);
    DrawContent(painter, item, text);
}

void CPickerComboBase::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    // Emptied so that the style paints just the frame and arrow, not a text beneath the picker's
    // own drawing.
    option.currentText.clear();
    option.currentIcon = QIcon();
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    Item item;
    item.rect = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    item.index = currentIndex();
    item.focus = hasFocus();
    item.enabled = isEnabled();
    DrawItem(painter, item);
}
