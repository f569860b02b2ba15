#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class CSheet;

// The check of formula or strategy texts before they are kept: each text as it is tested
// (trimmed, CR LF made LF, each "__nArg<i>" replaced by argument i in decimal, i from 0: the
// text the chart's graphs compute), then run in the sheet's analysis engine as drawing runs
// it: it must compile, end with an expression and give a series or a number over the bars.
// The interpreter's error goes to the script-error output. A text empty after trimming draws
// nothing and passes. The engine holds every run to its time and memory limits, so a text
// that loops or grows without end fails too; nothing waits for it.
QString PrepareFormula(const QString& text, const long* args, int count);

// Checks the prepared texts in order, stopping at the first that fails, and then calls
// `done` with its index, or -1 when every text passed: later, when the engine has answered
// (at once without a sheet). `owner` is the asking dialog; `alive` tells whether it still
// is when an answer comes (a dialog closed meanwhile gets no call).
void CheckFormulas(CSheet* sheet, const void* owner, const QStringList& texts, std::function<bool()> alive,
                   std::function<void(int failed)> done);
