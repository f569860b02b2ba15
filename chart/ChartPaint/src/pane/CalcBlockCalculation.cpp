// The special chart's calculation: its own series rebuilt from the price series by the
// builder of its kind, then the block's indicator, signal, pattern, region, fill and
// strategy objects over that series; in full and on every real-time tick or bar.

#include "CalcBlock.h"

#include "ChartDataStore/ObjectIndex.h"
#include "ChartKernel/PacketMemory.h"
#include "ChartKernel/TextUtil.h"
#include "FormulaCalc/Calculator.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace {

constexpr ENPriceKindType kCycleKind = 17;
constexpr ENPriceKindType kMarketMapKind = 42;
constexpr int kFXMarket = 1193;
const QString kOpenInterestName = QStringLiteral("미결제약정");
const QString kTradingValueName = QStringLiteral("거래대금");

// The kind a real-time pass builds: the block's own on an analysis chart (builder flag 0),
// else the pane's calculation kind (flag 1).
ENPriceKindType RealTimeKind(const CCalcBlock& block, int& flag)
{
    const CBasicBlock& pane = *block.m_pBasicBlock;
    flag = pane.IsAnalysisChart() ? 0 : 1;
    return flag == 0 ? block.m_nPriceKind : pane.GetCalcPriceKind();
}

} // namespace

bool CCalcBlock::IsValueAxisKind() const
{
    switch (m_nPriceKind) {
    case 12:
    case 15:
    case 17:
    case 18:
    case 36:
        return true;
    default:
        return false;
    }
}

// The price, volume, compare, cycle-item, compare-analysis and swing objects, the news
// scales, patterns on a tick chart and the open interest and trading value on their own
// scales are not the block's to calculate.
bool CCalcBlock::IsLeftAlone(const CObjectIndex& object, int period, bool cycleItemsToo) const
{
    const ENObjectKindType kind = object.GetObjectKindType();
    if (kind == OBJECT_KIND_CYCLE)
        return cycleItemsToo;
    if (kind == OBJECT_KIND_PRICE || kind == OBJECT_KIND_VOLUME || kind == OBJECT_KIND_COMPARE
        || kind == OBJECT_KIND_COMPARE_ANALYSIS || kind == OBJECT_KIND_SWING)
        return true;
    const int scale = object.GetObjYScaleType();
    if (scale == 7 || scale == 8)
        return true;
    if (kind == OBJECT_KIND_PATTERN && period == PPT_TICK)
        return true;
    return (scale == 3 && object.GetObjLogicName() == kOpenInterestName)
        || (scale == 4 && object.GetObjLogicName() == kTradingValueName);
}

void CCalcBlock::PrepareBlockCalculator(CCalculator& calc, int n, int period, int fx) const
{
    const CBasicBlock& pane = *m_pBasicBlock;
    const int market = pane.GetBaseCodeMarket().toInt();
    calc.SetPacketMemory(pane.GetPacket(7), 0);
    if (period < PPT_DAY)
        calc.SetPacketMemory(pane.GetPacket(6), 2);
    calc.SetPacketMemory(pane.GetPacket(1), 4);
    if (market == kFXMarket && fx == 1)
        calc.SetPacketMemory(pane.GetPacket(8), 5);
    calc.SetMarketCategory(ENMarketCategoryType(market), pane.GetBaseCodeGubun().toInt());
    calc.SetPacketPeriod(ENPacketPeriodType(period));
    calc.SetPacketFreqValues(std::max(1, period < PPT_DAY ? pane.GetPacketFreqValues(period) : 1));
    calc.SetPathChtSys(pane.GetPathChtSys());
    calc.SetPathChtUser(pane.GetPathChtUser());
    calc.m_nDataCount = n;
}

// Each kind through the pane's result operation, which sets the object's formulas on the
// calculator itself: a calculator keeps no formula from one object to the next.
void CCalcBlock::CalculateObjectByKind(CObjectIndex* object, CCalculator& calc, int n)
{
    CBasicBlock& pane = *m_pBasicBlock;
    switch (object->GetObjectKindType()) {
    case OBJECT_KIND_INDICATOR:
        pane.CalcFMIndicaResult(object, &calc, n);
        break;
    case OBJECT_KIND_PATTERN:
        pane.CalcFMPatternResult(object, &calc, n);
        break;
    case OBJECT_KIND_SIGNAL:
        pane.CalcFMSignalResult(object, &calc, n);
        break;
    case OBJECT_KIND_REGION:
        pane.CalcFMRegionResult(object, &calc, n);
        break;
    case OBJECT_KIND_FILL:
        pane.CalcFMFillResult(object, &calc, n);
        break;
    case OBJECT_KIND_STRATEGY:
        pane.CalcFMOptimaResult(object, &calc, n);
        break;
    default:
        break;
    }
}

