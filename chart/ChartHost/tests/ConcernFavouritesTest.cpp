// The favourite (concern) indicators of "ConcernIndica.inf": the registry and the chart
// control's events 7 and 8.
#include "ConcernIndicaRegistry.h"
#include "ControlFixture.h"
#include "TaskPageTestSupport.h"

#include "ChartKernel/ChartMessages.h"

#include "platform/Sound.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <unistd.h>

namespace {

QByteArray Bytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
}

// The steps run in order on one file, so each expected content builds on the step before.
TEST(ConcernFavourites, RegisterAndUnregisterMatchWholeEntriesInAnyCase)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ConcernIndica.inf"));
    // step: "+name" registers, "-name" unregisters; the result, the notice and the file after it.
    struct Step {
        // The first character picks the call, the rest is the name in UTF-8.
        const char* op;
        int result;
        const char16_t* notice;
        const char* file;
    };
    // Names compare without regard to case but as a whole: "-ma" removes MA and leaves MACD, and
    // "-CD" finds nothing. A blank name is refused without a notice. Removing the last entry
    // deletes the file instead of leaving it empty. "all" in any case clears the list and answers
    // 1 even when there is no file, where a single name answers 0.
    const Step steps[] = {
        {"+MACD", 1, u"", "MACD\r\n"},
        {"+MA", 1, u"", "MACD\r\nMA\r\n"},
        {"+macd", 0, concern_registry::kAlreadyListed, "MACD\r\nMA\r\n"},
        {"+MACD@3", 0, concern_registry::kAlreadyIndicator, "MACD\r\nMA\r\n"},
        {"+가격이동평균@0", 1, u"", "MACD\r\nMA\r\n가격이동평균@0\r\n"},
        {"+ ", 0, u"", "MACD\r\nMA\r\n가격이동평균@0\r\n"},
        {"-ma", 1, u"", "MACD\r\n가격이동평균@0\r\n"},
        {"-MA", 0, u"", "MACD\r\n가격이동평균@0\r\n"},
        {"-CD", 0, u"", "MACD\r\n가격이동평균@0\r\n"},
        {"-가격이동평균@0", 1, u"", "MACD\r\n"},
        {"-Macd", 1, u"", "<none>"},
        {"-MACD", 0, u"", "<none>"},
        {"+RSI", 1, u"", "RSI\r\n"},
        {"-aLl", 1, u"", "<none>"},
        {"-ALL", 1, u"", "<none>"},
    };
    for (const Step& step : steps) {
        const QString name = QString::fromUtf8(step.op + 1);
        QString notice;
        // Unregister is given no notice pointer, so the notice stays empty in the "-" steps.
        const int result = step.op[0] == '+' ? concern_registry::Register(path, name, &notice)
                                             : concern_registry::Unregister(path, name);
        EXPECT_EQ(result, step.result) << step.op;
        EXPECT_EQ(notice, QString::fromUtf16(step.notice)) << step.op;
        EXPECT_EQ(Bytes(path), QByteArray(step.file)) << step.op;
    }
    EXPECT_EQ(concern_registry::IsRegistered(path, QStringLiteral("RSI")), 0);
}

TEST(ConcernFavourites, EntriesAreReadInTheirEncodingAndKeepIt)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ConcernIndica.inf"));
    // UTF-16 has to come last: the rewrite checked after the loop works on the file this pass
    // leaves behind.
    for (const FixtureEncoding encoding : {FixtureEncoding::Cp949, FixtureEncoding::Utf16}) {
        WriteBytes(path, IconvEncode({"이동평균", "RSI", ""}, encoding));
        EXPECT_EQ(concern_registry::ReadEntries(path), (QStringList{"이동평균", "RSI"}));
        EXPECT_EQ(concern_registry::IsRegistered(path, QStringLiteral("rsi")), 1);
        // The start of a listed name is no match.
        EXPECT_EQ(concern_registry::IsRegistered(path, QStringLiteral("이동")), 0);
    }
    // A UTF-16 file stays UTF-16 when it is rewritten.
    ASSERT_EQ(concern_registry::Register(path, QStringLiteral("CCI")), 1);
    // FF FE is the byte-order mark of little-endian UTF-16.
    EXPECT_TRUE(Bytes(path).startsWith("\xFF\xFE"));
    EXPECT_EQ(concern_registry::ReadEntries(path), (QStringList{"이동평균", "RSI", "CCI"}));

    // A byte-order mark inside the file (two files joined) belongs to no entry: removing the
    // entry before it leaves the next as it was read.
    WriteBytes(path, QByteArray("t\n\xEF\xBB\xBFRSI\r\n\xEF\xBB\xBF"));
    // A bare line feed ends an entry as CR LF does, and the mark left alone at the end makes no
    // entry.
    EXPECT_EQ(concern_registry::ReadEntries(path), (QStringList{"t", "RSI"}));
    ASSERT_EQ(concern_registry::Unregister(path, QStringLiteral("t")), 1);
    EXPECT_EQ(concern_registry::ReadEntries(path), (QStringList{"RSI"}));

    // A file that cannot be written is reported, not half made.
    QString missing;
    // The folder "gone" does not exist, so the file cannot be created. The null argument shows
    // that the notice may be left out.
    EXPECT_EQ(concern_registry::Register(dir.filePath(QStringLiteral("gone/ConcernIndica.inf")),
                                         QStringLiteral("ADX"), nullptr, &missing),
              0);
    EXPECT_FALSE(missing.isEmpty());
}

