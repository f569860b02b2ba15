// Real-time records of the ladder's item: trades and ten-level quotes written into the
// grid's quote block, and the dispatch of every record the data window delivers.
#include "LadderOrder/LadderOrderBase.h"

#include "LadderRecordText.h"
#include "MarketRecords/RecordDecoders.h"

#include "platform/FramePacer.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>
#include <utility>

using namespace LadderRecordText;

namespace {

// A display frame: the ladder applies at most one quote record in each while they come in
// a burst.
constexpr int kLadderQuoteFrameMs = 16;

qint64 LadderQuoteClockMs()
{
    static QElapsedTimer clock;
    if (!clock.isValid())
        clock.start();
    return clock.elapsed();
}

// Levels, time, extra values by board, totals and marker of a quote record.
template <class Record, class Price>
void writeQuote(SItemInfo& block, const Record& rec, int levels, int board, Price price)
{
    double largest = 0;
    for (int i = 0; i < levels; ++i) {
        const auto& level = rec.level[i];
        block.m_dSellPrice[i] = price(level.value2);
        block.m_dBuyPrice[i] = price(level.value1);
        block.m_dSellQty[i] = level.value4;
        block.m_dBuyQty[i] = level.value3;
        block.m_dExtra[i] = level.value6;
        block.m_dExtra[10 + i] = level.value5;
        block.m_dSellCount[i] = 0;
        block.m_dBuyCount[i] = 0;
        largest = std::max({largest, block.m_dSellQty[i], block.m_dBuyQty[i]});
    }
    block.m_dMore[kLargestQty] = largest;
    block.m_strText3 = FixedText(rec.text1).left(8);
    double a = rec.value6, b = rec.value5, c = rec.value8, d = rec.value7;
    if (board == 5) {
        a = rec.value11, b = rec.value10, c = rec.value13, d = rec.value12;
    } else if (board == 10) {
        a = rec.value16, b = rec.value15, c = rec.value18, d = rec.value17;
    }
    block.m_dMore[kExtraA] = a;
    block.m_dMore[kExtraB] = b;
    block.m_dMore[kExtraC] = c;
    block.m_dMore[kExtraD] = d;
    block.m_dMore[kExtraDiff] = b - a;
    block.m_strTexts[3] = DifferenceSignCode(b - a);
    block.m_dMore[kValue] = rec.value24;
    // The value is the opening auction's projected price: the boards read it as value 105.
    block.m_dProjectedPrice = price(rec.value24);
    block.m_nFlag2 = rec.value24 != 0;
    block.m_strText4 = rec.marker ? QString(QChar(rec.marker)) : QString();
    block.m_dTotalSellQty = rec.value20;
    block.m_dTotalBuyQty = rec.value22;
    block.m_dTotalSellCount = rec.value21;
    block.m_dTotalBuyCount = rec.value23;
}

} // namespace

LRESULT CLadderOrderBase::OnRealData(const char* data, int length)
{
    if (!data)
        return 0;
    if (length < 0) {
        LogDropped("a real-time record", length, "no length");
        return 0;
    }
    // A copy one byte longer, ended by a NUL.
    QByteArray copy(data, length);
    copy.append('\0');
    const QString type = m_pDataPort->GetReceiveRTTrCode();
    const bool quote = type == QLatin1String("18") || type == QLatin1String("41");
    if (quote) {
        ++m_nQuotesReceived;
        const BOOL derivative = type == QLatin1String("41") ? TRUE : FALSE;
        // Records handed on in a burst (a busy market) come faster than frames: each quote
        // replaces the whole book, so only the newest of a frame is applied, at the frame's
        // turn. A quote that comes alone is applied at once.
        if (CPacedRepaints::Active() && m_pGridMan) {
            if (!m_pendingQuote.isEmpty() && m_bPendingQuoteDerivative != derivative)
                ApplyPendingQuote();
            m_pendingQuote = copy;
            m_bPendingQuoteDerivative = derivative;
            m_bTradeAfterPendingQuote = false;
            if (!m_pQuoteTimer) {
                m_pQuoteTimer = new QTimer(this);
                m_pQuoteTimer->setSingleShot(true);
                m_pQuoteTimer->setTimerType(Qt::PreciseTimer);
                QObject::connect(m_pQuoteTimer, &QTimer::timeout, this, [this] {
                    // Its repaint rides the frame pacer like the records' own.
                    const CPacedRepaints paced;
                    ApplyPendingQuote();
                });
            }
            if (!m_pQuoteTimer->isActive()) {
                const qint64 since = m_nQuoteAppliedMs < 0 ? kLadderQuoteFrameMs : LadderQuoteClockMs() - m_nQuoteAppliedMs;
                m_pQuoteTimer->start(int(std::max<qint64>(0, kLadderQuoteFrameMs - since)));
            }
            return 0;
        }
        ApplyPendingQuote();
        ApplyQuoteNow(copy, derivative);
        return 0;
    }
    // Trades and order notices are each applied as they come, in their order. A quote kept
    // back writes other fields of the book than a trade, but a derivative trade's time: the
    // trade's, newer, stays when the quote is applied.
    if (!m_pendingQuote.isEmpty() && type == QLatin1String("40"))
        m_bTradeAfterPendingQuote = true;
    if (type == QLatin1String("17"))
        OnRealQuote(TRUE, copy.constData(), length, FALSE);
    else if (type == QLatin1String("40"))
        OnRealQuote(TRUE, copy.constData(), length, TRUE);
    else if (type == QLatin1String("A") || type == QLatin1String("M"))
        OnOrderReal(type, copy.constData(), length);
    if (m_pSpreadParent)
        m_pSpreadParent->OnLegChanged();
    return 0;
}

