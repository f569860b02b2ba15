#include "LogService/Log.h"
#include "BuildPaths.h"
#include "LogService/LogScramble.h"
#include "ExternalTool.h"
#include "platform/Window.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <thread>
#include <vector>

namespace {

// Decodes a log file with the independent Python decoder beside this test.
QStringList decodeWithPython(const QString& path)
{
    const ToolRun run = runExternalTool(QStringLiteral(KAVRA_PYTHON3),
                                        {SourceFile(QStringLiteral("decode_log.py")), path});
    EXPECT_TRUE(run.ok()) << run.err.toStdString();
    QString out = QString::fromUtf8(run.out);
    if (out.endsWith(QLatin1Char('\n')))
        out.chop(1);
    return out.isEmpty() ? QStringList() : out.split(QLatin1Char('\n'));
}

// "2024-05-01 13:45:12.345 INFO  [1234] Source(12) text"
const QRegularExpression kLine(
    QStringLiteral("^(\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\\.\\d{3}) (\\S+) *\\[(\\d+)\\] (\\S*)\\((\\d+)\\) (.*)$"));

struct Record {
    QString level, source, line, text;
};

Record parse(const QString& line)
{
    const auto m = kLine.match(line);
    EXPECT_TRUE(m.hasMatch()) << line.toStdString();
    return {m.captured(2), m.captured(4), m.captured(5), m.captured(6)};
}

// A window that keeps the texts it is given (WM_SETTEXT), as the real-time log window shows them.
CMessageWindow textWindow(QStringList& received)
{
    return CMessageWindow([&received](UINT message, WPARAM, LPARAM lParam) -> LRESULT {
        if (message == WM_SETTEXT)
            received << QString::fromUtf16(reinterpret_cast<const char16_t*>(lParam));
        return 1;
    });
}

class LogFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath(QStringLiteral("test.log"));
        CLog::SetLogFile(path, TRUE);
        CLog::SetLoggingLevel(0xFF);
        CLog::SetFlush(TRUE);
        CLog::SetRealTime(FALSE, 0);
        CLog::SetStatusBarHandler({});
    }
    void TearDown() override { CLog::SetLogFile(QString(), FALSE); }

    QTemporaryDir dir;
    QString path;
};

TEST_F(LogFileTest, RecordsDecodeWithTheViewerTransform)
{
    CLog::SetInfo(120, "CtrlBase", CLog::LOG_INFO);
    CLog::Log("Loaded %d controls from '%s' (%.2f s)", 42, QStringLiteral("화면 0101.xml"), 1.5);
    CLog::SetInfo(7, "StdFormContainer.cpp", CLog::LOG_ERROR);
    CLog::Log("Failed to copy %s to %s.", QStringLiteral("a\\b"), "c/d");
    CLog::SetInfo(9, "/src/runtime/LocalImpl.cpp", CLog::LOG_WARNING);
    CLog::Write(QStringLiteral("100% plain, not a format: %s"));

    const QStringList lines = decodeWithPython(path);
    ASSERT_EQ(lines.size(), 3);
    Record r = parse(lines[0]);
    EXPECT_EQ(r.level, "INFO");
    EXPECT_EQ(r.source, "CtrlBase");
    EXPECT_EQ(r.line, "120");
    EXPECT_EQ(r.text, QStringLiteral("Loaded 42 controls from '화면 0101.xml' (1.50 s)"));
    r = parse(lines[1]);
    EXPECT_EQ(r.level, "ERROR");
    EXPECT_EQ(r.source, "StdFormContainer");
    EXPECT_EQ(r.text, "Failed to copy a\\b to c/d.");
    r = parse(lines[2]);
    EXPECT_EQ(r.level, "WARN");
    EXPECT_EQ(r.source, "LocalImpl");
    EXPECT_EQ(r.text, "100% plain, not a format: %s");

    // The stored bytes are not the plain text.
    QFile raw(path);
    ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
    const QByteArray bytes = raw.readAll();
    EXPECT_FALSE(bytes.contains("Failed to copy"));
    EXPECT_TRUE(bytes.endsWith("\r\n"));
}

TEST_F(LogFileTest, MultiLineTextGivesOneHeadedLinePerLine)
{
    CLog::SetInfo(3, "Applmpl", CLog::LOG_INFO);
    CLog::Log("first\nsecond\r\nthird\rfourth");
    const QStringList lines = decodeWithPython(path);
    ASSERT_EQ(lines.size(), 4);
    const QStringList texts{"first", "second", "third", "fourth"};
    for (int i = 0; i < 4; ++i) {
        const Record r = parse(lines[i]);
        EXPECT_EQ(r.source, "Applmpl");
        EXPECT_EQ(r.text, texts[i]);
    }
}

