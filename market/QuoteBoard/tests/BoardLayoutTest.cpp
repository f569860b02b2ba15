// The layouts' columns: which ones a mask shows, and how the board's width is shared out.
#include "BoardTestSupport.h"

#include "QuoteBoard/BoardConfig.h"
#include "QuoteBoard/BoardLayout.h"
#include "Memory/MemoryImpl.h"

#include <numeric>

namespace {

int Shown(const std::vector<bool>& shown)
{
    return int(std::count(shown.begin(), shown.end(), true));
}

TEST(BoardColumns, TheDefaultMaskShows29ColumnsWith13And14Together)
{
    const std::vector<bool> shown = BoardShownColumns(true, QString::fromLatin1(kDefaultColumnMask));
    EXPECT_EQ(Shown(shown), 29);
    // These six hidden columns and the 29 shown make up the 35 of the stock layout.
    for (int col : {24, 25, 26, 27, 33, 34})
        EXPECT_FALSE(shown[size_t(col)]) << col;
    QString mask = QString::fromLatin1(kDefaultColumnMask);
    // Up to column 13 a column reads the character of its own number. Column 14 shares character
    // 13, and from there on column n reads character n - 1, so column 15 depends on character 14
    // and stays shown.
    mask[13] = QLatin1Char('0');
    const std::vector<bool> without = BoardShownColumns(true, mask);
    EXPECT_FALSE(without[13]);
    EXPECT_FALSE(without[14]) << "13 and 14 share a character";
    EXPECT_TRUE(without[15]);

    // A mask of 30 to 33 characters hides the columns it has no character for.
    const QString thirty = QString(30, QLatin1Char('1'));
    const std::vector<bool> short30 = BoardShownColumns(true, thirty);
    // Thirty characters are numbered 0 to 29, and character 29 belongs to column 30, the last one
    // this mask can show.
    EXPECT_TRUE(short30[30]);
    EXPECT_FALSE(short30[31]);
    EXPECT_FALSE(short30[34]);
    // A mask longer than the layout adds no columns: 46 characters still give the futures layout
    // its own number.
    EXPECT_EQ(Shown(BoardShownColumns(false, QString(46, QLatin1Char('1')))), kFuturesColumns);
}

TEST(BoardColumns, WidthsFillTheBoardAndNeverDropAShownColumn)
{
    const std::vector<bool> stock = BoardShownColumns(true, QString::fromLatin1(kDefaultColumnMask));
    const std::vector<bool> futures(size_t(kFuturesColumns), true);
    // The stock board leaves 15 pixels of its width free, so 1360 gives 1345, and the futures
    // board leaves 13, so 1200 gives 1187. A scroll board shares out the full width.
    const struct {
        const char* name;
        bool stockLayout;
        bool scroll;
        const std::vector<bool>& shown;
        int client;
        int expectedSum;
    } cases[] = {
        {"wide stock board", true, false, stock, 1360, 1345},
        {"scroll board keeps its 15 pixels", true, true, stock, 1360, 1360},
        {"futures board", false, false, futures, 1200, 1187},
    };
    for (const auto& c : cases) {
        const std::vector<int> widths = BoardColumnWidths(c.stockLayout, c.scroll, c.shown, c.client);
        // The sum has to match to the pixel, so what is lost in rounding single columns must be
        // made up in others.
        EXPECT_EQ(std::accumulate(widths.begin(), widths.end(), 0), c.expectedSum) << c.name;
        for (size_t col = 0; col < widths.size(); ++col) {
            if (c.shown[col]) {
                EXPECT_GE(widths[col], 1) << c.name << " column " << col;
            } else {
                // A hidden column must be exactly 0 wide, or it would take pixels from the shown
                // ones.
                EXPECT_EQ(widths[col], 0) << c.name << " column " << col;
            }
        }
    }
    // Columns 0 and 13 have no weight: 20 pixels each, give or take the pixel of rounding.
    const std::vector<int> wide = BoardColumnWidths(true, false, stock, 1360);
    EXPECT_NEAR(wide[0], 20, 1);
    EXPECT_NEAR(wide[13], 20, 1);
    EXPECT_GT(wide[16], wide[15]) << "the total volume takes the larger share";

    // Narrower than 20 pixels a column: every shown column still gets a pixel.
    const std::vector<int> tiny = BoardColumnWidths(true, false, stock, 40);
    // Taking 15 from 40 leaves 25 pixels for 29 shown columns. One pixel each is already more than
    // that, so the sum is not checked here.
    for (size_t col = 0; col < tiny.size(); ++col) {
        if (stock[col]) {
            EXPECT_GE(tiny[col], 1) << col;
        }
    }
}

TEST_F(BoardFixture, TheStockBoardShowsItsMaskedColumnsAcrossItsWidth)
{
    // The mask goes into the default file; the board gets it through the user's copy, which is
    // made from that file.
    WriteDefaultConfig("[HSXBOARD]\r\ncolsetting=11111111111111111111111111111111\r\n");
    ASSERT_TRUE(MakeBoard(2));
    EXPECT_EQ(Grid()->GetNumberCols(), kStockColumns);
    int sum = 0;
    for (int col = 0; col < kStockColumns; ++col)
        sum += Grid()->GetColWidth(col);
    // The same 15 pixels are left free as in the calculation above, now measured on the real grid.
    EXPECT_EQ(sum, Board()->width() - 15);
    EXPECT_GT(Grid()->GetColWidth(32), 0);
    EXPECT_EQ(Grid()->GetColWidth(33), 0) << "a mask of 32 characters has none for the last two columns";
    EXPECT_EQ(Grid()->GetColWidth(34), 0);
    // Negative rows are the headings; data rows count from 0.
    EXPECT_EQ(Text(0, -2), QStringLiteral("Symbol"));
    EXPECT_EQ(Text(6, -2), QStringLiteral("Bid"));

    // MakeBoard puts a new board in place of the old one, so Board() and Grid() are called afresh
    // after it instead of being kept in variables.
    ASSERT_TRUE(MakeBoard(10, 2));
    EXPECT_EQ(Grid()->GetNumberCols(), kFuturesColumns);
    EXPECT_EQ(Text(11, -2), QStringLiteral("Matched"));

    // Vietnamese headings stand as they are; "Order State" is translated in both languages.
    CMemoryImpl::SetConfig(QStringLiteral("IPconfig"), QStringLiteral("SERVER_INFO::Language"), QStringLiteral("vi"));
    // The language is set before the board is made, since the headings are already in the grid
    // when MakeBoard returns.
    ASSERT_TRUE(MakeBoard(2));
    EXPECT_EQ(Text(0, -2), QStringLiteral("Mã CK"));
    EXPECT_EQ(Text(29, -2), QStringLiteral("Cao\nnhất"));
    EXPECT_EQ(Text(24, -2), QStringLiteral("Order State"));
    // The setting is held outside the board and outlasts it, so it is put back to English for the
    // tests that follow.
    CMemoryImpl::SetConfig(QStringLiteral("IPconfig"), QStringLiteral("SERVER_INFO::Language"), QStringLiteral("en"));
}

TEST_F(BoardFixture, TheGridTakesTheBoardsColourSetAnchorsAndTheScrollBoardsMargin)
{
    ASSERT_TRUE(MakeBoard(2));
    EXPECT_EQ(Grid()->GetDefColorSet()[0], 455);
    EXPECT_EQ(Grid()->GetDefColorSet()[1], 0) << "the other colours of the set are the kit's";
    EXPECT_EQ(Grid()->GetLeftMargin(), 0);
    // The anchor getters write into the string they are given, so one variable serves both calls
    // and is checked after each.
    QString anchor;
    Grid()->getHAnchor(anchor);
    EXPECT_EQ(anchor, QStringLiteral("2"));
    Grid()->getVAnchor(anchor);
    EXPECT_EQ(anchor, QStringLiteral("1"));
    // The scroll board of the same exchange keeps ten pixels free at its left.
    ASSERT_TRUE(MakeBoard(1, 1));
    EXPECT_TRUE(Board()->IsScrollBoard());
    // The margin depends on the kind of board: the board of type 2 above has 0, while both take
    // the same first colour.
    EXPECT_EQ(Grid()->GetLeftMargin(), 10);
    EXPECT_EQ(Grid()->GetDefColorSet()[0], 455);
}

} // namespace
