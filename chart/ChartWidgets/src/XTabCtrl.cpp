/*
 * A tab bar that ties a page widget and an enabled flag to each tab and paints its captions
 * itself. The page pointer lives in the tab data, the flags in m_arrayStatusTab, which has to stay
 * parallel to the tabs. A user's selection arrives through currentChanged in OnSelChange, which
 * swaps the pages and tells the parent; SelectTab swaps them without a message. m_bChanging marks
 * changes made by the class itself, so that OnSelChange ignores the signals they raise. Hovering
 * is followed by mouse moves and ended by a short timer.
 */
#include "ChartWidgets/XTabCtrl.h"

#include "ChartWidgets/WidgetMessages.h"
#include "Notify.h"

#include "platform/GdiColor.h"
#include "platform/GdiRect.h"
#include "platform/GdiText.h"
#include "platform/SystemMetrics.h"

#include <QCursor>
#include <QMouseEvent>
#include <QPainter>

#include <stdexcept>

namespace {

constexpr int kPageRole = Qt::UserRole + 1;

} // namespace

CXTabCtrl::CXTabCtrl(QWidget* parent) : QTabBar(parent)
{
    // Without tracking, moves arrive only while a button is held, and the hover colour would not
    // follow the pointer.
    setMouseTracking(true);
    setDrawBase(false);
    connect(this, &QTabBar::currentChanged, this, [this](int index) { OnSelChange(index); });
}

CXTabCtrl::~CXTabCtrl()
{
    m_arrayStatusTab.clear();
}

QWidget* CXTabCtrl::GetPage(int index) const
{
    // The cast down to QWidget holds because AddTab and ChangeTab store nothing but widgets here.
    // A bad index or a tab without a page gives null. The pointer is a bare one, so a page has to
    // outlive its tab.
    return index >= 0 && index < count() ? static_cast<QWidget*>(tabData(index).value<QObject*>()) : nullptr;
}

void CXTabCtrl::PlacePage(QWidget* page)
{
    if (page)
        page->move(m_ptTabs.x, m_ptTabs.y);
}

void CXTabCtrl::AddTab(QWidget* page, const QString& caption, int image)
{
    // The first tab added to an empty bar becomes current at once and raises currentChanged before
    // its flag is in m_arrayStatusTab; m_bChanging makes OnSelChange skip that call.
    m_bChanging = true;
    const int index = addTab(caption);
    m_bChanging = false;
    setTabData(index, QVariant::fromValue(static_cast<QObject*>(page)));
    setTabToolTip(index, QString());
    Q_UNUSED(image);
    m_arrayStatusTab.append(TRUE);
    PlacePage(page);
    // Only the first tab's page starts visible, matching the tab that Qt makes current.
    if (page)
        page->setVisible(index == 0);
    if (index == 0)
        m_iSelectedTab = 0;
}

void CXTabCtrl::ChangeTab(int index, QWidget* page, const QString& caption, int image)
{
    // Throws before anything is changed, so a bad index leaves the tabs as they were.
    CheckIndex(index);
    Q_UNUSED(image);
    setTabText(index, caption);
    setTabData(index, QVariant::fromValue(static_cast<QObject*>(page)));
    PlacePage(page);
    // The new page is hidden first; if its tab is the current one, the lines below show it again.
    if (page)
        page->hide();
    m_arrayStatusTab[index] = TRUE;
    if (QWidget* shown = GetPage(currentIndex()))
        shown->show();
}

void CXTabCtrl::DeleteTab(int index)
{
    if (index < 0 || index >= count())
        return;
    // Removing the current tab makes Qt choose another and raise currentChanged, which must not
    // count as a user's selection.
    m_bChanging = true;
    removeTab(index);
    m_bChanging = false;
    m_arrayStatusTab.removeAt(index);
    // currentIndex() is -1 once the bar is empty, and m_iSelectedTab then falls back to 0.
    m_iSelectedTab = std::max(currentIndex(), 0);
}

void CXTabCtrl::DeleteAllTabs()
{
    m_bChanging = true;
    while (count() > 0)
        removeTab(0);
    m_bChanging = false;
    m_arrayStatusTab.clear();
    m_iSelectedTab = 0;
}

void CXTabCtrl::CheckIndex(int index) const
{
    if (index < 0 || index >= m_arrayStatusTab.size())
        throw std::invalid_argument("CXTabCtrl: no tab at that index");
}

