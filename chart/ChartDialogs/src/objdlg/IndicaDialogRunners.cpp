// The openers of the indicator dialogs: the record filled from the pane's object, the chart
// window (the pane's parent) as the receiver of the reports.
#include "objdlg/ObjectDialogRunners.h"

#include "objdlg/IndicaRecordFill.h"

#include "ChartDataStore/ObjectIndex.h"

#include "ChartDialogs/ObjectIndica1LineDlg.h"
#include "ChartDialogs/ObjectIndicaCOMDlg.h"
#include "ChartDialogs/ObjectIndicaMADlg.h"
#include "ChartDialogs/ObjectIndicaNLineDlg.h"

namespace object_dialogs {

namespace {

void SetFrameMembers(CObjectDialogMembers& dialog, const ChartObjectDialogRequest& request)
{
    dialog.m_pChartWnd = request.parent;
    dialog.m_strPathChtSys = request.systemFolder;
    dialog.m_strPathChtUser = request.userFolder;
    dialog.m_strChtTRNumber = request.trNumber;
}

} // namespace

void RunIndica1LineDialog(const ChartObjectDialogRequest& request)
{
    CObjectIndica1LineDlg dialog;
    SetFrameMembers(dialog, request);
    dialog.m_LogicIndicaDB = IndicaRecordOf(*request.object, RecordLines::First);
    dialog.DoModal();
}

void RunIndicaNLineDialog(const ChartObjectDialogRequest& request)
{
    CObjectIndicaNLineDlg dialog;
    SetFrameMembers(dialog, request);
    dialog.m_LogicIndicaDB = IndicaRecordOf(*request.object, RecordLines::All);
    // The lines of several are drawn without a signal line.
    dialog.m_LogicIndicaDB.nSettings[LIS_SIGNAL_STYLE] = indicator_core::kHiddenStyle;
    dialog.DoModal();
}

void RunIndicaMADialog(const ChartObjectDialogRequest& request)
{
    CObjectIndicaMADlg dialog;
    SetFrameMembers(dialog, request);
    if (!request.object) {
        dialog.m_LogicIndicaDB = *request.definition;
        dialog.DoModal();
        return;
    }
    dialog.m_bChangeMode = 1;
    dialog.m_nStartLine = request.object->GetElmSelectedIndex();
    tagLogicIndicaDB& record = dialog.m_LogicIndicaDB;
    record = IndicaRecordOf(*request.object, RecordLines::All);
    // The ratio to the close belongs to the price average alone; the calculation kind is the
    // object's first variable.
    if (!request.withPriceRatio)
        record.nSettings[LIS_PRICE_RATIO] = 0;
    if (record.nParamCount > 0) {
        if (const std::optional<int> kind = indicator_core::WholePart(record.params[0].dValue))
            record.nSettings[LIS_SIGNAL_CALC] = *kind;
    }
    dialog.DoModal();
}

void RunIndicaCOMDialog(const ChartObjectDialogRequest& request)
{
    const CObjectIndex& object = *request.object;
    CObjectIndicaCOMDlg dialog;
    SetFrameMembers(dialog, request);
    dialog.m_nObjectKind = object.GetObjectKindType();
    dialog.m_nObjectSubKind = request.priceKind;
    dialog.m_nScaleType = object.GetObjYScaleType();
    dialog.m_strSourceName1 = request.itemName;
    dialog.m_strSourceName2 = object.GetObjLogicName();
    dialog.m_LogicIndicaMarketDB = MarketRecordOf(object);
    dialog.DoModal();
}

} // namespace object_dialogs