void CCalcBlock::ClearCalcPacket()
{
    m_dLastRealValue = DBL_MAX;
    ForgetWalkMarks();
    if (CPacketMemory* series = m_pBasicBlock->GetPacket(7))
        series->ClearPacket();
}

bool CCalcBlock::CalcSpecialSeries(CObjectIndex* price, int kind)
{
    switch (kind) {
    case 10:
        CalcThreeLineBreakData(price, DPT_WHOLE, 0);
        return true;
    case 11:
        CalcPNFData(price, DPT_WHOLE, 0);
        return true;
    case 12:
        CalcCounterClockwiseData(price, DPT_WHOLE, 0);
        return true;
    case 13:
        CalcRenkoData(price, DPT_WHOLE, 0);
        return true;
    case 14:
    case 16:
        CalcKagiSwingData(price, DPT_WHOLE, 0);
        return true;
    default:
        return false;
    }
}

void CCalcBlock::CalculateKindData(CObjectIndex* price)
{
    ++m_nSeriesRebuilds;
    ClearCalcPacket();
    const CPacketMemory* prices = m_pBasicBlock->GetPacket(0);
    if (!prices || prices->GetPacketSize() <= 0)
        return;
    if (CalcSpecialSeries(price, m_nPriceKind))
        return;
    switch (m_nPriceKind) {
    case kCycleKind:
        CalcCycleData();
        break;
    case kMarketMapKind:
        CreateMarketMapInfo(0);
        CalcMarketMapLayout();
        break;
    default:
        // The other kinds keep no series of their own.
        break;
    }
}

void CCalcBlock::Calculate()
{
    for (CObjectIndex* object : std::as_const(m_arrObject))
        if (object->GetObjectKindType() == OBJECT_KIND_PRICE)
            CalculateKindData(object);

    for (CObjectIndex* object : std::as_const(m_arrObject))
        CalculateCalcObject(object);
}

void CCalcBlock::CalculateCalcObject(CObjectIndex* object)
{
    const CBasicBlock& pane = *m_pBasicBlock;
    const int period = pane.GetPacketPeriodType();
    if (!object || IsLeftAlone(*object, period, true))
        return;
    object->ClearAllObjPacket();
    if (IsValueAxisKind() || object->GetObjElementCount() < 1)
        return;
    const CPacketMemory* series = pane.GetPacket(7);
    const int n = series ? series->GetPacketSize() : 0;
    const int fx = pane.IsFX1TickBuySellType() == 1 && pane.GetFXBuySellType() == 0 ? 1 : 0;
    CCalculator calc;
    PrepareBlockCalculator(calc, n, period, fx);
    calc.InitCalc(1);
    calc.Set1TickBuySellDraw(fx);
    calc.Set1TickBuySell(object->Get1TickBSImpType());
    CalculateObjectByKind(object, calc, n);
}

int CCalcBlock::CalculateKindReal(CObjectIndex* price, ENDataParsingType type, double dateTime, double first,
                                  double second)
{
    int flag = 0;
    const ENPriceKindType kind = RealTimeKind(*this, flag);
    m_dLastRealValue = first;
    switch (kind) {
    case 10:
    case 11:
    case 13:
    case 14:
    case 16:
        return RebuildKindReal(price, type, kind, flag);
    case 12:
        return CalcCounterClockwiseData(price, type, flag);
    case kCycleKind:
        return CalcCycleRealTick(price, type, dateTime, first, second);
    default:
        // The other kinds keep no series of their own.
        return 0;
    }
}

void CCalcBlock::BuildMessage(const QString& text, int milliseconds)
{
    if (!m_bQuietBuild && m_pBasicBlock)
        m_pBasicBlock->MessageDisplay(text, milliseconds);
}

