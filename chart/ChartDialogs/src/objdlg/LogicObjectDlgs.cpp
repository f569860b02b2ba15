// The strategy, signal, region and pattern dialogs.
#include "ChartDialogs/LogicObjectDlgs.h"

#include "compact/CompactControls.h"

#include "ChartKernel/ChartMessages.h"
#include "ChartKernel/MarkSymbols.h"
#include "ChartKernel/TextUtil.h"

#include "ChartWidgets/ColourPicker.h"
#include "ChartWidgets/ListCtrlEx.h"
#include "ChartWidgets/RectStyleComboBox.h"
#include "ChartWidgets/RegionDrawComboBox.h"
#include "ChartWidgets/SignalTypeComboBox.h"

#include "platform/MessageBox.h"
#include "platform/PreTranslateChain.h"

#include <QKeyEvent>

#include <algorithm>

using namespace logic_dialog_ids;
using object_dialog_ids::IDC_LOGIC_CHECK_TITLE;

namespace logic_dialog {

namespace {

// An nType of 2 marks a variable whose list text is a name rather than a number, so it is saved as
// the index of that name and skips the numeric range check.
constexpr int kAverageKind = 2;
// Caps the span that UsedVariables hands out, so it must not exceed the length of the FuncParam
// and Vars arrays. The dialogs clamp their counts to the same 10.
constexpr int kVariableRoom = 10;

// The order matters because the combo index itself is what the records keep: 0 is Up, 1 is Down
// and 2 is Bottom. CObjectOptimizeDlg adds the same three texts on its own, so a change here has
// to be made there too.
const QStringList& PositionNames()
{
    static const QStringList names{QStringLiteral("Up"), QStringLiteral("Down"), QStringLiteral("Bottom")};
    return names;
}

// Clearing first keeps a second fill from doubling the items. A position outside 0 to 2 leaves the
// combo without a selection, and the save methods then keep the stored position because they test
// currentIndex() >= 0.
void FillPositions(QComboBox* combo, int position)
{
    if (!combo)
        return;
    combo->clear();
    combo->addItems(PositionNames());
    combo->setCurrentIndex(position);
}

} // namespace

QString CaptionWithName(const QString& caption, const QString& name)
{
    return QStringLiteral("%1(%2)").arg(caption, name);
}

// Checks and writes one row at a time, so when row 2 is refused, rows 0 and 1 are already in the
// record. A refusal shows a message and returns false; an empty span returns true.
bool SaveCheckedVariables(QWidget* owner, const object_dialog::CVariableList& list,
                          std::span<tagFuctionParam> variables)
{
    // Row n of the list stands for variables[n], so the span must be the one the list was filled
    // from.
    for (size_t row = 0; row < variables.size(); ++row) {
        tagFuctionParam& variable = variables[row];
        const QString text = list.ValueText(int(row));
        if (text.isEmpty()) {
            MessageBox(owner, QStringLiteral("변수값을 입력하세요"), QString());
            return false;
        }
        if (variable.nType == kAverageKind) {
            // A name outside the eleven kinds keeps the kind the variable had.
            if (const auto index = object_dialog::VariableValueOfText(variable.nType, text))
                variable.dValue = *index;
            continue;
        }
        // Both ends are excluded: 0.5 and 999.9 pass, 0 and 1000 are refused. Writing the test as
        // a negated range also refuses a NaN, which would slip through a test for <= 0 or >= 1000.
        const double value = GetLeadingNumber(text);
        if (!(value > 0.0 && value < 1000.0)) {
            MessageBox(owner, QStringLiteral("유효한 변수값을 입력하세요"), QString());
            return false;
        }
        variable.dValue = value;
    }
    return true;
}

// Unlike object_dialog::SwallowEnterAndEscape, the filter answers true for Escape alone, so Enter
// goes on to the dialog.
void SwallowEscapeOnly(CDialog& dialog)
{
    CPreTranslateChain::Register(&dialog, [](QWidget*, QEvent* event, CPreTranslateChain::Pass pass) {
        if (pass != CPreTranslateChain::Pass::Input)
            return false;
        // Qt sends ShortcutOverride ahead of KeyPress for the same key, so both are caught. The
        // test must also stay before the cast, which is valid only because both types arrive as
        // QKeyEvent.
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)
            return false;
        return static_cast<const QKeyEvent*>(event)->key() == Qt::Key_Escape;
    });
}

