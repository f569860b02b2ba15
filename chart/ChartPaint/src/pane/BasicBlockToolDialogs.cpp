// A drawn tool's property dialog, opened through the chart dialog factory: the pane hands
// the dialog the tool's record in the family the dialog asks for, and what every tool
// dialog is told of the pane.
#include "ChartPaint/BasicBlock.h"

#include "DrawBlock.h"

#include "ChartDialogs/ChartDialogFactory.h"
#include "ChartDialogs/ToolDialogRequest.h"

namespace {

// The price type of a comparison chart.
constexpr int kComparisonChartPriceKind = 3;

// The pane's copy of one tool's settings, by family.
class PaneToolRecords final : public IToolRecordSource {
public:
    PaneToolRecords(const CBasicBlock& pane, int block, int tool) : m_pane(pane), m_block(block), m_tool(tool) {}

    tagANALArrowInfo ArrowRecord() const override { return m_pane.GetANALArrowInfo(m_block, m_tool); }
    tagANALValueInfo ValueRecord() const override { return m_pane.GetANALValueInfo(m_block, m_tool); }
    tagANALTextInfo TextRecord() const override { return m_pane.GetANALTextInfo(m_block, m_tool); }
    tagANALSymbolInfo SymbolRecord() const override
    {
        const std::unique_ptr<tagANALSymbolInfo> record = m_pane.GetANALSymbolInfo(m_block, m_tool);
        return record ? *record : tagANALSymbolInfo();
    }
    tagANALPointsInfo PointsRecord() const override { return m_pane.GetANALTurnsInfo(m_block, m_tool); }
    tagANALSignalInfo SignalRecord() const override { return m_pane.GetANALSignalInfo(m_block, m_tool); }
    tagANALFreePointInfo FreePointRecord() const override { return m_pane.GetANALMPointInfo(m_block, m_tool); }
    tagANALOnePointInfo OnePointRecord() const override { return m_pane.GetANALOnePointInfo(m_block, m_tool); }
    tagANALNExPointInfo NExPointRecord() const override { return m_pane.GetANALNExPointInfo(m_block, m_tool); }
    tagANALNPointInfo NPointRecord() const override { return m_pane.GetANALNPointInfo(m_block, m_tool); }

private:
    const CBasicBlock& m_pane;
    int m_block;
    int m_tool;
};

} // namespace

int CBasicBlock::RunANALPropertyDialog(HWND chartWnd, int toolKind, int pointKind, int block, int tool,
                                       int periodType, const QString& userFolder, int fxOrderChart)
{
    IChartDialogFactory* factory = GetChartDialogFactory();
    if (!factory)
        return 0;
    const PaneToolRecords records(*this, block, tool);
    ChartToolDialogRequest request;
    request.parent = chartWnd;
    request.toolKind = toolKind;
    request.pointKind = pointKind;
    request.toolName = GetANALToolName(toolKind);
    request.records = &records;
    request.packets = GetPacket(ENPacketMemoryType(0));
    request.priceProperty = int(GetFirstObjKindType(block)) <= 0 ? 1 : 0;
    request.periodType = periodType;
    request.floatingValue = GetFirstFloatingValue(block);
    request.fxOrderChart = fxOrderChart;
    // A one-tick chart that shows both the buy and the sell price.
    const EnFXBuySellType side = GetFXBuySellType();
    request.buySellPrice = IsFX1TickBuySellType() == 1 && side != FXBS_BUY && side != FXBS_SELL ? 1 : 0;
    request.userFolder = userFolder;
    // The value, signal and connected-line dialogs read the scale of the pane's first object;
    // on a comparison chart the value dialog offers each item's name besides the base item.
    request.yScaleType = CheckBlockIndex(block, "RunANALPropertyDialog") ? m_DrawBlocks.at(block)->GetFirstObjYScaleType() : -1;
    if (GetObjPriceType() == kComparisonChartPriceKind) {
        for (int n = 0; n < GetCompareObjCount(0); ++n)
            request.compareNames.append(GetCompareSubName(n));
    }
    const int changed = factory->RunToolDialog(request);
    InitOldMouseTracePos();
    RedrawBlockChain();
    return changed;
}
