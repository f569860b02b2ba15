#pragma once

#include <optional>

class CDialog;

// The decimal places of an indicator as the lines tab and the moving-average dialog show
// them: the check "기본소수점" (the default, -1), the up-down of 0 to 5 and its edit, which
// counts only while the check is off.
namespace mini_frame {

// The check on, the up-down off, the edit "0".
void InitDecimals(CDialog& dialog);
void ShowDecimals(CDialog& dialog, int decimals);
// After a click of the check: the up-down follows it; the places it stands for.
int ClickedDecimals(CDialog& dialog);
// The places typed into the edit; none while it is empty.
std::optional<int> TypedDecimals(const CDialog& dialog);

} // namespace mini_frame
