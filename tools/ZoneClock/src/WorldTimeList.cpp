/*
 * Shows the cities in a popup and reports the outcome through the choice callback: a row, or -1
 * when the list closes without one. m_chosen keeps the two apart: Popup clears it, a click sets it
 * before hiding, and hideEvent reports -1 only if it is still clear. The timer runs from Popup
 * until the list hides, repainting the times once a second.
 */
#include "WorldTimeList.h"

#include "ZoneClockTime.h"

#include <QDateTime>
#include <QMouseEvent>
#include <QPainter>
#include <QTimerEvent>

namespace {

const QColor kFace(225, 228, 230);
const QColor kText(62, 62, 62);
const QColor kSelected(192, 192, 192);
const QColor kHover(216, 51, 57);
constexpr int kWidth = 166;
constexpr int kRowHeight = 23;
constexpr int kRowWidth = 146;
constexpr int kLeft = 8;
constexpr int kTop = 11;
constexpr int kRepaintMs = 1000;

} // namespace

CWorldTime::CWorldTime(const QList<CWorldList>& cities, const QFont& font, Choice choice)
    : QWidget(nullptr, Qt::Popup | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
    , m_choice(std::move(choice))
{
    // A name that is already listed is not added again.
    for (const CWorldList& city : cities) {
        const bool listed = std::any_of(m_cities.begin(), m_cities.end(),
                                        [&](const CWorldList& other) { return other.name == city.name; });
        if (!listed)
            m_cities << city;
    }
    setFont(font);
    setMouseTracking(true);
    // Five cities give 5 * 23 + 20 = 135 pixels: 11 above the first row and 9 below the last.
    resize(kWidth, kRowHeight * int(m_cities.size()) + 20);
}

void CWorldTime::Popup(const QPoint& topRight, int selected)
{
    m_selected = selected;
    m_hover = -1;
    m_chosen = false;
    move(topRight - QPoint(width(), 0));
    show();
    m_timer.start(kRepaintMs, this);
}

// Uses the same row rectangles as paintEvent, so the two must change together. Row 1 covers y 34
// to 56; a point in the border around the rows gives -1.
int CWorldTime::RowAt(const QPoint& point) const
{
    for (int i = 0; i < m_cities.size(); ++i)
        if (QRect(kLeft, kTop + kRowHeight * i, kRowWidth, kRowHeight).contains(point))
            return i;
    return -1;
}

void CWorldTime::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), kFace);
    // Read once for the whole list, so that all rows show the same moment.
    const QDateTime now = QDateTime::currentDateTimeUtc();
    for (int i = 0; i < m_cities.size(); ++i) {
        const QRect row(kLeft, kTop + kRowHeight * i, kRowWidth, kRowHeight);
        if (row.bottom() >= height())
            break;
        const bool hover = i == m_hover;
        painter.fillRect(row, hover ? kHover : i == m_selected ? kSelected : kFace);
        painter.setPen(hover ? QColor(Qt::white) : kText);
        const CWorldList& city = m_cities[i];
        const QString time =
            zoneclock::TimeOf(now, city.offsetSeconds, zoneclock::IsSummerTime(city.name, now.toLocalTime().date()), false).time;
        const QRect text = row.adjusted(4, 0, -4, 0);
        const int timeWidth = painter.fontMetrics().horizontalAdvance(time);
        painter.drawText(text, Qt::AlignRight | Qt::AlignVCenter, time);
        // The name gets what the time leaves, less a gap of 4: with 138 pixels and a time 30 wide,
        // 104 remain, and a longer name ends in an ellipsis.
        painter.drawText(text.adjusted(0, 0, -timeWidth - 4, 0), Qt::AlignLeft | Qt::AlignVCenter,
                         painter.fontMetrics().elidedText(city.name, Qt::ElideRight, text.width() - timeWidth - 4));
    }
}

void CWorldTime::mouseMoveEvent(QMouseEvent* event)
{
    const int row = RowAt(event->position().toPoint());
    if (row != m_hover) {
        m_hover = row;
        update();
    }
}

void CWorldTime::mousePressEvent(QMouseEvent* event)
{
    const int row = RowAt(event->position().toPoint());
    if (row < 0 || event->button() != Qt::LeftButton) {
        // Qt's own handler closes a popup when the press falls outside it; a press on the inner
        // border leaves the list open.
        QWidget::mousePressEvent(event);
        return;
    }
    // Must be set before hide(), which runs hideEvent at once: that would report -1 first, and the
    // host would forget the clock before the row arrives.
    m_chosen = true;
    hide();
    m_choice(row);
}

void CWorldTime::hideEvent(QHideEvent*)
{
    m_timer.stop();
    if (!std::exchange(m_chosen, true))
        m_choice(-1);
}

void CWorldTime::timerEvent(QTimerEvent* event)
{
    if (event->timerId() == m_timer.timerId())
        update();
}
