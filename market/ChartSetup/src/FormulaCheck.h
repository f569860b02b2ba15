#pragma once

#include "platform/WinTypes.h"

#include <QString>

class IScript;

// The check of a formula or strategy text before it is kept: the text as it is tested
// (trimmed, CR LF made LF, each "__nArg<i>" replaced by argument i in decimal, i from 0: the
// text the chart's graphs compute), then compiled in the sheet's analysis engine and run
// only when it compiles. The engine's Run answers 1 after a compile error (screens rely on
// that), so the compile step is what makes a syntax error fail the check. The engine holds
// every run to its time and memory limits, so a text that loops without end fails too.
QString PrepareFormula(const QString& text, const long* args, int count);
// False without an engine, when the text does not compile, or when running it raises.
bool CheckFormula(IScript* engine, HWND owner, const QString& text);
