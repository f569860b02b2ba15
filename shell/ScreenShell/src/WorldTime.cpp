/*
 * Shows a pop-up list of cities with their current times and posts the user's choice to the owner
 * window. A timer repaints it every second, and painting works out each time afresh from m_clock
 * and the row's offset, so no time is stored. Painting and hit testing both stop at m_nVisible,
 * which has to be recomputed whenever the rows or the height change. The rows are owned through
 * raw pointers and deleted here.
 */
#include "ScreenShell/WorldTime.h"

#include "ScreenShell/ShellGlobals.h"
#include "ThemeColorOr.h"

#include "RuntimeInterfaces/IApplication.h"
#include "platform/GdiRect.h"
#include "platform/GdiText.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>

namespace {

// A role is added to this id: the active fill, role 7, is theme colour 282.
constexpr int kFirstWorldTimeColor = 275;
constexpr int kWorldTimeFont = 5;
// Colour roles (index into the nine colours from 275).
enum WorldTimeColor {
    kWorldTimeFrame = 0,
    kWorldTimeInside = 1,
    kWorldTimeText = 2,
    kWorldTimeHoverFill = 4,
    kWorldTimeHoverText = 5,
    kWorldTimeActiveFill = 7,
    kWorldTimeActiveText = 8,
};
// What a theme without the world-time colours draws with.
constexpr COLORREF kWorldTimeDefaults[9] = {
    RGB(0x80, 0x80, 0x80), RGB(0xFF, 0xFF, 0xFF), RGB(0x00, 0x00, 0x00), RGB(0xFF, 0xFF, 0xFF), RGB(0xCC, 0xE4, 0xF7),
    RGB(0x00, 0x00, 0x00), RGB(0xFF, 0xFF, 0xFF), RGB(0x00, 0x78, 0xD7), RGB(0xFF, 0xFF, 0xFF),
};
// The hover fill reaches past the row on both sides.
constexpr int kWorldTimeHoverLeft = 7;
constexpr int kWorldTimeHoverRight = 11;

} // namespace

CWorldTime::CWorldTime(QWidget* parent, HWND owner)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint)
    , m_hOwner(owner)
    , m_clock([] { return QDateTime::currentDateTimeUtc(); })
{
    // Without tracking, move events would arrive only while a button is held, and hovering would
    // not work.
    setMouseTracking(true);
    // Qt no longer clears the background, so paintEvent has to fill the whole widget itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_hWnd.Create(this, this);
    m_font.FromID(kWorldTimeFont);
    DoThemeChange();
}

CWorldTime::~CWorldTime()
{
    StopTimer();
    qDeleteAll(m_arrButtons);
    m_arrButtons.clear();
}

// Starts the one-second timer unless it is already running, so a repeated call only moves the
// window and recounts the rows.
BOOL CWorldTime::Create(const QRect& rect)
{
    setGeometry(rect);
    if (!m_bTimer)
        m_bTimer = SetTimer(m_hWnd, kRefreshTimer, 1000) != 0;
    RecalcVisibleCount();
    return TRUE;
}

void CWorldTime::StopTimer()
{
    if (m_bTimer)
        KillTimer(m_hWnd, kRefreshTimer);
    m_bTimer = false;
}

LRESULT CWorldTime::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_TIMER && wParam == kRefreshTimer) {
        update();
        return 0;
    }
    return DefWindowProc(m_hWnd, message, wParam, lParam);
}

// ---- rows

void CWorldTime::add_Button(const QString& city, int offset)
{
    // An empty or already listed city is ignored, which keeps the city usable as the key of a row.
    // Adding a row also takes the active mark from the others, and the new row starts without it.
    if (city.isEmpty() || GetButtonByCity(city))
        return;
    for (CButtonTime* row : std::as_const(m_arrButtons))
        row->active = FALSE;
    m_arrButtons.append(new CButtonTime{city, offset, FALSE, 0});
    RecalcVisibleCount();
    update();
}

void CWorldTime::del_Button(const QString& city)
{
    if (city.isEmpty())
        return;
    if (CButtonTime* row = GetButtonByCity(city)) {
        m_arrButtons.removeOne(row);
        delete row;
        // The hover index may now lie past the last row, as when the last of four rows, index 3,
        // is removed while hovered.
        if (m_nHover >= int(m_arrButtons.size()))
            m_nHover = -1;
        update();
    }
    // update() only schedules a paint, so the count is corrected before paintEvent can use it to
    // index the shortened list.
    RecalcVisibleCount();
}

void CWorldTime::DeleteAll_Button()
{
    qDeleteAll(m_arrButtons);
    m_arrButtons.clear();
    m_nHover = -1;
    RecalcVisibleCount();
    update();
}

// At most one row is active, so the old mark is cleared before the new one is set.
void CWorldTime::active_Button(const QString& city)
{
    for (CButtonTime* row : std::as_const(m_arrButtons))
        row->active = FALSE;
    if (CButtonTime* row = GetButtonByCity(city)) {
        row->active = TRUE;
        update();
    }
}

CButtonTime* CWorldTime::GetButtonByCity(const QString& city) const
{
    if (city.isEmpty())
        return nullptr;
    for (CButtonTime* row : m_arrButtons) {
        if (row->city == city)
            return row;
    }
    return nullptr;
}

