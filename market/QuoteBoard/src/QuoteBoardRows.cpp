// One record into one grid row, and the flashes of the cells an update changed.
#include "QuoteBoard/QuoteBoardBase.h"

#include "QuoteBoard/BoardCellText.h"
#include "platform/FramePacer.h"

namespace {

// Not a resource id: TextColour turns 0 into plain white.
constexpr int kWhite = 0;
constexpr int kCeilingColour = 440;
constexpr int kFloorColour = 441;
constexpr int kFlatColour = 444;
constexpr int kFlashColour = 445;
constexpr int kShadedColour = 448;
constexpr int kPlainColour = 449;
// Checked on a 700 ms timer, so a cell that flashes right after a tick is put back at the third
// tick, about 2100 ms later.
constexpr qint64 kFlashMilliseconds = 2000;

// Only in these sessions do the expected price and the call labels show.
bool InCall(const ST_STOCKDATA& record)
{
    return record.sessionCode == 'P' || record.sessionCode == 'A';
}

// Whether a best price shows as its call label.
bool ShowsCallLabel(const ST_STOCKDATA& record, int price, int volume)
{
    return InCall(record) && price == 0 && volume != 0;
}

// Serves backgrounds as well as text; ids of 0 or less give white.
CColorRes TextColour(int id)
{
    CColorRes colour;
    if (id > 0)
        colour.FromID(id);
    else
        colour = RGB(255, 255, 255);
    return colour;
}

} // namespace

// The two layouts differ at column 14, which is shaded for stocks only. ApplyRowBackgrounds and
// RestoreBackground both ask here, so a flashed cell returns to the shade it was drawn with.
bool CQuoteBoardBase::IsShadedColumn(int col) const
{
    if (IsStockLayout())
        return (col >= 2 && col <= 5) || (col >= 12 && col <= 17) || (col >= 29 && col <= 32);
    return (col >= 2 && col <= 5) || col == 12 || col == 13 || (col >= 15 && col <= 17) || (col >= 29 && col <= 32);
}

void CQuoteBoardBase::SetCellText(int col, long row, const QString& text, int colorId)
{
    m_grid.QuickSetText(col, row, text);
    SetCellColour(col, row, colorId);
}

void CQuoteBoardBase::SetCellColour(int col, long row, int colorId)
{
    m_grid.QuickSetTextColor(col, row, TextColour(colorId));
}

void CQuoteBoardBase::PaintHintsIfVisible()
{
    if (isVisible())
        m_grid.PaintDrawHintsNow();
}

