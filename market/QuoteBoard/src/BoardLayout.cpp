/*
 * Holds the column layout of the quote board: fixed tables for a stock and a futures layout, and
 * the arithmetic that turns them into headings, visible columns and pixel widths.
 * BoardShownColumns reads a mask text into one flag a column, and BoardColumnWidths takes those
 * flags with a client width, weighing the columns through BoardWeight1 and BoardWeight2.
 * BoardHeadings supplies the heading cells with their spans and texts. No state is kept between
 * calls. Tables, flags and widths all go by the same column numbers, so moving a column means
 * changing every table of its layout.
 */
#include "QuoteBoard/BoardLayout.h"

namespace {

// W1 and W2 of the stock layout, W of the futures layout.
constexpr double kStockW1[kStockColumns] = {0,  10, 7,  7,  7, 7,  7,  12, 7,  12, 7,  12, 7,  0,  7,  12, 12, 12,
                                            7,  12, 7,  12, 7, 12, 7,  12, 7,  12, 7,  7,  7,  12, 12, 17, 17};
// W1 makes the divisor and W2 the share, so the shares need not add up to 1: column 16 weighs 12
// in W1 but 20 here.
constexpr double kStockW2[kStockColumns] = {0,  11, 7,  7,  7, 7,  7,  11, 7,  11, 7,  11, 7,  0,  7,  12, 20, 11,
                                            7,  11, 7,  11, 7, 11, 7,  11, 7,  11, 7,  7,  7,  12, 12, 17, 17};
constexpr double kFuturesW[kFuturesColumns] = {15, 8,  8,  8, 8,  8,  12, 8,  12, 8, 12, 8, 0,  8,  12, 12,
                                               12, 8,  12, 8, 12, 8,  12, 8,  8,  10, 8, 9, 10, 10, 10};

// Columns that share the previous column's mask character, and the columns the width
// distribution does not count.
bool SharesMaskCharacter(bool stockLayout, int col)
{
    // Stock columns 13 and 14 lie under one "+/-" heading, so a single mask character shows or
    // hides both.
    return stockLayout ? col == 14 : col == 15;
}

bool Uncounted(bool stockLayout, int col)
{
    // Stock columns 0 and 13 weigh 0 in both tables, and leaving them out of the count means no 20
    // pixels are set aside for them.
    return stockLayout ? (col == 0 || col == 13) : col == 14;
}

// Spans are inclusive. Row -2 carries the group headings and row -1 the single columns under them,
// so {6, 11, -2, -2} covers six columns, while a column without a group spans -2 to -1. A null vi
// makes en the text in both languages.
struct HeadingRow {
    int startCol;
    int endCol;
    int startRow;
    int endRow;
    const char* vi;
    const char* en;
};

// "Order State" and the two index columns keep one text in both languages.
constexpr HeadingRow kStockHeadings[] = {
    {0, 1, -2, -1, "Mã CK", "Symbol"},
    {2, 2, -2, -1, "Trần", "CE"},
    {3, 3, -2, -1, "Sàn", "FL"},
    {4, 4, -2, -1, "TC", "Ref."},
    {5, 5, -2, -1, "TB", "Avg."},
    {6, 11, -2, -2, "Dư mua", "Bid"},
    {6, 6, -1, -1, "Giá 3", "Pri. 3"},
    {7, 7, -1, -1, "KL 3", "Vol. 3"},
    {8, 8, -1, -1, "Giá 2", "Pri. 2"},
    {9, 9, -1, -1, "KL 2", "Vol. 2"},
    {10, 10, -1, -1, "Giá 1", "Pri. 1"},
    {11, 11, -1, -1, "KL 1", "Vol. 1"},
    {12, 17, -2, -2, "Giá hiện tại", "Current Price"},
    {12, 12, -1, -1, "Giá", "Price"},
    {13, 14, -1, -1, "+/-", "+/-"},
    {15, 15, -1, -1, "KL", "Volume"},
    {16, 16, -1, -1, "∑ KLTH", "Total Volume"},
    {17, 17, -1, -1, "SL GDTT", "PT Vol."},
    {18, 23, -2, -2, "Dư bán", "Offer"},
    {18, 18, -1, -1, "Giá 1", "Pri. 1"},
    {19, 19, -1, -1, "KL 1", "Vol. 1"},
    {20, 20, -1, -1, "Giá 2", "Pri. 2"},
    {21, 21, -1, -1, "KL 2", "Vol. 2"},
    {22, 22, -1, -1, "Giá 3", "Pri. 3"},
    {23, 23, -1, -1, "KL 3", "Vol. 3"},
    {24, 27, -2, -2, nullptr, "Order State"},
    {24, 24, -1, -1, "Mua", "Buy"},
    {25, 25, -1, -1, "KL", "Volume"},
    {26, 26, -1, -1, "Bán", "Sell"},
    {27, 27, -1, -1, "KL", "Volume"},
    {28, 28, -2, -1, "Mở\ncửa", "Open"},
    {29, 29, -2, -1, "Cao\nnhất", "High"},
    {30, 30, -2, -1, "Thấp\nnhất", "Low"},
    {31, 32, -2, -2, "NDTNN", "Foreigner"},
    {31, 31, -1, -1, "Mua", "Buy"},
    {32, 32, -1, -1, "Bán", "Sell"},
    {33, 33, -2, -1, "Qty to\nCalculated Index", "Qty to\\nCalculated Index"},
    {34, 34, -2, -1, "Current\nWeight", "Current\\nWeight"},
};

constexpr HeadingRow kFuturesHeadings[] = {
    {0, 0, -2, -1, "Ma HĐ", "Contract\\nCode"},
    {1, 1, -2, -1, "Tháng đáo\nhạn", "Expiry\\nmonth"},
    {2, 2, -2, -1, "Trần", "CE"},
    {3, 3, -2, -1, "Sàn", "FL"},
    {4, 4, -2, -1, "Tham\nchiếu", "Ref."},
    {5, 10, -2, -2, "Dư mua", "Bid"},
    {5, 5, -1, -1, "Giá 3", "Price 3"},
    {6, 6, -1, -1, "KL 3", "Volume 3"},
    {7, 7, -1, -1, "Giá 2", "Price 2"},
    {8, 8, -1, -1, "KL 2", "Volume 2"},
    {9, 9, -1, -1, "Giá 1", "Price 1"},
    {10, 10, -1, -1, "KL 1", "Volume 1"},
    {11, 16, -2, -2, "Khớp lệnh", "Matched"},
    {11, 11, -1, -1, "Giá", "Price"},
    {12, 13, -1, -1, "+/-", "+/-"},
    {14, 14, -1, -1, "KL", "Volume"},
    {15, 15, -1, -1, "TổngKL", "MatchingVol"},
    {16, 16, -1, -1, "Lệnh TT", "NegotiationVol"},
    {17, 22, -2, -2, "Đặt bán", "Remaining Quantity (Ask)"},
    {17, 17, -1, -1, "Giá 1", "Price 1"},
    {18, 18, -1, -1, "KL 1", "Volume 1"},
    {19, 19, -1, -1, "Giá 2", "Price 2"},
    {20, 20, -1, -1, "KL 2", "Volume 2"},
    {21, 21, -1, -1, "Giá 3", "Price 3"},
    {22, 22, -1, -1, "KL 3", "Volume 3"},
    {23, 25, -2, -2, "Giá", "Price"},
    {23, 23, -1, -1, "Mở cửa", "Open"},
    {24, 24, -1, -1, "Cao nhất", "High"},
    {25, 25, -1, -1, "Thấp nhất", "Low"},
    {26, 26, -2, -1, "KL mở\n(OI)", "OI\\nvol"},
    {27, 27, -2, -1, "Thay đổi\nOI(%)", "OI\\nchange\\n(%)"},
    {28, 28, -2, -1, "TT\ngiao dịch\ncửa CK", "status\\nof\\ncontract"},
    {29, 30, -2, -2, "NDTNN", "Foreigner"},
    {29, 29, -1, -1, "Mua", "Buy"},
    {30, 30, -1, -1, "Ban", "Sell"},
};

} // namespace

