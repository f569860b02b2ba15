#pragma once

#include <QString>

class QLineEdit;

// The text limit of an edit holds for what the user types, not for a text the program puts
// in, which is shown whole however long it is. The line edit's own limit would cut both, so
// it is never set below the length of the text the edit holds.
namespace formcontrols {

// The limit of the user's typing (none when limit <= 0); the edit's text stays as it is.
void SetTypingLimit(QLineEdit* edit, int limit);

// Puts the text into the edit whole; the user's typing stays limited to limit characters.
void SetWholeText(QLineEdit* edit, const QString& text, int limit);

} // namespace formcontrols