// Writes the cells of columns 1 to 34 and leaves column 0 to the fills. Outside a call session
// every cell is rewritten on each update, changed or not; the change flags only decide which ones
// flash.
void CQuoteBoardBase::DrawStockRow(long row, ST_STOCKDATA& r, RowStyle style, const BoardRowFormat& format)
{
    const auto price = [&](int value) { return BoardPriceText(value, format); };
    const auto volume = [&](qint64 value) { return BoardVolumeText(value, format.volumeDivisor); };
    const int priceColour = BoardSignColorId(r.priceSign);

    SetCellText(1, row, r.code, priceColour);
    SetCellText(2, row, price(r.ceilingPrice), kCeilingColour);
    SetCellText(3, row, price(r.floorPrice), kFloorColour);
    SetCellText(4, row, price(r.referencePrice), kFlatColour);
    SetCellText(5, row, price(r.averagePrice), BoardSignColorId(r.averageSign));
    // Without an expected price, even a call session shows the last match.
    const bool expected = InCall(r) && r.expectedPrice != 0;
    if (expected) {
        // In a call session the last price cell projects the session's price; the cells of
        // the last match keep what they showed.
        SetCellText(12, row, price(r.expectedPrice), BoardSignColorId(r.expectedSign));
        // Only the colour changes here: the matched volume stays, while sign and change in columns
        // 13 and 14 aren't touched at all.
        SetCellColour(15, row, priceColour);
    } else {
        SetCellText(12, row, price(r.lastPrice), priceColour);
        SetCellText(13, row, BoardSignText(r.priceSign), priceColour);
        SetCellText(14, row, BoardFixedText(r.change / format.priceDivisor, format.format), priceColour);
        SetCellText(15, row, volume(r.matchVolume), priceColour);
    }
    SetCellText(16, row, volume(r.totalVolume), priceColour);
    SetCellText(17, row, volume(r.putThroughVolume), priceColour);
    DrawBook(row, r, 6, 18, format);
    // The order counts are passed without the format's volume divisor, unlike the volumes next to
    // them.
    SetCellText(24, row, BoardVolumeText(r.buyOrderCount), kWhite);
    SetCellText(25, row, volume(r.buyOrderVolume), kWhite);
    SetCellText(26, row, BoardVolumeText(r.sellOrderCount), kWhite);
    SetCellText(27, row, volume(r.sellOrderVolume), kWhite);
    SetCellText(28, row, price(r.openPrice), BoardSignColorId(r.openSign));
    SetCellText(29, row, price(r.highPrice), BoardSignColorId(r.highSign));
    SetCellText(30, row, price(r.lowPrice), BoardSignColorId(r.lowSign));
    SetCellText(31, row, volume(r.foreignBuyVolume), kFlatColour);
    SetCellText(32, row, volume(r.foreignSellVolume), kFlatColour);
    // Zero leaves the cell empty instead of showing 0.
    const auto decimal = [&](double value) {
        return value == 0 ? QString() : BoardFixedText(value, format.format);
    };
    SetCellText(33, row, decimal(r.quantityToIndex), kFlatColour);
    SetCellText(34, row, decimal(r.currentWeight), kFlatColour);

    // An update stops here. Going on would clear a pinned row's check mark, since only stylePinned
    // writes "1", and paint over the flash backgrounds.
    if (style == styleUpdate) {
        FlashChanged(row, r);
        return;
    }
    m_grid.QuickSetText(0, row, style == stylePinned ? QStringLiteral("1") : QStringLiteral("0"));
    ApplyRowBackgrounds(row, style == stylePinned);
}

// Same scheme as the stock row, but with the code in column 0, no check box and the futures format
// throughout.
void CQuoteBoardBase::DrawDerivativesRow(long row, ST_STOCKDATA& r, RowStyle style)
{
    const BoardRowFormat& format = kFuturesRowFormat;
    const auto price = [&](int value) { return BoardPriceText(value, format); };
    const auto volume = [&](qint64 value) { return BoardVolumeText(value); };
    const int priceColour = BoardSignColorId(r.priceSign);

    SetCellText(0, row, r.code, priceColour);
    // The maturity is a number in year, month, day order: 20240618 gives 202406 and then 06 for
    // the month, 2024 for the year, shown as 06/2024.
    SetCellText(1, row, QString::asprintf("%02d/%04d", (r.maturity / 100) % 100, r.maturity / 10000), kWhite);
    SetCellText(2, row, price(r.ceilingPrice), kCeilingColour);
    SetCellText(3, row, price(r.floorPrice), kFloorColour);
    SetCellText(4, row, price(r.referencePrice), kFlatColour);
    if (InCall(r) && r.expectedPrice != 0) {
        SetCellText(11, row, BoardFixedText(r.expectedPrice / format.priceDivisor, format.format),
                    BoardSignColorId(r.expectedSign));
        // Only the text is renewed, so both totals keep the colour they had; columns 12 to 14 keep
        // the last match.
        m_grid.QuickSetText(15, row, volume(r.totalVolume));
        m_grid.QuickSetText(16, row, volume(r.putThroughVolume));
    } else {
        SetCellText(11, row, price(r.lastPrice), priceColour);
        SetCellText(12, row, BoardSignText(r.priceSign), priceColour);
        SetCellText(13, row, BoardFixedText(r.change / format.priceDivisor, format.format), priceColour);
        SetCellText(14, row, volume(r.matchVolume), priceColour);
        SetCellText(15, row, volume(r.totalVolume), priceColour);
        SetCellText(16, row, volume(r.putThroughVolume), priceColour);
    }
    // Bids take columns 5 to 10 and offers 17 to 22, one to the left of the stock layout.
    DrawBook(row, r, 5, 17, format);
    SetCellText(23, row, price(r.openPrice), BoardSignColorId(r.openSign));
    SetCellText(24, row, price(r.highPrice), BoardSignColorId(r.highSign));
    SetCellText(25, row, price(r.lowPrice), BoardSignColorId(r.lowSign));
    SetCellText(26, row, volume(r.openInterest), kFlatColour);
    SetCellText(27, row, volume(qint64(r.openInterestChange)), kFlatColour);
    SetCellText(28, row, r.contractStatus, kWhite);
    SetCellText(29, row, volume(r.foreignBuyVolume), kFlatColour);
    SetCellText(30, row, volume(r.foreignSellVolume), kFlatColour);

    if (style == styleUpdate) {
        FlashChanged(row, r);
        return;
    }
    ApplyRowBackgrounds(row, style == stylePinned);
}