std::vector<BoardHeading> BoardHeadings(bool stockLayout, bool vietnamese)
{
    std::vector<BoardHeading> headings;
    const auto add = [&](const HeadingRow& row) {
        const bool own = vietnamese && row.vi;
        // "Order State" has no Vietnamese text: it is translated in both languages.
        const char* text = own ? row.vi : row.en;
        // The last value is true when the English text was taken, which marks it for translation;
        // a Vietnamese text from the table is used as it stands.
        headings.push_back({row.startCol, row.endCol, row.startRow, row.endRow, QString::fromUtf8(text), !own});
    };
    if (stockLayout) {
        for (const HeadingRow& row : kStockHeadings)
            add(row);
    } else {
        for (const HeadingRow& row : kFuturesHeadings)
            add(row);
    }
    return headings;
}

// A column below 0 or past the layout's table weighs 0 instead of reading outside the array. The
// futures layout has a single table, so both weight functions agree there.
double BoardWeight1(bool stockLayout, int col)
{
    if (col < 0)
        return 0;
    if (stockLayout)
        return col < kStockColumns ? kStockW1[col] : 0;
    return col < kFuturesColumns ? kFuturesW[col] : 0;
}

double BoardWeight2(bool stockLayout, int col)
{
    if (col < 0)
        return 0;
    if (stockLayout)
        return col < kStockColumns ? kStockW2[col] : 0;
    return col < kFuturesColumns ? kFuturesW[col] : 0;
}

