// The first half of a real-time batch: whether it concerns the frame (the main item or an
// object of the chart) and the working values of each record (bar date-time with the
// night-market date roll and the time-zone shift, price, quotes, volumes, amount).

#include "ChartWnd.h"
#include "ChartWndRealTick.h"

#include "ChartPaint/BasicBlock.h"

#include "ChartKernel/ChartPaths.h"
#include "ChartKernel/MarketCodes.h"
#include "ChartKernel/OutsidePrograms.h"
#include "ChartKernel/PacketMemory.h"
#include "ChartKernel/TimeValues.h"

#include "platform/Window.h"

#include <QDateTime>
#include <QTime>
#include <QTimeZone>

#include <cmath>

namespace {

// Continuous contracts match codes of other months: the first three characters on these
// markets, all but the last three on market 111.
bool SameContinuousItem(const QString& code, const QString& item, int market)
{
    if (market == 111)
        return code.size() >= 3 && item.size() >= 3 && code.chopped(3) == item.chopped(3);
    static constexpr int kMarkets[] = {4, 14, 15, 16, 44, 124, 126};
    if (std::find(std::begin(kMarkets), std::end(kMarkets), market) == std::end(kMarkets))
        return false;
    if (code.isEmpty() || item.isEmpty() || code.startsWith(u'4') || item.startsWith(u'4'))
        return false;
    return code.left(3) == item.left(3);
}

int CurrentTimeOfDay()
{
    const QTime now = QTime::currentTime();
    return now.hour() * 10000 + now.minute() * 100 + now.second();
}

} // namespace

int CChartWnd::ProcessRealData(const QString& code, const tagRealRecvData_NUM* records, int count, int realFlag,
                               const QString& altCode)
{
    if (!m_pBasicBlock || !records || count <= 0)
        return -1;
    if (m_nRealCommStatus != 1)
        return -1;
    if (!m_bMainQueryRecieved && MainRecordCount() < 1)
        return -1;

    QString key = code;
    while (key.endsWith(u' '))
        key.chop(1);
    const int market = m_strMarketCode.toInt();
    RealTick base;
    base.bMain = key == m_strItemCode || (!altCode.isEmpty() && altCode == m_strItemCode)
                         || (m_strCodeGubun.toInt() == 1 && SameContinuousItem(key, m_strItemCode, market))
                     ? 1
                     : 0;
    // A market map's records are the map's items, not bars of the item: a trade of the item
    // neither appends to them nor changes one.
    if (base.bMain && m_pBasicBlock->GetObjPriceType() == kRealMarketMapPriceKind)
        return -1;
    if (!base.bMain) {
        base.objKind = m_pBasicBlock->FindChartObj(key, base.objIndex1, base.objIndex2);
        if (base.objKind == -1 || base.objIndex1 < 0 || base.objIndex2 < 0)
            return -1;
    }

    RealBatchMarks marks;
    marks.nStartCount = MainRecordCount();
    marks.dCloseBefore = m_dLastRealPrice;
    marks.realFlag = realFlag;
    marks.code = key;
    marks.bCompareBlock = m_pBasicBlock->GetObjBlockIndex(6, ENObjectYScaleType(-1)) >= 0 ? 1 : 0;
    // An open-interest frame shows the item's open interest as its price.
    if (base.bMain && m_nFrameType == 2 && m_strItemName.contains(QStringLiteral("미결제"))) {
        marks.bOpenInterestFrame = 1;
        m_pBasicBlock->FindChartObj(key, marks.oiIndex1, marks.oiIndex2);
    }

    RealTick tick = base;
    for (int i = 0; i < count; ++i) {
        tick = base;
        marks.nDrawType = 1;
        marks.bNewBarCalc = marks.bAppended = marks.bShifted = marks.bNewDayBar = 0;
        ReadRealTick(records[i], market, tick, marks);
        CheckRealCompareRules(tick);
        RealBarStep(market, tick, marks, count);
        RealRecordRefresh(tick, marks, count);
    }
    FinishRealBatch(tick, marks, count);
    return 0;
}

