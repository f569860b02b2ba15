#pragma once

#include "ChartDialogs/IndicatorCore.h"
#include "ChartDialogs/LogicIndicaDB.h"

#include "platform/Export.h"
#include "platform/WinTypes.h"

#include <QString>

#include <array>
#include <optional>
#include <span>

class CColourPicker;
class CDialog;
class CDrawTypeComboBox;
class CLineStyleComboBox;
class CLineThickComboBox;
class CListCtrlEx;
class CReportListCtrl;
class CSpinButtonCtrl;
class QComboBox;

// The pieces of the chart objects' property dialogs that every dialog of the family
// repeats, each once here: decimal places, the style and width guard, the draw type's
// option controls, the variable list and the base-value list with its editor. A piece
// binds the controls of its ids that the dialog's template holds and leaves the others.
namespace object_dialog {

using BaseArray = std::array<tagBaseParam, 20>;

// The height of a pen combo's entries.
constexpr int kPenItemHeight = 14;

// ---- Decimal places: the check "기본소수점" (-1, the chart's default), its edit and its
// spin (0 to 5).
class KAVRA_EXPORT CDecimalPlaces {
public:
    void Bind(CDialog& dialog);
    // -1 checks "기본소수점", disables the spin and shows "0"; another value clears the
    // check and shows it.
    void Show(int decimals);
    // -1 while checked, else the edit's text as a whole number.
    int Read() const;
    // The spin is enabled exactly while the check is clear.
    void OnCheck();

private:
    CDialog* m_dialog = nullptr;
    CSpinButtonCtrl* m_spin = nullptr;
};

// ---- The style and width guard: a style other than solid and no line is not stored with
// a width above 1. After the user picked a style (or a width) for a line, the stored width
// becomes 1 (or the stored style solid) when the two would meet, and the other combo shows
// it. The guard compares with the stored values, not with the other combo.
KAVRA_EXPORT void GuardPen(indicator_core::PenEdit edit, int picked, int& storedStyle, int& storedWidth,
                           CLineStyleComboBox* styleCombo, CLineThickComboBox* widthCombo);

// ---- The title: the check 25065 and the title-mode combo 1042, whose texts differ by
// dialog.
class KAVRA_EXPORT CTitleControls {
public:
    enum class Texts {
        Indicator,     // "SameMain", "NameVar" ...
        MovingAverage, // "기본차트처럼", "제목,값" ...
        Market,        // "기본처럼", "이름,변수" ...
    };
    void Bind(CDialog& dialog, Texts texts);
    // A mode outside the combo shows its first entry.
    void Show(int showTitle, int mode);
    // The mode stays without a selection.
    void Save(int& showTitle, int& mode) const;

private:
    CDialog* m_dialog = nullptr;
    QComboBox* m_mode = nullptr;
};

// ---- The line editor: colour 25056, style 25053 (0 to 5), width 25049 and draw type
// 17106 of one line.
class KAVRA_EXPORT CLineControls {
public:
    void Bind(CDialog& dialog);
    // The entries of the combos: the styles with no line, the widths, the draw types 0 to
    // lastDrawType.
    void Init(int lastDrawType);
    void Show(const tagLogicIndicaLine& line);
    // The colour, style, width and draw type shown; a combo without a selection leaves its
    // field.
    void Save(tagLogicIndicaLine& line) const;

    CColourPicker* Colour() const { return m_colour; }
    CLineStyleComboBox* Style() const { return m_style; }
    CLineThickComboBox* Width() const { return m_width; }
    CDrawTypeComboBox* DrawType() const { return m_drawType; }

private:
    CColourPicker* m_colour = nullptr;
    CLineStyleComboBox* m_style = nullptr;
    CLineThickComboBox* m_width = nullptr;
    CDrawTypeComboBox* m_drawType = nullptr;
};

// ---- The draw type's option controls: "Fill" for types 1 and 4, the rising and falling
// colours for 2 and 6, the marker shape for 3.
class KAVRA_EXPORT CDrawTypeOptions {
public:
    // Which label stands beside which picker for types 2 and 6: 25252 "상승" before the
    // pickers (most dialogs), or 25252 "하락" beside the falling and 25269 "상승" beside the
    // rising picker (the N-line dialog).
    enum class Labels { RisingFirst, FallingBeside };
    static constexpr int kMarkerCount = 5;

    void Bind(CDialog& dialog, Labels labels = Labels::RisingFirst);
    // The marker shapes, the pickers red (rising) and blue (falling), both fill checks set.
    void Init();
    // Shows the controls of the draw type and hides the others.
    void Show(int drawType);
    // Shows the line's draw type and fills its controls from its first two options.
    void Load(const tagLogicIndicaLine& line);
    // The controls of the line's draw type into its options; other types leave them.
    void Save(tagLogicIndicaLine& line) const;
    // The value the control of that id gives the line's first option (a fill check, the
    // rising picker, the marker combo), none for another control.
    std::optional<int> OptionOf(UINT id) const;

