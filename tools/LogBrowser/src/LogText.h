#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// What the log viewer shows of a block of log bytes.
namespace logbrowser {

// The block line by line (lines end with CR LF): unscrambled unless raw (the log writer's
// transform undone, 0 and 26 shown as blanks), and with the filter on only the lines that
// hold one of the texts (an empty list keeps none). Each kept line keeps its CR LF.
QByteArray ShownBytes(const QByteArray& block, bool raw, bool filterOn, const QStringList& filters);

// The text a following view adds for each piece a growing log gains. Half a line shows at
// once; its rest, read later, is filtered on its own, and its line end still ends the shown
// start, so that the next kept line does not join it. The text holds '\n' between lines; a
// final line end is owed to whatever comes next, and a CR whose LF has not come yet waits
// for it.
class TailText {
public:
    QString Next(const QByteArray& bytes, bool raw, bool filterOn, const QStringList& filters);
    // True when the text so far ends with a line end not handed out yet.
    bool OwesLineEnd() const { return m_owedLineEnd; }

private:
    bool m_owedLineEnd = false;
    bool m_openLine = false;
    bool m_heldCarriageReturn = false;
};

} // namespace logbrowser
