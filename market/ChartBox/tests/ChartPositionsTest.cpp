// The account's positions as the chart's position lines: what each fill and each
// liquidation order's answer does to them.
#include "ChartPositions.h"

#include <gtest/gtest.h>

namespace {

using chartbox::ChartOrderNotice;
using chartbox::ChartPositions;

ChartOrderNotice::Fill FillOf(int number, int side, int quantity, double price, int left)
{
    return {chartbox::OrderLineKey(QString::number(number)), QString::number(number), side, quantity, price, left};
}

// "+P0001...1001 side=4 qty=10 @41900 fill=1001" for an added line, "-P0001...1001" for one gone.
QStringList Texts(const QList<ChartPositions::Change>& changes)
{
    QStringList texts;
    for (const ChartPositions::Change& c : changes)
        texts << (c.add ? QStringLiteral("+%1 side=%2 qty=%3 @%4 fill=%5")
                              .arg(c.line.strOrderKey)
                              .arg(c.line.nSide)
                              .arg(c.line.nQuantity)
                              .arg(c.line.dPrice)
                              .arg(c.line.strAcceptKey)
                        : QStringLiteral("-%1 qty=%2").arg(c.line.strOrderKey).arg(c.line.nQuantity));
    return texts;
}

const QString kFirst = QStringLiteral("P000100000000001001");
const QString kSecond = QStringLiteral("P000200000000001002");

} // namespace

TEST(ChartPositions, EachFillOpensAPositionLineThatCannotBeAnOrdersKey)
{
    ChartPositions positions;
    positions.SetAccount(QStringLiteral("000198765401"));
    const QList<ChartPositions::Change> opened = positions.OnFill(QStringLiteral("VIC"), FillOf(1001, 1, 4, 41900, 6));
    EXPECT_EQ(Texts(opened), QStringList{QStringLiteral("+%1 side=4 qty=4 @41900 fill=1001").arg(kFirst)});
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0].line.nFillKind, 1);
    EXPECT_EQ(opened[0].line.strAccount, QStringLiteral("000198765401"));
    EXPECT_EQ(opened[0].line.strOrderKey.size(), 19);
    EXPECT_NE(opened[0].line.strOrderKey, chartbox::OrderLineKey(QStringLiteral("1001")));
    // The same order's next fill is a position of its own; a sell opens a sell position.
    EXPECT_EQ(Texts(positions.OnFill(QStringLiteral("VIC"), FillOf(1001, 1, 6, 41900, 0))),
              QStringList{QStringLiteral("+P000200000000001001 side=4 qty=6 @41900 fill=1001")});
    EXPECT_EQ(Texts(positions.OnFill(QStringLiteral("VIC"), FillOf(1005, 2, 3, 42000, 0))),
              QStringList{QStringLiteral("+P000300000000001005 side=5 qty=3 @42000 fill=1005")});
    EXPECT_EQ(positions.Lines(QStringLiteral("VIC")).size(), 3);
    EXPECT_TRUE(positions.Lines(QStringLiteral("FPT")).isEmpty());
    positions.Clear();
    EXPECT_TRUE(positions.Lines(QStringLiteral("VIC")).isEmpty());
}

// The liquidation of the second of two positions: answered before or after its first fill,
// filled whole or in parts, it takes that position down and leaves the other; a refused one
// closes nothing, and its position's later opposite fill opens a position.
TEST(ChartPositions, ALiquidationsFillsCloseItsPositionWhetherItsAnswerCameFirstOrNot)
{
    const QString vic = QStringLiteral("VIC");
    const QString liquidation = chartbox::OrderLineKey(QStringLiteral("1003"));
    enum class Answer { Before, After, Refused };
    const struct {
        const char* name;
        Answer answer;
        QList<int> fills; // quantities of the liquidation's fills
        QList<QStringList> changes;
        int left; // positions left
    } rows[] = {
        {"answered, filled whole", Answer::Before, {10}, {{QStringLiteral("-%1 qty=0").arg(kSecond)}}, 1},
        {"filled before its answer", Answer::After, {10}, {{QStringLiteral("-%1 qty=0").arg(kSecond)}}, 1},
        {"filled in two parts",
         Answer::Before,
         {4, 6},
         {{QStringLiteral("-%1 qty=0").arg(kSecond), QStringLiteral("+%1 side=4 qty=6 @41800 fill=1002").arg(kSecond)},
          {QStringLiteral("-%1 qty=0").arg(kSecond)}},
         1},
        {"refused", Answer::Refused, {10}, {{QStringLiteral("+P000300000000001003 side=5 qty=10 @41700 fill=1003")}}, 3},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ChartPositions positions;
        positions.OnFill(vic, FillOf(1001, 1, 10, 41900, 0));
        positions.OnFill(vic, FillOf(1002, 1, 10, 41800, 0));
        positions.OnPayoffSent(kSecond);
        if (row.answer == Answer::Before)
            positions.OnPayoffAnswered(kSecond, liquidation);
        if (row.answer == Answer::Refused)
            positions.OnPayoffAnswered(kSecond, QString());
        int left = 10;
        for (int i = 0; i < row.fills.size(); ++i) {
            left -= row.fills[i];
            EXPECT_EQ(Texts(positions.OnFill(vic, FillOf(1003, 2, row.fills[i], 41700, left))), row.changes[i]) << i;
            if (row.answer == Answer::After && i == 0)
                positions.OnPayoffAnswered(kSecond, liquidation);
        }
        const QList<tagOrderLinkInfo> lines = positions.Lines(vic);
        ASSERT_EQ(lines.size(), row.left);
        EXPECT_EQ(lines.first().strOrderKey, kFirst) << "the first position stays";
        // A later sell of the item opens a position: the liquidation is done.
        EXPECT_EQ(Texts(positions.OnFill(vic, FillOf(1009, 2, 1, 41600, 0))).value(0).left(1), QStringLiteral("+"));
    }
}
