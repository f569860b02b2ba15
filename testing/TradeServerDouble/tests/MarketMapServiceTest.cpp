// The double's market map: groups before their members, each member's key the group's and
// its code, a group weighing what its members weigh, rates of a day's move, the same items
// for the same seed and day; the requests it takes; and the running double answering the
// market map TR, read by the chart form control's own reader.
#include "ChartTr.h"
#include "DoubleProcess.h"
#include "FrameClient.h"
#include "MarketMapService.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QSet>

namespace {

chartbox::MarketMapAnswer ReadMap(const QByteArray& record)
{
    return chartbox::DecodeMarketMapAnswer(record.constData(), long(record.size()));
}

QByteArray MapRequestBody(const QString& code, int count)
{
    chartbox::MarketMapRequest request;
    request.marketCode = QStringLiteral("1001");
    request.code = code;
    request.count = count;
    return chartbox::EncodeMarketMapRequest(request);
}

} // namespace

TEST(MarketMapService, GroupsWeighWhatTheirMembersWeigh)
{
    const std::optional<MarketMapService::Request> request = MarketMapService::ReadRequest(MapRequestBody("VIC", 500));
    ASSERT_TRUE(request);
    const QDate day(2026, 12, 18);
    const chartbox::MarketMapAnswer map = ReadMap(MarketMapService::Answer(*request, MarketMapService::Items(*request, 1, day)));
    ASSERT_TRUE(map.ok) << map.error.toStdString();
    EXPECT_EQ(map.code, QStringLiteral("VIC"));
    ASSERT_GE(map.items.size(), 10);
    QString group;
    double members = 0, weighed = 0, groupWeight = 0, groupRate = 0;
    QSet<QString> keys;
    const auto closeGroup = [&] {
        if (group.isEmpty())
            return;
        EXPECT_EQ(groupWeight, members) << group.toStdString();
        EXPECT_NEAR(groupRate, weighed / members, 0.01) << group.toStdString() << ": the members' weighed move";
    };
    for (const chartbox::MarketMapItem& item : map.items) {
        EXPECT_FALSE(keys.contains(item.key)) << item.key.toStdString();
        keys.insert(item.key);
        EXPECT_GE(item.rate, -7.0);
        EXPECT_LE(item.rate, 7.0);
        const qsizetype at = item.key.indexOf(QLatin1Char('@'));
        if (at < 0) {
            closeGroup();
            group = item.key;
            groupWeight = item.weight;
            groupRate = item.rate;
            members = weighed = 0;
            EXPECT_EQ(item.name, item.key);
            continue;
        }
        EXPECT_EQ(item.key.left(at), group) << "a member follows its group";
        EXPECT_TRUE(item.name.startsWith(group + QLatin1Char('@'))) << item.name.toStdString();
        EXPECT_GT(item.weight, 0);
        EXPECT_GT(item.price, 0);
        members += item.weight;
        weighed += item.weight * item.rate;
    }
    closeGroup();
    EXPECT_TRUE(keys.contains(QStringLiteral("Real Estate@VIC")));

    // The same seed and day give the same map; another day moves the rates only.
    const QList<MarketMapService::Item> again = MarketMapService::Items(*request, 1, day);
    const QList<MarketMapService::Item> later = MarketMapService::Items(*request, 1, day.addDays(1));
    ASSERT_EQ(again.size(), later.size());
    int moved = 0;
    for (qsizetype i = 0; i < again.size(); ++i) {
        EXPECT_EQ(again[i].weight, later[i].weight);
        moved += again[i].rate != later[i].rate ? 1 : 0;
    }
    EXPECT_GT(moved, 0);
    // A count cuts the map; a body of another shape is no request.
    MarketMapService::Request five = *request;
    five.count = 5;
    EXPECT_EQ(MarketMapService::Items(five, 1, day).size(), 5);
    EXPECT_FALSE(MarketMapService::ReadRequest("not a map request"));
    EXPECT_FALSE(MarketMapService::ReadRequest(MapRequestBody(QString(), 10))) << "no code";
}

TEST(MarketMapService, TheRunningDoubleAnswersTheMarketMapTr)
{
    DoubleProcess process;
    ASSERT_TRUE(process.Start({QStringLiteral("--seed"), QStringLiteral("3")}));
    FrameClient client;
    ASSERT_TRUE(client.Connect(quint16(process.Port(QStringLiteral("request")))));
    WireHeader header;
    header.messageCode = 420;
    header.secondWord = 12;
    header.window = 0x01020304;
    client.Send(header, QByteArray(2, '\0') + MapRequestBody(QStringLiteral("VIC"), 500));
    const QByteArray answer = client.ReadFrame().mid(WirePacket::kPrefixSize);
    ASSERT_EQ(answer.left(3), QByteArray("\0\0\x01", 3)) << "the answer's header: data follows";
    const chartbox::MarketMapAnswer map = ReadMap(answer.mid(3));
    ASSERT_TRUE(map.ok) << map.error.toStdString();
    const std::optional<QString> line = process.WaitForLine(QStringLiteral("MAP "));
    ASSERT_TRUE(line);
    EXPECT_EQ(*line, QStringLiteral("MAP request code=VIC items=%1").arg(map.items.size()));
}
