/*
 * Draws one clock window from the layout items the host owns and turns mouse input on them into
 * actions. Painting, hit testing and clicks walk the same item list, so what is drawn is also what
 * answers the mouse. A press either lands on an item, which is remembered, or starts a drag; the
 * release runs Click only when it ends on the pressed item. Hour mode, colours and zone live in
 * m_property, while closing and the city list go through the host. The window has no timer: the
 * host's regular update() keeps the time moving.
 */
#include "OneClock.h"

#include "ZoneClockDlg.h"
#include "ZoneClockTime.h"

#include "platform/MessageBox.h"

#include <QColorDialog>
#include <QDateTime>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

namespace {

const QColor kHoverFrame(216, 51, 57);
constexpr int kPmDrop = 15;

// The area that answers the mouse, which can be larger than what is drawn: an item covering x 10
// to 19 with margin 3 answers from 7 to 22. A margin of 1 or less leaves the rectangle as it is.
QRect HitRect(const CClockItem& item)
{
    return item.margin > 1 ? item.rect.adjusted(-item.margin, -item.margin, item.margin, item.margin) : item.rect;
}

bool Is(const CClockItem& item, const char* name)
{
    return item.name.compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
}

} // namespace

COneClock::COneClock(CZoneClockDlg* host, const CClockProperty& property)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
    , m_host(host)
    , m_property(property)
{
    setWindowTitle(QStringLiteral("ZoneClock"));
    // Without tracking, Qt sends move events only while a button is held, and the hover frame
    // would not follow the pointer.
    setMouseTracking(true);
    setGeometry(property.rect);
}

CClockProperty COneClock::Property() const
{
    // Dragging moves the window without touching m_property.rect, so the place to save is taken
    // from the window itself.
    CClockProperty property = m_property;
    property.rect = frameGeometry();
    return property;
}

void COneClock::SetZone(int zone)
{
    m_property.zone = zone;
}

// Where hit areas overlap, the first item in layout order wins. The result points into the host's
// list, and m_hover and m_pressed keep it, so that list must not change while clocks are open.
const CClockItem* COneClock::ItemAt(const QPoint& point) const
{
    for (const CClockItem& item : m_host->Items())
        if (item.name != u"Main" && HitRect(item).contains(point))
            return &item;
    return nullptr;
}

QString COneClock::ItemText(const CClockItem& item) const
{
    const QList<CWorldList>& cities = m_host->Cities();
    // A zone past the end of the list gives an empty city instead of an out-of-range read; the
    // zone must be zero or more.
    const CWorldList city = m_property.zone < cities.size() ? cities[m_property.zone] : CWorldList();
    const bool summer = zoneclock::IsSummerTime(city.name, QDate::currentDate());
    if (Is(item, "Main") || Is(item, "Close") || Is(item, "TimeColorBox") || Is(item, "BackColorBox"))
        return {};
    if (Is(item, "Zone"))
        return QStringLiteral("%1 (GMT%2)").arg(city.name, city.offsetText);
    if (Is(item, "SummerTime"))
        return summer ? QStringLiteral("SummerTime") : QString();
    // The clock starts from UTC and the city's offset, not from the computer's own time zone.
    const zoneclock::ClockText time =
        zoneclock::TimeOf(QDateTime::currentDateTimeUtc(), city.offsetSeconds, summer, m_property.twelveHour);
    if (Is(item, "Time"))
        return time.time;
    if (Is(item, "AMPM"))
        return m_property.twelveHour ? (time.pm ? QStringLiteral("PM") : QStringLiteral("AM")) : QString();
    if (Is(item, "24/12"))
        return m_property.twelveHour ? QStringLiteral("AM/PM") : QStringLiteral("24 Time");
    if (Is(item, "TimeColor"))
        return QStringLiteral("Fore");
    if (Is(item, "BackColor"))
        return QStringLiteral("Back");
    // A name without a case of its own is shown as it stands, so the layout can hold plain labels.
    return item.name;
}

