#pragma once

#include <QChar>
#include <QString>

// Codes are at most this many characters.
inline constexpr int kCodeMaxLength = 12;

// What the code combo does with a typed character.
struct CCodeCharRule {
    // The character is refused.
    bool swallow = false;
    // The character that goes on to the edit (a letter a-z in upper case).
    QChar ch;
};

// The rule for a typed character over the edit's text with the selection from `selStart`
// to `selEnd`: characters from '0' to 'z' are upper-cased and refused when the text they
// would make is longer than a code; every other character passes unchanged.
CCodeCharRule CodeCharRule(const QString& text, int selStart, int selEnd, QChar ch);
