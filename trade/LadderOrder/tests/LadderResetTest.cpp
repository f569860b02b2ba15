// A ladder reset goes back to the state its set-up left: a used ladder, reset, behaves as
// a new one.
#include "LadderHarness.h"
#include "LadderRowTexts.h"

#include "LadderGrid/GridManBase.h"
#include "LadderGrid/GridPanelBase.h"
#include "LadderGrid/HOGridBase.h"
#include "LadderGrid/ItemInfo.h"

#include <QRegularExpression>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// The state a test can see: the price rows, the quote block's item and limits, the open
// orders and the grid's own-order markers.
QStringList StateOf(LadderHarness& h)
{
    QStringList state = DescribeRows(h.Grid());
    const SItemInfo* block = h.Grid()->GetQuoteBlock();
    state << block->m_strCode << QString::number(block->m_dUpperLimit) << QString::number(block->m_dLowerLimit)
          << QString::number(h.Grid()->GetMarketKind()) << QString::number(h.Grid()->GetTickBandCount());
    for (const auto& [number, order] : h.ladder->GetOpenOrders())
        state << number;
    const QMap<QString, int> markers = h.Markers();
    for (auto it = markers.cbegin(); it != markers.cend(); ++it)
        state << it.key() + QLatin1Char('=') + QString::number(it.value());
    return state;
}

// A stock with two own orders, filled in part.
void Trade(LadderHarness& h)
{
    h.LoadStock();
    h.DeliverReal(QStringLiteral("A"), LadderHarness::Reference("accept_buy"));
    h.DeliverReal(QStringLiteral("A"), LadderHarness::Reference("accept_sell"));
    h.DeliverReal(QStringLiteral("M"), LadderHarness::Reference("fill30"));
    h.DeliverReal(QStringLiteral("18"), LadderHarness::Reference("real18_board0"));
}

} // namespace

TEST(LadderReset, AResetLadderIsANewLadderAndReleasesItsItem)
{
    LadderHarness fresh;
    const QStringList atStart = StateOf(fresh);

    LadderHarness used;
    Trade(used);
    used.ladder->RequestQuote(QStringLiteral("VN30F2412"), FALSE, QString(), QString());
    used.DeliverResponse(QStringLiteral("360010"), LadderHarness::Reference("snap_deriv30"));
    used.DeliverResponse(QStringLiteral("602041"), LadderHarness::Reference("page1"));
    ASSERT_FALSE(used.ladder->GetOpenOrders().empty());
    used.port->calls.clear();
    used.ladder->ResetLadder();
    // The derivative's records are released; nothing else is asked for.
    EXPECT_EQ(used.port->calls, (QStringList{QStringLiteral("unreg 40 VN30F2412"), QStringLiteral("unreg 41 VN30F2412")}));
    EXPECT_TRUE(used.ladder->GetOpenOrders().empty());
    EXPECT_EQ(StateOf(used), atStart);

    // From there both do the same and end the same, with the same requests and registrations.
    fresh.port->calls.clear();
    fresh.port->requests.clear();
    used.port->calls.clear();
    used.port->requests.clear();
    Trade(fresh);
    Trade(used);
    EXPECT_EQ(StateOf(used), StateOf(fresh));
    EXPECT_EQ(used.port->calls, fresh.port->calls);
    ASSERT_EQ(used.port->requests.size(), fresh.port->requests.size());
    for (qsizetype i = 0; i < used.port->requests.size(); ++i) {
        EXPECT_EQ(used.port->requests[i].trCode, fresh.port->requests[i].trCode);
        EXPECT_EQ(used.port->requests[i].body, fresh.port->requests[i].body);
    }
    EXPECT_FALSE(used.Markers().isEmpty());
}

