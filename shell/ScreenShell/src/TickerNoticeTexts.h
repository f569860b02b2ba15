#pragma once

#include <QString>
#include <QStringList>

// The texts of the message and news tickers.
namespace tickernotice {

// The values of one pushed message as the message ticker reads them from its record.
struct MessageRecord {
    QString sndtime;
    QString rcvrid;
    QString sndrid;
    QString title;
    QString content;
};

// "hh:mm:ss" of a send time; a five-digit time gets its leading "0" first.
QString SendTime(const QString& sndtime);

// The notice text sent to the main window for one message (message 0x915). A "|" inside
// a value becomes a blank, so that the fields stay where the reader splits them.
QString MessageNoticeText(const MessageRecord& message, int timerSeconds);

// The index of the first headline whose id the news configuration selects ("1" followed
// by the id occurs in it, not at its very start); -1 when none does.
int SelectNewsRow(const QStringList& ids, const QString& config);

// A headline or title as one line: newlines become blanks, the text is trimmed.
QString OneLine(const QString& text);

} // namespace tickernotice