int CChartWnd::ReadRealTick(const tagRealRecvData_NUM& record, int market, RealTick& tick, RealBatchMarks& marks)
{
    CPacketMemory* main = m_pBasicBlock->GetPacket(0);
    const int mainCount = MainRecordCount();
    const double lastKey = mainCount > 0 && main ? main->GetLastValue(PDT_DATETIME) : DBL_MAX;
    const int oneTickChart = m_nPeriodType == 0 && m_arPeriodValue[0] <= 1;
    tick.bOwnBar = tick.bMain && m_nPeriodType == 0 && (oneTickChart || m_nTickUnit == 0) ? 1 : 0;
    tick.dOpen = record.dOpen;
    tick.dPrice = record.dPrice;
    if (RealTextNumber(record.szDate) == 0)
        UpdateTradingDate(lastKey);

    if (m_nPeriodType < 4) {
        const double date = RealTextNumber(record.szDate);
        double time = RealTextNumber(record.szTime);
        if (tick.bMain && IsNightMarket(market, IsCMEMarket(market), 0) == 1)
            RollNightMarketDate(record, market, time);
        tick.dTime = time;
        tick.dayKey = date != 0 ? date : m_nTodayDate;
        if (tick.bMain && (mainCount <= 0 || GetYearMonthDay(lastKey) != int(tick.dayKey))) {
            m_pBasicBlock->AddDateChangeInfo(mainCount, tick.dayKey);
            marks.bDateChanged = 1;
        }
        tick.dtBar = GetConvertGMTDateTime(tick.dayKey * 1000000.0 + tick.dTime);
    } else {
        const double date = RealTextNumber(record.szDate);
        tick.dayKey = date != 0 ? date : m_nTodayDate;
        double key = lastKey;
        if (IsGlobalMarket(market))
            key = RealTextNumber(record.szTradeDate);
        else if (lastKey != DBL_MAX && std::floor(lastKey) < m_nTodayDate)
            key = m_nTodayDate;
        if ((key == 0 || key == DBL_MAX) && lastKey != DBL_MAX)
            key = lastKey;
        tick.dtBar = key;
    }

    // The price, in the currency the chart shows a daily stock or index chart in.
    const bool stockOrIndex = IsStockCodeMarket(market) || IsIndustryMarket(market);
    tick.dScale = tick.bMain && m_nPeriodType >= 4 && stockOrIndex && m_dCurrencyRate > 0 ? m_dCurrencyRate : 1.0;
    const double scale = tick.dScale;
    tick.dClose = record.dPrice / scale;
    if (marks.bOpenInterestFrame)
        tick.dClose = record.nOpenInterest / scale;
    else if (market == kRealFXMarket && !oneTickChart) {
        if (m_pBasicBlock->GetFXBuySellType() == 1)
            tick.dClose = record.dHigh / scale;
        else if (m_pBasicBlock->GetFXBuySellType() == 2)
            tick.dClose = record.dLow / scale;
    }
    tick.dOpenDay = record.dOpen / scale;
    tick.dHighDay = record.dHigh / scale;
    tick.dLowDay = record.dLow / scale;

    if (market == kRealFXMarket) {
        tick.dBuy = record.dHigh / scale;
        tick.dSell = record.dLow / scale;
        m_pBasicBlock->SetCurrentBuy(tick.dBuy);
        m_pBasicBlock->SetCurrentSell(tick.dSell);
        // The quotes go as they are: scaled into integers they lost digits beyond the fifth.
        if (m_pPayoffDlg) {
            tagRealQuoteData quotes;
            quotes.dBuy = tick.dBuy;
            quotes.dSell = tick.dSell;
            ::SendMessage(HWND(m_pPayoffDlg), WM_CHART_ORDER_REAL_DATA, 0, LPARAM(&quotes));
        }
        if (m_nPeriodType < 4 && m_nFXPrevCloseDate != int(tick.dayKey)) {
            m_pBasicBlock->SetPrevClose(tick.dBuy - record.dOpen / scale);
            m_pBasicBlock->SetPrevClose_Sell(tick.dSell - record.dPrice / scale);
            m_nFXPrevCloseDate = int(tick.dayKey);
        }
    }

    // Ticks before the market opens only add to the newest bar's volume.
    tick.nRealFlag = marks.realFlag;
    if (!tick.bOwnBar && tick.bMain && m_bOpenTimeLoaded == 1) {
        if (IsStockCodeMarket(market)) {
            const double open = mainCount <= 0 ? GetMarketOpenTime(market) : m_dMarketOpenTime;
            // A day bar's trade is before the open by its own time too: the market's clock,
            // not this computer's (another time zone, a market clock of its own). A record
            // without a time falls back to the computer's.
            const double recordTime = RealTextNumber(record.szTime);
            const double time = m_nPeriodType < 4 ? tick.dTime : recordTime > 0 ? recordTime : CurrentTimeOfDay();
            tick.nRealFlag = time < open ? 10 : 0;
        } else {
            tick.nRealFlag = 0;
            m_bOpenTimeLoaded = 0;
        }
    }
    if (tick.bMain && tick.nRealFlag == 0)
        m_bOpenTimeLoaded = 0;

    tick.dTickVolume = record.dVolume;
    tick.dDayVolume = record.dAccVolume;
    if (tick.bMain
        && ((IsIndustryMarket(market) && (m_nPeriodType == 4 || m_nPeriodType == 5))
            || (IsHugangtongMarket(market, 1) && (m_nPeriodType == 5 || m_nPeriodType == 6)))) {
        tick.dTickVolume *= 0.001;
        tick.dDayVolume *= 0.001;
    }
    tick.dOpenInt = double(record.nOpenInterest);
    if (tick.bMain)
        RealTickAmount(market, record.dAmount, tick);
    RealTickDailyReference(market, tick, marks);
    return 0;
}

