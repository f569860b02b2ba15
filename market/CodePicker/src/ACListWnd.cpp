/*
 * Filters the picker's master list by the typed text and shows the hits in a floating list that is
 * worked by keys handed over from the picker and by the mouse. Filter stores master indexes, not
 * texts, so painting and choosing look codes and names up in the picker again. The current row and
 * the top row are positions within those matches, and the scroll bar mirrors the top row. A choice
 * goes back through the picker's SetCodeText, and the list is then hidden.
 */
#include "CodePicker/ACListWnd.h"

#include "CodePicker/StockCodeComboImpl.h"
#include "platform/GdiColor.h"
#include "platform/SystemMetrics.h"

#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QScrollBar>
#include <QThread>

#include <algorithm>

namespace {

// Codes can be padded with blanks to a common width, so "AB  " has to equal a typed "AB".
QString WithoutTrailingBlanks(const QString& text)
{
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1) == QLatin1Char(' '))
        --end;
    return text.left(end);
}

} // namespace

// The window has no parent, so Qt does not delete it along with the combo. The scroll bar is its
// child and goes with it.
CACListWnd::CACListWnd(CStockCodeComboImpl* combo)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus),
      m_pCombo(combo), m_pScroll(new QScrollBar(Qt::Vertical, this))
{
    // It floats over every window and never takes the focus from the picker.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    // Without tracking, moves arrive only while a button is down and the highlight would not
    // follow the pointer.
    setMouseTracking(true);
    m_pScroll->setFocusPolicy(Qt::NoFocus);
    connect(m_pScroll, &QScrollBar::valueChanged, this, [this](int value) { OnScroll(value); });
    const QPoint corner = combo->mapToGlobal(QPoint(0, m_nItemHeight));
    setGeometry(corner.x(), corner.y(), 300, 400);
}

// At least 1, so that paging always moves. With a 1-pixel border, a height of 642 gives 640 / 16 =
// 40 rows.
int CACListWnd::VisibleRows() const
{
    return std::max(1, (height() - 2 * GetSystemMetrics(SM_CYBORDER)) / m_nItemHeight);
}

void CACListWnd::Filter(int start, const QString& text)
{
    // Reset before anything else, because the single-match case below chooses whatever row is
    // current.
    m_nCurrent = 0;
    const QStringList& codes = m_pCombo->Codes();
    const QStringList& names = m_pCombo->Names();
    if (!m_pCombo->m_hWnd || codes.size() < start || text.isEmpty()) {
        HideList(false);
        return;
    }
    m_matches.clear();
    const QString wanted = text.toUpper();
    // The entry at `start` itself is skipped, so -1 searches from the first one.
    for (int i = start + 1; i < codes.size() && m_matches.size() < kMaxMatches; ++i) {
        const QString& code = codes[i];
        if (!code.contains(wanted)) {
            if (names.value(i).toUpper().contains(wanted))
                m_matches.append(quint16(i));
        } else if (wanted.size() >= 4 && WithoutTrailingBlanks(code) == wanted) {
            // From 4 characters on, the exact code comes first.
            m_matches.prepend(quint16(i));
        } else {
            m_matches.append(quint16(i));
        }
    }
    // The picker already shows the one code that matches, so it is chosen at once and no list
    // appears.
    if (m_matches.size() == 1 &&
        WithoutTrailingBlanks(codes[m_matches.first()]) == WithoutTrailingBlanks(m_pCombo->currentText())) {
        HideList(true);
        return;
    }
    if (m_matches.isEmpty()) {
        HideList(false);
        return;
    }
    const int rows = std::min<int>(m_matches.size(), kMaxRows);
    const QPoint corner = m_pCombo->mapToGlobal(QPoint(0, m_pCombo->height()));
    setGeometry(corner.x(), corner.y(), kDefaultWidth, 2 * GetSystemMetrics(SM_CYBORDER) + m_nItemHeight * rows);
    m_nTop = 0;
    // Needed besides the call in resizeEvent, since a new set of matches can leave the window's
    // size unchanged.
    UpdateScrollBar();
    if (isVisible()) {
        update();
    } else {
        setCursor(Qt::ArrowCursor);
        show();
        raise();
    }
}

void CACListWnd::HideList(bool choose)
{
    // The choice must come before the reset below, which loses the current row.
    if (choose && m_nCurrent >= 0 && m_nCurrent < m_matches.size())
        m_pCombo->SetCodeText(m_pCombo->Codes().value(m_matches[m_nCurrent]));
    hide();
    m_nCurrent = 0;
}

