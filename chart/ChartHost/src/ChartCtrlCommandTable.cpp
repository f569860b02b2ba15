// The control's command table.
#include "ChartCtrlCommandTable.h"

namespace chart_host {

namespace {

struct CtrlTableRow {
    UINT id;
    CtrlCommand action;
    int value;
};

constexpr CtrlTableRow kCtrlTable[] = {
    {32902, CtrlCommand::ConfigDialog, 0},
    {32810, CtrlCommand::ConfigDialog, 8},
    {32809, CtrlCommand::ConfigDialog, 9},
    {32828, CtrlCommand::OrderSettings, -1},
    {32811, CtrlCommand::TrendManager, -1},
    {32910, CtrlCommand::FormulaManager, -1},
    {32816, CtrlCommand::ToolBarToggle, -1},
    {32829, CtrlCommand::EventBarToggle, -1},
    {32830, CtrlCommand::ToolBarWizard, -1},
    {32819, CtrlCommand::ScrollBarWizard, -1},
    {32831, CtrlCommand::TitleBarToggle, -1},
    {32817, CtrlCommand::ScrollBarToggle, -1},
    {kCmdWorkspaceWindow, CtrlCommand::WorkspaceWindow, -1},
    {kCmdBasicChart, CtrlCommand::BasicChart, -1},
};

} // namespace

CtrlCommandRow FindCtrlCommand(UINT id)
{
    // Both ends belong to the range: 3300 gives index 0, 3305 gives 5 and 3400 gives 100. The
    // ranges are tested before the table, so a table row with an id inside them would not be
    // reached.
    if (id >= kCmdWorkspaceFirst && id <= kCmdWorkspaceLast)
        return {CtrlCommand::Workspace, int(id - kCmdWorkspaceFirst)};
    // Tool numbers count from 0 as well: 10001 gives 0 and 10079 gives 78.
    if (id >= 10001 && id <= 10079)
        return {CtrlCommand::DrawingTool, int(id - 10001)};
    for (const CtrlTableRow& row : kCtrlTable)
        if (row.id == id)
            return {row.action, row.value};
    // The default row, None with -1, tells the caller that the id is unknown here.
    return {};
}

} // namespace chart_host
