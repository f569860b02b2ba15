/*
 * Runs the modal dialog that holds the three settings pages, one visible at a time under a tab
 * bar. OnInitDialog creates the pages, hands each the same chart and places them on one area.
 * Apply and OK make every page save into the chart, visible or not, and then tell the parent's
 * window. The page order is function, screen, font in each array here and must match the order of
 * the tabs.
 */
#include "ChartDialogs/ConfigMiniChartFrame.h"

#include "ChartDialogs/ConfigMiniChartFont.h"
#include "ChartDialogs/ConfigMiniChartFuntion.h"
#include "ChartDialogs/ConfigMiniChartScreen.h"
#include "ChartDialogs/DialogResources.h"
#include "ChartDialogs/MiniConfigIds.h"
#include "compact/CompactControls.h"

#include "ChartKernel/ChartMessages.h"

#include "platform/Window.h"

#include <QKeyEvent>
#include <QTabBar>

using namespace mini_ids;

CConfigMiniChartFrame::CConfigMiniChartFrame(QWidget* parent) : CKDialog(IDD_CONFIG_MINI_CHART_FRAME, parent) {}

CConfigMiniChartFrame::~CConfigMiniChartFrame()
{
    delete m_pFunction;
    m_pFunction = nullptr;
    delete m_pScreen;
    m_pScreen = nullptr;
    delete m_pFont;
    m_pFont = nullptr;
}

int CConfigMiniChartFrame::DoModal()
{
    // The switcher lives until the modal loop has returned, so it covers the creation of the
    // dialog and its pages as well.
    chart_dialogs::DllInstanceSwitcher switcher;
    return CKDialog::DoModal();
}

BOOL CConfigMiniChartFrame::OnInitDialog()
{
    CKDialog::OnInitDialog();
    m_pTab = BindDlgItem<QTabBar>(IDC_MINI_PAGE_TAB);

    m_pFunction = new CConfigMiniChartFuntion;
    m_pScreen = new CConfigMiniChartScreen;
    m_pFont = new CConfigMiniChartFont;
    // Must come before Create: the page's OnInitDialog reads this value to decide which checks to
    // disable.
    m_pFunction->SetPriceUserData(m_nPriceUserData);
    CConfigMiniChartPage* const pages[] = {m_pFunction, m_pScreen, m_pFont};
    for (CConfigMiniChartPage* page : pages)
        page->Create(this);
    for (CConfigMiniChartPage* page : pages)
        page->SetChart(m_pChart);

    // The pages fill the group box that marks their area, inside its frame.
    if (QWidget* area = GetDlgItem(IDC_MINI_PAGE_AREA)) {
        // An area at (10, 20) sized 300 by 200 gives pages at (13, 28) sized 294 by 184.
        const QRect place = area->geometry().adjusted(3, 8, -3, -8);
        for (CConfigMiniChartPage* page : pages)
            page->setGeometry(place);
    }
    showPage(0);

    if (m_pTab) {
        m_pTab->addTab(QStringLiteral("일반설정"));
        m_pTab->addTab(QStringLiteral("화면설정"));
        m_pTab->addTab(QStringLiteral("폰트설정"));
        m_pTab->setCurrentIndex(0);
        // Connected last, so the change signals from adding the first tab do not reach showPage;
        // page 0 is already shown.
        connect(m_pTab, &QTabBar::currentChanged, this, [this](int index) { showPage(index); });
    }
    return TRUE;
}

void CConfigMiniChartFrame::showPage(int index)
{
    CConfigMiniChartPage* const pages[] = {m_pFunction, m_pScreen, m_pFont};
    // A tab bar reports -1 when it has no current tab; the visible page then stays.
    if (index < 0 || index > 2)
        return;
    for (int i = 0; i < 3; ++i) {
        if (pages[i])
            pages[i]->setVisible(i == index);
    }
}

void CConfigMiniChartFrame::applyPages()
{
    CConfigMiniChartPage* const pages[] = {m_pFunction, m_pScreen, m_pFont};
    for (CConfigMiniChartPage* page : pages) {
        if (page)
            page->SavePropertyInfo();
    }
    // SendMessage returns only after the window has handled the message, so all pages must have
    // saved before it. Without a window the records are still updated, but nobody is told.
    if (const HWND window = WindowFromObject(m_pParentWnd))
        SendMessage(window, WM_CHART_PROPERTY_CHANGE, 1, -1);
}

void CConfigMiniChartFrame::OnCommand(UINT id)
{
    switch (id) {
    case IDC_MINI_APPLY:
        applyPages();
        return;
    case IDC_MINI_OK:
        applyPages();
        OnOK();
        return;
    case IDC_MINI_CLOSE:
        // Closing skips the save, so later edits are dropped, but what an earlier Apply stored
        // remains.
        OnCancel();
        return;
    default:
        CKDialog::OnCommand(id);
    }
}

void CConfigMiniChartFrame::keyPressEvent(QKeyEvent* event)
{
    // Accepting the event without passing it on stops the dialog's default handling, where Enter
    // presses a button and Escape rejects.
    if (compact::IsEnterOrEscape(event->key())) {
        event->accept();
        return;
    }
    CKDialog::keyPressEvent(event);
}
