// The indicator-editing rules the objects page and the compact and object dialogs share,
// each variant pinned by a table: the pen rule, placeholders in line names, the period list's
// rows, presets and nets, the base-value list, the volume's controls and the change levels.
#include "ChartDialogs/IndicatorCore.h"

#include <gtest/gtest.h>

#include <cfloat>

// A named namespace keeps the namespaces used below out of the files compiled with this one.
namespace indicator_core_test {

using namespace indicator_core;

// One correction of a pen. The edit says which of the two values the user has just changed; that
// one stands, and the other gives way if the pair does not fit. The two flags tell which value was
// forced.
struct PenCase {
    const char* name;
    PenEdit edit;
    int style;
    int width;
    Pen expected;
    bool widthForced;
    bool styleForced;
};

TEST(IndicatorCore, APatternedPenIsOnePixelWideAndOnlyHiddenStylesRecalculate)
{
    // Choosing dash, style 1, at width 3 forces the width to 1. Choosing width 2 on a dotted pen,
    // style 2, forces the style to solid instead. The hidden style 5 is exempt and keeps even
    // width 7.
    const PenCase pens[] = {
        {"dash chosen at width 3", PenEdit::Style, 1, 3, {1, 1}, true, false},
        {"width 2 chosen while dotted", PenEdit::Width, 2, 2, {0, 2}, false, true},
        {"solid keeps its width", PenEdit::Style, 0, 4, {0, 4}, false, false},
        {"hidden keeps its width", PenEdit::Width, 5, 7, {5, 7}, false, false},
        {"dotted at width 1", PenEdit::Width, 2, 1, {2, 1}, false, false},
    };
    for (const PenCase& c : pens) {
        const PenCorrection got = CorrectPen(c.edit, c.style, c.width);
        EXPECT_EQ(got.pen, c.expected) << c.name;
        EXPECT_EQ(got.widthForced, c.widthForced) << c.name;
        EXPECT_EQ(got.styleForced, c.styleForced) << c.name;
    }

    // One change of style and whether the values must be calculated again, which depends on the
    // screen's rule and on whether a line or the signal line is changed.
    struct Recalc {
        PenRecalcRule rule;
        PenTarget target;
        int from;
        int to;
        bool expected;
    };
    // On the objects page a line recalculates when it becomes hidden or visible, but not from
    // solid to dash or from 5 to 5. The signal line recalculates on leaving 5, not on entering it.
    // Under the compact rule, showing a hidden line needs nothing, while showing the signal line
    // does.
    const Recalc recalcs[] = {
        {PenRecalcRule::ObjectsPage, PenTarget::Line, 5, 0, true},
        {PenRecalcRule::ObjectsPage, PenTarget::Line, 0, 5, true},
        {PenRecalcRule::ObjectsPage, PenTarget::Line, 0, 1, false},
        {PenRecalcRule::ObjectsPage, PenTarget::Line, 5, 5, false},
        {PenRecalcRule::ObjectsPage, PenTarget::SignalLine, 5, 2, true},
        {PenRecalcRule::ObjectsPage, PenTarget::SignalLine, 0, 5, false},
        {PenRecalcRule::CompactEditor, PenTarget::Line, 5, 0, false},
        {PenRecalcRule::CompactEditor, PenTarget::SignalLine, 5, 0, true},
    };
    for (const Recalc& r : recalcs)
        EXPECT_EQ(StyleChangeNeedsRecalc(r.rule, r.target, r.from, r.to), r.expected)
            << int(r.rule) << " " << int(r.target) << " " << r.from << "->" << r.to;
}

// Covers how names between percent signs in a line's name are replaced, with the values taken
// either from the definition or from the object's record.
TEST(IndicatorCore, PlaceholdersTakeTheirValuesFromTheDefinitionOrTheRecord)
{
    // The type decides how a value reads: type 0 as a whole number, type 1 with two decimals,
    // types 2 and 3 as a name chosen by the value. The variable "bad" has type 2 with a value of
    // 11, for which there is no name, so its placeholder stays as typed.
    const QList<CDBSubINDICA_VAR> definition = {
        {QStringLiteral("단기"), 0, 12}, {QStringLiteral("장기"), 0, 26}, {QStringLiteral("Ratio"), 1, 0.5},
        {QStringLiteral("방법"), 2, 2},  {QStringLiteral("가격"), 3, 4},  {QStringLiteral("bad"), 2, 11},
    };
    // The record holds two variables against the definition's six. 10.7 must read "10", so the
    // fraction is cut off, not rounded.
    const QList<CProperty_FORMULA_Param> record = {{QStringLiteral("단기"), 0, 10.7}, {QStringLiteral("장기"), 0, 30}};

    struct Case {
        const char* text;
        PlaceholderValues values;
        const char* expected;
        bool matched;
    };
    // Names match without regard to case, as %ratio% shows. A doubled percent sign becomes a
    // single one but does not count as a match: "50%%" gives "50%" with matched false. An unknown
    // name keeps its percent signs, and so does a lone one.
    const Case cases[] = {
        {"MACD(%단기%,%장기%)", PlaceholderValues::Definition, "MACD(12,26)", true},
        {"MACD(%단기%,%장기%)", PlaceholderValues::Record, "MACD(10,30)", true},
        {"%단기%-%단기%", PlaceholderValues::Definition, "12-12", true},
        {"x %ratio%", PlaceholderValues::Definition, "x 0.50", true},
        {"%방법%/%가격%", PlaceholderValues::Definition, "단순이평/(고+저)/2", true},
        {"100%% of %단기%%%", PlaceholderValues::Definition, "100% of 12%", true},
        {"50%%", PlaceholderValues::Definition, "50%", false},
        {"a%b%c%", PlaceholderValues::Definition, "a%b%c%", false},
        {"%unknown%", PlaceholderValues::Definition, "%unknown%", false},
        {"%bad%", PlaceholderValues::Definition, "%bad%", false},
        // The record's third variable is missing: its placeholder stays.
        {"%Ratio%", PlaceholderValues::Record, "%Ratio%", false},
        {"%", PlaceholderValues::Definition, "%", false},
    };
    for (const Case& c : cases) {
        const Expansion got =
            ExpandPlaceholders(QString::fromUtf8(c.text), PlaceholderVariables(definition, record, c.values));
        EXPECT_EQ(got.text, QString::fromUtf8(c.expected)) << c.text;
        EXPECT_EQ(got.matched, c.matched) << c.text;
    }

    // %단기% becomes "12", so the full text is 2 + 120 = 122 characters. The default call cuts it to
    // kRowTextLength; kNoLengthLimit keeps all of it.
    const QString longName = QStringLiteral("%단기%") + QString(120, QLatin1Char('x'));
    const QList<PlaceholderVariable> fromDefinition =
        PlaceholderVariables(definition, record, PlaceholderValues::Definition);
    EXPECT_EQ(ExpandPlaceholders(longName, fromDefinition).text.size(), kRowTextLength);
    EXPECT_EQ(ExpandPlaceholders(longName, fromDefinition, kNoLengthLimit).text.size(), 122);
    EXPECT_EQ(VariableText(0, DBL_MAX), std::nullopt) << "the no-value mark has no whole part";
    // Cut towards zero: -12.9 gives -12, where rounding down would give -13.
    EXPECT_EQ(VariableText(0, -12.9), QStringLiteral("-12"));
}

// The period list offers one thickness choice that combines style and width. The test covers the
// mapping in both directions, and the rows built from a record's lines.
TEST(IndicatorCore, PeriodRowsShowThicknessChoicesAndFillersForMissingLines)
{
    // Index 0 to 3 are solid pens of width 1 to 4, and 4 is the patterned pen. Widths outside are
    // held to the ends: solid 6 gives 3 and solid 0 gives 0. A hidden line shows index 0 whatever
    // its width.
    struct Thickness {
        int style;
        int width;
        int index;
    };
    for (const Thickness& t : {Thickness{5, 3, 0}, Thickness{2, 1, 4}, Thickness{1, 3, 4}, Thickness{0, 6, 3},
                               Thickness{0, 1, 0}, Thickness{0, 2, 1}, Thickness{0, 0, 0}})
        EXPECT_EQ(ThicknessIndex(t.style, t.width), t.index) << t.style << "/" << t.width;
    // The way back loses the pattern: dash and dotted both map to index 4, which returns a dotted
    // pen of width 1. An index outside 0 to 4 gives no pen.
    EXPECT_EQ(PenOfThicknessIndex(4), (Pen{2, 1}));
    EXPECT_EQ(PenOfThicknessIndex(3), (Pen{0, 4}));
    EXPECT_EQ(PenOfThicknessIndex(5), std::nullopt);
    EXPECT_EQ(PenOfThicknessIndex(-1), std::nullopt);

    CProperty_INDICA average;
    // The logic name decides the number of rows. This one has kAverageRows, padded with fillers;
    // renamed further down, the same three lines give just three rows.
    average.m_logicName = QStringLiteral("가격이동평균");
    // The second line has the hidden style 5, so its row must be unchecked and show thickness 0
    // although its width is 2.
    for (const auto& [period, style, width] : {std::tuple{"5", 0, 1}, std::tuple{"20", 5, 2}, std::tuple{"60", 2, 1}}) {
        indicator_core::Line line;
        line.m_lineName = QString::fromLatin1(period);
        line.m_style = style;
        line.m_weight = width;
        line.m_color = 0x123456;
        average.m_lines.append(line);
    }
    // Set on the first line alone, so the last field of its row must be true while the other two
    // rows have false.
    average.m_lines[0].m_lineValue3 = 1;
    QList<PeriodRow> rows = PeriodRows(average);
    ASSERT_EQ(rows.size(), kAverageRows);
    EXPECT_EQ(rows[0], (PeriodRow{true, QStringLiteral("5"), 0x123456, 0, true}));
    EXPECT_EQ(rows[1], (PeriodRow{false, QStringLiteral("20"), 0x123456, 0, false}));
    EXPECT_EQ(rows[2], (PeriodRow{true, QStringLiteral("60"), 0x123456, 4, false}));
    for (int r = 3; r < kAverageRows; ++r)
        EXPECT_EQ(rows[r], FillerRow()) << r;

    average.m_logicName = QStringLiteral("이평그물지표");
    EXPECT_EQ(PeriodRows(average).size(), 3) << "the ribbon has a row per line";

    // The second argument is the index of a line that must exist afterwards. Three lines therefore
    // grow to seven, with fillers at 3 to 6.
    ASSERT_TRUE(AppendFillerLines(average, 6));
    ASSERT_EQ(average.m_lines.size(), 7);
    EXPECT_EQ(average.m_lines[6].m_lineName, QStringLiteral("0"));
    EXPECT_EQ(average.m_lines[6].m_color, kFillerColour);
    EXPECT_EQ(average.m_lines[6].m_style, kHiddenStyle);
    // An index this large is refused outright, leaving the seven lines as they were.
    EXPECT_FALSE(AppendFillerLines(average, 70000));
    EXPECT_EQ(average.m_lines.size(), 7);
}

// A preset supplies both the rows to show and the lines to store, and the two need not agree on
// thickness, so each is checked by itself.
TEST(IndicatorCore, PresetsByRule)
{
    // What one rule must give for one number of averages. The thickness list covers all ten rows,
    // fillers included, while widths and colours cover the count lines alone.
    struct Case {
        int count;
        PresetRule rule;
        QStringList periods;
        QList<int> thickness; // of the ten rows
        QList<int> widths;    // of the lines
        QList<COLORREF> colours = {}; // of the lines, when not the table's
    };
    // With three averages the objects page shows thickness 1 in row 1, the choice for width 2, yet
    // stores width 1. The moving-average dialog with four stores the 2 as well. The object
    // dialog's pair brings two colours of its own.
    const QList<Case> cases = {
        {2, PresetRule::ObjectsPage, {"5", "20"}, {0, 1, 1, 1, 1, 1, 1, 1, 1, 1}, {1, 1}},
        {3, PresetRule::ObjectsPage, {"5", "20", "60"}, {0, 1, 0, 0, 0, 0, 0, 0, 0, 0}, {1, 1, 1}},
        {4, PresetRule::MovingAverageDialog, {"5", "10", "20", "60"}, {0, 0, 1, 0, 0, 0, 0, 0, 0, 0}, {1, 1, 2, 1}},
        {2, PresetRule::ObjectDialog, {"5", "20"}, {0, 1, 0, 0, 0, 0, 0, 0, 0, 0}, {1, 1}, {0x0000FF, 0xFF0000}},
        {5, PresetRule::ObjectDialog, {"5", "10", "20", "60", "120"}, {0, 0, 1, 0, 0, 0, 0, 0, 0, 0}, {1, 1, 1, 1, 1}},
        {10, PresetRule::ObjectsPage,
         {"5", "10", "20", "30", "60", "100", "150", "200", "300", "400"},
         {0, 0, 1, 0, 0, 0, 0, 0, 0, 0},
         {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
    };
    for (const Case& c : cases) {
        const std::optional<Preset> preset = AveragePreset(c.count, c.rule);
        ASSERT_TRUE(preset) << c.count;
        ASSERT_EQ(preset->rows.size(), kAverageRows);
        ASSERT_EQ(preset->lines.size(), c.count);
        // The list has ten rows whatever the count. Those past it must be unchecked with period
        // "0", but still carry the preset colour of their row.
        for (int row = 0; row < kAverageRows; ++row) {
            const PeriodRow& r = preset->rows[row];
            EXPECT_EQ(r.drawn, row < c.count) << c.count << " row " << row;
            EXPECT_EQ(r.period, row < c.count ? c.periods[row] : QStringLiteral("0")) << c.count << " row " << row;
            EXPECT_EQ(r.colour, PresetColour(row));
            EXPECT_EQ(r.thickness, c.thickness[row]) << c.count << " row " << row;
        }
        for (int i = 0; i < c.count; ++i) {
            EXPECT_EQ(preset->lines[i].m_lineName, c.periods[i]);
            EXPECT_EQ(preset->lines[i].m_weight, c.widths[i]) << c.count << " line " << i;
            EXPECT_EQ(preset->lines[i].m_style, kSolidStyle);
            EXPECT_EQ(preset->lines[i].m_color, c.colours.isEmpty() ? PresetColour(i) : c.colours[i])
                << c.count << " line " << i;
        }
    }
    EXPECT_EQ(PresetColour(0), COLORREF(0x0000FF));
    EXPECT_EQ(PresetColour(9), COLORREF(0xA9A9A9));
    // Six averages have no preset, and the answer is empty rather than the nearest one.
    EXPECT_EQ(AveragePreset(6, PresetRule::ObjectsPage), std::nullopt);
}

// A net is a fan of averages from a start to an end period in equal steps. The rules differ in the
// number of lines, the limits on the input, the accent colours and what the record keeps.
TEST(IndicatorCore, NetsByRule)
{
    // The number of lines and the number drawn are separate, since some rules return a fixed count
    // and hide the lines past the end period.
    struct Case {
        const char* name;
        NetRule rule;
        qint64 start, end, step;
        int lines;
        int drawn;
        QList<std::pair<int, COLORREF>> accents; // line, colour
    };
    const QList<Case> cases = {
        {"page 5/60/2", ObjectsPageNet(), 5, 60, 2, 25, 25,
         {{4, 0x000000}, {9, 0x0000FF}, {14, 0x008000}, {19, 0xFF00FF}, {24, 0xFF0000}}},
        {"page 5/60/3", ObjectsPageNet(), 5, 60, 3, 25, 19, {{4, 0x000000}, {24, 0xFF0000}}},
        {"dialog 5/60/5", MovingAverageDialogNet(), 5, 60, 5, 12, 12, {{4, 0x000000}, {9, 0x0000FF}}},
        {"dialog 5/60/2", MovingAverageDialogNet(), 5, 60, 2, 28, 28,
         {{4, 0x000000}, {9, 0x0000FF}, {14, 0x008000}, {19, 0xFF00FF}, {24, 0xFF0000}}},
        {"dialog clamped 50/5000/1", MovingAverageDialogNet(), 50, 5000, 1, 981, 981, {{59, 0x8B8B00}, {64, 0x000000}}},
        {"object dialog 5/50/5", ObjectDialogNet(), 5, 50, 5, 25, 10, {{4, 0x0000FF}, {9, 0x000000}, {24, 0x001BA1}}},
    };
    for (const Case& c : cases) {
        const QList<NetLine> lines = NetLines(c.start, c.end, c.step, c.rule);
        ASSERT_EQ(lines.size(), c.lines) << c.name;
        int drawn = 0;
        for (qsizetype k = 0; k < lines.size(); ++k) {
            drawn += lines[k].pen.style == kSolidStyle ? 1 : 0;
            EXPECT_EQ(lines[k].pen.width, 1);
            const bool accent = (k + 1) % 5 == 0;
            if (!accent) {
                EXPECT_EQ(lines[k].colour, kFillerColour) << c.name << " line " << k;
            }
        }
        EXPECT_EQ(drawn, c.drawn) << c.name;
        for (const auto& [line, colour] : c.accents)
            EXPECT_EQ(lines[line].colour, colour) << c.name << " line " << line;
    }
    EXPECT_EQ(NetLines(5, 60, 2, ObjectsPageNet()).first().period, 5);
    // Twenty-five lines are the page's limit, so the last period is 5 + 24 * 2 = 53, although 55,
    // 57 and 59 would still lie below the end.
    EXPECT_EQ(NetLines(5, 60, 2, ObjectsPageNet()).last().period, 53);

    // Refusals: the start must lie below the end, the step be 1 or more.
    EXPECT_EQ(CheckNet(60, 60, 0), NetCheck::StartNotBelowEnd);
    // The range is checked before the step. In the line above, 60/60/0 breaks both rules and is
    // answered with StartNotBelowEnd; here the range is valid, so the step is reported.
    EXPECT_EQ(CheckNet(5, 60, 0), NetCheck::StepBelowOne);
    EXPECT_EQ(NetMessage(NetCheck::StartNotBelowEnd), QStringLiteral("시작값이 종료값보다 클수 없습니다"));
    EXPECT_EQ(NetMessage(NetCheck::StepBelowOne), QStringLiteral("중가값이 0보다 적을수 없습니다"));

    // Storage: the page keeps the range and rewrites 25 lines in place; the compact editor
    // keeps no range; the moving-average dialog builds its lines anew.
    CProperty_INDICA record;
    record.m_logicName = QStringLiteral("이평그물지표");
    ASSERT_EQ(ApplyNet(record, 5, 60, 2, ObjectsPageNet()), NetCheck::Ok);
    // A mark that the net itself does not set. It must survive the next page net, which rewrites
    // the lines in place, and be gone after the dialog's net.
    record.m_lines[3].m_drawType = 7;
    ASSERT_EQ(ApplyNet(record, 10, 100, 3, ObjectsPageNet()), NetCheck::Ok);
    EXPECT_EQ(record.m_lines[3].m_drawType, 7) << "a kept line keeps its other settings";
    // The fourth line gets its new period, 10 + 3 * 3 = 19, while its draw type stays.
    EXPECT_EQ(record.m_lines[3].m_lineName, QStringLiteral("19"));
    // The range is kept in three fields of the record: the start here, then the end, then the
    // step. ShownNetRange reads them back for the edits.
    EXPECT_EQ(record.m_calculationInfo, 10);
    EXPECT_EQ(record.m_calculationType, 100);
    EXPECT_EQ(record.m_calculationValue1, 3.0);
    EXPECT_EQ(ShownNetRange(record).start, 10);

    CProperty_INDICA compact;
    // Preset to a value other than the new start of 1, so that storing the range by mistake would
    // show.
    compact.m_calculationInfo = 10;
    ASSERT_EQ(ApplyNet(compact, 1, 20, 1, CompactEditorNet()), NetCheck::Ok);
    EXPECT_EQ(compact.m_lines.size(), 25);
    EXPECT_EQ(compact.m_calculationInfo, 10) << "the compact editor keeps no range";

    ASSERT_EQ(ApplyNet(record, 5, 60, 5, MovingAverageDialogNet()), NetCheck::Ok);
    EXPECT_EQ(record.m_lines.size(), 12);
    EXPECT_EQ(record.m_lines[3].m_drawType, 0) << "the dialog's net is built anew";
    // The start lies above the end. The refusal must come before any line is touched, so the 12
    // lines of the net before it remain.
    EXPECT_EQ(ApplyNet(record, 60, 5, 5, ObjectsPageNet()), NetCheck::StartNotBelowEnd);
    EXPECT_EQ(record.m_lines.size(), 12) << "a refused net changes nothing";

    // An end of 0 marks the range as unset. The defaults 5, 60 and 2 then replace all three
    // values, even though a start of 10 and a step of 3 are stored.
    CProperty_INDICA unset;
    unset.m_calculationInfo = 10;
    unset.m_calculationType = 0;
    unset.m_calculationValue1 = 3;
    EXPECT_EQ(ShownNetRange(unset).start, 5);
    EXPECT_EQ(ShownNetRange(unset).end, 60);
    EXPECT_EQ(ShownNetRange(unset).step, 2);
}

// The rows hold indices into the record's list of base values, filtered by the type shown. Adding
// and deleting change both, and the indices must still point to the right values afterwards.
TEST(IndicatorCore, BaseValueRowsUpdateAnEqualValueOfTheShownTypeAndKeepTheirRowsInStep)
{
    const auto base = [](int type, double value, COLORREF colour = 0x7F7F7F) {
        Basis b;
        b.m_type = type;
        b.m_value = value;
        b.m_color = colour;
        return b;
    };
    // Of these four, the values at 0 and 2 have type 0, so row 1 must lead to index 2. The 30 at
    // index 3 has another type and must not be taken for the 30 at index 0.
    QList<Basis> bases = {base(0, 30), base(1, 70), base(0, 50), base(2, 30)};
    CBaseValueRows rows;
    rows.Fill(bases, 0);
    ASSERT_EQ(rows.RowCount(), 2);
    EXPECT_EQ(rows.IndexOfRow(1), 2);

    // A line at 30 exists: adding 30 as a line updates it; as an upper zone it adds one.
    CBaseValueRows::AddResult added = rows.Add(bases, base(2, 30, 0x00FF00), 0);
    // The last argument of Add, the type shown, outranks the type inside the new value. So the 2
    // is ignored, the line at index 0 takes the new colour, and it keeps type 0.
    EXPECT_EQ(added.added, CBaseValueRows::Added::Updated);
    EXPECT_EQ(added.index, 0);
    EXPECT_EQ(bases[0].m_color, COLORREF(0x00FF00));
    EXPECT_EQ(bases[0].m_type, 0);
    // A second view of the same list, filtered on type 1. It holds only the 70, so 30 is new
    // there: it goes to the end at index 4, appears as row 1 and receives type 1 despite the 0
    // passed in.
    CBaseValueRows upper;
    upper.Fill(bases, 1);
    added = upper.Add(bases, base(0, 30), 1);
    EXPECT_EQ(added.added, CBaseValueRows::Added::Appended);
    EXPECT_EQ(added.index, 4);
    EXPECT_EQ(added.row, 1);
    EXPECT_EQ(bases[4].m_type, 1);

    // Deleting the first line: the second row now shows the moved third base value.
    CBaseValueRows::DeleteResult deleted = rows.Delete(bases, 0);
    EXPECT_EQ(deleted.removedRow, 0);
    EXPECT_EQ(deleted.nextRow, 0);
    ASSERT_EQ(rows.RowCount(), 1);
    // The 50 has moved from index 2 to 1 in the list, and the remaining row has to follow it. Left
    // at 2, it would show a value of another type.
    EXPECT_EQ(rows.IndexOfRow(0), 1);
    EXPECT_EQ(bases[1].m_value, 50.0);
    EXPECT_EQ(bases.size(), 4) << "the other types keep their values";
    // Delete takes the index in the list, not the row: 1 is the 50, shown in row 0.
    deleted = rows.Delete(bases, 1);
    EXPECT_EQ(deleted.nextRow, -1) << "no row is left to show";

    // Twenty at the most; the page refuses even an update then, the dialogs a new one only.
    QList<Basis> full;
    // Fills the list to its limit with the values 0, 1, 2 and so on, so 3 is a value already
    // present and 99 a new one.
    for (int i = 0; i < kMostBaseValues; ++i)
        full.append(base(0, i));
    CBaseValueRows fullRows;
    fullRows.Fill(full, 0);
    EXPECT_EQ(fullRows.Add(full, base(0, 3), 0).added, CBaseValueRows::Added::Full);
    EXPECT_EQ(fullRows.Add(full, base(0, 3), 0, CBaseValueRows::FullRule::RefuseNewOnly).added,
              CBaseValueRows::Added::Updated);
    EXPECT_EQ(fullRows.Add(full, base(0, 99), 0, CBaseValueRows::FullRule::RefuseNewOnly).added,
              CBaseValueRows::Added::Full);
    EXPECT_EQ(full.size(), kMostBaseValues);
    // The single-page object dialog appends past twenty.
    EXPECT_EQ(fullRows.Add(full, base(0, 99), 0, CBaseValueRows::FullRule::Unlimited).added,
              CBaseValueRows::Added::Appended);
    EXPECT_EQ(full.size(), kMostBaseValues + 1);
    // Base values read with three decimals. The no-value mark DBL_MAX gives an empty text instead
    // of a very long number.
    EXPECT_EQ(BaseValueText(12.5), QStringLiteral("12.500"));
    EXPECT_EQ(BaseValueText(DBL_MAX), QString());
}

// After a deletion some row has to be selected, and the screens disagree on which. The two rules
// differ only for a row in the middle.
TEST(IndicatorCore, BaseValueRowsOfAllTypesShowTheFollowingRowAfterADeletionByRule)
{
    // Deleting row 2 of four selects row 1 under Before. Under Following it selects row 2, which
    // now holds the former row 3. For the last row, both end on row 2, the new last one.
    struct Case {
        const char* name;
        CBaseValueRows::NextRow next;
        int deleted; // of four base values, every one a row
        int nextRow;
    } cases[] = {
        {"page, the first", CBaseValueRows::NextRow::Before, 0, 0},
        {"page, a middle one", CBaseValueRows::NextRow::Before, 2, 1},
        {"page, the last", CBaseValueRows::NextRow::Before, 3, 2},
        {"dialogs, the first", CBaseValueRows::NextRow::Following, 0, 0},
        {"dialogs, a middle one", CBaseValueRows::NextRow::Following, 2, 2},
        {"dialogs, the last", CBaseValueRows::NextRow::Following, 3, 2},
    };
    for (const Case& c : cases) {
        QList<Basis> bases(4);
        for (int i = 0; i < 4; ++i) {
            // The types run 0, 1, 2, 0, so a filter on one type could not give four rows. With
            // kAllTypes the row number equals the index.
            bases[i].m_type = i % 3;
            bases[i].m_value = 10 * i;
        }
        CBaseValueRows rows;
        rows.Fill(bases, CBaseValueRows::kAllTypes);
        ASSERT_EQ(rows.RowCount(), 4) << c.name << ": every type has its row";
        const CBaseValueRows::DeleteResult result = rows.Delete(bases, c.deleted, c.next);
        EXPECT_EQ(result.removedRow, c.deleted) << c.name;
        EXPECT_EQ(result.nextRow, c.nextRow) << c.name;
        EXPECT_EQ(rows.RowCount(), 3) << c.name;
    }
    // With a single value there is nothing left to select, and the answer must be -1, not row 0.
    QList<Basis> one(1);
    CBaseValueRows only;
    only.Fill(one, CBaseValueRows::kAllTypes);
    EXPECT_EQ(only.Delete(one, 0, CBaseValueRows::NextRow::Following).nextRow, -1) << "no row left";
}

// Which volume controls are enabled depends on the draw type, the condition, the one-tick flag and
// the screen. The same type and condition can give opposite answers on two screens.
TEST(IndicatorCore, VolumeControlsByRuleTypeAndCondition)
{
    // The last four fields are optional. An empty one expects the rule to give no answer for that
    // control, which is not the same as false.
    struct Case {
        const char* name;
        VolumeRule rule;
        int type;
        int condition;
        bool oneTick;
        bool risingFalling;
        bool unchanged;
        std::optional<bool> condition_, line, drawType, gradient;
    };
    // For bars without a condition, the page disables the unchanged control and enables the
    // gradient, whereas the compact dialog enables the unchanged control and says nothing of the
    // gradient. The frame rule gives no answer for the condition.
    const Case cases[] = {
        {"page bars without condition", VolumeRule::ObjectsPage, 0, 0, false, false, false, true, false, false, true},
        {"page bars on the close", VolumeRule::ObjectsPage, 0, 2, false, true, false, true, false, false, true},
        {"page bars on the open, one tick", VolumeRule::ObjectsPage, 0, 1, true, false, true, true, false, false, true},
        {"page line", VolumeRule::ObjectsPage, 1, 2, false, false, false, false, true, {}, false},
        {"page contour", VolumeRule::ObjectsPage, 2, 0, false, false, true, false, false, {}, false},
        {"dialog bars without condition", VolumeRule::CompactDialog, 0, 0, false, false, true, true, false, false, {}},
        {"dialog bars on the open", VolumeRule::CompactDialog, 0, 1, false, false, false, true, false, false, {}},
        {"dialog line", VolumeRule::CompactDialog, 1, 2, false, false, false, false, true, {}, false},
        {"frame bars on the close", VolumeRule::CompactFrame, 0, 2, false, true, false, {}, false, false, {}},
        {"frame dots", VolumeRule::CompactFrame, 3, 0, false, false, false, {}, true, {}, false},
    };
    for (const Case& c : cases) {
        const VolumeControls got = VolumeControlStates(c.type, c.condition, c.oneTick, c.rule);
        EXPECT_EQ(got.risingFalling, c.risingFalling) << c.name;
        EXPECT_EQ(got.unchanged, c.unchanged) << c.name;
        EXPECT_EQ(got.condition, c.condition_) << c.name;
        EXPECT_EQ(got.line, c.line) << c.name;
        EXPECT_EQ(got.drawType, c.drawType) << c.name;
        EXPECT_EQ(got.gradient, c.gradient) << c.name;
    }
}

// Several edits may be pending before the chart is updated. This merges the level pending so far
// with the code of the next edit, where -1 means nothing is pending.
TEST(IndicatorCore, ChangeLevelsByRule)
{
    struct Case {
        ChangeLevelRule rule;
        int pending;
        int code;
        int expected;
    };
    // On the objects page code 1 raises the pending level by one, 2 to 3 and 5 to 6, and -1 clears
    // it. When 2 meets 4, the result is 2 in either order. RaiseOnly keeps the larger of the two,
    // so there -1 cannot clear a pending 2.
    const Case cases[] = {
        {ChangeLevelRule::ObjectsPage, -1, 0, 0}, {ChangeLevelRule::ObjectsPage, 2, 1, 3},
        {ChangeLevelRule::ObjectsPage, 4, 2, 2},  {ChangeLevelRule::ObjectsPage, 2, 4, 2},
        {ChangeLevelRule::ObjectsPage, 5, 1, 6},  {ChangeLevelRule::ObjectsPage, 3, -1, -1},
        {ChangeLevelRule::RaiseOnly, -1, 0, 0},   {ChangeLevelRule::RaiseOnly, 2, 0, 2},
        {ChangeLevelRule::RaiseOnly, 0, 2, 2},    {ChangeLevelRule::RaiseOnly, 2, -1, 2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MergeChangeLevel(c.rule, c.pending, c.code), c.expected)
            << int(c.rule) << ": " << c.pending << " with " << c.code;
}

// ---- The moving-average dialog's period texts and net spans, a line list row's target and
// the draw types' defaults, the base lines without limit.

TEST(IndicatorCore, PeriodTextsNetSpansAndTheBaseLinesWithoutLimit)
{
    // Leading zeros are accepted, but zeros alone count as Zero and an empty text as Empty, each
    // apart from NotDigits. A sign, a decimal point, a leading space or the letter O in "2O" is
    // not a digit.
    const std::pair<const char*, PeriodText> texts[] = {
        {"20", PeriodText::Ok},        {"007", PeriodText::Ok},      {"", PeriodText::Empty},
        {"0", PeriodText::Zero},       {"000", PeriodText::Zero},    {"-5", PeriodText::NotDigits},
        {"2O", PeriodText::NotDigits}, {"1.5", PeriodText::NotDigits}, {" 5", PeriodText::NotDigits},
    };
    for (const auto& [text, expected] : texts)
        EXPECT_EQ(CheckPeriodText(QString::fromLatin1(text)), expected) << text;

    // One range before and after clamping. The inputs are 64 bits wide, since a typed end such as
    // 3000000000 does not fit into a signed 32-bit number.
    struct Span {
        const char* name;
        NetRule rule;
        qint64 start, end, step;
        NetSpan expected;
    };
    // The dialog holds the start to 0 to 20, the end to at most 1000 and the step to at most 100,
    // so even a start of 30 comes down to 20. Negative values become 0. The page passes the same
    // numbers through unchanged.
    const Span spans[] = {
        {"dialog within its spins", MovingAverageDialogNet(), 5, 60, 2, {5, 60, 2}},
        {"dialog past its spins", MovingAverageDialogNet(), 30, 3000000000LL, 500, {20, 1000, 100}},
        {"dialog below them", MovingAverageDialogNet(), -4, -1, -2, {0, 0, 0}},
        {"page unclamped", ObjectsPageNet(), 30, 3000000000LL, 500, {30, 3000000000LL, 500}},
    };
    for (const Span& c : spans)
        EXPECT_EQ(ClampNet(c.start, c.end, c.step, c.rule), c.expected) << c.name;
    // A typed net of millions of lines is held to its spins: at most 1001 lines.
    EXPECT_EQ(NetLines(0, 5000000, 1, MovingAverageDialogNet()).size(), 1001);

    // The type is left at its default. The values must count as type 0 here, or the new row below
    // would not come after all of them.
    QList<Basis> bases;
    for (int i = 0; i < kMostBaseValues; ++i) {
        Basis b;
        b.m_value = i;
        bases.append(b);
    }
    CBaseValueRows rows;
    rows.Fill(bases, 0);
    Basis extra;
    extra.m_value = 99;
    // With the Unlimited rule a full list still takes a new value; it becomes the row directly
    // after the existing ones.
    const CBaseValueRows::AddResult added = rows.Add(bases, extra, 0, CBaseValueRows::FullRule::Unlimited);
    EXPECT_EQ(added.added, CBaseValueRows::Added::Appended);
    EXPECT_EQ(added.row, kMostBaseValues);
    EXPECT_EQ(bases.size(), kMostBaseValues + 1);
}

// A row of the line list is turned into the set of fields it edits, so one piece of code can serve
// a line and the signal line alike.
TEST(IndicatorCore, ALineListRowTargetsItsLineOrTheSignalLineAndDrawTypesBringTheirDefaults)
{
    CProperty_INDICA one;
    one.m_lines.resize(1);
    CProperty_INDICA two;
    two.m_lines.resize(2);
    struct Case {
        const char* name;
        CProperty_INDICA* record;
        int row;
        bool found;
        bool signal;
    };
    // A record with exactly one line has a second row for its signal line; with two lines, row 1
    // is simply the second line. A row past the end, a negative row or a missing record gives no
    // target.
    const Case cases[] = {
        {"one line, its row", &one, 0, true, false}, {"one line, the Signal row", &one, 1, true, true},
        {"one line, past the rows", &one, 2, false, false}, {"two lines, the second", &two, 1, true, false},
        {"two lines, past them", &two, 2, false, false},  {"a negative row", &two, -1, false, false},
        {"no record", nullptr, 0, false, false},
    };
    for (const Case& c : cases) {
        const std::optional<LineTarget> target = LineTargetOfRow(c.record, c.row);
        ASSERT_EQ(target.has_value(), c.found) << c.name;
        if (target)
            EXPECT_EQ(target->signal, c.signal) << c.name;
    }
    // The signal row's settings are the signal line's fields.
    LineTarget signal = *LineTargetOfRow(&one, 1);
    *signal.yValue = 1;
    *signal.bar2 = 0x123456;
    // The target points into the record, so the writes made through it must be found in the signal
    // fields. The record's only line must not change.
    EXPECT_EQ(one.m_signalSetting15, 1);
    EXPECT_EQ(one.m_signalSetting12, 0x123456);
    EXPECT_EQ(one.m_lines[0].m_lineValue3, 0);

    // The value 7 in this table means "left alone", as the fields are preset to it before the
    // defaults are applied.
    struct Defaults {
        int drawType;
        qint32 option, option2, colourBase, bar1, bar2, barBase;
    };
    // Draw types 0 and 3 set the option alone. Type 1 adds two bar colours and a bar base of 0.
    // Types 2, 6 and 9 put the two colours into the option fields instead, and 2 and 9 also set
    // the colour base to 1.
    const Defaults defaults[] = {
        {0, 1, 7, 7, 7, 7, 7},           {1, 1, 7, 7, 0x0000FF, 0xFF0000, 0}, {2, 0x0000FF, 0xFF0000, 1, 7, 7, 7},
        {3, 1, 7, 7, 7, 7, 7},           {6, 0x0000FF, 0xFF0000, 7, 7, 7, 7}, {9, 0x0000FF, 0xFF0000, 1, 7, 7, 7},
    };
    for (const Defaults& d : defaults) {
        indicator_core::Line line;
        // Presets all six fields to a value that no default uses, so a field changed by mistake
        // stands out.
        line.m_subType = line.m_subType2 = line.m_subType4 = line.m_subType5 = 7;
        line.m_lineValue1 = line.m_lineValue2 = 7;
        ApplyDrawTypeDefaults(TargetOfLine(line), d.drawType);
        EXPECT_EQ(line.m_subType, d.option) << d.drawType;
        EXPECT_EQ(line.m_subType2, d.option2) << d.drawType;
        EXPECT_EQ(line.m_lineValue1, d.colourBase) << d.drawType;
        EXPECT_EQ(line.m_subType4, d.bar1) << d.drawType;
        EXPECT_EQ(line.m_subType5, d.bar2) << d.drawType;
        EXPECT_EQ(line.m_lineValue2, d.barBase) << d.drawType;
    }
}

} // namespace indicator_core_test
