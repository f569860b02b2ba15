// The link to the outside report engine, against a stand-in engine library built with the
// tests (reportengine/): what the form loads, which entry points it calls with what, when
// it asks the user instead, and texts too long for the engine's buffers.
#include "FormPrintTestSupport.h"

#include "BuildPaths.h"
#include "LogCapture.h"

#include "Memory/MemoryImpl.h"
#include "platform/CodePage.h"
#include "platform/MessageBox.h"

#include <QDir>
#include <QFile>

namespace {

// Gives each test a program folder of its own with a fresh copy of the engine library, so a test
// may remove the library without touching another one. The tests compare the whole journal, so a
// missing, extra or misplaced call fails them. The configuration, environment variable and message
// box hook changed here are shared by the process, which is why TearDown has to put them back.
class FormPrintReportEngine : public FormPrintTest {
protected:
    void SetUp() override
    {
        FormPrintTest::SetUp();
        LoadPrintForm();
        // Read before the setting is overwritten below, so that TearDown can restore it.
        m_previousBin = CMemoryImpl::GetValue2(QStringLiteral("Directory"), QStringLiteral("Bin"));
        // The installation's program folder holds the engine in its "ReportShop52" folder.
        ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("ReportShop52")));
        ASSERT_TRUE(QFile::copy(ProgramFile(QStringLiteral("ReportEngineStandIn/ReportShop52/rsManager.so")),
                                folder.filePath(QStringLiteral("ReportShop52/rsManager.so"))));
        SetConfigured(QStringLiteral("Directory"), QStringLiteral("Bin"), folder.path());
        ResetEngine(1);
        // Answers every box at once, so no test waits for a user, and notes it as its text and
        // type, such as "Enter report name (0)". The hook holds `this` and must not outlive the
        // fixture.
        m_previousHook = SetMessageBoxHook([this](QWidget*, const QString& text, const QString&, UINT type) {
            boxes.append(QStringLiteral("%1 (%2)").arg(text).arg(type));
            return IDOK;
        });
    }
    void TearDown() override
    {
        SetMessageBoxHook(m_previousHook);
        // Destroys the form while the folder still exists, since the folder goes only with the
        // fixture object.
        FormPrintTest::TearDown();
        qunsetenv("REPORT_ENGINE_PRINT_ANSWER");
        CMemoryImpl::SetValue(QStringLiteral("Directory"), QStringLiteral("Bin"), m_previousBin);
        // The server settings are emptied, not restored, so a later test in the process starts
        // with no server configured.
        SetConfigured(QStringLiteral("Application"), QStringLiteral("ReportIp"), QString());
        SetConfigured(QStringLiteral("Application"), QStringLiteral("ReportPort"), QString());
    }

    static void SetConfigured(const QString& nameSpace, const QString& key, const QString& value)
    {
        CMemoryImpl::SetValue(nameSpace, key, value);
    }
    // The engine's calls since the last reset, with its narrow texts read in the system's
    // code page (949).
    QStringList Journal() const
    {
        QFile file(folder.filePath(QStringLiteral("ReportShop52/journal.txt")));
        // A missing file reads as no calls, which is the state right after ResetEngine.
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return FromAnsi(file.readAll(), CP_KOREAN).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    // Forgets the calls; rskPrintReport answers `printAnswer` from now on.
    void ResetEngine(int printAnswer)
    {
        QFile::remove(folder.filePath(QStringLiteral("ReportShop52/journal.txt")));
        // The engine is loaded into this process, so it can see the variable without any further
        // call.
        qputenv("REPORT_ENGINE_PRINT_ANSWER", QByteArray::number(printAnswer));
    }
    // Deleting the file does not unload a library that is already in memory; it only makes new
    // loads fail.
    void RemoveEngine() { ASSERT_TRUE(QFile::remove(folder.filePath(QStringLiteral("ReportShop52/rsManager.so")))); }
    MethodAnswer Call(const char* method, const QVariantList& args) { return CallFormMethod(Form(), method, args); }

    QStringList boxes;

private:
    QString m_previousBin;
    MessageBoxHook m_previousHook;
};

} // namespace