void CChartWnd::UpdateTradingDate(double lastKey)
{
    // A record without a date of its own is of the frame's trading date: the login date (the
    // server's day the host hands in) when it is later than the day of the frame's last
    // record, else that day; a date the night market rolled on stays.
    int day = lastKey != DBL_MAX ? GetYearMonthDay(lastKey) : -1;
    if (m_nLoginDate > day)
        day = m_nLoginDate;
    if (day <= 0 && m_nTodayDate <= 0)
        day = GetToday().toInt();
    if (day > m_nTodayDate)
        m_nTodayDate = day;
}

void CChartWnd::RollNightMarketDate(const tagRealRecvData_NUM& record, int market, double& dTime)
{
    CPacketMemory* main = m_pBasicBlock->GetPacket(0);
    const int mainCount = MainRecordCount();
    const double lastKey = mainCount > 0 && main ? main->GetLastValue(PDT_DATETIME) : DBL_MAX;
    const double accVolume = record.dAccVolume;
    auto in = [](double v, double from, double to) { return v >= from && v <= to; };
    if (m_dDateChangeTime1 == DBL_MAX) {
        // The first record: a chart loaded before midnight may already trade the next date.
        if (lastKey != DBL_MAX) {
            const int day = GetYearMonthDay(lastKey);
            const int time = GetTime(lastKey);
            bool advance = false;
            if (day == m_nTodayDate) {
                if (IsCMEMarket(market))
                    advance = in(time, 180001, 239999) && dTime >= 0 && dTime < 180000;
                else if (market == 54)
                    advance = in(time, 170001, 239999) && dTime >= 0 && dTime < 170000;
                else if (IsGlobalMarket(market))
                    advance = (in(time, 220001, 239999) && dTime >= 0 && dTime < 220000)
                              || (in(time, 120001, 220000) && dTime >= 500 && dTime < 120000
                                  && GetToday().toInt() > m_nTodayDate);
            } else if (day > m_nTodayDate) {
                advance = true;
            }
            if (advance)
                m_nTodayDate = GetNextYearMonthDay(m_nTodayDate);
        }
    } else {
        const double previous = m_dDateChangeTime1;
        const bool beforeMidnight = dTime >= 235900 && dTime < 240000 && previous < 240000;
        const bool roll = !beforeMidnight
                          && ((dTime >= 240000 && previous < 240000)
                              || (dTime >= 0 && dTime < previous && previous <= 240000
                                  && accVolume > m_dDateChangeAccVolume));
        if (roll && lastKey != DBL_MAX && GetYearMonthDay(lastKey) >= m_nTodayDate) {
            if (m_nFrameType == 0 && !m_strLogFile.isEmpty())
                WriteLog(m_strLogFile, QString::asprintf("[<%s>Date Change From Real]PrevTime-%.f,NowTime-%.f,LastDT-%.f\n",
                                                         qUtf8Printable(m_strItemCode), previous, dTime, lastKey));
            m_nTodayDate = GetNextYearMonthDay(m_nTodayDate);
            ++m_nDateChangeCount;
        }
    }
    m_dDateChangeAccVolume = accVolume;
    m_dDateChangeTime1 = dTime;
    if (dTime >= 240000)
        dTime -= 240000;
}

