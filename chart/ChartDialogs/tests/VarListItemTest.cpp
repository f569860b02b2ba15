/*
 * Checks how rows are put into a signal's variable list and how that list is reset. The cases
 * insert rows through SetVarListItem into a real CListCtrlEx and compare the whole list as joined
 * text, so both cell order and row order count. Resetting is tested on an empty list and on one
 * that already holds rows.
 */
#include "ChartDialogs/VarListItem.h"

#include "ChartWidgets/ListCtrlEx.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {

// The signal page's variable list: name, type, setting.
struct VarList {
    // The columns run name, type, value, but SetVarListItem takes name, value, type; a swap of the
    // two shows up in Rows().
    VarList()
    {
        list.InsertColumn(0, QStringLiteral("변수명"));
        list.InsertColumn(1, QStringLiteral("타입"));
        list.InsertColumn(2, QStringLiteral("설정값"));
    }
    // Each row as "name|type|value".
    QStringList Rows() const
    {
        QStringList rows;
        for (int row = 0; row < list.GetItemCount(); ++row)
            rows << QStringList{list.GetItemText(row, 0), list.GetItemText(row, 1), list.GetItemText(row, 2)}.join(u'|');
        return rows;
    }
    CListCtrlEx list;
};

QStringList EmptyRows(int count)
{
    // "||" is how Rows() writes a row whose three cells are empty.
    return QStringList(count, QStringLiteral("||"));
}

} // namespace

TEST(VarListItem, TakesNameValueTypeAndShowsNameTypeValueAtTheRowItIsGiven)
{
    struct Insert {
        int row;
        const wchar_t* name;
        const wchar_t* value;
        const wchar_t* type;
    };
    struct Case {
        const char* name;
        QList<Insert> inserts;
        QStringList rows;
    };
    // The row number is an insert position. With A and B present, M at 1 gives A, M, B. Row 5 in a
    // list of one lands at index 1, while -1 leaves the list as it was.
    const Case cases[] = {
        {"one variable", {{0, L"Period", L"14", L"정수"}}, {"Period|정수|14"}},
        {"first row pushes the others down",
         {{0, L"A", L"1", L"정수"}, {1, L"B", L"2.5", L"실수"}, {0, L"C", L"종가", L"가격"}},
         {"C|가격|종가", "A|정수|1", "B|실수|2.5"}},
        {"between two rows", {{0, L"A", L"1", L"정수"}, {1, L"B", L"2", L"정수"}, {1, L"M", L"3", L"정수"}},
         {"A|정수|1", "M|정수|3", "B|정수|2"}},
        {"past the end appends", {{0, L"A", L"1", L"정수"}, {5, L"Z", L"9", L"정수"}}, {"A|정수|1", "Z|정수|9"}},
        {"negative row adds nothing", {{-1, L"A", L"1", L"정수"}}, {}},
        {"null texts are empty", {{0, nullptr, nullptr, L"정수"}}, {"|정수|"}},
        {"three empty texts", {{0, L"", L"", L""}}, {"||"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh list for each case, as the positions depend on what is already there.
        VarList vars;
        for (const Insert& i : c.inserts)
            chart_dialogs::SetVarListItem(vars.list, i.row, i.name, i.value, i.type);
        EXPECT_EQ(vars.Rows(), c.rows);
    }
}

TEST(VarListItem, ResettingLeavesExactlyTenEmptyRowsAndVariablesStandAboveThem)
{
    VarList vars;
    chart_dialogs::ResetVarListItems(vars.list);
    EXPECT_EQ(vars.Rows(), EmptyRows(10));

    // A loaded signal's variables go in at their places above the empty rows.
    chart_dialogs::SetVarListItem(vars.list, 0, L"Short", L"5", L"정수");
    chart_dialogs::SetVarListItem(vars.list, 1, L"Long", L"단순이평", L"이평");
    QStringList loaded{"Short|정수|5", "Long|이평|단순이평"};
    EXPECT_EQ(vars.Rows(), loaded + EmptyRows(10));

    // A new signal: whatever the list held, ten empty rows again.
    for (int row = 0; row < 15; ++row)
        chart_dialogs::SetVarListItem(vars.list, row, L"X", L"1", L"정수");
    chart_dialogs::ResetVarListItems(vars.list);
    EXPECT_EQ(vars.Rows(), EmptyRows(10));
}
