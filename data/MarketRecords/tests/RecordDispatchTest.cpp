/*
 * Checks that a real type or TR code picks the right decoder, by asking which struct the returned
 * MarketRecord holds. The bytes come from the shared fixtures, and Held looks into the record's
 * variant for one struct type. Codes without a decoder, and records cut short, must leave the
 * variant at its first alternative, index 0. For list responses the more flag, the result text and
 * the key packet are checked too.
 */
#include "RecordTestSupport.h"

#include "MarketRecords/RecordDispatch.h"

#include <gtest/gtest.h>

// The ladder's dispatch: real types and TR codes to their decoders, over the fixtures.

namespace {

QByteArray FixtureBytes(const char* name)
{
    return RecordFixtures().value(QLatin1String(name)).bytes;
}

// Gives null when the record holds another type. The pointer still belongs to the record, so one
// taken from a temporary may only be tested within the same expression, as the checks below do.
template <class Record>
const Record* Held(const MarketRecord& record)
{
    const auto* held = std::get_if<std::unique_ptr<Record>>(&record.data);
    return held ? held->get() : nullptr;
}

TEST(RecordDispatchTest, RealTypesSelectTheirDecoders)
{
    const QByteArray trade = FixtureBytes("ParseSise17");
    CallerReader caller(trade);
    const MarketRecord record = DecodeRealRecord(QStringLiteral("17"), caller.reader());
    ASSERT_TRUE(Held<SISE_17>(record));
    EXPECT_TRUE(record.whole);
    // The same bytes decoded without the dispatcher. code is the first item of the record and
    // value26 the last, so the comparison spans the whole layout.
    SISE_17 direct{};
    ParseSise17(&direct, caller.reader());
    EXPECT_EQ(QByteArray(Held<SISE_17>(record)->code, 12), QByteArray(direct.code, 12));
    EXPECT_EQ(Held<SISE_17>(record)->value26, direct.value26);

    CallerReader book(FixtureBytes("ParseSise18"));
    EXPECT_TRUE(Held<SISE_18>(DecodeRealRecord(QStringLiteral("18"), book.reader())));
    CallerReader singles(FixtureBytes("ParseSise40"));
    EXPECT_TRUE(Held<SISE_40>(DecodeRealRecord(QStringLiteral("40"), singles.reader())));
    CallerReader singleBook(FixtureBytes("ParseSise41F"));
    EXPECT_TRUE(Held<SISE_41F>(DecodeRealRecord(QStringLiteral("41"), singleBook.reader())));

    // The ladder has no decoder for "25"; a short record gives no struct.
    EXPECT_EQ(DecodeRealRecord(QStringLiteral("25"), caller.reader()).data.index(), 0u);
    CallerReader cut(trade.left(159));
    const MarketRecord shortRecord = DecodeRealRecord(QStringLiteral("17"), cut.reader());
    EXPECT_FALSE(shortRecord.whole);
    EXPECT_EQ(shortRecord.data.index(), 0u);
}

TEST(RecordDispatchTest, TrCodesSelectTheirDecoders)
{
    CPacketData next;
    CallerReader stock(FixtureBytes("Parse301010"));
    EXPECT_TRUE(Held<dso_301010Output>(DecodeTrResponse(QStringLiteral("301010"), stock.reader(), &next)));
    CallerReader deriv(FixtureBytes("Parse360010"));
    EXPECT_TRUE(Held<dso_360010Output>(DecodeTrResponse(QStringLiteral("360010"), deriv.reader(), &next)));
    // The snapshot responses have no continuation and must leave the packet empty.
    EXPECT_EQ(next.GetLength(), 0);

    CallerReader orders(FixtureBytes("Parse602041"));
    const MarketRecord list = DecodeTrResponse(QStringLiteral("602041"), orders.reader(), &next);
    ASSERT_TRUE(Held<dso_602041Output>(list));
    EXPECT_EQ(Held<dso_602041Output>(list)->count, 3);
    EXPECT_EQ(list.more, 1);
    EXPECT_EQ(list.result, QLatin1String("Next"));
    EXPECT_GT(next.GetLength(), 0);

    // Without this the key left by the 602041 response would satisfy the length check below.
    next.Clear();
    CallerReader open(FixtureBytes("Parse660020"));
    const MarketRecord openOrders = DecodeTrResponse(QStringLiteral("660020"), open.reader(), &next);
    ASSERT_TRUE(Held<dso_660020Output>(openOrders));
    EXPECT_EQ(openOrders.more, 1);
    EXPECT_GT(next.GetLength(), 0);

    EXPECT_EQ(DecodeTrResponse(QStringLiteral("110011"), orders.reader(), &next).data.index(), 0u);
}

} // namespace
