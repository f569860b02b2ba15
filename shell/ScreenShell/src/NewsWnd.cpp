// The ticker bar's drop-down list: its data from the ticker that opened it, its place
// above that ticker, scrolling, hovering and the clicks that open a row's screen.
#include "ScreenShell/NewsWnd.h"

#include "ScreenShell/ShellGlobals.h"
#include "ScreenShell/TickerBar.h"
#include "ScreenShell/TickerBase.h"

#include "Memory/MemoryImpl.h"
#include "RuntimeInterfaces/IApplication.h"
#include "RuntimeInterfaces/IField.h"

#include <QApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyle>
#include <QWheelEvent>

namespace {

constexpr int kNewsTextColor = 310;

} // namespace

CNewsWnd::CNewsWnd(QWidget* parent) : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint)
{
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_pScroll = new QScrollBar(Qt::Vertical, this);
    m_pScroll->setRange(0, 0);
    m_pScroll->hide();
    QObject::connect(m_pScroll, &QScrollBar::valueChanged, this, [this] { update(); });
    CColorRes* colors[] = {&m_clrText, &m_clrBack, &m_clrLine, &m_clrText2, &m_clrHotBack, &m_clrHotText, &m_clrHotText2};
    for (int i = 0; i < 7; ++i)
        colors[i]->FromID(kNewsTextColor + i);
    m_font.FromID(0, CMemoryImpl::m_fdpi * 100.0);
}

CNewsWnd::~CNewsWnd() = default;

void CNewsWnd::SetWatchFields(IField* rows, const QList<IField*>& fields)
{
    m_pRowsA = rows;
    m_pFieldsA = fields;
}

void CNewsWnd::SetFuturesFields(IField* rows, const QList<IField*>& fields)
{
    m_pRowsB = rows;
    m_pFieldsB = fields;
}

void CNewsWnd::SetListFields(IField* id, IField* time, IField* title, const QString& filter)
{
    m_pIdField = id;
    m_pTimeField = time;
    m_pTitleField = title;
    m_strFilter = filter;
}

void CNewsWnd::SetOrderRows(QStringList* notices, QList<int>* sides)
{
    m_pOrders.notices = notices;
    m_pOrders.sides = sides;
}

int CNewsWnd::RowHeight() const
{
    return int(kRowHeight * CMemoryImpl::m_fdpi);
}

bool CNewsWnd::PassesFilter(int sourceRow) const
{
    const QString id = m_pIdField ? m_pIdField->GetAtStr(sourceRow).trimmed() : QString();
    return m_strFilter.contains(QLatin1Char('1') + id);
}

int CNewsWnd::NewsSourceRow(int displayRow) const
{
    if (!m_pTitleField || displayRow < 0)
        return -1;
    int shown = 0;
    for (int row = 0; row < int(m_pTitleField->GetCount()); ++row) {
        if (!PassesFilter(row))
            continue;
        if (shown == displayRow)
            return row;
        ++shown;
    }
    return -1;
}

int CNewsWnd::RowCount() const
{
    switch (m_nMode) {
    case ModeNews: {
        if (!m_pTitleField)
            return kEmptyRows;
        int n = 0;
        for (int row = 0; row < int(m_pTitleField->GetCount()); ++row)
            n += PassesFilter(row) ? 1 : 0;
        return n;
    }
    case ModeIndex:
    case ModeWatch: {
        int n = m_pRowsA ? int(m_pRowsA->GetCount()) : 0;
        if (m_nMode == ModeWatch && m_pRowsB)
            n += int(m_pRowsB->GetCount());
        return n == 0 ? kEmptyRows : n;
    }
    case ModeOrders:
        return m_pOrders.notices ? int(m_pOrders.notices->size()) : kEmptyRows;
    case ModeMessages:
        return m_pTitleField ? int(m_pTitleField->GetCount()) : kEmptyRows;
    default:
        return 0;
    }
}

void CNewsWnd::ShowFor(int mode)
{
    m_nMode = mode;
    if (!m_pTicker)
        return;
    CTickerBar* bar = m_pTicker->GetBar();
    const CRect cell = m_pTicker->GetCellRect();
    const QPoint topLeft = bar ? bar->mapToGlobal(QPoint(cell.left, cell.top)) : QPoint(cell.left, cell.top);
    const CRect anchor(topLeft.x(), topLeft.y(), topLeft.x() + cell.Width(), topLeft.y() + cell.Height());
    const int n = RowCount();
    const int visible = n < 1 ? kEmptyRows : qMin(n, kMaxVisibleRows);
    const int top = anchor.top - int(visible * kRowHeight * CMemoryImpl::m_fdpi);
    setGeometry(anchor.left, top, anchor.Width(), anchor.top - top);
    SetDisplaySize(anchor.Width() - 4, int(kRowHeight * CMemoryImpl::m_fdpi * n) - 2);
    m_nHover = -1;
    show();
    raise();
    update();
}