TEST_F(LogFileTest, LevelMaskSelectsRecords)
{
    struct Case {
        int mask;
        QStringList written;
    } cases[] = {
        {0xFF, {"INFO", "WARN", "ERROR", "CRIT"}},            // default: all but trace
        {0xFFFF, {"INFO", "WARN", "ERROR", "CRIT", "TRACE"}}, // 'I'
        {0xFE, {"WARN", "ERROR", "CRIT"}},                    // 'W'
        {0xFC, {"ERROR", "CRIT"}},                            // 'E'
        {0xF8, {"CRIT"}},                                     // 'C'
        {0, {}},
    };
    for (const Case& c : cases) {
        QFile::remove(path);
        CLog::SetLogFile(path, TRUE);
        CLog::SetLoggingLevel(c.mask);
        for (int level : {1, 2, 4, 8, 256}) {
            CLog::SetInfo(1, "Mask", level);
            CLog::Log("level %d", level);
        }
        QStringList written;
        if (QFile::exists(path))
            for (const QString& line : decodeWithPython(path))
                written << parse(line).level;
        EXPECT_EQ(written, c.written) << "mask " << c.mask;
    }
}

TEST_F(LogFileTest, LogWithoutInfoIsAnInformationRecordAndInfoIsUsedOnce)
{
    CLog::SetInfo(5, "Once", CLog::LOG_ERROR);
    CLog::Log("with info");
    CLog::Log("without info");
    const QStringList lines = decodeWithPython(path);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(parse(lines[0]).level, "ERROR");
    const Record second = parse(lines[1]);
    EXPECT_EQ(second.level, "INFO");
    EXPECT_EQ(second.source, "");
}

TEST_F(LogFileTest, DayLogIsNamedByTodaysDate)
{
    const ToolRun date = runExternalTool(QStringLiteral("date"), {QStringLiteral("+%Y%m%d")});
    ASSERT_TRUE(date.ok());
    const QString today = QString::fromLatin1(date.out).trimmed();

    const QString folder = dir.filePath(QStringLiteral("Log"));
    EXPECT_EQ(CLog::DayLogFile(folder), folder + "/" + today + ".log");

    // The application names the day log with a backslash; the folder is made as needed.
    CLog::SetLogFile(folder + "\\" + today + ".log", TRUE);
    EXPECT_EQ(CLog::GetLogFile(), folder + "/" + today + ".log");
    CLog::SetInfo(1, "Day", CLog::LOG_INFO);
    CLog::Log("today");
    ASSERT_TRUE(QFile::exists(folder + "/" + today + ".log"));
    EXPECT_EQ(parse(decodeWithPython(folder + "/" + today + ".log").value(0)).text, "today");

    // A file named by an earlier date is a day log too: the records go to today's file.
    CLog::SetLogFile(folder + "/20000101.log", TRUE);
    EXPECT_EQ(CLog::GetLogFile(), folder + "/" + today + ".log");
    // Any other name is used as it stands.
    CLog::SetLogFile(folder + "/comm.log", TRUE);
    EXPECT_EQ(CLog::GetLogFile(), folder + "/comm.log");
}

TEST_F(LogFileTest, RecordsOfManyThreadsStayWhole)
{
    constexpr int threads = 8, perThread = 200;
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t)
        workers.emplace_back([t] {
            for (int i = 0; i < perThread; ++i) {
                CLog::SetInfo(i, QStringLiteral("Worker%1").arg(t), CLog::LOG_INFO);
                CLog::Log("thread %d record %d", t, i);
            }
        });
    for (auto& w : workers)
        w.join();
    const QStringList lines = decodeWithPython(path);
    ASSERT_EQ(lines.size(), threads * perThread);
    for (const QString& line : lines) {
        const Record r = parse(line);
        const auto m = QRegularExpression(QStringLiteral("^thread (\\d) record (\\d+)$")).match(r.text);
        ASSERT_TRUE(m.hasMatch()) << line.toStdString();
        EXPECT_EQ(r.source, "Worker" + m.captured(1));
        EXPECT_EQ(r.line, m.captured(2));
    }
}

TEST_F(LogFileTest, UnwritableLogIsReportedOnceAndOnlyWhenAsked)
{
    QStringList shown;
    CLog::SetStatusBarHandler([&](const QString& text) { shown << text; });
    QFile blocker(dir.filePath(QStringLiteral("file")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // A folder that is a file cannot hold the log.
    CLog::SetLogFile(dir.filePath(QStringLiteral("file/sub.log")), TRUE);
    CLog::Log("lost 1");
    CLog::Log("lost 2");
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].contains("file/sub.log"));

    shown.clear();
    CLog::SetLogFile(dir.filePath(QStringLiteral("file/other.log")), FALSE);
    CLog::Log("lost 3");
    EXPECT_TRUE(shown.isEmpty());

    // Writing works again once a writable file is set.
    CLog::SetLogFile(path, TRUE);
    CLog::Log("kept");
    EXPECT_EQ(parse(decodeWithPython(path).value(0)).text, "kept");
}