// The mask position falls one behind the column after a shared character: stock column 13 reads
// character 13, column 14 steps back and reads 13 again, and column 15 reads 14. Columns that a
// short or empty mask does not reach are hidden, as is any whose character is not '1'.
std::vector<bool> BoardShownColumns(bool stockLayout, const QString& mask)
{
    const int columns = stockLayout ? kStockColumns : kFuturesColumns;
    std::vector<bool> shown(size_t(columns), false);
    int position = 0;
    for (int col = 0; col < columns; ++col) {
        if (SharesMaskCharacter(stockLayout, col))
            --position;
        shown[size_t(col)] = position < mask.size() && mask.at(position) == QLatin1Char('1');
        ++position;
    }
    return shown;
}

// Each counted column has 20 pixels set aside and the rest is dealt out by weight. Take stock
// columns 2, 3 and 4 in a 115-pixel client without scrollBoard: 100 pixels are available, 60 are
// set aside, and 7/21 of the other 40 makes each column 33 wide. The one pixel left over goes to
// column 2, which ends at 34. Hidden columns get 0.
std::vector<int> BoardColumnWidths(bool stockLayout, bool scrollBoard, const std::vector<bool>& shown,
                                   int clientWidth)
{
    const int columns = int(shown.size());
    double total = 0;
    int counted = 0;
    for (int col = 0; col < columns; ++col) {
        if (!shown[size_t(col)])
            continue;
        total += BoardWeight1(stockLayout, col);
        if (!Uncounted(stockLayout, col))
            ++counted;
    }
    int available = clientWidth;
    if (stockLayout && !scrollBoard)
        available -= 15;
    else if (!stockLayout)
        available -= 13;

    std::vector<int> widths(size_t(columns), 0);
    int sum = 0;
    for (int col = 0; col < columns; ++col) {
        if (!shown[size_t(col)])
            continue;
        // With just weightless columns shown, such as stock column 0 alone, the total is 0; the
        // share is then 0 and the column gets its 20 pixels.
        const double share = total > 0 ? BoardWeight2(stockLayout, col) / total : 0;
        // In a narrow client the part to deal out turns negative. The floor of 1 keeps a shown
        // column distinct from a hidden one, whose 0 the passes below skip.
        const int width = std::max(1, int(share * double(available - counted * 20) + 20));
        widths[size_t(col)] = width;
        sum += width;
    }
    // Hand the rounding leftover out a pixel a column from the left, at most two passes.
    int leftover = available - sum;
    for (int pass = 0; pass < 2 && leftover > 0; ++pass) {
        for (int col = 0; col < columns && leftover > 0; ++col) {
            if (widths[size_t(col)] > 0) {
                ++widths[size_t(col)];
                --leftover;
            }
        }
    }
    // The sum comes out too wide when uncounted columns are shown, as they get 20 pixels as well.
    // A pixel is taken from each column from the left, at most twice. A column already at 1 ends
    // the cutting altogether: the break leaves just the inner loop, so pass is set past its limit
    // too. The widths may therefore still differ from the available width.
    for (int pass = 0; pass < 2 && leftover < 0; ++pass) {
        for (int col = 0; col < columns && leftover < 0; ++col) {
            if (widths[size_t(col)] == 0)
                continue;
            if (widths[size_t(col)] == 1) {
                pass = 2;
                break;
            }
            --widths[size_t(col)];
            ++leftover;
        }
    }
    return widths;
}
