// Builds a whole release of an installation folder with the release builder's core, one
// group after the other, and lays it out as an update server holds it: the six group
// tables at the top with the release record over them, and each file at its row's path.
// For trying the updater against the update double (scripts/run.sh -update), for tests, and
// for the release keys' own files; the builder's window builds one group at a time from a
// staged work folder.
//
//   BundleMakerBuild -signingkey <private key> [-passfile <file>] [-rootkey <public key>]
//                    [-keys <key list>] [-release <n>] [-days <n>]
//                    <installation folder> <release folder> [version]
//       Each group's table is signed with the Ed25519 release key (its manifest and
//       signature beside it, "<table>.sha256", "<table>.sig"), and so is the release record
//       "ReleaseRecord.txt" (with ".sig") of all six: release n (by default one more than the
//       record the release folder holds, which must check, else 1), valid for n days (30).
//       -keys copies the root's key list (and its ".sig") beside them, checked with the
//       root key when one is given. The key never goes into the release; the installation
//       holds the public halves ("Data\ReleaseRoot.pem", or the one key "Data\ReleaseKey.pem").
//   BundleMakerBuild -renew -signingkey <private key> [-passfile <file>] [-rootkey <public key>]
//                    [-days <n>] <release folder>
//       Signs the folder's record again, once it checks, with the next release number and a
//       new expiry; nothing is built.
//   BundleMakerBuild -keylist -signingkey <root's private key> [-passfile <file>] -serial <n>
//                    [-inforce <public key>]... [-revoked <public key>]... <key list>
//       Writes the root's key list and its signature.
//   BundleMakerBuild -record -signingkey <private key> -verifykey <public key> [-passfile <file>]
//                    [-rootkey <public key>] [-release <n>] [-days <n>] <release folder>
//       The first record of a release from before records: each table's signature is checked
//       with the public key that signed the tables, and each file the tables fetch against
//       its table's manifest (unpacked to at most 256 MB); only then is the record of all of
//       them signed. Anything that does not check signs nothing.
//
// A protected key's passphrase is the first line of the -passfile file, else it is asked
// for on the terminal. Files go to groups by their first folder: image and Sound to
// "ImageSound.xml", Form to "Map.xml", Data\Request to "Request.xml", Bin folders to
// "Modules.xml", files of the installation folder itself to "System.xml", everything else to
// "Config.xml"; UserData (the users' own files) and the installation's release trust files are
// left out.
#include "BundleMaker/BundleLog.h"
#include "BundleMaker/Passphrase.h"
#include "BundleMaker/ReleaseBuild.h"
#include "BundleMaker/ReleaseVerify.h"

#include "PackCodec/CCompressImpl.h"
#include "ReleaseTables/ReleaseGroups.h"
#include "ReleaseTables/ReleaseKeys.h"
#include "ReleaseTables/ReleasePaths.h"
#include "ReleaseTables/ReleaseSignature.h"
#include "ReleaseTables/ReleaseTrust.h"
#include "ReleaseTables/VersionTable.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QSaveFile>
#include <QTemporaryDir>

#include <cstdio>

namespace {

struct PrintedLog : CBundleLog {
    void AddLog(int level, const QString& text) override
    {
        if (level != 0)
            std::printf("%d %s\n", level, qUtf8Printable(text));
    }
    void ClearLog() override {}
};

// The words of a command line: options with a value, flags, and the rest in order.
struct Words {
    QMap<QString, QStringList> values;
    QStringList flags;
    QStringList rest;
    QString Value(const char* option) const { return values.value(QLatin1String(option)).value(0); }
};

Words ReadWords(const QStringList& arguments)
{
    static const QStringList withValue{QStringLiteral("-signingkey"), QStringLiteral("-passfile"), QStringLiteral("-rootkey"),
                                       QStringLiteral("-keys"),       QStringLiteral("-release"),  QStringLiteral("-days"),
                                       QStringLiteral("-serial"),     QStringLiteral("-inforce"),  QStringLiteral("-revoked"),
                                       QStringLiteral("-verifykey")};
    Words words;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        if (withValue.contains(arguments[i]) && i + 1 < arguments.size()) {
            words.values[arguments[i]].append(arguments[i + 1]);
            ++i;
        }
        else if (arguments[i] == QLatin1String("-renew") || arguments[i] == QLatin1String("-keylist")
                 || arguments[i] == QLatin1String("-record"))
            words.flags << arguments[i];
        else
            words.rest << arguments[i];
    }
    return words;
}