    CColourPicker* RisingPicker() const { return m_rising; }
    CColourPicker* FallingPicker() const { return m_falling; }
    QComboBox* MarkerCombo() const { return m_marker; }

private:
    CDialog* m_dialog = nullptr;
    Labels m_labels = Labels::RisingFirst;
    CColourPicker* m_rising = nullptr;
    CColourPicker* m_falling = nullptr;
    QComboBox* m_marker = nullptr;
};

// ---- The variable list: "Name" and "Value", the value edited in place; a moving-average
// kind shown and chosen by its name.
class KAVRA_EXPORT CVariableList {
public:
    // Column widths: "Name" half the client width less 3 and "Value" half plus 3, or (the
    // N-line dialog) half plus 5 and half less 7.
    enum class Columns { Standard, NLine };
    // How a value of kind 0 is read back: as a real number, or as a whole number (N-line).
    enum class WholeKind { AsReal, Truncated };
    // Which kinds are written as whole numbers and which with two decimals: 0 and 1
    // (indicators), or also 4 and 5 (strategies).
    enum class Kinds { Indicator, Strategy };

    void Bind(CDialog& dialog, Columns columns = Columns::Standard, Kinds kinds = Kinds::Indicator);
    // One row per variable: its name and its value's text; a moving-average kind's cell
    // becomes a list of the eleven kinds.
    void Fill(std::span<const tagFuctionParam> variables);
    // Every row's value text read back into its variable; a moving-average name that
    // matches none keeps the value.
    void Save(std::span<tagFuctionParam> variables, WholeKind whole = WholeKind::AsReal) const;
    // The value text of a row, empty for none.
    QString ValueText(int row) const;
    CListCtrlEx* List() const { return m_list; }

private:
    CListCtrlEx* m_list = nullptr;
    Kinds m_kinds = Kinds::Indicator;
};

// A variable's value as its row shows it: "%.f" for whole numbers, "%.2f" for real numbers,
// the kind's name for a moving-average kind (empty outside 0 to 10).
KAVRA_EXPORT QString VariableValueText(int type, double value, CVariableList::Kinds kinds = CVariableList::Kinds::Indicator);
// The value a row's text gives the variable; none keeps the old one.
KAVRA_EXPORT std::optional<double> VariableValueOfText(int type, const QString& text,
                                                       CVariableList::WholeKind whole = CVariableList::WholeKind::AsReal);

// ---- The base-value list (one row per base value, "%.3f") and its editor: the value, the
// kind radios "Line", "Upper", "Lower", colour, style (0 to 4), width and unit ("값",
// "현재%", "전체%").
class KAVRA_EXPORT CBaseValueEditor {
public:
    enum class Added { Updated, Appended, Refused };

    void Bind(CDialog& dialog);
    // The record's base values the editor edits (at most the array's room are used).
    void Attach(BaseArray& bases, int& count);
    // The list's column, the combos' entries and a new line in the editor.
    void Init();
    // The rows of the attached base values, the editor back to a new line.
    void Fill();
    // The editor shows a new line: "Line", 0x7F7F7F, solid, width 1, "값", no value.
    void ResetEditor();
    // A click on a row: nothing on no row or an empty list; else the row is selected and
    // shown.
    void OnClickRow(int row);
    // "◁": the editor's entry updates the first row of its value and kind, else is
    // appended; an empty value is told through chartWnd and nothing changes, and so is a
    // new value when the list is full.
    Added Add(HWND chartWnd);
    // "▷": removes the selected row; the next row (the one before, after the last) is shown.
    void Delete();
    // "Line" enables the style and width combos, "Upper" and "Lower" disable them.
    void OnKindRadio();
    // The guard on the selected base value's stored pen.
    void OnStylePicked();
    void OnWidthPicked();

    int SelectedBase() const { return m_nSelBase; } // test seam
    CReportListCtrl* List() const { return m_list; }

private:
    void ShowEntry(const tagBaseParam& entry);
    tagBaseParam EditorEntry(int kind) const;
    int CheckedKind() const;
    void SelectRow(int row);

    CDialog* m_dialog = nullptr;
    CReportListCtrl* m_list = nullptr;
    CColourPicker* m_colour = nullptr;
    CLineStyleComboBox* m_style = nullptr;
    CLineThickComboBox* m_width = nullptr;
    QComboBox* m_unit = nullptr;
    BaseArray* m_bases = nullptr;
    int* m_count = nullptr;
    int m_nSelBase = -1;
    indicator_core::CBaseValueRows m_rows;
};

} // namespace object_dialog
