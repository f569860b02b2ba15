#pragma once

#include "ChartKernel/DBSubOPTIMIZE.h"
#include "ChartKernel/DBSubRecord.h"

#include <QList>
#include <QString>

#include <functional>

class CDialog;
class CListCtrlEx;
struct tagFuctionParam;

// The variable lists of the strategy, signal, pattern, region and fill pages: columns
// "변수명", "타입", "설정값" (and for a strategy "시작", "종료", "증감"), rows to and from the
// records' variables.
namespace formula_pages {

// Binds the page's variable list control (null when the template has none).
CListCtrlEx* MakeVariableList(CDialog& page, unsigned id);

// Columns, grid lines, full-row selection and the in-place choices of the types (four, or
// six with the stepped ones) and of the moving-average and price names.
void SetUpVariableList(CListCtrlEx& list, bool strategy);
// Writes one row of a variable list: inserted at row, then its name, type and value (the
// value comes before the type among the arguments). A page that writes its rows itself
// hands its own; an empty writer writes through chart_dialogs::SetVarListItem.
using VarRowWriter = std::function<void(int row, const wchar_t* name, const wchar_t* value, const wchar_t* type)>;

// Empties the list (cell choices included) and writes the rows kept ready for input.
void ResetVariableRows(CListCtrlEx& list, const VarRowWriter& write = {});

// The text of a value in the list: "%.f" whole (0, 4), "%.2f" real (1, 5), the name of a
// moving-average kind (2) or price field (3).
QString VariableValueText(int type, double value);
// The value of a cell's text for a type: the index of the name for types 2 and 3 (-1 when
// it names none), otherwise the number the text starts with (0 when none).
double VariableValueOfText(int type, const QString& text);

// Shows the variables before the ready rows; a type outside 0-3 is not listed.
void ShowVariableRows(CListCtrlEx& list, const QList<CDBSubINDICA_VAR>& variables, const VarRowWriter& write = {});
// Marks the value cell of a moving-average (2) or price (3) row for its in-place choice of
// names; other types get none.
void MarkValueChoice(CListCtrlEx& list, int row, int type);

// The rows with any text, top to bottom.
QList<CDBSubINDICA_VAR> VariablesOfRows(const CListCtrlEx& list);
QList<CDBSubOPTIMIZE_VAR> StrategyVariablesOfRows(const CListCtrlEx& list);
// The number of rows with any text.
int FilledVariableRows(const CListCtrlEx& list);

// The calculator's parameters of a strategy's variables (the first ten).
QList<tagFuctionParam> StrategyParams(const QList<CDBSubOPTIMIZE_VAR>& variables);

} // namespace formula_pages
