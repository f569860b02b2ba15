#pragma once

#include "ChartKernel/ChartTypes.h"
#include "ChartKernel/Packet.h"
#include "ChartKernel/PacketMemory.h"
#include "FormulaCalc/OptimizeRecords.h"
#include "platform/Export.h"

#include <QByteArray>
#include <QHash>
#include <QString>

#include <memory>

// The date and clock time a run reads once for the exit-at-time-of-day rule.
struct OptimizerClock {
    int nYearMonthDay = 0; // YYYYMMDD
    int nHour = 0;
    int nMinute = 0;
};

// The columns of the optimizer dialog's result list.
enum ENOptResultColInfo : int {
    ORCI_NAME = 0,          // "전략명(변수)": written by the dialog itself
    ORCI_NET_PROFIT = 1,    // "총손익"
    ORCI_TRADES = 2,        // "매매수(수익/손실)"
    ORCI_GROSS_PROFIT = 3,  // "총수익"
    ORCI_GROSS_LOSS = 4,    // "총손실"
    ORCI_WIN_RATE = 5,      // "승률"
    ORCI_AVG_PROFIT = 6,    // "평균수익"
    ORCI_AVG_LOSS = 7,      // "평균손실"
    ORCI_PARTICIPATION = 8, // "참여비율"
    ORCI_OPEN_PROFIT = 9,   // "미청산손익"
};

// The back test of one trading strategy over one chart's data.
//
// A strategy is four formulas (long entry, long exit, short entry, short exit) with shared
// parameters, a run setup and up to five automatic exit rules. CalcOptimize evaluates the
// formulas into signal series, CalcPreResults walks the bars, takes the trades, applies the
// exit rules and fills sixteen trade columns per side and, in statistics mode 1, the
// summary and strategy records, which the WriteResult operations append to the result
// files.
//
// Threads: an object serves one thread at a time and shares nothing with other objects.
// SetPacketMemory takes a private copy of the store, so the run never reads the chart's
// own data, which keeps growing as real-time bars arrive; call it on the thread that
// writes the store (or while nothing writes it). Copies of an object copy these snapshots.
//
// The members are public: the dialogs write the run's settings directly before a run.
class KAVRA_EXPORT COptimizer {
public:
    // Trade columns (one element per trade of a side).
    enum ENTradeColumn : int {
        TC_CODE = 0,           // 0/2 at the entry; 1/3 exit formula, 10 to 14 exit rule
        TC_ENTER_DATE = 1,
        TC_ENTER_PRICE = 2,
        TC_EXIT_DATE = 3,
        TC_EXIT_PRICE = 4,
        TC_QUANTITY = 5,
        TC_RUN_UP = 6,
        TC_DRAW_DOWN = 7,
        TC_ENTER_EFFICIENCY = 8,
        TC_EXIT_EFFICIENCY = 9,
        TC_TOTAL_EFFICIENCY = 10,
        TC_RETURN = 11,
        TC_CUM_RETURN = 12,
        TC_PROFIT = 13,
        TC_CUM_PROFIT = 14,
        TC_FEE = 15,
        TC_COUNT = 16,
    };
    // Exit codes written into the exit series by the rules.
    enum ENExitRuleCode : int {
        EXIT_STOPLOSS = 10,
        EXIT_TRAILING = 11,
        EXIT_TARGET = 12,
        EXIT_WITHIN_BARS = 13,
        EXIT_TODAY = 14,
    };

    COptimizer();
    virtual ~COptimizer();
    COptimizer(const COptimizer& other);
    COptimizer& operator=(const COptimizer& other);

    void SetPathChtSys(const QString& path) { m_strPathChtSys = path; }
    void SetPathChtUser(const QString& path) { m_strPathChtUser = path; }
    void SetChtTRNumber(const QString& number) { m_strChtTRNumber = number; }
    // Takes a snapshot of the store for kind 0 to 4 (chart data, market breadth, daily
    // data, open interest, trading amount); a null store clears the kind, any other kind
    // is ignored.
    void SetPacketMemory(const CPacketMemory* store, int kind);
    void Set1TickBuySell(EnFXBuySellType side) { m_e1TickBuySell = side; }

    // Evaluates the strategy's formulas into the signal series. combine 1 joins the series
    // with those of earlier parts (first 1: the first part); 0 without data, else 1.
    int CalcOptimize(int combine, int first);
    // Walks the bars, takes the trades and applies the exit rules, then computes the trade
    // columns; mode 1 also computes the summary and strategy records.
    void CalcPreResults(int mode);
    void CalcResultOptimizeInfo(int mode);