namespace {

// One thing the data window, the screen or the trader does to the ladder.
struct LadderStep {
    // Scroll: the price panel's first row in view is the code's number; Paint: the grid
    // painted (the rows in view made); Click: a press and release on the cell the code
    // names as "panel,row,column kind".
    enum Kind { Response, Real, Quote, Account, OpenOrders, Scroll, Paint, Click };
    Kind kind;
    const char* code;
    const char* bytes; // a case of ladder_records.py, or null
};

void ClickCell(LadderHarness& h, const QString& where)
{
    const QStringList parts = where.split(QLatin1Char(','));
    ASSERT_EQ(parts.size(), 3);
    const int panel = parts[0].toInt();
    CGridPanelBase* cells = h.Grid()->GetPanel(panel);
    ASSERT_TRUE(cells);
    const CDNCell_Base* cell = cells->CellOf(parts[1].toInt(), h.Grid()->GetColIndex(parts[2].toInt()));
    ASSERT_TRUE(cell);
    const CRect rect = cells->PanelToWindow(cell->GetRect());
    const QPoint at((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
    QTest::mousePress(h.Grid()->GetGrid(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseRelease(h.Grid()->GetGrid(), Qt::LeftButton, Qt::NoModifier, at);
}

void RunSteps(LadderHarness& h, const std::vector<LadderStep>& steps)
{
    for (const LadderStep& step : steps) {
        const QString code = QString::fromLatin1(step.code);
        switch (step.kind) {
        case LadderStep::Response:
            h.DeliverResponse(code, LadderHarness::Reference(step.bytes));
            break;
        case LadderStep::Real:
            h.DeliverReal(code, LadderHarness::Reference(step.bytes));
            break;
        case LadderStep::Quote:
            h.ladder->RequestQuote(code, code == QLatin1String("VNM") ? TRUE : FALSE, QString(), QString());
            break;
        case LadderStep::Account:
            h.ladder->SetAccount(code, FALSE);
            break;
        case LadderStep::OpenOrders:
            h.ladder->RequestOpenOrders();
            break;
        case LadderStep::Scroll:
            h.Grid()->GetPanel(2)->ScrollToRow(code.toInt());
            break;
        case LadderStep::Paint:
            h.Grid()->GetGrid()->grab();
            break;
        case LadderStep::Click:
            ClickCell(h, code);
            break;
        }
    }
}

// Every cell of a panel that is not the price rows, a line per row.
QStringList DescribeFixedPanel(CGridManBase* grid, int index)
{
    QStringList rows;
    CGridPanelBase* panel = grid->GetPanel(index);
    for (int r = 0; panel && r < panel->GetRowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < panel->GetColCount(); ++c)
            cells << Describe(panel->CellOf(r, c));
        rows << QStringLiteral("%1.%2: ").arg(index).arg(r) + cells.join(QLatin1String(" ; "));
    }
    return rows;
}

// All a screen sees of a ladder once a sequence ran: every cell of every panel, the scroll
// place, the item and its limits, the open orders under their numbers, the markers, and
// what the ladder asked for and told the screen since the sequence began.
QStringList EndStateOf(LadderHarness& h)
{
    QStringList state = StateOf(h);
    for (int index : {0, 4})
        state << DescribeFixedPanel(h.Grid(), index);
    CGridPanelBase* body = h.Grid()->GetPanel(2);
    state << QStringLiteral("view %1-%2").arg(body->GetFirstRow()).arg(body->GetLastRow());
    for (const auto& [number, order] : h.ladder->GetOpenOrders())
        state << QStringList{number, order->m_strAccount, order->m_strCode, order->m_strSide,
                             QString::number(order->m_nQty), order->m_strPrice, order->m_strUnmatchQty,
                             order->m_strRefOrderNo}
                     .join(QLatin1Char('|'));
    for (const RecordingPort::Request& request : h.port->requests)
        state << QStringLiteral("request ") + request.trCode + QLatin1Char(' ') + QString::fromLatin1(request.body.toHex());
    state << h.port->calls;
    // The send and receive events carry the clock.
    static const QRegularExpression clock(QStringLiteral("^(Send|Recv):\\d+$"));
    for (const ScriptedForm::Event& event : h.form.events)
        state << QStringLiteral("event %1 ").arg(event.code) + QString(event.text).replace(clock, QStringLiteral("\\1"));
    return state;
}

void ForgetWhatWasSent(LadderHarness& h)
{
    h.port->calls.clear();
    h.port->requests.clear();
    h.form.events.clear();
}


// Snapshots, real-time records, order notices, list pages and codes changing in between.
const std::vector<std::vector<LadderStep>> kResetSequences = {
    {},
    {{LadderStep::Quote, "VNM", nullptr}, {LadderStep::Response, "301010", "snap_stock"}},
    {{LadderStep::Quote, "VNM", nullptr}, {LadderStep::Response, "301010", "snap_stock"}, {LadderStep::Real, "18", "real18_board0"},
     {LadderStep::Real, "17", "real17"}, {LadderStep::Real, "18", "real18_board10"}},
    {{LadderStep::Quote, "VN30F2412", nullptr}, {LadderStep::Response, "360010", "snap_deriv30"}, {LadderStep::Real, "41", "real41"}},
    {{LadderStep::Real, "18", "real18_board0"}, {LadderStep::Real, "A", "accept_buy"}, {LadderStep::Real, "M", "fill30"}},
    {{LadderStep::Quote, "VNM", nullptr}, {LadderStep::Response, "301010", "snap_stock"}, {LadderStep::Account, "000123456701", nullptr},
     {LadderStep::Real, "A", "accept_buy"}, {LadderStep::Real, "A", "accept_sell"}, {LadderStep::Real, "M", "fill30"},
     {LadderStep::Real, "A", "amend"}, {LadderStep::Real, "A", "cancel"}, {LadderStep::Real, "M", "fill70"}, {LadderStep::Real, "A", "reject"}},
    {{LadderStep::Quote, "VNM", nullptr}, {LadderStep::Response, "301010", "snap_stock"}, {LadderStep::Account, "000123456701", nullptr},
     {LadderStep::OpenOrders, "", nullptr}, {LadderStep::Response, "602041", "page1"}, {LadderStep::Response, "602041", "page2"},
     {LadderStep::Response, "602041", "page3"}},
    {{LadderStep::Response, "602041", "page_dup"}, {LadderStep::Response, "602041", "page_empty"}, {LadderStep::Real, "A", "accept_9"},
     {LadderStep::Real, "A", "reject_ref"}},
    {{LadderStep::Quote, "VNM", nullptr}, {LadderStep::Response, "301010", "snap_stock"}, {LadderStep::Real, "A", "accept_buy"},
     {LadderStep::Quote, "VN30F2412", nullptr}, {LadderStep::Response, "360010", "snap_deriv30"}, {LadderStep::Real, "41", "real41"},
     {LadderStep::Quote, "VNM", nullptr}, {LadderStep::Response, "301010", "snap_stock_wide_day"}, {LadderStep::Real, "18", "real18_board0"},
     {LadderStep::Real, "M", "fill100"}},
    {{LadderStep::Quote, "VN30F2412", nullptr}, {LadderStep::Response, "360010", "snap_deriv950"}, {LadderStep::Real, "A", "accept_lo"},
     {LadderStep::Real, "A", "accept_mp"}, {LadderStep::Response, "301010", "snap_stock_unbuildable"}, {LadderStep::Real, "41", "real41"}},
    {{LadderStep::Quote, "VN30F2412", nullptr}, {LadderStep::Response, "360010", "snap_deriv_low"}, {LadderStep::Real, "A", "amend_unknown"}},
    // Rows made out of the centred view, and the view left there.
    {{LadderStep::Quote, "VN30F2412", nullptr}, {LadderStep::Response, "360010", "snap_deriv950"}, {LadderStep::Scroll, "0", nullptr},
     {LadderStep::Paint, "", nullptr}, {LadderStep::Real, "41", "real41"}, {LadderStep::Scroll, "400", nullptr}, {LadderStep::Paint, "", nullptr}},
    // Rows made and the view scrolled with no item: the set-up's rows.
    {{LadderStep::Scroll, "20", nullptr}, {LadderStep::Paint, "", nullptr}, {LadderStep::Real, "18", "real18_board0"}},
    // The title's buttons pressed: fixed quotes on (the bag changes), a column's edge found,
    // the price centred; the totals' cancel buttons with own orders in the ladder.
    {{LadderStep::Quote, "VNM", nullptr}, {LadderStep::Response, "301010", "snap_stock"}, {LadderStep::Account, "000123456701", nullptr},
     {LadderStep::Real, "A", "accept_buy"}, {LadderStep::Real, "A", "accept_sell"}, {LadderStep::Click, "0,0,15", nullptr},
     {LadderStep::Click, "0,0,19", nullptr}, {LadderStep::Paint, "", nullptr}, {LadderStep::Click, "4,1,19", nullptr},
     {LadderStep::Click, "4,1,5", nullptr}, {LadderStep::Real, "M", "fill30"}},
    {{LadderStep::Quote, "VNM", nullptr}, {LadderStep::Response, "301010", "snap_stock"}, {LadderStep::Click, "0,0,19", nullptr},
     {LadderStep::Real, "18", "real18_board10"}, {LadderStep::Click, "0,1,9", nullptr}, {LadderStep::Paint, "", nullptr}},
};

// A ladder used for a while: two items, own orders, a quote and an open-order page.
void UseForAWhile(LadderHarness& h)
{
    Trade(h);
    h.ladder->RequestQuote(QStringLiteral("VN30F2412"), FALSE, QString(), QString());
    h.DeliverResponse(QStringLiteral("360010"), LadderHarness::Reference("snap_deriv30"));
    h.DeliverResponse(QStringLiteral("602041"), LadderHarness::Reference("page1"));
    h.DeliverReal(QStringLiteral("41"), LadderHarness::Reference("real41"));
    h.Grid()->GetPanel(2)->ScrollToRow(0);
}

} // namespace

TEST(LadderReset, AResetLadderGivenASequenceEndsAsANewLadderGivenIt)
{
    // One ladder for the table, reset before each sequence, as a kept ladder is.
    LadderHarness kept;
    UseForAWhile(kept);
    for (size_t i = 0; i < kResetSequences.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "sequence " << i);
        LadderHarness fresh;
        kept.ladder->ResetLadder();
        ForgetWhatWasSent(fresh);
        ForgetWhatWasSent(kept);
        RunSteps(fresh, kResetSequences[i]);
        RunSteps(kept, kResetSequences[i]);
        const QStringList expected = EndStateOf(fresh);
        const QStringList got = EndStateOf(kept);
        ASSERT_EQ(got.size(), expected.size());
        for (qsizetype line = 0; line < got.size(); ++line)
            EXPECT_EQ(got[line].toStdString(), expected[line].toStdString()) << "line " << line;
        // Painted, the two show the same picture.
        EXPECT_EQ(kept.Grid()->GetGrid()->grab().toImage(), fresh.Grid()->GetGrid()->grab().toImage());
    }
}

TEST(LadderReset, ANewItemsSnapshotShowsWhatANewLadderShows)
{
    // What one item leaves (its rows, quotes, marks, the derivative's ticks) is gone once
    // the next item's snapshot came.
    const std::vector<LadderStep> before[] = {
        {{LadderStep::Quote, "VN30F2412", nullptr}, {LadderStep::Response, "360010", "snap_deriv30"},
         {LadderStep::Real, "41", "real41"}, {LadderStep::Real, "40", "real17"}},
        {{LadderStep::Quote, "VNM", nullptr}, {LadderStep::Response, "301010", "snap_stock_wide_day"},
         {LadderStep::Real, "18", "real18_board10"}, {LadderStep::Real, "17", "real17"}},
    };
    const std::vector<LadderStep> next[] = {
        {{LadderStep::Quote, "VNM", nullptr}, {LadderStep::Response, "301010", "snap_stock"}},
        {{LadderStep::Quote, "VN30F2412", nullptr}, {LadderStep::Response, "360010", "snap_deriv_low"}},
    };
    for (const auto& first : before) {
        for (const auto& second : next) {
            LadderHarness fresh;
            LadderHarness used;
            RunSteps(used, first);
            ForgetWhatWasSent(fresh);
            ForgetWhatWasSent(used);
            RunSteps(fresh, second);
            RunSteps(used, second);
            // The used ladder released the item before: that is all it sent more.
            QStringList got = EndStateOf(used);
            const QStringList released = got.filter(QRegularExpression(QStringLiteral("^unreg ")));
            EXPECT_EQ(released.size(), 2);
            for (const QString& line : released)
                got.removeOne(line);
            const QStringList expected = EndStateOf(fresh);
            ASSERT_EQ(got.size(), expected.size());
            for (qsizetype line = 0; line < got.size(); ++line)
                EXPECT_EQ(got[line].toStdString(), expected[line].toStdString()) << "line " << line;
        }
    }
}

TEST(LadderReset, TheBagAppliedAgainAfterASequenceChangesNothingButItsReport)
{
    // A snapshot applies the bag once, in the grid's theme pass: applied once more at the
    // end of a sequence, it changes no cell, order, request or mark; the screen gets the
    // same report of the switches again. (A snapshot whose rows cannot be made changes the
    // market kind and applies nothing, and the bag is not applied after it.)
    for (size_t i = 0; i < kResetSequences.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "sequence " << i);
        const auto& steps = kResetSequences[i];
        if (std::any_of(steps.begin(), steps.end(), [](const LadderStep& step) {
                return step.bytes && qstrcmp(step.bytes, "snap_stock_unbuildable") == 0;
            }))
            continue;
        LadderHarness h;
        RunSteps(h, kResetSequences[i]);
        const QString text = h.ladder->GetPropertyText();
        const QStringList before = EndStateOf(h);
        const QStringList reports = h.form.Texts(101);
        h.form.events.clear();
        h.ladder->SetPropertyText(text);
        EXPECT_EQ(h.ladder->GetPropertyText(), text);
        ASSERT_EQ(h.form.Texts(101).size(), 1);
        EXPECT_EQ(h.form.Texts(101).first(), reports.last());
        h.form.events.clear();
        QStringList after = EndStateOf(h);
        const QStringList events = before.filter(QRegularExpression(QStringLiteral("^event ")));
        after << events;
        ASSERT_EQ(after.size(), before.size());
        for (qsizetype line = 0; line < after.size(); ++line)
            EXPECT_EQ(after[line].toStdString(), before[line].toStdString()) << "line " << line;
    }
}

TEST(LadderReset, AResetLadderSetsItselfUpAgainOnlyForAChangedBag)
{
    // While the bag holds the settings its set-up applied (the item it keeps aside), a reset
    // takes the cells back to what the set-up left and has nothing to tell the screen; a
    // changed setting is applied as a set-up applies it, with the same reports of the
    // switches (event 101) a new ladder's set-up gives. Either way the ladder then behaves
    // as a new one with that bag.
    const struct {
        const char* key;
        const char* value;
    } cases[] = {{nullptr, nullptr}, {"_ONECLICK_", "1"}, {"_FONT_BOLD_", "0"}, {"_SHOWCOL_JANGO_", "0"}};
    const qsizetype setUpReports = LadderHarness().form.Texts(101).size();
    ASSERT_GT(setUpReports, 0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key ? c.key : "the same settings");
        LadderHarness kept;
        UseForAWhile(kept);
        kept.ladder->ResetLadder();
        UseForAWhile(kept);
        LadderHarness fresh;
        if (c.key) {
            kept.ladder->SetPropertyValue(QLatin1String(c.key), QLatin1String(c.value));
            fresh.ladder->SetPropertyValue(QLatin1String(c.key), QLatin1String(c.value));
        }
        ForgetWhatWasSent(kept);
        kept.ladder->ResetLadder();
        EXPECT_EQ(kept.form.Texts(101).size(), c.key ? setUpReports : 0);
        for (const auto& steps : {kResetSequences[2], kResetSequences[5]}) {
            ForgetWhatWasSent(fresh);
            ForgetWhatWasSent(kept);
            RunSteps(fresh, steps);
            RunSteps(kept, steps);
            const QStringList expected = EndStateOf(fresh);
            const QStringList got = EndStateOf(kept);
            ASSERT_EQ(got.size(), expected.size());
            for (qsizetype line = 0; line < got.size(); ++line)
                EXPECT_EQ(got[line].toStdString(), expected[line].toStdString()) << "line " << line;
            kept.ladder->ResetLadder();
            fresh.ladder->ResetLadder();
        }
    }
}

