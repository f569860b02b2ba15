// Quote requests for the ladder's item, the snapshot answers written into the grid's quote
// block, and the dispatch of every TR response the data window delivers.
#include "LadderOrder/LadderOrderBase.h"

#include "LadderRecordText.h"
#include "MarketRecords/RecordDecoders.h"
#include "RuntimeInterfaces/IApplication.h"
#include "platform/CodePage.h"

#include <QByteArray>

#include <algorithm>

using namespace LadderRecordText;

namespace {

// The snapshot fields both layouts share (prices as the caller converted them).
template <class Output, class Price>
void writeSnapshotValues(SItemInfo& block, const Output& out, Price price)
{
    // Prices pass through the caller's conversion: unchanged for stocks, rounded to the block's
    // decimals for derivatives. Quantities and counts are copied as they are.
    block.m_dCurPrice = price(out.value8);
    block.m_dMarkPrice = price(out.value5);
    block.m_dHigh = price(out.value6);
    block.m_dLow = price(out.value7);
    block.m_dRefPrice = price(out.value3);
    block.m_strText3 = FixedText(out.text3).left(11);
    block.m_dMore[kExtraA] = out.value31;
    block.m_dMore[kExtraB] = out.value30;
    block.m_dMore[kExtraC] = out.value33;
    block.m_dMore[kExtraD] = out.value32;
    block.m_dMore[kExtraDiff] = out.value34;
    // The sign code goes with the difference: 1 gives "2", 0 gives "3" and -1 gives "5".
    block.m_strTexts[3] = DifferenceSignCode(out.value34);
    block.m_dTotalSellQty = out.value35;
    block.m_dTotalBuyQty = out.value37;
    block.m_dTotalSellCount = out.value36;
    block.m_dTotalBuyCount = out.value38;
    // A zero sign character means no sign and becomes an empty text, not a text holding a NUL.
    block.m_strText7 = out.value25Sign ? QString(QChar(out.value25Sign)) : QString();
    block.m_dMore[kValue] = price(out.value25);
    // The value is the opening auction's projected price: the boards read it as value 105.
    block.m_dProjectedPrice = price(out.value25);
    block.m_strText4 = FixedText(out.text6);
}

// Levels 0..count-1 of a snapshot's list; both order counts 0.
template <class Output, class Price>
void writeSnapshotLevels(SItemInfo& block, const Output& out, int count, Price price)
{
    // Tracks the largest quantity of either side over the levels written; with a count of 0 it
    // stays 0.
    double largest = 0;
    for (int i = 0; i < count; ++i) {
        const auto& level = out.list2[i];
        block.m_dBuyPrice[i] = price(level.value1);
        block.m_dBuyQty[i] = level.value2;
        // The extra array holds two halves: sell levels from index 0, buy levels from index 10. A
        // count above 10 would make the sell entries run into the buy half.
        block.m_dExtra[10 + i] = level.value3;
        block.m_dSellPrice[i] = price(level.value4);
        block.m_dSellQty[i] = level.value5;
        block.m_dExtra[i] = level.value6;
        block.m_dSellCount[i] = 0;
        block.m_dBuyCount[i] = 0;
        largest = std::max({largest, block.m_dSellQty[i], block.m_dBuyQty[i]});
    }
    block.m_dMore[kLargestQty] = largest;
}

} // namespace

// Routes a response by its TR code: 301010 and 360010 are snapshots of kind 0 and 1, 602041 and
// 660020 are open-order lists of kind 1 and 2. Other codes reach no handler, but a spread parent
// is still told.
LRESULT CLadderOrderBase::OnRqData(const char* data, int length)
{
    if (!data)
        return 0;
    // QByteArray takes a negative length as "measure up to the NUL", which a binary record need
    // not have, so such a response is dropped first.
    if (length < 0) {
        LogDropped("a TR response", length, "no length");
        return 0;
    }
    const QByteArray copy(data, length);
    const QString trCode = m_pDataPort->GetReceiveRQTrCode();
    // A snapshot follows the quote it came after.
    ApplyPendingQuote();
    if (trCode == QLatin1String("301010"))
        OnQuoteSnapshot(0, copy.constData(), length);
    else if (trCode == QLatin1String("360010"))
        OnQuoteSnapshot(1, copy.constData(), length);
    else if (trCode == QLatin1String("602041"))
        OnOpenOrderList(1, copy.constData(), length);
    else if (trCode == QLatin1String("660020"))
        OnOpenOrderList(2, copy.constData(), length);
    if (m_pSpreadParent)
        m_pSpreadParent->OnLegChanged();
    return 0;
}

