/*
 * Checks how a bag of text properties turns into a ladder grid's options, column widths, row
 * height and short keys. The tests hand a bag to ApplyProperties or LoadProperties and read the
 * result back through the grid's getters and its cells. What the grid sends out is read from the
 * recording ladder, which collects form events and a list of calls. Events pile up from call to
 * call, so the order of applying, clearing and comparing matters.
 */
#include "LadderControlFake.h"

#include "LadderGrid/DNCellBase.h"
#include "LadderGrid/GridPanelBase.h"
#include "Memory/MemoryImpl.h"

#include <QScopeGuard>

#include <gtest/gtest.h>

namespace {

// A grid with its price rows built between 900 and 1100 around a price of 1000. The ladder is
// declared before the grid because the grid is given its address: it is built first and destroyed
// last.
struct PropertyFixture {
    RecordingLadder ladder;
    TestLayout grid{&ladder};
    PropertyFixture()
    {
        grid.InitGrid(0);
        grid.AddTestBands();
        // The limits and prices must be filled in before BuildPriceRows, which is handed this same
        // pointer.
        SItemInfo* info = grid.GetItemInfo();
        info->m_dLowerLimit = 900;
        info->m_dUpperLimit = 1100;
        info->m_dCurPrice = 1000;
        info->m_dRefPrice = 1000;
        grid.BuildPriceRows(info);
        // Drops what the set-up recorded, so that a test's event list begins with its own calls.
        ladder.form.events.clear();
    }
    int CellWidth(int kind) const
    {
        // Row 30 of panel 2 stands for the whole column. A missing cell gives -1, which differs
        // from 0, the width of a hidden column.
        const CDNCell_Base* cell = grid.GetCellAt(2, 30, grid.GetColIndex(kind));
        return cell ? cell->Width() : -1;
    }
};

// Both the order and the exact spelling of the keys count, since the first test compares this
// table with the bag pair by pair. Its size is also the count expected of a bag filled without a
// price panel.
const char* const kDefaultBag[][2] = {
    {"_SERIES_", ""}, // an empty value is stored as it reads: empty
    {"_JANLINE_", "1"},          {"_COLOR_HIGHLOW_USE_", "1"},  {"_COLOR_HIGHLOW_", "8454143"},
    {"_COLOR_CUR_", "16744448"}, {"_COLOR_CUR_USE_", "1"},      {"_FONT_INDEX_", "3"},
    {"_CELL_HEIGHT_", "17"},     {"_FONT_BOLD_", "1"},          {"_MAESUDOCLR_", "1"},
    {"_SHOWCOL_JAN_", "1"},      {"_SHOWCOL_GEON_", "0"},       {"_SHOWCOL_STOP_", "0"},
    {"_SHOWCOL_STOPJAN_", "1"},  {"_SHOWCOL_JANGO_", "1"},      {"_SHOWCOL_X_", "1"},
    {"_SHOWCOL_RATE_", "1"},     {"_SHOWPANEL_MICHE_", "1"},    {"_ONECLICK_", "0"},
    {"_FIXHOGA_", "0"},          {"_SHORTKEY_", "0"},           {"_USESTOP_", "0"},
    {"_VALIDTYPE_", "0"},        {"_USE_CENTERLINE_", "1"},     {"_CONFIRM_ORDER_", "1"},
    {"_CONFIRM_STOPLIMIT_", "1"}, {"_CONFRIM_OCO_", "1"},       {"_CONFIRM_MIT_", "1"},
    {"_CONFIRM_JANSTOP_", "1"},  {"_BLACKHOGA_", "0"},          {"_KOFEXCODE_", "0"},
    {"_SAVEJONGMOK1_", ""},      {"_SAVEJONGMOK2_", ""},        {"_SAVEJONGMOK3_", ""},
    {"_SAVEJONGMOK4_", ""},      {"_SAVEJONGMOK5_", ""},        {"_SAVEJONGMOK6_", ""},
    {"_CURPRICEMODE_FIX_", "1"}, {"_CURPRICEMODE_DISPLAY_", "0"}, {"_USEICON_", "1"},
};

} // namespace

