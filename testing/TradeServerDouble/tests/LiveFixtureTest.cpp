// The fixture lines of live pushes and the pushes' bodies, in this process.
#include "FrameClient.h"
#include "Fixtures.h"
#include "LivePushes.h"

#include "BuildPaths.h"
#include "MarketRecords/RecordDecoders.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <memory>

namespace {

// Puts the text through a real file because Fixtures loads from a path. The file is closed before
// the load so that its buffered bytes are on disk. A failed write also gives nullopt, but leaves
// the error text untouched.
std::optional<Fixtures> LoadText(const QByteArray& text, QString* error)
{
    QTemporaryDir folder;
    QFile file(folder.filePath(QStringLiteral("f.txt")));
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
        return std::nullopt;
    file.close();
    Fixtures fixtures;
    if (!fixtures.Load(file.fileName(), error))
        return std::nullopt;
    return fixtures;
}

// Builds by hand what the fixture lines would give: six placeholder bytes for the key, then the
// number that walks at offset 6. walkWidth must equal the length of number, or the walk would not
// cover exactly its bytes.
FixturePush TradePush(int walkWidth, int step, const QByteArray& number)
{
    FixturePush push;
    push.perKeyType = 17;
    push.keyOffset = 0;
    push.keyWidth = 6;
    push.frame.body = "------" + number;
    push.walks.append(FixtureWalk{6, step, walkWidth});
    return push;
}

} // namespace

TEST(LiveFixture, LinesOfAPerKeyPush)
{
    QString error;
    // The fill and hex lines make 12 bytes, so both walks fit. The first walk names no width and
    // gets 4; the second sets 2. The real type may be written in hex, 0x11 being 17.
    const auto fixtures = LoadText("[push trade]\nper-key 0x11\nkey-at 0 6\nfill 6 0x20\nhex 00 01 15 58 00 00\n"
                                   "walk 6 50\nwalk 8 1 2\n",
                                   &error);
    ASSERT_TRUE(fixtures) << error.toStdString();
    const FixturePush& push = fixtures->pushes.at(QStringLiteral("trade"));
    EXPECT_EQ(push.perKeyType, 17);
    EXPECT_EQ(push.keyOffset, 0);
    EXPECT_EQ(push.keyWidth, 6);
    ASSERT_EQ(push.walks.size(), 2);
    EXPECT_EQ(push.walks[0].width, 4);
    EXPECT_EQ(push.walks[1].offset, 8);
    EXPECT_EQ(push.walks[1].width, 2);
    // No socket line was given, so this is the default.
    EXPECT_EQ(push.socket, QStringLiteral("realtime"));
}

TEST(LiveFixture, BadLinesNameTheirFileLine)
{
    // The number between the colons is the line in the file, counted from 1 with blank lines
    // included. Errors found at the end of a block name its [push] line instead, as with the
    // leading blank line that moves it to 2.
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"[push p]\nper-key 256\n", ":2: per-key takes a real type"},
        {"[push p]\nper-key\n", ":2: per-key takes a real type"},
        {"[push p]\nkey-at 2\n", ":2: key-at takes an offset and a width"},
        {"[push p]\nkey-at 0 0\n", ":2: key-at takes an offset and a width"},
        {"[push p]\nfill 8 0\nwalk 0 0\n", ":3: walk takes an offset, a step above 0"},
        {"[push p]\nfill 8 0\nwalk 0 1 9\n", ":3: walk takes an offset, a step above 0"},
        {"[push p]\nfill 8 0\nwalk x 1\n", ":3: walk takes numbers"},
        // What a push moves must lie within its bytes: checked when the block ends.
        {"[push p]\ntext abc\nwalk 0 1\n", ":1: key-at or walk lies beyond the push's 3 bytes"},
        {"\n[push p]\nkey-at 4 6\nfill 9 0\n[tr 000001]\n", ":2: key-at or walk lies beyond the push's 9 bytes"},
        {"[tr 000001]\nreply\nper-key 17\n", ":3: unknown word \"per-key\""},
    };
    for (const auto& c : cases) {
        QString error;
        EXPECT_FALSE(LoadText(c.text, &error)) << c.text;
        // Only the end of the message from the line number on is given in the table, since the
        // file sits in a temporary folder with a new name on each run.
        EXPECT_TRUE(error.contains(QLatin1String(c.error))) << c.text << " gave " << error.toStdString();
    }
}

