// The typing rule of the code edit.
#include "CodeKeyRules.h"

#include <algorithm>

CCodeCharRule CodeCharRule(const QString& text, int selStart, int selEnd, QChar ch)
{
    CCodeCharRule rule;
    rule.ch = ch;
    if (ch.unicode() < u'0' || ch.unicode() > u'z')
        return rule;
    if (ch.unicode() >= u'a')
        rule.ch = QChar(ch.unicode() - (u'a' - u'A'));
    const int from = std::clamp(std::min(selStart, selEnd), 0, int(text.size()));
    const int to = std::clamp(std::max(selStart, selEnd), from, int(text.size()));
    const qsizetype length = from + 1 + (text.size() - to);
    rule.swallow = length > kCodeMaxLength;
    return rule;
}
