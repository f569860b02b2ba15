#pragma once

#include <QList>
#include <QString>

class CXmlNode;

// One entry of the candle pattern list a chart hands over: a pattern name followed by the
// digit of its group ("Hammer1").
struct CandlePatternToken {
    QString name;
    // The group's picture in the dialog's image list, and the number that the highlighted
    // group ("PATTERNIDX") is compared with. Groups 2 and 3 trade places in the latter.
    int imageIndex = -1;
    int groupIndex = -1;
    // The description file "CandlePattern<n>.xml" of the group, 0 for none.
    int fileNumber = 0;
};

// The tokens of the list, in order; separated by any run of newlines, commas, tabs and
// blanks. A last character that is not a group digit 1 to 4 gives no description file
// and the indices of its decimal value minus 1 (-1 for a non-digit).
QList<CandlePatternToken> ParseCandlePatterns(const QString& text);

// The OVERVIEW text of the first NODE (under the INDICATORS root) whose NAME equals the
// pattern name and that has one; empty when there is none.
QString FindCandleDescription(const CXmlNode& root, const QString& name);