TEST(LiveFixture, RegistrationBodies)
{
    QString error;
    const auto both = LivePushes::Parse(RegistrationBody(true, 17, {"005930", "A 1"}), &error);
    ASSERT_TRUE(both) << error.toStdString();
    EXPECT_TRUE(both->on);
    EXPECT_EQ(both->realType, 17);
    // The blank inside "A 1" survives; only padding at the end is taken off.
    EXPECT_EQ(both->keys, QStringList({"005930", "A 1"}));
    // Types 25 and 37 register 4-byte keys; trailing blanks go with the padding.
    const auto shortKeys = LivePushes::Parse(RegistrationBody(false, 25, {"AB  ", "CDEF"}, 4), &error);
    ASSERT_TRUE(shortKeys);
    EXPECT_FALSE(shortKeys->on);
    EXPECT_EQ(shortKeys->keys, QStringList({"AB", "CDEF"}));
    // 12-byte keys of type 25 would be three keys' room for one.
    EXPECT_FALSE(LivePushes::Parse(RegistrationBody(true, 25, {"AB"}, 12).left(6 + 3), &error));
    // Surplus bytes are accepted: one 4-byte key needs 6 + 4 = 10 bytes and this body has 18. The
    // cut body above has 9, one too few.
    EXPECT_TRUE(LivePushes::Parse(RegistrationBody(true, 25, {"AB"}, 12), &error));
    // The first body is shorter than the 6-byte head. The second has a whole head with a count of
    // 0, but starts with 5 where only 3 or 4 is valid. The third lacks the last byte of its
    // 12-byte key.
    for (const QByteArray& bad : {QByteArray::fromHex("0511000000"), QByteArray::fromHex("051100000000"),
                                  RegistrationBody(true, 17, {"005930"}).chopped(1)})
        EXPECT_FALSE(LivePushes::Parse(bad, &error)) << bad.toHex().toStdString();
}

TEST(LiveFixture, WalksStayInRangeAndMoveEveryPush)
{
    // Near either end of a one-byte number the step turns back; a wide number wraps never.
    const struct {
        int width;
        int step;
        QByteArray start;
        quint64 largest;
    } cases[] = {
        {1, 5, QByteArray::fromHex("00"), 0xFF},
        {1, 5, QByteArray::fromHex("fd"), 0xFF},
        {2, 300, QByteArray::fromHex("0064"), 0xFFFF},
        {8, 7, QByteArray::fromHex("fffffffffffffffc"), ~quint64(0)},
    };
    for (const auto& c : cases) {
        LivePushes live(3);
        // Bodies come only for registered keys, and the type must be the push's 17. One key gives
        // the single body asserted in the loop.
        live.Apply({true, 17, {"K"}});
        const FixturePush push = TradePush(c.width, c.step, c.start);
        quint64 previous = 0;
        for (int i = 0; i < 100; ++i) {
            const auto bodies = live.Bodies(QStringLiteral("trade"), push);
            ASSERT_EQ(bodies.size(), 1);
            // A pushed body starts with 18 bytes: five zeros, the real type and the key in 12
            // bytes. The record follows, its own six key bytes first, so the number stands at 24.
            const QByteArray number = bodies[0].second.mid(18 + 6, c.width);
            quint64 value = 0;
            for (char byte : number)
                value = value << 8 | quint8(byte);
            EXPECT_LE(value, c.largest);
            // The first push sends the number as written; later ones must differ by exactly one
            // step. From 253 with step 5, going up would give 258, too much for one byte, so the
            // walk must go down to 248. A wrap to 2 would show as a difference of 251. The larger
            // value comes first in the subtraction because both are unsigned.
            if (i == 0)
                EXPECT_EQ(number, c.start);
            else
                EXPECT_EQ(value > previous ? value - previous : previous - value, quint64(c.step)) << i;
            previous = value;
        }
    }
}

TEST(LiveFixture, EachKeyWalksOnItsOwn)
{
    LivePushes live(11);
    live.Apply({true, 17, {"A", "B"}});
    const FixturePush push = TradePush(4, 10, QByteArray::fromHex("00000100"));
    // This first round sends A and B as written, so the next round moves both by a step while C is
    // still at its start.
    live.Bodies(QStringLiteral("trade"), push);
    // A key registered later starts from the record as written.
    live.Apply({true, 17, {"C"}});
    const auto bodies = live.Bodies(QStringLiteral("trade"), push);
    ASSERT_EQ(bodies.size(), 3);
    EXPECT_EQ(bodies[2].first, QStringLiteral("C"));
    EXPECT_EQ(bodies[2].second.mid(18), QByteArray("C     ") + QByteArray::fromHex("00000100") + QByteArray(3, '\0'));
    // A has taken its step by now, from 256 to 246 or 266.
    EXPECT_NE(bodies[0].second.mid(24, 4), QByteArray::fromHex("00000100"));
}

