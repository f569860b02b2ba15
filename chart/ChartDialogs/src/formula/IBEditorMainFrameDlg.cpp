/*
 * Surrounds the main dialog of the formula manager with a window, passes the host's settings to it
 * and hands the changed-list flags back. The settings must be in place before
 * MakeUpIBEditorMainDlg copies them, which happens in OnInitDialog at the latest. The main dialog
 * always fills the client area, so each resize of the frame also sets its size. On closing, the
 * flags are copied out before the dialog's window is destroyed.
 */
#include "ChartDialogs/IBEditorMainFrameDlg.h"

#include "ChartDialogs/DialogResources.h"
#include "ChartDialogs/FormulaManagerIds.h"
#include "ChartDialogs/IBEditorMainDlg.h"
#include "framework/UserOpacity.h"

#include "platform/WinMessages.h"

#include <QKeyEvent>
#include <QResizeEvent>

using namespace formula_manager;

namespace {

// The frame's own share of the area toggles when the main dialog has not measured them.
constexpr int kFuncWidthFallback = 160;
// Used while GetExpandVSize still reports a negative value.
constexpr int kHelpHeightFallback = 140;

} // namespace

CIBEditorMainFrameDlg::CIBEditorMainFrameDlg(QWidget* parent) : CKDialog(IDD_IBEDITOR_FRAME, parent)
{
    m_pParentWnd = parent;
}

CIBEditorMainFrameDlg::~CIBEditorMainFrameDlg()
{
    delete m_pMainDlg;
}

// Replaces an earlier main dialog, so pointers to the old one become invalid. The new one has no
// Qt parent: the frame owns it and deletes it in the destructor.
void CIBEditorMainFrameDlg::MakeUpIBEditorMainDlg()
{
    delete m_pMainDlg;
    m_pMainDlg = new CIBEditorMainDlg(nullptr);
    m_pMainDlg->SetPathChtSys(m_strPathChtSys);
    m_pMainDlg->SetPathChtUser(m_strPathChtUser);
    m_pMainDlg->SetChtTRNumber(m_strChtTRNumber);
    m_pMainDlg->SetFX_Order_Chart(m_nFXOrderChart);
    m_pMainDlg->SetParentFrameWnd(this);
    m_pMainDlg->SetTradeAlert(m_bTradeAlert);
    m_pMainDlg->SetSelectedInfo(m_nSelectedKind, m_strSelectedName);
    m_pMainDlg->SetShowObjectHelp(m_bShowObjectHelp);
    m_pMainDlg->SetParentCtrl(m_pParentCtrl);
}

int CIBEditorMainFrameDlg::DoModal()
{
    chart_dialogs::DllInstanceSwitcher resources;
    return CKDialog::DoModal();
}

BOOL CIBEditorMainFrameDlg::OnInitDialog()
{
    CKDialog::OnInitDialog();
    chart_dialogs::ApplyUserOpacity(*this, m_strPathChtUser, m_strChtTRNumber);
    // The host may have made the main dialog beforehand; it is then used as it is.
    if (!m_pMainDlg)
        MakeUpIBEditorMainDlg();
    {
        chart_dialogs::DllInstanceSwitcher resources;
        m_pMainDlg->Create(IDD_IBEDITOR_MAIN, this);
    }
    m_pMainDlg->SetParentFrameWnd(this);
    fitMainDlg();
    m_pMainDlg->show();
    ChangeFUNCSize();
    ChangeVERFSize();
    return TRUE;
}

// Does nothing before the main dialog's window exists, as resize events can come earlier.
void CIBEditorMainFrameDlg::fitMainDlg()
{
    if (m_pMainDlg && m_pMainDlg->IsCreated())
        m_pMainDlg->setGeometry(ClientRect());
}

void CIBEditorMainFrameDlg::ChangeFUNCSize()
{
    const int measured = m_pMainDlg ? m_pMainDlg->GetExpandHSize() : -1;
    // The frame changes by 12 more than the inner area: 160 measured inside gives 172 here. The
    // sign follows the flag before it flips.
    const int change = measured < 0 ? kFuncWidthFallback : measured + 12;
    resize(width() + (m_bFuncCollapsed ? change : -change), height());
    m_bFuncCollapsed = !m_bFuncCollapsed;
}

void CIBEditorMainFrameDlg::ChangeVERFSize()
{
    const int measured = m_pMainDlg ? m_pMainDlg->GetExpandVSize() : -1;
    const int change = measured < 0 ? kHelpHeightFallback : measured + 10;
    resize(width(), height() + (m_bHelpCollapsed ? change : -change));
    m_bHelpCollapsed = !m_bHelpCollapsed;
}

void CIBEditorMainFrameDlg::OnCancel()
{
    // Closing (WM_CLOSE, the close box, Exit) hands the host the kinds whose lists changed;
    // the host keeps no list of functions.
    if (m_pMainDlg) {
        // Copied before the base class closes the dialog, so the host finds the flags once DoModal
        // returns.
        for (int page = 0; page < kFlagCount; ++page)
            m_bItemListChanged[page] = m_pMainDlg->GetItemListChanged(page);
    }
    CKDialog::OnCancel();
}

void CIBEditorMainFrameDlg::OnDestroy()
{
    // Only the window goes here; the object lives on until the destructor.
    if (m_pMainDlg && m_pMainDlg->IsCreated())
        m_pMainDlg->DestroyWindow();
    CKDialog::OnDestroy();
}

void CIBEditorMainFrameDlg::resizeEvent(QResizeEvent* event)
{
    CKDialog::resizeEvent(event);
    // An empty size would squeeze the main dialog to nothing, so it is passed over.
    if (event->size().width() >= 1 && event->size().height() >= 1)
        fitMainDlg();
}

void CIBEditorMainFrameDlg::keyPressEvent(QKeyEvent* event)
{
    // The manager closes through its Exit button or the close box only.
    if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        return;
    }
    CKDialog::keyPressEvent(event);
}
