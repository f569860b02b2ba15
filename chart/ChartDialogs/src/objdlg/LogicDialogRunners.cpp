// The openers of the formula-object dialogs: each record filled from the pane's object as
// the pane keeps it (the inverse of what the chart window applies), the chart window (the
// pane's parent) as the receiver of the reports.
#include "objdlg/ObjectDialogRunners.h"

#include "ChartDialogs/LogicObjectDlgs.h"

#include "ChartDataStore/ObjectElement.h"
#include "ChartDataStore/ObjectIndex.h"

#include <algorithm>

namespace object_dialogs {

namespace {

constexpr int kVariableRoom = 10;

void SetMembers(CObjectDialogMembers& dialog, const ChartObjectDialogRequest& request)
{
    dialog.m_pChartWnd = request.parent;
    dialog.m_strPathChtSys = request.systemFolder;
    dialog.m_strPathChtUser = request.userFolder;
    dialog.m_strChtTRNumber = request.trNumber;
}

// The object's variables into the record's array; the count cut to its room.
template <class Array> int CopyVariables(const CObjectIndex& object, Array& vars)
{
    const int count = object_dialog::ClampCount(object.GetLogicVarCount(), kVariableRoom);
    for (int i = 0; i < count; ++i)
        vars[size_t(i)] = object.GetLogicFuncParam(i);
    return count;
}

// The fields a signal, region or pattern object keeps alike: the name, the title and name
// switches (the name switch in its band-fill flag), and its first element's colour and two
// sub-infos (the mark or draw type, and the position or fill style).
template <class Record>
void CopyMarkFields(const CObjectIndex& object, Record& r, int Record::*firstSub, int Record::*secondSub)
{
    r.strName = object.GetObjLogicName();
    r.bShowTitle = object.IsShowTitleName();
    r.bShowName = object.IsIchimokuFiilBand();
    if (const CObjectElement* element = object.GetObjElement(0)) {
        r.crColor = element->GetLineColor();
        r.*firstSub = element->GetSubInfo1();
        r.*secondSub = element->GetSubInfo2();
    }
}

} // namespace

void RunOptimizeDialog(const ChartObjectDialogRequest& request)
{
    const CObjectIndex& object = *request.object;
    CObjectOptimizeDlg dialog;
    SetMembers(dialog, request);
    tagOptimizeLogic& logic = dialog.m_Logic;
    logic = object.GetOptimizeLogic();
    logic.strLogicName = object.GetObjLogicName();
    logic.nShowTitle = object.IsShowTitleName();
    // The object keeps the signal-name switch in its band-fill flag.
    logic.nShowSignalName = object.IsIchimokuFiilBand();
    for (int k = 0; k < 4; ++k) {
        if (const CObjectElement* element = object.GetObjElement(k)) {
            logic.Formula[k].nSubInfo1 = int(element->GetLineColor());
            logic.Formula[k].nSubInfo2 = element->GetSubInfo1();
            logic.Formula[k].nSubInfo3 = element->GetSubInfo2();
        }
    }
    logic.nParamCount = CopyVariables(object, logic.FuncParam);
    // The trade side the strategy runs with: 0 buy only, 1 sell only, 2 both.
    dialog.m_nTradeSide = std::clamp(object.GetObjFrequncy(), 0, 2);
    dialog.DoModal();
}

void RunSignalDialog(const ChartObjectDialogRequest& request)
{
    CObjectSignalDlg dialog;
    SetMembers(dialog, request);
    tagSignalInfo& r = dialog.m_Signal;
    CopyMarkFields(*request.object, r, &tagSignalInfo::nSignalStyle, &tagSignalInfo::nPosition);
    r.nVarCount = CopyVariables(*request.object, r.Vars);
    dialog.DoModal();
}

void RunRegionDialog(const ChartObjectDialogRequest& request)
{
    CObjectRegionDlg dialog;
    SetMembers(dialog, request);
    tagRegionInfo& r = dialog.m_Region;
    CopyMarkFields(*request.object, r, &tagRegionInfo::nDrawType, &tagRegionInfo::nRectStyle);
    if (const CObjectElement* element = request.object->GetObjElement(0)) {
        r.nLineStyle = element->GetLineStyle();
        r.nLineWidth = element->GetLineWeight();
    }
    r.nVarCount = CopyVariables(*request.object, r.Vars);
    dialog.DoModal();
}

void RunPatternDialog(const ChartObjectDialogRequest& request)
{
    CObjectPatternDlg dialog;
    SetMembers(dialog, request);
    CopyMarkFields(*request.object, dialog.m_Pattern, &tagPatternInfo::nMark, &tagPatternInfo::nPosition);
    dialog.DoModal();
}

} // namespace object_dialogs
