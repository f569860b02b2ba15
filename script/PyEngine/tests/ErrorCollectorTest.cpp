/*
 * Captures what a script writes to stderr and checks where it comes out: records sent to a main
 * window, texts given to the error reporter, and ERROR lines in the log. The fixture runs a script
 * with one function that writes a given text and one that raises. Text gathers until an error is
 * reported and the report takes all of it, so SetUp fails once to start each test with an empty
 * buffer.
 */
#include "EngineTestSupport.h"
#include "LogCapture.h"

#include "ScriptErrorCatcher.h"

#include <gtest/gtest.h>

#include <QDateTime>

namespace {

const char* const kErrorScript = R"(import sys
def w(text):
    sys.stderr.write(text)
def fail():
    raise KeyError('\uc2dc\uc138')
)";

// The record of a Python error: source "Python", no line.
QByteArray ExpectedRecord(const QString& time, const QString& text)
{
    return ExpectedScriptRecord(time, QStringLiteral("Python"), -1, text);
}

class ErrorCollectorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine = RunScript(QString::fromLatin1(kErrorScript), QStringLiteral("Screen0201"));
        ASSERT_TRUE(engine);
        // A report empties the collector of what earlier tests wrote.
        ASSERT_EQ(Call("fail"), 0);
        reports.reports.clear();
    }
    int Call(const char* function, const QString& text = QString())
    {
        void* result = nullptr;
        // A null text means a call without arguments; an empty but non-null one would still be
        // passed as a string.
        return text.isNull() ? engine->CallFunction(QString::fromLatin1(function), QString(), result, nullptr)
                             : engine->CallFunction(QString::fromLatin1(function), QString(), result, u"s", &text);
    }

    ReportCollector reports;
    EnginePtr engine;
};

} // namespace

TEST_F(ErrorCollectorTest, EachWriteReachesTheMainWindowAsA8765Record)
{
    ScriptErrorCatcher main;
    const QString text = QStringLiteral("한글 error\n");
    ASSERT_EQ(Call("w", text), 1);
    ASSERT_EQ(main.records.size(), 1);
    EXPECT_EQ(main.codes[0], ULONG_PTR(8765));
    const QByteArray& record = main.records[0];
    // The text field, read below at offset 120 with 1028 bytes, ends exactly here: 120 + 1028 =
    // 1148.
    ASSERT_EQ(record.size(), 1148);
    const QString time = RecordText(record, 4, 50);
    const QDateTime when = QDateTime::fromString(time, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    ASSERT_TRUE(when.isValid()) << time.toStdString();
    EXPECT_LE(qAbs(when.secsTo(QDateTime::currentDateTime())), 60);
    // The time comes from the record itself, so the whole record can be compared byte for byte
    // without a fixed clock.
    EXPECT_EQ(record, ExpectedRecord(time, text));

    // A long text is cut to 512 characters; the rest of the field stays zero.
    const QString longText(600, QLatin1Char('x'));
    ASSERT_EQ(Call("w", longText), 1);
    ASSERT_EQ(main.records.size(), 2);
    EXPECT_EQ(RecordText(main.records[1], 120, 1028), longText.left(512));
    EXPECT_EQ(main.records[1], ExpectedRecord(RecordText(main.records[1], 4, 50), longText));
    EXPECT_TRUE(reports.reports.isEmpty()) << "writes alone report nothing";
}

TEST_F(ErrorCollectorTest, AnErrorIsLoggedReportedAndSentPieceByPiece)
{
    ScriptErrorCatcher main;
    LogCapture log;
    ASSERT_EQ(Call("fail"), 0);
    ASSERT_EQ(reports.reports.size(), 1);
    const QString report = reports.reports[0];
    ASSERT_TRUE(report.startsWith(QStringLiteral("File: Screen0201\n"))) << report.toStdString();
    EXPECT_TRUE(report.contains(QStringLiteral("Traceback")));
    EXPECT_TRUE(report.endsWith(QStringLiteral("KeyError: '시세'\n"))) << report.toStdString();

    QString sent;
    // One traceback arrives as several writes, each a record of its own, so their concatenation is
    // compared; the File line belongs to the report and is not sent.
    for (const QByteArray& record : main.records)
        sent += RecordText(record, 120, 1028);
    EXPECT_EQ(QStringLiteral("File: Screen0201\n") + sent, report) << "the window saw every piece";

    QStringList logged;
    for (const LogCapture::Record& r : log.RecordsAt(QStringLiteral("ERROR"))) {
        if (r.source == QLatin1String("StdErrorObject"))
            logged << r.text;
    }
    // The report ends in a newline, so the last logged line must be empty: "a" and "" join to
    // "a\n".
    EXPECT_EQ(logged.join(QLatin1Char('\n')), report) << "one log line per line of the report";

    // The report emptied the collector: the next error reports only itself.
    ASSERT_EQ(Call("fail"), 0);
    ASSERT_EQ(reports.reports.size(), 2);
    EXPECT_EQ(reports.reports[1], report);
}

TEST_F(ErrorCollectorTest, WithoutAMainWindowErrorsAreStillReported)
{
    ASSERT_EQ(Call("fail"), 0);
    ASSERT_EQ(reports.reports.size(), 1);
    EXPECT_TRUE(reports.reports[0].contains(QStringLiteral("KeyError")));
}

TEST_F(ErrorCollectorTest, TheBufferNeverPassesItsRoom)
{
    // 10239 bytes of text at most between two reports, cut at a character boundary: of
    // the traceback only what fits the two bytes left is kept.
    const QString text = QLatin1Char('x') + QString(4000, QChar(0xD55C));
    ASSERT_EQ(Call("w", text), 1);
    ASSERT_EQ(Call("fail"), 0);
    ASSERT_EQ(reports.reports.size(), 1);
    const QString body = reports.reports[0].mid(QStringLiteral("File: Screen0201\n").size());
    EXPECT_EQ(body.toUtf8().size(), 10239);
    // Each U+D55C takes 3 bytes in UTF-8: 1 + 3412 * 3 = 10237, one more would need 10240, and
    // "Tr" fills the two bytes left. Without the leading x, 3413 characters would fill 10239
    // exactly and no character would be cut.
    EXPECT_EQ(body, QLatin1Char('x') + QString(3412, QChar(0xD55C)) + QStringLiteral("Tr"));

    // After the report the room is there again.
    ASSERT_EQ(Call("fail"), 0);
    ASSERT_EQ(reports.reports.size(), 2);
    EXPECT_TRUE(reports.reports[1].contains(QStringLiteral("KeyError")));
}