// Moves the ladder to another item: the old item's real-time types are unregistered, the block
// takes the new code, and the request goes out. Registration for the new item waits until its
// snapshot has been applied in OnQuoteSnapshot.
void CLadderOrderBase::RequestQuote(const QString& code, BOOL stock, const QString& marketType,
                                    const QString& stockType)
{
    // Leaving here changes nothing, so the item before stays shown and registered.
    if (code.isEmpty() || !m_pGridMan || !m_pDataPort->IsBound())
        return;
    m_pGridMan->RaiseEvent(1010, QStringLiteral("Send:%1").arg(TickCount()));
    // A quote kept back belongs to the item before.
    DropPendingQuote();
    // Must run before the block takes the new code, because it reads the old code and the old
    // stock flag from the same block.
    UnregisterQuotes();
    SItemInfo* block = m_pGridMan->GetQuoteBlock();
    block->m_strMarketType = marketType;
    block->m_strStockType = stockType;
    block->m_strCode = code;
    m_nQuoteKind = stock ? 1 : 2;

    // The body is the code's length as a word, the code itself, then the board as a long.
    CPacketData body;
    AddTextField(body, code);
    body.AddLong(ULONG(m_nBoard));
    m_pDataPort->DoRequest(GetSafeHwnd(), 1, stock ? "301010" : "360010", body.GetData(), int(body.GetLength()),
                           nullptr, nullptr);
}

// The stock flag was set by the last snapshot, so it describes the item being left and not the one
// about to be requested. It chooses types 17 and 18 for a stock, 40 and 41 otherwise.
void CLadderOrderBase::UnregisterQuotes()
{
    const SItemInfo* block = m_pGridMan ? m_pGridMan->GetQuoteBlock() : nullptr;
    if (!block || block->m_strCode.isEmpty())
        return;
    const QByteArray old = ToAnsi(block->m_strCode);
    // Static arrays: a braced list chosen by ?: would be a temporary gone before the loop.
    static constexpr const char* kStockTypes[] = {"17", "18"};
    static constexpr const char* kDerivativeTypes[] = {"40", "41"};
    for (const char* type : block->m_nFlag1 ? kStockTypes : kDerivativeTypes)
        m_pDataPort->DoUnRegister(GetSafeHwnd(), type, old.constData(), 1);
}

void CLadderOrderBase::RequestQuoteForCurrent()
{
    if (!m_pGridMan)
        return;
    const SItemInfo* block = m_pGridMan->GetQuoteBlock();
    // The strings passed are the block's own, and RequestQuote assigns them back to the same
    // members. Clearing the block there before the assignments would lose them. An empty code ends
    // at RequestQuote's first check.
    RequestQuote(block->m_strCode, m_pGridMan->GetMarketKind() == 1 ? TRUE : FALSE, block->m_strMarketType,
                 block->m_strStockType);
}

