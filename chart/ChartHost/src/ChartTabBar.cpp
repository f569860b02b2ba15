/*
 * Keeps a QTabBar in step with a plain list of titles and turns the user's actions on it into
 * WM_CHART_FRAME_RESIZE messages for the owner. A click arrives through currentChanged and a menu
 * choice through OnMenuCommand; both end in Notify. A title becomes a tab only if CreateTabDlg has
 * already made the control, so the bar is created first and filled afterwards. Filling, emptying
 * and selecting by code run with the control's signals blocked, which keeps the owner's own
 * refills from coming back to it as messages.
 */
#include "ChartTabBar.h"

#include "ChartKernel/ChartMessages.h"

#include "platform/DlgCtrlId.h"
#include "platform/Window.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QSignalBlocker>
#include <QTabBar>

using namespace tab_bar;

namespace {
// Creations still to be refused, shared by all bars in the process and counted down by
// CreateTabDlg.
int g_failCreates = 0;

// Tabs no taller than the bar: the layout gives the bar 19 pixels, and the style's own tab
// height would cut the titles' lower half off.
class BarHighTabs : public QTabBar {
public:
    using QTabBar::QTabBar;

protected:
    QSize tabSizeHint(int index) const override
    {
        QSize size = QTabBar::tabSizeHint(index);
        // A height of 0 sets no limit, or the tabs would be measured as 0 high.
        if (height() > 0)
            size.setHeight(qMin(size.height(), height()));
        return size;
    }
};
} // namespace

// test seam
void CChartTabBar::FailNextCreates(int count)
{
    g_failCreates = count;
}

// The owner is kept only as the target of the messages; the Qt parent is set later by
// CreateTabDlg.
CChartTabBar::CChartTabBar(QWidget* owner) : QWidget(nullptr), m_pOwnerCtrl(owner)
{
    m_menuRunner = [](QMenu& menu, const QPoint& screen) { return menu.exec(screen); };
}

CChartTabBar::~CChartTabBar() = default;

bool CChartTabBar::CreateTabDlg(QWidget* parent)
{
    if (!parent)
        return false;
    // A repeated call keeps the control and its tabs, even when another parent is given.
    if (m_pTabCtrl)
        return true;
    if (g_failCreates > 0) {
        --g_failCreates;
        return false;
    }
    // setParent hides the widget, which is why show() has to follow at the end.
    setParent(parent);
    setFont(QFont(QStringLiteral("굴림"), 9));
    m_pTabCtrl = new BarHighTabs(this);
    SetDlgCtrlID(m_pTabCtrl, IDC_TAB_CTRL);
    // Button-like tabs with their texts as tips, as wide as their texts.
    m_pTabCtrl->setDrawBase(false);
    m_pTabCtrl->setExpanding(false);
    m_pTabCtrl->setElideMode(Qt::ElideRight);
    m_pTabCtrl->setUsesScrollButtons(true);
    m_pTabCtrl->setFocusPolicy(Qt::TabFocus);
    m_pTabCtrl->setGeometry(rect());
    // Only a change the user makes reaches the owner: the bar's own changes block the signal.
    connect(m_pTabCtrl, &QTabBar::currentChanged, this, [this](int index) { OnSelchangeTab(index); });
    show();
    return true;
}

void CChartTabBar::InitTabItems()
{
    m_arTabText.clear();
    if (!m_pTabCtrl)
        return;
    // Removing tabs can move the current index, and each move would otherwise reach the owner as a
    // frame selection.
    const QSignalBlocker quiet(m_pTabCtrl);
    while (m_pTabCtrl->count() > 0)
        m_pTabCtrl->removeTab(m_pTabCtrl->count() - 1);
}

int CChartTabBar::AddTabItem(const QString& text)
{
    const int index = int(m_arTabText.size());
    m_arTabText.append(text);
    if (m_pTabCtrl) {
        // The first tab put into an empty QTabBar becomes current and emits currentChanged, so an
        // insertion needs the block too.
        const QSignalBlocker quiet(m_pTabCtrl);
        m_pTabCtrl->insertTab(index, text);
        m_pTabCtrl->setTabToolTip(index, text);
    }
    return index;
}

