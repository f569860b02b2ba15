/*
 * Checks a formula's text and the item counts before further work on it, and takes function names
 * apart. PrecheckFormula runs its tests on the text PrecheckText prepares and returns at the first
 * refusal, so the order of the tests decides which message is shown. The functions keep no state.
 */
#include "ChartDialogs/FormulaPrecheck.h"

#include "ChartDialogs/FormulaManagerIds.h"

#include "ChartKernel/ChartPaths.h"
#include "ChartKernel/TextUtil.h"

namespace formula_manager {

namespace {

constexpr int kCheckMessageTime = kInputMessageTime;
constexpr int kLimitMessageTime = kRuleMessageTime;
constexpr int kMaxVariables = 10;
constexpr int kMaxBaseLines = 20;

PrecheckResult Refused(const QString& message, int milliseconds)
{
    return {false, message, milliseconds};
}

} // namespace

QString PrecheckText(const QString& formula)
{
    if (!formula.contains(QStringLiteral("//"))) {
        QString text = formula;
        text.remove(QChar(u' '));
        return text;
    }
    QString joined;
    joined.reserve(formula.size());
    // Each line is cut at its first "//", so brackets and quotes in a comment are not counted:
    // "a//(" followed by a line "b" gives "ab".
    for (const QString& line : formula.split(QChar(u'\n'))) {
        const qsizetype comment = line.indexOf(QStringLiteral("//"));
        joined += comment < 0 ? line : line.left(comment);
    }
    return joined;
}

PrecheckResult PrecheckFormula(const QString& formula, int variableCount, int baseLineCount)
{
    const QString text = PrecheckText(formula);
    const int open = GetCharCount(text, QStringLiteral("("));
    const int close = GetCharCount(text, QStringLiteral(")"));
    // Only totals are compared: "((a)" has 2 opening and 1 closing, so the message reports 1 too
    // many.
    if (open > close)
        return Refused(QStringLiteral("[Syntax Error]'('가 %1개 더 많습니다").arg(open - close), kCheckMessageTime);
    if (close > open)
        return Refused(QStringLiteral("[Syntax Error]')'가 %1개 더 많습니다").arg(close - open), kCheckMessageTime);
    if (GetCharCount(text, QStringLiteral("\"")) % 2 != 0)
        return Refused(QStringLiteral("[Syntax Error]\"개수가 일치하지 않습니다"), kCheckMessageTime);
    if (GetCharCount(text, QStringLiteral(",,")) > 0)
        return Refused(QStringLiteral("[Syntax Error]',,' 특수문자는 사용할수 없습니다"), kCheckMessageTime);
    if (GetCharCount(text, QStringLiteral("..")) > 0)
        return Refused(QStringLiteral("[Syntax Error]'..' 특수문자는 사용할수 없습니다"), kCheckMessageTime);
    // A count equal to the limit is refused already: 9 variables pass, 10 do not.
    if (variableCount >= kMaxVariables)
        return Refused(QStringLiteral("[Error]최대 허용 변수 초과"), kLimitMessageTime);
    if (baseLineCount >= kMaxBaseLines)
        return Refused(QStringLiteral("[Error]최대 허용 기준선 초과"), kLimitMessageTime);
    return {};
}

// "F(a, b)" becomes "a,b" and gives the names a and b; with maxCount 1 only a is left. A negative
// maxCount sets no limit, and "F()" gives an empty list.
QStringList FunctionParameterNames(const QString& name, int maxCount)
{
    if (!name.contains(QChar(u'(')) && !name.contains(QChar(u',')))
        return {};
    const qsizetype open = name.indexOf(QChar(u'('));
    QString rest = open < 0 ? name : name.mid(open + 1);
    rest.remove(QChar(u')'));
    rest.remove(QChar(u' '));
    if (rest.isEmpty())
        return {};
    QStringList names = rest.split(QChar(u','));
    if (maxCount >= 0 && names.size() > maxCount)
        names.resize(maxCount);
    return names;
}

// "F(a, b)" gives "F"; a name without a bracket comes back whole.
QString FunctionBaseName(const QString& name)
{
    const qsizetype open = name.indexOf(QChar(u'('));
    return open < 0 ? name : name.left(open);
}

// A name the replacement would alter is refused, not altered.
bool IsItemNameAllowed(const QString& name)
{
    // The item file is named after the item: a name must not reach another folder.
    return ChangeVariableFileName(name, QStringLiteral("_")) == name && IsLogicFileName(name);
}

} // namespace formula_manager
