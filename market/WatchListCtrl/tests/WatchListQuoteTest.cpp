// Snapshots and real-time records as the servers send them (bytes written with Python's
// struct), the texts and colours of the cells and the one-second flash.
#include "WatchListFixture.h"

#include "WatchListCtrl/WatchCellText.h"
#include "WatchListCtrl/WatchSnapshot.h"
#include "BuildPaths.h"
#include "ExternalTool.h"
#include "LogCapture.h"

namespace {

class Quotes : public WatchListFixture {
protected:
    void SetUp() override
    {
        WatchListFixture::SetUp();
        QByteArray error;
        records = runReferenceScript(SourceFile(QStringLiteral("watch_records.py")), &error);
        ASSERT_FALSE(records.isEmpty()) << error.toStdString();
        ticks = 1000;
        previousTicks = CInterestPage::SetTickSource([this] { return ticks; });
        Call("SetItems", {4, QStringLiteral("AAA|BBB|AAA|VN30F2412")});
    }
    void TearDown() override
    {
        CInterestPage::SetTickSource(previousTicks);
        WatchListFixture::TearDown();
    }
    QColor ShownBack(int col, int row) const
    {
        CInterestGrid* grid = ctrl->GetPage(0)->GetGrid();
        CUGCell cell;
        grid->GetCell(col, row, &cell);
        QColor text;
        QColor back;
        grid->GetDrawColors(col, row, cell, 0, text, back);
        return back;
    }