namespace {

// While it lives, panels made make their rows' cells of the row class alone, or of the
// classes their layout names for its columns as well.
struct MadeCellClasses {
    explicit MadeCellClasses(bool allowed) { CGridPanelBase::AllowMadeCellClasses(allowed); }
    ~MadeCellClasses() { CGridPanelBase::AllowMadeCellClasses(true); }
};

// All a screen sees of a ladder made while the classes are allowed or not, once a sequence
// ran, how many rows it made, and its picture.
struct MadeEndState {
    QStringList state;
    int madeRows = 0;
    QImage picture;
};

MadeEndState EndStateWithCellClasses(const std::vector<LadderStep>& steps, bool allowed)
{
    const MadeCellClasses classes(allowed);
    LadderHarness h;
    ForgetWhatWasSent(h);
    RunSteps(h, steps);
    MadeEndState end;
    end.madeRows = h.Grid()->GetPanel(2)->GetMadeRowCount();
    end.state = EndStateOf(h);
    end.picture = h.Grid()->GetGrid()->grab().toImage();
    return end;
}

} // namespace

TEST(LadderReset, RowsMadeWithTheirOrderCellsEndAsRowsWhoseColouringReplacedThem)
{
    // The common ladder's rows are made with their order columns' cells of the class their
    // colouring gives them, so that it finds them made rather than replacing fresh quote
    // cells; each sequence ends as on a ladder whose rows were made of the row class alone,
    // with the same rows made, whether the sequence's changes reach the rows before their
    // colouring or after it.
    for (size_t i = 0; i < kResetSequences.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "sequence " << i);
        const MadeEndState expected = EndStateWithCellClasses(kResetSequences[i], false);
        const MadeEndState got = EndStateWithCellClasses(kResetSequences[i], true);
        EXPECT_EQ(got.madeRows, expected.madeRows);
        ASSERT_GT(got.state.size(), 50);
        ASSERT_EQ(got.state.size(), expected.state.size());
        for (qsizetype line = 0; line < got.state.size(); ++line)
            EXPECT_EQ(got.state[line].toStdString(), expected.state[line].toStdString()) << "line " << line;
        EXPECT_EQ(got.picture, expected.picture);
    }
}

