// The bytes of the watch requests and the fields read back from crafted answers and
// real-time records.
#include "WatchRecordBytes.h"
#include "WatchFeed/WatchRecords.h"

#include <gtest/gtest.h>

namespace {

TEST(WatchRecords, RequestsAreBlankFilledFixedWidthFields)
{
    const struct {
        const char* name;
        QByteArray bytes;
        QByteArray expected;
    } cases[] = {
        {"pibo1001", CWatchRecords::MakePriceRequest(QStringLiteral("101"), QStringLiteral("KR4101")),
         QByteArray("0001101KR4101      ")},
        {"pibo1002", CWatchRecords::MakeQuoteRequest(QStringLiteral("7"), QStringLiteral("KR4101")),
         QByteArray("7  KR4101      ")},
        {"pibo7012",
         CWatchRecords::MakeGlobalRequest(QStringLiteral("CME"), QStringLiteral("6EZ24"), QStringLiteral("F6E2412")),
         QByteArray("CME     6EZ24               F6E2412             ")},
        {"a code longer than its field is cut",
         CWatchRecords::MakePriceRequest(QStringLiteral("1012"), QStringLiteral("ABCDEFGHIJKLMNO")),
         QByteArray("0001101ABCDEFGHIJKL")},
        {"an overseas code is cut at 20",
         CWatchRecords::MakeGlobalRequest(QString(), QStringLiteral("0123456789012345678901"), QString()),
         QByteArray("        01234567890123456789                    ")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.bytes, c.expected) << c.name;
    EXPECT_EQ(cases[0].bytes.size(), 19);
    EXPECT_EQ(cases[1].bytes.size(), 15);
    EXPECT_EQ(cases[2].bytes.size(), 48);
}

TEST(WatchRecords, ResponsesAndRecordsAreReadAtTheirPositions)
{
    using R = CWatchRecords;
    const QByteArray price1001 = placed(100, {{7, " KR4101 "}, {63, "2"}, {64, "  12500 "}, {73, "  -250"}, {90, "1,234"}});
    const QByteArray quote1002 =
        placed(171, {{3, "KR4101"}, {109, "1"}, {110, "12550"}, {127, "17"}, {144, "5"}, {145, "12450"}, {162, "9"}});
    const QByteArray glb7012 = placed(241, {{8, "6EZ24"},
                                            {49, "2"},
                                            {50, "1.0525"},
                                            {63, "0.0010"},
                                            {139, "321"},
                                            {169, "1"},
                                            {170, "1.0530"},
                                            {182, "4"},
                                            {216, "5"},
                                            {217, "1.0520"},
                                            {229, "12"}});
    const QByteArray ka = placed(99, {{2, "K4101"}, {51, "2"}, {52, "12600"}, {63, "100"}, {87, "77"}});
    const QByteArray fb =
        placed(158, {{2, "F6E2412"}, {97, "1"}, {98, "1.06"}, {110, "3"}, {136, "5"}, {137, "1.05"}, {149, "6"}});

    CWatchData d;
    EXPECT_EQ(R::ReadKey(R::Price1001, price1001.constData(), int(price1001.size())), "KR4101");
    R::ReadFields(R::Price1001, price1001.constData(), int(price1001.size()), d);
    EXPECT_EQ(QStringList({d.m_strPriceFlag, d.m_strPrice, d.m_strPriceAux, d.m_strQty}),
              QStringList({"2", "12500", "-250", "1,234"}));

    EXPECT_EQ(R::ReadKey(R::Quote1002, quote1002.constData(), int(quote1002.size())), "KR4101");
    R::ReadFields(R::Quote1002, quote1002.constData(), int(quote1002.size()), d);
    EXPECT_EQ(QStringList({d.m_strOfferFlag, d.m_strOffer, d.m_strOfferAux, d.m_strBidFlag, d.m_strBid, d.m_strBidAux}),
              QStringList({"1", "12550", "17", "5", "12450", "9"}));

    CWatchData g;
    EXPECT_EQ(R::ReadKey(R::PriceQuote7012, glb7012.constData(), int(glb7012.size())), "6EZ24");
    R::ReadFields(R::PriceQuote7012, glb7012.constData(), int(glb7012.size()), g);
    EXPECT_EQ(QStringList({g.m_strPriceFlag, g.m_strPrice, g.m_strPriceAux, g.m_strQty, g.m_strOfferFlag, g.m_strOffer,
                           g.m_strOfferAux, g.m_strBidFlag, g.m_strBid, g.m_strBidAux}),
              QStringList({"2", "1.0525", "0.0010", "321", "1", "1.0530", "4", "5", "1.0520", "12"}));

    CWatchData k;
    EXPECT_EQ(R::ReadKey(R::TradeKA, ka.constData(), int(ka.size())), "K4101");
    R::ReadFields(R::TradeKA, ka.constData(), int(ka.size()), k);
    EXPECT_EQ(QStringList({k.m_strPriceFlag, k.m_strPrice, k.m_strPriceAux, k.m_strQty}),
              QStringList({"2", "12600", "100", "77"}));

    CWatchData f;
    EXPECT_EQ(R::ReadKey(R::QuoteFB, fb.constData(), int(fb.size())), "F6E2412");
    R::ReadFields(R::QuoteFB, fb.constData(), int(fb.size()), f);
    EXPECT_EQ(QStringList({f.m_strOfferFlag, f.m_strOffer, f.m_strOfferAux, f.m_strBidFlag, f.m_strBid, f.m_strBidAux}),
              QStringList({"1", "1.06", "3", "5", "1.05", "6"}));
}

TEST(WatchRecords, AShortRecordGivesWhatItHoldsAndNothingPastItsEnd)
{
    using R = CWatchRecords;
    // Cut inside the price: the part held is read, the fields after it are empty.
    QByteArray cut = placed(100, {{7, "KR4101"}, {63, "2"}, {64, "12500"}}).left(67);
    CWatchData d;
    d.m_strQty = QStringLiteral("old");
    R::ReadFields(R::Price1001, cut.constData(), int(cut.size()), d);
    EXPECT_EQ(d.m_strPriceFlag, "2");
    EXPECT_EQ(d.m_strPrice, "125");
    EXPECT_EQ(d.m_strPriceAux, "");
    EXPECT_EQ(d.m_strQty, "");
    EXPECT_EQ(R::ReadKey(R::Price1001, cut.constData(), 5), "");
    EXPECT_EQ(R::ReadKey(R::Price1001, nullptr, 100), "");
    EXPECT_EQ(R::ReadField(cut.constData(), -4, 0, 4), "");
}

} // namespace
