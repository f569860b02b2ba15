#include "ReleaseTables/UpdateServerList.h"
#include "ReleaseTables/UpdateUrl.h"

#include "TestInstall.h"

#include <gtest/gtest.h>

TEST(UpdateServerList, EntriesAndTheirAttributes)
{
    TestInstall install;
    ASSERT_TRUE(install.writeFile(
        QStringLiteral("Data/AutoUpdate.xml"),
        "<AutoUpdate main=\"Bin10\\ScreenShell.exe\">\n"
        " <server NAME=\"real\" Id=\"user\" password=\"secret\" root=\"/rel\" port=\"2121\">files.example</server>\n"
        " <ServerHttp name=\"web\" port=\"x\">\n  http://127.0.0.1:8010/\n </ServerHttp>\n"
        " <other launcher=\"Launcher.exe\" delfile=\"old.dll,,Bin\\gone.ini, ..\\..\\etc\\passwd,C:\\boot.ini\"/>\n"
        " <other main=\"..\\evil\"/>\n"
        "</AutoUpdate>\n"));
    QString used;
    const std::optional<CUpdateServerList> list = LoadUpdateServerList(install.root(), &used);
    ASSERT_TRUE(list);
    EXPECT_EQ(used, install.root() + QStringLiteral("/Data/AutoUpdate.xml"));
    ASSERT_EQ(list->servers.size(), 2);
    const CUpdateServer& ftp = list->servers[0];
    EXPECT_EQ(QStringList({ftp.name, ftp.address, ftp.id, ftp.password, ftp.root}),
              (QStringList{QStringLiteral("real"), QStringLiteral("files.example"), QStringLiteral("user"),
                           QStringLiteral("secret"), QStringLiteral("/rel")}));
    EXPECT_EQ(ftp.port, 2121);
    EXPECT_EQ(list->servers[1].address, QStringLiteral("http://127.0.0.1:8010/"));
    EXPECT_EQ(list->servers[1].port, 21);
    // The last "main" met would leave the folder: it is refused, and the one before is
    // not used either.
    EXPECT_TRUE(list->main.isEmpty());
    EXPECT_EQ(list->launcher, QStringLiteral("Launcher.exe"));
    EXPECT_EQ(list->deleteFiles, (QStringList{QStringLiteral("old.dll"), QStringLiteral("Bin\\gone.ini")}));
    EXPECT_EQ(list->refused, (QStringList{QStringLiteral("..\\..\\etc\\passwd"), QStringLiteral("C:\\boot.ini"),
                                          QStringLiteral("..\\evil")}));
}

TEST(UpdateServerList, FoundInTheThreePlacesInOrder)
{
    TestInstall install;
    const QString folder = install.path(QStringLiteral("updater"));
    const auto nameOfFirst = [&] {
        const std::optional<CUpdateServerList> list = LoadUpdateServerList(folder);
        return list && !list->servers.isEmpty() ? list->servers[0].name : QStringLiteral("none");
    };
    EXPECT_EQ(nameOfFirst(), QStringLiteral("none"));
    ASSERT_TRUE(install.writeFile(QStringLiteral("Data/AutoUpdate.xml"), "<a><server name=\"parent\">p</server></a>"));
    EXPECT_EQ(nameOfFirst(), QStringLiteral("parent"));
    ASSERT_TRUE(install.writeFile(QStringLiteral("updater/AutoUpdate.xml"), "<a><server name=\"beside\">b</server></a>"));
    EXPECT_EQ(nameOfFirst(), QStringLiteral("beside"));
    // A file that does not load is passed over.
    ASSERT_TRUE(install.writeFile(QStringLiteral("updater/Data/AutoUpdate.xml"), "<a><server>"));
    EXPECT_EQ(nameOfFirst(), QStringLiteral("beside"));
    ASSERT_TRUE(install.writeFile(QStringLiteral("updater/Data/AutoUpdate.xml"), "<a><server name=\"data\">d</server></a>"));
    EXPECT_EQ(nameOfFirst(), QStringLiteral("data"));
}

TEST(UpdateUrl, EscapingAndItsLimit)
{
    EXPECT_EQ(EscapeUpdateUrl(QStringLiteral("http://h:80/rel/form/a b#1%.xml"), 511),
              QByteArray("http://h:80/rel/form/a%20b%231%25.xml"));
    EXPECT_EQ(EscapeUpdateUrl(QString::fromUtf8("http://h/\"$&+,;<=>?@[\\]^`{|}é\t~"), 511),
              QByteArray("http://h/%22%24%26%2b%2c%3b%3c%3d%3e%3f%40%5b%5c%5d%5e%60%7b%7c%7d%c3%a9%09~"));
    const QString url = QStringLiteral("http://h/") + QString(502, QLatin1Char('x'));
    EXPECT_EQ(EscapeUpdateUrl(url, 511).size(), 511);
    EXPECT_TRUE(EscapeUpdateUrl(url + QLatin1Char('x'), 511).isEmpty());
    EXPECT_TRUE(EscapeUpdateUrl(url.left(510) + QLatin1Char(' '), 511).isEmpty());

    EXPECT_EQ(UrlForLog(QStringLiteral("http://user:secret@host:80/a@b")), QStringLiteral("http://****@host:80/a@b"));
    EXPECT_EQ(UrlForLog(QStringLiteral("http://host/a@b")), QStringLiteral("http://host/a@b"));
}
