// Private-profile (INI) files as another program or version left them: every read
// answers, a key written into the file reads back, and a key of another section keeps its
// value through the write; keys written again with the values they read leave the bytes.
// Seeds: one file in code page 949, UTF-16LE and UTF-8 with their marks (made with Python),
// and one with bare line feeds and no last line end.
#include "FuzzSupport.h"

#include "platform/Profile.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

const QString kSection = QStringLiteral("FuzzSection");
const QString kKey = QStringLiteral("FuzzKey");
const QString kValue = QStringLiteral("written value");
const QString kMissing = QStringLiteral("(missing)");

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static QTemporaryDir folder;
    FUZZ_CHECK(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("fuzz.ini"));
    {
        QFile file(path);
        FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        FUZZ_CHECK(file.write(reinterpret_cast<const char*>(data), qint64(size)) == qint64(size));
    }

    // Another section's first key, to be read again after the write.
    QString otherSection;
    QString otherKey;
    QString otherValue;
    for (const QString& section : GetPrivateProfileSectionNames(path)) {
        const QStringList lines = GetPrivateProfileSection(section, path);
        if (section.compare(kSection, Qt::CaseInsensitive) == 0 || lines.isEmpty())
            continue;
        otherKey = lines.first().section(QLatin1Char('='), 0, 0).trimmed();
        if (otherKey.isEmpty())
            continue;
        otherSection = section;
        otherValue = GetPrivateProfileString(section, otherKey, kMissing, path);
        GetPrivateProfileInt(section, otherKey, 0, path);
        break;
    }

    if (WritePrivateProfileString(kSection, kKey, kValue, path)) {
        FUZZ_CHECK(GetPrivateProfileString(kSection, kKey, kMissing, path) == kValue);
        if (!otherSection.isEmpty())
            FUZZ_CHECK(GetPrivateProfileString(otherSection, otherKey, kMissing, path) == otherValue);
        // The file as written reads back as written: the other key written with the value it
        // reads, and both written again, change nothing from the second write on.
        const auto bytesOf = [&] {
            QFile file(path);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        };
        if (!otherSection.isEmpty() && otherValue != kMissing)
            FUZZ_CHECK(WritePrivateProfileString(otherSection, otherKey, otherValue, path));
        const QByteArray written = bytesOf();
        FUZZ_CHECK(WritePrivateProfileString(kSection, kKey, kValue, path));
        if (!otherSection.isEmpty() && otherValue != kMissing)
            FUZZ_CHECK(WritePrivateProfileString(otherSection, otherKey, otherValue, path));
        FUZZ_CHECK(bytesOf() == written);
    }
    return 0;
}