    // The text of a column of the result list.
    QString GetOptimizeResultInfo(ENOptResultColInfo column) const;
    // Append this run's block to "OptimizeSummary.ors", "OptimizeStrategy.org" and
    // "OptimizeHistory.oth" in the result folder; name goes into the block. Each file is
    // replaced whole with the block after its blocks; false (the file as it was) when it
    // could not be read or written.
    bool WriteResultSummary(const QString& folder, const QString& name);
    bool WriteResultStrategy(const QString& folder, const QString& name);
    bool WriteResultHistorys(const QString& folder, const QString& name);
    // With an interval above 0 (ms), a block that comes within the interval of its file's
    // last write is held, with those after it, until a later block past the interval or
    // FlushResults: a run of thousands of results rewrites each file at most so often
    // instead of once a result. 0 (the default): every block is written at once.
    void SetResultWriteInterval(int milliseconds) { m_nResultWriteInterval = milliseconds; }
    // Writes the held blocks; false when a file was not written.
    bool FlushResults();

    // The file images of the blocks (little-endian, names in UTF-16).
    QByteArray GetSummaryBlock(const QString& name) const;
    QByteArray GetStrategyBlock(const QString& name) const;
    QByteArray GetHistoryBlock(const QString& name) const;

    const CPacket& GetSignalPacket(int index) const { return m_SignalPacket[index & 3]; }
    const CPacket& GetTradeIndexPacket(int index) const { return m_TradeIndex[index & 3]; }
    const CPacket& GetTradeColumn(int side, ENTradeColumn column) const { return m_TradeColumn[side & 1][column & 15]; }

    // ---- Members, in the order of the design
    QString m_strPathChtSys;
    QString m_strPathChtUser;            // root of the result files
    QString m_strChtTRNumber;            // part of the result folder
    int m_nBarsInMarket = -1;            // bars covered by closed trades, both sides
    double m_dCurEnterPrice[2] = {DBL_MAX, DBL_MAX}; // raw price of the open trade per side
    double m_dGrossProfit = 0;
    double m_dGrossLoss = 0;             // a negative sum
    double m_dNetProfit = 0;
    EnFXBuySellType m_e1TickBuySell = FXBS_NONE;
    tagOptimizeLogic m_OptimizeLogic;
    tagOptimizeSetup m_OptimizeSetup;
    tagOptimizePayoff m_OptimizePayoff;
    tagOptimizeSummary m_OptimizeSummary;
    tagOptResultStrategy m_OptimizeStrategy;
    std::unique_ptr<CPacketMemory> m_pPacketMemory[5]; // snapshots, owned
    int m_nFutureCount = -1;             // bars the chart shows past the last real bar
    int m_nDataCount = -1;               // real bars
    int m_nPriceFormat = 0;              // number format of the result texts
    int m_nTradeCount[4] = {-1, -1, -1, -1}; // long entries, long exits, short entries, short exits
    int m_nWinCount[2] = {-1, -1};       // per side, by raw prices
    int m_nLossCount[2] = {-1, -1};
    CPacket m_TradeIndex[4];             // bars of the taken entries and exits, as above
    int m_nCalcStartIndex = -1;
    int m_nLastIndex = -1;               // last bar walked; -1: data count - 1
    int m_nPeriodType = PPT_DAY;         // below 4 intraday
    int m_nMarketCode = 0;
    CPacket m_SignalPacket[4];           // long entry, long exit, short entry, short exit
    CPacket m_TradeColumn[2][TC_COUNT];  // long, short

private:
    double GetEnterCalcPrice(double price, int side) const;
    double GetExitCalcPrice(double price, int side) const;
    double BasisPrice(int code, int bar, double* dateTime = nullptr) const;
    void WalkSide(int side, int mode, int lastBar, const OptimizerClock& clock);
    void FillTrades(int side, int mode, double& capital);
    void FinishSide(int side);
    bool AppendBlock(const QString& folder, const QString& fileName, const QByteArray& block);

    // A result file as this optimizer last wrote it, and the blocks held after it.
    struct ResultFile {
        QByteArray bytes;          // the file's bytes with the held blocks
        qint64 writtenSize = -1;   // the size written last; -1 none yet
        qint64 lastWrite = 0;      // when (ms since the epoch)
    };
    bool writeResultFile(const QString& real, ResultFile& kept, qint64 now);
    QHash<QString, ResultFile> m_resultFiles;
    int m_nResultWriteInterval = 0;
};
