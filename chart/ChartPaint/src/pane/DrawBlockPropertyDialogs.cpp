// The settings dialogs of a block's objects, swing and issue marks and drawing tools. The
// dialogs come from the chart dialog factory: the block names the dialog and what it
// edits, the dialog applies the user's changes itself (the order dialogs excepted, whose
// record the block acts on).
#include "DrawBlock.h"

#include "ChartHostWindow.h"
#include "MovingAverageNames.h"

#include "ChartDataStore/ObjectIndex.h"
#include "ChartKernel/PacketMemory.h"
#include "ChartPaint/ANALDraw.h"
#include "ChartPaint/OrderMessages.h"
#include "platform/Window.h"

#include <QWidget>

namespace {

// The order dialog's record asks for the order to be modified ("정정주문").
constexpr int kOrderModifyAsked = 1;

void GiveFocusBack(HWND window)
{
    if (auto* widget = qobject_cast<QWidget*>(WindowOwner(window)))
        widget->setFocus();
}

} // namespace

int CDrawBlock::RunObjectDialog(ChartObjectDialog dialog, const CObjectIndex* object, int withFolders)
{
    if (!m_pBasicBlock)
        return 0;
    ChartObjectDialogRequest request;
    request.dialog = dialog;
    request.parent = m_pParentWnd;
    request.object = object;
    // Each folder member gets its own folder: the user's files go to the user folder,
    // never into the installation.
    request.userFolder = m_pBasicBlock->GetPathChtUser();
    if (withFolders)
        request.systemFolder = m_pBasicBlock->GetPathChtSys();
    request.withPriceRatio = dialog == ChartObjectDialog::IndicaMA && object->GetObjLogicName() == PriceAverageName();
    request.priceKind = m_nPriceKind;
    request.periodType = m_pBasicBlock->GetPacketPeriodType();
    request.trNumber = m_pBasicBlock->GetChtTRNumber();
    request.itemCode = m_pBasicBlock->GetBaseCode();
    request.itemName = m_pBasicBlock->GetBaseCodeName();
    if (IChartDialogFactory* factory = GetChartDialogFactory())
        factory->RunObjectDialog(request);
    GiveFocusBack(m_pParentWnd);
    if (dialog != ChartObjectDialog::Swing && dialog != ChartObjectDialog::Issue) {
        m_pBasicBlock->InitOldMouseTracePos();
        RedrawChartArea();
    }
    return 1;
}

int CDrawBlock::CallLogicProperty()
{
    // The pane's last-bar index, kept for the dialogs, comes with the pane's dialog calls.
    if (m_nSelObject == -1) {
        if (m_bShowSwing == 1 && m_bSwingSelected == 1) {
            CallSwingProperty();
            return 1;
        }
        if (m_bShowIssue == 1 && m_bIssueSelected == 1) {
            CallIssueProperty();
            return 1;
        }
    }
    const CObjectIndex* object =
        m_nSelObject >= 0 && m_nSelObject < m_arrObject.size() ? m_arrObject.at(m_nSelObject) : nullptr;
    if (!object || !m_pBasicBlock)
        return 0;
    const int frame = m_pBasicBlock->GetChartFrameType();
    switch (object->GetObjectKindType()) {
    case OBJECT_KIND_INDICATOR:
        if (frame == 2)
            return CallCompareProperty();
        if (frame == 7 || frame == 8)
            return 1;
        return CallIndicaProperty();
    case OBJECT_KIND_MARKET:
        // The news list is a market object of the news scale; its settings are the news
        // dialog's, which the comparison dialog does not have.
        if (object->GetObjYScaleType() == YSCALE_NEWS_NOTICE)
            return CallIndicaProperty();
        return CallCompareProperty();
    case OBJECT_KIND_COMPARE:
    case OBJECT_KIND_COMPARE_ANALYSIS:
        return CallCompareProperty();
    case OBJECT_KIND_STRATEGY:
        return CallOptimizeProperty();
    case OBJECT_KIND_SIGNAL:
        return RunObjectDialog(ChartObjectDialog::Signal, object, 1);
    case OBJECT_KIND_PATTERN:
        return CallPatternProperty();
    case OBJECT_KIND_REGION:
        return RunObjectDialog(ChartObjectDialog::Region, object, 1);
    case OBJECT_KIND_FILL:
        return 1;
    default:
        return frame == 1 || frame == 2 ? CallCompareProperty() : 1;
    }
}

int CDrawBlock::CallIndicaProperty()
{
    if (m_nSelObject < 0 || m_nSelObject >= m_arrObject.size())
        return 0;
    const CObjectIndex* object = m_arrObject.at(m_nSelObject);
    if (object->GetObjYScaleType() == YSCALE_NEWS_NOTICE)
        return RunObjectDialog(ChartObjectDialog::News, object, 0);
    if (IsAverageFamily(object->GetObjLogicName()))
        return RunObjectDialog(ChartObjectDialog::IndicaMA, object, 1);
    if (object->GetObjElementCount() > 1)
        return RunObjectDialog(ChartObjectDialog::IndicaNLine, object, 1);
    return RunObjectDialog(ChartObjectDialog::Indica1Line, object, 1);
}

int CDrawBlock::CallCompareProperty()
{
    if (m_nSelObject < 0 || m_nSelObject >= m_arrObject.size())
        return 0;
    return RunObjectDialog(ChartObjectDialog::IndicaCOM, m_arrObject.at(m_nSelObject), 1);
}

