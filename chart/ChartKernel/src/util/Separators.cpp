#include "ChartKernel/ValueFormat.h"

namespace {

// Separators in the whole part of a number text. False (and the text the empty whole part)
// when there is no whole part.
bool groupWholePart(QString& text, unsigned int group)
{
    text.remove(u',');
    text = text.trimmed();
    const qsizetype point = text.indexOf(u'.');
    const QString fraction = point >= 0 ? text.mid(point) : QString();
    QString whole = point >= 0 ? text.left(point) : text;
    if (whole.isEmpty()) {
        text = whole;
        return false;
    }
    const bool hasSign = whole.startsWith(u'-') || whole.startsWith(u'+');
    const qsizetype step = qsizetype(group);
    if (step > 0) {
        for (qsizetype i = whole.size() - step; i > 0; i -= step) {
            // No separator straight after the sign.
            if (hasSign && step + i < 5)
                continue;
            whole.insert(i, u',');
        }
    }
    text = whole + fraction;
    return true;
}

} // namespace

void InsertComma(QString& text, unsigned int group)
{
    groupWholePart(text, group);
}

void InsertCommaWithSpace(QString& text, unsigned int group)
{
    text.remove(u',');
    // The padding in front is the run of spaces the text starts with (counting every space
    // of the text would take digits for padding when spaces also follow the number).
    qsizetype leading = 0;
    while (leading < text.size() && text[leading] == u' ')
        ++leading;
    const QString prefix = text.left(leading);
    const QString suffix = text.right(GetRightCharCount(text, QStringLiteral(" ")));
    QString number = text;
    if (groupWholePart(number, group))
        text = prefix + number + suffix;
    else
        text = number;
}

int GetLeftCharCount(const QString& text, const QString& key)
{
    if (text.isEmpty() || key.isEmpty())
        return 0;
    int count = 0;
    for (qsizetype at = text.indexOf(key); at >= 0; at = text.indexOf(key, at + key.size()))
        ++count;
    return count;
}

int GetRightCharCount(const QString& text, const QString& key)
{
    if (text.isEmpty() || key.isEmpty())
        return 0;
    int count = 0;
    for (qsizetype end = text.size(); end >= key.size() && QStringView(text).mid(end - key.size(), key.size()) == key;
         end -= key.size())
        ++count;
    return count;
}
