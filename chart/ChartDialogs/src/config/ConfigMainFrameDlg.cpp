/*
 * Hosts one inner dialog, either the tabbed configuration or the single-purpose one, and decides
 * how the whole closes. MakeConfigChartFrame picks the inner dialog by the configuration kind; the
 * setters pass values on to it, and OnInitDialog creates its window and fits it to the frame.
 * Values the frame does not keep, such as the chart and the chart list, reach the inner dialog
 * only when set after MakeConfigChartFrame. A property-change message ends the modal run, and
 * after an unsaved close the chart records are put back to their former contents.
 */
#include "ChartDialogs/ConfigMainFrameDlg.h"

#include "ChartDialogs/ConfigFrameIds.h"
#include "ChartDialogs/ConfigMainDlg.h"
#include "ChartDialogs/ConfigSoloDlg.h"
#include "ChartDialogs/DialogResources.h"
#include "framework/UserOpacity.h"

#include "platform/MessageBox.h"

#include "ChartKernel/ChartMessages.h"

#include "platform/MessageBox.h"

#include <QKeyEvent>

CConfigMainFrameDlg::CConfigMainFrameDlg(QWidget* parent) : CKDialog(IDD_CONFIG_MAIN_FRAME, parent) {}

CConfigMainFrameDlg::~CConfigMainFrameDlg()
{
    // Does nothing if OnDestroy has already run, as the inner pointers are null by then.
    destroyInner();
}

namespace {

// The settings both inner dialogs take from the frame.
void handCommon(CConfigChartDlg& inner, const QString& system, const QString& user, const QString& trNumber,
                int fxOrderChart, HWND parentWnd, HWND parentCtrl, int kind)
{
    // The account list and the all-frame and each-period options are not among these, so they have
    // to be set once the inner dialog exists.
    inner.SetPathChtSys(system);
    inner.SetPathChtUser(user);
    inner.SetChtTRNumber(trNumber);
    inner.SetFX_Order_Chart(fxOrderChart);
    inner.SetParentWnd(parentWnd);
    inner.SetParentCtrl(parentCtrl);
    inner.SetConfigProperty(kind);
}

bool isFullConfiguration(int kind)
{
    // Any other kind, known or not, gets the single-purpose dialog.
    return kind == 0 || kind == 1 || kind == 10;
}

} // namespace

void CConfigMainFrameDlg::MakeConfigChartFrame()
{
    // A second call has no effect, so the configuration kind must be set before the first one;
    // changing it later does not swap the inner dialog.
    if (m_pConfigMainDlg || m_pConfigSoloDlg)
        return;
    if (!isFullConfiguration(m_nConfigProperty)) {
        m_pConfigSoloDlg = new CConfigSoloDlg(this);
        handCommon(*m_pConfigSoloDlg, m_strPathChtSys, m_strPathChtUser, m_strChtTRNumber, m_nFX_Order_Chart,
                   m_hParentWnd, m_hParentCtrl, m_nConfigProperty);
        m_pConfigSoloDlg->SetTradeAlert(m_bTradeAlert);
        return;
    }
    m_pConfigMainDlg = new CConfigMainDlg(this);
    handCommon(*m_pConfigMainDlg, m_strPathChtSys, m_strPathChtUser, m_strChtTRNumber, m_nFX_Order_Chart,
               m_hParentWnd, m_hParentCtrl, m_nConfigProperty);
    m_pConfigMainDlg->SetChartFrameType(m_nChartFrameType);
    m_pConfigMainDlg->SetPropertyDesignMode(m_bPropertyDesignMode);
    m_pConfigMainDlg->SetPropertyDataBinding(m_bPropertyDataBinding);
    m_pConfigMainDlg->SetGraphBindingType(m_nGraphBindingType);
    // The binding list is passed on for kind 10 only; for the other kinds it stays in the frame.
    if (m_nConfigProperty == 10)
        m_pConfigMainDlg->SetBindingItemList(m_arBindingItemList);
}

CConfigChartDlg* CConfigMainFrameDlg::inner() const
{
    // Null until MakeConfigChartFrame has run. At most one of the two pointers is set, and the
    // cast gives both branches the common base type.
    return m_pConfigMainDlg ? static_cast<CConfigChartDlg*>(m_pConfigMainDlg) : m_pConfigSoloDlg;
}

void CConfigMainFrameDlg::SetPathChtSys(const QString& path)
{
    // Kept as well as passed on, so the call works on either side of MakeConfigChartFrame, which
    // hands the kept value to the new dialog.
    m_strPathChtSys = path;
    if (CConfigChartDlg* dialog = inner())
        dialog->SetPathChtSys(path);
}

