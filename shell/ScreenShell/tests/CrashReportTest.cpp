// The crash report: a real fault in a child process, its record, the reporter's answers and
// the upload to a loopback HTTPS server whose multipart parser is Python's own.
#include "../src/CrashReportRecord.h"

#include "BuildPaths.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <cerrno>
#include <cstdlib>
#include <csignal>
#include <iterator>
#include <ostream>

namespace crashreport {

struct TimestampCase {
    const char* name;
    qint64 seconds;
};

const TimestampCase kTimestampRows[] = {
    {"Epoch", 0},
    {"BeforeTheEpoch", -1},
    {"LeapDay2000", 951825599},
    {"DayAfterLeapDay2024", 1709251200},
    {"EndOf2099", 4102444799},
    {"AnyTime", 1765987654},
};

// What one run of the faulting probe left behind.
struct ProbeRun {
    bool crashed = false;
    int signal = 0;
    QString boxes; // the reporter's boxes, "BOX <caption>|<text>" lines joined
};

ProbeRun runProbe(const QString& dumpFolder, const QString& mainFolder, int signal, const char* answer,
                  const QStringList& values, const QString& connectTo = {})
{
    QProcess probe;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // Seven hours east of UTC, without a time-zone database: the record's name is local time.
    environment.insert(QStringLiteral("TZ"), QStringLiteral("ICT-7"));
    environment.insert(QStringLiteral("KAVRA_CRASHREPORT_ANSWER"), QString::fromLatin1(answer));
    environment.insert(QStringLiteral("KAVRA_CRASHREPORT_CONNECT_TO"), connectTo);
    // The main folder is the installation: its Data/config.xml names the server.
    environment.insert(QStringLiteral("KAVRA_ROOT"), mainFolder);
    probe.setProcessEnvironment(environment);
    probe.setWorkingDirectory(mainFolder);
    // The fault's default action must not leave a core file behind.
    probe.setChildProcessModifier([] {
        const rlimit none{0, 0};
        setrlimit(RLIMIT_CORE, &none);
    });
    probe.start(ProgramFile(QStringLiteral("CrashReportProbe")),
                QStringList{QStringLiteral("crash"), QString::number(signal), dumpFolder, mainFolder} + values);
    ProbeRun run;
    if (!probe.waitForFinished(60000)) {
        probe.kill();
        probe.waitForFinished();
        return run;
    }
    run.crashed = probe.exitStatus() == QProcess::CrashExit;
    run.signal = probe.exitCode();
    const QStringList lines = QString::fromUtf8(probe.readAllStandardError()).split(QLatin1Char('\n'));
    run.boxes = lines.filter(QRegularExpression(QStringLiteral("^BOX "))).join(QLatin1Char('\n'));
    return run;
}

QStringList records(const QString& folder)
{
    return QDir(folder).entryList({QStringLiteral("*.dmp")}, QDir::Files);
}

// The installation's configuration with the crash-report settings given.
bool writeConfig(const QString& root, const QByteArray& crashReport)
{
    QDir().mkpath(root + QStringLiteral("/Data"));
    QFile config(root + QStringLiteral("/Data/config.xml"));
    return config.open(QIODevice::WriteOnly)
        && config.write("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<config>\n<CrashReport>" + crashReport
                        + "</CrashReport>\n</config>\n")
        > 0;
}

// A test CA and a server certificate for "crash.test" signed by it.
bool makeCertificates(const QString& folder)
{
    const auto openssl = [&folder](const QStringList& arguments) {
        QProcess tool;
        tool.setWorkingDirectory(folder);
        tool.start(QStringLiteral("openssl"), arguments);
        return tool.waitForFinished(30000) && tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0;
    };
    QFile extensions(folder + QStringLiteral("/server.ext"));
    if (!extensions.open(QIODevice::WriteOnly))
        return false;
    extensions.write("subjectAltName=DNS:crash.test\nbasicConstraints=CA:FALSE\nextendedKeyUsage=serverAuth\n");
    extensions.close();
    const QStringList ecKey{QStringLiteral("-newkey"), QStringLiteral("ec"), QStringLiteral("-pkeyopt"),
                            QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes")};
    return openssl(QStringList{QStringLiteral("req"), QStringLiteral("-x509")} + ecKey
                   + QStringList{QStringLiteral("-keyout"), QStringLiteral("ca.key"), QStringLiteral("-out"),
                                 QStringLiteral("ca.pem"), QStringLiteral("-days"), QStringLiteral("2"),
                                 QStringLiteral("-subj"), QStringLiteral("/CN=Crash Report Test CA")})
        && openssl(QStringList{QStringLiteral("req")} + ecKey
                   + QStringList{QStringLiteral("-keyout"), QStringLiteral("server.key"), QStringLiteral("-out"),
                                 QStringLiteral("server.csr"), QStringLiteral("-subj"), QStringLiteral("/CN=crash.test")})
        && openssl({QStringLiteral("x509"), QStringLiteral("-req"), QStringLiteral("-in"), QStringLiteral("server.csr"),
                    QStringLiteral("-CA"), QStringLiteral("ca.pem"), QStringLiteral("-CAkey"), QStringLiteral("ca.key"),
                    QStringLiteral("-CAcreateserial"), QStringLiteral("-days"), QStringLiteral("2"),
                    QStringLiteral("-extfile"), QStringLiteral("server.ext"), QStringLiteral("-out"),
                    QStringLiteral("server.pem")});
}

// The loopback crash-report server (crash_report_server.py); it ends after one post.
class LoopbackServer {
public:
    explicit LoopbackServer(const QString& folder)
        : m_out(folder + QStringLiteral("/request.json"))
    {
        m_process.start(QStringLiteral("python3"), {SourceFile(QStringLiteral("crash_report_server.py")),
                                                    folder + QStringLiteral("/server.pem"),
                                                    folder + QStringLiteral("/server.key"), m_out});
        if (m_process.waitForReadyRead(30000))
            m_port = m_process.readLine().trimmed().toInt();
    }
    ~LoopbackServer()
    {
        m_process.kill();
        m_process.waitForFinished();
    }

    int port() const { return m_port; }
    QString connectTo() const { return QStringLiteral("crash.test:443:127.0.0.1:%1").arg(m_port); }

    // The request the server took, or an empty object when none came.
    QJsonObject request()
    {
        m_process.waitForFinished(30000);
        QFile file(m_out);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QJsonDocument::fromJson(file.readAll()).object();
    }

private:
    QString m_out;
    QProcess m_process;
    int m_port = 0;
};

QByteArray decoded(const QJsonValue& value)
{
    return QByteArray::fromBase64(value.toString().toLatin1());
}

struct DeclineCase {
    const char* name;
    int signal;
    const char* language;
};

const DeclineCase kDeclineRows[] = {
    {"Segfault", SIGSEGV, "en"},
    {"BusError", SIGBUS, "VI"},
    {"IllegalInstruction", SIGILL, ""},
    {"FloatingPoint", SIGFPE, "xx"},
    {"Abort", SIGABRT, "en"},
};

const QString kEnglishQuestion = QStringLiteral(
    "A abnormal shutdown of the system has been detected. Do you want to notify the operator of an unusual shutdown "
    "to stabilize the system?");

// Rows print as their names (the test's name in the list stays the same from run to run).
inline void PrintTo(const TimestampCase& row, std::ostream* os)
{
    *os << row.name;
}
inline void PrintTo(const DeclineCase& row, std::ostream* os)
{
    *os << row.name;
}

struct RowName {
    template <typename Row>
    std::string operator()(const ::testing::TestParamInfo<Row>& info) const
    {
        return info.param.name;
    }
};

class CrashReportTimestamp : public ::testing::TestWithParam<TimestampCase> {};

TEST_P(CrashReportTimestamp, IsTheCalendarTimeOfTheSeconds)
{
    char digits[14];
    FormatCrashTimestamp(std::time_t(GetParam().seconds), digits);
    const QString expected =
        QDateTime::fromSecsSinceEpoch(GetParam().seconds, Qt::UTC).toString(QStringLiteral("yyyyMMddHHmmss"));
    EXPECT_EQ(QString::fromLatin1(digits, 14), expected);
}

INSTANTIATE_TEST_SUITE_P(Times, CrashReportTimestamp, ::testing::ValuesIn(kTimestampRows), RowName());

TEST(CrashReportBoundary, IsDrawnAgainWhileAValueOrTheRecordHoldsIt)
{
    const QList<quint32> draws{0x1234ABCDu, 0xFu, 0x00C0FFEEu};
    int drawn = 0;
    const auto next = [&] { return draws.at(drawn++); };
    const QByteArray boundary = ChooseCrashBoundary({"user MH_1234ABCD", "record\r\nMH_0000000F--"}, next);
    EXPECT_EQ(boundary, QByteArray("MH_00C0FFEE"));
    EXPECT_EQ(drawn, 3);
}

TEST(CrashReportFault, WritesTheRecordAndPostsNothingWithoutAServer)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // The sample installation's settings: no server.
    ASSERT_TRUE(QDir().mkpath(folder.filePath(QStringLiteral("Data"))));
    ASSERT_TRUE(QFile::copy(RootFile(QStringLiteral("sample/Data/config.xml")),
                            folder.filePath(QStringLiteral("Data/config.xml"))));
    const QString dumps = folder.filePath(QStringLiteral("dumps"));
    const ProbeRun run = runProbe(dumps, folder.path(), SIGSEGV, "yes",
                                  {QStringLiteral("language=ko"), QStringLiteral("userid=trader\r\nline two"),
                                   QStringLiteral("os=Linux 6.1")});
    EXPECT_TRUE(run.crashed);
    EXPECT_EQ(run.signal, SIGSEGV) << "the fault ends the process with its own signal";

    const QStringList found = records(dumps);
    ASSERT_EQ(found.size(), 1) << "the record stays when no server takes it";
    const QRegularExpressionMatch name =
        QRegularExpression(QStringLiteral("^ScreenShell_(\\d{14})\\.dmp$")).match(found.first());
    ASSERT_TRUE(name.hasMatch()) << found.first().toStdString();
    QDateTime stamp = QDateTime::fromString(name.captured(1), QStringLiteral("yyyyMMddHHmmss"));
    stamp.setTimeSpec(Qt::UTC);
    EXPECT_LT(std::abs(stamp.secsTo(QDateTime::currentDateTimeUtc().addSecs(7 * 3600))), 120)
        << name.captured(1).toStdString();
    QFile file(dumps + QLatin1Char('/') + found.first());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray record = file.readAll();
    const QMap<QString, QString> values = ReadCrashRecordValues(record);
    EXPECT_EQ(values.value(QStringLiteral("signal")), QStringLiteral("11"));
    EXPECT_EQ(values.value(QStringLiteral("address")), QStringLiteral("0x10"));
    EXPECT_EQ(values.value(QStringLiteral("userid")), QStringLiteral("trader  line two"));
    EXPECT_EQ(values.value(QStringLiteral("os")), QStringLiteral("Linux 6.1"));
    EXPECT_TRUE(record.contains(kCrashBacktraceHead));
    const qsizetype maps = record.indexOf(kCrashMapsHead);
    ASSERT_GE(maps, 0);
    EXPECT_TRUE(record.mid(maps).contains("CrashReportProbe")) << "the maps name the program's own file";
    EXPECT_TRUE(record.mid(maps).contains("[stack]"));

    EXPECT_TRUE(run.boxes.contains(
        QStringLiteral("BOX ScreenShell|시스템의 비정상 종료를 감지했습니다.시스템 안정화를 위하여 비정상 종료 "
                       "상황을 운영자에게 통지하시겠습니까 ?")))
        << run.boxes.toStdString();
    EXPECT_TRUE(run.boxes.contains(QStringLiteral("아무것도 전송하지 않았습니다"))) << run.boxes.toStdString();
}

TEST(CrashReportFault, ARecordThatCannotBeWrittenIsReported)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QFile blocker(folder.filePath(QStringLiteral("file")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // The dump folder lies below a file: neither it nor the record can be made.
    const QString dumps = folder.filePath(QStringLiteral("file/dumps"));
    const ProbeRun run = runProbe(dumps, folder.path(), SIGSEGV, "yes", {QStringLiteral("language=en")});
    EXPECT_TRUE(run.crashed);
    EXPECT_EQ(run.signal, SIGSEGV);
    const QRegularExpressionMatch failure =
        QRegularExpression(QStringLiteral("BOX ScreenShell\\|Failed to save dump file to '(.*)/ScreenShell_\\d{14}\\.dmp' "
                                          "\\(error %1\\)$")
                               .arg(ENOTDIR))
            .match(run.boxes);
    ASSERT_TRUE(failure.hasMatch()) << run.boxes.toStdString();
    EXPECT_EQ(failure.captured(1), dumps);
}

class CrashReportDeclined : public ::testing::TestWithParam<DeclineCase> {};

TEST_P(CrashReportDeclined, LeavesNoRecordAndEndsWithTheSignal)
{
    const DeclineCase& c = GetParam();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const ProbeRun run =
        runProbe(folder.path(), folder.path(), c.signal, "no", {QStringLiteral("language=%1").arg(c.language)});
    EXPECT_TRUE(run.crashed);
    EXPECT_EQ(run.signal, c.signal);
    EXPECT_TRUE(records(folder.path()).isEmpty());
    EXPECT_EQ(run.boxes, QStringLiteral("BOX ScreenShell|") + kEnglishQuestion)
        << "one question, in English unless the code is exactly vi or ko";
}

INSTANTIATE_TEST_SUITE_P(Signals, CrashReportDeclined, ::testing::ValuesIn(kDeclineRows), RowName());

TEST(CrashReportUpload, PostsThePartsInOrderToTheVerifiedServer)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    ASSERT_TRUE(makeCertificates(folder.path()));
    QFile version(folder.filePath(QStringLiteral("Version.ini")));
    ASSERT_TRUE(version.open(QIODevice::WriteOnly));
    version.write("[ZORA]\r\nVersion=2.5.1\r\n");
    version.close();
    LoopbackServer server(folder.path());
    ASSERT_GT(server.port(), 0);

    const QString dumps = folder.filePath(QStringLiteral("dumps"));
    const QString userId = QStringLiteral("Đặng\r\nVăn");
    const QString cpu = QStringLiteral("프로세서 MH_00000000 x86");
    // The trust anchor as an installation file named in the Windows form.
    ASSERT_TRUE(writeConfig(folder.path(), "<Server>crash.test</Server><CAFile>Data\\ca.pem</CAFile>"));
    ASSERT_TRUE(QFile::copy(folder.filePath(QStringLiteral("ca.pem")), folder.filePath(QStringLiteral("Data/ca.pem"))));
    const ProbeRun run = runProbe(dumps, folder.path(), SIGSEGV, "yes",
                                  {QStringLiteral("language=vi"), QStringLiteral("userid=") + userId,
                                   QStringLiteral("ip=10.0.0.7"), QStringLiteral("os=Linux\n6.1"),
                                   QStringLiteral("cpu=") + cpu, QStringLiteral("memory=16GB")},
                                  server.connectTo());
    EXPECT_TRUE(run.crashed);
    EXPECT_TRUE(records(dumps).isEmpty()) << "a report that went out is not kept";
    EXPECT_TRUE(run.boxes.contains(QStringLiteral("BOX ScreenShell|Chúng tôi đã gửi thông tin về việc tắt hệ "
                                                  "thống đột ngột.")))
        << run.boxes.toStdString();

    const QJsonObject request = server.request();
    ASSERT_FALSE(request.isEmpty()) << run.boxes.toStdString();
    EXPECT_EQ(request.value(QStringLiteral("path")).toString(), QStringLiteral("/http-svr-log/file-log/index.php"));
    EXPECT_EQ(request.value(QStringLiteral("announced")).toInt(), request.value(QStringLiteral("received")).toInt());
    const QJsonObject headers = request.value(QStringLiteral("headers")).toObject();
    EXPECT_EQ(headers.value(QStringLiteral("host")).toString(), QStringLiteral("crash.test"));
    EXPECT_EQ(headers.value(QStringLiteral("accept-encoding")).toString(), QStringLiteral("gzip, deflate, br"));
    EXPECT_TRUE(headers.value(QStringLiteral("accept")).toString().startsWith(QStringLiteral("text/html,")));
    const QString boundary = request.value(QStringLiteral("boundary")).toString();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^MH_[0-9A-F]{8}$")).match(boundary).hasMatch())
        << boundary.toStdString();
    EXPECT_NE(boundary, QStringLiteral("MH_00000000"));
    const QByteArray body = decoded(request.value(QStringLiteral("body")));
    EXPECT_EQ(body.count(boundary.toLatin1()), 13) << "twelve part heads and the closing line";

    struct Expected {
        const char* name;
        QString value;
    };
    const Expected expected[] = {
        {"appname", QStringLiteral("ScreenShell")}, {"version", QStringLiteral("2.5.1")},
        {"userid", QStringLiteral("Đặng  Văn")},    {"scrno", QString()},
        {"ip", QStringLiteral("10.0.0.7")},         {"os", QStringLiteral("Linux 6.1")},
        {"cpu", cpu},                               {"memory", QStringLiteral("16GB")},
        {"exception", QStringLiteral("0xB")},       {"excepaddr", QStringLiteral("0x10")},
        {"errty", QStringLiteral("E")},
    };
    const QJsonArray parts = request.value(QStringLiteral("parts")).toArray();
    ASSERT_EQ(parts.size(), int(std::size(expected)) + 1);
    for (int i = 0; i < int(std::size(expected)); ++i) {
        const QJsonObject part = parts.at(i).toObject();
        EXPECT_EQ(part.value(QStringLiteral("name")).toString(), QLatin1String(expected[i].name)) << i;
        const QByteArray value = decoded(part.value(QStringLiteral("value")));
        EXPECT_EQ(QString::fromUtf8(value), expected[i].value) << expected[i].name;
        EXPECT_FALSE(value.contains(boundary.toLatin1()));
    }
    const QJsonObject dump = parts.last().toObject();
    EXPECT_EQ(dump.value(QStringLiteral("name")).toString(), QStringLiteral("dump_file"));
    EXPECT_EQ(dump.value(QStringLiteral("type")).toString(), QStringLiteral("application/octet-stream"));
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^ScreenShell_\\d{14}\\.dmp$"))
                    .match(dump.value(QStringLiteral("filename")).toString())
                    .hasMatch());
    const QByteArray record = decoded(dump.value(QStringLiteral("value")));
    EXPECT_TRUE(record.startsWith("ScreenShell crash record\nsignal=11\naddress=0x10\n"));
    EXPECT_TRUE(record.contains(kCrashMapsHead));
    EXPECT_TRUE(body.endsWith("\r\n--" + boundary.toLatin1() + "--\r\n"));
}

TEST(CrashReportUpload, AnUntrustedServerGetsNothingAndTheRecordStays)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    ASSERT_TRUE(makeCertificates(folder.path()));
    LoopbackServer server(folder.path());
    ASSERT_GT(server.port(), 0);

    // No trust anchor of the test: the server's certificate fails the check.
    ASSERT_TRUE(writeConfig(folder.path(), "<Server>crash.test</Server>"));
    const ProbeRun run = runProbe(folder.path(), folder.path(), SIGSEGV, "yes", {}, server.connectTo());
    EXPECT_TRUE(run.crashed);
    EXPECT_EQ(records(folder.path()).size(), 1);
    EXPECT_TRUE(run.boxes.contains(QStringLiteral("could not be sent"))) << run.boxes.toStdString();
    EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("request.json"))));
}

} // namespace crashreport