int Fail(const QString& text)
{
    std::fprintf(stderr, "BundleMakerBuild: %s\n", qUtf8Printable(text));
    return 1;
}

QString GroupOf(const QString& source, const QString& relative)
{
    const QString folder = relative.section(QLatin1Char('/'), 0, 0).toLower();
    // The users' own files, and the files by which the installation checks releases, are
    // no part of a release.
    if (folder == QLatin1String("userdata") || !ProtectedReleasePlace(source, relative).isEmpty())
        return {};
    if (!relative.contains(QLatin1Char('/')))
        return QStringLiteral("System.xml");
    if (folder == QLatin1String("image") || folder == QLatin1String("sound"))
        return QStringLiteral("ImageSound.xml");
    if (folder == QLatin1String("form"))
        return QStringLiteral("Map.xml");
    if (relative.toLower().startsWith(QLatin1String("data/request/")))
        return QStringLiteral("Request.xml");
    if (folder.startsWith(QLatin1String("bin")))
        return QStringLiteral("Modules.xml");
    return QStringLiteral("Config.xml");
}

bool CopyFile(const QString& source, const QString& target)
{
    QDir().mkpath(QFileInfo(target).path());
    QFile::remove(target);
    return QFile::copy(source, target);
}

// The passphrase of the key: from -passfile, asked on the terminal when the key needs one,
// or none.
QByteArray PassphraseFor(const Words& words, const QString& key)
{
    if (!words.Value("-passfile").isEmpty())
        return ReadPassphraseFile(words.Value("-passfile")).value_or(QByteArray());
    if (PrivateKeyNeedsPassphrase(key))
        return AskPassphraseOnTerminal(key).value_or(QByteArray());
    return {};
}

int WriteKeyList(const Words& words, const QString& rootKey, const QByteArray& passphrase)
{
    if (words.rest.size() != 1)
        return Fail(QStringLiteral("give the key list file to write"));
    CReleaseKeyList list;
    bool ok = false;
    list.serial = words.Value("-serial").toULongLong(&ok);
    if (!ok || list.serial == 0)
        return Fail(QStringLiteral("give the list's serial number (from 1) with -serial"));
    for (const auto& [option, keys] : {std::pair{"-inforce", &list.inForce}, std::pair{"-revoked", &list.revoked}}) {
        for (const QString& file : words.values.value(QLatin1String(option))) {
            QString why;
            const QByteArray id = PublicKeyIdOfFile(file, &why);
            if (id.isEmpty())
                return Fail(why);
            keys->append(id);
        }
    }
    const QByteArray bytes = WriteReleaseKeyList(list);
    QString why;
    if (!ReadReleaseKeyList(bytes, &why))
        return Fail(why);
    const std::optional<QByteArray> signature = SignReleaseKeyList(rootKey, passphrase, bytes, &why);
    if (!signature)
        return Fail(why);
    const QString path = words.rest[0];
    for (const auto& [file, content] : {std::pair{ReleaseSignatureName(path), *signature}, std::pair{path, bytes}}) {
        QSaveFile out(file);
        if (!out.open(QIODevice::WriteOnly) || out.write(content) != content.size() || !out.commit())
            return Fail(QStringLiteral("%1 cannot be written").arg(file));
    }
    std::printf("KEYS %llu %lld in force %lld revoked %s\n", static_cast<unsigned long long>(list.serial),
                qlonglong(list.inForce.size()), qlonglong(list.revoked.size()), qUtf8Printable(path));
    return 0;
}

// The record a release folder holds, checked with the release keys (which must hold the
// signing key); false when they cannot be had or the folder holds a record that does not
// check.
bool FolderRecord(const QString& folder, const QString& rootKey, const QString& signingKey, const QByteArray& passphrase,
                  std::optional<CReleaseRecord>* record)
{
    QString why;
    const std::optional<CReleaseTrust> trust = BuilderTrust(folder, rootKey, signingKey, passphrase, &why);
    if (!trust) {
        Fail(QStringLiteral("the release keys cannot be had: %1").arg(why));
        return false;
    }
    if (!trust->InForce().contains(PublicKeyIdOfPrivateKey(signingKey, passphrase))) {
        Fail(QStringLiteral("the signing key is not in force in the key list: the updaters would refuse the release"));
        return false;
    }
    if (!QFileInfo::exists(folder + QLatin1Char('/') + ReleaseRecordName()))
        return true;
    *record = ReadCheckedRecord(folder, *trust, &why);
    if (!*record) {
        Fail(QStringLiteral("the record in %1 does not check: %2").arg(folder, why));
        return false;
    }
    return true;
}

