#include "FormDialogs/ComboBoxMsg.h"

#include "Memory/MemoryImpl.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTime>

namespace {

int scaled(double value)
{
    return int(CMemoryImpl::m_fdpi * value);
}

// List items of one fixed height.
class FixedHeightDelegate : public QStyledItemDelegate {
public:
    FixedHeightDelegate(int* height, QObject* parent) : QStyledItemDelegate(parent), m_height(height) {}
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        if (*m_height > 0)
            size.setHeight(*m_height);
        return size;
    }

private:
    const int* m_height;
};

// The nearest frame window above the widget (a screen's frame or the main window); a
// dialog is none.
QWidget* parentFrame(QWidget* widget)
{
    for (QWidget* w = widget->parentWidget(); w; w = w->parentWidget()) {
        if (qobject_cast<QMdiSubWindow*>(w) || qobject_cast<QMainWindow*>(w))
            return w;
        if (w->isWindow())
            return nullptr;
    }
    return nullptr;
}

} // namespace

CComboBoxMsg::CComboBoxMsg(QWidget* parent) : QComboBox(parent)
{
    LoadThemeFont();
    m_clrBack.FromID(32);
    m_clrText.FromID(16);
    m_itemDelegate = new FixedHeightDelegate(&m_itemHeight, this);
    setItemDelegate(m_itemDelegate);
    setEditable(false);
    setFixedHeight(scaled(26));
}

CComboBoxMsg::~CComboBoxMsg() = default;

QString CComboBoxMsg::TimedLine(const QString& text, const QString& doneSuffix)
{
    return QTime::currentTime().toString(QStringLiteral("[HH:mm:ss] ")) + CompletedText(text, doneSuffix);
}

QString CComboBoxMsg::CompletedText(const QString& text, const QString& doneSuffix)
{
    return text.size() >= 2 && text.at(text.size() - 2) == u':' ? text + doneSuffix : text;
}

void CComboBoxMsg::AddMessage(const QString& line, char kind, bool shown)
{
    if (shown)
        hide();
    insertItem(0, line);
    if (count() > kMaxLines)
        removeItem(kMaxLines);
    setCurrentIndex(0);
    SetKindColor(kind);
    if (shown)
        show();
    update();
}

void CComboBoxMsg::LoadThemeFont()
{
    CFontRes standard;
    if (standard.FromID(0)) {
        standard.GetZoomFont(m_Font, CMemoryImpl::m_fdpi * 100.0);
        setFont(m_Font.GetFont());
    }
}

void CComboBoxMsg::RefreshTheme()
{
    LoadThemeFont();
    m_clrBack.FromID(32);
    m_clrText.FromID(409);
    update();
}

int CComboBoxMsg::KindColorId(char kind)
{
    struct KindColor {
        char kind;
        int colorId;
    };
    static constexpr KindColor kKindColors[] = {{'G', 409}, {'U', 409}, {'N', 56}, {'O', 53}, {'X', 99}};
    for (const KindColor& entry : kKindColors) {
        if (entry.kind == kind)
            return entry.colorId;
    }
    return 409;
}

void CComboBoxMsg::SetKindColor(char kind)
{
    m_clrText.FromID(KindColorId(kind));
    update();
}

void CComboBoxMsg::SetSelectionFieldHeight(int height)
{
    setFixedHeight(std::max(0, height) + 6);
}

QRect CComboBoxMsg::FieldRect() const
{
    QRect field = rect();
    const int minimum = scaled(26);
    if (field.height() < minimum)
        field.setHeight(minimum);
    return field;
}

QRect CComboBoxMsg::TextRect() const
{
    const QRect field = FieldRect();
    const int left = field.left() + scaled(4);
    const int right = field.left() + field.width() - int(2 * CMemoryImpl::m_fdpi);
    return QRect(left, field.top(), std::max(0, right - left), field.height());
}

void CComboBoxMsg::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(FieldRect(), m_clrBack.GetQColor());
    if (!m_Font.IsEmpty())
        painter.setFont(m_Font.GetFont());
    painter.setPen(m_clrText.GetQColor());
    painter.drawText(TextRect(), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, itemText(0));
}

void CComboBoxMsg::focusInEvent(QFocusEvent* event)
{
    QComboBox::focusInEvent(event);
    m_itemHeight = scaled(20) - 6;
}

void CComboBoxMsg::mousePressEvent(QMouseEvent* event)
{
    // The field only shows the newest line: a left click keeps the list closed, and a
    // right click does nothing, as in a plain drop-down list.
    if (event->button() == Qt::LeftButton) {
        SetSelectionFieldHeight(scaled(26) - 6);
        event->accept();
        return;
    }
    if (event->button() == Qt::RightButton) {
        event->accept();
        return;
    }
    QComboBox::mousePressEvent(event);
}

void CComboBoxMsg::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton)
        showPopup();
    event->accept();
}

void CComboBoxMsg::resizeEvent(QResizeEvent* event)
{
    QComboBox::resizeEvent(event);
    SetSelectionFieldHeight(scaled(26) - 6);
}

void CComboBoxMsg::keyPressEvent(QKeyEvent* event)
{
    // Under a screen's frame, Escape belongs to the frame.
    if (event->key() == Qt::Key_Escape) {
        if (QWidget* frame = parentFrame(this)) {
            QKeyEvent copy(event->type(), event->key(), event->modifiers(), event->text());
            QCoreApplication::sendEvent(frame, &copy);
            event->accept();
            return;
        }
    }
    QComboBox::keyPressEvent(event);
}
