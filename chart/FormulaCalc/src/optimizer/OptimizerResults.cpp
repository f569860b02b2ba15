// The result list texts and the result files of a run.
#include "FormulaCalc/Optimizer.h"

#include "ChartKernel/ChartPaths.h"
#include "ChartKernel/ValueFormat.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <algorithm>
#include <cstring>

namespace {

// Full file names are limited to 299 characters, as the result readers expect.
constexpr int kMaxPathLength = 300;

// Little-endian file images.
class BlockWriter {
public:
    explicit BlockWriter(QByteArray& block) : m_block(block) {}

    // The name in 100 UTF-16 units: at most 99 characters, zero-filled.
    void name(const QString& text)
    {
        // Cutting to one unit less than the field leaves room for a closing zero: a text of 120
        // characters keeps 99 and one zero follows, 200 bytes in all.
        const QString cut = text.left(kOptimizeNameLength - 1);
        for (int i = 0; i < kOptimizeNameLength; ++i)
            int16(i < cut.size() ? cut.at(i).unicode() : 0);
    }
    void int16(quint16 value)
    {
        char bytes[2];
        qToLittleEndian(value, bytes);
        m_block.append(bytes, 2);
    }
    void int32(qint32 value)
    {
        char bytes[4];
        qToLittleEndian(value, bytes);
        m_block.append(bytes, 4);
    }
    void real(double value)
    {
        // The bit pattern is copied unchanged into an integer, because the byte order is set on
        // integers; special values such as DBL_MAX come through exactly.
        quint64 bits;
        std::memcpy(&bits, &value, sizeof bits);
        char bytes[8];
        qToLittleEndian(bits, bytes);
        m_block.append(bytes, 8);
    }
    void pair(const double (&values)[2])
    {
        real(values[0]);
        real(values[1]);
    }
    void pair(const qint32 (&values)[2])
    {
        int32(values[0]);
        int32(values[1]);
    }
    void zero(int count) { m_block.append(count, '\0'); }

private:
    // A reference, so the byte array must outlive the writer; every call appends to its end.
    QByteArray& m_block;
};

// A trade column value as a 32-bit integer, saturated.
qint32 ToInt32(double value)
{
    // The negated comparison also catches NaN, which becomes 0. Casting a double outside the int
    // range is undefined, hence the limits first: -3e9 gives INT32_MIN, DBL_MAX gives INT32_MAX
    // and 12.9 gives 12.
    if (!(value > -2147483648.0))
        return value != value ? 0 : INT32_MIN;
    if (value >= 2147483647.0)
        return INT32_MAX;
    return static_cast<qint32>(value);
}

} // namespace

// Gives the text of one column of the result list from the figures left by the run. ORCI_NAME has
// no text here, and a value outside the cases also gives an empty string.
QString COptimizer::GetOptimizeResultInfo(ENOptResultColInfo column) const
{
    const auto price = [this](double value) { return GetYPacketStringOfFormat(value, m_nPriceFormat, 1); };
    // Winning and losing trades of both sides together.
    const int wins = std::max(m_nWinCount[0], 0) + std::max(m_nWinCount[1], 0);
    // A negative count is taken as 0, so counts of 3 and -1 add up to 3 and cannot cancel each
    // other.
    const int losses = std::max(m_nLossCount[0], 0) + std::max(m_nLossCount[1], 0);
    switch (column) {
    case ORCI_NAME:
        return {};
    case ORCI_NET_PROFIT:
        return price(m_dNetProfit);
    case ORCI_TRADES:
        // Total first, then wins and losses: 6 wins and 4 losses give 10(6/4).
        return QString::asprintf("%d(%d/%d)", wins + losses, wins, losses);
    case ORCI_GROSS_PROFIT:
        // Gross profit and gross loss are shown without a sign, while the averages below keep
        // theirs.
        return price(std::fabs(m_dGrossProfit));
    case ORCI_GROSS_LOSS:
        return price(std::fabs(m_dGrossLoss));
    case ORCI_WIN_RATE:
        // Without trades the division would be by zero, so the text is fixed in the same
        // two-decimal form. With 6 wins and 4 losses the line below gives 60.00.
        if (wins + losses == 0)
            return QStringLiteral("0.00");
        return QString::asprintf("%.2f", wins * 100.0 / (wins + losses));
    case ORCI_AVG_PROFIT:
        return price(wins != 0 ? m_dGrossProfit / wins : 0.0);
    case ORCI_AVG_LOSS:
        return price(losses != 0 ? m_dGrossLoss / losses : 0.0);
    case ORCI_PARTICIPATION:
        // The share of the data bars spent in the market: 30 of 120 bars give 25.00.
        return QString::asprintf("%.2f", m_nDataCount > 0 ? std::max(m_nBarsInMarket, 0) * 100.0 / m_nDataCount : 0.0);
    case ORCI_OPEN_PROFIT: {
        const double* open = m_OptimizeStrategy.dOpenProfit;
        const int position = m_OptimizeSetup.TradePosition;
        // Position 0 shows the long side and 1 the short side; any other value shows their sum.
        return price(position == 0 ? open[0] : position == 1 ? open[1] : open[0] + open[1]);
    }
    }
    return {};
}

