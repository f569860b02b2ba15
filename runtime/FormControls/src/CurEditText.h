#pragma once

#include <QString>

// The currency edit's text rules, apart from any window: the clean text kept by the
// control and the grouped text the window shows.
namespace formcontrols {

// A window text cleaned against its selection: digits, a "-" only as the first character,
// every "'" and every "." are kept; everything else, thousands separators included, is
// dropped. Commas before the selection start move both ends left, commas inside it move
// its end left.
struct CurEditClean {
    QString text;
    int start = 0;
    int end = 0;
    // The first "." in the clean text (-1: none) and the digits that follow a ".".
    int point = -1;
    int decimals = 0;
    // The first "'" in the clean text (-1: none).
    int quote = -1;
};

CurEditClean NormaliseCurEditText(const QString& shown, int start, int end);

// The stored text as the window shows it: a "," before every third character of the
// integer part counted from its end (the apostrophe counts as a character). `caret`, a
// position in the stored text, comes back as the same place in the shown text.
QString GroupCurEditText(const QString& text, int& caret);

// The text of zero at the decimal places: "0" for none, "0.00" for two.
QString CurEditZero(int decimals);

} // namespace formcontrols
