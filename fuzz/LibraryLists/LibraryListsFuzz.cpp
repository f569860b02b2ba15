// Texts dropped onto a chart window from another program, read as UTF-16 units and as
// UTF-8, through the drop target's conversion. Checked: no tab is left, every line ends
// with "\r\n" and no line break stands alone, the lines are the dropped lines with their
// tabs as commas, and converting the result again changes nothing.
// Seeds: the drop target tests' texts (code lists with tabs, CR LF and bare LF lines).
#include "FuzzSupport.h"

#include "ChartWidgets/ChartCodeDropTarget.h"

#include <QString>
#include <QStringList>

namespace {

void checkConversion(const QString& dropped)
{
    const QString delivered = CDropTarget::ConvertDroppedText(dropped);
    FUZZ_CHECK(!delivered.contains(QLatin1Char('\t')));
    FUZZ_CHECK(delivered.isEmpty() == dropped.isEmpty());
    FUZZ_CHECK(delivered.isEmpty() || delivered.endsWith(QStringLiteral("\r\n")));
    for (qsizetype i = 0; i < delivered.size(); ++i) {
        if (delivered[i] == QLatin1Char('\n'))
            FUZZ_CHECK(i > 0 && delivered[i - 1] == QLatin1Char('\r'));
    }
    QStringList lines = dropped.split(QLatin1Char('\n'));
    if (dropped.endsWith(QLatin1Char('\n')))
        lines.removeLast();
    QStringList deliveredLines = delivered.split(QStringLiteral("\r\n"));
    deliveredLines.removeLast(); // after the last line's end
    if (dropped.isEmpty())
        lines.clear();
    FUZZ_CHECK(lines.size() == deliveredLines.size());
    for (qsizetype i = 0; i < lines.size() && i < deliveredLines.size(); ++i) {
        QString line = lines[i];
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        line.replace(QLatin1Char('\t'), QLatin1Char(','));
        FUZZ_CHECK(line == deliveredLines[i]);
    }
    FUZZ_CHECK(CDropTarget::ConvertDroppedText(delivered) == delivered);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes = FuzzBytes(data, size);
    checkConversion(QString::fromUtf8(bytes));
    checkConversion(QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData()), bytes.size() / 2));
    return 0;
}
