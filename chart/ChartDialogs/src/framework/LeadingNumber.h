#pragma once

#include <QString>

namespace chart_dialogs {

// The whole number a text starts with (after blanks, a sign, then digits), as the C
// conversion reads it but held within int's range; 0 when it starts with none.
int LeadingInteger(const QString& text);

} // namespace chart_dialogs