void CWorldTime::DoThemeChange()
{
    for (int role = 0; role < 9; ++role)
        m_colors[role].FromID(kFirstWorldTimeColor + role);
    update();
}

// A role outside 0 to 8 gives black; a colour the theme lacks is replaced by the default of the
// same role.
COLORREF CWorldTime::GetColor(int role) const
{
    if (role < 0 || role >= 9)
        return 0;
    return ThemeColorOr(m_colors[role], kWorldTimeDefaults[role]);
}

// Offsets are in seconds. At 23:30:00 UTC an offset of 25200 gives 06:30:00, the date rolling over
// unseen, and 07:30:00 if the application reports daylight saving for the city. With no
// application at all, the plain offset counts.
QString CWorldTime::GetCityTime(const CButtonTime& row) const
{
    IApplication* application = m_pApplication ? m_pApplication : g_pApplication;
    qint64 seconds = row.offset;
    if (application && application->IsDaylightSaving(row.city) == 1)
        seconds += 3600;
    const QTime time = m_clock().toUTC().addSecs(seconds).time();
    return QString::asprintf("%02d:%02d:%02d", time.hour(), time.minute(), time.second());
}

// ---- geometry

CRect CWorldTime::RowRect(int index)
{
    const int top = kRowTop + kRowHeight * index;
    return CRect(kRowLeft, top, kRowLeft + kRowWidth, top + kRowHeight);
}

// Counts the leading rows that fit completely. If kRowTop were 2 and kRowHeight 20, a height of 50
// would show two rows, with bottoms at 22 and 42, and leave out the third, ending at 62.
void CWorldTime::RecalcVisibleCount()
{
    const int bottom = height();
    int visible = 0;
    while (visible < int(m_arrButtons.size()) && RowRect(visible).bottom <= bottom)
        ++visible;
    m_nVisible = visible;
}

int CWorldTime::RowAt(const QPoint& point) const
{
    for (int i = 0; i < m_nVisible; ++i) {
        if (RowRect(i).PtInRect(CPoint(point.x(), point.y())))
            return i;
    }
    return -1;
}

// ---- painting and input

void CWorldTime::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    CRect client(rect());
    // The frame is what remains of this fill after the inside is painted one pixel smaller on each
    // side.
    FillSolidRect(&painter, client, GetColor(kWorldTimeFrame));
    client.DeflateRect(1, 1);
    FillSolidRect(&painter, client, GetColor(kWorldTimeInside));

    painter.setFont(m_font.GetFont());
    SetBkMode(&painter, TRANSPARENT);
    for (int i = 0; i < m_nVisible; ++i) {
        const CButtonTime& row = *m_arrButtons.at(i);
        CRect box = RowRect(i);
        int textRole = kWorldTimeText;
        // The active look wins over the hover look when a row is both.
        if (row.active) {
            FillSolidRect(&painter, box, GetColor(kWorldTimeActiveFill));
            textRole = kWorldTimeActiveText;
        } else if (i == m_nHover) {
            FillSolidRect(&painter, CRect(box.left - kWorldTimeHoverLeft, box.top, box.right + kWorldTimeHoverRight, box.bottom),
                          GetColor(kWorldTimeHoverFill));
            textRole = kWorldTimeHoverText;
        } else {
            FillSolidRect(&painter, box, GetColor(kWorldTimeInside));
        }
        SetTextColor(&painter, GetColor(textRole));
        // Moved after the fills, so only the text shifts and not the row's background.
        box.OffsetRect(-1, 1);
        // A name that starts with an asterisk is drawn centred and without a time.
        if (row.city.startsWith(QLatin1Char('*'))) {
            DrawText(&painter, row.city, box, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
        } else {
            DrawText(&painter, row.city, box, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
            DrawText(&painter, GetCityTime(row), box, DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
        }
    }
}

void CWorldTime::mouseMoveEvent(QMouseEvent* event)
{
    const int row = RowAt(event->position().toPoint());
    if (row >= 0) {
        m_nHover = row;
        update();
    } else {
        m_nHover = -1;
    }
}

void CWorldTime::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    // The first row stands for the standalone clock, so the cities behind it are reported one
    // lower: a click on row 2 posts 1. A click outside the visible rows gives -1 and posts
    // nothing.
    const int row = RowAt(event->position().toPoint());
    if (row == 0)
        PostMessage(m_hOwner, WM_SYSCOMMAND, kCityRequest, kStandaloneClock);
    else if (row > 0)
        PostMessage(m_hOwner, WM_SYSCOMMAND, kCityRequest, row - 1);
}

void CWorldTime::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    RecalcVisibleCount();
    update();
}

void CWorldTime::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // The pop-up hides itself through its owner once the user works elsewhere.
    if (event->type() == QEvent::ActivationChange && isVisible() && !isActiveWindow())
        PostMessage(m_hOwner, WM_SYSCOMMAND, kHideRequest, 0);
}

// StopTimer clears m_bTimer, so a later Create starts the timer again.
void CWorldTime::closeEvent(QCloseEvent* event)
{
    StopTimer();
    QWidget::closeEvent(event);
}
