// Any bytes as a design sample file ("n05930day" ...), as the chart window reads it: the
// header line skipped, no more records than lines nor than the reader's limit, every other
// line cut to its length limit and a record of at most seven values, whatever its length and number of fields; the
// close's direction is -1, 0 or 1; the same bytes read from a file give the same records.
// Each line is also read as a built-in table entry (values split at single blanks).
// Seeds: the lines of the sample-line table and the shipped sample files' heads.
#include "FuzzPathFiles.h"

#include "ChartSampleData.h"

#include <QStringList>

#include <cstring>

namespace {

// In a folder of this process's own ("C:\\Temp" is every process's dump folder: two
// fuzzing or replaying processes of the target would write each other's input).
QString kSampleFilePath()
{
    static const QTemporaryDir folder;
    return folder.path() + QStringLiteral("\\n05930day");
}

bool SameRecord(const tagPacketCoreData& a, const tagPacketCoreData& b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QList<tagPacketCoreData> records = chart_sample::ParseSampleFile(bytes);
    const qsizetype lines = QString::fromLocal8Bit(bytes).count(QLatin1Char('\n')) + 1;
    FUZZ_CHECK(records.size() <= chart_sample::kMaxSampleLines);
    FUZZ_CHECK(records.size() <= qMax<qsizetype>(lines - 1, 0));
    for (const tagPacketCoreData& record : records)
        FUZZ_CHECK(record.dExtra == 0.0 || record.dExtra == 1.0 || record.dExtra == -1.0);

    FuzzWriteInput(kSampleFilePath(), bytes);
    QList<tagPacketCoreData> fromFile;
    FUZZ_CHECK(chart_sample::ReadSampleFile(kSampleFilePath(), fromFile) == records.size());
    FUZZ_CHECK(fromFile.size() == records.size());
    for (qsizetype i = 0; i < records.size(); ++i)
        FUZZ_CHECK(SameRecord(records[i], fromFile[i]));

    const QString text = QString::fromLocal8Bit(bytes);
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        FUZZ_CHECK(chart_sample::SplitSampleLine(line).size() <= chart_sample::kMaxSampleValues);
        tagPacketCoreData entry;
        chart_sample::FillBuiltInRecord(line, entry);
        FUZZ_CHECK(entry.dExtra == 1.0);
    }
    return 0;
}