bool CACListWnd::OnKey(int key)
{
    // This is -1 when there are no matches; SetCurrent raises it to 0.
    const int last = int(m_matches.size()) - 1;
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        HideList(true);
        return true;
    case Qt::Key_Escape:
        HideList(false);
        return true;
    case Qt::Key_PageUp:
        SetCurrent(std::max(0, m_nCurrent - VisibleRows()));
        return true;
    case Qt::Key_PageDown:
        SetCurrent(std::min(last, m_nCurrent + VisibleRows()));
        return true;
    case Qt::Key_Up:
        SetCurrent(std::max(0, m_nCurrent - 1));
        return true;
    case Qt::Key_Down:
        SetCurrent(std::min(last, m_nCurrent + 1));
        return true;
    default:
        return false;
    }
}

void CACListWnd::SetCurrent(int index)
{
    m_nCurrent = std::max(0, index);
    EnsureCurrentVisible();
    update();
}

void CACListWnd::EnsureCurrentVisible()
{
    const int rows = VisibleRows();
    // One row at a time, so that the eye can follow the list.
    while (m_nCurrent < m_nTop || m_nCurrent >= m_nTop + rows) {
        m_nTop += m_nCurrent < m_nTop ? -1 : 1;
        repaint();
        QThread::msleep(10);
    }
    const QSignalBlocker blocker(m_pScroll);
    m_pScroll->setValue(m_nTop);
}

void CACListWnd::UpdateScrollBar()
{
    const int rows = VisibleRows();
    // Changing the range or the value would otherwise call OnScroll and overwrite the top row
    // while it is being applied.
    const QSignalBlocker blocker(m_pScroll);
    // 51 matches in 40 rows give a range of 0 to 11.
    m_pScroll->setRange(0, std::max(0, int(m_matches.size()) - rows));
    m_pScroll->setPageStep(rows);
    m_pScroll->setValue(m_nTop);
    m_pScroll->setVisible(m_matches.size() > rows);
}

void CACListWnd::OnScroll(int value)
{
    m_nTop = std::clamp(value, 0, std::max(0, int(m_matches.size()) - VisibleRows()));
    update();
}

void CACListWnd::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const int width = GetSystemMetrics(SM_CXVSCROLL);
    m_pScroll->setGeometry(this->width() - width, 0, width, height());
    UpdateScrollBar();
}

int CACListWnd::RowAt(const QPoint& point) const
{
    // Division truncates towards zero, so -5 / 16 would count as the top row.
    if (point.y() < 0)
        return -1;
    const int row = m_nTop + point.y() / m_nItemHeight;
    return row < m_matches.size() ? row : -1;
}

void CACListWnd::paintEvent(QPaintEvent*)
{
    // Drawn off screen and copied in one go, which avoids flicker when the list repaints at each
    // scroll step.
    QPixmap buffer(size());
    QPainter dc(&buffer);
    dc.fillRect(rect(), ColorFromRef(GetSysColor(COLOR_WINDOW)));
    dc.setFont(m_pCombo->font());
    const QStringList& codes = m_pCombo->Codes();
    const QStringList& names = m_pCombo->Names();
    const int textRight = m_pScroll->isVisible() ? m_pScroll->x() : width();
    for (int i = m_nTop, y = 0; i < m_matches.size() && y < height(); ++i, y += m_nItemHeight) {
        const QRect row(2, y + 1, textRight - 4, m_nItemHeight - 2);
        const bool current = i == m_nCurrent;
        if (current)
            dc.fillRect(row, ColorFromRef(GetSysColor(COLOR_HIGHLIGHT)));
        dc.setPen(ColorFromRef(GetSysColor(current ? COLOR_WINDOW : COLOR_WINDOWTEXT)));
        const int entry = m_matches[i];
        dc.drawText(row, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, codes.value(entry));
        dc.drawText(row.adjusted(100, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                    names.value(entry));
    }
    dc.end();
    QPainter(this).drawPixmap(0, 0, buffer);
}

void CACListWnd::mouseMoveEvent(QMouseEvent* event)
{
    const int row = RowAt(event->position().toPoint());
    if (row >= 0 && row != m_nCurrent) {
        // Set directly and not through SetCurrent, because a row under the pointer needs no
        // scrolling.
        m_nCurrent = row;
        update();
    }
}

void CACListWnd::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton) {
        HideList(false);
        return;
    }
    if (event->button() != Qt::LeftButton)
        return;
    const int row = RowAt(event->position().toPoint());
    if (row < 0)
        return;
    m_pCombo->SetCodeText(m_pCombo->Codes().value(m_matches[row]));
    // With the text selected, the next key typed replaces the chosen code.
    if (QLineEdit* edit = m_pCombo->lineEdit())
        edit->selectAll();
    // The code has already been handed over, so the list closes without choosing again.
    HideList(false);
}
