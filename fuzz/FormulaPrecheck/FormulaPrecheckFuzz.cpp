// Formula texts of any bytes (read as UTF-8) through the formula pages' syntax pre-check,
// and the same text as a user function's name through the reading of its parameter list.
// The first byte chooses the variable and base-line counts the pre-check is given. Checked:
// - a text passes with no message or fails with one message shown 1500 or 2000 ms, the
//   same twice;
// - the counted text never grows, keeps no blank unless the text has a comment, and no
//   line feed when it has one;
// - a text that passes has balanced brackets, an even number of double quotes and no ",,"
//   nor ".." in its counted text;
// - at most ten parameter names, none holding ")", a blank or ","; the base name holds no
//   "(" and starts the name.
// Seeds: the rows of the pre-check table of the dialog tests.
#include "FuzzSupport.h"

#include "ChartDialogs/FormulaPrecheck.h"

#include <QString>

namespace {

int PrecheckCountOf(const QString& text, const QString& key)
{
    int count = 0;
    for (qsizetype at = text.indexOf(key); at >= 0; at = text.indexOf(key, at + 1))
        ++count;
    return count;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    const int variables = int(data[0] % 16) - 1;
    const int baseLines = int((data[0] / 16) % 16) * 2 - 1;
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));

    using namespace formula_manager;
    const PrecheckResult result = PrecheckFormula(text, variables, baseLines);
    const PrecheckResult again = PrecheckFormula(text, variables, baseLines);
    FUZZ_CHECK(result.ok == again.ok && result.message == again.message && result.milliseconds == again.milliseconds);
    FUZZ_CHECK(result.ok == result.message.isEmpty());
    FUZZ_CHECK(result.ok ? result.milliseconds == 0 : (result.milliseconds == 1500 || result.milliseconds == 2000));

    const QString counted = PrecheckText(text);
    FUZZ_CHECK(counted.size() <= text.size());
    const bool comments = text.contains(QStringLiteral("//"));
    FUZZ_CHECK(comments || !counted.contains(QChar(u' ')));
    // With comments the lines are joined without a separator.
    FUZZ_CHECK(!comments || !counted.contains(QChar(u'\n')));
    if (result.ok) {
        FUZZ_CHECK(PrecheckCountOf(counted, QStringLiteral("(")) == PrecheckCountOf(counted, QStringLiteral(")")));
        FUZZ_CHECK(PrecheckCountOf(counted, QStringLiteral("\"")) % 2 == 0);
        FUZZ_CHECK(!counted.contains(QStringLiteral(",,")) && !counted.contains(QStringLiteral("..")));
        FUZZ_CHECK(variables < 10 && baseLines < 20);
    }

    const QStringList names = FunctionParameterNames(text);
    FUZZ_CHECK(names.size() <= 10);
    for (const QString& name : names)
        FUZZ_CHECK(!name.contains(QChar(u')')) && !name.contains(QChar(u' ')) && !name.contains(QChar(u',')));
    const QString base = FunctionBaseName(text);
    FUZZ_CHECK(!base.contains(QChar(u'(')) && text.startsWith(base));
    IsItemNameAllowed(base);
    return 0;
}
