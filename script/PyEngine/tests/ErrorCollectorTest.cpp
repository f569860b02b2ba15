#include "EngineTestSupport.h"
#include "LogCapture.h"

#include "ExternalTool.h"
#include "platform/Window.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

const char* const kErrorScript = R"(import sys
def w(text):
    sys.stderr.write(text)
def fail():
    raise KeyError('\uc2dc\uc138')
)";

// The record as Python's struct module lays it out from the same fields.
QByteArray ExpectedRecord(const QString& time, const QString& text)
{
    const char* program = R"(import json, struct, sys
d = json.load(sys.stdin)
def field(text, chars):
    return text[:chars].encode('utf-16-le')
sys.stdout.buffer.write(struct.pack('<i50s62si1028s', 4, field(d['time'], 24),
                                    field('Python', 30), -1, field(d['text'], 512)))
)";
    const QJsonObject fields{{QStringLiteral("time"), time}, {QStringLiteral("text"), text}};
    const ToolRun run = runExternalTool(QStringLiteral(KAVRA_PYTHON3), {QStringLiteral("-c"), QString::fromLatin1(program)},
                                        QJsonDocument(fields).toJson(QJsonDocument::Compact));
    EXPECT_TRUE(run.ok()) << run.err.toStdString();
    return run.out;
}

QString RecordText(const QByteArray& record, int offset, int bytes)
{
    const auto* units = reinterpret_cast<const char16_t*>(record.constData() + offset);
    qsizetype length = 0;
    while (length < bytes / 2 && units[length])
        ++length;
    return QString::fromUtf16(units, length);
}

// The shell's main window as the engine looks for it.
class MainWindow {
public:
    MainWindow()
        : window(
              [this](UINT message, WPARAM, LPARAM lParam) -> LRESULT {
                  if (message != WM_COPYDATA)
                      return 0;
                  const auto* data = reinterpret_cast<const COPYDATASTRUCT*>(lParam);
                  codes << data->dwData;
                  records << QByteArray(static_cast<const char*>(data->lpData), qsizetype(data->cbData));
                  return 1;
              },
              QString(), QStringLiteral("ZORA.ScreenHost.1"))
    {
    }
    QList<ULONG_PTR> codes;
    QList<QByteArray> records;
    CMessageWindow window;
};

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
        return text.isNull() ? engine->CallFunction(QString::fromLatin1(function), QString(), result, nullptr)
                             : engine->CallFunction(QString::fromLatin1(function), QString(), result, u"s", &text);
    }

    ReportCollector reports;
    EnginePtr engine;
};

} // namespace

TEST_F(ErrorCollectorTest, EachWriteReachesTheMainWindowAsA8765Record)
{
    MainWindow main;
    const QString text = QStringLiteral("한글 error\n");
    ASSERT_EQ(Call("w", text), 1);
    ASSERT_EQ(main.records.size(), 1);
    EXPECT_EQ(main.codes[0], ULONG_PTR(8765));
    const QByteArray& record = main.records[0];
    ASSERT_EQ(record.size(), 1148);
    const QString time = RecordText(record, 4, 50);
    const QDateTime when = QDateTime::fromString(time, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    ASSERT_TRUE(when.isValid()) << time.toStdString();
    EXPECT_LE(qAbs(when.secsTo(QDateTime::currentDateTime())), 60);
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
    MainWindow main;
    LogCapture log;
    ASSERT_EQ(Call("fail"), 0);
    ASSERT_EQ(reports.reports.size(), 1);
    const QString report = reports.reports[0];
    ASSERT_TRUE(report.startsWith(QStringLiteral("File: Screen0201\n"))) << report.toStdString();
    EXPECT_TRUE(report.contains(QStringLiteral("Traceback")));
    EXPECT_TRUE(report.endsWith(QStringLiteral("KeyError: '시세'\n"))) << report.toStdString();

    QString sent;
    for (const QByteArray& record : main.records)
        sent += RecordText(record, 120, 1028);
    EXPECT_EQ(QStringLiteral("File: Screen0201\n") + sent, report) << "the window saw every piece";

    QStringList logged;
    for (const LogCapture::Record& r : log.RecordsAt(QStringLiteral("ERROR"))) {
        if (r.source == QLatin1String("StdErrorObject"))
            logged << r.text;
    }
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
    EXPECT_EQ(body, QLatin1Char('x') + QString(3412, QChar(0xD55C)) + QStringLiteral("Tr"));

    // After the report the room is there again.
    ASSERT_EQ(Call("fail"), 0);
    ASSERT_EQ(reports.reports.size(), 2);
    EXPECT_TRUE(reports.reports[1].contains(QStringLiteral("KeyError")));
}
