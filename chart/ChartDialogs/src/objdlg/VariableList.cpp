/*
 * Shows a logic's variables in a two-column name and value list and reads the edited values back.
 * Bind attaches the list control and must come first, Fill writes the parameters as text, and Save
 * turns the text into numbers again. Rows and parameters are matched by position alone, so Save
 * needs the same parameters in the order Fill had them. VariableValueText and VariableValueOfText
 * are the two directions of the conversion.
 */
#include "ChartDialogs/ObjectDialogParts.h"

#include "ChartDialogs/Dialog.h"
#include "ChartDialogs/ObjectDialogIds.h"

#include "ChartKernel/TextUtil.h"

#include "ChartWidgets/ListCtrlEx.h"

#include <QHeaderView>

#include <algorithm>

#include <cfloat>
#include <climits>
#include <cmath>

namespace object_dialog {

namespace {

// These are compared with the kind after ShownKind has mapped it. Other kinds are shown without
// decimals and read back untruncated.
constexpr int kWholeKind = 0;
constexpr int kRealKind = 1;
constexpr int kAverageKind = 2;

// The variable list as a template control: CListCtrlEx takes its row prefix first.
class CObjectVariableList : public CListCtrlEx {
public:
    explicit CObjectVariableList(QWidget* parent) : CListCtrlEx(QStringLiteral("Name"), parent) {}
};

// A strategy's kinds 4 and 5 are written as 0 and 1.
int ShownKind(int type, CVariableList::Kinds kinds)
{
    // In a strategy 5 becomes 1 and is shown with two decimals; elsewhere 5 stays 5.
    if (kinds == CVariableList::Kinds::Strategy && (type == 4 || type == 5))
        return type - 4;
    return type;
}

} // namespace

QString VariableValueText(int type, double value, CVariableList::Kinds kinds)
{
    const int kind = ShownKind(type, kinds);
    if (kind == kAverageKind) {
        const QStringList& names = CListCtrlEx::MovingAverageNames();
        // The value is an index into the average names: 1.9 picks entry 1. DBL_MAX and NaN fail
        // the range test and give an empty text, so this branch can stand before the check for
        // unset values.
        const double index = std::trunc(value);
        return index >= 0 && index < names.size() ? names[int(index)] : QString();
    }
    // No value set shows nothing rather than the 309 digits of the mark.
    if (value == DBL_MAX || !std::isfinite(value))
        return QString();
    // A real 12.5 reads "12.50"; a whole kind holding 2.7 is rounded to "3".
    return QString::asprintf(kind == kRealKind ? "%.2f" : "%.f", value);
}

// Expects a kind already mapped by ShownKind. An empty result means the text is no known average
// name, and the caller keeps its old value.
std::optional<double> VariableValueOfText(int type, const QString& text, CVariableList::WholeKind whole)
{
    if (type == kAverageKind) {
        const qsizetype index = CListCtrlEx::MovingAverageNames().indexOf(text);
        if (index < 0)
            return std::nullopt;
        return double(index);
    }
    // A text that is no number reads as 0, as the edits always did.
    const double number = GetLeadingNumber(text);
    // Truncates towards zero and holds the result within int: "-2.7" gives -2 and "3000000000"
    // gives 2147483647.
    if (type == kWholeKind && whole == CVariableList::WholeKind::Truncated)
        return std::clamp(std::trunc(number), double(INT_MIN), double(INT_MAX));
    return number;
}

void CVariableList::Bind(CDialog& dialog, Columns columns, Kinds kinds)
{
    m_kinds = kinds;
    m_list = dialog.BindDlgItem<CObjectVariableList>(object_dialog_ids::IDC_LOGIC_LIST_VARIABLE);
    if (!m_list)
        return;
    // The client width as the template places the list (the view lays itself out only once
    // shown).
    const int half = (m_list->width() - 2 * m_list->frameWidth()) / 2;
    // For a width of 202 and a frame of 1, half is 100: the columns get 105 and 93 in the NLine
    // layout, otherwise 97 and 103.
    const bool nLine = columns == Columns::NLine;
    m_list->InsertColumn(0, QStringLiteral("Name"), 0, nLine ? half + 5 : half - 3);
    m_list->InsertColumn(1, QStringLiteral("Value"), 0, nLine ? half - 7 : half + 3);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setAllColumnsShowFocus(true);
    m_list->SetListStatus(CListCtrlEx::LISTSTATUS_FIXED_NAMES);
    m_list->m_bValueInColumn1 = TRUE;
    m_list->SetEditLabels(TRUE);
    m_list->m_saMAType = CListCtrlEx::MovingAverageNames();
    m_list->m_hChangeListener = dialog.GetSafeHwnd();
    m_list->InitCellMA_PRCCombo();
}

void CVariableList::Fill(std::span<const tagFuctionParam> variables)
{
    if (!m_list)
        return;
    m_list->DeleteAllItems();
    m_list->InitCellMA_PRCCombo();
    for (size_t i = 0; i < variables.size(); ++i) {
        const tagFuctionParam& variable = variables[i];
        const int row = m_list->InsertItem(int(i), variable.strName);
        m_list->SetItemText(row, 1, VariableValueText(variable.nType, variable.dValue, m_kinds));
        // Only average rows get the combo, whose names are the ones Save looks up.
        if (ShownKind(variable.nType, m_kinds) == kAverageKind)
            m_list->SetCellMA_PRCCombo(row, -1, 1);
    }
}

void CVariableList::Save(std::span<tagFuctionParam> variables, WholeKind whole) const
{
    if (!m_list)
        return;
    // A negative count would turn into a huge size_t, so it is raised to 0 before the cast.
    const size_t rows = size_t(std::max(m_list->GetItemCount(), 0));
    for (size_t i = 0; i < variables.size() && i < rows; ++i) {
        tagFuctionParam& variable = variables[i];
        const int kind = ShownKind(variable.nType, m_kinds);
        if (const std::optional<double> value = VariableValueOfText(kind, m_list->GetItemText(int(i), 1), whole))
            variable.dValue = *value;
    }
}

QString CVariableList::ValueText(int row) const
{
    return m_list && row >= 0 && row < m_list->GetItemCount() ? m_list->GetItemText(row, 1) : QString();
}

} // namespace object_dialog
