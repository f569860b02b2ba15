#pragma once

#include <QString>

// Numbers typed into the setup dialogs' edits, read as the C library reads them: leading
// blanks, a sign and the leading digits count; a text without a number reads as 0.
long LeadingLong(const QString& text);
double LeadingReal(const QString& text);

// A colour property text as ResourceStore's colour object writes it back.
QString NormalColorText(const QString& text);