// The variables in use, at most the record's room.
template <class Array> std::span<tagFuctionParam> UsedVariables(Array& vars, int count)
{
    // A count of -1 gives an empty span and 14 gives 10 entries; without the clamp a negative
    // count would turn into a huge size_t. The span views the record's own array, so writes
    // through it change the record.
    return std::span<tagFuctionParam>(std::data(vars), size_t(std::clamp(count, 0, kVariableRoom)));
}

} // namespace logic_dialog

using logic_dialog::UsedVariables;

// ---- Strategy

namespace {

// The position in this array is the index into m_Logic.Formula: the buy exit radio is entry 1 and
// edits Formula[1]. Reordering the ids would make the radios edit the wrong lines.
constexpr UINT kLineRadios[4] = {IDC_OPTIMIZE_RADIO_BUY_ENTER, IDC_OPTIMIZE_RADIO_BUY_EXIT,
                                 IDC_OPTIMIZE_RADIO_SELL_ENTER, IDC_OPTIMIZE_RADIO_SELL_EXIT};

// Call it once per dialog, after the window has its caption, because it wraps whatever title is
// there. A second call would append the name again, as in "Title(name)(name)".
void InitObjectFrame(CDialog& dialog, const QString& name)
{
    logic_dialog::SwallowEscapeOnly(dialog);
    dialog.setWindowTitle(logic_dialog::CaptionWithName(dialog.windowTitle(), name));
}

} // namespace

CObjectOptimizeDlg::CObjectOptimizeDlg(QWidget* parent) : CObjectDialog<CDialog>(IDD_OBJECT_OPTIMIZE, parent) {}

// The controls are bound first because InitLogicProperty and ShowLine skip null pointers, so a
// control bound after they ran would stay unfilled.
BOOL CObjectOptimizeDlg::OnInitDialog()
{
    m_colour = BindDlgItem<CColourPicker>(IDC_OBJECT_COLOUR);
    m_mark = BindDlgItem<CSignalTypeComboBox>(IDC_OBJECT_COMBO_MARK);
    m_position = BindDlgItem<QComboBox>(IDC_OBJECT_COMBO_POS);
    compact::MakeRadioGroup(*this, kLineRadios);
    // Side 0 leaves only the buy lines selectable and side 1 only the sell lines. With any other
    // value all four radios stay enabled.
    if (m_nTradeSide == 0) {
        compact::EnableItem(*this, IDC_OPTIMIZE_RADIO_SELL_ENTER, false);
        compact::EnableItem(*this, IDC_OPTIMIZE_RADIO_SELL_EXIT, false);
    } else if (m_nTradeSide == 1) {
        compact::EnableItem(*this, IDC_OPTIMIZE_RADIO_BUY_ENTER, false);
        compact::EnableItem(*this, IDC_OPTIMIZE_RADIO_BUY_EXIT, false);
        // The current line has to move along with the radios, or edits would go to a buy line
        // whose radio is disabled.
        m_nCurLine = tagOptimizeLogic::SHORT_ENTRY;
    }
    CObjectDialog<CDialog>::OnInitDialog();
    InitObjectFrame(*this, m_Logic.strLogicName);
    auto* self = this;
    // The activated signal comes from a user's choice and not from setCurrentIndex, so ShowLine
    // can refill the combos without writing back. The choice is stored at once, under the line
    // that is current at that moment, so switching to another line does not lose it.
    if (m_mark) {
        QObject::connect(m_mark, &QComboBox::activated, this, [self] {
            self->m_Logic.Formula[self->m_nCurLine].nSubInfo2 = int(self->m_mark->GetCurSignalStyle());
        });
    }
    if (m_position) {
        QObject::connect(m_position, &QComboBox::activated, this, [self](int index) {
            self->m_Logic.Formula[self->m_nCurLine].nSubInfo3 = index;
        });
    }
    return TRUE;
}