// Fills the quote block from a stock (kind 0) or derivative (kind 1) snapshot, has the grid apply
// it, then registers for the item's real-time records.
void CLadderOrderBase::OnQuoteSnapshot(int kind, const char* data, int length)
{
    if (!m_pGridMan || (kind != 0 && kind != 1))
        return;
    CGridManBase* grid = m_pGridMan;
    // The grid stays in its updating state until SetUpdating(0), so each early return below has to
    // end it as well.
    grid->SetUpdating(1);
    grid->RaiseEvent(1010, QStringLiteral("Recv:%1").arg(TickCount()));
    grid->SetMarketKind(kind == 0 ? 1 : 2);
    SItemInfo* block = grid->GetQuoteBlock();
    CPacketData reader;
    reader.SetReadBuffer(data, length);

    QString code;
    const char* realTypes[2] = {"17", "18"};
    if (kind == 0) {
        auto out = std::make_unique<dso_301010Output>();
        if (!Parse301010(out.get(), reader)) {
            LogDropped("a 301010 snapshot", length, "shorter than its layout");
            grid->SetUpdating(0);
            return;
        }
        code = FixedText(out->text1);
        // The bag needs the item before ApplyQuote, because the grid's rows read the bag there or
        // just after.
        m_property.SetValue(QStringLiteral("_SERIES_"), code);
        const auto asIs = [](double v) { return v; };
        // A count beyond the block's arrays is cut to LEVELS, so a record cannot write past them.
        writeSnapshotLevels(*block, *out, std::min<int>(out->count2, SItemInfo::LEVELS), asIs);
        writeSnapshotValues(*block, *out, asIs);
        block->m_nFlag2 = out->value25 != 0;
        block->m_dUpperLimit = out->value1;
        block->m_dLowerLimit = out->value2;
        // Stock prices are whole numbers, also after a derivative was shown.
        block->m_dDecimals = 0;
        block->m_dTickUnit = 0;
        block->m_strCode = code;
        block->m_nFlag1 = 1;
        LoadTickBands(code);
    } else {
        auto out = std::make_unique<dso_360010Output>();
        if (!Parse360010(out.get(), reader)) {
            LogDropped("a 360010 snapshot", length, "shorter than its layout");
            grid->SetUpdating(0);
            return;
        }
        code = FixedText(out->text1);
        m_property.SetValue(QStringLiteral("_SERIES_"), code);
        // The decimals have to be set before any price is converted, since the rounding below
        // reads them from this block. With 2 decimals 271.348 is kept as 271.35.
        block->m_dDecimals = 2;
        block->m_dTickUnit = 0.1;
        const auto rounded = [block](double v) { return RoundToBlock(v, *block); };
        // The grid decides how many levels are taken, held between 0 and the size of the block's
        // arrays.
        const int levels = std::clamp(grid->GetLevelCount(), 0, int(SItemInfo::LEVELS));
        writeSnapshotLevels(*block, *out, levels, rounded);
        writeSnapshotValues(*block, *out, rounded);
        block->m_strCode = code;
        // This copy keeps the field's blanks, while the code above is trimmed. qstrnlen stops at
        // the field's end when no NUL fills it out.
        block->m_strText2 = QString::fromLatin1(out->text1, int(qstrnlen(out->text1, sizeof out->text1)));
        block->m_nFlag1 = 0;
        block->m_strTexts[0] = QStringLiteral("3");
        block->m_strTexts[1] = QStringLiteral("1");
        block->m_strTexts[2] = QStringLiteral("0.1");
        // Derivatives get a single band with a step of 0.1 over the whole price range, replacing
        // the bands of the item before.
        grid->ClearTickBands();
        grid->AddTickBand(QStringLiteral("0"), QStringLiteral("9999999.0"),
                          CGridManBase::FormatPrice(block->m_dTickUnit, block->Decimals()));
        double tick = 0;
        if (!grid->GetFirstTick(&tick)) {
            grid->SetUpdating(0);
            return;
        }
        // Before the first trade the current price is 0, so the ticks are counted from the
        // reference price.
        const double base = block->m_dCurPrice < CGridManBase::kEpsilon ? block->m_dRefPrice : block->m_dCurPrice;
        int farthest = 0;
        for (int i = 0; i < levels; ++i)
            farthest = std::max({farthest, grid->CountTicks(base, block->m_dSellPrice[i]),
                                 grid->CountTicks(base, block->m_dBuyPrice[i])});
        // The limits are worked out here so that every listed level fits with 100 ticks to spare,
        // and at least 1000 ticks each way. A farthest level of 20 ticks gives 1000, one of 950
        // gives 1050. From 270.0 with steps of 0.1, 1000 ticks reach 370.0 and 170.0; the lower
        // limit stops at the first tick.
        const int range = std::max(farthest + 100, 1000);
        block->m_dUpperLimit = grid->StepPriceN(base, 1, range);
        block->m_dLowerLimit = std::max(grid->StepPriceN(base, 0, range), tick);
        realTypes[0] = "40";
        realTypes[1] = "41";
    }
    if (IApplication* app = GetApplication())
        block->m_strText0 = app->GetCodeName(code, 0);

    // The count is taken before ApplyQuote; if it is the same afterwards, no property pass ran and
    // the bag still has to be loaded.
    const int passes = grid->GetPropertyPasses();
    if (grid->ApplyQuote(block)) {
        // The rows take the bag as the snapshot left it (its item, its market): the grid's
        // theme pass in ApplyQuote applies it where the layout's does (the base's), else
        // it is applied here.
        if (m_pGridMan && m_pGridMan->GetPropertyPasses() == passes)
            m_pGridMan->LoadProperties(&m_property);
        // Only an applied snapshot leads to registration, so real-time records are not asked for
        // an item the grid did not take.
        const QByteArray key = ToAnsi(code);
        for (const char* type : realTypes)
            m_pDataPort->DoRegister(GetSafeHwnd(), type, key.constData(), 1);
    }
    if (m_pGridMan)
        m_pGridMan->SetUpdating(0);
}
