// A chart built from text: frame headers into blocks and data lines into bars.
#include "PaneFixture.h"

#include "ChartDataStore/ObjectElement.h"
#include "ChartKernel/ValueFormat.h"

#include <gtest/gtest.h>

namespace {

// The mark of an empty value in a bar. It is compared for equality, so it must be exactly DBL_MAX.
constexpr double NOTHING = DBL_MAX;

// The main packet is created in the constructor, so that a line has a store to go to even when the
// pane has no blocks or objects.
struct TextPane : PaneFixture {
    explicit TextPane(int blocks = 1) : PaneFixture(blocks) { pane.CreatePacketType(0, PST_OHLCV_EXTRA); }
    CPacketMemory& Main() { return *pane.GetPacket(0); }
    // A line with the date in field 0: columns are the price-field counters after it.
    void Line(const QString& line, int front = 0, int timeCol = -1, int volumeCol = 5, int notation = 0)
    {
        // The prices keep the columns 1 to 4 whether or not there is a time field, while the
        // volume column is the field's own place in the line. A caller that adds a time field at 1
        // therefore passes 6 for the volume instead of 5.
        pane.CreateChartData(QString(), line, QStringLiteral(","), front, 0, timeCol, 1, 2, 3, 4, -1, -1, volumeCol,
                             notation);
    }
};

} // namespace

TEST(ChartFromText, FrameHeadersBecomeBlocksWithTheirObjects)
{
    // Starts without blocks, so that each block counted below comes from the header text.
    TextPane f(0);
    ASSERT_EQ(f.pane.CreateChartFrame(QStringLiteral("[일시]<이동평균>,\r\n[거래량]\r\n"), QStringLiteral(",")), 1);
    ASSERT_EQ(f.pane.GetBlockCount(), 2);
    const QList<CObjectIndex*>& first = f.Block(0).m_arrObject;
    ASSERT_EQ(first.size(), 2);
    EXPECT_EQ(first.at(0)->GetObjectKindType(), OBJECT_KIND_PRICE);
    EXPECT_EQ(first.at(1)->GetObjectKindType(), OBJECT_KIND_INDICATOR) << "the segment's user series";
    ASSERT_EQ(f.Block(1).m_arrObject.size(), 1);
    EXPECT_EQ(f.Block(1).m_arrObject.at(0)->GetObjectKindType(), OBJECT_KIND_VOLUME);

    // Text without any bracketed name is not an error that leaves half a frame: the pane simply
    // stays without blocks.
    TextPane none(0);
    none.pane.CreateChartFrame(QStringLiteral("no headers here"), QStringLiteral(","));
    EXPECT_EQ(none.pane.GetBlockCount(), 0);
}

TEST(ChartFromText, DataLinesBecomeBars)
{
    struct Case {
        const char* name;
        QString line;
        int timeCol, volumeCol;
        tagPacketCoreData bar;
    };
    const auto bar = [](double date, double open, double high, double low, double close, double volume) {
        tagPacketCoreData b;
        b.dDateTime = date;
        b.dOpen = open;
        b.dHigh = high;
        b.dLow = low;
        b.dClose = close;
        b.dVolume = volume;
        // The line has no field for the extra value, so it is marked empty; the loop below
        // compares six columns only.
        b.dExtra = DBL_MAX;
        return b;
    };
    // Two kinds of absence differ: a price written as NA becomes DBL_MAX, but a volume whose
    // column is -1 becomes 0.
    const Case cases[] = {
        {"a daily line", QStringLiteral("20240102,10,12,9,11,500"), -1, 5, bar(20240102, 10, 12, 9, 11, 500)},
        {"a dashed date and spaces", QStringLiteral("2024-01-02, 10 ,12,9,11,500"), -1, 5,
         bar(20240102, 10, 12, 9, 11, 500)},
        {"hour and minute get zero seconds", QStringLiteral("20240102,09:30,10,12,9,11,500"), 1, 6,
         bar(20240102093000, 10, 12, 9, 11, 500)},
        {"a full time is kept", QStringLiteral("20240102,093015,10,12,9,11,500"), 1, 6,
         bar(20240102093015, 10, 12, 9, 11, 500)},
        {"N/A and NA hold no value", QStringLiteral("20240102,NA,12,N/A,11,500"), -1, 5,
         bar(20240102, NOTHING, 12, NOTHING, 11, 500)},
        {"without a volume column", QStringLiteral("20240102,10,12,9,11"), -1, -1, bar(20240102, 10, 12, 9, 11, 0)},
    };
    for (const Case& c : cases) {
        TextPane f;
        f.Line(c.line, 0, c.timeCol, c.volumeCol);
        // The size is asserted first, since bar 0 is read next and would not exist if the line had
        // been refused.
        ASSERT_EQ(f.Main().GetPacketSize(), 1) << c.name;
        const tagPacketCoreData got = f.Main().GetBasic(0);
        for (int column = 0; column < 6; ++column)
            EXPECT_EQ(got.field(column), c.bar.field(column)) << c.name << " column " << column;
    }
}

