// The last step of every user-data import (a file, a dropped file, the clipboard): the
// chart stops its real-time feed and is rebuilt from the imported table as a user-data
// chart, titled after its source.

#include "ChartWnd.h"

#include "ChartManager.h"

#include "ChartHost/ChartHostTypes.h"

#include "ChartPaint/BasicBlock.h"

#include "ChartDialogs/DataGridDlg.h"

#include "ChartKernel/ChartMessages.h"

#include "platform/Sound.h"
#include "platform/Window.h"

#include <string>

namespace {

constexpr WPARAM kCtrlUserDataTitle = 25;
constexpr WPARAM kCtrlRecordCount = 4;

} // namespace

QString CChartWnd::UserDataTitle(const QString& source, int importType)
{
    if (importType == 1 || importType == 3)
        return QStringLiteral(" - UserData");
    // The file's name without its folder (either separator) and without the table endings.
    QString name = source.mid(qMax(source.lastIndexOf(u'\\'), source.lastIndexOf(u'/')) + 1);
    for (const QString& ending : {QStringLiteral(".csv"), QStringLiteral(".xls"), QStringLiteral(".txt")})
        name.remove(ending);
    return QStringLiteral(" - UserData(%1)").arg(name);
}

void CChartWnd::LoadChartUserData(const QString& source, const QString& text, int importType)
{
    CBasicBlock* pane = m_pBasicBlock;
    if (!pane || !m_pBlockChain)
        return;
    const HWND control = WindowFromObject(m_pOwnerCtrl);
    int eventType = pane->GetImportEventType();
    bool ownData = eventType != 2 && eventType != 3;
    if (pane->IsDataImportSelect() != 1) {
        // Without the import wizard, which does this itself, the chart leaves the market.
        MessageBeep(0xFFFFFFFF);
        if (ownData) {
            ShowChartMessage(QStringLiteral("[주의]리얼 데이터 수신 멈춤"), 1500);
            if (control)
                ::SendMessage(control, WM_CHART_DATA_EVENT, CHART_DATA_EVENT_STOP_REAL, 0);
            if (m_pParentMger) {
                m_pParentMger->SetEventObserveStatus(0);
                m_pParentMger->SetChartTitleHighLowest(0, 0);
            }
            m_pBlockChain->ClearAllBlockData(1, 1, -1);
        }
        // A rebuilt chart starts without blocks; a grid on show drops the old chart's rows.
        if (eventType == 1) {
            pane->DeleteBasicBlockAll(0, 0);
            if (CreateDataGridDlg() && m_bShowDataGrid == 1 && m_pDataGridDlg->isVisible())
                m_pDataGridDlg->ClearBlockObjDataList(1, 1);
        }
    }

    const int view = pane->GetPacketViewSize();
    const int imported = m_pBlockChain->MakeUserDataChart(source, text, importType);
    // The import wizard lets the user choose the kind: what follows is the chosen one's.
    eventType = pane->GetImportEventType();
    ownData = eventType != 2 && eventType != 3;
    if (imported == 1) {
        if (eventType == 1 || eventType == 2)
            m_pBlockChain->ResizeBlockChain(1);
        if (ownData) {
            const std::u16string title = UserDataTitle(source, importType).toStdU16String();
            if (control)
                ::SendMessage(control, WM_CHART_CTRL_EVENT, kCtrlUserDataTitle, reinterpret_cast<LPARAM>(title.c_str()));
            const int records = MainRecordCount();
            m_pBlockChain->InitPacketSize(-1, 1);
            if (m_pParentMger)
                m_pParentMger->SetScrollBoundary(4, records, view, 1, 1);
            m_pBlockChain->OnZoomChange(2, records, view, 0, 0);
            if (eventType == 0)
                pane->Calculate();
            if (control && m_pParentMger)
                ::SendMessage(control, WM_CHART_CTRL_EVENT, kCtrlRecordCount,
                              LPARAM((DWORD(records & 0xFFFF) << 16) | DWORD(m_pParentMger->GetDlgCtrlID() & 0xFFFF)));
        }
    }
    m_pBlockChain->DrawBlockChain(ENDataParsingType(0));
}
