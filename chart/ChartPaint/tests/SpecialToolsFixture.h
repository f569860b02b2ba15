#pragma once

#include "pane/CalcBlock.h"
#include "pane/PaneToolLink.h"

#include "ChartDataStore/ObjectIndex.h"
#include "ChartKernel/GlobalMemDC.h"
#include "ChartKernel/PacketMemory.h"
#include "ChartPaint/ANALDraw.h"
#include "ChartPaint/AnalysisElement.h"
#include "ChartPaint/BasicBlock.h"
#include "ChartDialogs/ToolKinds.h"

#include <vector>

// An analysis pane with its special-chart block (200 x 200 pixels from (40, 10)) holding a
// price object, and the block's tools added straight to its list. The bars of the special
// chart's series (store 7) have open 10 + i, high 20 + i, low 5 + i, close 15 + i; the
// pane's price series (store 0) holds the same dates with every price 1000 higher, so a read
// of the wrong store shows.
struct SpecialToolsPane {
    explicit SpecialToolsPane(ENPriceKindType kind = 13)
    {
        pane.SetAnalysisChart(1);
        pane.CreatePacketType(0, PST_OHLCV_EXTRA);
        pane.CreatePacketType(7, PST_OHLCV_EXTRA);
        block = pane.CreateCalcBlock(0, 0);
        block->m_nPriceKind = kind;
        block->m_rcBlock = CRect(40, 10, 240, 210);
        block->AddChartObject(new CObjectIndex(OBJECT_KIND_PRICE, 0, QStringLiteral("가격차트")));
    }

    // Bars on these date-times, all in view, of the pane's period type.
    void Bars(const std::vector<double>& dates, int period = 4)
    {
        pane.GetPacket(0)->ClearPacket();
        pane.GetPacket(7)->ClearPacket();
        for (int i = 0; i < int(dates.size()); ++i) {
            tagPacketCoreData bar;
            bar.dDateTime = dates[i];
            bar.dOpen = 10 + i;
            bar.dHigh = 20 + i;
            bar.dLow = 5 + i;
            bar.dClose = 15 + i;
            bar.dVolume = 100;
            pane.GetPacket(7)->AddBasic(bar);
            bar.dOpen += 1000;
            bar.dHigh += 1000;
            bar.dLow += 1000;
            bar.dClose += 1000;
            pane.GetPacket(0)->AddBasic(bar);
        }
        const int n = int(dates.size());
        pane.SetPacketFullSize(n);
        pane.SetPacketViewSize(n);
        pane.SetStartIndex(0);
        pane.SetEndIndex(n - 1);
        pane.SetPacketPeriodType(period);
    }
    // Ten daily bars, 2024-01-02 to 2024-01-11.
    void DailyBars()
    {
        std::vector<double> dates;
        for (int d = 2; d <= 11; ++d)
            dates.push_back(20240100 + d);
        Bars(dates);
    }

    CANALDraw* Add(ENANALToolType type)
    {
        auto* tool = new CANALDraw(pane.GetToolLink(), &memDC, type, 1);
        tool->m_eANALPointType = GetANALPointClass(type);
        tool->m_nBlockIndex = 0;
        block->m_arrTool.append(tool);
        return tool;
    }
    // The cycle chart's compare-base line, counted as a tool after the list.
    CANALDraw* BaseLine(int dataIndex)
    {
        block->m_nPriceKind = 17;
        block->m_nCompareBaseType = 0;
        block->m_nCompareBasePos = 2;
        delete block->m_pBaseLineTool;
        block->m_pBaseLineTool = new CANALDraw(pane.GetToolLink(), &memDC, ANAL_TOOL_VERT_LINE, 1);
        block->m_pBaseLineTool->m_eANALPointType = ANAL_NPOINT_ONE;
        block->m_pBaseLineTool->SetDataXIndex(0, dataIndex);
        return block->m_pBaseLineTool;
    }
    static void Place(CANALDraw* tool, int point, int index, double date, double value, int snap = ANAL_SNAP_NONE)
    {
        tool->SetDataXIndex(point, index);
        tool->SetDataXValue(point, date);
        tool->SetDataYValue(point, value);
        tool->SetDataSnapType(point, ENANALSnapType(snap));
    }

    CGlobalMemDC memDC{nullptr, CRect(0, 0, 600, 400)};
    CBasicBlock pane{nullptr, &memDC};
    CCalcBlock* block = nullptr;
};