void CQuoteBoardBase::DrawBook(long row, const ST_STOCKDATA& r, int bidCol, int offerCol,
                               const BoardRowFormat& format)
{
    // Bids from level 3 at bidCol to level 1, offers from level 1 at offerCol to level 3; a
    // price and a volume each, in the sign of the level.
    for (int level = 0; level < 3; ++level) {
        // The bid side runs backwards: with bidCol 6, level[2] goes to columns 6 and 7 and
        // level[0] to 10 and 11, so the best bid ends up nearest the price columns.
        const ST_STOCKDATA_LEVEL& bid = r.level[2 - level];
        const int bidColour = BoardSignColorId(bid.bidSign);
        SetCellText(bidCol + level * 2, row, BoardPriceText(bid.bidPrice, format), bidColour);
        SetCellText(bidCol + level * 2 + 1, row, BoardVolumeText(bid.bidVolume, format.volumeDivisor), bidColour);
        const ST_STOCKDATA_LEVEL& offer = r.level[level];
        const int offerColour = BoardSignColorId(offer.offerSign);
        SetCellText(offerCol + level * 2, row, BoardPriceText(offer.offerPrice, format), offerColour);
        SetCellText(offerCol + level * 2 + 1, row, BoardVolumeText(offer.offerVolume, format.volumeDivisor),
                    offerColour);
    }
    // In a call session a best price of 0 with a volume is the session's label: the bid side
    // in the ceiling colour, the offer side in the floor colour.
    const ST_STOCKDATA_LEVEL& best = r.level[0];
    const int bestBidCol = bidCol + 4;
    // Has to follow the loop, which has just written the zero price into this cell.
    if (ShowsCallLabel(r, best.bidPrice, best.bidVolume)) {
        SetCellText(bestBidCol, row, BoardCallLabel(r.sessionCode), kCeilingColour);
        SetCellText(bestBidCol + 1, row, BoardVolumeText(best.bidVolume, format.volumeDivisor), kCeilingColour);
    }
    if (ShowsCallLabel(r, best.offerPrice, best.offerVolume)) {
        SetCellText(offerCol, row, BoardCallLabel(r.sessionCode), kFloorColour);
        SetCellText(offerCol + 1, row, BoardVolumeText(best.offerVolume, format.volumeDivisor), kFloorColour);
    }
}

void CQuoteBoardBase::ApplyRowBackgrounds(long row, bool pinned)
{
    // A pinned row is shaded over its full width, other rows only in the shaded columns.
    for (int col = 0; col < m_grid.GetNumberCols(); ++col) {
        const bool shaded = pinned || IsShadedColumn(col);
        m_grid.QuickSetBackColor(col, row, TextColour(shaded ? kShadedColour : kPlainColour));
    }
}

// Empties a blank slot of a list and gives it the background of a normal row, so nothing from an
// earlier fill remains.
void CQuoteBoardBase::ClearRow(long row)
{
    for (int col = 0; col < m_grid.GetNumberCols(); ++col)
        m_grid.QuickSetText(col, row, QString());
    ApplyRowBackgrounds(row, false);
}

