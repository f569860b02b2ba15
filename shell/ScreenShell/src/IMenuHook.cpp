#include "ScreenShell/IMenu.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

// While a popup of the menu bar is shown it holds the mouse and the keyboard, so the bar
// watches the application's events: moving onto another caption or pressing Left / Right
// switches menus, as in a native menu bar. One filter serves the process; it serves the
// bar that loaded a menu last and goes when that bar goes.
class CIMenuHook : public QObject {
public:
    CIMenuHook() { ++s_count; }
    ~CIMenuHook() override { --s_count; }

    static CIMenuHook* s_hook;
    static CIMenu* s_bar;
    static int s_count; // hooks alive

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        CIMenu* bar = s_bar;
        if (!bar)
            return false;
        switch (event->type()) {
        case QEvent::MouseMove:
            bar->OnHookMouseMove(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
            return false;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            return mouse->button() == Qt::LeftButton && bar->OnHookMousePress(mouse->globalPosition().toPoint());
        }
        case QEvent::KeyPress:
            // A key that a widget leaves goes on to its parents; take it at its window only.
            if (!watched->isWidgetType() || !static_cast<QWidget*>(watched)->isWindow())
                return false;
            return bar->OnNavigateKey(static_cast<QKeyEvent*>(event)->key());
        default:
            return false;
        }
    }
};

CIMenuHook* CIMenuHook::s_hook = nullptr;
CIMenu* CIMenuHook::s_bar = nullptr;
int CIMenuHook::s_count = 0;

void CIMenu::InstallHook()
{
    CIMenuHook::s_bar = this;
    if (CIMenuHook::s_hook || !QCoreApplication::instance())
        return;
    CIMenuHook::s_hook = new CIMenuHook;
    QCoreApplication::instance()->installEventFilter(CIMenuHook::s_hook);
}

void CIMenu::RemoveHook()
{
    if (CIMenuHook::s_bar != this)
        return;
    CIMenuHook::s_bar = nullptr;
    if (CIMenuHook::s_hook) {
        if (QCoreApplication::instance())
            QCoreApplication::instance()->removeEventFilter(CIMenuHook::s_hook);
        delete CIMenuHook::s_hook;
        CIMenuHook::s_hook = nullptr;
    }
}

int CIMenu::GetHookCount()
{
    return CIMenuHook::s_count;
}

void CIMenu::OnHookMouseMove(const QPoint& globalPoint)
{
    const QWidget* parent = parentWidget();
    if ((parent && !parent->isVisible()) || !m_bPopupOpen || globalPoint == m_ptLastHook)
        return;
    m_ptLastHook = globalPoint;
    if (QApplication::widgetAt(globalPoint) != this)
        return;
    const int index = ItemFromPoint(mapFromGlobal(globalPoint));
    // The open popup closes and the one under the mouse opens once it has.
    if (index != -1 && index != m_nOpen)
        SwitchTo(index, 0);
}

bool CIMenu::OnHookMousePress(const QPoint& globalPoint)
{
    if (!m_bPopupOpen || QApplication::widgetAt(globalPoint) != this)
        return false;
    const int index = ItemFromPoint(mapFromGlobal(globalPoint));
    if (index == -1)
        return false;
    // A click on the open caption closes its popup; on another one it opens that one.
    if (index == m_nOpen)
        ClosePopups();
    else
        SwitchTo(index, 0);
    return true;
}

bool CIMenu::OnNavigateKey(int key)
{
    if (!m_bPopupOpen || !m_pShown)
        return false;
    if (key == Qt::Key_Left || key == Qt::Key_Right)
        return SwitchPopup(key);
    return false;
}

bool CIMenu::SwitchPopup(int key)
{
    const QMenu* inner = InnermostMenu();
    const QAction* highlighted = inner ? inner->activeAction() : nullptr;
    const int last = int(m_arrCaptions.size()) - 1;
    int next = -1;
    if (key == Qt::Key_Right) {
        // The menu opens the highlighted submenu itself.
        if (highlighted && highlighted->menu())
            return false;
        if (m_nOpen == kChevron)
            next = 0;
        else if (m_nFirstHidden == -1)
            next = m_nOpen + 1 > last ? 0 : m_nOpen + 1;
        else
            next = m_nOpen + 1 >= m_nFirstHidden ? kChevron : m_nOpen + 1;
    } else {
        // The menu closes an open submenu itself.
        if (inner && inner != m_pShown && highlighted)
            return false;
        if (m_nOpen == kChevron)
            next = m_nFirstHidden - 1;
        else if (m_nOpen - 1 >= 0)
            next = m_nOpen - 1;
        else
            next = m_nFirstHidden == -1 ? last : kChevron;
    }
    SwitchTo(next, 1);
    return true;
}
