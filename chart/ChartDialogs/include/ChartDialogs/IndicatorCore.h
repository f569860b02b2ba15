#pragma once

#include "ChartDialogs/PropertyINDICA.h"
#include "ChartKernel/DBSubRecord.h"

#include "platform/Export.h"
#include "platform/WinTypes.h"

#include <QList>
#include <QString>

#include <optional>

// The rules every indicator editor of the chart dialogs shares: the objects page, the compact
// indicator dialogs and the chart objects' property dialogs. Each rule is one function or
// class here; where the editors differ, the difference is a parameter named for it, so that
// an editor picks its variant and never copies the rule.
namespace indicator_core {

// ---- Change levels: what the chart has to redo after an edit.

enum class ChangeLevelRule {
    // The objects page's merge: 1 moves, 2 settings, 3 both, 4 additions, deletions and
    // resets, 5 data, 6 both 1 and 5, by the page's table (a pending 4 is replaced by the
    // next code other than 0, a pending 1 or 2 absorbs 4).
    ObjectsPage,
    // The compact dialogs: a level only rises (0 only from nothing pending), never falls.
    RaiseOnly,
};
// The pending level (-1 none) merged with code.
KAVRA_EXPORT int MergeChangeLevel(ChangeLevelRule rule, int pending, int code);

// ---- The pen rule: a dashed or dotted pen is one pixel wide.

constexpr int kSolidStyle = 0;
constexpr int kDottedStyle = 2;
constexpr int kHiddenStyle = 5;

// A style other than solid and hidden.
KAVRA_EXPORT bool IsPatternedStyle(int style);

struct Pen {
    int style = kSolidStyle;
    int width = 1;
    bool operator==(const Pen&) const = default;
};
enum class PenEdit { Style, Width };
struct PenCorrection {
    Pen pen;
    // The other combo has to show the corrected part.
    bool widthForced = false;
    bool styleForced = false;
};
// The pen after its style or its width was chosen: a patterned style with a width of 2 or
// more takes width 1 when the style was chosen and turns solid when the width was.
KAVRA_EXPORT PenCorrection CorrectPen(PenEdit edit, int style, int width);

// Whether a new style makes the chart calculate the object again.
enum class PenRecalcRule {
    ObjectsPage,   // a line going to or from hidden; the signal line leaving hidden
    CompactEditor, // only the signal line leaving hidden
};
enum class PenTarget { Line, SignalLine };
KAVRA_EXPORT bool StyleChangeNeedsRecalc(PenRecalcRule rule, PenTarget target, int oldStyle, int newStyle);

// ---- Placeholders in line names: a variable's name between two "%" signs.

// The most characters a list row of the objects page shows.
constexpr int kRowTextLength = 99;
constexpr int kNoLengthLimit = -1;

struct PlaceholderVariable {
    QString name;
    int type = 0;                // 0 whole, 1 real, 2 moving-average method, 3 price field
    std::optional<double> value; // none: the name is known but has no value to show
};
// Where the values of the placeholders come from: the item's definition, or the object's
// own variables (paired with the definition's by position; the names and types are always
// the definition's).
enum class PlaceholderValues { Definition, Record };
KAVRA_EXPORT QList<PlaceholderVariable> PlaceholderVariables(const QList<CDBSubINDICA_VAR>& definition,
                                                             const QList<CProperty_FORMULA_Param>& record,
                                                             PlaceholderValues values);

// A variable's value as a name shows it: the whole part ("%d"), two decimals, or the
// method or price-field name at the whole part; none for a type or index without a text.
KAVRA_EXPORT std::optional<QString> VariableText(int type, double value);
// The whole part of a value, none outside the int range (DBL_MAX, the "no value" mark).
KAVRA_EXPORT std::optional<int> WholePart(double value);

struct Expansion {
    QString text;
    bool expanded = false;  // the template holds placeholders in even count (two characters or more)
    bool matched = false;   // at least one placeholder named a variable
};
// Every "%name%" that names a variable (without regard to case) is replaced by its value's
// text, a "%%" that names none by "%"; other placeholders stay. A template shorter than two
// characters, without "%" or with an odd count of them is returned as it is. The text is cut
// to maxLength characters (kNoLengthLimit: never).
KAVRA_EXPORT Expansion ExpandPlaceholders(const QString& text, const QList<PlaceholderVariable>& variables,
                                          int maxLength = kRowTextLength);

// ---- The moving-average period list (the grid of "가격이동평균", "거래량이동평균" and
// "이평그물지표"): one row per line, the period in the line's name.

using Line = CProperty_INDICA::CProperty_INDICA_SubDB;

constexpr COLORREF kFillerColour = 0xA9A9A9;
constexpr int kAverageRows = 10;
constexpr int kThicknessChoices = 5; // "0" to "4"; 4 a dotted line

// A line's thickness choice: hidden 0, patterned 4, solid width - 1 at most 3.
KAVRA_EXPORT int ThicknessIndex(int style, int width);
// The pen of a thickness choice: 0 to 3 solid of width choice + 1, 4 dotted of width 1; none
// for another choice.
KAVRA_EXPORT std::optional<Pen> PenOfThicknessIndex(int index);

struct PeriodRow {
    bool drawn = false;
    QString period;
    COLORREF colour = kFillerColour;
    int thickness = 0;
    bool yValue = false;
    bool operator==(const PeriodRow&) const = default;
};
KAVRA_EXPORT PeriodRow RowOfLine(const Line& line);
// A row that has no line yet: not drawn, "0", grey.
KAVRA_EXPORT PeriodRow FillerRow();
// A line standing for such a row: "0", grey, hidden, width 1.
KAVRA_EXPORT Line FillerLine();
// The rows of an average: kAverageRows for the price and volume averages, one per line for
// the ribbon.
KAVRA_EXPORT QList<PeriodRow> PeriodRows(const CProperty_INDICA& record);
KAVRA_EXPORT bool IsAverageFamily(const QString& name);
// The two averages of ten rows ("가격이동평균", "거래량이동평균").
KAVRA_EXPORT bool IsTenRowAverage(const QString& name);
KAVRA_EXPORT bool IsRibbon(const QString& name);
// Appends filler lines until row has a line; false (nothing appended) for a row beyond
// what a grid can name (0 to 65535).
KAVRA_EXPORT bool AppendFillerLines(CProperty_INDICA& record, int row);

// The preset buttons "2개" ... "10개".
enum class PresetRule {
    // The page and the compact editor: every line 1 pixel; the "20" row shows choice 1 and
    // "2개" also every row after it.
    ObjectsPage,
    // The moving-average dialog: the line of 20 is 2 pixels and its row shows choice 1.
    MovingAverageDialog,
    // The chart object's moving-average dialog: every line 1 pixel; "2개" red and blue
    // instead of the table's first two colours.
    ObjectDialog,
};
struct Preset {
    QList<PeriodRow> rows; // always kAverageRows
    QList<Line> lines;     // the drawn rows' lines
};
// The presets of 2, 3, 4, 5, 7 and 10 averages; none for another count.
KAVRA_EXPORT std::optional<Preset> AveragePreset(int count, PresetRule rule);
KAVRA_EXPORT COLORREF PresetColour(int row);

// The ribbon's "갱신": periods start, start + step ... with their colours and pens.
struct NetRule {
    enum class Count {
        Fixed25, // always 25 lines, those past the end hidden
        ToEnd,   // (end - start) / step + 1 lines, all drawn
    };
    Count count = Count::Fixed25;
    QList<COLORREF> accents; // every fifth line in turn
    bool cycleAccents = false;
    bool storesRange = true;     // start, end and step go into the record
    bool keepsLines = true;      // 25 lines kept and rewritten in place
    bool clampsToSpins = false;  // start 0-20, end 0-1000, step 0-100 first
};
KAVRA_EXPORT NetRule ObjectsPageNet();
KAVRA_EXPORT NetRule CompactEditorNet();
KAVRA_EXPORT NetRule MovingAverageDialogNet();
KAVRA_EXPORT NetRule ObjectDialogNet();

enum class NetCheck { Ok, StartNotBelowEnd, StepBelowOne };
KAVRA_EXPORT NetCheck CheckNet(qint64 start, qint64 end, qint64 step);
// "시작값이 종료값보다 클수 없습니다", "중가값이 0보다 적을수 없습니다"; empty for Ok.
KAVRA_EXPORT QString NetMessage(NetCheck check);

struct NetLine {
    qint64 period = 0;
    COLORREF colour = kFillerColour;
    Pen pen;
    bool operator==(const NetLine&) const = default;
};
// The net's lines (none when the check fails).
KAVRA_EXPORT QList<NetLine> NetLines(qint64 start, qint64 end, qint64 step, const NetRule& rule);
// Builds the net into the record's lines (and its range where the rule stores it); the
// check's result, the record unchanged unless Ok.
KAVRA_EXPORT NetCheck ApplyNet(CProperty_INDICA& record, qint64 start, qint64 end, qint64 step, const NetRule& rule);
// The ribbon's range as its edits show it: 5, 60 and 2 while the end or the step is not
// above 0.
struct NetRange {
    int start = 5;
    int end = 60;
    int step = 2;
};
KAVRA_EXPORT NetRange ShownNetRange(const CProperty_INDICA& record);

// ---- The moving-average dialog's period list and net.

// A period typed into a row of the period list: taken only when it is digits and not 0.
enum class PeriodText { Ok, Empty, NotDigits, Zero };
KAVRA_EXPORT PeriodText CheckPeriodText(const QString& text);

// The net's start, end and step, held to the ranges of their spins (start 0-20, end 0-1000,
// step 0-100) where the rule asks it.
struct NetSpan {
    qint64 start = 0;
    qint64 end = 0;
    qint64 step = 0;
    bool operator==(const NetSpan&) const = default;
};
KAVRA_EXPORT NetSpan ClampNet(qint64 start, qint64 end, qint64 step, const NetRule& rule);

// ---- A line's settings, or the signal line's, which mean the same: a one-line indicator
// lists its signal line as a second row "Signal".

struct LineTarget {
    COLORREF* colour = nullptr;
    qint32* style = nullptr;
    qint32* width = nullptr;
    qint32* drawType = nullptr;
    qint32* option = nullptr;  // fill flag, marker form or first colour, by draw type
    qint32* option2 = nullptr; // second colour
    qint32* bar1 = nullptr;    // the bars' rising and falling colours (draw type 1)
    qint32* bar2 = nullptr;
    qint32* colourBase = nullptr;
    qint32* barColourBase = nullptr;
    qint32* yValue = nullptr;  // the Y-axis value mark (the row's check)
    bool signal = false;
};
KAVRA_EXPORT LineTarget TargetOfLine(Line& line);
KAVRA_EXPORT LineTarget TargetOfSignalLine(CProperty_INDICA& record);
// The target of row `row` of an indicator's line list: its line, or the signal line for
// row 1 of a one-line indicator; none for another row or without a record.
KAVRA_EXPORT std::optional<LineTarget> LineTargetOfRow(CProperty_INDICA* record, int row);
// What a newly chosen draw type starts with: red and blue (and oscillator base 1) for the
// two-colour types 2, 6 and 9, else the option 1; the bars' red and blue and bar base 0
// for type 1.
KAVRA_EXPORT void ApplyDrawTypeDefaults(const LineTarget& target, int drawType);

// ---- Base values: the list of one type ("선" 0, "과열" 1, "침체" 2) over an indicator's
// base values, each row mapped to its base value.

using Basis = CProperty_INDICA::CProperty_INDICA_Basis;

constexpr int kMostBaseValues = 20;

// "%.3f"; empty for the "no value" mark.
KAVRA_EXPORT QString BaseValueText(double value);
// A spread's multiplier as its edit shows it: "%.4f" without its trailing zeros and point.
KAVRA_EXPORT QString SpreadText(double value);

class KAVRA_EXPORT CBaseValueRows {
public:
    enum class FullRule {
        RefuseEveryAdd, // the objects page: at the most even an equal value is not updated
        RefuseNewOnly,  // an equal value is still updated
        Unlimited,      // the compact dialogs (the single-page dialog, the frame's base-line tab): no limit
    };
    enum class Added { Updated, Appended, Full };
    struct AddResult {
        Added added = Added::Full;
        int index = -1; // in the base values
        int row = -1;
    };
    struct DeleteResult {
        int removedRow = -1;
        int nextRow = -1; // the row to show, -1 for none
    };

