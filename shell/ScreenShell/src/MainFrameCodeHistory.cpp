// The frame's code history: the bar of recently viewed codes at the bottom, and the code
// link requests of the bar and of the application's link broadcast.
#include "ScreenShell/MainFrame.h"

#include "ScreenShell/CodeHistory.h"
#include "ScreenShell/HistoryScreen.h"
#include "ScreenShell/ShellGlobals.h"
#include "ScreenShell/ToolBarNoExp.h"

#include "Memory/MemoryImpl.h"
#include "RuntimeInterfaces/IFormCtrl.h"

#include <QToolBar>

namespace {

constexpr int kHistoryBarId = 501;
constexpr int kHistoryBarHeight = 30;
// The key under which a code is linked to the screens.
const QString kSeriesLinkKey = QStringLiteral("LDC_SERIES");

// The text a request carries: the bar and the application pass a QString that lives
// during the call (only messages of this process get here).
QString linkTextOf(quintptr pointer)
{
    const auto* text = reinterpret_cast<const QString*>(pointer);
    return text ? *text : QString();
}

} // namespace

void CMainFrame::CreateHistoryBar()
{
    if (m_pHistoryBar)
        return;
    // A command bar of the frame like the others, so its saved state restores.
    auto* bar = new CXTPToolBarNoExp(QStringLiteral("최근조회종목"), QStringLiteral("HistoryBar"), this);
    bar->setProperty("BarId", kHistoryBarId);
    UsePaintTheme(bar);
    bar->setMovable(false);
    bar->setFloatable(false);
    bar->setContentsMargins(0, 0, 0, 0);
    auto* history = new CDHistoryScreen(bar, m_hWnd);
    if (history->OnCreate() != 0) {
        delete bar;
        return;
    }
    bar->addWidget(history);
    addToolBar(Qt::BottomToolBarArea, bar);
    // A row of its own: the bars made after it go below.
    addToolBarBreak(Qt::BottomToolBarArea);
    bar->setMinimumWidth(0);
    bar->setFixedHeight(int(kHistoryBarHeight * CMemoryImpl::m_fdpi));
    history->setFixedHeight(int(kHistoryBarHeight * CMemoryImpl::m_fdpi));
    bar->show();
    m_pRecentToolBar = bar;
    m_pHistoryBar = history;
}

void CMainFrame::LoadCodeHistory()
{
    CodeHistory::LoadHistoryCodes(g_pApplication, m_pHistoryBar);
}

LRESULT CMainFrame::OnCodeLink(WPARAM wParam, LPARAM lParam)
{
    if (!m_pHistoryBar)
        return 0;
    switch (wParam) {
    case CHistoryScreen::kReloadHistory:
        CodeHistory::LoadHistoryCodes(g_pApplication, m_pHistoryBar);
        return 0;
    case CHistoryScreen::kDeleteCode:
        CodeHistory::DeleteHistoryCode(g_pApplication, m_pHistoryBar, linkTextOf(quintptr(lParam)), 0);
        return 0;
    case CHistoryScreen::kDeleteGroup:
        CodeHistory::DeleteHistoryCode(g_pApplication, m_pHistoryBar, QStringLiteral("ALL"), int(lParam));
        return 0;
    case 3:
        // A link of the group or wider scope: the quick-order bar's form takes it too.
        if (m_pQuickOrderForm) {
            QString text = linkTextOf(quintptr(lParam));
            m_pQuickOrderForm->ApplyLinkInfo(static_cast<CCtrlBase*>(nullptr), 4, text);
        }
        return 0;
    default:
        break;
    }
    // Any other request is the address of a code chosen on the bar: it becomes the code
    // of every screen. The broadcast hands the link to the quick-order form as request 3.
    const QString code = linkTextOf(quintptr(wParam));
    CodeHistory::TouchHistoryCode(g_pApplication, m_pHistoryBar, code);
    if (g_pApplication)
        g_pApplication->BroadLinkInfo(nullptr, 4, QStringLiteral("0"), kSeriesLinkKey + QLatin1Char('\t') + code);
    return 0;
}
