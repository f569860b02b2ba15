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
// The length of the block up to and with its last CR LF: a line still being written is
// held back until it is complete.
qsizetype CompleteLength(const QByteArray& block);

} // namespace logbrowser
