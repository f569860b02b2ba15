#pragma once

#include "platform/WinTypes.h"

#include <array>

// The controls of the base-line page's template (25607), by line kind.
namespace base_line_page {

constexpr int kKindCount = 24;
// Kinds 20-23 are the user lines, with a name, a value and a ratio box of their own.
constexpr int kFirstUserKind = 20;
constexpr int kUserLineCount = 4;

// The shown box, the colour picker and the style combo of one line kind.
struct LineControls {
    UINT check;
    UINT colour;
    UINT style;
};

constexpr std::array<LineControls, kKindCount> kLineControls = {{
    {29040, 29041, 29042}, {29043, 29044, 29045}, {29046, 29047, 29048}, {29049, 29050, 29051}, // 전일
    {29055, 29056, 29057}, {29058, 29059, 29060}, {29061, 29062, 29063}, {29064, 29065, 29066}, // 당일
    {29052, 29053, 29054}, {29121, 29122, 29123}, {29067, 29068, 29069}, {29070, 29071, 29072},
    {29079, 29080, 29081}, {29082, 29083, 29084}, {29085, 29086, 29087}, {29076, 29077, 29078}, // Pivot
    {29073, 29074, 29075},
    {29091, 29092, 29093}, {29094, 29095, 29096}, {29088, 29089, 29090},                        // DeMark
    {29097, 29099, 29100}, {29103, 29105, 29106}, {29109, 29111, 29112}, {29115, 29117, 29118}, // user lines
}};

// The name edit, the value edit and the "비율" box of user line i (kind 20 + i).
struct UserControls {
    UINT name;
    UINT value;
    UINT ratio;
};

constexpr std::array<UserControls, kUserLineCount> kUserControls = {{
    {29098, 29101, 29102}, {29104, 29107, 29108}, {29110, 29113, 29114}, {29116, 29119, 29120},
}};

// The upper and lower price limits, which overseas markets do not have.
constexpr int kUpperLimitKind = 10;
constexpr int kLowerLimitKind = 11;

constexpr UINT IDC_BASELINE_ALARM_LINE = 29197;    // "알람라인 화면표시" (hidden)
constexpr UINT IDC_BASELINE_SHOW_VALUE = 29198;    // "수치표시"
constexpr UINT IDC_BASELINE_ALARM_MESSAGE = 29199; // "알람메세지 - 상향/하향돌파시"
// "좌측", "우측", "중앙": value positions 0, 1, 2.
constexpr std::array<UINT, 3> kPositionRadios = {29200, 29201, 29202};

} // namespace base_line_page