namespace {

// While it lives, panels made make every row at once or on demand, and snapshots colour
// their rows before the theme pass as well as in it, or in it alone.
struct SnapshotColouring {
    SnapshotColouring(bool rowsAtOnce, bool beforeThemePass)
    {
        CGridPanelBase::AllowRowsOnDemand(!rowsAtOnce);
        CGridManBase::ColorRowsBeforeThemePass(beforeThemePass);
    }
    ~SnapshotColouring()
    {
        CGridPanelBase::AllowRowsOnDemand(true);
        CGridManBase::ColorRowsBeforeThemePass(false);
    }
};

// All a screen sees of a ladder made while the colouring lives, once a sequence ran, and
// its picture.
std::pair<QStringList, QImage> EndStateAfter(const std::vector<LadderStep>& steps, bool rowsAtOnce,
                                             bool beforeThemePass)
{
    const SnapshotColouring colouring(rowsAtOnce, beforeThemePass);
    LadderHarness h;
    EXPECT_TRUE(h.Grid()->ThemePassColorsPriceRows());
    ForgetWhatWasSent(h);
    RunSteps(h, steps);
    return {EndStateOf(h), h.Grid()->GetGrid()->grab().toImage()};
}

} // namespace

TEST(LadderReset, ASnapshotColouredByTheThemePassAloneEndsAsOneColouredBeforeItToo)
{
    // The common ladder's snapshot leaves its rows' colours to the theme pass, which loads
    // the theme's colours and colours every row; each sequence ends as it does on a ladder
    // whose snapshots coloured the rows before that pass too, with its rows made on demand
    // or (its cells then coloured twice) all at once.
    for (const bool rowsAtOnce : {false, true}) {
        for (size_t i = 0; i < kResetSequences.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "sequence " << i << (rowsAtOnce ? ", rows at once" : ""));
            const auto [expected, expectedPicture] = EndStateAfter(kResetSequences[i], rowsAtOnce, true);
            const auto [got, picture] = EndStateAfter(kResetSequences[i], rowsAtOnce, false);
            ASSERT_GT(got.size(), 50);
            ASSERT_EQ(got.size(), expected.size());
            for (qsizetype line = 0; line < got.size(); ++line)
                EXPECT_EQ(got[line].toStdString(), expected[line].toStdString()) << "line " << line;
            EXPECT_EQ(picture, expectedPicture);
        }
    }
}