// The order of the calls is the file layout, without tags or lengths, so moving or adding a field
// shifts all that follows. The declared type of a field selects the pair overload: two doubles
// take 16 bytes, two 32-bit integers 8.
QByteArray COptimizer::GetSummaryBlock(const QString& name) const
{
    const tagOptimizeSummary& s = m_OptimizeSummary;
    QByteArray block;
    BlockWriter w(block);
    w.name(name);
    w.pair(s.dNetProfit);
    w.pair(s.dTotalNetProfit);
    w.pair(s.dGrossProfit);
    w.pair(s.dGrossLoss);
    w.pair(s.dProfitFactor);
    w.pair(s.dTotalFee);
    w.pair(s.nTotalTrades);
    w.pair(s.nWinTrades);
    w.pair(s.nAvgWinBars);
    w.pair(s.nAvgLossBars);
    w.pair(s.dAvgTrade);
    w.pair(s.dAvgWin);
    w.pair(s.dAvgLoss);
    w.pair(s.dMaxWinEnterDate);
    w.pair(s.dMaxWinExitDate);
    w.pair(s.dMaxWin);
    w.pair(s.nMaxWinBars);
    w.pair(s.dMaxLossEnterDate);
    w.pair(s.dMaxLossExitDate);
    w.pair(s.dMaxLoss);
    w.pair(s.nMaxLossBars);
    return block;
}

QByteArray COptimizer::GetStrategyBlock(const QString& name) const
{
    const tagOptResultStrategy& s = m_OptimizeStrategy;
    QByteArray block;
    BlockWriter w(block);
    w.name(name);
    w.pair(s.nOpenPosition);
    w.pair(s.dOpenProfit);
    w.pair(s.dAdjustedNetProfit);
    w.pair(s.dAdjustedGrossProfit);
    w.pair(s.dAdjustedGrossLoss);
    // These fields are written too, because leaving them out would move the standard deviations to
    // other offsets.
    for (double v : s.dNotComputed1)
        w.real(v);
    w.pair(s.dStdDevTrades);
    w.pair(s.dStdDevWins);
    for (double v : s.dNotComputed2)
        w.real(v);
    return block;
}

// Unlike the other two blocks, this one varies in length: after the name come a count and its
// trades for the long side, then the same for the short side. A reader needs each count to find
// what follows.
QByteArray COptimizer::GetHistoryBlock(const QString& name) const
{
    QByteArray block;
    BlockWriter w(block);
    w.name(name);
    for (int side = 0; side < 2; ++side) {
        const CPacket* columns = m_TradeColumn[side];
        // Entries and exits are counted separately, and only a trade with both is closed: 5
        // entries and 4 exits give 4, leaving out the open trade.
        const int closed = std::max(std::min(m_nTradeCount[2 * side], m_nTradeCount[2 * side + 1]), 0);
        // Only trades that have columns; a side that did not trade writes a count of 0.
        const int count = std::min(closed, columns[TC_CODE].GetPacketSize());
        w.int32(count);
        for (int k = 0; k < count; ++k) {
            int code = ToInt32(columns[TC_CODE].GetValue(k));
            // Codes from 10 up are marked with their side: 12 becomes 112 for long and 212 for
            // short. Smaller codes stay as they are.
            if (code >= 10)
                code += side == 0 ? 100 : 200;
            w.int32(code);
            // The filler after each lone 32-bit value keeps the doubles at multiples of 8 within a
            // record, which takes 128 bytes in all.
            w.zero(4);
            w.real(columns[TC_ENTER_DATE].GetValue(k));
            w.real(columns[TC_EXIT_DATE].GetValue(k));
            w.real(columns[TC_ENTER_PRICE].GetValue(k));
            w.real(columns[TC_EXIT_PRICE].GetValue(k));
            w.int32(ToInt32(columns[TC_QUANTITY].GetValue(k)));
            w.zero(4);
            for (ENTradeColumn c : {TC_RUN_UP, TC_DRAW_DOWN, TC_ENTER_EFFICIENCY, TC_EXIT_EFFICIENCY,
                                    TC_TOTAL_EFFICIENCY, TC_RETURN, TC_CUM_RETURN, TC_PROFIT, TC_CUM_PROFIT, TC_FEE})
                w.real(columns[c].GetValue(k));
        }
    }
    return block;
}