int CCalcBlock::RebuildKindReal(CObjectIndex* price, ENDataParsingType type, int kind, int flag)
{
    CBasicBlock& pane = *m_pBasicBlock;
    CPacketMemory* prices = pane.GetPacket(0);
    CPacketMemory* series = pane.GetPacket(7);
    if (!price || !prices || !series)
        return 0;
    // Nothing has changed since the last pass.
    if (type == DPT_LAST_BAR && prices->GetLastValue(PDT_CLOSE) == m_dLastCalcClose)
        return 0;
    const int stored = series->GetPacketSize();
    // The builder walks again from the bar before the newest when it can, else from the
    // first bar; either way it keeps what it takes away, to tell whether the rebuild changed
    // an element before the newest.
    m_bWalkStarted = false;
    m_WalkBefore.clear();
    m_nWalkBeforeFrom = 0;
    m_bQuietBuild = true;
    m_bResumeWalk = true;
    switch (kind) {
    case 10: CalcThreeLineBreakData(price, DPT_WHOLE, flag); break;
    case 11: CalcPNFData(price, DPT_WHOLE, flag); break;
    case 13: CalcRenkoData(price, DPT_WHOLE, flag); break;
    default: CalcKagiSwingData(price, DPT_WHOLE, flag); break;
    }
    m_bResumeWalk = false;
    m_bQuietBuild = false;
    // A builder that found nothing to walk leaves no series.
    if (!m_bWalkStarted) {
        series->ClearPacket();
        ForgetWalkMarks();
    }
    const int now = series->GetPacketSize();
    m_bEarlierElementsChanged = false;
    const int compared = std::min({now - 1, stored - 1, m_nWalkBeforeFrom + int(m_WalkBefore.size())});
    for (int i = m_nWalkBeforeFrom; i < compared && !m_bEarlierElementsChanged; ++i) {
        const tagPacketCoreData e = series->GetBasic(i);
        const tagPacketCoreData& before = m_WalkBefore[size_t(i - m_nWalkBeforeFrom)];
        m_bEarlierElementsChanged = e.dDateTime != before.dDateTime || e.dOpen != before.dOpen
                                    || e.dHigh != before.dHigh || e.dLow != before.dLow || e.dClose != before.dClose;
    }
    m_WalkBefore.clear();
    if (m_bEarlierElementsChanged || now != stored)
        ++m_nSeriesRebuilds;
    // The polyline's last line ends at the latest close, wherever the closes stand.
    constexpr int kPolyline = 16;
    if (kind == kPolyline && now > 0 && now == stored) {
        const double close = prices->GetLastValue(PDT_CLOSE);
        const double high = series->GetLastValue(PDT_HIGH);
        const double low = series->GetLastValue(PDT_LOW);
        series->SetLastValue(PDT_DATETIME, prices->GetLastValue(PDT_DATETIME));
        series->SetLastValue(PDT_CLOSE, close);
        series->SetLastValue(PDT_HIGH, high == DBL_MAX ? close : std::max(high, close));
        series->SetLastValue(PDT_LOW, low == DBL_MAX ? close : std::min(low, close));
    }
    NoteWalkLeft();
    if (now == stored)
        return 0;
    // On an analysis chart the pane counts the elements it scrolls over; off one, a Renko
    // overlay's bricks change no count of the pane's.
    if (flag == 0)
        pane.SetPacketFullSize(pane.GetPacketTotSize() + now - stored);
    return flag == 0 || kind != 13 ? 1 : 0;
}

int CCalcBlock::CalculateKindReal(CObjectIndex* price, ENDataParsingType type, const tagPacketCoreData& bar)
{
    int flag = 0;
    if (RealTimeKind(*this, flag) != kCycleKind)
        return CalculateKindReal(price, type, bar.dDateTime, bar.dClose, bar.dVolume);
    // An update of the last bar is dated by the price series' last bar.
    m_dLastRealValue = bar.dClose;
    tagPacketCoreData cycleBar = bar;
    if (type == DPT_LAST_BAR)
        if (const CPacketMemory* prices = m_pBasicBlock->GetPacket(0))
            cycleBar.dDateTime = prices->GetLastValue(PDT_DATETIME);
    return CalcCycleRealBar(price, type, cycleBar);
}