TEST(LiveFixture, SampleFixturesLoad)
{
    Fixtures sample;
    QString error;
    ASSERT_TRUE(sample.Load(RootFile(QStringLiteral("sample/fixtures.txt")), &error)) << error.toStdString();
    // Both loads go into the same object, and the checks below look at the combined result.
    ASSERT_TRUE(sample.Load(RootFile(QStringLiteral("testing/TradeServerDouble/fixtures")), &error)) << error.toStdString();

    // The stocks the sample's screens show trade in markets of their own, as their snapshots
    // quote them; no fixture record stands in for a stock's market.
    const struct {
        const char* code;
        double reference, last;
    } stocks[] = {{"005930", 70500, 71000}, {"000660", 121500, 120000}};
    for (const auto& stock : stocks) {
        SCOPED_TRACE(stock.code);
        // Asserted before at(), which throws on a missing code.
        ASSERT_EQ(sample.markets.count(QLatin1String(stock.code)), 1u);
        const FixtureMarket& market = sample.markets.at(QLatin1String(stock.code));
        EXPECT_FALSE(market.derivative);
        EXPECT_EQ(market.price, stock.reference);
        EXPECT_EQ(market.last, stock.last);
        EXPECT_GT(market.moveMs, 0);
    }
    for (const auto& [name, push] : sample.pushes)
        EXPECT_TRUE(push.perKeyType != 17 && push.perKeyType != 18) << name.toStdString() << " stands in for a stock's market";

    // The future's records have the sizes the hub decodes, with the code first and a price
    // that walks; the order's answer is followed by its notice on the request socket.
    const struct {
        const char* name;
        int realType;
        qsizetype size;
    } records[] = {{"futures-trade", 40, 176}, {"futures-quote", 41, 404}};
    // The sizes are those of the bare records: the 18 bytes in front of a per-key push are added
    // when it is sent, so they are not counted here.
    for (const auto& r : records) {
        const FixturePush& push = sample.pushes.at(QLatin1String(r.name));
        EXPECT_EQ(push.perKeyType, r.realType) << r.name;
        EXPECT_EQ(push.frame.body.size(), r.size) << r.name;
        EXPECT_EQ(push.keyOffset, 0) << r.name;
        EXPECT_EQ(push.keyWidth, 12) << r.name;
        EXPECT_FALSE(push.walks.isEmpty()) << r.name;
        EXPECT_GT(push.everyMs, 0) << r.name;
    }
    // Read as the board, the watch list and the ladder read them: the first price of a
    // quote's pair is the bid, below the offer, and the trade's last lies between them.
    const auto decoded = [&sample](const char* name, auto parse, auto* out) {
        // The reader gets the record without those leading bytes, which is where the decoders
        // start.
        const QByteArray& body = sample.pushes.at(QLatin1String(name)).frame.body;
        CPacketData reader;
        reader.SetReadBuffer(body.constData(), long(body.size()));
        return parse(out, reader);
    };
    auto quote = std::make_unique<SISE_41F>();
    ASSERT_TRUE(decoded("futures-quote", ParseSise41F, quote.get()));
    // Prices such as 1301.4 have no exact binary form, so a small tolerance is needed. At 0.001 it
    // is still far below the 0.2 between bid and offer.
    EXPECT_NEAR(quote->value1, 1301.4, 1e-3);
    EXPECT_NEAR(quote->value2, 1301.6, 1e-3);
    EXPECT_NEAR(quote->level[0].value1, 1301.4, 1e-3);
    EXPECT_NEAR(quote->level[0].value2, 1301.6, 1e-3);
    auto trade = std::make_unique<SISE_40>();
    ASSERT_TRUE(decoded("futures-trade", ParseSise40, trade.get()));
    EXPECT_NEAR(trade->value6, 1301.5, 1e-3);
    EXPECT_EQ(sample.trs.at(QStringLiteral("100201")).pushesAfter, QStringList{QStringLiteral("order-notice")});
    const FixturePush& notice = sample.pushes.at(QStringLiteral("order-notice"));
    EXPECT_EQ(notice.socket, QStringLiteral("request"));
    // This push is not sent per key, so its block writes the leading 18 bytes itself: the real
    // type 112 is at byte 5 and the notice's own text begins at byte 18.
    EXPECT_EQ(notice.frame.body.mid(5, 1), QByteArray(1, char(112)));
    EXPECT_EQ(notice.frame.body.mid(18, 1), QByteArray("A"));
}