TEST_F(LogFileTest, StatusBarTextGoesToTheHandler)
{
    CLog::SetStatusBar(QStringLiteral("nobody listens")); // no handler: nothing happens
    QString shown;
    CLog::SetStatusBarHandler([&](const QString& text) { shown = text; });
    CLog::SetStatusBar(QStringLiteral("Left : 1, Top : 2"));
    EXPECT_EQ(shown, "Left : 1, Top : 2");
}

TEST_F(LogFileTest, RealTimeRecordsReachTheWindowAsText)
{
    QStringList received;
    CMessageWindow window = textWindow(received);
    CLog::SetRealTime(TRUE, window.GetSafeHwnd());
    EXPECT_TRUE(CLog::IsRealTime());
    CLog::SetInfo(11, "LinkManagerDlg", CLog::LOG_INFO);
    CLog::Log("OnCopyData (%x) with data(%d)", 0x1234, 7);
    ASSERT_EQ(received.size(), 1);
    EXPECT_EQ(parse(received[0]).text, "OnCopyData (1234) with data(7)");

    // From another thread the text arrives through the window's event loop.
    std::thread([] {
        CLog::SetInfo(12, "Worker", CLog::LOG_WARNING);
        CLog::Log("from a worker");
    }).join();
    QElapsedTimer timer;
    timer.start();
    while (received.size() < 2 && timer.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    ASSERT_EQ(received.size(), 2);
    EXPECT_EQ(parse(received[1]).text, "from a worker");

    CLog::SetRealTime(FALSE, window.GetSafeHwnd());
    CLog::Log("not shown");
    EXPECT_EQ(received.size(), 2);
    EXPECT_EQ(decodeWithPython(path).size(), 3); // the file has all three
}

// A record goes to the file and the real-time window set when it is made; with neither set
// it goes nowhere, and it still uses up its SetInfo.
TEST_F(LogFileTest, RecordsReachTheOutputsSetWhenTheyAreMade)
{
    QStringList received;
    CMessageWindow window = textWindow(received);
    CLog::SetLogFile(QString(), FALSE);
    CLog::Write(QStringLiteral("lost"));
    CLog::SetInfo(3, "Nowhere", CLog::LOG_ERROR);
    CLog::Log("lost too %d", 1);

    CLog::SetRealTime(TRUE, window.GetSafeHwnd());
    CLog::Log("to the window %d", 2);
    ASSERT_EQ(received.size(), 1);
    const Record windowOnly = parse(received[0]);
    EXPECT_EQ(windowOnly.text, "to the window 2");
    EXPECT_EQ(windowOnly.level, "INFO");
    EXPECT_EQ(windowOnly.source, "");

    CLog::SetLogFile(path, TRUE);
    CLog::SetInfo(4, "Both", CLog::LOG_WARNING);
    CLog::Log("to both");
    CLog::SetRealTime(FALSE, 0);
    CLog::Write(QStringLiteral("to the file"));
    ASSERT_EQ(received.size(), 2);
    EXPECT_EQ(parse(received[1]).text, "to both");
    const QStringList lines = decodeWithPython(path);
    ASSERT_EQ(lines.size(), 2);
    const Record both = parse(lines[0]);
    EXPECT_EQ(both.text, "to both");
    EXPECT_EQ(both.level, "WARN");
    EXPECT_EQ(both.source, "Both");
    EXPECT_EQ(parse(lines[1]).text, "to the file");

    CLog::SetLogFile(QString(), FALSE);
    CLog::Log("lost again");
    EXPECT_EQ(received.size(), 2);
    EXPECT_EQ(decodeWithPython(path).size(), 2);
}

TEST(LogScrambleTest, TransformIsAnInvolutionThatKeepsLineEndsOut)
{
    for (int b = 0; b < 256; ++b) {
        const auto s = LogScrambleByte(std::uint8_t(b));
        EXPECT_EQ(LogUnscrambleByte(s), b);
        if (b != '\r' && b != '\n') {
            EXPECT_NE(s, '\r') << b;
            EXPECT_NE(s, '\n') << b;
        }
    }
    EXPECT_NE(LogScramble("abc"), QByteArray("abc"));
    EXPECT_EQ(LogScramble(LogScramble("abc\xa8\xaf")), QByteArray("abc\xa8\xaf"));
}

} // namespace
