#pragma once

// The tool strips' built-in tables: the drawing tools (0-3 trend-line commands, 4-68
// drawing tools, 69 the order line) and the function tools (100-155), their tool tips,
// bitmap ids and button ids, shared by the strips and the user tool-bar wizard.

#include "platform/Export.h"

#include <QString>

namespace tool_strip {

constexpr int kAnalCount = 70;        // 0-69; 69 "주문선" never gets a strip button
constexpr int kOrderLine = 69;
constexpr int kFuncFirst = 100;
constexpr int kFuncLast = 155;
constexpr int kButtonIdBase = 1100;   // a button's id is 1100 + tool id (function types included)
constexpr int kNextArrowId = 2100;
constexpr int kPrevArrowId = 2101;
constexpr int kNextArrowBmp = 28463;
constexpr int kPrevArrowBmp = 28464;
constexpr int kButtonSize = 20;

// The drawing tool's tool tip; empty outside 0-69.
KAVRA_EXPORT QString AnalToolName(int tool);
// The function tool's tool tip; empty outside 100-155.
KAVRA_EXPORT QString FuncToolName(int type);
// 28300 + t for 0-3, 28296 + 2t for 4-68, else -1 (the pressed image is + 1).
KAVRA_EXPORT int AnalToolBmpId(int tool);
// The function tool's bitmap (-1 for types without one); command is 1 for a one-state
// button, 0 for a two-state button (whose "on" image is the bitmap + 1).
KAVRA_EXPORT int FuncToolBmpId(int type, int& command);
// Whether the type is a two-state button: 104-110, 112-119, 128-131, 134-135, 139.
KAVRA_EXPORT bool IsToggleType(int type);
// Whether the function strip shows the type (not 133, not 140-152).
KAVRA_EXPORT bool OnFunctionStrip(int type);
// Function tools the owning control carries out (the others go to the chart window).
KAVRA_EXPORT bool IsControlFunction(int type);
// The images the user tool-bar wizard shows: the strip's, except four two-state types
// whose wizard rows show their own pictures.
KAVRA_EXPORT int WizardToolBmpId(int tool);
// Any tool id's name (drawing tools below 100, function types from 100); empty when none.
KAVRA_EXPORT QString ToolName(int tool);

} // namespace tool_strip