    // Which row a deletion shows next: the one before the removed row (the objects page), or
    // the one that took its place, the one before only after the last row (the object
    // dialogs).
    enum class NextRow { Before, Following };
    // Fill's type for a list of every base value whatever its type (the object dialogs).
    static constexpr int kAllTypes = -1;

    // The rows of the base values of type (kAllTypes: of all), in their order.
    void Fill(const QList<Basis>& bases, int type);
    void Clear() { m_indices.clear(); }
    int RowCount() const { return int(m_indices.size()); }
    // The base value of a row, -1 for none.
    int IndexOfRow(int row) const;
    // The first row showing a base value, -1 for none.
    int RowOfIndex(int index) const;

    // Updates the first base value of the shown type equal to entry's value, else appends
    // entry (of the shown type) with a row of its own.
    AddResult Add(QList<Basis>& bases, Basis entry, int shownType, FullRule rule = FullRule::RefuseEveryAdd);
    // Removes the base value and its row; the later rows move up and keep showing theirs.
    DeleteResult Delete(QList<Basis>& bases, int index, NextRow next = NextRow::Before);
    void DeleteAll(QList<Basis>& bases);

private:
    QList<int> m_indices;
};

// ---- The volume's controls by its type ("막대" 0, "선" 1, "등고선" 2, "점" 3) and its
// colouring condition ("조건없음" 0, "당일시가(가격동일)" 1 ...).

enum class VolumeRule {
    ObjectsPage,   // bars with a condition; "등고선" keeps the unchanged row
    CompactDialog, // bars unless "당일시가"; also the condition combo
    CompactFrame,  // as the dialog, without the condition combo
};
struct VolumeControls {
    bool risingFalling = false; // the rising and falling colours and fills
    bool unchanged = false;     // the unchanged colours and fill
    std::optional<bool> condition; // the condition combo
    std::optional<bool> line;      // the line colour, style and width
    std::optional<bool> drawType;
    std::optional<bool> gradient;  // "입체 표시"
};
// On a one-tick chart "당일시가(가격동일)" counts as "조건없음" for the rows.
KAVRA_EXPORT VolumeControls VolumeControlStates(int type, int condition, bool oneTickChart, VolumeRule rule);

} // namespace indicator_core
