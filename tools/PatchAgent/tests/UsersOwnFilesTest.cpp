// A release keeps what the user made in the installation: a new function library
// ("New_function.dat") is installed with the installed file's "User" section, the user's own
// functions, and the user's ".bic" files stay; the merge itself on its own, and through the
// update engine against the update double.
#include "PatchAgent/PatchAgentOwner.h"
#include "PatchAgent/UpdateEngine.h"

#include "ReleaseFixture.h"
#include "UpdateDoubleProcess.h"
#include "UsersOwnFiles.h"

#include "platform/CodePage.h"
#include "platform/Profile.h"

#include <gtest/gtest.h>

namespace {

// ToAnsi gives the text alone, so the byte order mark FF FE is put in front here; the expected
// files are compared byte for byte, mark included.
QByteArray Utf16(const QString& text)
{
    return QByteArray("\xFF\xFE", 2) + ToAnsi(text, CP_UTF16LE);
}

TEST(UsersOwnFiles, ANewFunctionLibraryKeepsTheUserFunctions)
{
    // The two System sections differ by one name, Count=2 against Count=3 with NewOne, so a merged
    // file shows at once whose System section it holds.
    const QString system1 = QStringLiteral("[System]\r\nCount=2\r\nName0=ABI\r\nName1=MACD\r\n");
    const QString system2 = QStringLiteral("[System]\r\nCount=3\r\nName0=ABI\r\nName1=MACD\r\nName2=NewOne\r\n");
    // The second name is Korean on purpose: the Korean code page can hold it, so the merge into
    // such a release keeps that encoding. The accented name in a later case cannot be held and
    // turns the file into UTF-16.
    const QString user = QStringLiteral("[User]\r\nCount=2\r\nName0=MyPivot\r\nName1=내함수\r\n");
    // Each row gives the release's file, the installed file and the bytes the merge must produce.
    // The place of the user's section depends on the release: it takes the place of the release's
    // own User section, or goes to the end when there is none. Where the installed file has no
    // User section, the release's one is dropped as well, so its Sample entry does not reach the
    // user.
    const struct {
        const char* name;
        QByteArray released, installed, merged;
    } cases[] = {
        {"a release of the System section alone", Utf16(system2), Utf16(system1 + user), Utf16(system2 + user)},
        {"the release's User section gives way in its place", Utf16(QStringLiteral("[User]\r\nCount=0\r\n") + system2),
         Utf16(system1 + user), Utf16(user + system2)},
        {"the user's section found without regard to case, its last line ended",
         Utf16(system2), Utf16(QStringLiteral("[user]\r\nCount=1\r\nName0=Mine")), Utf16(system2 + QStringLiteral("[user]\r\nCount=1\r\nName0=Mine\r\n"))},
        {"only the first User section counts", Utf16(system2),
         Utf16(user + QStringLiteral("[User]\r\nCount=9\r\n")), Utf16(system2 + user)},
        {"an installed file without functions of the user", Utf16(system2 + QStringLiteral("[User]\r\nCount=1\r\nName0=Sample\r\n")),
         Utf16(system1), Utf16(system2)},
        {"a release in the Korean code page", ToAnsi(system2, CP_KOREAN), Utf16(system1 + user),
         ToAnsi(system2 + user, CP_KOREAN)},
        {"names the code page cannot hold make the file UTF-16", ToAnsi(system2, CP_KOREAN),
         Utf16(system1 + QStringLiteral("[User]\r\nCount=1\r\nName0=Hàm\r\n")),
         Utf16(system2 + QStringLiteral("[User]\r\nCount=1\r\nName0=Hàm\r\n"))},
        {"a release without an end to its last line", Utf16(QStringLiteral("[System]\r\nCount=0")), Utf16(user),
         Utf16(QStringLiteral("[System]\r\nCount=0\r\n") + user)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray merged = users_own::MergedFunctionLibrary(c.released, c.installed);
        // Compared as spaced hex, so that a failure shows differences in the byte order mark, the
        // line ends or the encoding that printed text would hide.
        EXPECT_EQ(merged.toHex(' '), c.merged.toHex(' '));
        // Merged again with the same installed file, nothing changes.
        EXPECT_EQ(users_own::MergedFunctionLibrary(merged, c.installed), merged);
    }
}

// Stands in for the agent's window during a run without anyone at the screen. It never cancels and
// answers no to each retry, so a failing download ends the run instead of repeating it. Status
// lines and messages are kept to explain a failed run.
struct UsersOwnOwner : IPatchAgentOwner {
    QStringList status;
    QStringList messages;
    void AddStatusLine(const QString& text) override { status << text; }
    void SetFileCount(int) override {}
    void SetCurrentFile(const QString&) override {}
    void SetFileProgress(int) override {}
    void SetGroups(int, int) override {}
    bool CancelRequested() const override { return false; }
    bool AskRetry(int) override { return false; }
    void ShowMessage(const QString& text) override { messages << text; }
    void DispatchEvents() override {}
};

// An installation whose user wrote two functions gets a release with a new function library
// (one more built-in function) and a ".bic" of one of the user's names: the library lists the
// release's built-in functions and the user's, and the user's function file is as he saved it.
TEST(UsersOwnFiles, AReleaseKeepsTheUsersFunctionsAndBicFiles)
{
    ReleaseFixture release;
    const QString folder = QStringLiteral("Data\\Chart\\Logic\\Function");
    const QString system2 = QStringLiteral("[System]\r\nCount=2\r\nName0=ABI\r\nName1=NewOne\r\n");
    // The release's library has no User section, so the user's entry in the merged file can only
    // come from the installed one.
    release.AddFile(QStringLiteral("Config.xml"), folder, QStringLiteral("New_function.dat"), Utf16(system2));
    // Same file name as the user's own function but other content, so an overwritten user file
    // would be noticed.
    release.AddFile(QStringLiteral("Config.xml"), folder, QStringLiteral("MyPivot.bic"), "the release's MyPivot");
    // The counterpart to the ".bic" file: this one does not belong to the user and must change
    // from v1 to v2, which proves that the release was really installed.
    release.AddFile(QStringLiteral("Config.xml"), folder, QStringLiteral("ABI.fct"), "ABI v2");
    release.Publish();
    const QString installed = release.Install() + QStringLiteral("/Data/Chart/Logic/Function/");
    const QByteArray library = Utf16(QStringLiteral("[System]\r\nCount=1\r\nName0=ABI\r\n[User]\r\nCount=1\r\nName0=MyPivot\r\n"));
    // The installed files are written before the engine runs, and with ASSERT, because without
    // them the later checks would say nothing about keeping them.
    ASSERT_TRUE(ReleaseFixture::Write(installed + QStringLiteral("New_function.dat"), library));
    ASSERT_TRUE(ReleaseFixture::Write(installed + QStringLiteral("MyPivot.bic"), "the user's MyPivot"));
    ASSERT_TRUE(ReleaseFixture::Write(installed + QStringLiteral("ABI.fct"), "ABI v1"));

    UpdateDoubleProcess server;
    // The server has to be running before the engine is set up, since its port becomes part of the
    // address.
    ASSERT_TRUE(server.Start(release.Server()));
    UsersOwnOwner owner;
    CPatchAgentImpl engine(release.Install());
    engine.SetOwner(&owner);
    engine.SetServer(QStringLiteral("http://127.0.0.1:%1/").arg(server.HttpPort()), {}, {}, {}, 21);
    // On any other result the collected status lines are printed, as they tell how far the update
    // came.
    ASSERT_EQ(engine.RunUpdate(), 1) << owner.status.join(u'\n').toStdString();
    EXPECT_TRUE(owner.messages.isEmpty()) << owner.messages.join(u'\n').toStdString();

    const QString path = installed + QStringLiteral("New_function.dat");
    // The installed System section with Count=1 gives way to the release's with Count=2, and the
    // installed User section follows it unchanged.
    EXPECT_EQ(ReleaseFixture::Read(path), Utf16(system2 + QStringLiteral("[User]\r\nCount=1\r\nName0=MyPivot\r\n")));
    // Read once more through the profile functions, to show that the merged UTF-16 file still
    // works as a profile with both sections.
    EXPECT_EQ(GetPrivateProfileString(QStringLiteral("System"), QStringLiteral("Name1"), {}, path), QStringLiteral("NewOne"));
    EXPECT_EQ(GetPrivateProfileString(QStringLiteral("User"), QStringLiteral("Name0"), {}, path), QStringLiteral("MyPivot"));
    EXPECT_EQ(ReleaseFixture::Read(installed + QStringLiteral("MyPivot.bic")), QByteArray("the user's MyPivot"));
    EXPECT_EQ(ReleaseFixture::Read(installed + QStringLiteral("ABI.fct")), QByteArray("ABI v2"));
}

} // namespace