int CDrawBlock::CallOptimizeProperty()
{
    if (m_nSelObject < 0 || m_nSelObject >= m_arrObject.size())
        return 0;
    return RunObjectDialog(ChartObjectDialog::Optimize, m_arrObject.at(m_nSelObject), 1);
}

int CDrawBlock::CallPatternProperty()
{
    if (m_nSelObject < 0 || m_nSelObject >= m_arrObject.size())
        return 0;
    return RunObjectDialog(ChartObjectDialog::Pattern, m_arrObject.at(m_nSelObject), 1);
}

void CDrawBlock::CallSwingProperty()
{
    // The swing dialog edits the peaks' and the troughs' marks.
    if (m_SwingObject.GetObjElementCount() >= 2)
        RunObjectDialog(ChartObjectDialog::Swing, &m_SwingObject, 0);
}

void CDrawBlock::CallIssueProperty()
{
    RunObjectDialog(ChartObjectDialog::Issue, &m_IssueObject, 1);
}

int CDrawBlock::CallOrderDlg(tagANALOrderInfo* info)
{
    IChartDialogFactory* factory = GetChartDialogFactory();
    if (!info || !factory || !m_pBasicBlock)
        return 0;
    // The dialog never sees the account password; the record keeps it.
    tagANALOrderInfo shown = *info;
    shown.strPassword.clear();
    ChartOrderDialogRequest request;
    request.parent = m_pParentWnd;
    request.record = &shown;
    request.valueStep = GetFirstFloatingValue();
    request.userFolder = m_pBasicBlock->GetPathChtUser();
    request.trNumber = m_pBasicBlock->GetChtTRNumber();
    if (factory->RunOrderDialog(request) != 1)
        return 0;
    shown.strPassword = info->strPassword;
    *info = shown;
    GiveFocusBack(m_pParentWnd);
    m_pBasicBlock->InitOldMouseTracePos();
    return 1;
}

int CDrawBlock::CallANALProperty()
{
    if (m_nSelTool < 0 || m_nSelTool >= m_arrTool.size() || !m_pBasicBlock)
        return 0;
    CANALDraw* tool = m_arrTool.at(m_nSelTool);
    if (tool->m_eANALToolType != ANAL_TOOL_ORDER_LINE) {
        if (!m_pParentWnd)
            return 0;
        const WPARAM wParam =
            (WPARAM(unsigned(tool->m_eANALPointType)) << 16) | (unsigned(tool->m_eANALToolType) & 0xFFFF);
        const LPARAM lParam = LPARAM((unsigned(m_nSelTool) << 16) | unsigned(m_byBlockIndex));
        const int applied = int(SendMessage(m_pParentWnd, WM_CHART_ANAL_PROPERTY, wParam, lParam));
        if (applied == 1 && m_pMovingTool) {
            // The pane's history takes the copy made before the edit, for undo, as a tool of
            // this block.
            m_pBasicBlock->EventANALTool(2, m_pMovingTool, m_byBlockIndex);
            m_pMovingTool = nullptr;
        }
        return applied;
    }

    const int index = m_nSelTool;
    tagANALOrderInfo record = GetANALOrderInfo(index, -1);
    if (tool->m_nOrderChegyulKind == 0) {
        const bool samePrices = tool->GetDataYValue(0) == tool->GetDataYValue(2);
        // The dialog's "정정주문" sets the record's modify flag; "확인" leaves it unset.
        record.nExtra = -1;
        TellOrderLineStart(record, 1);
        // The line takes the dialog's price, quantity and look (both "확인" and "정정주문");
        // only "정정주문" asks the host to modify the order.
        const int checked = DoOrderModifyInfo(&record, index);
        // The host and the dialog ran in between: the line may have gone.
        const int line = OrderLineIndex(tool);
        if (checked == 1) {
            if (record.nExtra == kOrderModifyAsked && line >= 0 && tool->m_nFullMoving == 1 && record.bEvent == 1)
                SendOrderRequest(ORDER_REQUEST_MODIFY, record, tool);
        } else if (checked == -1 && line >= 0 && m_dDownValue != DBL_MAX) {
            // Cancelled: back to where the last press found the line.
            tool->SetDataYValue(0, m_dDownValue);
            if (samePrices)
                tool->SetDataYValue(2, m_dDownValue);
            tool->m_nFullRegExtend = m_nDownIndex;
            m_dDownValue = DBL_MAX;
            m_nDownIndex = -1;
        }
        RedrawChartArea();
        return 0;
    }

    IChartDialogFactory* factory = GetChartDialogFactory();
    if (!factory)
        return 0;
    tagANALOrderInfo shown = record;
    shown.strPassword.clear();
    ChartOrderDialogRequest request;
    request.parent = m_pParentWnd;
    request.record = &shown;
    const CPacketMemory* main = m_pBasicBlock->GetPacket(0);
    request.lastClose = main ? main->GetLastValue(PDT_CLOSE) : DBL_MAX;
    request.valueStep = GetFirstFloatingValue();
    request.userFolder = m_pBasicBlock->GetPathChtUser();
    request.trNumber = m_pBasicBlock->GetChtTRNumber();
    m_bDragStarted = 1;
    const int confirmed = factory->RunOrderPayoffDialog(request);
    m_bDragStarted = 0;
    const int line = OrderLineIndex(tool);
    if (confirmed == 1 && line >= 0 && tool->m_nFullMoving == 1) {
        shown.strPassword = record.strPassword;
        SendOrderRequest(ORDER_REQUEST_PAYOFF, shown, tool);
    }
    return 0;
}