namespace {

// While it lives, a snapshot's bag pass writes the book's cells too, or leaves them to the
// snapshot's writing of them once its rows are laid out.
struct DepthInThemePass {
    explicit DepthInThemePass(bool written) { CGridManBase::WriteDepthInSnapshotThemePass(written); }
    ~DepthInThemePass() { CGridManBase::WriteDepthInSnapshotThemePass(false); }
};

// What is done to the ladder around a sequence: blinking turned on first, or the day's
// band switched on or off for a stock's snapshot after it.
struct AroundSequence {
    const char* name;
    bool blinking;
    const char* bandAfter; // the band setting a last snapshot takes, or null
};

std::pair<QStringList, QImage> EndStateWritingDepth(const std::vector<LadderStep>& steps, const AroundSequence& around,
                                                    bool written)
{
    const DepthInThemePass depth(written);
    LadderHarness h;
    ForgetWhatWasSent(h);
    h.Grid()->SetFlash(around.blinking ? 1 : 0);
    RunSteps(h, steps);
    if (around.bandAfter) {
        h.ladder->GetPropertyBag()->SetValue(QStringLiteral("_COLOR_HIGHLOW_USE_"), QString::fromLatin1(around.bandAfter));
        RunSteps(h, {{LadderStep::Quote, "VNM", nullptr}, {LadderStep::Response, "301010", "snap_stock_wide_day"},
                     {LadderStep::Real, "18", "real18_board10"}});
    }
    return {EndStateOf(h), h.Grid()->GetGrid()->grab().toImage()};
}

} // namespace

