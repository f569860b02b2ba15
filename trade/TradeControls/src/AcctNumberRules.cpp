#include "AcctNumberRules.h"

#include <QStringList>

namespace acctrules {

int MainLength(int kind)
{
    switch (kind) {
    case kindFuture:
        return 10;
    case kindStock:
    case kindFuture80:
    case kindAll:
        return 12;
    default:
        return 0;
    }
}

QString KindCondition(int kind)
{
    switch (kind) {
    case kindFuture:
    case kindFuture80:
        return QStringLiteral("acct_tp == '80'");
    case kindAll:
        return QStringLiteral("acct_tp == '80' or acct_tp != '80'");
    default:
        return QStringLiteral("acct_tp != '80'");
    }
}

QString MaskFor(int kind, bool editable)
{
    switch (kind) {
    case kindStock:
    case kindAll:
        return editable ? QStringLiteral("AAA-A-AAAAAA-AA") : QStringLiteral("###-A-AAAAAA-##");
    case kindFuture:
        return editable ? QStringLiteral("AAA-A-AAAAAA") : QStringLiteral("###-A-AAAAAA");
    case kindFuture80:
        return editable ? QStringLiteral("AAAAAAAAAA-80") : QStringLiteral("###AAAAAAA-##");
    default:
        return {};
    }
}

QString HistoryGroups(int kind)
{
    switch (kind) {
    case kindStock:
    case kindAll:
        return QStringLiteral("3,1,6,2");
    case kindFuture:
        return QStringLiteral("3,1,6");
    case kindFuture80:
        return QStringLiteral("10,2");
    default:
        return {};
    }
}

bool HistoryRowShown(int kind, const QString& acctNo)
{
    switch (kind) {
    case kindStock:
    case kindAll:
        return true;
    case kindFuture:
        return !acctNo.endsWith(QLatin1String("80"));
    case kindFuture80:
        return acctNo.endsWith(QLatin1String("80"));
    default:
        return false;
    }
}

QString HistoryAccount(int kind, const QString& acctNo, const QString& acctTp)
{
    if (kind == kindFuture)
        return acctNo.left(10);
    if (kind == kindFuture80)
        return acctNo.left(10) + acctTp;
    return acctNo;
}

QString ServerAcctType(int kind, const QString& acctNo)
{
    if (kind == kindFuture || kind == kindFuture80)
        return QStringLiteral("80");
    if (acctNo.size() == 12)
        return acctNo.right(2);
    return QStringLiteral("00");
}

QString Normalise(const QString& input, const QString& fullText, int caret)
{
    const QString typed = input.trimmed();
    if (typed.isEmpty())
        return {};
    const int e = caret;
    const int h = int(typed.size());
    int s = 0;
    int g = 0;
    QString result;
    for (const QString& piece : fullText.split(QLatin1Char('-'), Qt::SkipEmptyParts)) {
        const int w = int(piece.size());
        int pad = 0;
        if (s >= h)
            pad = w;
        else if (e > s + g && e < h + g)
            pad = (e - g >= s + w) ? 0 : w - (e - g - s);
        else
            pad = (h >= s + w) ? 0 : w - (h - s);
        pad = qBound(0, pad, w);
        result += QString(pad, QLatin1Char('0'));
        result += typed.mid(s, w - pad);
        s += w - pad;
        ++g;
    }
    return result;
}

QList<Group> GroupsOf(const QString& fullText)
{
    QList<Group> groups;
    int start = 0;
    for (int i = 0; i <= fullText.size(); ++i) {
        if (i == fullText.size() || fullText.at(i) == QLatin1Char('-')) {
            if (i > start)
                groups.append({start, i});
            start = i + 1;
        }
    }
    if (groups.isEmpty())
        groups.append({0, int(fullText.size())});
    return groups;
}

Group GroupAt(const QString& fullText, int pos)
{
    const QList<Group> groups = GroupsOf(fullText);
    for (const Group& group : groups) {
        if (pos <= group.end)
            return group;
    }
    return groups.last();
}

Group GroupBefore(const QString& fullText, int selStart)
{
    const QList<Group> groups = GroupsOf(fullText);
    Group chosen = groups.first();
    for (const Group& group : groups) {
        if (group.end < selStart)
            chosen = group;
    }
    return chosen;
}

Group GroupAfter(const QString& fullText, int selStart, int selEnd)
{
    int d = selStart;
    if (selStart == 0 && selEnd == fullText.size())
        d = selEnd;
    const QList<Group> groups = GroupsOf(fullText);
    for (int i = 0; i < groups.size(); ++i) {
        if (groups[i].end >= d)
            return i + 1 < groups.size() ? groups[i + 1] : groups[i];
    }
    return groups.last();
}

} // namespace acctrules
