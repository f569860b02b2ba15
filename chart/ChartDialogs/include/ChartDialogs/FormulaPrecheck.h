#pragma once

#include "platform/Export.h"

#include <QString>
#include <QStringList>

// The formula manager's checks that need no window: the syntax pre-check a page runs on a
// formula before the calculator parses it, and the parameter names a user function's name
// carries.
namespace formula_manager {

struct PrecheckResult {
    bool ok = true;
    QString message;      // empty when ok
    int milliseconds = 0; // how long the page shows the message
};

// The text the pre-check counts in: with a "//" anywhere, each line (split at line feeds)
// loses everything from its first "//" and the lines are joined without separator;
// without one every blank (U+0020) is removed.
KAVRA_EXPORT QString PrecheckText(const QString& formula);

// The pre-check: balanced brackets, an even number of double quotes, no ",," and no "..".
// A variable count of 10 or more, or else a base-line count of 20 or more, fails too; a
// negative count is not checked.
KAVRA_EXPORT PrecheckResult PrecheckFormula(const QString& formula, int variableCount = -1,
                                            int baseLineCount = -1);

// The parameter names of a function name such as "f(a, b)": the text after the first "("
// without ")" and blanks, split at ","; a name with neither "(" nor "," has none, and empty
// pieces are kept as the name gave them. At most maxCount names are returned.
KAVRA_EXPORT QStringList FunctionParameterNames(const QString& name, int maxCount = 10);

// The part of a function name before its first "(" (all of it without one).
KAVRA_EXPORT QString FunctionBaseName(const QString& name);

// The name rule of every page: a name whose file form differs from it (blanks at either
// end, one of : / * ? \ | < >), or that could leave its folder (".."), is refused.
KAVRA_EXPORT bool IsItemNameAllowed(const QString& name);

} // namespace formula_manager