// Makes a folder unwritable (for a root user too, through the immutable flag); false
// when that cannot be done here.
bool LockFolder(const QString& folder, bool lock)
{
    // Permission bits do not stop root, so they serve for other users alone. Read and execute stay
    // set while locked, so the file inside can still be found and read.
    if (geteuid() != 0) {
        return QFile::setPermissions(folder, lock ? QFileDevice::ReadOwner | QFileDevice::ExeOwner
                                                  : QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                        QFileDevice::ExeOwner);
    }
    QProcess chattr;
    chattr.start(QStringLiteral("chattr"), {lock ? QStringLiteral("+i") : QStringLiteral("-i"), folder});
    // False also when chattr is not installed or the file system refuses the flag, which lets the
    // caller skip its test.
    return chattr.waitForFinished() && chattr.exitStatus() == QProcess::NormalExit && chattr.exitCode() == 0;
}

TEST(ConcernFavourites, AFailedRewriteKeepsTheOldFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ConcernIndica.inf"));
    WriteBytes(path, "MACD\r\nRSI\r\n");
    if (!LockFolder(dir.path(), true))
        GTEST_SKIP() << "the folder cannot be made unwritable here";
    QString error;
    // The results are kept and checked after the folder is unlocked; while it is locked,
    // QTemporaryDir could not delete its contents.
    const int removed = concern_registry::Unregister(path, QStringLiteral("RSI"), &error);
    // Clearing the list would delete the file, which needs a writable folder just as a rewrite
    // does.
    const int lastRemoved = concern_registry::Unregister(path, QStringLiteral("all"));
    const int added = concern_registry::Register(path, QStringLiteral("ADX"));
    LockFolder(dir.path(), false);
    EXPECT_EQ(removed, 0);
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(added, 0);
    EXPECT_EQ(lastRemoved, 0);
    EXPECT_EQ(Bytes(path), QByteArray("MACD\r\nRSI\r\n"));
}

TEST(ConcernFavourites, AnUnreadableFileIsKeptAsideAndTheUserTold)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ConcernIndica.inf"));
    // Something there that cannot be read as the file (it runs as any user, also as root).
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("ConcernIndica.inf/kept")));
    QString notice;
    // A folder with content stands where the file belongs. Registering moves it to the ".bak"
    // name, starts a new file and still answers 1; the notice names the backup.
    EXPECT_EQ(concern_registry::Register(path, QStringLiteral("ADX"), &notice), 1);
    EXPECT_TRUE(notice.contains(QStringLiteral("ConcernIndica.inf.bak"))) << notice.toStdString();
    EXPECT_TRUE(QFileInfo::exists(dir.filePath(QStringLiteral("ConcernIndica.inf.bak/kept"))))
        << "what was there is kept aside";
    EXPECT_EQ(concern_registry::ReadEntries(path), QStringList{QStringLiteral("ADX")});
    // A readable file is not touched that way.
    notice.clear();
    // The file written above is readable, so this call adds to it and the notice stays empty.
    EXPECT_EQ(concern_registry::Register(path, QStringLiteral("CCI"), &notice), 1);
    EXPECT_TRUE(notice.isEmpty());
}

using ConcernControlEvents = ChartControlTest;

TEST_F(ConcernControlEvents, CodesSevenAndEightRegisterAndRemoveInTheUsersFile)
{
    QTemporaryDir dir;
    CChartCtrl* chart = MakeChart();
    // Has to come before the events: the control keeps ConcernIndica.inf in this folder.
    chart->SetPathChtUser(dir.path());
    const QString path = dir.path() + QStringLiteral("/ConcernIndica.inf");
    CSoundRecorder sounds;
    WarningCapture warnings;
    // The text goes over as a bare UTF-16 pointer. SendMessage returns after the message is
    // handled, so the string outlives its use.
    const auto send = [&](WPARAM code, const QString& text) {
        return SendMessage(chart->GetChartHandle(), WM_CHART_CTRL_EVENT, code, reinterpret_cast<LPARAM>(text.utf16()));
    };
    EXPECT_EQ(send(7, QStringLiteral("MACD")), 1);
    EXPECT_EQ(send(7, QStringLiteral("MA")), 1);
    EXPECT_EQ(chart->IsRegisteredIndica(QStringLiteral("ma")), 1);
    EXPECT_EQ(Bytes(path), QByteArray("MACD\r\nMA\r\n"));
    EXPECT_EQ(sounds.BeepCount(), 0);
    // A second registration is refused with the notice and a beep.
    send(7, QStringLiteral("macd"));
    EXPECT_EQ(sounds.BeepCount(), 1);
    // The control's notice also reaches its log as a warning, which is how the test reads it.
    EXPECT_TRUE(warnings.texts.contains(QString::fromUtf16(concern_registry::kAlreadyListed)));
    EXPECT_EQ(Bytes(path), QByteArray("MACD\r\nMA\r\n"));
    send(8, QStringLiteral("MA"));
    EXPECT_EQ(Bytes(path), QByteArray("MACD\r\n"));
    // The "all" word works through the control as well, and the file goes with the last entry.
    send(8, QStringLiteral("All"));
    EXPECT_FALSE(QFile::exists(path));
    // The graph control keeps no favourites.
    CGraphCtrl* graph = MakeGraph();
    EXPECT_EQ(graph->RegisterConcIndica(QStringLiteral("MACD")), 0);
}

} // namespace
