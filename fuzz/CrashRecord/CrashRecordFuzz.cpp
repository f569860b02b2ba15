// Crash records as the reporter finds them in the dump folder, whole, cut short or damaged:
// the values read from one stay single lines, the upload's boundary is in none of them nor
// in the record, and the body carries every part and the record between its boundaries.
// Seeds: a record as the crash handler writes it and one cut inside its values.
#include "FuzzSupport.h"

#include "CrashReportRecord.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray record = FuzzBytes(data, size);
    const QMap<QString, QString> values = ReadCrashRecordValues(record);

    QList<QPair<QString, QString>> parts;
    QList<QByteArray> texts{record};
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        const QString line = CrashReportValueLine(it.value());
        FUZZ_CHECK(!line.contains(QLatin1Char('\r')) && !line.contains(QLatin1Char('\n')));
        parts.append({it.key(), line});
        texts << it.key().toUtf8() << line.toUtf8();
    }
    // A fixed sequence, so that a run can be replayed; its first numbers may well collide.
    quint32 next = quint32(size);
    const QByteArray boundary = ChooseCrashBoundary(texts, [&next] { return next++; });
    FUZZ_CHECK(boundary.startsWith("MH_") && boundary.size() == 11);
    for (const QByteArray& text : std::as_const(texts))
        FUZZ_CHECK(!text.contains(boundary));

    const QByteArray body = BuildCrashReportBody(parts, QStringLiteral("ScreenShell.dmp"), record, boundary);
    FUZZ_CHECK(body.contains(record));
    FUZZ_CHECK(body.count("--" + boundary) >= parts.size() + 2);
    FUZZ_CHECK(body.contains("--" + boundary + "--"));
    return 0;
}