int Renew(const Words& words, const QString& signingKey, const QByteArray& passphrase, PrintedLog* log)
{
    if (words.rest.size() != 1)
        return Fail(QStringLiteral("give the release folder to renew"));
    const QString release = QDir(words.rest[0]).absolutePath();
    std::optional<CReleaseRecord> record;
    if (!FolderRecord(release, words.Value("-rootkey"), signingKey, passphrase, &record))
        return 1;
    if (!record)
        return Fail(QStringLiteral("%1 holds no release record").arg(release));
    QTemporaryDir work;
    CReleaseBuild build(log);
    build.SetSigningKey(signingKey);
    build.SetPassphrase(passphrase);
    build.SetPreviousRecord(*record);
    if (!words.Value("-days").isEmpty())
        build.SetExpiryDays(words.Value("-days").toInt());
    const CVersionNumber version = *ComputeVersionNumber({}, QDate::currentDate());
    if (build.RenewRecord(work.path(), version) != 0)
        return 1;
    const QString done = CReleaseBuild::GetDoneFolder(work.path(), version);
    for (const QString& name : {ReleaseSignatureName(ReleaseRecordName()), ReleaseRecordName()}) {
        if (!CopyFile(done + QLatin1Char('/') + name, release + QLatin1Char('/') + name))
            return Fail(QStringLiteral("%1 cannot be written").arg(name));
    }
    std::printf("RELEASE %llu renewed until %s\n", static_cast<unsigned long long>(build.Record().release),
                qUtf8Printable(build.Record().expires.toString(Qt::ISODate)));
    return 0;
}

// A release number from -release, or the one given.
std::optional<quint64> ReleaseNumber(const Words& words, quint64 otherwise)
{
    if (words.Value("-release").isEmpty())
        return otherwise;
    bool ok = false;
    const quint64 number = words.Value("-release").toULongLong(&ok);
    if (!ok || number == 0)
        return std::nullopt;
    return number;
}

