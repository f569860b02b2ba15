#include "ScreenShell/HBand.h"

#include "Memory/MemoryImpl.h"
#include "platform/GdiColor.h"
#include "platform/Window.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

namespace {

constexpr int kBandItemBitmap = 10;
constexpr int kBandMoreBitmap = 129;
constexpr int kBandFont = 12;
constexpr int kBandFirstBandColor = 241;
// Ten virtual screens per state in the picture strip: normal, hover, selected.
constexpr int kBandCellsPerState = 10;
constexpr int kBandItemCells = 30;
constexpr int kBandGap = 5;
const QRect kBandFirstToolRect(0, 0, 100, 100);

QString bandScreenConfig(const char* key)
{
    return CMemoryImpl::GetConfig2(QStringLiteral("MainConfig"), QStringLiteral("ScreenConfig"),
                                   QString::fromLatin1(key));
}

// The text before the first separator, which is cut off together with it; the whole rest
// when there is none.
QString bandNextToken(QString& text, QChar separator)
{
    const qsizetype at = text.indexOf(separator);
    QString token = at < 0 ? text : text.left(at);
    text = at < 0 ? QString() : text.mid(at + 1);
    return token;
}

QString bandTrimmedRight(const QString& text)
{
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1).isSpace())
        --end;
    return text.left(end);
}

} // namespace

CHBand::CHBand(QWidget* parent, HWND owner)
    : QWidget(parent)
    , m_hOwner(owner)
{
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    ApplyTheme();
}

CHBand::~CHBand()
{
    if (QToolTip::isVisible() && m_bToolActive && underMouse())
        QToolTip::hideText();
    ClearItems();
}

void CHBand::SetItemSize()
{
    const double s = CMemoryImpl::m_fdpi;
    m_szItem = QSize(int(38 * s), int(34 * s));
}

void CHBand::ApplyTheme()
{
    m_font.FromID(kBandFont, 100.0 * CMemoryImpl::m_fdpi);
    // A missing More picture leaves the More width as it was.
    if (m_bmpMore.FromID(kBandMoreBitmap))
        m_nMoreWidth = m_bmpMore.GetWidth() / 3;
    for (int slot = 0; slot < 9; ++slot)
        m_colors[slot].FromID(kBandFirstBandColor + slot);
    m_bmpItems.FromID(kBandItemBitmap);
    SetItemSize();
    RecalcLayout();
}

int CHBand::CalcBandWidth()
{
    const double s = CMemoryImpl::m_fdpi;
    const int n = bandScreenConfig("VSNumDisp").toInt();
    if (n < 1)
        return int(30 * s);
    return int((n - 1) * 5 * s + 38 * s * n + int(30 * s));
}

void CHBand::LoadVirtualScreens()
{
    m_nDispMode = bandScreenConfig("VSDispMode").toInt();
    ClearItems();
    const int count = bandScreenConfig("VSNumDisp").toInt();
    QString names = bandScreenConfig("VSName");
    const QString label = CMemoryImpl::I18NScreen(QStringLiteral("VirtualScreen"));
    for (int i = 1; i <= count; ++i) {
        const QString head = QString::number(i - 1) + QLatin1Char('=') + label + QString::number(i) + QLatin1Char(';');
        QString caption;
        if (m_nDispMode != 0) {
            caption = QString::number(i);
        } else {
            caption = bandTrimmedRight(bandNextToken(names, QLatin1Char('|')));
            if (caption.isEmpty())
                caption = label + QString::number(i);
        }
        AddItem(head + caption, FALSE, FALSE);
    }
    update();
}

QString CHBand::ResetItems()
{
    ClearItems();
    LoadVirtualScreens();
    SetToolTipText(QStringLiteral("USER SPACE"), TRUE);
    update();
    return {};
}

bool CHBand::AddItem(const QString& description, BOOL flagA, BOOL flagB)
{
    // A separator record takes no place and draws nothing.
    if (description.startsWith(QLatin1String("-_")))
        return true;
    const qsizetype equals = description.indexOf(QLatin1Char('='));
    if (equals < 0)
        return false;
    auto* item = new CBandItem;
    item->key = description.left(equals);
    const QString rest = description.mid(equals + 1);
    item->state = flagA ? 1 : (flagB ? 3 : 0);
    const qsizetype semicolon = rest.indexOf(QLatin1Char(';'));
    if (semicolon >= 0) {
        item->tooltip = rest.left(semicolon);
        item->caption = rest.mid(semicolon + 1);
    } else {
        item->tooltip = item->caption = (!flagA && !flagB) ? item->key.mid(2, 4) : item->key;
    }
    m_arrItems.append(item);
    RecalcLayout();
    return true;
}

void CHBand::ClearItems()
{
    qDeleteAll(m_arrItems);
    m_arrItems.clear();
    m_nHover = m_nPressed = -1;
    m_nFirstHidden = -1;
    m_rcMore = QRect();
}

void CHBand::SetSelectedItem(int index)
{
    if (index == m_nSelected)
        return;
    m_nSelected = qMax(index, 0);
    update();
}

QRect CHBand::ItemRect(int index) const
{
    const int left = m_szItem.width() * index + kBandGap * index;
    return {left, 0, m_szItem.width(), m_szItem.height()};
}

void CHBand::RecalcLayout()
{
    m_nFirstHidden = -1;
    m_rcMore = QRect();
    const int right = width();
    for (int i = 0; i < m_arrItems.size(); ++i) {
        const QRect r = ItemRect(i);
        if (r.x() + r.width() + m_nMoreWidth > right) {
            m_nFirstHidden = i;
            m_rcMore = QRect(right - m_nMoreWidth - 2, r.y(), m_nMoreWidth, r.height());
            break;
        }
    }
    update();
}

