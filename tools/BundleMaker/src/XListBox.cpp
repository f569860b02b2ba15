#include "BundleMaker/XListBox.h"

#include <QApplication>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyledItemDelegate>

#include <algorithm>

namespace {

// The list's lines: one line of text, no decoration, coloured by the list's levels.
class LevelDelegate : public QStyledItemDelegate {
public:
    explicit LevelDelegate(CXListBox* list) : QStyledItemDelegate(list), m_list(list) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        m_list->DrawItem(painter, option, index.row());
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // Every line as wide as the widest so far: the list may then take all lines for
        // the same size and need not measure each again whenever one is added.
        const QFontMetrics metrics(option.font);
        return {std::max(m_list->Widest(), metrics.horizontalAdvance(index.data(Qt::DisplayRole).toString())),
                metrics.height()};
    }

private:
    CXListBox* m_list;
};

} // namespace

CXListBox::CXListBox(QWidget* parent) : QListWidget(parent)
{
    setItemDelegate(new LevelDelegate(this));
    setUniformItemSizes(true);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
}

QColor CXListBox::LevelColor(int level)
{
    switch (level) {
    case 1: return {255, 0, 0};
    case 3: return {0, 0, 255};
    case 4: return {255, 0, 255};
    case 5: return {255, 255, 0};
    default: return {0, 0, 0};
    }
}

void CXListBox::DrawItem(QPainter* painter, const QStyleOptionViewItem& option, int line) const
{
    const int level = LevelOf(line);
    const QListWidgetItem* entry = item(line);
    if (level < 0 || !entry)
        return;
    const QColor colour = LevelColor(level);
    const bool selected = option.state & QStyle::State_Selected;
    const QColor text = selected ? QColor::fromRgb(~colour.rgb() & 0xFFFFFF) : colour;
    const QColor background = selected ? QColor(Qt::black) : option.palette.color(QPalette::Base);
    painter->save();
    painter->fillRect(option.rect, background);
    if (option.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(option);
        focus.backgroundColor = background;
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, this);
    }
    painter->setPen(text);
    painter->setFont(option.font);
    painter->drawText(option.rect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, entry->text());
    // The painter's pen and font as they were before this line.
    painter->restore();
}

void CXListBox::SetNextLevel(int level)
{
    m_nextLevel = level;
}

int CXListBox::AddLine(const QString& text)
{
    // The level goes with its line, so that levels and lines stay in step.
    m_levels.append(m_nextLevel);
    addItem(text);
    const int border = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
    const int width = fontMetrics().horizontalAdvance(text) + 3 * border;
    if (width > m_widest) {
        m_widest = width;
        // The common line size grows with the widest line, and the scroll range with it.
        scheduleDelayedItemsLayout();
    }
    scrollToBottom();
    return count() - 1;
}

void CXListBox::ClearLines()
{
    clear();
    m_levels.clear();
    m_widest = 0;
}