TEST(ChartFromText, FrontFlagInsertsAndCloseOnlyNaRepeatsTheLastClose)
{
    TextPane f;
    f.Line(QStringLiteral("20240103,10,12,9,11,500"));
    // The front flag puts this older day at index 0 and moves the first line's bar to index 1, so
    // the dates stay in ascending order.
    f.Line(QStringLiteral("20240102,20,22,19,21,600"), 1);
    ASSERT_EQ(f.Main().GetPacketSize(), 2);
    EXPECT_EQ(f.Main().GetValue(PDT_DATETIME, 0), 20240102);
    EXPECT_EQ(f.Main().GetValue(PDT_CLOSE, 1), 11);

    // Only the date and the close have columns here. The NA close is filled from the newest bar by
    // position, 20240103 with 11, not from the line read last, whose close was 21.
    f.pane.CreateChartData(QString(), QStringLiteral("20240104,NA"), QStringLiteral(","), 0, 0, -1, -1, -1, -1, 1, -1,
                           -1, -1, 0);
    ASSERT_EQ(f.Main().GetPacketSize(), 3);
    const tagPacketCoreData repeated = f.Main().GetBasic(2);
    EXPECT_EQ(repeated.dDateTime, 20240104);
    EXPECT_EQ(repeated.dOpen, 11);
    EXPECT_EQ(repeated.dHigh, 11);
    EXPECT_EQ(repeated.dClose, 11);

    // The size stays 3: a line that cannot be split adds no bar, not even an empty one.
    f.Line(QStringLiteral("a line without the separator"));
    EXPECT_EQ(f.Main().GetPacketSize(), 3);
}

// The number of digits behind the 32nds in the close selects the code: none gives 75, a half gives
// 76 and a quarter gives 77.
TEST(ChartFromText, ThirtySecondsAreDetectedOnTheCloseAndReadAfterwards)
{
    struct Case {
        QString close;
        int code;
    };
    const Case cases[] = {{QStringLiteral("110`08"), 75}, {QStringLiteral("110`08.5"), 76},
                          {QStringLiteral("110`08.25"), 77}};
    for (const Case& c : cases) {
        TextPane f;
        // The last argument, notation 1, turns the detection on. The open stands before the close
        // in the line, so it is already read as a plain number when the code is set.
        f.Line(QStringLiteral("20240102,110,111,109,%1,100").arg(c.close), 0, -1, 5, 1);
        EXPECT_EQ(f.pane.GetPacketFloatingPoint(), c.code) << c.close.toStdString();
        if (c.code == 75)
            continue;
        EXPECT_EQ(f.Main().GetValue(PDT_CLOSE, 0), GetPriceValueOfFormat(c.close, c.code)) << c.close.toStdString();
        EXPECT_EQ(f.Main().GetValue(PDT_OPEN, 0), 110) << "read before the detection";
        // This line passes no notation, so its open is read with the code that the pane kept from
        // the line before.
        f.Line(QStringLiteral("20240103,110`16.5,111,109,110,100"));
        EXPECT_EQ(f.Main().GetValue(PDT_OPEN, 1), GetPriceValueOfFormat(QStringLiteral("110`16.5"), c.code))
            << "later lines in 32nds";
    }
}

TEST(ChartFromText, TheLastFieldReachesItsSeriesOnce)
{
    // A compared item with bars of its own takes the four fields after the volume; the
    // line's last field is its close and goes nowhere else.
    TextPane f;
    // The objects must be in place before the first line, because the fields after the volume are
    // handed out to the objects found in the block. Fields 6 to 9 go to the first compared item as
    // open, high, low and close.
    f.pane.SetImportEventType(2);
    f.Add(0, OBJECT_KIND_PRICE, 0, QStringLiteral("price"));
    f.Add(0, OBJECT_KIND_VOLUME, 1, QStringLiteral("volume"));
    CObjectIndex* compared = f.Add(0, OBJECT_KIND_COMPARE, 4, QStringLiteral("compared"));
    compared->AddObjElement(QStringLiteral("bars"), PST_OHLCV_EXTRA)->SetElmIndicaType(6);
    CObjectIndex* after = f.Add(0, OBJECT_KIND_COMPARE, 4, QStringLiteral("after"));
    after->AddObjElement(QStringLiteral("bars"), PST_OHLCV_EXTRA)->SetElmIndicaType(6);

    f.Line(QStringLiteral("20240102,10,12,9,11,500,1,2,3,4"));
    // The unreadable close empties only that value; the bar itself is still added, so the compared
    // item has two bars like the main packet.
    f.Line(QStringLiteral("20240103,10,12,9,11,500,5,6,7,Err"));
    ASSERT_EQ(f.Main().GetPacketSize(), 2);
    ASSERT_EQ(compared->GetObjPacketCount(0, PDT_CLOSE), 2);
    EXPECT_EQ(compared->GetObjLogicData(0, PDT_OPEN, 0), 1);
    EXPECT_EQ(compared->GetObjLogicData(0, PDT_CLOSE, 0), 4);
    EXPECT_EQ(compared->GetObjLogicData(0, PDT_CLOSE, 1), NOTHING) << "a last \"Err\" holds no value";
    // The first item has used up the fields, so the second must have no bars at all. A single one
    // here would mean that the last field had been delivered twice.
    EXPECT_EQ(after->GetObjElement(0)->GetElementPacket()->GetPacketSize(), 0);
}