// Turns the change flags of a record into flashes, then clears them all, including those of rows
// that are out of view.
void CQuoteBoardBase::FlashChanged(long row, ST_STOCKDATA& r)
{
    const bool stock = IsStockLayout();
    struct Flag {
        int32_t* changed;
        int stockCol;
        int futuresCol;
    };
    // Each flag names its column in both layouts; -1 means the layout doesn't flash it. Columns
    // must match the ones the draw methods write.
    const Flag flags[] = {
        {&r.averageChanged, 5, -1},
        {&r.level[2].bidPriceChanged, 6, 5},
        {&r.level[2].bidVolumeChanged, 7, 6},
        {&r.level[1].bidPriceChanged, 8, 7},
        {&r.level[1].bidVolumeChanged, 9, 8},
        {&r.level[0].bidPriceChanged, 10, 9},
        {&r.level[0].bidVolumeChanged, 11, 10},
        {&r.lastPriceChanged, 12, 11},
        {&r.changeChanged, 13, 12},
        {&r.changeChanged, 14, 13},
        {&r.volumeChanged, 15, 14},
        {&r.volumeChanged, 16, 15},
        {&r.level[0].offerPriceChanged, 18, 17},
        {&r.level[0].offerVolumeChanged, 19, 18},
        {&r.level[1].offerPriceChanged, 20, 19},
        {&r.level[1].offerVolumeChanged, 21, 20},
        {&r.level[2].offerPriceChanged, 22, 21},
        {&r.level[2].offerVolumeChanged, 23, 22},
        {&r.openChanged, 28, 23},
        {&r.highChanged, 29, 24},
        {&r.lowChanged, 30, 25},
        {&r.foreignBuyChanged, 31, 29},
        {&r.foreignSellChanged, 32, 30},
    };
    // Flashing and clearing are separate loops because some flags appear twice: the change flag
    // covers stock columns 13 and 14, and clearing it at the first would leave the second without
    // a flash.
    for (const Flag& flag : flags) {
        const int col = stock ? flag.stockCol : flag.futuresCol;
        if (*flag.changed && col >= 0)
            FlashCell(col, row);
    }
    // A later record of another type must not flash these cells again.
    for (const Flag& flag : flags)
        *flag.changed = 0;
    // These flags have no column in the table but are cleared as well, so none carries over into
    // the next update.
    r.expectedChanged = 0;
    r.sellOrderVolumeChanged = r.buyOrderVolumeChanged = r.sellOrderCountChanged = r.buyOrderCountChanged = 0;
    for (ST_STOCKDATA_LEVEL& level : r.level)
        level.bidPriceChanged = level.bidVolumeChanged = level.offerPriceChanged = level.offerVolumeChanged = 0;
}

void CQuoteBoardBase::FlashCell(int col, long row)
{
    // Cells out of view aren't coloured or recorded, so they don't need putting back.
    if (!isVisible() || row < m_grid.GetTopRow() || row > m_grid.GetBottomRow())
        return;
    m_grid.QuickSetBackColor(col, row, TextColour(kFlashColour));
    // A cell that is still flashing gets a new start time, so it stays lit for 2000 ms from its
    // latest change.
    m_mapFlash.insert(FlashKey(col, row), m_ticks());
    m_grid.GetDrawHint().AddHint(col, row);
    PaintHintsIfVisible();
}

// Works the shade out afresh instead of remembering it, so a row that was pinned or unpinned
// during the flash gets the colour of its present state.
void CQuoteBoardBase::RestoreBackground(int col, long row)
{
    const bool shaded = row < PinnedRowCount() || IsShadedColumn(col);
    m_grid.QuickSetBackColor(col, row, TextColour(shaded ? kShadedColour : kPlainColour));
}

// Runs on each flash timer tick and puts back the cells whose time is up.
void CQuoteBoardBase::ExpireFlashes()
{
    // The cells put back repaint at the frame, as the records' own repaints do.
    const CPacedRepaints paced;
    const qint64 now = m_ticks();
    for (auto it = m_mapFlash.begin(); it != m_mapFlash.end();) {
        if (now - it.value() < kFlashMilliseconds) {
            ++it;
            continue;
        }
        // Undoes the packing of row and column into one key: 196620 is 3 * 65536 + 12, so row 3,
        // column 12. Both are read before the entry is erased.
        const int col = int(it.key() % 65536);
        const long row = long(it.key() / 65536);
        // erase returns the next entry, which is why the loop header has no step of its own.
        it = m_mapFlash.erase(it);
        RestoreBackground(col, row);
        m_grid.GetDrawHint().AddHint(col, row);
        PaintHintsIfVisible();
    }
    // With no flash left the timer stops, and -1 lets the next real-time message start it again.
    if (m_mapFlash.isEmpty()) {
        if (m_hWnd)
            KillTimer(m_hWnd, kFlashTimer);
        m_nFlashTimer = -1;
    }
}