int CChartTabBar::SetTabText(int index, const QString& text)
{
    if (text.isEmpty() || index < 0 || index >= m_arTabText.size() || m_arTabText[index] == text)
        return 0;
    m_arTabText[index] = text;
    // Titles added before the control existed have no tab; for them only the list changes.
    if (m_pTabCtrl && index < m_pTabCtrl->count()) {
        m_pTabCtrl->setTabText(index, text);
        m_pTabCtrl->setTabToolTip(index, text);
    }
    return 1;
}

int CChartTabBar::SetCurTab(int index)
{
    if (!m_pTabCtrl || m_pTabCtrl->count() < 1 || index < 0 || index >= m_pTabCtrl->count())
        return 0;
    const QSignalBlocker quiet(m_pTabCtrl);
    m_pTabCtrl->setCurrentIndex(index);
    return 1;
}

void CChartTabBar::RedrawTabs()
{
    if (m_pTabCtrl)
        m_pTabCtrl->update();
}

void CChartTabBar::Notify(bool post, int code, int index) const
{
    const HWND owner = m_pOwnerCtrl ? WindowFromObject(m_pOwnerCtrl) : HWND(0);
    if (!owner)
        return;
    // Deletions are posted: the frame goes once the menu and its command are done.
    if (post)
        ::PostMessage(owner, WM_CHART_FRAME_RESIZE, WPARAM(code), LPARAM(index));
    else
        ::SendMessage(owner, WM_CHART_FRAME_RESIZE, WPARAM(code), LPARAM(index));
}

void CChartTabBar::OnSelchangeTab(int index)
{
    // QTabBar reports -1 when no tab is current, and that is no frame to focus.
    if (index >= 0)
        Notify(false, kFocusFrame, index);
}

void CChartTabBar::OnContextMenu(const QPoint& screen)
{
    // OnMenuCommand reads this after the menu has closed; -1 means that the point was on no tab.
    m_nMenuTab = -1;
    if (m_pTabCtrl) {
        for (int i = 0; i < m_pTabCtrl->count(); ++i) {
            const QRect r = m_pTabCtrl->tabRect(i);
            if (QRect(m_pTabCtrl->mapToGlobal(r.topLeft()), r.size()).contains(screen)) {
                m_nMenuTab = i;
                break;
            }
        }
    }
    const int selected = m_pTabCtrl ? m_pTabCtrl->currentIndex() : -1;
    QMenu menu(this);
    auto add = [&menu](const char* text, int id) { menu.addAction(QString::fromUtf8(text))->setData(id); };
    // With tab 2 selected, a menu on tab 0 has all four commands, one on tab 2 lacks the
    // selection, and one beside the tabs offers only the default size and deleting all.
    if (m_nMenuTab >= 0 && m_nMenuTab != selected)
        add("선택", ID_TAB_SELECT);
    add("기본크기", ID_TAB_DEFAULT_SIZE);
    if (m_nMenuTab >= 0)
        add("삭제", ID_TAB_DELETE);
    add("모두삭제", ID_TAB_DELETE_ALL);
    QAction* picked = m_menuRunner ? m_menuRunner(menu, screen) : nullptr;
    if (picked)
        OnMenuCommand(picked->data().toInt());
}

bool CChartTabBar::OnMenuCommand(int id)
{
    switch (id) {
    case ID_TAB_SELECT:
        // SetCurTab sends nothing itself, so the owner hears of the selection once, from the
        // Notify below.
        SetCurTab(m_nMenuTab);
        Notify(false, kFocusFrame, m_nMenuTab);
        return true;
    case ID_TAB_DEFAULT_SIZE:
        Notify(false, kDefaultSize, m_nMenuTab);
        return true;
    case ID_TAB_DELETE:
        Notify(true, kDeleteFrame, m_nMenuTab);
        return true;
    case ID_TAB_DELETE_ALL:
        Notify(true, kDeleteFrame, kAllFrames);
        return true;
    default:
        return false;
    }
}

void CChartTabBar::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (width() > 0 && m_pTabCtrl)
        m_pTabCtrl->setGeometry(rect());
}

void CChartTabBar::contextMenuEvent(QContextMenuEvent* event)
{
    OnContextMenu(event->globalPos());
    event->accept();
}

void CChartTabBar::keyPressEvent(QKeyEvent* event)
{
    // Escape never closes the bar or reaches the screen around it.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}