int FirstRecord(const Words& words, const QString& signingKey, const QByteArray& passphrase)
{
    if (words.rest.size() != 1 || words.Value("-verifykey").isEmpty())
        return Fail(QStringLiteral("give the public key that signed the tables (-verifykey) and the release folder"));
    const QString release = QDir(words.rest[0]).absolutePath();
    std::optional<CReleaseRecord> previous;
    if (!FolderRecord(release, words.Value("-rootkey"), signingKey, passphrase, &previous))
        return 1;
    if (previous)
        return Fail(QStringLiteral("%1 holds a release record already: renew it, or build").arg(release));
    const std::optional<quint64> number = ReleaseNumber(words, 1);
    if (!number)
        return Fail(QStringLiteral("the release number is no number from 1"));
    CReleaseRecord record;
    record.release = *number;
    const int days = words.Value("-days").isEmpty() ? CReleaseBuild::kDefaultExpiryDays : words.Value("-days").toInt();
    record.expires = QDateTime::fromSecsSinceEpoch(QDateTime::currentSecsSinceEpoch(), Qt::UTC).addDays(days > 0 ? days : 1);
    QTemporaryDir work;
    for (const QString& group : ReleaseGroupTables()) {
        const QString tablePath = release + QLatin1Char('/') + group;
        QFile tableFile(tablePath);
        if (!tableFile.open(QIODevice::ReadOnly))
            continue;
        const QByteArray table = tableFile.readAll();
        const auto read = [&release](const QString& name) {
            QFile file(release + QLatin1Char('/') + name);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        };
        const QByteArray manifest = read(ReleaseManifestName(group));
        QString why;
        if (!VerifyRelease(words.Value("-verifykey"), group, table, manifest, read(ReleaseSignatureName(group)), &why))
            return Fail(QStringLiteral("%1: %2").arg(group, why));
        const std::optional<ReleaseDigests> digests = ReadReleaseManifest(manifest, &why);
        const std::optional<CVersionTable> rows = ReadVersionTable(tablePath, false, &why);
        if (!digests || !rows)
            return Fail(QStringLiteral("%1: %2").arg(group, why));
        record.tables.append({group, table.size(), Sha256HexOfBytes(table)});
        for (const CVersionRow& row : rows->rows) {
            if (row.IsVersionRow() || row.crc == QLatin1String("0"))
                continue;
            const QString place = ReleaseManifestPlace(row.path, row.name);
            const QString stored = release + QLatin1Char('/') + place;
            if (!IsInsideRelativePath(row.path) || !IsPlainFileName(row.name) || !QFileInfo(stored).isFile())
                return Fail(QStringLiteral("%1 of %2 is not in the release folder").arg(place, group));
            QString installed = stored;
            if (row.name.endsWith(QLatin1String(".bz"), Qt::CaseInsensitive)) {
                installed = work.filePath(QStringLiteral("unpacked"));
                CCompressImpl compress;
                if (compress.UncompressGZFile(QFile::encodeName(installed).constData(), QFile::encodeName(stored).constData(),
                                              CCompressImpl::kMaxDecompressedSize)
                    != 1)
                    return Fail(QStringLiteral("%1 does not unpack").arg(place));
            }
            const QByteArray installedDigest = Sha256HexOfFile(installed);
            CCompressImpl compress;
            const QString crc = CrcText(quint32(compress.GetCRC(QFile::encodeName(installed).constData())));
            if (installedDigest != digests->value(place) || crc != row.crc)
                return Fail(QStringLiteral("%1 is not the file %2 signed").arg(place, group));
            record.files.append({group, place, row.crc, QFileInfo(stored).size(), Sha256HexOfFile(stored),
                                 QFileInfo(installed).size(), installedDigest});
        }
    }
    const QByteArray bytes = WriteReleaseRecord(record);
    QString why;
    const std::optional<QByteArray> signature = SignReleaseRecord(signingKey, passphrase, bytes, &why);
    if (!signature)
        return Fail(why);
    for (const auto& [name, content] : {std::pair{ReleaseSignatureName(ReleaseRecordName()), *signature},
                                        std::pair{ReleaseRecordName(), bytes}}) {
        QSaveFile out(release + QLatin1Char('/') + name);
        if (!out.open(QIODevice::WriteOnly) || out.write(content) != content.size() || !out.commit())
            return Fail(QStringLiteral("%1 cannot be written").arg(name));
    }
    std::printf("RELEASE %llu recorded: %lld tables, %lld files\n", static_cast<unsigned long long>(record.release),
                qlonglong(record.tables.size()), qlonglong(record.files.size()));
    return 0;
}