TEST(GridManProperties, AnEmptyBagYieldsTheDefaultsAndReceivesThemInReadingOrder)
{
    PropertyFixture f;
    CParseProperty bag;
    f.grid.ApplyProperties(&bag);

    QList<CParseProperty::Pair> expected;
    for (const auto& pair : kDefaultBag)
        expected.append({QLatin1String(pair[0]), QLatin1String(pair[1])});
    EXPECT_EQ(bag.pairs(), expected);

    // The defaults again, now as numbers: the text "8454143" comes back as option 0. Options left
    // out of this list, such as 7 and 9, are not checked here.
    const struct {
        int option;
        int value;
    } options[] = {{0, 8454143}, {1, 1}, {2, 16744448}, {3, 1}, {4, 3}, {5, 1}, {6, 1},   {8, 1},  {10, 0},
                   {11, 0},      {12, 0}, {13, 1},       {14, 1}, {15, 1}, {16, 0}, {21, 0}, {22, 0}, {23, 0},
                   {24, 0},      {25, 1}, {26, 1},       {27, 1}, {28, 1}, {29, 1}, {32, 0}, {36, 1}, {37, 0},
                   {38, 0},      {39, 1}};
    for (const auto& o : options)
        EXPECT_EQ(f.grid.GetOption(o.option), o.value) << "option " << o.option;

    // Quantity column with its bars, cancel and rate columns on; stop residuals off.
    for (int kind : {15, 16, 13, 14, 20})
        EXPECT_EQ(f.grid.IsColVisible(kind), 1) << kind;
    for (int kind : {1, 2, 3, 4, 9, 10})
        EXPECT_EQ(f.grid.IsColVisible(kind), 0) << kind;
    EXPECT_EQ(f.grid.GetCellAt(2, 30, f.grid.GetColIndex(15))->GetAttr(0), 1);
    EXPECT_EQ(f.grid.GetCellAt(2, 30, f.grid.GetColIndex(19))->GetAttr(4), 1);
    EXPECT_EQ(f.grid.GetCellAt(2, 30, f.grid.GetColIndex(5))->GetAttr(3), 3);

    // Comparing the whole list also proves that one ApplyProperties sends exactly one report.
    EXPECT_EQ(f.ladder.form.Texts(101),
              QStringList{u"{\"_ONECLICK_\":\"0\",\"_SHORTKEY_\":\"0\",\"_FIXHOGA_\":\"0\",\"_CONFIRM_ORDER_\":\"1\"}"_qs});
}

TEST(GridManProperties, ValuesSetOptionsAndColumnsAndUnreadableNumbersCountAsZero)
{
    PropertyFixture f;
    CParseProperty& bag = f.ladder.bag;
    bag.SetValue(u"_SHOWCOL_X_"_qs, u"0"_qs);
    bag.SetValue(u"_SHOWCOL_STOPJAN_"_qs, u"1"_qs);
    bag.SetValue(u"_ONECLICK_"_qs, u"1"_qs);
    // The default here is 1, so the 0 expected below shows that a text which is no number does not
    // fall back to the default.
    bag.SetValue(u"_CONFIRM_ORDER_"_qs, u"yes"_qs);
    bag.SetValue(u"_JANLINE_"_qs, u"0"_qs);
    bag.SetValue(u"_SAVEJONGMOK2_"_qs, u"005930"_qs);
    // Without a positive width beforehand, the 0 expected after loading would prove nothing.
    ASSERT_GT(f.CellWidth(13), 0);
    f.grid.LoadProperties(&bag);

    EXPECT_EQ(f.grid.GetOption(21), 1);
    EXPECT_EQ(f.grid.GetOption(25), 0);
    EXPECT_EQ(f.grid.GetOption(12), 0);
    EXPECT_EQ(f.grid.IsColVisible(1), 0);
    // The width is 0 and not -1: a hidden column keeps its cells.
    EXPECT_EQ(f.CellWidth(13), 0);
    EXPECT_EQ(f.CellWidth(14), 0);
    EXPECT_GT(f.CellWidth(19), 0);
    EXPECT_EQ(f.grid.GetCellAt(2, 30, f.grid.GetColIndex(16))->GetAttr(0), 0);
    // Saved codes are counted from 0, so index 1 is _SAVEJONGMOK2_. They stay text, which
    // preserves the leading zeros.
    EXPECT_EQ(f.grid.GetSavedCode(1), u"005930"_qs);
    // The report carries the texts as they were read.
    EXPECT_EQ(f.ladder.form.Texts(101).value(0),
              u"{\"_ONECLICK_\":\"1\",\"_SHORTKEY_\":\"0\",\"_FIXHOGA_\":\"0\",\"_CONFIRM_ORDER_\":\"yes\"}"_qs);

    // The widths still fill the grid: the price column takes what the hidden ones left.
    int sum = 0;
    for (int kind : TestLayout::kKinds)
        sum += f.grid.GetColWidth(kind);
    EXPECT_EQ(sum, 400);
}