    QMap<QByteArray, QByteArray> records;
    quint32 ticks = 0;
    CInterestPage::TickSource previousTicks;
};

TEST_F(Quotes, SnapshotsFillEveryRowOfTheirCodeAndRegisterIt)
{
    EXPECT_EQ(link.requests, (QStringList{QStringLiteral("100012 AAA         BBB         "),
                                          QStringLiteral("100015 VN30F2412   ")}));
    EXPECT_TRUE(ctrl->IsRequestPending());

    LogCapture log;
    Respond(QStringLiteral("100012"), records["stocks"]);
    const QStringList aaa{QStringLiteral("* Alpha"), QStringLiteral("25,300"), QStringLiteral("\u25B2 300"),
                          QStringLiteral("1.20%"), QStringLiteral("1,000"), QStringLiteral("2,530,000")};
    const QStringList bbb{QStringLiteral("Beta"), QStringLiteral("47,000"), QStringLiteral("\u25BC 300"),
                          QStringLiteral("-0.63%"), QStringLiteral("2,000,000"), QString()};
    for (int col = 0; col < 6; ++col) {
        EXPECT_EQ(Cell(0, col, 0), aaa[col]) << col;
        EXPECT_EQ(Cell(0, col, 2), aaa[col]) << col;
        EXPECT_EQ(Cell(0, col, 1), bbb[col]) << col;
    }
    // The unknown code was read to its end: the record after it is whole. It is logged,
    // not shown in a box inside the data delivery.
    EXPECT_TRUE(log.Texts(QStringLiteral("WatchListCtrl")).contains(QStringLiteral("ZZZ - Code not Found")));
    EXPECT_EQ(link.registered,
              (QStringList{"17 AAA", "18 AAA", "17 BBB", "18 BBB"}));

    Respond(QStringLiteral("100015"), records["futures"]);
    EXPECT_EQ(Cell(0, 0, 3), QStringLiteral("VN30 Dec"));
    EXPECT_EQ(Cell(0, 1, 3), QStringLiteral("1234.5"));
    EXPECT_EQ(Cell(0, 2, 3), QStringLiteral("\u25B2 2.5"));
    EXPECT_EQ(link.registered.mid(4), (QStringList{"40 VN30F2412", "41 VN30F2412"}));

    // The change of a falling price in the colour of sign 5; the name in the last price's.
    CUGCell cell;
    ctrl->GetPage(0)->GetGrid()->GetCell(2, 1, &cell);
    CColorRes fall;
    fall.FromID(189);
    EXPECT_EQ(cell.GetTextColor().GetColor(), fall.GetColor());
    CColorRes rise;
    rise.FromID(190);
    ctrl->GetPage(0)->GetGrid()->GetCell(0, 0, &cell);
    EXPECT_EQ(cell.GetTextColor().GetColor(), rise.GetColor());
    // Snapshots flash nothing.
    EXPECT_EQ(ctrl->GetPage(0)->FlashCount(), 0);
}

TEST_F(Quotes, ASnapshotCutShortKeepsTheWholeRecords)
{
    const watchlist::SnapshotRecords read = watchlist::ReadSnapshot(records["cut"], false);
    EXPECT_TRUE(read.truncated);
    ASSERT_EQ(read.records.size(), 1);
    EXPECT_EQ(read.records[0].code, QStringLiteral("AAA"));
    EXPECT_EQ(read.records[0].bidQty[2].value, 300);
    EXPECT_EQ(read.records[0].offerPrice[2].value, 25600);

    Respond(QStringLiteral("100012"), records["cut"]);
    EXPECT_EQ(Cell(0, 1, 0), QStringLiteral("26,000"));
    EXPECT_EQ(Cell(0, 1, 1), QString());
    EXPECT_EQ(link.registered, (QStringList{"17 AAA", "18 AAA"}));
}

TEST_F(Quotes, CellTexts)
{
    struct Case {
        const char* name;
        const char* code;
        double value;
        char sign;
        int column;
        const char* text;
        int color;
    };
    const Case cases[] = {
        {"change falls", "AAA", 300, '5', 3, "\u25BC 300", 189},
        {"change at the upper limit", "AAA", 300, '1', 3, "CE 300", 440},
        {"unchanged change", "AAA", 0, '3', 3, "  ", 292},
        {"futures price", "VN30F2412", 1234.5, '2', 2, "1234.5", 190},
        {"stock price grouped", "AAA", 25300, '4', 2, "25,300", 441},
        {"price 0 empty", "AAA", 0, '2', 2, "", 190},
        {"unknown sign", "AAA", 10, 'x', 2, "10", 292},
    };
    for (const Case& c : cases) {
        CItem item(QString::fromLatin1(c.code));
        WatchValueSlot& slot = c.column == 3 ? item.change : item.last;
        slot.value = c.value;
        slot.sign = QLatin1Char(c.sign);
        const WatchCellText cell = watchlist::GetCellText(item, c.column);
        EXPECT_EQ(cell.text, QString::fromUtf8(c.text)) << c.name;
        EXPECT_EQ(watchlist::SignColorId(cell.sign), c.color) << c.name;
    }
    // Counts and rates: 0 shows nothing, a rate only with a last price.
    CItem item(QStringLiteral("AAA"));
    item.volume.value = 25300;
    item.rate = 0.71f;
    EXPECT_EQ(watchlist::GetCellText(item, 5).text, QStringLiteral("25,300"));
    EXPECT_EQ(watchlist::GetCellText(item, 6).text, QString());
    EXPECT_EQ(watchlist::GetCellText(item, 4).text, QString());
    item.last.value = 100;
    EXPECT_EQ(watchlist::GetCellText(item, 4).text, QStringLiteral("0.71%"));
    // The name rule "ABC/ /*" shows "* ABC"; the marker goes into the symbol type's box.
    item.SetName(QStringLiteral("XYZ/ /#"));
    EXPECT_EQ(watchlist::GetCellText(item, 1).text, QStringLiteral("# XYZ"));
    item.SetName(QStringLiteral("/ /#"));
    EXPECT_EQ(item.displayName, QStringLiteral("/ /#"));
    // Reading a field clears its changed flag.
    item.volume.changed = 1;
    EXPECT_EQ(watchlist::GetCellText(item, 5).changed, 1);
    EXPECT_EQ(watchlist::GetCellText(item, 5).changed, 0);
}

TEST_F(Quotes, ATradeFlashesTheChangedCellsForASecond)
{
    Respond(QStringLiteral("100012"), records["stocks"]);
    const QColor normal = ShownBack(1, 1);

    // While the snapshot request is pending the flash timer does nothing.
    ctrl->OnFlashTimer();
    EXPECT_TRUE(ctrl->IsRequestPending());

    link.rtType = QStringLiteral("17");
    Push(QStringLiteral("17"), records["trade"]);
    EXPECT_FALSE(ctrl->IsRequestPending());
    EXPECT_EQ(Cell(0, 1, 1), QStringLiteral("46,700"));
    EXPECT_EQ(Cell(0, 4, 1), QStringLiteral("2,000,100"));
    CInterestPage* page = ctrl->GetPage(0);
    EXPECT_TRUE(page->IsFlashing(1, 1));
    EXPECT_TRUE(page->IsFlashing(4, 1));
    EXPECT_FALSE(page->IsFlashing(2, 1)) << "the change stayed 300";
    EXPECT_NE(ShownBack(1, 1), normal) << "a changed cell shows the update colour";
    EXPECT_EQ(ctrl->GetTimerState(), 0);

    // A second change of the last price half a second later.
    ticks = 1500;
    Push(QStringLiteral("17"), records["again"]);
    EXPECT_EQ(Cell(0, 1, 1), QStringLiteral("46,600"));
    ticks = 2100;
    ctrl->OnFlashTimer();
    EXPECT_FALSE(page->IsFlashing(4, 1)) << "the volume changed more than a second ago";
    EXPECT_EQ(ShownBack(4, 1), normal);
    EXPECT_TRUE(page->IsFlashing(1, 1)) << "the last price changed again";
    EXPECT_NE(ctrl->GetTimerState(), -1);
    ticks = 2500;
    ctrl->OnFlashTimer();
    EXPECT_EQ(page->FlashCount(), 0);
    EXPECT_EQ(ShownBack(1, 1), normal);
    EXPECT_EQ(ctrl->GetTimerState(), -1) << "the timer stops when nothing flashes";

    // The same values again flash nothing.
    Push(QStringLiteral("17"), records["again"]);
    EXPECT_EQ(page->FlashCount(), 0);
    // A record of a code not in the list changes nothing.
    QByteArray other = records["again"];
    other.replace(0, 3, "QQQ");
    Push(QStringLiteral("17"), other);
    EXPECT_EQ(page->FlashCount(), 0);
}

// A blank row parts the list: a real-time record whose code is blank (spaces, control
// characters) fills no row, least of all the blank one, whose item has the empty code.
TEST_F(Quotes, RecordsWithABlankCodeFillNoRow)
{
    Call("SetItems", {3, QStringLiteral("AAA||BBB")});
    Respond(QStringLiteral("100012"), records["stocks"]);
    ASSERT_TRUE(ctrl->GetPage(0)->IsRowEmpty(1));
    for (const char blank : {' ', '\x0c', '\0'}) {
        QByteArray trade = records["trade"];
        trade.replace(0, 12, QByteArray(12, blank));
        Push(QStringLiteral("17"), trade);
        EXPECT_TRUE(ctrl->GetPage(0)->IsRowEmpty(1)) << int(blank);
        EXPECT_EQ(ctrl->GetPage(0)->FlashCount(), 0) << int(blank);
    }
    EXPECT_EQ(Cell(0, 1, 2), QStringLiteral("47,000")) << "the rows of the codes keep their quotes";
}

} // namespace