void CXTabCtrl::EnableTab(int index, BOOL enable)
{
    CheckIndex(index);
    m_arrayStatusTab[index] = enable;
    update();
}

BOOL CXTabCtrl::IsTabEnabled(int index) const
{
    CheckIndex(index);
    return m_arrayStatusTab[index];
}

// A user's selection: a disabled tab gives the selection back to the tab before.
void CXTabCtrl::OnSelChange(int index)
{
    if (m_bChanging || index < 0)
        return;
    // Qt has already moved currentIndex() to the new tab by now, so the old one is known only from
    // m_iSelectedTab.
    const int previous = m_iSelectedTab;
    if (index < m_arrayStatusTab.size() && m_arrayStatusTab[index]) {
        if (QWidget* page = GetPage(previous))
            page->hide();
        if (QWidget* page = GetPage(index))
            page->show();
        // Stored before the parent is told, so the state is complete when its handler runs.
        m_iSelectedTab = index;
        SendToParent(this, WM_XTABCTRL_SELCHANGE, WPARAM(TCN_SELCHANGE), LPARAM(index));
        return;
    }
    // Setting the index back raises currentChanged again; the flag ends that nested call at once,
    // so no page changes and no message goes out.
    m_bChanging = true;
    setCurrentIndex(previous);
    m_bChanging = false;
}

// Selection from code: it refuses a disabled or missing tab with FALSE and sends the parent no
// message. The tab that is already current gives TRUE without further checks.
BOOL CXTabCtrl::SelectTab(int index)
{
    if (index == currentIndex())
        return TRUE;
    if (index < 0 || index >= count() || !m_arrayStatusTab[index])
        return FALSE;
    // This has to come before setCurrentIndex, while currentIndex() still names the old page.
    if (QWidget* page = GetPage(currentIndex()))
        page->hide();
    m_bChanging = true;
    setCurrentIndex(index);
    m_bChanging = false;
    m_iSelectedTab = index;
    if (QWidget* page = GetPage(index))
        page->show();
    return TRUE;
}

// Steps over disabled tabs and does not wrap round. With three tabs, the middle one disabled and
// the first current, going forward selects index 2; going forward from there reaches 3 and returns
// FALSE.
BOOL CXTabCtrl::SelectNextTab(BOOL forward)
{
    const int step = forward ? 1 : -1;
    int index = currentIndex() + step;
    while (index >= 0 && index < count() && !m_arrayStatusTab[index])
        index += step;
    if (index < 0 || index >= count())
        return FALSE;
    SelectTab(index);
    return TRUE;
}

BOOL CXTabCtrl::SelectTabByName(const QString& caption)
{
    // Only the first 127 characters of a tab's text are compared, so a longer caption finds
    // nothing. The first match decides, even if that tab is disabled and SelectTab returns FALSE.
    for (int i = 0; i < count(); ++i)
        if (tabText(i).left(127) == caption)
            return SelectTab(i);
    return FALSE;
}

void CXTabCtrl::SetSelectedColor(COLORREF colour)
{
    m_crSelected = colour;
    // Every COLORREF, black included, is a valid choice, so a separate flag tells a set colour
    // from the system default.
    m_bColorSelected = true;
    update();
}

void CXTabCtrl::SetNormalColor(COLORREF colour)
{
    m_crNormal = colour;
    m_bColorNormal = true;
    update();
}

void CXTabCtrl::SetDisabledColor(COLORREF colour)
{
    m_crDisabled = colour;
    m_bColorDisabled = true;
    update();
}

void CXTabCtrl::SetMouseOverColor(COLORREF colour)
{
    m_crMouseOver = colour;
    m_bColorMouseOver = true;
    update();
}

// Gives the page the area of cx by cy that the tab row leaves free. For 300 by 200 with tabs 24
// high on top, the page gets y 24 and height 176; with tabs at the bottom it starts at y 0 with
// the same height.
void CXTabCtrl::ResizeDialog(int index, int cx, int cy)
{
    QWidget* page = GetPage(index);
    if (index < 0 || !page)
        return;
    const QRect r = tabRect(index);
    const int rows = 1; // the tabs lie in one row
    const QTabBar::Shape tabs = shape();
    const bool vertical = tabs == RoundedWest || tabs == RoundedEast || tabs == TriangularWest || tabs == TriangularEast;
    if (vertical) {
        const bool right = tabs == RoundedEast || tabs == TriangularEast;
        page->setGeometry(right ? 0 : rows * r.width(), 0, cx - rows * r.width(), cy);
    } else {
        const bool bottom = tabs == RoundedSouth || tabs == TriangularSouth;
        page->setGeometry(0, bottom ? 0 : rows * r.height(), cx, cy - rows * r.height());
    }
}