void CObjectOptimizeDlg::InitLogicProperty()
{
    // ShowLine, OnCloseUp and the handlers index Formula with this value unchecked, so it is
    // brought into 0 to 3 before the first use.
    m_nCurLine = std::clamp(m_nCurLine, 0, 3);
    if (m_mark)
        m_mark->SetDefaultSignalStyles(object_dialog::kPenItemHeight);
    // The items have to be in place before ShowLine selects one; selecting in an empty combo would
    // leave it without a selection.
    if (m_position) {
        m_position->clear();
        m_position->addItems({QStringLiteral("Up"), QStringLiteral("Down"), QStringLiteral("Bottom")});
    }
    ShowLine();
    compact::SetRadioIndex(*this, kLineRadios, m_nTradeSide == 1 ? 2 : 0);
    compact::SetChecked(*this, IDC_OBJECT_CHECK_NAME, m_Logic.nShowSignalName != 0);
    compact::SetChecked(*this, IDC_LOGIC_CHECK_TITLE, m_Logic.nShowTitle != 0);
    // The clamped count is written back to the record, so that CheckBeforeSave later walks the
    // same rows that are filled here. A stored 14 becomes 10.
    m_Logic.nParamCount = object_dialog::ClampCount(m_Logic.nParamCount, 10);
    m_variables.Fill(UsedVariables(m_Logic.FuncParam, m_Logic.nParamCount));
}

// Copies the current formula line into the controls: nSubInfo1 is the colour, nSubInfo2 the mark
// and nSubInfo3 the position. It does not save the line shown before, so edits must already be in
// the record when it runs.
void CObjectOptimizeDlg::ShowLine()
{
    const tagOptimizeFormula& line = m_Logic.Formula[m_nCurLine];
    if (m_colour)
        m_colour->SetColour(COLORREF(line.nSubInfo1));
    if (m_mark)
        m_mark->SetCurSignalStyle(DWORD(line.nSubInfo2));
    if (m_position)
        m_position->setCurrentIndex(line.nSubInfo3);
}

// A line radio is turned into its offset in kLineRadios, and m_nCurLine must change before
// ShowLine reads it. For the sell enter radio the offset is 2, so Formula[2] is shown. Other ids
// go to the base class.
void CObjectOptimizeDlg::OnDialogCommand(UINT id)
{
    const auto* radio = std::find(std::begin(kLineRadios), std::end(kLineRadios), id);
    if (radio == std::end(kLineRadios)) {
        CObjectDialog<CDialog>::OnDialogCommand(id);
        return;
    }
    m_nCurLine = int(radio - std::begin(kLineRadios));
    ShowLine();
}

// The picked colour goes into the current line right away, as the mark and position do, so that it
// survives a switch to another line.
void CObjectOptimizeDlg::OnCloseUp(COLORREF colour, UINT id)
{
    if (id == IDC_OBJECT_COLOUR)
        m_Logic.Formula[m_nCurLine].nSubInfo1 = int(colour);
}

// Reads the controls for the current line only, since the other lines took their edits as they
// were made. A combo without a selection leaves its field alone. The variables come last, so a
// refused one returns false with the other fields already updated.
bool CObjectOptimizeDlg::CheckBeforeSave()
{
    m_Logic.nShowTitle = compact::IsChecked(*this, IDC_LOGIC_CHECK_TITLE);
    tagOptimizeFormula& line = m_Logic.Formula[m_nCurLine];
    if (m_colour)
        line.nSubInfo1 = int(m_colour->GetColour());
    if (m_mark && m_mark->currentIndex() >= 0)
        line.nSubInfo2 = int(m_mark->GetCurSignalStyle());
    if (m_position && m_position->currentIndex() >= 0)
        line.nSubInfo3 = m_position->currentIndex();
    m_Logic.nShowSignalName = compact::IsChecked(*this, IDC_OBJECT_CHECK_NAME);
    return logic_dialog::SaveCheckedVariables(this, m_variables, UsedVariables(m_Logic.FuncParam, m_Logic.nParamCount));
}

UINT CObjectOptimizeDlg::ApplyMessage() const
{
    return WM_CHART_OPTIMIZE_APPLY;
}

// ---- Signal

CObjectSignalDlg::CObjectSignalDlg(QWidget* parent) : CObjectDialog<CDialog>(IDD_OBJECT_SIGNAL, parent) {}

// With a single line to edit, no handlers are connected here; the mark and position stay in their
// combos until CheckBeforeSave reads them.
BOOL CObjectSignalDlg::OnInitDialog()
{
    m_colour = BindDlgItem<CColourPicker>(IDC_OBJECT_COLOUR);
    m_mark = BindDlgItem<CSignalTypeComboBox>(IDC_OBJECT_COMBO_MARK);
    m_position = BindDlgItem<QComboBox>(IDC_OBJECT_COMBO_POS);
    CObjectDialog<CDialog>::OnInitDialog();
    InitObjectFrame(*this, m_Signal.strName);
    return TRUE;
}