void CChartWnd::RealTickAmount(int market, double dAmount, RealTick& tick)
{
    const double point = GetMarketPointValue(market);
    const bool daily = m_nPeriodType >= 4;
    const double traded = point * tick.dTickVolume * tick.dClose;
    static constexpr int kMillionMarkets[] = {14, 44, 126, 34, 124, 134};
    if (std::find(std::begin(kMillionMarkets), std::end(kMillionMarkets), market) != std::end(kMillionMarkets)) {
        tick.dTradeAmount = daily ? traded / 1000000 : traded;
    } else if (market == 15 || market == 25) {
        tick.dTradeAmount = daily ? traded / 100000 : traded;
    } else if (IsIndustryMarket(market)) {
        // Index records carry the day's accumulated amount: a bar gets what was added.
        if (!daily)
            tick.dTradeAmount = m_dTodayExtra == DBL_MAX ? traded / 100000 : dAmount - m_dTodayExtra;
        else
            tick.dTradeAmount = dAmount;
        m_dTodayExtra = dAmount;
    } else if (IsStockCodeMarket(market)) {
        if (dAmount == 0)
            tick.dTradeAmount = 0;
        else if (!daily)
            tick.dTradeAmount = dAmount;
        else
            tick.dTradeAmount = m_nPeriodType == 4 ? dAmount / 1000 : dAmount / 1000000;
    } else {
        tick.dTradeAmount = traded;
    }
}

void CChartWnd::RealTickDailyReference(int market, const RealTick& tick, const RealBatchMarks& marks)
{
    if (!tick.bMain)
        return;
    if (m_nPeriodType <= 4) {
        m_pBasicBlock->SetCompareTodayOpen(tick.dClose);
        m_pBasicBlock->SetCompareTodayHigh(tick.dClose);
        m_pBasicBlock->SetCompareTodayLow(tick.dClose);
    }
    if (tick.bOwnBar || market == kRealFXMarket || m_bOpenTimeLoaded != 1 || marks.nStartCount >= 2)
        return;
    // Values the head answer did not give (0, or never set) take the day's open.
    const double open = tick.dOpen / tick.dScale;
    auto unset = [](double v) { return v == 0.0 || v == DBL_MAX; };
    if (unset(m_pBasicBlock->GetPrevOpen()))
        m_pBasicBlock->SetPrevOpen(open);
    if (unset(m_pBasicBlock->GetPrevHigh()))
        m_pBasicBlock->SetPrevHigh(open);
    if (unset(m_pBasicBlock->GetPrevLow()))
        m_pBasicBlock->SetPrevLow(open);
    if (unset(m_pBasicBlock->GetPrevClose()))
        m_pBasicBlock->SetPrevClose(open);
}

double CChartWnd::GetConvertGMTDateTime(double dateTime)
{
    if (dateTime == DBL_MAX || m_nGMTDiff == 0 || m_nGMTIndex < 0)
        return dateTime;
    const QDate date(GetYear(dateTime), GetMonth(dateTime), GetYearMonthDay(dateTime) % 100);
    const QTime time(GetHour(dateTime), GetMinute(dateTime), GetSecond(dateTime));
    if (!date.isValid() || !time.isValid())
        return dateTime;
    // Civil arithmetic in UTC, as the pane shifts its records: a summer-time change of the
    // machine's zone neither skips nor repeats an hour of the chart's times.
    const QDateTime shifted = QDateTime(date, time, QTimeZone::utc()).addSecs(qint64(m_nGMTDiff) * 3600);
    return shifted.toString(QStringLiteral("yyyyMMddHHmmss")).toDouble();
}
