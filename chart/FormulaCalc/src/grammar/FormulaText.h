#pragma once

#include <QString>

namespace formula {

// The text of a formula as the tokenizer reads it: lower case, the words "and" and "or"
// between blanks (or at a line break) turned into "&&" and "||", and every blank, tab and
// vertical tab removed. Line breaks stay: they separate tokens.
QString PrepareFormulaText(const QString& text);

} // namespace formula