// Each list is filled before its stored value is selected. The clamped nVarCount stays in the
// record, so the save covers the rows shown.
void CObjectSignalDlg::InitLogicProperty()
{
    if (m_colour)
        m_colour->SetColour(m_Signal.crColor);
    if (m_mark) {
        m_mark->SetDefaultSignalStyles(object_dialog::kPenItemHeight);
        m_mark->SetCurSignalStyle(DWORD(m_Signal.nSignalStyle));
    }
    logic_dialog::FillPositions(m_position, m_Signal.nPosition);
    compact::SetChecked(*this, IDC_OBJECT_CHECK_NAME, m_Signal.bShowName != 0);
    compact::SetChecked(*this, IDC_LOGIC_CHECK_TITLE, m_Signal.bShowTitle != 0);
    m_Signal.nVarCount = object_dialog::ClampCount(m_Signal.nVarCount, 10);
    m_variables.Fill(UsedVariables(m_Signal.Vars, m_Signal.nVarCount));
}

// The return value is that of the variable check alone. The title, colour, mark, position and name
// fields are written before it, even when it returns false.
bool CObjectSignalDlg::CheckBeforeSave()
{
    m_Signal.bShowTitle = compact::IsChecked(*this, IDC_LOGIC_CHECK_TITLE);
    if (m_colour)
        m_Signal.crColor = m_colour->GetColour();
    if (m_mark && m_mark->currentIndex() >= 0)
        m_Signal.nSignalStyle = int(m_mark->GetCurSignalStyle());
    if (m_position && m_position->currentIndex() >= 0)
        m_Signal.nPosition = m_position->currentIndex();
    m_Signal.bShowName = compact::IsChecked(*this, IDC_OBJECT_CHECK_NAME);
    return logic_dialog::SaveCheckedVariables(this, m_variables, UsedVariables(m_Signal.Vars, m_Signal.nVarCount));
}

UINT CObjectSignalDlg::ApplyMessage() const
{
    return WM_CHART_SIGNAL_APPLY;
}

// ---- Region

CObjectRegionDlg::CObjectRegionDlg(QWidget* parent) : CObjectDialog<CDialog>(IDD_OBJECT_REGION, parent) {}

BOOL CObjectRegionDlg::OnInitDialog()
{
    m_colour = BindDlgItem<CColourPicker>(IDC_OBJECT_COLOUR);
    m_rect = BindDlgItem<CRectStyleComboBox>(IDC_OBJECT_COMBO_RECT);
    m_draw = BindDlgItem<CRegionDrawComboBox>(IDC_OBJECT_COMBO_MARK);
    CObjectDialog<CDialog>::OnInitDialog();
    InitObjectFrame(*this, m_Region.strName);
    return TRUE;
}

// Style() and Width() may give null, so each picker is tested before it is filled, and filled
// before the stored value is selected.
void CObjectRegionDlg::InitLogicProperty()
{
    if (m_colour)
        m_colour->SetColour(m_Region.crColor);
    // A stored value outside a picker's list leaves that picker as it was.
    if (CLineStyleComboBox* style = m_line.Style()) {
        style->SetDefaultLineStyles(1, object_dialog::kPenItemHeight);
        style->SetCurLineStyle(DWORD(m_Region.nLineStyle));
    }
    if (CLineThickComboBox* width = m_line.Width()) {
        width->SetDefaultLineThicks(object_dialog::kPenItemHeight);
        width->SetCurLineThick(m_Region.nLineWidth);
    }
    if (m_rect) {
        m_rect->SetDefaultRectStyles(object_dialog::kPenItemHeight);
        m_rect->SetCurRectStyle(DWORD(m_Region.nRectStyle));
    }
    if (m_draw) {
        m_draw->SetDefaultDrawTypes(object_dialog::kPenItemHeight);
        m_draw->SetCurDrawType(m_Region.nDrawType);
    }
    compact::SetChecked(*this, IDC_OBJECT_CHECK_NAME, m_Region.bShowName != 0);
    compact::SetChecked(*this, IDC_LOGIC_CHECK_TITLE, m_Region.bShowTitle != 0);
    m_Region.nVarCount = object_dialog::ClampCount(m_Region.nVarCount, 10);
    m_variables.Fill(UsedVariables(m_Region.Vars, m_Region.nVarCount));
}

