/*
 * Rewrites a lower-cased copy of the text by ordered replacements, so the word operators match in
 * any letter case.
 */
#include "grammar/FormulaText.h"

namespace formula {

QString PrepareFormulaText(const QString& text)
{
    QString prepared = text.toLower();
    prepared.replace(QStringLiteral(" and\r\n"), QStringLiteral(" && "));
    prepared.replace(QStringLiteral(" and "), QStringLiteral(" && "));
    prepared.replace(QStringLiteral("\r\nand "), QStringLiteral("&& "));
    prepared.replace(QStringLiteral(" or\r\n"), QStringLiteral(" || "));
    prepared.replace(QStringLiteral(" or "), QStringLiteral(" || "));
    prepared.replace(QStringLiteral("\r\nor "), QStringLiteral("|| "));
    // The blanks go last, since the replacements above need them to find the words: "A and B" ends
    // as "a&&b".
    prepared.removeIf([](QChar c) { return c == u' ' || c == u'\t' || c == u'\v'; });
    return prepared;
}

} // namespace formula
