#include "CandlePatternTokens.h"

#include "SetupXml.h"

#include <QRegularExpression>

namespace {

struct CandleGroupEntry {
    int imageIndex;
    int groupIndex;
};
// By group digit 1 to 4: the picture and the highlight number.
constexpr CandleGroupEntry kCandleGroups[4] = {{0, 0}, {1, 2}, {2, 1}, {3, 3}};

} // namespace

QList<CandlePatternToken> ParseCandlePatterns(const QString& text)
{
    static const QRegularExpression separators(QStringLiteral("[\\n\\r,\\t ]+"));
    QList<CandlePatternToken> tokens;
    for (const QString& word : text.split(separators, Qt::SkipEmptyParts)) {
        CandlePatternToken token;
        token.name = word.left(word.size() - 1);
        const QChar group = word.back();
        const int digit = group.isDigit() ? group.digitValue() : 0;
        if (digit >= 1 && digit <= 4 && group.unicode() < 0x80) {
            token.imageIndex = kCandleGroups[digit - 1].imageIndex;
            token.groupIndex = kCandleGroups[digit - 1].groupIndex;
            token.fileNumber = digit;
        } else {
            token.imageIndex = token.groupIndex = (group.unicode() < 0x80 ? digit : 0) - 1;
        }
        tokens.append(token);
    }
    return tokens;
}

QString FindCandleDescription(const CXmlNode& root, const QString& name)
{
    if (!setupxml::Is(root, "INDICATORS"))
        return {};
    for (const CXmlNode& node : setupxml::Elements(root)) {
        if (!setupxml::Is(node, "NODE") || setupxml::Attr(node, "NAME") != name)
            continue;
        for (const CXmlNode& child : setupxml::Elements(node))
            if (setupxml::Is(child, "OVERVIEW"))
                return child.GetText();
    }
    return {};
}