TEST_F(FormPrintReportEngine, PrintReportHasTheEngineMakeAndPrintTheReport)
{
    struct Case {
        const char* name;
        QVariantList args;
        int engineAnswer;
        QStringList calls;
    };
    const QString korean = QStringLiteral("매출");
    // `engineAnswer` is what rskPrintReport returns. Both 1 and 2 lead on to rsPrintOutEx, while 0
    // ends the job after the first call, yet the script still gets true. The print type goes into
    // both calls, with 3 standing in when the script gives none.
    const Case cases[] = {
        {"no print type: 3",
         {QStringLiteral("Sales"), QStringLiteral("a=1")},
         1,
         {R"(rskPrintReport "Sales" "" "a=1" "" 3 "Sales.rpt")", R"(rsPrintOutEx "Sales.rpt" 0 3 "" 0)"}},
        {"print type 5",
         {QStringLiteral("Sales"), QStringLiteral("a=1"), QStringLiteral("5")},
         2,
         {R"(rskPrintReport "Sales" "" "a=1" "" 5 "Sales.rpt")", R"(rsPrintOutEx "Sales.rpt" 0 5 "" 0)"}},
        {"no report made: no print-out, still true",
         {QStringLiteral("Sales"), QStringLiteral("a=1")},
         0,
         {R"(rskPrintReport "Sales" "" "a=1" "" 3 "Sales.rpt")"}},
        {"texts in the system's code page",
         {korean, korean},
         1,
         {QStringLiteral(R"(rskPrintReport "%1" "" "%1" "" 3 "%1.rpt")").arg(korean),
          QStringLiteral(R"(rsPrintOutEx "%1.rpt" 0 3 "" 0)").arg(korean)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs an empty journal, because the comparison below covers everything in it.
        ResetEngine(c.engineAnswer);
        const MethodAnswer answer = Call("PrintReport", c.args);
        EXPECT_EQ(answer.answer, 1);
        EXPECT_EQ(answer.result, QVariant(true));
        EXPECT_EQ(Journal(), c.calls);
    }
    // The list is not cleared between the cases, so this covers them all.
    EXPECT_TRUE(boxes.isEmpty());
}

TEST_F(FormPrintReportEngine, PrintReportServerAsksTheServerOrTheUser)
{
    struct Case {
        const char* name;
        QVariantList args;
        const char* configuredIp;
        const char* configuredPort;
        QStringList calls;
        QStringList boxes;
    };
    const QString ok = QStringLiteral(" (%1)").arg(MB_OK);
    // Server and port come from the third and fourth arguments, or from the configuration when
    // those are absent. Each refused case lacks exactly one item, so the box must name that one.
    // An empty request type counts as none and becomes 12.
    const Case cases[] = {
        {"no request type: 12",
         {QStringLiteral("Daily"), QString(), QStringLiteral("10.0.0.1"), QStringLiteral("7001")},
         "",
         "",
         {R"(rsRequestRpt "10.0.0.1" 7001 "Daily.rpt" 12)"},
         {}},
        {"the configured server",
         {QStringLiteral("Daily"), QStringLiteral("4")},
         "10.0.0.2",
         "7002",
         {R"(rsRequestRpt "10.0.0.2" 7002 "Daily.rpt" 4)"},
         {}},
        {"no report name", {QString()}, "10.0.0.2", "7002", {}, {"Enter report name" + ok}},
        {"no server anywhere", {QStringLiteral("Daily")}, "", "7002", {}, {"Enter Report Server Ip" + ok}},
        {"no port anywhere",
         {QStringLiteral("Daily"), QString(), QStringLiteral("10.0.0.1")},
         "",
         "",
         {},
         {"Enter Report Server Port" + ok}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetEngine(1);
        boxes.clear();
        // Set for every case, empty values included, or a server from the case before would still
        // be found.
        SetConfigured(QStringLiteral("Application"), QStringLiteral("ReportIp"), QString::fromLatin1(c.configuredIp));
        SetConfigured(QStringLiteral("Application"), QStringLiteral("ReportPort"),
                      QString::fromLatin1(c.configuredPort));
        const MethodAnswer answer = Call("PrintReportServer", c.args);
        EXPECT_EQ(answer.answer, 1);
        // Each case expects either a request or a question, so the result is true exactly when a
        // call is listed.
        EXPECT_EQ(answer.result, QVariant(!c.calls.isEmpty()));
        EXPECT_EQ(Journal(), c.calls);
        EXPECT_EQ(boxes, c.boxes);
    }
}

TEST_F(FormPrintReportEngine, TheServerEngineStaysWithTheFormWhileReportsLoadItEachTime)
{
    const QVariantList server{QStringLiteral("Daily"), QString(), QStringLiteral("10.0.0.1"), QStringLiteral("7001")};
    const QVariantList report{QStringLiteral("Sales"), QStringLiteral("a=1")};
    // A call that stops at a question loads nothing.
    EXPECT_EQ(Call("PrintReportServer", {QStringLiteral("Daily"), QString(), QString(), QStringLiteral("1")}).result,
              QVariant(false));
    // The first call that needs the engine; from here on this form keeps it loaded.
    EXPECT_EQ(Call("PrintReportServer", server).result, QVariant(true));
    // Another form prints a report through the same engine and lets it go again.
    IFormCtrl* other = CreateMainForm();
    // The lookup by an empty name yields the form itself as a control, which is what SetScript and
    // CallFormMethod need.
    CCtrlBase* otherForm = other->FindControl(QString());
    otherForm->SetScript(&script);
    EXPECT_EQ(CallFormMethod(otherForm, "PrintReport", report).result, QVariant(true));
    // With the engine gone from the folder, only the first form's hold on it is left.
    RemoveEngine();
    // Works without the file, because the form still holds the library it loaded for the earlier
    // request.
    EXPECT_EQ(Call("PrintReportServer", server).result, QVariant(true));
    // PrintReport loads the engine anew from the folder, so it fails even though the first form
    // still has the library in memory.
    EXPECT_EQ(CallFormMethod(otherForm, "PrintReport", report).result, QVariant(false));
    // Five calls were made but only three reached the engine: the one stopped by a question and
    // the last one leave no line. The report in the middle accounts for two lines.
    EXPECT_EQ(Journal(), (QStringList{QStringLiteral(R"(rsRequestRpt "10.0.0.1" 7001 "Daily.rpt" 12)"),
                                      QStringLiteral(R"(rskPrintReport "Sales" "" "a=1" "" 3 "Sales.rpt")"),
                                      QStringLiteral(R"(rsPrintOutEx "Sales.rpt" 0 3 "" 0)"),
                                      QStringLiteral(R"(rsRequestRpt "10.0.0.1" 7001 "Daily.rpt" 12)")}));
    // Done before the form is destroyed, since otherForm points into it and is not usable
    // afterwards.
    otherForm->SetScript(nullptr);
    DestroyMainForm(other);
}

TEST_F(FormPrintReportEngine, WithoutTheEngineBothMethodsAnswerFalseQuietly)
{
    // The copy made by SetUp is still in its folder; only the setting leads elsewhere. An empty
    // journal at the end therefore shows that the engine is looked up through "Bin" alone.
    SetConfigured(QStringLiteral("Directory"), QStringLiteral("Bin"), folder.filePath(QStringLiteral("nowhere")));
    LogCapture log;
    EXPECT_EQ(Call("PrintReport", {QStringLiteral("Sales"), QStringLiteral("a=1")}).result, QVariant(false));
    // Name, server and port are all given, so no question can be the reason for the false result.
    EXPECT_EQ(
        Call("PrintReportServer", {QStringLiteral("Daily"), QString(), QStringLiteral("10.0.0.1"), QStringLiteral("1")})
            .result,
        QVariant(false));
    EXPECT_TRUE(boxes.isEmpty());
    EXPECT_TRUE(log.Texts(QStringLiteral("StdFormContainer")).isEmpty());
    EXPECT_TRUE(Journal().isEmpty());
}

TEST_F(FormPrintReportEngine, TextsLongerThanTheEngineBuffersAreRefusedWhole)
{
    // A buffer holds its text and a terminating zero: 100 bytes for names, 20,000 for
    // data. A Hangul syllable takes two bytes in the system's code page.
    struct Case {
        const char* name;
        const char* method;
        QVariantList args;
        bool sent;
    };
    const QString server = QStringLiteral("10.0.0.1");
    const QString port = QStringLiteral("7001");
    // The four bytes of ".rpt" count towards a report name: 95 + 4 = 99 leaves room for the zero,
    // 96 + 4 = 100 does not. In Hangul, 47 syllables make 2 * 47 + 4 = 98 bytes and 48 make 100.
    // The port is limited by the length of its text, although the engine receives a number.
    const Case cases[] = {
        {"a report name of 99 bytes with .rpt", "PrintReport", {QString(95, u'f'), QStringLiteral("d")}, true},
        {"a report name of 100 bytes with .rpt", "PrintReport", {QString(96, u'f'), QStringLiteral("d")}, false},
        {"Hangul: 98 bytes with .rpt", "PrintReport", {QString(47, u'매'), QStringLiteral("d")}, true},
        {"Hangul: 100 bytes with .rpt", "PrintReport", {QString(48, u'매'), QStringLiteral("d")}, false},
        {"data of 19,999 bytes", "PrintReport", {QStringLiteral("f"), QString(19999, u'd')}, true},
        {"data of 20,000 bytes", "PrintReport", {QStringLiteral("f"), QString(20000, u'd')}, false},
        {"a server report name of 100 bytes", "PrintReportServer", {QString(96, u'r'), QString(), server, port}, false},
        {"a server address of 99 bytes", "PrintReportServer", {QStringLiteral("r"), QString(), QString(99, u'1'), port},
         true},
        {"a server address of 100 bytes", "PrintReportServer",
         {QStringLiteral("r"), QString(), QString(100, u'1'), port}, false},
        {"a port text of 100 bytes", "PrintReportServer",
         {QStringLiteral("r"), QString(), server, QString(100, u'7')}, false},
    };
    LogCapture log;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // With the answer 0 PrintReport stops after rskPrintReport, so an accepted call leaves
        // exactly one line for either method.
        ResetEngine(0);
        log.Clear();
        const MethodAnswer answer = Call(c.method, c.args);
        // A refusal shows only in the value handed back; the method itself still counts as
        // answered.
        EXPECT_EQ(answer.answer, 1);
        EXPECT_EQ(answer.result, QVariant(c.sent));
        const QStringList calls = Journal();
        // Ends the test on a mismatch, because first() below needs a line to read.
        ASSERT_EQ(calls.size(), c.sent ? 1 : 0);
        const QList<LogCapture::Record> warnings = log.RecordsAt(QStringLiteral("WARN"));
        // An empty argument, such as an omitted request type, is contained in any text and passes
        // the check.
        if (c.sent) {
            // Every text whole.
            for (const QVariant& arg : c.args)
                EXPECT_TRUE(calls.first().contains(arg.toString())) << arg.toString().left(20).toStdString();
            EXPECT_TRUE(warnings.isEmpty());
        } else {
            ASSERT_EQ(warnings.size(), 1);
            EXPECT_EQ(warnings.first().source, u"StdFormContainer");
            EXPECT_TRUE(warnings.first().text.contains(QStringLiteral("buffer"))) << warnings.first().text.toStdString();
        }
    }
}
