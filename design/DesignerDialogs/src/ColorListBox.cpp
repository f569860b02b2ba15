#include "ColorListBox.h"

#include <QColorDialog>
#include <QPainter>
#include <QStyledItemDelegate>

namespace {

constexpr int kColorRole = Qt::UserRole;
constexpr int kIdRole = Qt::UserRole + 1;

CColorListBox::ColorChooser& Chooser()
{
    static CColorListBox::ColorChooser chooser;
    return chooser;
}

// One row: highlight or window colour behind, swatch outlined and filled with the row's
// colour, texts on one line, vertically centred.
class ColorRowDelegate : public QStyledItemDelegate {
public:
    explicit ColorRowDelegate(CColorListBox* list) : QStyledItemDelegate(list), m_list(list) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const QRect r = option.rect;
        const bool selected = option.state & QStyle::State_Selected;
        const QPalette& palette = option.palette;
        painter->save();
        painter->fillRect(r, selected ? palette.highlight() : palette.base());
        painter->setPen(selected ? palette.color(QPalette::HighlightedText) : palette.color(QPalette::Text));
        const QString text = index.data(Qt::DisplayRole).toString();
        const QColor color = index.data(kColorRole).value<QColor>();
        const int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine;
        QRect swatch;
        if (m_list->GetMode() == 1) {
            painter->drawText(QRect(QPoint(r.left() + 2, r.top()), QPoint(r.left() + 29, r.bottom())),
                              Qt::AlignRight | Qt::AlignVCenter, QString::number(index.row()));
            swatch = QRect(QPoint(r.left() + 34, r.top() + 2), QPoint(r.left() + 53, r.bottom() - 2));
            const QStringList parts = text.split(QLatin1Char('\t'));
            painter->drawText(QRect(QPoint(r.left() + 62, r.top()), QPoint(r.right() - 120, r.bottom())), flags,
                              parts.value(0));
            painter->drawText(QRect(QPoint(r.right() - 118, r.top()), r.bottomRight()), flags, parts.value(1));
        } else {
            swatch = QRect(QPoint(r.left() + 2, r.top() + 2), QPoint(r.left() + 19, r.bottom() - 2));
            painter->drawText(QRect(QPoint(r.left() + 22, r.top()), r.bottomRight()), flags, text);
        }
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(swatch);
        painter->fillRect(swatch.adjusted(1, 1, 0, 0), color);
        painter->restore();
    }
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        return QSize(QStyledItemDelegate::sizeHint(option, index).width(), 18);
    }

private:
    CColorListBox* m_list;
};

} // namespace

CColorListBox::CColorListBox(QWidget* parent) : QListWidget(parent)
{
    setItemDelegate(new ColorRowDelegate(this));
    setUniformItemSizes(true);
}

void CColorListBox::SetMode(int mode)
{
    m_nMode = mode;
    viewport()->update();
}

int CColorListBox::AddRow(const QString& text, const QColor& color)
{
    InsertRow(count(), text, color);
    return count() - 1;
}

void CColorListBox::InsertRow(int row, const QString& text, const QColor& color)
{
    auto* item = new QListWidgetItem(text);
    item->setData(kColorRole, color);
    item->setData(kIdRole, -1);
    insertItem(row, item);
}

QColor CColorListBox::RowColor(int row) const
{
    const QListWidgetItem* it = item(row);
    return it ? it->data(kColorRole).value<QColor>() : QColor();
}

void CColorListBox::SetRowColor(int row, const QColor& color)
{
    if (QListWidgetItem* it = item(row))
        it->setData(kColorRole, color);
}

void CColorListBox::SetRowId(int row, int id)
{
    if (QListWidgetItem* it = item(row))
        it->setData(kIdRole, id);
}

int CColorListBox::RowId(int row) const
{
    const QListWidgetItem* it = item(row);
    return it ? it->data(kIdRole).toInt() : -1;
}

CColorListBox::ColorChooser CColorListBox::SetColorChooser(ColorChooser chooser)
{
    ColorChooser previous = Chooser();
    Chooser() = std::move(chooser);
    return previous;
}

bool CColorListBox::ChooseColor(QWidget* parent, QColor& color)
{
    if (Chooser())
        return Chooser()(parent, color);
    // The system colour dialog starts at black.
    const QColor chosen = QColorDialog::getColor(Qt::black, parent);
    if (!chosen.isValid())
        return false;
    color = chosen;
    return true;
}
