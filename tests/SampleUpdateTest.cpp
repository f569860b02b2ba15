// A user's start through the Launcher: the Launcher starts the updater, the updater brings
// an empty installation up to a release built from the sample installation, served by the
// update double over HTTP, and starts the terminal (here a stand-in that writes the words
// it was started with). The installation holds a root key; the root's key list names the
// release key that signs the release record.
#include "BuildPaths.h"
#include "ExternalTool.h"
#include "TestInstall.h"
#include "UpdateDoubleProcess.h"

#include "platform/Paths.h"
#include "platform/Profile.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

namespace {

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

} // namespace

TEST(SampleUpdate, LauncherUpdatesAnEmptyInstallationAndStartsTheTerminal)
{
    QTemporaryDir releaseDir;
    const QString release = releaseDir.filePath(QStringLiteral("release"));
    // Throw-away key pairs, a root and a release key: the root signs the key list, the
    // release key the release; the installation holds the root's public half.
    const auto keyPair = [&](const QString& name) {
        const QString privateKey = releaseDir.filePath(name + QStringLiteral(".pem"));
        EXPECT_TRUE(runExternalTool(QStringLiteral("openssl"), {QStringLiteral("genpkey"), QStringLiteral("-algorithm"),
                                                                QStringLiteral("ed25519"), QStringLiteral("-out"), privateKey})
                        .ok());
        EXPECT_TRUE(runExternalTool(QStringLiteral("openssl"), {QStringLiteral("pkey"), QStringLiteral("-in"), privateKey,
                                                                QStringLiteral("-pubout"), QStringLiteral("-out"),
                                                                releaseDir.filePath(name + QStringLiteral("-public.pem"))})
                        .ok());
        return privateKey;
    };
    const QString rootKey = keyPair(QStringLiteral("root"));
    const QString releaseKey = keyPair(QStringLiteral("release"));
    const QString keyList = releaseDir.filePath(QStringLiteral("ReleaseKeys.txt"));
    const ToolRun listed = runExternalTool(ProgramFile(QStringLiteral("BundleMakerBuild")),
                                           {QStringLiteral("-keylist"), QStringLiteral("-signingkey"), rootKey, QStringLiteral("-serial"),
                                            QStringLiteral("1"), QStringLiteral("-inforce"),
                                            releaseDir.filePath(QStringLiteral("release-public.pem")), keyList});
    ASSERT_TRUE(listed.ok()) << listed.err.toStdString();
    const ToolRun built = runExternalTool(ProgramFile(QStringLiteral("BundleMakerBuild")),
                                          {QStringLiteral("-signingkey"), releaseKey, QStringLiteral("-rootkey"),
                                           releaseDir.filePath(QStringLiteral("root-public.pem")), QStringLiteral("-keys"), keyList,
                                           RootFile(QStringLiteral("sample")), release, QStringLiteral("2026121901")});
    ASSERT_TRUE(built.ok()) << built.err.toStdString();
    for (const char* signedFile : {"System.xml.sha256", "System.xml.sig", "Config.xml.sig", "ReleaseRecord.txt",
                                   "ReleaseRecord.txt.sig", "ReleaseKeys.txt", "ReleaseKeys.txt.sig"})
        EXPECT_TRUE(QFileInfo::exists(release + QLatin1Char('/') + QLatin1String(signedFile))) << signedFile;
    UpdateDoubleProcess server;
    ASSERT_TRUE(server.Start(release));

    TestInstall install;
    ASSERT_TRUE(install.writeFile(QStringLiteral("Data/ReleaseRoot.pem"), ReadAll(releaseDir.filePath(QStringLiteral("root-public.pem")))));
    ASSERT_TRUE(install.writeFile(QStringLiteral("Bin10/ScreenShell"),
                                  "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$KAVRA_ROOT/shell-args.tmp\"\n"
                                  "mv \"$KAVRA_ROOT/shell-args.tmp\" \"$KAVRA_ROOT/shell-args.txt\"\n"));
    QFile(install.path(QStringLiteral("Bin10/ScreenShell")))
        .setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    ASSERT_TRUE(install.writeFile(QStringLiteral("Data/AutoUpdate.xml"),
                                  QStringLiteral("<AutoUpdate><serverhttp name=\"real\" main=\"Bin10\\ScreenShell.exe\">"
                                                 "http://127.0.0.1:%1/</serverhttp></AutoUpdate>")
                                      .arg(server.HttpPort())
                                      .toUtf8()));

    const ToolRun launched = runExternalTool(ProgramFile(QStringLiteral("Launcher")), {});
    ASSERT_TRUE(launched.ok()) << launched.err.toStdString();
    const QString argsFile = install.root() + QStringLiteral("/shell-args.txt");
    QDeadlineTimer deadline(60000);
    // The double's request lines are read while the update runs: a full pipe would hold the
    // double, and with it the update, once the release has a few hundred files.
    while (!QFileInfo::exists(argsFile) && !deadline.hasExpired()) {
        server.Lines();
        QThread::msleep(20);
    }
    ASSERT_TRUE(QFileInfo::exists(argsFile)) << server.Lines().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(ReadAll(argsFile), QByteArray("-main\n-real\n"));

    // The sample's files arrived unpacked where the sample has them.
    for (const char* file : {"Form/Quote.xml", "Data/config.xml", "Data/Request/WATCHDOM.xml"}) {
        const QString sample = RootFile(QStringLiteral("sample/") + QLatin1String(file));
        ASSERT_TRUE(QFileInfo::exists(sample)) << file;
        // The tables name folders in lower case; existing folders are matched without regard to case.
        const QString installed = ResolvePath(install.root() + QLatin1Char('/') + QLatin1String(file));
        EXPECT_EQ(ReadAll(installed), ReadAll(sample)) << file;
    }
    EXPECT_EQ(GetPrivateProfileString(QStringLiteral("ZORA"), QStringLiteral("Version"), {},
                                      install.root() + QStringLiteral("/Version.ini")),
              QStringLiteral("2026121901"));
    // The release it installed, and the keys it took: kept by the updater beside the root key.
    EXPECT_EQ(ReadAll(install.path(QStringLiteral("Data/ReleaseRecord.txt"))), ReadAll(release + QStringLiteral("/ReleaseRecord.txt")));
    EXPECT_EQ(ReadAll(install.path(QStringLiteral("Data/ReleaseKeys.txt"))), ReadAll(keyList));
    EXPECT_EQ(GetPrivateProfileString(QStringLiteral("CloseInfo"), QStringLiteral("NormalClose"), {},
                                      install.root() + QStringLiteral("/LastCloseInfo.ini")),
              QStringLiteral("0"));
}
