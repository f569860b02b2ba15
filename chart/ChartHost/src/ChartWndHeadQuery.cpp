// The head record of an answer: the day's summary of the item (today's open, high and low,
// the previous day's prices, a ratio, the price limits) and its price format, in eleven
// fixed-width UTF-16 fields, stored in the main pane or in a comparison object.

#include "ChartWnd.h"

#include "ChartManager.h"

#include "ChartHost/HeadRecord.h"
#include "ChartHost/RealRecord.h"

#include "ChartPaint/BasicBlock.h"
#include "ChartPaint/BlockChain.h"

#include "ChartKernel/MarketCodes.h"
#include "ChartKernel/PacketMemory.h"

#include "ChartHostLog.h"

namespace {

double HeadNumber(const QString& record, int field)
{
    const tagHeadField f = kHeadRecordFields[field];
    const QString text = record.mid(f.offset, f.width);
    return RealTextNumber(reinterpret_cast<const char16_t*>(text.utf16()), int(text.size()));
}

// The price format of the record's first character, or of the chart's price notation.
int HeadPriceFormat(const QString& record, int notation)
{
    int code = 0;
    if (!record.isEmpty()) {
        const int low = record.at(0).unicode() & 0xFF;
        code = low <= '8' ? (low >= '0' ? low - '0' : 0) : low;
    }
    switch (notation) {
    case 10: return code;
    case 2: return 65;
    case 4: return 66;
    case 8: return 67;
    case 16: return 68;
    case 32: return 75;
    case 64: return 76;
    case 128: return 77;
    default: return code;
    }
}

} // namespace

int CChartWnd::ReceiveHeadQuery(const QString& code, int market, const QString& record)
{
    if (market < 0 || code.isEmpty() || !m_pBasicBlock)
        return 0;
    CBasicBlock* pane = m_pBasicBlock;
    const bool main = code.compare(m_strItemCode, Qt::CaseInsensitive) == 0;
    int kind = -1, block = -1, object = -1;
    if (!main)
        // The market code names the item's market, not a time series of the object: the
        // compared item is found by its code alone, as its answers are.
        kind = pane->FindChartObj(code, 0, block, object);

    const bool stock = IsStockCodeMarket(market);
    const bool stockOrIndex = stock || IsIndustryMarket(market);
    const double divisor = main && m_nPeriodType >= 4 && stockOrIndex && m_dCurrencyRate > 0 ? m_dCurrencyRate : 1.0;

    const int format = HeadPriceFormat(record, m_nPriceNotation);
    if (main)
        pane->SetPacketFloatingPoint(format);
    else if (block >= 0 && object >= 0)
        pane->SetPacketFloatingPoint(block, object, format);

    double prices[8] = {};
    for (int f = 1; f <= 7; ++f)
        prices[f] = HeadNumber(record, f) / divisor;
    if (main) {
        pane->SetTodayOpen(prices[1]);
        pane->SetTodayHigh(prices[2]);
        pane->SetTodayLow(prices[3]);
        pane->SetPrevOpen(prices[4]);
        pane->SetPrevHigh(prices[5]);
        pane->SetPrevLow(prices[6]);
        pane->SetPrevClose(prices[7]);
    } else if (kind == 3 && block >= 0 && object >= 0) {
        pane->SetCompPrevCloseValue(block, object, prices[7]);
    }
    m_dHeadRefValue = 0.0;
    m_dLastDateKey = DBL_MAX;

    if (main) {
        if (stock)
            pane->SetSTVolumeRatio(HeadNumber(record, 8));
        else
            m_dHeadRefValue = HeadNumber(record, 8);
    }
    if (stockOrIndex || market == 1014) {
        const double upper = HeadNumber(record, 9) / divisor;
        const double lower = HeadNumber(record, 10) / divisor;
        if (main && upper != 0.0)
            pane->SetTodayHighest(upper);
        if (main && lower != 0.0)
            pane->SetTodayLowest(lower);
    } else if (main) {
        pane->SetTodayHighest(DBL_MAX);
        pane->SetTodayLowest(DBL_MAX);
        pane->SetSTVolumeRatio(DBL_MAX);
    }
    if (!main) {
        m_pBlockChain->DrawBlockChain(ENDataParsingType(0));
        return 1;
    }

    // The daily reference series gets the previous day's row once a day.
    CPacketMemory* daily = pane->GetPacket(6);
    if (daily && daily->GetPacketSize() > 0 && daily->GetLastValue(PDT_EXTRA) != m_nTodayDate) {
        tagPacketCoreData row;
        row.dOpen = prices[4];
        row.dHigh = prices[5];
        row.dLow = prices[6];
        row.dClose = prices[7];
        row.dExtra = 1.0;
        pane->AddPacket(6, row);
    }

    if (m_bHoldChartPaint == 0) {
        pane->CalcFMObjectPrepareFmName(QStringLiteral("Pivot"), -1);
        pane->CalcFMObjectPrepareFmName(QStringLiteral("Demark"), -1);
        pane->CalcBaseLinePivotDemark(0, 0);
        if ((stock || IsF_O_DomesticMarket(market, 0, 0, 0)) && m_pParentMger) {
            const CPacketMemory* prices0 = pane->GetPacket(0);
            const double close = prices0 && prices0->GetPacketSize() > 0 ? prices0->GetLastValue(PDT_CLOSE) : DBL_MAX;
            const double upper = pane->GetTodayHighest(), lower = pane->GetTodayLowest();
            auto set = [](double v) { return v != DBL_MAX && v != 0.0; };
            if (close != DBL_MAX && set(upper) && close >= upper)
                m_pParentMger->SetChartTitleHighLowest(1, 1);
            else if (close != DBL_MAX && set(lower) && close <= lower)
                m_pParentMger->SetChartTitleHighLowest(-1, 1);
        }
    }
    m_pBlockChain->DrawBlockChain(ENDataParsingType(0));
    return 1;
}