TEST(LadderReset, ASnapshotWritingItsBookOnceItsRowsAreLaidOutEndsAsOneWritingItInTheThemePassToo)
{
    // A snapshot's bag pass leaves the book's levels and marks to the snapshot, which writes
    // them with the same values once the columns and frames are set; each sequence ends as
    // on a ladder whose bag pass wrote them as well, with blinking on, and with the day's
    // band switched on or off before a last snapshot (off, the bag pass writes them).
    const AroundSequence arounds[] = {
        {"as set up", false, nullptr}, {"blinking", true, nullptr}, {"band off", false, "0"}, {"band on again", false, "1"}};
    for (const AroundSequence& around : arounds) {
        for (size_t i = 0; i < kResetSequences.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "sequence " << i << ", " << around.name);
            const auto [expected, expectedPicture] = EndStateWritingDepth(kResetSequences[i], around, true);
            const auto [got, picture] = EndStateWritingDepth(kResetSequences[i], around, false);
            ASSERT_GT(got.size(), 50);
            ASSERT_EQ(got.size(), expected.size());
            for (qsizetype line = 0; line < got.size(); ++line)
                EXPECT_EQ(got[line].toStdString(), expected[line].toStdString()) << "line " << line;
            EXPECT_EQ(picture, expectedPicture);
        }
    }
}
