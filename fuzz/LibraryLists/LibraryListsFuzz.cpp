// The formula library's lists from outside: texts dropped onto a chart window from another
// program, and "New_*.dat" item lists loaded into the indicator tree list.
// Dropped texts, read as UTF-16 units and as UTF-8, through the drop target's conversion:
// no tab is left, every line ends with "\r\n" and no line break stands alone, the lines are
// the dropped lines with their tabs as commas, and converting the result again changes
// nothing.
// Item lists: the same bytes are the system and the user list of one kind (the first byte
// picks it, the second the order-chart mode), loaded into the tree (a list of each kind kept
// for the process and taken back to the files): every record's node is in the tree with the
// record's name, never empty nor over 99 characters, and the user items shown are among the
// names the list reader finds. What an add and a delete make of the list is LibraryListEdits'
// (LibraryListsFuzzSupport.h).
// Seeds: the drop target tests' texts (code lists with tabs, CR LF and bare LF lines) and
// the tree list tests' lists (both encodings, empty names, lists of codes).
#include "LibraryListsFuzzSupport.h"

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
    using namespace library_lists_fuzz;
    FuzzApplication<QApplication>();
    const QByteArray bytes = FuzzBytes(data, size);
    checkConversion(QString::fromUtf8(bytes));
    checkConversion(QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData()), bytes.size() / 2));
    const int pick = size > 0 ? data[0] % kKinds : 0;
    const int fxOrderChart = size > 1 ? int(data[1] % 3) - 1 : -1;
    const LoadedList loaded = LoadInput(bytes, pick, fxOrderChart);
    CheckRecords(*loaded.list, loaded.kind, 0);
    const QStringList shown = CheckRecords(*loaded.list, loaded.kind, 1);
    const QStringList found = ReadUserList(loaded.userPath).names;
    FUZZ_CHECK(shown.size() <= found.size());
    for (const QString& name : shown)
        FUZZ_CHECK(found.contains(name));
    return 0;
}
