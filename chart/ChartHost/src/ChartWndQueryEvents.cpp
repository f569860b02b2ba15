// The query events a host sends around a feed of its own (records handed one by one through
// the control's data operations): the side series emptied before, and the finishing work of
// an answer after: recalculation, currency rates, base lines, follow-up requests, the data
// windows.

#include "ChartWnd.h"

#include "ChartDialogs/DataToolTipDlg.h"

#include "ChartPaint/BasicBlock.h"
#include "ChartPaint/BlockChain.h"

#include "ChartKernel/MarketCodes.h"
#include "ChartKernel/PacketMemory.h"

namespace {

// The pane's currency-rate, daily-reference and alternate daily-reference series.
constexpr int kCurrencyRateSeries = 9;
constexpr int kReferenceSeries = 6;
constexpr int kAlternateReferenceSeries = 8;
constexpr WORD kHostCurrencyRates = 46;

// A packet that does not exist counts as size 0, so callers treat it like an empty one. A result
// above 0 also proves that GetPacket returned a packet, which the completion below relies on.
int SeriesSize(const CBasicBlock& pane, int kind)
{
    const CPacketMemory* packet = pane.GetPacket(ENPacketMemoryType(kind));
    return packet ? packet->GetPacketSize() : 0;
}

} // namespace

void CChartWnd::DoQueryEventPrepare(int type, int, int, int)
{
    if (!m_pBasicBlock || (type != 10 && type != 9 && type != 21))
        return;
    // DBL_MAX stands for no value, so the key of an earlier feed does not carry over into this
    // one.
    m_dLastDateKey = DBL_MAX;
    if (type == 10 && m_pDataToolTipDlg)
        m_pDataToolTipDlg->ClearAllBasicPacket();
    // Only the series about to be fed is emptied: type 21 clears the alternate one, types 9 and 10
    // the other. Type 10 does so even when the tool tip window exists.
    if (type == 21)
        m_pBasicBlock->ClearBasicData(ENPacketMemoryType(kAlternateReferenceSeries), 0);
    else
        m_pBasicBlock->ClearBasicData(ENPacketMemoryType(kReferenceSeries), 0);
}