bool COptimizer::AppendBlock(const QString& folder, const QString& fileName, const QByteArray& block)
{
    const QString path = GetPath_Local_Result(m_strPathChtUser, m_strChtTRNumber) + folder + u'\\' + fileName;
    // The length is checked on the path before ResolvePath, and a refusal comes before any block
    // is kept.
    if (path.size() >= kMaxPathLength)
        return false;
    // The file with the block after its blocks, written whole beside it and put in its
    // place: a block written in part, or a run ended in the middle of a write, would spoil
    // every block of the file. The file is read once; one changed since this optimizer
    // wrote it (a new run removed it) is read again.
    const QString real = ResolvePath(path);
    ResultFile& kept = m_resultFiles[real];
    const QFileInfo info(real);
    // -1 stands for no file, so a file removed since the last write differs from any written size
    // and the kept bytes are dropped, blocks still waiting included.
    const qint64 onDisk = info.exists() ? info.size() : -1;
    if (kept.writtenSize < 0 || onDisk != kept.writtenSize) {
        kept = ResultFile();
        if (onDisk >= 0) {
            QFile file(real);
            if (!file.open(QIODevice::ReadOnly))
                return false;
            kept.bytes = file.readAll();
            if (file.error() != QFileDevice::NoError)
                return false;
        }
    }
    kept.bytes += block;
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    // Within the interval, in milliseconds, the block only waits in memory and the call still
    // reports success. With an interval of 1000 and a write at 5000, a block at 5400 waits and one
    // at 6000 writes both. An interval of 0 writes each time.
    if (m_nResultWriteInterval > 0 && kept.writtenSize >= 0 && now - kept.lastWrite < m_nResultWriteInterval)
        return true;
    return writeResultFile(real, kept, now);
}

bool COptimizer::writeResultFile(const QString& real, ResultFile& kept, qint64 now)
{
    if (!WriteFileAtomically(real, kept.bytes))
        return false;
    // Size and time change only after a successful write; after a failure the sizes still differ,
    // which is how FlushResults finds the file.
    kept.writtenSize = kept.bytes.size();
    kept.lastWrite = now;
    return true;
}

// Has to be called once the last block is appended, since AppendBlock may have left blocks in
// memory.
bool COptimizer::FlushResults()
{
    bool written = true;
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    for (auto it = m_resultFiles.begin(); it != m_resultFiles.end(); ++it) {
        // Equal sizes mean that nothing is waiting. The write stands before the && so that a
        // failure with one file does not keep the later ones from being written.
        if (it->bytes.size() != it->writtenSize)
            written = writeResultFile(it.key(), *it, now) && written;
    }
    return written;
}

bool COptimizer::WriteResultSummary(const QString& folder, const QString& name)
{
    return AppendBlock(folder, QStringLiteral("OptimizeSummary.ors"), GetSummaryBlock(name));
}

bool COptimizer::WriteResultStrategy(const QString& folder, const QString& name)
{
    return AppendBlock(folder, QStringLiteral("OptimizeStrategy.org"), GetStrategyBlock(name));
}

bool COptimizer::WriteResultHistorys(const QString& folder, const QString& name)
{
    return AppendBlock(folder, QStringLiteral("OptimizeHistory.oth"), GetHistoryBlock(name));
}