void COneClock::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_property.back);
    for (const CClockItem& item : m_host->Items()) {
        if (item.name == u"Main")
            continue;
        if (Is(item, "Close")) {
            painter.setPen(QPen(item.color, 3));
            painter.drawLine(item.rect.topLeft(), item.rect.bottomRight());
            painter.drawLine(item.rect.topRight(), item.rect.bottomLeft());
            continue;
        }
        if (Is(item, "TimeColorBox") || Is(item, "BackColorBox")) {
            painter.fillRect(item.rect, Is(item, "TimeColorBox") ? m_property.time : m_property.back);
            painter.setPen(Qt::black);
            // A one-pixel outline reaches one pixel past the rectangle's size, so one is taken off
            // to keep it inside the box.
            painter.drawRect(item.rect.adjusted(0, 0, -1, -1));
            continue;
        }
        const QString text = ItemText(item);
        if (text.isEmpty())
            continue;
        const bool timeColoured = Is(item, "Time") || Is(item, "AMPM");
        painter.setFont(item.font);
        painter.setPen(timeColoured ? m_property.time : item.color);
        // "PM" is drawn 15 pixels lower than "AM", though both come from the same item.
        const QPoint at = item.rect.topLeft() + QPoint(0, text == u"PM" ? kPmDrop : 0);
        // The text may run on to the window's lower right corner, so an item's own size does not
        // cut it.
        painter.drawText(QRect(at, rect().bottomRight()), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
    }
    if (m_hover) {
        painter.setPen(kHoverFrame);
        painter.drawRect(HitRect(*m_hover).adjusted(0, 0, -1, -1));
    }
    const QColor& b = m_property.back;
    // The border is the background at half brightness: 200,100,50 gives 100,50,25. It is drawn
    // last, over any item that touches the edge.
    painter.setPen(QColor(b.red() / 2, b.green() / 2, b.blue() / 2));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void COneClock::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_pressed = ItemAt(event->position().toPoint());
    if (!m_pressed) {
        m_dragging = true;
        // Where inside the window it was grabbed: pressing at 130,80 on a window at 100,50 gives
        // 30,30. Each move subtracts this, so the same spot stays under the pointer.
        m_dragOffset = event->globalPosition().toPoint() - frameGeometry().topLeft();
    }
}

void COneClock::mouseMoveEvent(QMouseEvent* event)
{
    if (m_dragging) {
        QRect moved = frameGeometry();
        moved.moveTopLeft(event->globalPosition().toPoint() - m_dragOffset);
        const QScreen* screen = QGuiApplication::screenAt(moved.center());
        const QRect work = screen ? screen->availableGeometry() : QRect();
        // A window dragged exactly to 0,0 stays there without snapping.
        if (moved.topLeft() != QPoint(0, 0))
            moved.moveTopLeft(zoneclock::SnapPosition(moved, m_host->OtherClockRects(this), work));
        move(moved.topLeft());
        return;
    }
    const CClockItem* hover = ItemAt(event->position().toPoint());
    if (hover != m_hover) {
        m_hover = hover;
        update();
    }
}

void COneClock::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_dragging = false;
    const CClockItem* item = ItemAt(event->position().toPoint());
    // The pressed item is cleared before Click runs, since Click can open a dialog or close this
    // clock. Comparing pointers is enough, as both point into the host's list.
    const CClockItem* pressed = std::exchange(m_pressed, nullptr);
    if (item && item == pressed)
        Click(item->name);
}

void COneClock::leaveEvent(QEvent*)
{
    m_hover = nullptr;
    update();
}

void COneClock::Click(const QString& name)
{
    const CClockItem* item = nullptr;
    for (const CClockItem& candidate : m_host->Items())
        if (candidate.name == name)
            item = &candidate;
    if (!item)
        return;
    if (name == u"Zone") {
        m_host->ShowCityList(this, mapToGlobal(item->rect.bottomRight() + QPoint(1, 1)));
    } else if (name == u"Close") {
        m_host->CloseClock(this);
    } else if (name == u"24/12") {
        m_property.twelveHour = !m_property.twelveHour;
        update();
    } else if (name == u"TimeColorBox" || name == u"BackColorBox") {
        QColor& colour = name == u"TimeColorBox" ? m_property.time : m_property.back;
        const QColor chosen = QColorDialog::getColor(colour, this);
        // A cancelled colour dialog returns an invalid colour, and the old one stays.
        if (chosen.isValid()) {
            colour = chosen;
            update();
        }
    } else {
        MessageBox(this, name, QStringLiteral("ZoneClock"), MB_OK);
    }
}