// The type picks the finishing work. Types 0 and 1 complete the main series and ask for what
// depends on it; the others finish a side series, a compared item or an object's data.
void CChartWnd::DoQueryEventComplete(int type, int viewSize, int index1, int index2, ENDataParsingType parseType,
                                     int flag)
{
    if (!m_pBasicBlock || !m_pBlockChain)
        return;
    CBasicBlock* pane = m_pBasicBlock;
    const int market = m_strMarketCode.toInt();
    const bool intraday = IsIntradayPeriod(m_nPeriodType);
    auto redraw = [this] { m_pBlockChain->DrawBlockChain(ENDataParsingType(0)); };

    // The data tool tip's bars; without its window a daily reference completion.
    if (type == 10 && m_pDataToolTipDlg) {
        FinishToolTipAnswer();
        return;
    }
    if (type == 10 || type == 9 || type == 21) {
        if (m_nPeriodType == 4 && IsStockCodeMarket(market) && pane->GetCurrencyScaleType() > 0
            && SeriesSize(*pane, kCurrencyRateSeries) > 0)
            pane->MatchCurrencyRates(0, 1, 0, 0, 24);
        pane->CalcBaseLinePivotDemark(0, 0);
        // Both names are prepared before the test, because calls placed inside the || would skip
        // Demark whenever Pivot returned 1.
        const int pivot = pane->CalcFMObjectPrepareFmName(QStringLiteral("Pivot"), -1);
        const int demark = pane->CalcFMObjectPrepareFmName(QStringLiteral("Demark"), -1);
        if (pivot == 1 || demark == 1 || pane->IsExistPivotDemarkBase())
            redraw();
        return;
    }

    if (type <= 1) {
        m_bQueryCompleted = 1;
        // A parse type other than -1 and 0 is passed on alone: no rate matching, redraw or
        // follow-up request is made here.
        if (parseType != ENDataParsingType(-1) && parseType != ENDataParsingType(0)) {
            InitCalcChart(int(parseType), -1, 1, 0);
        } else {
            InitCalcChart(0, viewSize, -1, 0);
            if (m_bMatchGap == 1 && intraday)
                pane->MatchGapDatas(1, 1, -1);
            // The rate falls back to 1.0 first, so it stays neutral when no rates are needed, when
            // they still have to be asked for, or when the last one is DBL_MAX or not positive.
            m_dCurrencyRate = 1.0;
            if (m_nPeriodType == 4 && pane->GetCurrencyScaleType() > 0
                && (IsStockCodeMarket(market) || IsIndustryMarket(market))) {
                if (SeriesSize(*pane, kCurrencyRateSeries) <= 0) {
                    SendHostEvent(kHostCurrencyRates, LPARAM(pane->GetCurrencyScaleType()));
                } else {
                    pane->MatchCurrencyRates(1, 0, 0, 0, 24);
                    const double rate = pane->GetPacket(ENPacketMemoryType(kCurrencyRateSeries))->GetLastValue(PDT_CLOSE);
                    if (rate != DBL_MAX && rate > 0)
                        m_dCurrencyRate = rate;
                }
            }
            // The argument is 1 only when the period type went down: from 5 to 3 gives 1, from 3
            // to 5 or no change gives 0.
            if (pane->GetANALToolCount() > 0)
                pane->ReSetANALLists(m_nPrevPeriodType > m_nPeriodType ? 1 : 0);
            if (m_nPeriodType >= 4)
                pane->CalcBaseLinePivotDemark(0, 0);
            // Type 1 leaves the last bar time as it was; type 0 sets it, to DBL_MAX when there are
            // no bars.
            if (type == 0) {
                const CPacketMemory* main = pane->GetPacket(0);
                m_dLastBarTime = main && main->GetPacketSize() > 0 ? main->GetLastValue(PDT_DATETIME) : DBL_MAX;
            }
            redraw();
            // Frame types 6, 7 and 8 send neither of the next two requests; frame type 2 skips
            // only the intraday one.
            const bool special = m_nFrameType == 6 || m_nFrameType == 7 || m_nFrameType == 8;
            if (intraday && m_nFrameType != 2 && !special)
                ReRequestCommData(9, -1, -1, -1);
            if (type == 0 && !special)
                ReRequestCommData(23, -1, -1, -1);
            if (pane->GetCompareObjCount(0) > 0)
                ReRequestCommData(2, -1, -1, -1);
            if (pane->GetMarketObjCount() > 0)
                ReRequestCommData(3, -1, -1, -1);
        }
    } else if (type == 2 || type == 14) {
        // A compared item fed record by record: the axis follows its dates as an answer's do.
        QString name, code;
        int itemMarket = 0, gubun = 0;
        // The code is filled in only when the object is found; otherwise the axis stays and the
        // chart is just redrawn.
        if (pane->GetObjectCommInfo(index1, index2, name, code, itemMarket, gubun) == 1)
            RealignToComparedItem(code);
        redraw();
    } else if (type == 3 || type == 15) {
        redraw();
    } else if (type == 16 || type == 20) {
        InitCalcChart(0, viewSize, -1, 1);
    } else if (type == 18 || type == 19) {
        const int objects = index1 >= 0 && index2 >= 0 ? pane->GetObjPacketTotSize(index1, index2, 0, PDT_CLOSE) : 0;
        const int total = GetPacketTotSize();
        // Lists are adjusted only when both hold data and differ in length: 480 values against 500
        // bars are adjusted, 500 against 500 are not. A negative index gives 0 objects and skips
        // this too.
        if (flag == 1 && objects > 0 && total > 0 && objects != total) {
            if (type == 18)
                pane->AdjustDTList(index1, index2, 0);
            else
                pane->Adjust_DataList_Count(index1, index2);
        }
        redraw();
    } else {
        InitCalcChart(type, -1, 1, 0);
    }
    // Types 9, 10 and 21 have returned before this point, so they do not refresh the data windows.
    if (m_bShowDataGrid == 1)
        RefreshDataGrid();
    if (m_bShowDataWatch == 1)
        RefreshDataWatch();
}
