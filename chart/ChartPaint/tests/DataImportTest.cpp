// User tables imported as CSV text: the main series with its header variants and row order,
// the text and array forms, compared series and indicators.
#include "PaneFixture.h"
#include "TextRecordingWindow.h"

#include "platform/Sound.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Packet 0 receives the imported rows: Chart() runs the text import and Dates() reads back the
// date-times in stored order, unsorted, so a test also sees where a row was put.
struct ImportPane : PaneFixture {
    ImportPane() : PaneFixture(1)
    {
        pane.CreatePacketType(0, PST_OHLCV_EXTRA);
        pane.SetImportEventType(0);
    }
    // The row count handed over is the number of line breaks, the header's included. A last row
    // without a break is therefore not counted, and text without a break passes 0.
    int Chart(const QString& text) { return pane.MakeUserDataChart(text, 1, int(text.count(QStringLiteral("\r\n"))), QStringLiteral(",")); }
    std::vector<double> Dates() const
    {
        std::vector<double> dates;
        const CPacketMemory* main = pane.GetPacket(0);
        for (int i = 0; i < main->GetPacketSize(); ++i)
            dates.push_back(main->GetValue(PDT_DATETIME, i));
        return dates;
    }
};

} // namespace

TEST(DataImport, RowOrderComesFromTheFirstTwoRows)
{
    // The third row shows the order: appended (0) it stays last, inserted (1) it goes first.
    struct Case {
        const char* name;
        QString header, first, second;
        std::vector<double> dates;
    };
    // Older than both other rows in each case, yet expected last when the rows count as oldest
    // first: the import places it by the direction found and does not sort. Date 20240101 and time
    // 0900 become the one value 20240101090000.
    const QString third = QStringLiteral("20240101,0900,1,1,1,1,1");
    const QString header = QStringLiteral("일시,시간,시가,고가,저가,종가,거래량");
    // The dates decide first and the times break a tie; a full tie counts as newest first. In that
    // last case both rows carry the same date-time, so the place of the third row is what tells
    // the direction.
    const Case cases[] = {
        {"a later first date: newest first", header, QStringLiteral("20240103,0900,1,1,1,1,1"),
         QStringLiteral("20240102,0900,1,1,1,1,1"), {20240101090000, 20240102090000, 20240103090000}},
        {"an earlier first date: oldest first", header, QStringLiteral("20240102,0900,1,1,1,1,1"),
         QStringLiteral("20240103,0900,1,1,1,1,1"), {20240102090000, 20240103090000, 20240101090000}},
        {"equal dates, an earlier first time: oldest first", header, QStringLiteral("20240102,0900,1,1,1,1,1"),
         QStringLiteral("20240102,0930,1,1,1,1,1"), {20240102090000, 20240102093000, 20240101090000}},
        {"equal dates and times: newest first", header, QStringLiteral("20240102,0900,1,1,1,1,1"),
         QStringLiteral("20240102,0900,2,2,2,2,2"), {20240101090000, 20240102090000, 20240102090000}},
    };
    for (const Case& c : cases) {
        ImportPane f;
        const QString text = c.header + "\r\n" + c.first + "\r\n" + c.second + "\r\n" + third + "\r\n";
        EXPECT_EQ(f.Chart(text), 1) << c.name;
        EXPECT_EQ(f.Dates(), c.dates) << c.name;
    }
}

TEST(DataImport, CloseAndChangeMakeACloseLineChartWithItsPreviousClose)
{
    ImportPane f;
    // The newest row comes first, so the import turns the rows round and 110 becomes the last
    // close; less that row's change of 5 it gives the previous close of 105.
    ASSERT_EQ(f.Chart(QStringLiteral("일시,종가,대비\r\n20240103,110,5\r\n20240102,105,-3\r\n")), 1);
    EXPECT_EQ(f.pane.GetPriceKind(), 1);
    EXPECT_EQ(f.Dates(), (std::vector<double>{20240102, 20240103}));
    EXPECT_EQ(f.pane.GetPrevClose(), 105.0) << "the last close less the first row's change";
    EXPECT_EQ(f.pane.GetCloseSignType(), -1);
}

TEST(DataImport, BidAndAskStandForHighAndLowWithTheSecondChange)
{
    ImportPane f;
    f.pane.Set1TickBSImpType(EnFXBuySellType(1));
    // 대비 occurs twice in the header. The previous close is 100 less the 2 of the second one, 98;
    // the first, with its 1, would leave 99.
    ASSERT_EQ(f.Chart(QStringLiteral("일시,매수,매도,대비,대비율,대비,대비율\r\n20240102,100,99,1,1.0,2,2.0\r\n")), 1);
    ASSERT_EQ(f.Dates(), (std::vector<double>{20240102}));
    EXPECT_EQ(f.pane.GetPacket(0)->GetValue(PDT_HIGH, 0), 100.0);
    EXPECT_EQ(f.pane.GetPrevClose(), 98.0) << "the second change column";
}

TEST(DataImport, AHeaderWithoutKnownNamesIsRefusedWithABeep)
{
    ImportPane f;
    TextRecordingWindow window;
    // Window and sound recorder are in place before the import, because the refusal reports itself
    // while Chart() runs: one text to the parent window and one beep.
    f.pane.SetParentWnd(window.hwnd);
    CSoundRecorder sounds;
    EXPECT_EQ(f.Chart(QStringLiteral("이름,값\r\nA,1\r\n")), 0);
    EXPECT_EQ(sounds.BeepCount(), 1);
    ASSERT_EQ(window.texts.size(), 1);
    EXPECT_EQ(window.texts.first(), QStringLiteral("기본 차트구성을 위한 어떤 필드명도 확인할수가 없습니다"));
    EXPECT_EQ(f.pane.GetPacket(0)->GetPacketSize(), 0);
}

