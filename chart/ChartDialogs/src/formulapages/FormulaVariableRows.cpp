/*
 * Moves formula variables between the records and the rows of a page's variable list, and from a
 * strategy's variables to the calculator's parameters. A list is bound, set up once with its
 * columns, then filled by ShowVariableRows and read back by VariablesOfRows or
 * StrategyVariablesOfRows. Moving-average and price variables hold the index of a name as their
 * value, so writing and reading depend on the same name lists in the same order. Strategy lists
 * differ by three range columns and by six types instead of four.
 */
#include "formulapages/FormulaVariableRows.h"

#include "formulapages/FormulaPageRules.h"

#include "ChartDialogs/Dialog.h"
#include "ChartDialogs/VarListItem.h"

#include "ChartKernel/TextUtil.h"

#include "ChartWidgets/ListCtrlEx.h"

#include "FormulaCalc/CalculatorTypes.h"

#include <QAbstractItemView>

#include <cmath>

namespace formula_pages {

// Fixes the first constructor argument of CListCtrlEx, so that the list can be made from a parent
// alone; MakeVariableList names this class as the type to bind.
class CFormulaVariableList : public CListCtrlEx {
public:
    explicit CFormulaVariableList(QWidget* parent) : CListCtrlEx(QStringLiteral("Name"), parent) {}
};

namespace {

// Types are positions in CListCtrlEx::VariableTypeNames. These two hold in the list of four and in
// the list of six, and their value cell shows a name instead of a number.
constexpr int kAverageType = 2;
constexpr int kPriceType = 3;

// Looks at the first columns cells only, and a cell holding just a blank counts as filled. Callers
// pass 3, so a strategy row with nothing but range values is taken as empty.
bool RowIsEmpty(const CListCtrlEx& list, int row, int columns)
{
    for (int column = 0; column < columns; ++column) {
        if (!list.GetItemText(row, column).isEmpty())
            return false;
    }
    return true;
}

// Gives -1 for a text that is no type name; VariableValueOfText then reads the value as a plain
// number.
int TypeOfText(const QString& text, bool six)
{
    return int(CListCtrlEx::VariableTypeNames(six).indexOf(text));
}

} // namespace

// The row must already be in its final place, because the mark is kept by row number. Rows from
// kCellTableRows on get no mark.
void MarkValueChoice(CListCtrlEx& list, int row, int type)
{
    if (row >= CListCtrlEx::kCellTableRows)
        return;
    if (type == kAverageType)
        list.SetCellMA_PRCCombo(row, 2, 1);
    else if (type == kPriceType)
        list.SetCellMA_PRCCombo(row, 2, 0);
}

CListCtrlEx* MakeVariableList(CDialog& page, unsigned id)
{
    return page.BindDlgItem<CFormulaVariableList>(id);
}

void SetUpVariableList(CListCtrlEx& list, bool strategy)
{
    // The widths are taken from the list's present size, so it needs its geometry first. With w =
    // 348 the six strategy columns add up to 328 and the three others to 330, which leaves a small
    // margin at the right.
    const int w = list.width() - 2 * list.frameWidth();
    if (strategy) {
        list.InsertColumn(0, QStringLiteral("변수명"), 0, w / 6 + 19);
        list.InsertColumn(1, QStringLiteral("타입"), 0, w / 6 - 4);
        list.InsertColumn(2, QStringLiteral("설정값"), 0, w / 6 - 5);
        list.InsertColumn(3, QStringLiteral("시작"), 0, w / 6 - 10);
        list.InsertColumn(4, QStringLiteral("종료"), 0, w / 6 - 10);
        list.InsertColumn(5, QStringLiteral("증감"), 0, w / 6 - 10);
    } else {
        list.InsertColumn(0, QStringLiteral("변수명"), 0, w / 3);
        list.InsertColumn(1, QStringLiteral("타입"), 0, w / 3 - 18);
        list.InsertColumn(2, QStringLiteral("설정값"), 0, w / 3);
    }
    list.setSelectionBehavior(QAbstractItemView::SelectRows);
    list.setSelectionMode(QAbstractItemView::ExtendedSelection);
    list.setAllColumnsShowFocus(true);
    list.m_nTypeColumn = 1;
    // Has to agree with the flag the row readers pass to TypeOfText, or the last two type names
    // would not be recognised.
    list.m_bSixTypes = strategy ? TRUE : FALSE;
    list.m_bAddRow = TRUE;
    list.SetEditLabels(TRUE);
    list.SetLBtnDownOrDbClk(0);
    list.m_saMAType = CListCtrlEx::MovingAverageNames();
    list.m_saPriceType = CListCtrlEx::PriceNames();
}

void ResetVariableRows(CListCtrlEx& list, const VarRowWriter& write)
{
    if (write) {
        list.DeleteAllItems();
        for (int row = 0; row < chart_dialogs::kEmptyVarListRows; ++row)
            write(row, L"", L"", L"");
    } else {
        chart_dialogs::ResetVarListItems(list);
    }
    // Runs after the rows are replaced and before MarkValueChoice marks new ones, so no row
    // inherits the name choice of an earlier item.
    list.InitCellMA_PRCCombo();
}

QString VariableValueText(int type, double value)
{
    if (type == kAverageType || type == kPriceType) {
        const QStringList& names = type == kAverageType ? CListCtrlEx::MovingAverageNames() : CListCtrlEx::PriceNames();
        // The range test is made on the double, so a huge value or NaN gives an empty text instead
        // of a bad cast. A value of 2.9 shows name 2.
        const double index = std::trunc(value);
        return index >= 0 && index < names.size() ? names[int(index)] : QString();
    }
    if (!std::isfinite(value))
        return QString();
    // The cell keeps only what it shows: 3.14159 becomes "3.14" as type 1 and "3" as type 0, and
    // that is what is read back.
    return QString::asprintf(type == 1 || type == 5 ? "%.2f" : "%.f", value);
}

double VariableValueOfText(int type, const QString& text)
{
    if (type == kAverageType)
        return double(CListCtrlEx::MovingAverageNames().indexOf(text));
    if (type == kPriceType)
        return double(CListCtrlEx::PriceNames().indexOf(text));
    return GetLeadingNumber(text);
}

void ShowVariableRows(CListCtrlEx& list, const QList<CDBSubINDICA_VAR>& variables, const VarRowWriter& write)
{
    ResetVariableRows(list, write);
    int row = 0;
    for (const CDBSubINDICA_VAR& variable : variables) {
        // The type indexes the four names below, so this test also guards that access. Types 0, 5,
        // 2 fill rows 0 and 1, without a gap for the skipped one.
        if (variable.m_type < 0 || variable.m_type > kPriceType)
            continue;
        const std::wstring name = variable.m_name.toStdWString();
        const std::wstring value = VariableValueText(variable.m_type, variable.m_value).toStdWString();
        const std::wstring type = CListCtrlEx::VariableTypeNames(false)[variable.m_type].toStdWString();
        if (write)
            write(row, name.c_str(), value.c_str(), type.c_str());
        else
            chart_dialogs::SetVarListItem(list, row, name.c_str(), value.c_str(), type.c_str());
        MarkValueChoice(list, row, variable.m_type);
        ++row;
    }
}

// Blank rows between filled ones are dropped, so the variables close up while keeping their order.
QList<CDBSubINDICA_VAR> VariablesOfRows(const CListCtrlEx& list)
{
    QList<CDBSubINDICA_VAR> variables;
    for (int row = 0; row < list.GetItemCount(); ++row) {
        if (RowIsEmpty(list, row, 3))
            continue;
        CDBSubINDICA_VAR variable;
        variable.m_name = list.GetItemText(row, 0);
        variable.m_type = TypeOfText(list.GetItemText(row, 1), false);
        variable.m_value = VariableValueOfText(variable.m_type, list.GetItemText(row, 2));
        variables.append(variable);
    }
    return variables;
}

QList<CDBSubOPTIMIZE_VAR> StrategyVariablesOfRows(const CListCtrlEx& list)
{
    QList<CDBSubOPTIMIZE_VAR> variables;
    for (int row = 0; row < list.GetItemCount(); ++row) {
        if (RowIsEmpty(list, row, 3))
            continue;
        CDBSubOPTIMIZE_VAR variable;
        variable.m_name = list.GetItemText(row, 0);
        variable.m_type = TypeOfText(list.GetItemText(row, 1), true);
        variable.m_value = VariableValueOfText(variable.m_type, list.GetItemText(row, 2));
        // A moving-average or price kind has no range.
        if (variable.m_type != kAverageType && variable.m_type != kPriceType) {
            variable.m_startValue = GetLeadingNumber(list.GetItemText(row, 3));
            variable.m_endValue = GetLeadingNumber(list.GetItemText(row, 4));
            variable.m_increment = GetLeadingNumber(list.GetItemText(row, 5));
        }
        variables.append(variable);
    }
    return variables;
}

// Uses the same test as the two readers, so the count equals the number of variables they would
// return.
int FilledVariableRows(const CListCtrlEx& list)
{
    int count = 0;
    for (int row = 0; row < list.GetItemCount(); ++row)
        count += RowIsEmpty(list, row, 3) ? 0 : 1;
    return count;
}

QList<tagFuctionParam> StrategyParams(const QList<CDBSubOPTIMIZE_VAR>& variables)
{
    QList<tagFuctionParam> params;
    for (const CDBSubOPTIMIZE_VAR& variable : variables) {
        if (params.size() == kMaxFormulaVariables)
            break;
        tagFuctionParam param;
        param.strName = variable.m_name;
        param.nType = variable.m_type;
        param.dValue = variable.m_value;
        param.dStart = variable.m_startValue;
        param.dEnd = variable.m_endValue;
        param.dIncrement = variable.m_increment;
        params.append(param);
    }
    return params;
}

} // namespace formula_pages