void CNewsWnd::SetDisplaySize(int, int height)
{
    m_nDisplayHeight = height;
    const int page = this->height();
    if (page >= height) {
        m_pScroll->setRange(0, 0);
        m_pScroll->setValue(0);
        m_pScroll->hide();
        return;
    }
    m_pScroll->setPageStep(page);
    m_pScroll->setSingleStep(kLineStep);
    m_pScroll->setRange(0, height - page);
    m_pScroll->setValue(qMin(m_pScroll->value(), height - page));
    const int barWidth = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    m_pScroll->setGeometry(width() - barWidth, 0, barWidth, page);
    m_pScroll->show();
}

void CNewsWnd::resizeEvent(QResizeEvent*)
{
    if (m_pScroll->isVisible()) {
        const int barWidth = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        m_pScroll->setGeometry(width() - barWidth, 0, barWidth, height());
    }
}

int CNewsWnd::GetScrollPos() const
{
    return m_pScroll->value();
}

CRect CNewsWnd::RowRect(int row) const
{
    const double rh = kRowHeight * CMemoryImpl::m_fdpi;
    const int top = int(rh * row - GetScrollPos() + 1);
    return CRect(1, top, width(), top + int(rh) - 2);
}

int CNewsWnd::RowAt(const QPoint& point) const
{
    const int rh = RowHeight();
    const int first = rh > 0 ? GetScrollPos() / rh : 0;
    for (int row = first; row < 100; ++row) {
        const CRect rect = RowRect(row);
        if (rect.top >= height())
            break;
        if (point.y() >= rect.top && point.y() < rect.bottom && point.x() >= rect.left && point.x() < rect.right)
            return row;
    }
    return -1;
}

void CNewsWnd::ScrollByWheel(int delta, int linesPerNotch)
{
    if (m_pScroll->maximum() <= 0)
        return;
    if (linesPerNotch < 0) {
        m_pScroll->setValue(m_pScroll->value() + (delta > 0 ? -m_pScroll->pageStep() : m_pScroll->pageStep()));
    } else {
        const int k = (qAbs(delta) / 120) * linesPerNotch;
        const int lines = k < 6 ? 1 : qMax(1, k / 3);
        m_pScroll->setValue(m_pScroll->value() + (delta > 0 ? -1 : 1) * lines * kLineStep);
    }
    update();
}

void CNewsWnd::wheelEvent(QWheelEvent* event)
{
    ScrollByWheel(event->angleDelta().y(), QApplication::wheelScrollLines());
}

void CNewsWnd::mouseMoveEvent(QMouseEvent* event)
{
    const int row = RowAt(event->position().toPoint());
    if (row == m_nHover)
        return;
    update(m_rcHover.ToQRect());
    m_nHover = row;
    m_rcHover = row >= 0 ? RowRect(row) : CRect();
    update(m_rcHover.ToQRect());
}

void CNewsWnd::leaveEvent(QEvent*)
{
    m_nHover = -1;
    update();
}

IApplication* CNewsWnd::Application() const
{
    CTickerBar* bar = m_pTicker ? m_pTicker->GetBar() : nullptr;
    if (bar && bar->m_pApp)
        return bar->m_pApp;
    return m_pTicker ? g_pApplication : nullptr;
}

void CNewsWnd::OpenTickerScreen(const QString& key, const QString& argument)
{
    IApplication* app = Application();
    const QString screen = CMemoryImpl::GetValue2(QStringLiteral("TickerScreen"), key);
    if (app && !screen.isEmpty())
        app->OpenScreen(0, screen, argument, 0);
}

void CNewsWnd::ClickRow(int row)
{
    if (row >= 0 && Application()) {
        switch (m_nMode) {
        case ModeNews:
        case ModeMessages: {
            const int source = m_nMode == ModeNews ? NewsSourceRow(row) : row;
            if (source >= 0 && m_pTitleField && source < int(m_pTitleField->GetCount()))
                OpenTickerScreen(QStringLiteral("News1"), m_pTitleField->GetAtStr(source).trimmed());
            break;
        }
        case ModeIndex:
        case ModeWatch: {
            const int countA = m_pRowsA ? int(m_pRowsA->GetCount()) : 0;
            if (row < countA)
                OpenTickerScreen(QStringLiteral("ItemD"), m_pRowsA->GetAtStr(row).trimmed());
            else if (m_pRowsB && row - countA < int(m_pRowsB->GetCount()))
                OpenTickerScreen(QStringLiteral("ItemF"), m_pRowsB->GetAtStr(row - countA).trimmed());
            break;
        }
        default:
            break;
        }
    }
    hide();
}

void CNewsWnd::mousePressEvent(QMouseEvent* event)
{
    if (m_pScroll->isVisible() && event->position().x() >= width() - m_pScroll->width())
        return;
    ClickRow(m_nHover);
}

void CNewsWnd::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && !isActiveWindow() && isVisible())
        hide();
}
