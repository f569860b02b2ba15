// The settings files of the installation read back as written: every key of every section of
// the sample's profile files (and the profile fuzz target's saved inputs) written back with
// the value it reads leaves the file's bytes as they were (a file written another way
// settles at its first write, from then on nothing changes).
#include "platform/Profile.h"
#include "platform/TextFile.h"

#include "TestMain/SavedFiles.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace {

TEST(ProfileFiles, EverySettingsFileReadsBackAsWritten)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("settings.ini"));
    const auto writtenBack = [&](const QByteArray& bytes) -> std::optional<QByteArray> {
        if (!WriteFileAtomically(path, bytes))
            return std::nullopt;
        int keys = 0;
        for (const QString& section : GetPrivateProfileSectionNames(path)) {
            for (const QString& line : GetPrivateProfileSection(section, path)) {
                const QString key = line.section(QLatin1Char('='), 0, 0).trimmed();
                if (key.isEmpty() || !line.contains(QLatin1Char('=')))
                    continue;
                const QString value = GetPrivateProfileString(section, key, QString(), path);
                if (!WritePrivateProfileString(section, key, value, path))
                    return std::nullopt;
                ++keys;
            }
        }
        if (keys == 0)
            return std::nullopt;
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? std::optional<QByteArray>(file.readAll()) : std::nullopt;
    };
    // The boards' code lists end each code with a blank, which a read trims: their own writer
    // keeps it (EndToEnd.SampleUserFiles), a value written back as read does not.
    QList<SavedFile> files;
    for (const SavedFile& file : SampleFiles(QString(), {QStringLiteral("*.ini"), QStringLiteral("*.inf"),
                                                         QStringLiteral("*.cfg"), QStringLiteral("New_*.dat")}))
        if (!file.name.endsWith(QLatin1String("board.cfg")) && !file.name.endsWith(QLatin1String("boarddefault.cfg")))
            files.append(file);
    const QList<RoundTripFormat> formats{
        {"profile files", files + WrittenElsewhere(FuzzInputs(QStringLiteral("Profile")), {QStringLiteral(".ini")}),
         writtenBack},
    };
    CheckRoundTrips(formats, [](bool ok, const char* format, const QString& file, const char* what) {
        EXPECT_TRUE(ok) << format << ": " << file.toStdString() << ": " << what;
    });
}

} // namespace