// The order of the tests is the order of precedence: disabled, selected, hovered, normal. A
// selected tab therefore keeps its colour under the pointer.
COLORREF CXTabCtrl::CaptionColour(int index) const
{
    if (index < 0 || index >= m_arrayStatusTab.size())
        return 0;
    if (!m_arrayStatusTab[index])
        return m_bColorDisabled ? m_crDisabled : GetSysColor(COLOR_GRAYTEXT);
    if (index == currentIndex())
        return m_bColorSelected ? m_crSelected : GetSysColor(COLOR_BTNTEXT);
    if (index == m_iIndexMouseOver && m_bColorMouseOver)
        return m_crMouseOver;
    return m_bColorNormal ? m_crNormal : GetSysColor(COLOR_BTNTEXT);
}

void CXTabCtrl::paintEvent(QPaintEvent*)
{
    QPainter dc(this);
    FillSolidRect(&dc, CRect(rect()), GetSysColor(COLOR_BTNFACE));
    for (int i = 0; i < count(); ++i)
        DrawItem(&dc, i);
}

void CXTabCtrl::DrawItem(QPainter* dc, int index)
{
    CRect rect(tabRect(index));
    const int edge = GetSystemMetrics(SM_CYEDGE);
    // Painting also looks up the real pointer position, so the hovered tab is found even when no
    // move event came before.
    if (rect.PtInRect(CPoint(mapFromGlobal(QCursor::pos()))))
        m_iIndexMouseOver = index;
    SetBkMode(dc, TRANSPARENT);
    FillSolidRect(dc, rect, GetSysColor(COLOR_BTNFACE));
    Draw3dRect(dc, rect, GetSysColor(COLOR_3DHILIGHT), GetSysColor(COLOR_3DSHADOW));
    rect.top += edge;
    // The smaller rectangle moves the centred caption down. With an edge of 2, an enabled tab's
    // top moves by 4 and its caption by 2, while a disabled tab's top returns to where it began.
    if (m_arrayStatusTab.value(index, TRUE))
        rect.top += edge;
    else
        rect.top -= edge;
    SetTextColor(dc, CaptionColour(index));
    DrawText(dc, tabText(index).left(63), &rect, DT_SINGLELINE | DT_CENTER | DT_VCENTER);
}

void CXTabCtrl::mouseMoveEvent(QMouseEvent* event)
{
    if (m_bColorMouseOver) {
        // Each move restarts the timer, which is what notices the pointer leaving the bar, since
        // no moves arrive from outside.
        m_hoverTimer.start(10, this);
        const QPoint point = event->position().toPoint();
        if (m_iIndexMouseOver != -1 && !tabRect(m_iIndexMouseOver).contains(point)) {
            update(tabRect(m_iIndexMouseOver));
            m_iIndexMouseOver = -1;
        } else if (!m_bMouseOver) {
            m_bMouseOver = true;
            const int under = tabAt(point);
            if (under >= 0 && m_arrayStatusTab.value(under, FALSE)) {
                m_iIndexMouseOver = under;
                update(tabRect(under));
            }
        }
    }
    QTabBar::mouseMoveEvent(event);
}

void CXTabCtrl::timerEvent(QTimerEvent* event)
{
    if (event->timerId() == m_hoverTimer.timerId()) {
        // The hover ends when no tab is recorded or the pointer is off the recorded one. Clearing
        // m_bMouseOver lets the next move pick up a new tab.
        if (m_iIndexMouseOver < 0 || !tabRect(m_iIndexMouseOver).contains(mapFromGlobal(QCursor::pos()))) {
            m_hoverTimer.stop();
            m_bMouseOver = false;
            if (m_iIndexMouseOver >= 0)
                update(tabRect(m_iIndexMouseOver));
            m_iIndexMouseOver = -1;
        }
        return;
    }
    // Other timer ids belong to QTabBar and have to reach it.
    QTabBar::timerEvent(event);
}
