/*
 * Builds the strings that the message and news tickers show or send on, from its arguments and
 * translated texts, without state of its own. MessageNoticeText joins key=value fields with "|"
 * and formats the time through SendTime, while SelectNewsRow and OneLine choose and flatten a
 * headline.
 */
#include "TickerNoticeTexts.h"

#include "Memory/MemoryImpl.h"

namespace tickernotice {

QString SendTime(const QString& sndtime)
{
    QString time = sndtime.trimmed();
    // "93005" becomes "093005" and then "09:30:05"; without the zero the hour would read "93".
    if (time.size() == 5)
        time.prepend(QLatin1Char('0'));
    return time.left(2) + QLatin1Char(':') + time.mid(2, 2) + QLatin1Char(':') + time.right(2);
}

QString MessageNoticeText(const MessageRecord& message, int timerSeconds)
{
    const auto value = [](QString text) { return text.replace(QLatin1Char('|'), QLatin1Char(' ')); };
    // All places are filled in one pass, so a "%2" inside the message content stays plain text.
    const QString head = QStringLiteral("title=%1|bodytext=%2|bottomtext=%3")
                             .arg(value(CMemoryImpl::I18NScreen(QStringLiteral("Message"))),
                                  value(message.content), QString());
    const QString target = CMemoryImpl::I18NScreen(message.sndrid.trimmed() == QLatin1String("1")
                                                       ? QStringLiteral("Emergency")
                                                       : QStringLiteral("Normal"));
    const QString tail =
        QStringLiteral("timersec=%1|type=yes|timeret=no|linkformno=%2|targetindex=%3|targetvalue=%4|stime=%5|titletext=%6")
            .arg(QString::number(timerSeconds), QStringLiteral("9820"), value(message.rcvrid), value(target),
                 value(SendTime(message.sndtime)), value(message.title));
    return head + QLatin1Char('|') + tail;
}

int SelectNewsRow(const QStringList& ids, const QString& config)
{
    for (qsizetype i = 0; i < ids.size(); ++i) {
        // The order of ids decides, not the order in config: ids A, B with ";1B;1A" give 0.
        if (config.indexOf(QLatin1Char('1') + ids.at(i).trimmed()) > 0)
            return int(i);
    }
    return -1;
}

QString OneLine(const QString& text)
{
    QString line = text;
    line.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return line.trimmed();
}

} // namespace tickernotice
