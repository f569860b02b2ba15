// Builds a whole release of an installation folder with the release builder's core, one
// group after the other, and lays it out as an update server holds it: the six group
// tables at the top and each file at its row's path. For trying the updater against the
// update double (scripts/run.sh -update) and for tests; the builder's window builds one
// group at a time from a staged work folder.
//
//   BundleMakerBuild -signingkey <private key file> <installation folder> <release folder> [version]
//
// Each group's table is signed with the Ed25519 private key of the PEM file: its manifest and
// signature lie beside it ("<table>.sha256", "<table>.sig"). The key never goes into the
// release; the installation that takes it holds the public key ("Data\ReleaseKey.pem").
//
// Files go to groups by their first folder: image and Sound to "ImageSound.xml", Form to
// "Map.xml", Data\Request to "Request.xml", Bin folders to "Modules.xml", files of the
// installation folder itself to "System.xml", everything else to "Config.xml"; UserData
// (the users' own files) is left out.
#include "BundleMaker/BundleLog.h"
#include "BundleMaker/ReleaseBuild.h"

#include "ReleaseTables/ReleaseGroups.h"
#include "ReleaseTables/ReleasePaths.h"
#include "ReleaseTables/ReleaseSignature.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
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

QString GroupOf(const QString& relative)
{
    const QString folder = relative.section(QLatin1Char('/'), 0, 0).toLower();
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
    // The users' own files, and the key the installation checks releases with, are no
    // part of a release.
    if (folder == QLatin1String("userdata") || IsReleaseKeyPath(relative))
        return {};
    return QStringLiteral("Config.xml");
}

bool CopyFile(const QString& source, const QString& target)
{
    QDir().mkpath(QFileInfo(target).path());
    QFile::remove(target);
    return QFile::copy(source, target);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QStringList arguments = app.arguments();
    QString signingKey;
    const qsizetype keyWord = arguments.indexOf(QStringLiteral("-signingkey"));
    if (keyWord > 0 && keyWord + 1 < arguments.size()) {
        signingKey = arguments[keyWord + 1];
        arguments.remove(keyWord, 2);
    }
    if (arguments.size() < 3 || signingKey.isEmpty()) {
        std::fprintf(stderr, "usage: BundleMakerBuild -signingkey <private key file> <installation folder> <release "
                             "folder> [version]\n");
        return 2;
    }
    const QString source = QDir(arguments[1]).absolutePath();
    const QString release = QDir(arguments[2]).absolutePath();
    const auto today = NextVersionNumber({}, QDate::currentDate());
    CVersionNumber version = *today;
    if (arguments.size() > 3)
        version = {arguments[3].left(8), arguments[3].mid(8)};
    if (!IsVersionNumber(version)) {
        std::fprintf(stderr, "BundleMakerBuild: %s is no version number\n", qUtf8Printable(version.Text()));
        return 2;
    }

    QMap<QString, QStringList> groups;
    QDirIterator it(source, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString relative = QDir(source).relativeFilePath(path);
        const QString group = GroupOf(relative);
        if (!group.isEmpty())
            groups[group].append(relative);
    }

    QDir().mkpath(release);
    PrintedLog log;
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
        CReleaseBuild build(&log);
        build.SetSigningKey(signingKey);
        build.AddFiles(work.path(), staged);
        if (build.SetVersion(work.path(), group, version) < 0)
            return 1;
        const QString done = CReleaseBuild::DoneFolder(work.path(), version);
        for (const CMainVerInfo& entry : build.Entries()) {
            if (!entry.upload)
                continue;
            const QString built = InstalledFilePath(done, entry.Key());
            QString place = entry.path.toLower();
            place.replace(QLatin1Char('\\'), QLatin1Char('/'));
            const QString target = release + (place.isEmpty() ? QString() : QLatin1Char('/') + place) + QLatin1Char('/') + entry.name;
            if (built.isEmpty() || !CopyFile(built, target)) {
                std::fprintf(stderr, "BundleMakerBuild: %s was not built\n", qUtf8Printable(entry.Key()));
                return 1;
            }
        }
        for (const QString& name : {ReleaseManifestName(group), ReleaseSignatureName(group), group}) {
            if (!CopyFile(done + QLatin1Char('/') + name, release + QLatin1Char('/') + name))
                return 1;
        }
        std::printf("%s: %lld files\n", qUtf8Printable(group), qlonglong(build.Entries().size()));
    }
    std::printf("RELEASE %s %s\n", qUtf8Printable(version.Text()), qUtf8Printable(release));
    return 0;
}