TEST(GridManProperties, RowHeightFollowsTheDisplayScale)
{
    const double oldScale = CMemoryImpl::m_fdpi;
    // The scale is shared static state. The guard restores it however the test ends, and after the
    // fixture declared below it is gone.
    const auto restore = qScopeGuard([oldScale] { CMemoryImpl::m_fdpi = oldScale; });
    CMemoryImpl::m_fdpi = 1.5;
    PropertyFixture f;
    // No bag has been applied yet. A height of 17 at scale 1.5 is 25.5, and the fraction is
    // dropped.
    EXPECT_EQ(f.grid.GetRowHeight(), 25);
    f.ladder.bag.SetValue(u"_CELL_HEIGHT_"_qs, u"20"_qs);
    f.grid.ApplyProperties(&f.ladder.bag);
    EXPECT_EQ(f.grid.GetRowHeight(), 30);
    // The cells already built must take the new height too, not just the stored number.
    EXPECT_EQ(f.grid.GetCellAt(2, 30, 0)->Height(), 30);
}

TEST(GridManProperties, WithoutPricePanelOnlyTheDefaultsAndTheReportRemain)
{
    RecordingLadder ladder;
    CGridManBase grid(&ladder, nullptr, nullptr);
    CParseProperty bag;
    bag.SetValue(u"_ONECLICK_"_qs, u"1"_qs);
    grid.ApplyProperties(&bag);
    // The bag says 1, but without a price panel the option keeps its default; only the report
    // below shows the bag's text.
    EXPECT_EQ(grid.GetOption(21), 0);
    // _ONECLICK_ was there already and is one of the table's keys, so filling in the defaults must
    // not add it twice.
    EXPECT_EQ(bag.GetCount(), int(std::size(kDefaultBag)));
    EXPECT_EQ(ladder.form.Texts(101).value(0),
              u"{\"_ONECLICK_\":\"1\",\"_SHORTKEY_\":\"0\",\"_FIXHOGA_\":\"0\",\"_CONFIRM_ORDER_\":\"1\"}"_qs);
    // A null bag reads every default.
    grid.ApplyProperties(nullptr);
    EXPECT_EQ(ladder.form.Texts(101).value(1),
              u"{\"_ONECLICK_\":\"0\",\"_SHORTKEY_\":\"0\",\"_FIXHOGA_\":\"0\",\"_CONFIRM_ORDER_\":\"1\"}"_qs);
}

TEST(GridManShortKeys, KeysActOnlyWhileShortKeysAreOnAndTheKeyIsBound)
{
    PropertyFixture f;
    CParseProperty& bag = f.ladder.bag;
    bag.SetValue(u"editShort3"_qs, u"F3"_qs);
    bag.SetValue(u"editShort2"_qs, u"F2"_qs);
    bag.SetValue(u"editResearch"_qs, u"F6"_qs);
    bag.SetValue(u"editCenter"_qs, u"F5"_qs);
    bag.SetValue(u"_SAVEJONGMOK2_"_qs, u"005930"_qs);
    // The key bindings are loaded here, while the switch that turns them on comes with
    // ApplyProperties.
    f.grid.GetShortKeyMan()->LoadShortKeys(&bag);
    f.grid.ApplyProperties(&bag);
    f.ladder.form.events.clear();

    // Short keys off: nothing happens and the control may pass the key on.
    EXPECT_EQ(f.grid.HandleShortKey(114), 0);
    EXPECT_TRUE(f.ladder.form.events.isEmpty());

    bag.SetValue(u"_SHORTKEY_"_qs, u"1"_qs);
    f.grid.ApplyProperties(&bag);
    f.ladder.form.events.clear();
    // These are Windows virtual-key codes, with F1 at 112: 114 is F3 and 113 is F2. The texts
    // compared below follow the order of the presses.
    EXPECT_EQ(f.grid.OnShortKey(114), 1);
    EXPECT_EQ(f.grid.OnShortKey(113), 1);
    // An empty saved code still switches: the screen decides what an empty code means.
    EXPECT_EQ(f.ladder.form.Texts(3), (QStringList{QString(), u"005930"_qs}));
    EXPECT_EQ(f.grid.OnShortKey(117), 1);
    EXPECT_EQ(f.ladder.calls, QStringList{u"Requery"_qs});
    // F9 is bound to nothing, so it is refused even with short keys on.
    EXPECT_EQ(f.grid.OnShortKey(120), 0);

    CGridPanelBase* body = f.grid.GetPanel(2);
    // Scrolls away first, so that the centre key has something to move.
    body->ScrollToRow(0);
    EXPECT_EQ(f.grid.OnShortKey(116), 1);
    const int row = f.grid.GetMapHogaRow()->RowOfPrice(1000);
    // The halving is a whole-number division: a span of 11 would put the price five rows below the
    // first.
    EXPECT_EQ(body->GetFirstRow(), row - body->GetVisibleRowSpan() / 2);
}