void CConfigMainFrameDlg::SetPathChtUser(const QString& path)
{
    m_strPathChtUser = path;
    if (CConfigChartDlg* dialog = inner())
        dialog->SetPathChtUser(path);
}

void CConfigMainFrameDlg::SetChtTRNumber(const QString& trNumber)
{
    m_strChtTRNumber = trNumber;
    if (CConfigChartDlg* dialog = inner())
        dialog->SetChtTRNumber(trNumber);
}

void CConfigMainFrameDlg::SetFX_Order_Chart(int fxOrderChart)
{
    m_nFX_Order_Chart = fxOrderChart;
    if (CConfigChartDlg* dialog = inner())
        dialog->SetFX_Order_Chart(fxOrderChart);
}

void CConfigMainFrameDlg::SetChartFrameType(int frameType)
{
    m_nChartFrameType = frameType;
    // Only the tabbed dialog is given the frame type.
    if (m_pConfigMainDlg)
        m_pConfigMainDlg->SetChartFrameType(frameType);
}

void CConfigMainFrameDlg::SetParentWnd(HWND window)
{
    m_hParentWnd = window;
    if (CConfigChartDlg* dialog = inner())
        dialog->SetParentWnd(window);
}

void CConfigMainFrameDlg::SetParentCtrl(HWND control)
{
    m_hParentCtrl = control;
    if (CConfigChartDlg* dialog = inner())
        dialog->SetParentCtrl(control);
}

void CConfigMainFrameDlg::SetAccountList(const QStringList& accounts)
{
    m_arAccountList = accounts;
    if (CConfigChartDlg* dialog = inner())
        dialog->SetAccountList(accounts);
}

void CConfigMainFrameDlg::SetAllFrameApply(int allFrame)
{
    m_bAllFrameApply = allFrame;
    if (CConfigChartDlg* dialog = inner())
        dialog->SetAllFrameApply(allFrame);
}

void CConfigMainFrameDlg::SetEachPeriodProperty(int eachPeriod)
{
    m_bEachPeriodProperty = eachPeriod;
    if (CConfigChartDlg* dialog = inner())
        dialog->SetEachPeriodProperty(eachPeriod);
}

void CConfigMainFrameDlg::SetChart(CProperty_BASE* chart)
{
    // Not kept in the frame: without an inner dialog the call is lost. The same holds for the
    // chart infos, the frame count and the packet settings below.
    if (CConfigChartDlg* dialog = inner())
        dialog->SetChart(chart);
}

void CConfigMainFrameDlg::AddChartConfigInfo(const tagChartCONFIGInfo& info)
{
    if (CConfigChartDlg* dialog = inner())
        dialog->AddChartConfigInfo(info);
}

void CConfigMainFrameDlg::AddChartConfigInfo(int index, CProperty_BASE* live)
{
    if (CConfigChartDlg* dialog = inner())
        dialog->AddChartConfigInfo(index, live);
}

void CConfigMainFrameDlg::SetCharFrameCount_Index(int count, int index)
{
    if (CConfigChartDlg* dialog = inner())
        dialog->SetCharFrameCount_Index(count, index);
}

void CConfigMainFrameDlg::SetChartSELKindInfo(int index, const QString& name, int selectKind, int value,
                                              int value2, int value3)
{
    // The tabbed dialog takes only the index, the kind and the first value; the name and the two
    // further values go to the single-purpose dialog alone.
    if (m_pConfigMainDlg)
        m_pConfigMainDlg->SetChartSELKindInfo(index, selectKind, value);
    if (m_pConfigSoloDlg)
        m_pConfigSoloDlg->SetChartSELKindInfo(index, name, selectKind, value, value2, value3);
}

void CConfigMainFrameDlg::SetPacketPeriodType(int periodType)
{
    if (CConfigChartDlg* dialog = inner())
        dialog->SetPacketPeriodType(periodType);
}

void CConfigMainFrameDlg::SetPacketFloatingPoint(int decimals)
{
    if (CConfigChartDlg* dialog = inner())
        dialog->SetPacketFloatingPoint(decimals);
}

int CConfigMainFrameDlg::DoModal()
{
    // A local object, so it lasts for the whole modal run and is gone when DoModal returns.
    chart_dialogs::DllInstanceSwitcher switcher;
    return CKDialog::DoModal();
}