int CCalcBlock::CalculateNPReal(ENDataParsingType type, double dateTime, double first, double second)
{
    int result = 0;
    m_bEarlierElementsChanged = false;
    // A snapshot: a cycle chart's new period archives its series as a new object.
    const QList<CObjectIndex*> objects = m_arrObject;
    for (CObjectIndex* object : objects)
        if (object->GetObjectKindType() == OBJECT_KIND_PRICE)
            result = CalculateKindReal(object, type, dateTime, first, second);
    // Day bars update the charts of elements through here: their indicators follow as the
    // intraday bars' do.
    if (m_pBasicBlock && m_pBasicBlock->IsAnalysisChart() == 1)
        CalculateObjectsReal(result, 0);
    return result;
}

int CCalcBlock::CalculateNPReal(ENDataParsingType type, const tagPacketCoreData& bar, int flag)
{
    int result = 0;
    m_bEarlierElementsChanged = false;
    // A snapshot: a cycle chart's new period archives its series as a new object.
    const QList<CObjectIndex*> objects = m_arrObject;
    for (CObjectIndex* object : objects)
        if (object->GetObjectKindType() == OBJECT_KIND_PRICE)
            result = CalculateKindReal(object, type, bar);
    CalculateObjectsReal(result, flag);
    return result;
}

void CCalcBlock::CalculateObjectsReal(int result, int flag)
{
    if (IsValueAxisKind() || !m_pBasicBlock)
        return;
    CBasicBlock& pane = *m_pBasicBlock;
    const CPacketMemory* series = pane.GetPacket(7);
    const int n = series ? series->GetPacketSize() : 0;
    const int period = pane.GetPacketPeriodType();
    const int fx = pane.IsFX1TickBuySellType() == 1 && pane.GetFXBuySellType() == 0 ? 1 : 0;
    CCalculator calc;
    PrepareBlockCalculator(calc, n, period, fx);
    for (CObjectIndex* object : std::as_const(m_arrObject)) {
        if (IsLeftAlone(*object, period, false) || object->GetObjElementCount() < 1)
            continue;
        calc.InitCalc(1);
        calc.Set1TickBuySellDraw(fx);
        calc.Set1TickBuySell(object->Get1TickBSImpType());
        if (result == 1 || m_bEarlierElementsChanged) {
            // The series changed its length, or an element before the newest: the object
            // is calculated again in full.
            object->ClearAllObjPacket();
            CalculateObjectByKind(object, calc, n);
        } else if (object->GetObjectKindType() == OBJECT_KIND_INDICATOR) {
            pane.CalcFMIndicaResultReal(object, &calc, DPT_LAST_BAR, 1, n, flag);
        }
    }
}

void CCalcBlock::ClearAllBlockData()
{
    m_dLastRealValue = DBL_MAX;
    m_dLastCalcClose = DBL_MAX;
    // The first pass over new data has no close of its own to compare base lines with.
    m_dLabelValue = DBL_MAX;
    for (CObjectIndex* object : std::as_const(m_arrObject)) {
        object->ClearAllObjPacket();
        object->ClearAdjustPriceContent();
    }
}

void CCalcBlock::CreateMarketMapInfo(int keep)
{
    CBasicBlock& pane = *m_pBasicBlock;
    pane.ClearMarketMap();
    m_nMarketMapSel = -1;
    m_nMarketMapCount = 0;
    if (keep == 0)
        m_strMarketMap.clear();
    const CPacketMemory* prices = pane.GetPacket(0);
    const int c = prices ? prices->GetPacketSize() : 0;
    if (c <= 1)
        return;
    const bool weighByRegion = pane.IsMMWeightRegion() == 1;
    for (int i = 0; i < c; ++i) {
        tagMarketMapInfo item;
        item.strKey = pane.GetUserYDTString(i);
        item.strText2 = pane.GetUserXDTString(i);
        if (const int at = int(item.strText2.indexOf(QLatin1Char('@'))); at >= 0) {
            item.strText3 = item.strText2.left(at);
            item.strText2 = item.strText2.mid(at + 1);
        }
        // The market-map feed fills a bar's slots with the item's values.
        const tagPacketCoreData bar = prices->GetBasic(i);
        const double number = std::trunc(bar.dDateTime);
        item.nIndex = number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max()
                          ? int(number)
                          : -1;
        item.dValues = {bar.dClose, bar.dVolume, bar.dLow};
        const bool thirdLevel = GetCharCount(item.strKey, QStringLiteral("@")) == 2;
        const double weight = !weighByRegion && thirdLevel ? 1.0 : bar.dOpen;
        item.dPairs = {weight, bar.dHigh, weight, bar.dHigh};
        pane.AddMarketMapInfo(item);
    }
}
