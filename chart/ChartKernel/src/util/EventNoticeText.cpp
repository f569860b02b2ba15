/*
 * Takes notice text apart at its @ marks, either into two columns or into one readable line.
 */
#include "ChartKernel/EventNoticeText.h"

EventNoticeColumns SplitEventNoticeText(const QString& text)
{
    const QChar at(u'@');
    const qsizetype count = text.count(at);
    if (count != 1 && count != 2)
        return {};
    const qsizetype first = text.indexOf(at);
    if (count == 1)
        return {text.left(first), text.mid(first + 1)};
    const qsizetype second = text.indexOf(at, first + 1);
    return {text.left(first), text.mid(first + 1, second - first - 1)};
}

// Drops everything from the last @ on and turns earlier ones into spaces: "A@B@C" becomes "A B".
QString EventNoticeMessageText(const QString& text)
{
    const qsizetype last = text.lastIndexOf(u'@');
    QString shown = last >= 0 ? text.left(last) : text;
    shown.replace(u'@', u' ');
    return shown;
}