void CLadderOrderBase::ApplyPendingQuote()
{
    if (m_pendingQuote.isEmpty())
        return;
    const QByteArray record = std::exchange(m_pendingQuote, QByteArray());
    if (m_pQuoteTimer)
        m_pQuoteTimer->stop();
    SItemInfo* block = m_pGridMan ? m_pGridMan->GetQuoteBlock() : nullptr;
    const QString tradeTime = block && m_bTradeAfterPendingQuote ? block->m_strText3 : QString();
    ApplyQuoteNow(record, m_bPendingQuoteDerivative);
    if (block && m_bTradeAfterPendingQuote && m_pGridMan)
        block->m_strText3 = tradeTime;
    m_bTradeAfterPendingQuote = false;
}

void CLadderOrderBase::DropPendingQuote()
{
    m_pendingQuote.clear();
    if (m_pQuoteTimer)
        m_pQuoteTimer->stop();
}

void CLadderOrderBase::ApplyQuoteNow(const QByteArray& record, BOOL derivative)
{
    ++m_nQuotesApplied;
    m_nQuoteAppliedMs = LadderQuoteClockMs();
    // The record without the NUL that ends the copy.
    OnRealQuote(FALSE, record.constData(), int(record.size()) - 1, derivative);
    if (m_pSpreadParent)
        m_pSpreadParent->OnLegChanged();
}

void CLadderOrderBase::OnRealQuote(BOOL trade, const char* data, int length, BOOL derivative)
{
    if (!m_pGridMan)
        return;
    SItemInfo* block = m_pGridMan->GetQuoteBlock();
    CPacketData reader;
    reader.SetReadBuffer(data, length);
    const auto rounded = [block](double v) { return RoundToBlock(v, *block); };
    if (trade && !derivative) {
        SISE_17 rec{};
        if (!ParseSise17(&rec, reader))
            return LogDropped("a trade record (17)", length, "shorter than its layout");
        block->m_dCurPrice = rec.value8;
        block->m_dMarkPrice = rec.value5;
        block->m_dHigh = rec.value6;
        block->m_dLow = rec.value7;
    } else if (trade) {
        SISE_40 rec{};
        if (!ParseSise40(&rec, reader))
            return LogDropped("a trade record (40)", length, "shorter than its layout");
        block->m_dCurPrice = rounded(rec.value6);
        block->m_dMarkPrice = rounded(rec.value3);
        block->m_dHigh = rounded(rec.value4);
        block->m_dLow = rounded(rec.value5);
        block->m_strText3 = FixedText(rec.text1).left(8);
    } else if (!derivative) {
        SISE_18 rec{};
        if (!ParseSise18(&rec, reader))
            return LogDropped("a quote record (18)", length, "shorter than its layout");
        writeQuote(*block, rec, SItemInfo::LEVELS, m_nBoard, [](double v) { return v; });
    } else {
        SISE_41F rec{};
        if (!ParseSise41F(&rec, reader))
            return LogDropped("a quote record (41)", length, "shorter than its layout");
        const int levels = std::clamp(m_pGridMan->GetLevelCount(), 0, int(SItemInfo::LEVELS));
        writeQuote(*block, rec, levels, m_nBoard, rounded);
    }
    RefreshQuote(m_pGridMan, trade);
}