TEST(DataImport, TextFormDropsAnUnendedLastRowAndArrayFormTakesEveryEntry)
{
    // Two breaks for three lines: the text form counts the header and the row of 20240102, and the
    // row of 20240103 falls away.
    const QString table = QStringLiteral("일시,종가\r\n20240102,5\r\n20240103,6");
    ImportPane text;
    EXPECT_EQ(text.Chart(table), 1);
    EXPECT_EQ(text.Dates(), (std::vector<double>{20240102}));
    EXPECT_EQ(text.Chart(QStringLiteral("일시,종가")), 0) << "no line break: no table";

    ImportPane rows;
    // The row count is 0 here and both rows still arrive, so the array form goes by its entries.
    EXPECT_EQ(rows.pane.MakeUserDataChart(table.split(QStringLiteral("\r\n")), 1, 0, QStringLiteral(",")), 1);
    EXPECT_EQ(rows.Dates(), (std::vector<double>{20240102, 20240103}));
}

TEST(DataImport, ShortArraysReadTheirMissingSampleRowsAsEmpty)
{
    ImportPane header;
    EXPECT_EQ(header.pane.MakeUserDataChart(QStringList{QStringLiteral("일시,종가")}, 1, 0, QStringLiteral(",")), 0);
    EXPECT_EQ(header.pane.MakeUserDataChart(QStringList{}, 1, 0, QStringLiteral(",")), 0);
    ImportPane one;
    // The row order is judged from two rows, but one is enough to import: the absent second reads
    // as empty and the bar is kept.
    EXPECT_EQ(one.pane.MakeUserDataChart(QStringList{QStringLiteral("일시,종가"), QStringLiteral("20240102,5")}, 1, 0,
                                         QStringLiteral(",")),
              1);
    EXPECT_EQ(one.Dates(), (std::vector<double>{20240102}));
}

TEST(DataImport, CompareImportsReuseAnExistingNameAndAlignByDate)
{
    ImportPane f;
    f.Bars({20240102, 20240103, 20240104});
    f.Add(0, OBJECT_KIND_PRICE, 0, QStringLiteral("price"));
    // There is no row for 20240103, so aligning has to add a position: the 7 of 20240104 moves
    // from imported row 1 to index 2, under the third main date.
    const QString table = QStringLiteral("일시,종가\r\n20240102,5\r\n20240104,7\r\n");
    const auto import = [&] {
        return f.pane.MakeUserDataCompare(QStringLiteral("table"), table, 1, 3, 0, QStringLiteral("UserData"),
                                          QStringLiteral("종가"), QStringLiteral(","), QStringLiteral("일시"),
                                          QStringLiteral("시간"));
    };
    ASSERT_EQ(import(), 1);
    ASSERT_EQ(f.Block(0).m_arrObject.size(), 2);
    CObjectIndex* compared = f.Block(0).m_arrObject.at(1);
    EXPECT_EQ(compared->GetObjectKindType(), OBJECT_KIND_COMPARE);
    EXPECT_EQ(compared->GetObjPacketCount(0, PDT_CLOSE), 3) << "rebuilt on the main dates";
    EXPECT_EQ(compared->GetObjLogicData(0, PDT_CLOSE, 2), 7.0);
    EXPECT_EQ(f.pane.IsCompareAligned(), 1);
    ASSERT_EQ(import(), 1);
    EXPECT_EQ(f.Block(0).m_arrObject.size(), 2) << "no second object of the name";
    EXPECT_EQ(f.pane.MakeUserDataCompare(QStringLiteral("table"), table, 1, 3, 0, QStringLiteral("Other"),
                                         QStringLiteral("시가"), QStringLiteral(","), QStringLiteral("일시"),
                                         QStringLiteral("시간")),
              0)
        << "no such value column";
}

TEST(DataImport, IndicatorImportWithoutSeparatorAlignsByCount)
{
    ImportPane f;
    f.Bars({1, 2, 3, 4, 5});
    // Three values without dates meet five bars. The last value belongs to the last bar, so 5 - 3
    // = 2 empty positions go in front (indices 0 and 1, DBL_MAX) and 1, 2, 3 land on indices 2 to
    // 4.
    const QString table = QStringLiteral("값\r\n1\r\n2\r\n3\r\n");
    ASSERT_EQ(f.pane.MakeUserDataIndica(QStringLiteral("table"), table, 1, 4, 0, QStringLiteral("Mine"),
                                        QStringLiteral("값"), QString(), QStringLiteral("일시"), QStringLiteral("시간")),
              1);
    ASSERT_EQ(f.pane.GetBlockCount(), 2);
    const CObjectIndex* indicator = f.Block(1).m_arrObject.value(0);
    ASSERT_NE(indicator, nullptr);
    ASSERT_EQ(indicator->GetObjPacketCount(0, PDT_CLOSE), 5) << "padded at the front to the main series";
    EXPECT_EQ(indicator->GetObjLogicData(0, PDT_CLOSE, 1), DBL_MAX);
    EXPECT_EQ(indicator->GetObjLogicData(0, PDT_CLOSE, 4), 3.0);
}
