#include "ChartKernel/ValueFormat.h"

namespace {

// Separators in the whole part of a number text. False when there is no whole part: a
// fraction alone (".5") is left as it was, since emptying it lost the number; a text
// without either becomes empty.
bool groupWholePart(QString& text, unsigned int group)
{
    QString number = text;
    number.remove(u',');
    number = number.trimmed();
    const qsizetype point = number.indexOf(u'.');
    const QString fraction = point >= 0 ? number.mid(point) : QString();
    QString whole = point >= 0 ? number.left(point) : number;
    if (whole.isEmpty()) {
        if (fraction.isEmpty())
            text.clear();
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
    else if (number.isEmpty())
        text.clear();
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