int Build(const Words& words, const QString& signingKey, const QByteArray& passphrase, PrintedLog* log)
{
    if (words.rest.size() < 2)
        return Fail(QStringLiteral("give the installation folder and the release folder"));
    const QString source = QDir(words.rest[0]).absolutePath();
    const QString release = QDir(words.rest[1]).absolutePath();
    CVersionNumber version = *ComputeVersionNumber({}, QDate::currentDate());
    if (words.rest.size() > 2)
        version = {words.rest[2].left(8), words.rest[2].mid(8)};
    if (!IsVersionNumber(version))
        return Fail(QStringLiteral("%1 is no version number").arg(version.Text()));
    QDir().mkpath(release);
    const QString rootKey = words.Value("-rootkey");

    // The key list goes beside the tables first: the release's own record is checked with it.
    if (const QString keys = words.Value("-keys"); !keys.isEmpty()) {
        for (const QString& name : {ReleaseKeyListName(), ReleaseSignatureName(ReleaseKeyListName())}) {
            const QString from = name == ReleaseKeyListName() ? keys : ReleaseSignatureName(keys);
            if (!CopyFile(from, release + QLatin1Char('/') + name))
                return Fail(QStringLiteral("%1 cannot be copied").arg(from));
        }
    }
    std::optional<CReleaseRecord> previous;
    if (!FolderRecord(release, rootKey, signingKey, passphrase, &previous))
        return 1;
    const std::optional<quint64> chosen = ReleaseNumber(words, previous ? previous->release + 1 : 1);
    if (!chosen)
        return Fail(QStringLiteral("the release number is no number from 1"));
    const quint64 number = *chosen;

    QMap<QString, QStringList> groups;
    QDirIterator it(source, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString relative = QDir(source).relativeFilePath(path);
        const QString group = GroupOf(source, relative);
        if (!group.isEmpty())
            groups[group].append(relative);
    }

    // Group after group, each carrying the record of the ones before it.
    CReleaseRecord record;
    record.release = number;
    for (const QString& group : ReleaseGroupTables()) {
        QTemporaryDir work;
        if (!work.isValid())
            return 1;
        QStringList staged;
        for (const QString& relative : groups.value(group)) {
            if (!CopyFile(source + QLatin1Char('/') + relative, work.path() + QLatin1Char('/') + relative))
                return 1;
            staged << work.path() + QLatin1Char('/') + relative;
        }
        for (const QString& name : {ReleaseKeyListName(), ReleaseSignatureName(ReleaseKeyListName())})
            if (QFileInfo::exists(release + QLatin1Char('/') + name))
                CopyFile(release + QLatin1Char('/') + name, work.path() + QLatin1Char('/') + name);
        CReleaseBuild build(log);
        build.SetSigningKey(signingKey);
        build.SetPassphrase(passphrase);
        build.SetRootKey(rootKey);
        build.SetReleaseNumber(number);
        build.SetPreviousRecord(record);
        if (!words.Value("-days").isEmpty())
            build.SetExpiryDays(words.Value("-days").toInt());
        build.AddFiles(work.path(), staged);
        if (build.SetVersion(work.path(), group, version) < 0)
            return 1;
        record = build.Record();
        const QString done = CReleaseBuild::GetDoneFolder(work.path(), version);
        for (const CMainVerInfo& entry : build.Entries()) {
            if (!entry.upload)
                continue;
            const QString built = InstalledFilePath(done, entry.Key());
            QString place = entry.path.toLower();
            place.replace(QLatin1Char('\\'), QLatin1Char('/'));
            const QString target = release + (place.isEmpty() ? QString() : QLatin1Char('/') + place) + QLatin1Char('/') + entry.name;
            if (built.isEmpty() || !CopyFile(built, target))
                return Fail(QStringLiteral("%1 was not built").arg(entry.Key()));
        }
        for (const QString& name : {ReleaseManifestName(group), ReleaseSignatureName(group), group}) {
            if (!CopyFile(done + QLatin1Char('/') + name, release + QLatin1Char('/') + name))
                return 1;
        }
        // The record of the last group signs all six.
        for (const QString& name : {ReleaseSignatureName(ReleaseRecordName()), ReleaseRecordName()}) {
            if (!CopyFile(done + QLatin1Char('/') + name, release + QLatin1Char('/') + name))
                return 1;
        }
        std::printf("%s: %lld files\n", qUtf8Printable(group), qlonglong(build.Entries().size()));
    }
    std::printf("RELEASE %s %llu %s\n", qUtf8Printable(version.Text()), static_cast<unsigned long long>(number),
                qUtf8Printable(release));
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const Words words = ReadWords(app.arguments());
    const QString signingKey = words.Value("-signingkey");
    if (signingKey.isEmpty()) {
        std::fprintf(stderr,
                     "usage: BundleMakerBuild -signingkey <private key> [-passfile <file>] [-rootkey <public key>] [-keys "
                     "<key list>] [-release <n>] [-days <n>] <installation folder> <release folder> [version]\n"
                     "       BundleMakerBuild -renew -signingkey <private key> [-passfile <file>] [-rootkey <public key>] "
                     "[-days <n>] <release folder>\n"
                     "       BundleMakerBuild -keylist -signingkey <root's private key> [-passfile <file>] -serial <n> "
                     "[-inforce <public key>]... [-revoked <public key>]... <key list>\n"
                     "       BundleMakerBuild -record -signingkey <private key> -verifykey <public key> [-passfile <file>] "
                     "[-rootkey <public key>] [-release <n>] [-days <n>] <release folder>\n");
        return 2;
    }
    const QByteArray passphrase = PassphraseFor(words, signingKey);
    PrintedLog log;
    if (words.flags.contains(QLatin1String("-keylist")))
        return WriteKeyList(words, signingKey, passphrase);
    if (words.flags.contains(QLatin1String("-renew")))
        return Renew(words, signingKey, passphrase, &log);
    if (words.flags.contains(QLatin1String("-record")))
        return FirstRecord(words, signingKey, passphrase);
    return Build(words, signingKey, passphrase, &log);
}