// The width counts as chosen when its thickness is 0 or more, while the other pickers are tested
// by currentIndex(). As in the signal dialog, a refused variable returns false after these fields
// are written.
bool CObjectRegionDlg::CheckBeforeSave()
{
    m_Region.bShowTitle = compact::IsChecked(*this, IDC_LOGIC_CHECK_TITLE);
    if (m_colour)
        m_Region.crColor = m_colour->GetColour();
    // A picker without a selection leaves its field.
    if (CLineThickComboBox* width = m_line.Width(); width && width->GetCurLineThick() >= 0)
        m_Region.nLineWidth = width->GetCurLineThick();
    if (CLineStyleComboBox* style = m_line.Style(); style && style->currentIndex() >= 0)
        m_Region.nLineStyle = int(style->GetCurLineStyle());
    if (m_rect && m_rect->currentIndex() >= 0)
        m_Region.nRectStyle = int(m_rect->GetCurRectStyle());
    if (m_draw && m_draw->currentIndex() >= 0)
        m_Region.nDrawType = m_draw->GetCurDrawType();
    m_Region.bShowName = compact::IsChecked(*this, IDC_OBJECT_CHECK_NAME);
    return logic_dialog::SaveCheckedVariables(this, m_variables, UsedVariables(m_Region.Vars, m_Region.nVarCount));
}

UINT CObjectRegionDlg::ApplyMessage() const
{
    return WM_CHART_REGION_APPLY;
}

// ---- Pattern

CObjectPatternDlg::CObjectPatternDlg(QWidget* parent) : CObjectDialog<CDialog>(IDD_OBJECT_PATTERN, parent) {}

// The mark is bound as a plain QComboBox here, because its items are the symbol texts that
// InitLogicProperty adds.
BOOL CObjectPatternDlg::OnInitDialog()
{
    m_colour = BindDlgItem<CColourPicker>(IDC_OBJECT_COLOUR);
    m_mark = BindDlgItem<QComboBox>(IDC_OBJECT_COMBO_MARK);
    m_position = BindDlgItem<QComboBox>(IDC_OBJECT_COMBO_POS);
    CObjectDialog<CDialog>::OnInitDialog();
    InitObjectFrame(*this, m_Pattern.strName);
    return TRUE;
}

void CObjectPatternDlg::InitLogicProperty()
{
    if (m_colour)
        m_colour->SetColour(m_Pattern.crColor);
    if (m_mark) {
        m_mark->clear();
        // Items are added in symbol order, so the combo index equals the symbol number and nMark
        // can be selected and saved without a lookup.
        for (int i = 0; i < CHART_MARK_SYMBOL_COUNT; ++i)
            m_mark->addItem(GetChartMarkSymbol(i));
        m_mark->setCurrentIndex(m_Pattern.nMark);
    }
    logic_dialog::FillPositions(m_position, m_Pattern.nPosition);
    compact::SetChecked(*this, IDC_OBJECT_CHECK_NAME, m_Pattern.bShowName != 0);
    compact::SetChecked(*this, IDC_LOGIC_CHECK_TITLE, m_Pattern.bShowTitle != 0);
}

// A pattern has no variables to check, so saving cannot be refused and this overrides
// SaveLogicProperty instead of CheckBeforeSave. A combo without a selection keeps the stored
// value.
void CObjectPatternDlg::SaveLogicProperty()
{
    m_Pattern.bShowTitle = compact::IsChecked(*this, IDC_LOGIC_CHECK_TITLE);
    if (m_colour)
        m_Pattern.crColor = m_colour->GetColour();
    if (m_mark && m_mark->currentIndex() >= 0)
        m_Pattern.nMark = m_mark->currentIndex();
    if (m_position && m_position->currentIndex() >= 0)
        m_Pattern.nPosition = m_position->currentIndex();
    m_Pattern.bShowName = compact::IsChecked(*this, IDC_OBJECT_CHECK_NAME);
}

UINT CObjectPatternDlg::ApplyMessage() const
{
    return WM_CHART_PATTERN_APPLY;
}
