/*
 * Holds what the chart object dialogs share: the apply, OK and cancel buttons, the notice to the
 * chart window and the swallowing of Enter and Escape. OnButton reports whether a command id was
 * one of the three buttons, so that a derived dialog can handle the other ids itself. OK runs
 * OnApply before it closes the dialog, while cancel closes without it.
 */
#include "ChartDialogs/ConfigMiniChartObjectDlg.h"

#include "compact/CompactControls.h"

#include "ChartDialogs/DialogResources.h"
#include "ChartDialogs/MiniChartTypeIds.h"

#include "ChartKernel/ChartMessages.h"

#include "platform/Window.h"

#include <QKeyEvent>

CConfigMiniChartObjectDlg::CConfigMiniChartObjectDlg(UINT templateId, QWidget* parent) : CKDialog(templateId, parent) {}

CConfigMiniChartObjectDlg::~CConfigMiniChartObjectDlg() = default;

int CConfigMiniChartObjectDlg::DoModal()
{
    // The switcher is a local object, so it lasts until the modal loop has returned.
    chart_dialogs::DllInstanceSwitcher switcher;
    return CKDialog::DoModal();
}

bool CConfigMiniChartObjectDlg::OnButton(UINT id)
{
    using namespace mini_type_ids;
    if (id == IDC_MT_APPLY) {
        OnPropFrameButtonApply();
    } else if (id == IDC_MT_OK) {
        OnPropFrameButtonOk();
    } else if (id == IDC_MT_CANCEL) {
        OnPropFrameButtonCancel();
    } else {
        return false;
    }
    return true;
}

void CConfigMiniChartObjectDlg::OnPropFrameButtonOk()
{
    OnApply(true);
    CKDialog::OnOK();
}

void CConfigMiniChartObjectDlg::OnPropFrameButtonCancel()
{
    CKDialog::OnCancel();
}

void CConfigMiniChartObjectDlg::NotifyChartWindow(WPARAM code, LPARAM level)
{
    // SendMessage returns after the window has handled the notice; without a window nothing is
    // sent.
    if (const HWND window = WindowFromObject(m_pParentWnd))
        SendMessage(window, WM_CHART_PROPERTY_CHANGE, code, level);
}

void CConfigMiniChartObjectDlg::keyPressEvent(QKeyEvent* event)
{
    if (compact::IsEnterOrEscape(event->key())) {
        event->accept();
        return;
    }
    CKDialog::keyPressEvent(event);
}
