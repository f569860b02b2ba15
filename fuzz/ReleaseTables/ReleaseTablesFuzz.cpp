// The files of a release as the updater and the builder read them: a group version table,
// the update-server list "AutoUpdate.xml" and a builder's environment file. A table is
// refused, or its rows write and read back to the same rows, and every row the updater
// takes names a place inside the installation; the server list's delete items, main
// program and launcher stay inside too; an environment file reads, writes and reads back
// to the same settings. Seeds: the golden table, a Python-written table, server lists
// and environment files made by the writers.
#include "FuzzSupport.h"

#include "BundleMaker/EnvironmentFile.h"
#include "BundleMaker/PasswordCipher.h"
#include "ReleaseTables/ReleasePaths.h"
#include "ReleaseTables/UpdateServerList.h"
#include "ReleaseTables/VersionTable.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

bool SameRows(const QList<CVersionRow>& read, const QList<CVersionRow>& back)
{
    if (read.size() != back.size())
        return false;
    for (qsizetype i = 0; i < read.size(); ++i) {
        if (read[i].name != back[i].name || read[i].path.toLower() != back[i].path || read[i].rerun != back[i].rerun
            || read[i].crc != back[i].crc)
            return false;
    }
    return true;
}

bool Inside(const QString& root, const QString& relative)
{
    const QString place = InstalledFilePath(root, relative);
    return place.isEmpty() || place.startsWith(QDir(root).canonicalPath() + QLatin1Char('/'));
}

void CheckTable(const QString& path, const QString& folder, const QString& root)
{
    const auto table = ReadVersionTable(path, false);
    if (!table)
        return;
    const QString copy = folder + QStringLiteral("/copy.xml");
    if (!WriteVersionTable(copy, table->version, table->rows, false))
        return;
    const auto back = ReadVersionTable(copy, false);
    FUZZ_CHECK(back.has_value());
    FUZZ_CHECK(!back->rows.isEmpty() && back->rows.first().IsVersionRow());
    FUZZ_CHECK(back->rows.first().crc == table->version.trimmed());
    FUZZ_CHECK(SameRows(table->rows, back->rows.mid(1)));

    const auto nested = ReadVersionTable(path, true);
    FUZZ_CHECK(nested.has_value() && nested->rows.size() >= table->rows.size());
    for (const CVersionRow& row : nested->rows) {
        if (!row.IsVersionRow() && IsPlainFileName(row.name) && IsInsideRelativePath(row.path))
            FUZZ_CHECK(Inside(root, row.Key()));
    }
}

void CheckServerList(const QString& path, const QString& root)
{
    const auto list = ReadUpdateServerList(path);
    if (!list)
        return;
    for (const QString& item : list->deleteFiles)
        FUZZ_CHECK(IsInsideRelativePath(item) && Inside(root, item));
    for (const QString& program : {list->main, list->launcher})
        FUZZ_CHECK(program.isEmpty() || (IsInsideRelativePath(program) && Inside(root, program)));
    for (const CUpdateServer& server : list->servers)
        FUZZ_CHECK(server.port >= 0);
}

bool SameServer(const CSvrInfoSftp& a, const CSvrInfoSftp& b)
{
    return a.address == b.address && a.path == b.path && a.user == b.user;
}

void CheckEnvironment(const QString& path, const QString& folder)
{
    CPasswordCipher cipher(folder + QStringLiteral("/BundleMaker.key"));
    const auto first = ReadEnvironmentFile(path, cipher);
    if (!first)
        return;
    const QString copy = folder + QStringLiteral("/CopyBundleMakerEnv.xml");
    if (!WriteEnvironmentFile(copy, *first, cipher))
        return;
    const auto second = ReadEnvironmentFile(copy, cipher);
    FUZZ_CHECK(second.has_value());
    FUZZ_CHECK(second->workFolder == first->workFolder.trimmed());
    FUZZ_CHECK(second->version.major == first->version.major && second->version.minor == first->version.minor);
    FUZZ_CHECK(second->download.has_value() == first->download.has_value());
    FUZZ_CHECK(!second->download || SameServer(*second->download, *first->download));
    FUZZ_CHECK(second->uploads.size() == first->uploads.size());
    for (qsizetype i = 0; i < first->uploads.size(); ++i)
        FUZZ_CHECK(SameServer(second->uploads[i], first->uploads[i]));
    // What was written once reads back as itself, passwords included.
    FUZZ_CHECK(WriteEnvironmentFile(copy, *second, cipher));
    const auto third = ReadEnvironmentFile(copy, cipher);
    FUZZ_CHECK(third.has_value());
    FUZZ_CHECK(third->download == second->download && third->uploads == second->uploads);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static QTemporaryDir folder;
    FUZZ_CHECK(folder.isValid());
    const QString root = folder.filePath(QStringLiteral("install"));
    QDir().mkpath(root + QStringLiteral("/Bin10"));
    const QString path = folder.filePath(QStringLiteral("input.xml"));
    {
        QFile file(path);
        FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        FUZZ_CHECK(file.write(reinterpret_cast<const char*>(data), qint64(size)) == qint64(size));
    }
    CheckTable(path, folder.path(), root);
    CheckServerList(path, root);
    CheckEnvironment(path, folder.path());
    return 0;
}
