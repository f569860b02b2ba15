#pragma once

// The control's own command table and the rows of its settings menu. Both are data so that
// the routing, the menu and their tests read the same rows.

#include "platform/Export.h"
#include "platform/WinTypes.h"

namespace chart_host {

enum class CtrlCommand {
    None,
    ConfigDialog,    // 32902, 32810, 32809: the configuration with the page in value (0, 8, 9)
    OrderSettings,   // 32828 "주문설정"
    TrendManager,    // 32811 "추세관리마법사"
    FormulaManager,  // 32910
    ToolBarToggle,   // 32816 "우측툴바보기"
    EventBarToggle,  // 32829 "이벤트바보기"
    ToolBarWizard,   // 32830 "툴바설정"
    ScrollBarWizard, // 32819 "하단바설정"
    TitleBarToggle,  // 32831 "타이틀바보기"
    ScrollBarToggle, // 32817 "하단툴바보기"
    WorkspaceWindow, // 32808 "등록및삭제"
    Workspace,       // 3300-3400: the saved workspace of index value
    BasicChart,      // 32899 "기본차트"
    DrawingTool,     // 10001-10079: drawing tool value
};

struct CtrlCommandRow {
    CtrlCommand action = CtrlCommand::None;
    // The configuration page, the workspace index or the drawing tool; -1 for none.
    int value = -1;
};

// The row of a command id; None for an id the control does not run itself.
KAVRA_EXPORT CtrlCommandRow FindCtrlCommand(UINT id);

// The workspace menu's first item and its saved workspaces' ids.
constexpr UINT kCmdWorkspaceWindow = 32808;
constexpr UINT kCmdWorkspaceFirst = 3300, kCmdWorkspaceLast = 3400;
constexpr UINT kCmdBasicChart = 32899;

// What decides whether a settings-menu row is there and whether it carries a check mark.
enum class SettingsRowKind {
    Plain,
    FxOrderOnly,   // only on a chart of FX orders
    Check,         // a check mark
    EventBarCheck, // a check mark, only when the control has an event bar
    Separator,
};

struct SettingsMenuRow {
    UINT id;
    const char* text;
    SettingsRowKind kind;
};

// The settings menu "환경설정" in its order.
inline constexpr SettingsMenuRow kSettingsMenuRows[] = {
    {32902, "환경설정", SettingsRowKind::Plain},
    {32828, "주문설정", SettingsRowKind::FxOrderOnly},
    {32810, "지표설정", SettingsRowKind::Plain},
    {32830, "툴바설정", SettingsRowKind::Plain},
    {32819, "하단바설정", SettingsRowKind::Plain},
    {0, "", SettingsRowKind::Separator},
    {32809, "기준선설정", SettingsRowKind::Plain},
    {32811, "추세관리마법사", SettingsRowKind::Plain},
    {0, "", SettingsRowKind::Separator},
    {32816, "우측툴바보기", SettingsRowKind::Check},
    {32829, "이벤트바보기", SettingsRowKind::EventBarCheck},
    {32831, "타이틀바보기", SettingsRowKind::Check},
    {32817, "하단툴바보기", SettingsRowKind::Check},
};

// The popup a frame of screen 5122 asks the control for instead of its own menu.
struct PlainMenuRow {
    UINT id;
    const char* text;
};
inline constexpr PlainMenuRow kInitEventMenuRows[] = {
    {32902, "환경설정"},
    {32810, "지표설정"},
    {32899, "기본차트"},
};

} // namespace chart_host