int CHBand::HitTest(const QPoint& point) const
{
    for (int i = 0; i < m_arrItems.size(); ++i) {
        if (m_nFirstHidden != -1 && i >= m_nFirstHidden)
            break;
        if (ItemRect(i).contains(point))
            return i;
    }
    if (m_nFirstHidden != -1 && m_rcMore.contains(point))
        return kMore;
    return -1;
}

void CHBand::SetToolTipText(const QString& text, BOOL activate)
{
    if (text.isEmpty())
        return;
    if (!m_bToolCreated) {
        m_bToolCreated = true;
        m_rcTool = kBandFirstToolRect;
    }
    m_strToolText = text;
    m_bToolActive = activate != FALSE;
}

bool CHBand::event(QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return QWidget::event(event);
    const auto* help = static_cast<QHelpEvent*>(event);
    if (m_bToolActive && !m_strToolText.isEmpty() && m_rcTool.contains(help->pos()))
        QToolTip::showText(help->globalPos(), m_strToolText, this, m_rcTool);
    else
        QToolTip::hideText();
    return true;
}

void CHBand::TrackHover(const QPoint& point)
{
    if (m_arrItems.isEmpty())
        return;
    const int index = HitTest(point);
    if (index == m_nHover && !m_bPressed)
        return;
    if (m_bPressed) {
        // The pressed button looks pressed only while the mouse is back over it.
        if (index != -1)
            m_bPressedOver = index == m_nPressed;
    } else if (index != -1) {
        // The tool follows the button under the mouse.
        m_rcTool = index == kMore ? m_rcMore : ItemRect(index);
        m_strToolText = index == kMore ? QStringLiteral("More") : m_arrItems.at(index)->tooltip;
    }
    m_nHover = index;
    update();
}

void CHBand::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    if (!rect().contains(point)) {
        m_bTracking = false;
        return;
    }
    m_bTracking = true;
    TrackHover(point);
}

void CHBand::leaveEvent(QEvent*)
{
    m_bTracking = false;
    m_nHover = -1;
    update();
}

void CHBand::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_bPressed = true;
    const int index = HitTest(event->position().toPoint());
    if (index == -1) {
        m_nPressed = -1;
        m_bPressed = false;
        return;
    }
    m_bPressedOver = true;
    if (index == kMore) {
        // The More button only looks pressed; the hidden items have no list yet.
        m_nPressed = kMore;
        update();
        return;
    }
    if (index == m_nSelected)
        return;
    m_nSelected = index;
    m_nPressed = index;
    update();
    if (IsWindow(m_hOwner))
        SendMessage(m_hOwner, WM_COMMAND, kFirstCommand + UINT(index), 0);
}

void CHBand::mouseReleaseEvent(QMouseEvent* event)
{
    m_nPressed = -1;
    m_bPressed = false;
    update();
    QWidget::mouseReleaseEvent(event);
}

void CHBand::resizeEvent(QResizeEvent*)
{
    RecalcLayout();
}

int CHBand::ItemState(int index) const
{
    if (index == m_nSelected)
        return 2;
    return (index == m_nHover && !m_bPressed) ? 1 : 0;
}

int CHBand::MoreState() const
{
    if (m_bPressed)
        return m_nPressed == kMore && m_bPressedOver ? 2 : 0;
    return m_nHover == kMore ? 1 : 0;
}

void CHBand::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), ColorFromRef(m_colors[1].GetColor()));
    DrawItems(painter);
    DrawSeparators(painter);
}

void CHBand::DrawItems(QPainter& painter) const
{
    for (int i = 0; i < m_arrItems.size(); ++i) {
        if (m_nFirstHidden != -1 && i >= m_nFirstHidden)
            break;
        if (!m_arrItems.at(i)->key.startsWith(QLatin1Char('-')))
            DrawItem(painter, i, ItemState(i));
    }
    if (!m_rcMore.isEmpty())
        DrawMoreButton(painter, MoreState());
}

void CHBand::DrawItem(QPainter& painter, int index, int state) const
{
    // The strip has pictures for ten virtual screens; later items draw nothing.
    if (index < 0 || index >= m_arrItems.size() || index >= kBandCellsPerState)
        return;
    if (index == m_nSelected)
        state = 2;
    const int cell = index + kBandCellsPerState * state;
    m_bmpItems.Draw(&painter, cell, ItemRect(index).topLeft(), 0, 1, kBandItemCells);
}

void CHBand::DrawMoreButton(QPainter& painter, int state) const
{
    if (m_rcMore.isEmpty() || !m_bmpMore.GetSafeHandle())
        return;
    m_bmpMore.Draw(&painter, state, QPoint(m_rcMore.x(), 6), 0, 0, 3);
}

void CHBand::DrawSeparators(QPainter& painter) const
{
    const double s = CMemoryImpl::m_fdpi;
    painter.setPen(ColorFromRef(m_colors[0].GetColor()));
    for (int i = 0; i + 1 < m_arrItems.size(); ++i) {
        const QRect r = ItemRect(i);
        const int x = r.x() + r.width() + int(2 * s);
        if (!m_rcMore.isEmpty() && x >= m_rcMore.x())
            break;
        const int top = r.y() + int(7 * s);
        painter.drawLine(x, top, x, top + int(23 * s) - 1);
    }
}