BOOL CConfigMainFrameDlg::OnInitDialog()
{
    // The band draws the title the skin takes at its initialisation.
    if (!m_pConfigSoloDlg)
        setWindowTitle(QStringLiteral("차트 환경 설정"));
    else if (m_nConfigProperty == 9)
        setWindowTitle(QStringLiteral("기준선 환경 설정"));
    else if (m_nConfigProperty == 8)
        setWindowTitle(QStringLiteral("지표 환경 설정"));
    else
        setWindowTitle(QString());
    CKDialog::OnInitDialog();
    chart_dialogs::ApplyUserOpacity(*this, m_strPathChtUser, m_strChtTRNumber);

    const QRect client = ClientRect();
    CConfigChartDlg* dialog = inner();
    if (!dialog)
        return TRUE;
    const UINT templateId = m_pConfigMainDlg ? IDD_CONFIG_MAIN : IDD_CONFIG_SOLO;
    // The inner dialog can be created and still have asked to close during its own initialisation;
    // both cases count as failure. The close is posted, so this function returns before the frame
    // handles it.
    if (!dialog->Create(templateId, this) || dialog->IsCloseRequested()) {
        PostMessage(GetSafeHwnd(), WM_CLOSE);
        return FALSE;
    }
    // Uses the client size read before the inner dialog was created, one pixel wider: 400 x 300
    // becomes 401 x 300.
    if (m_pConfigSoloDlg)
        resize(client.width() + 1, client.height());
    dialog->show();
    // Called directly because the tabbed dialog sees no resize here that would place it.
    placeInner();
    return TRUE;
}

void CConfigMainFrameDlg::placeInner()
{
    CConfigChartDlg* dialog = inner();
    // Resize events can arrive before the inner dialog has a window; they are passed over, and
    // OnInitDialog places it later.
    if (dialog && dialog->IsCreated())
        dialog->setGeometry(ClientRect());
}

void CConfigMainFrameDlg::resizeEvent(QResizeEvent* event)
{
    CKDialog::resizeEvent(event);
    if (width() >= 1 && height() >= 1)
        placeInner();
}

void CConfigMainFrameDlg::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    // Accepted and not passed to the base class, so neither Escape nor Enter can close the frame
    // and skip the handling in OnChartPropertyChange.
    if (key == Qt::Key_Escape || key == Qt::Key_Return || key == Qt::Key_Enter) {
        event->accept();
        return;
    }
    CKDialog::keyPressEvent(event);
}

LRESULT CConfigMainFrameDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_CHART_PROPERTY_CHANGE)
        return OnChartPropertyChange(wParam, lParam);
    return CKDialog::WindowProc(message, wParam, lParam);
}

// Handles the message by which the frame is closed: 0 closes without saving, 1 closes with OK, and
// any other value only refreshes the two options. They are copied first, while the inner dialog
// certainly exists, so the frame still has them after it is gone.
LRESULT CConfigMainFrameDlg::OnChartPropertyChange(WPARAM wParam, LPARAM)
{
    if (const CConfigChartDlg* dialog = inner()) {
        m_bAllFrameApply = dialog->IsAllFrameApply();
        m_bEachPeriodProperty = dialog->IsEachPeriodProperty();
    }
    if (wParam == 0) {
        // Set before EndDialog, so that destroyInner finds it if the window goes down within that
        // call. For the same reason the inner dialog is looked up again afterwards instead of
        // being reused.
        m_bClosedUnsaved = true;
        EndDialog(IDCANCEL);
        // The pages wrote what they show as the frame went: the charts get their records
        // back now, and again once the pages are gone.
        if (CConfigChartDlg* dialog = inner())
            dialog->RevertLiveProperties();
    }
    else if (wParam == 1)
        EndDialog(IDOK);
    return 1;
}

void CConfigMainFrameDlg::destroyInner()
{
    // The pages write their controls into the records as they go; after "종료" the records
    // get back what they held before.
    if (m_pConfigMainDlg) {
        // The window is destroyed before the records are reverted; the other way round, the pages'
        // last writes would overwrite the restored values. The object itself is deleted last,
        // since it carries out the revert.
        m_pConfigMainDlg->DestroyWindow();
        if (m_bClosedUnsaved)
            m_pConfigMainDlg->RevertLiveProperties();
        delete m_pConfigMainDlg;
        // Cleared so that destroyInner can run twice, from OnDestroy and from the destructor.
        m_pConfigMainDlg = nullptr;
    }
    if (m_pConfigSoloDlg) {
        m_pConfigSoloDlg->DestroyWindow();
        if (m_bClosedUnsaved)
            m_pConfigSoloDlg->RevertLiveProperties();
        delete m_pConfigSoloDlg;
        m_pConfigSoloDlg = nullptr;
    }
}

void CConfigMainFrameDlg::OnDestroy()
{
    CKDialog::OnDestroy();
    destroyInner();
}
