#include "FormDialogs/FormDialogsEntry.h"
#include "LogCapture.h"
#include "Memory/MemoryImpl.h"
#include "RuntimeInterfaces/IComDialog.h"
#include "platform/CodePage.h"
#include "platform/MessageBox.h"
#include "platform/Profile.h"
#include "platform/Window.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QtEndian>

#include <zlib.h>

#include <memory>

namespace {

const char16_t* const kDownloadTypeId = u"Runtime.DlgFormDownload.1";

// A loopback HTTP server: Python's own http.server over the "site" folder, with two
// broken answers for the truncation cases: a name ending in "Short.xml" announces more
// bytes than it sends, one ending in "NoLength.xml" announces nothing and closes early.
// With a certificate and key it speaks TLS.
const char kServerScript[] = R"PY(
import http.server, os, ssl, sys
class Handler(http.server.SimpleHTTPRequestHandler):
    def do_GET(self):
        if self.path.endswith("Short.xml") or self.path.endswith("NoLength.xml"):
            body = b"<Form>cut"
            self.send_response(200)
            if self.path.endswith("Short.xml"):
                self.send_header("Content-Length", str(len(body) + 50))
            self.end_headers()
            self.wfile.write(body)
            self.wfile.flush()
            self.close_connection = True
            return
        return super().do_GET()
os.chdir(sys.argv[1])
server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
if len(sys.argv) > 3:
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(sys.argv[2], sys.argv[3])
    server.socket = context.wrap_socket(server.socket, server_side=True)
print(server.server_address[1], flush=True)
server.serve_forever()
)PY";

quint32 Crc(const QByteArray& data)
{
    return quint32(crc32(crc32(0L, Z_NULL, 0), reinterpret_cast<const Bytef*>(data.constData()), uInt(data.size())));
}

void WriteFile(const QString& path, const QByteArray& data)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    file.write(data);
}

QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// The contents the tests serve and the version table lists.
const QByteArray kNewForm = "<Form name=\"1001\" version=\"2\"/>";
const QByteArray kOldForm = "<Form name=\"1001\" version=\"1\"/>";
const QByteArray kSpaced = "<Form name=\"spaced\"/>";
const QByteArray kUnlisted = "<Form name=\"unlisted\"/>";
const QByteArray kWrong = "<Form name=\"tampered\"/>";

// One installation for the whole suite: the dialogs' tables are process-wide and read
// when the first dialog is made. The root holds "Map.xml", "Data/AutoUpdate.xml" and the
// forms; the HTTP server serves "site". The memory store keeps the folders of the root it
// first saw, and the server table what the first dialog read: both are emptied when the
// suite sets its root and again when it gives the root back, the table as the application
// empties it when it lets the dialog go.
class FormDownload : public ::testing::Test {
protected:
    static void ForgetTheInstallation()
    {
        CMemoryImpl::Reset();
        IComDialog* dialog = CreateComDialog(kDownloadTypeId, nullptr);
        ASSERT_NE(dialog, nullptr);
        dialog->SetValueString(QStringLiteral("Clear"), QString());
        DestroyComDialog(kDownloadTypeId, dialog);
    }

    static void SetUpTestSuite()
    {
        s_root = std::make_unique<QTemporaryDir>();
        ASSERT_TRUE(s_root->isValid());
        s_previousRoot = qgetenv("KAVRA_ROOT");
        qputenv("KAVRA_ROOT", s_root->path().toUtf8());
        ForgetTheInstallation();

        const QString site = s_root->filePath(QStringLiteral("site/forms/Form/Stock/"));
        WriteFile(site + QStringLiteral("1001.xml"), kNewForm);
        WriteFile(site + QStringLiteral("My Form.xml"), kSpaced);
        WriteFile(site + QStringLiteral("Unlisted.xml"), kUnlisted);
        WriteFile(site + QStringLiteral("Tampered.xml"), kWrong);
        WriteFile(site + QStringLiteral("R&D #2+\u00e9.xml"), kUnlisted);
        WriteFile(s_root->filePath(QStringLiteral("server.py")), kServerScript);

        s_server = StartServer({});
        const int port = s_server ? s_server->property("port").toInt() : 0;
        ASSERT_GT(port, 0);
        // A TLS server whose certificate nobody vouches for.
        const QString cert = s_root->filePath(QStringLiteral("cert.pem"));
        const QString key = s_root->filePath(QStringLiteral("key.pem"));
        ASSERT_EQ(QProcess::execute(QStringLiteral("openssl"),
                                    {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
                                     QStringLiteral("rsa:2048"), QStringLiteral("-nodes"), QStringLiteral("-keyout"), key,
                                     QStringLiteral("-out"), cert, QStringLiteral("-days"), QStringLiteral("1"),
                                     QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1"), QStringLiteral("-addext"),
                                     QStringLiteral("subjectAltName=IP:127.0.0.1")}),
                  0);
        s_tlsServer = StartServer({cert, key});
        const int tlsPort = s_tlsServer ? s_tlsServer->property("port").toInt() : 0;
        ASSERT_GT(tlsPort, 0);

        // Listed: 1001 (the new content), the spaced name, and Tampered.xml with the CRC
        // of another content.
        const QString map = QStringLiteral(
                                "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                                "<MAP version=\"7.1.2\">\n"
                                " <mainver name=\"Stock\" path=\"Form\">0\n"
                                "  <MAINVER NAME=\"1001.xml\" PATH=\"Form\\Stock\" RERUN=\"N\">%1</MAINVER>\n"
                                "  <MAINVER NAME=\"My Form.xml\" PATH=\"Form/Stock\">%2</MAINVER>\n"
                                "  <MAINVER NAME=\"Tampered.xml\" PATH=\"Form/Stock\">%3</MAINVER>\n"
                                " </mainver>\n"
                                " <MAINVER NAME=\"Skipped.xml\" PATH=\"Bin\">1234</MAINVER>\n"
                                "</MAP>\n")
                                .arg(Crc(kNewForm), 0, 16)
                                .arg(Crc(kSpaced), 0, 16)
                                .arg(Crc(kNewForm), 0, 16)
                                .toUpper();
        WriteFile(s_root->filePath(QStringLiteral("Map.xml")), map.toUtf8());

        // The retry order is the file order: the link servers come last.
        const QString servers = QStringLiteral(
                                    "<AutoUpdate>\n"
                                    " <ServerHttp name=\"web\" root=\"/forms/\">http://127.0.0.1:%1</ServerHttp>\n"
                                    " <ServerHttp name=\"tls\" root=\"forms\">https://127.0.0.1:%2/</ServerHttp>\n"
                                    " <server name=\"longid\" id=\"id-of-eighteen-ch\u00e9\">files.example</server>\n"
                                    " <server>nameless.example</server>\n"
                                    " <server NAME=\"link1\" ID=\"user\" Password=\"secret\" Port=\"2121\" "
                                    "root=\"/remote\">files1.example</server>\n"
                                    " <server name=\"link2\" root=\"/other\">files2.example</server>\n"
                                    "</AutoUpdate>\n")
                                    .arg(port)
                                    .arg(tlsPort);
        WriteFile(s_root->filePath(QStringLiteral("Data/AutoUpdate.xml")), servers.toUtf8());
    }

    // Python's HTTP server over "site" on a free loopback port (the "port" property).
    static std::unique_ptr<QProcess> StartServer(const QStringList& tls)
    {
        auto server = std::make_unique<QProcess>();
        server->setProgram(QStringLiteral("python3"));
        server->setArguments(QStringList{s_root->filePath(QStringLiteral("server.py")),
                                         s_root->filePath(QStringLiteral("site"))}
                             + tls);
        server->start();
        if (!server->waitForStarted(10000) || !server->waitForReadyRead(10000)) {
            ADD_FAILURE() << "the HTTP server did not start: " << server->readAllStandardError().toStdString();
            return nullptr;
        }
        server->setProperty("port", server->readLine().trimmed().toInt());
        return server;
    }
    static void StopServer(std::unique_ptr<QProcess>& server)
    {
        if (server) {
            server->kill();
            server->waitForFinished(5000);
        }
        server.reset();
    }

    static void TearDownTestSuite()
    {
        StopServer(s_server);
        StopServer(s_tlsServer);
        if (s_previousRoot.isNull())
            qunsetenv("KAVRA_ROOT");
        else
            qputenv("KAVRA_ROOT", s_previousRoot);
        s_root.reset();
        ForgetTheInstallation();
    }

    void SetUp() override
    {
        ASSERT_TRUE(s_server && s_server->state() == QProcess::Running);
        // A fresh form folder for every test, and no designer.
        QDir(s_root->filePath(QStringLiteral("Form"))).removeRecursively();
        QFile::remove(s_root->filePath(QStringLiteral("Bin/ScreenComposer")));
        dialog = CreateComDialog(kDownloadTypeId, nullptr);
        ASSERT_NE(dialog, nullptr);
        s_server->readAllStandardError();
    }
    void TearDown() override
    {
        DestroyComDialog(kDownloadTypeId, dialog);
        CMemoryImpl::SetValue(QStringLiteral("Application"), QStringLiteral("DownloadServer"), QString());
    }

    static void UseServer(const QString& name)
    {
        CMemoryImpl::SetValue(QStringLiteral("Application"), QStringLiteral("DownloadServer"), name);
    }
    static QString FormPath(const QString& name)
    {
        return s_root->filePath(QStringLiteral("Form/Stock/") + name);
    }
    // What the application object hands over: the full path with "\" separators.
    int Update(const QString& name)
    {
        QString path = FormPath(name);
        path.replace(QLatin1Char('/'), QLatin1Char('\\'));
        return dialog->SetValueString(QStringLiteral("UpdateForm"), path);
    }
    // The request lines the HTTP server logged since the last call.
    static QString ServerRequests()
    {
        s_server->waitForReadyRead(200);
        return QString::fromUtf8(s_server->readAllStandardError());
    }

    IComDialog* dialog = nullptr;
    static inline std::unique_ptr<QTemporaryDir> s_root;
    static inline std::unique_ptr<QProcess> s_server;
    static inline std::unique_ptr<QProcess> s_tlsServer;
    static inline QByteArray s_previousRoot;
};

TEST_F(FormDownload, HttpInstallsOnlyCheckedForms)
{
    struct Row {
        const char* form;
        QByteArray local; // empty: no local form
        int result;
        QByteArray after; // empty: still no form
        const char* log;
    };
    const Row rows[] = {
        {"1001.xml", {}, 1, kNewForm, "UpdateFile OK!!"},
        {"1001.xml", kOldForm, 1, kNewForm, "UpdateFile OK!!"},
        // The served file does not have the listed CRC-32: the old form stays.
        {"Tampered.xml", kOldForm, 0, kOldForm, "does not match its version"},
        {"Missing.xml", kOldForm, 0, kOldForm, "The server does not have a Form File. (Form/Stock/Missing.xml)"},
        // Not listed: taken when complete, refused when shorter than announced or when
        // nothing was announced.
        {"Unlisted.xml", {}, 1, kUnlisted, "UpdateFile OK!!"},
        {"Short.xml", kOldForm, 0, kOldForm, "Screen download error"},
        {"NoLength.xml", {}, 0, {}, "Received screen is incomplete"},
    };
    UseServer(QStringLiteral("web"));
    for (const Row& row : rows) {
        SCOPED_TRACE(row.form);
        const QString form = QString::fromLatin1(row.form);
        QDir(s_root->filePath(QStringLiteral("Form"))).removeRecursively();
        if (!row.local.isEmpty())
            WriteFile(FormPath(form), row.local);
        LogCapture log;
        EXPECT_EQ(Update(form), row.result);
        EXPECT_EQ(ReadFile(FormPath(form)), row.after.isEmpty() ? QByteArray("<missing>") : row.after);
        EXPECT_TRUE(log.Texts(QStringLiteral("FormDownloadDlg")).join(u'\n').contains(QLatin1String(row.log)))
            << log.Texts(QStringLiteral("FormDownloadDlg")).join(u'\n').toStdString();
        // No temporary file is left beside the form.
        EXPECT_EQ(QDir(FormPath(QString())).entryList(QDir::Files).size(), QFileInfo::exists(FormPath(form)) ? 1 : 0);
    }
}

TEST_F(FormDownload, HttpEscapesTheFormPath)
{
    UseServer(QStringLiteral("web"));
    EXPECT_EQ(Update(QStringLiteral("My Form.xml")), 1);
    EXPECT_EQ(ReadFile(FormPath(QStringLiteral("My Form.xml"))), kSpaced);
    EXPECT_TRUE(ServerRequests().contains(QLatin1String("\"GET /forms/Form/Stock/My%20Form.xml HTTP/1.1\" 200")));

    // The other escaped characters travel the same way; the server unescapes them.
    EXPECT_EQ(Update(QStringLiteral("R&D #2+\u00e9.xml")), 1);
    EXPECT_EQ(ReadFile(FormPath(QStringLiteral("R&D #2+\u00e9.xml"))), kUnlisted);
    EXPECT_TRUE(ServerRequests().contains(QLatin1String("\"GET /forms/Form/Stock/R%26D%20%232%2b%c3%a9.xml HTTP/1.1\" 200")));
}

TEST_F(FormDownload, HttpsRefusesAnUnverifiedServer)
{
    UseServer(QStringLiteral("tls"));
    WriteFile(FormPath(QStringLiteral("1001.xml")), kOldForm);
    LogCapture log;
    EXPECT_EQ(Update(QStringLiteral("1001.xml")), 0);
    EXPECT_EQ(ReadFile(FormPath(QStringLiteral("1001.xml"))), kOldForm);
    const QString logged = log.Texts(QStringLiteral("FormDownloadDlg")).join(u'\n');
    EXPECT_TRUE(logged.contains(QLatin1String("Screen download error:"))) << logged.toStdString();
    EXPECT_TRUE(logged.contains(QLatin1String("certificate"), Qt::CaseInsensitive)) << logged.toStdString();
    // The handshake was tried, and no request got through it.
    s_tlsServer->waitForReadyRead(200);
    EXPECT_FALSE(QString::fromUtf8(s_tlsServer->readAllStandardError()).contains(QLatin1String("GET")));
}

TEST_F(FormDownload, CurrentFormsAndTheDesignersStayAsTheyAre)
{
    UseServer(QStringLiteral("web"));
    // The release version from the version table.
    EXPECT_EQ(CMemoryImpl::GetValue2(QStringLiteral("Application"), QStringLiteral("VERSION")), QStringLiteral("7.1.2"));
    EXPECT_EQ(GetPrivateProfileString(QStringLiteral("ZORA"), QStringLiteral("Version"), QString(),
                                      s_root->filePath(QStringLiteral("Version.ini"))),
              QStringLiteral("7.1.2"));

    LogCapture log;
    WriteFile(FormPath(QStringLiteral("1001.xml")), kNewForm);
    EXPECT_EQ(Update(QStringLiteral("1001.xml")), 1);
    EXPECT_TRUE(log.Texts(QStringLiteral("FormDownloadDlg"))
                    .contains(QStringLiteral("Form/Stock/1001.xml: %1 : %1 <-- SAME").arg(Crc(kNewForm), 8, 16, QLatin1Char('0'))));
    // A path outside the form folders is never fetched.
    EXPECT_EQ(dialog->SetValueString(QStringLiteral("UpdateForm"), s_root->filePath(QStringLiteral("Map.xml"))), 0);
    EXPECT_FALSE(ServerRequests().contains(QLatin1String("GET")));

    // With the designer present the forms on this machine are its own: a differing or
    // unlisted one is kept, only a missing listed one is fetched.
    WriteFile(s_root->filePath(QStringLiteral("Bin/ScreenComposer")), "designer");
    WriteFile(FormPath(QStringLiteral("1001.xml")), kOldForm);
    EXPECT_EQ(Update(QStringLiteral("1001.xml")), 1);
    EXPECT_EQ(ReadFile(FormPath(QStringLiteral("1001.xml"))), kOldForm);
    EXPECT_EQ(Update(QStringLiteral("Unlisted.xml")), 1);
    EXPECT_EQ(dialog->SetValueString(QStringLiteral("UpdateForm"), s_root->filePath(QStringLiteral("Map.xml"))), 1);
    EXPECT_FALSE(ServerRequests().contains(QLatin1String("GET")));
    EXPECT_EQ(Update(QStringLiteral("My Form.xml")), 1);
    EXPECT_EQ(ReadFile(FormPath(QStringLiteral("My Form.xml"))), kSpaced);
}

// A LinkManager stand-in in this process: a published window that takes the transfer
// requests and answers them as the test says, from the event loop as a peer process
// would.
class FormDownloadLink : public FormDownload {
protected:
    struct Request {
        ULONG_PTR code = 0;
        HWND sender = 0;
        QByteArray data;
        QString Text(int offset, int size) const { return FromAnsi(data.mid(offset, size).constData(), CP_KOREAN); }
        qint32 Int(int offset) const { return qFromLittleEndian<qint32>(data.constData() + offset); }
    };
    // What the peer does with a request: a reply result and text, or no reply.
    struct Answer {
        bool reply = true;
        qint32 result = 0;
        QByteArray text;
        QByteArray install; // written to the request's local path before a reply
    };

    void SetUp() override
    {
        FormDownload::SetUp();
        const QString title = QStringLiteral("LinkManager-FormDownloadTest-%1").arg(GetCurrentProcessId());
        CMemoryImpl::SetValue(QStringLiteral("Application"), QStringLiteral("LinkManager"), title);
        peer = std::make_unique<CMessageWindow>([this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
            if (message != WM_COPYDATA)
                return 0;
            const auto* copy = reinterpret_cast<const COPYDATASTRUCT*>(lParam);
            Request request{copy->dwData, HWND(wParam),
                            QByteArray(static_cast<const char*>(copy->lpData), int(copy->cbData))};
            requests.append(request);
            const Answer answer = answers.isEmpty() ? Answer{} : answers.takeFirst();
            if (answer.reply)
                QTimer::singleShot(20, peer.get(), [request, answer] { Reply(request, answer); });
            return 1;
        });
        SetWindowText(peer->GetSafeHwnd(), title);
        dialog->SetValueLong(QStringLiteral("LinkWaitMs"), 500);
        previousHook = SetMessageBoxHook([this](QWidget*, const QString& text, const QString&, UINT) {
            boxes.append(text);
            return IDOK;
        });
        UseServer(QStringLiteral("link1"));
    }
    void TearDown() override
    {
        SetMessageBoxHook(previousHook);
        peer.reset();
        CMemoryImpl::SetValue(QStringLiteral("Application"), QStringLiteral("LinkManager"), QString());
        FormDownload::TearDown();
    }

    static void Reply(const Request& request, const Answer& answer)
    {
        if (!answer.install.isEmpty())
            WriteFile(request.Text(401, 263), answer.install);
        QByteArray reply(600, '\0');
        qToLittleEndian<qint32>(answer.result, reply.data() + 28);
        reply.replace(48, answer.text.size(), answer.text);
        COPYDATASTRUCT copy;
        copy.dwData = 100;
        copy.cbData = DWORD(reply.size());
        copy.lpData = reply.data();
        SendMessage(request.sender, WM_COPYDATA, 0, LPARAM(&copy));
    }

    std::unique_ptr<CMessageWindow> peer;
    QList<Request> requests;
    QList<Answer> answers;
    QStringList boxes;
    MessageBoxHook previousHook;
};

TEST_F(FormDownloadLink, SendsTheRequestRecordAndWaitsForTheReply)
{
    answers = {Answer{true, 0, {}, kNewForm}};
    EXPECT_EQ(Update(QStringLiteral("1001.xml")), 1);
    EXPECT_EQ(ReadFile(FormPath(QStringLiteral("1001.xml"))), kNewForm);

    ASSERT_EQ(requests.size(), 1);
    const Request& request = requests.first();
    EXPECT_EQ(request.code, ULONG_PTR(102));
    EXPECT_EQ(request.sender, dialog->GetHwnd());
    ASSERT_EQ(request.data.size(), 668);
    EXPECT_EQ(request.Text(0, 100), QStringLiteral("files1.example"));
    EXPECT_EQ(request.Text(100, 17), QStringLiteral("user"));
    EXPECT_EQ(request.Text(117, 19), QStringLiteral("secret"));
    EXPECT_EQ(request.Int(136), 2121);
    EXPECT_EQ(request.Text(140, 261), QStringLiteral("/remote/Form/Stock/1001.xml"));
    EXPECT_EQ(request.Text(401, 263), s_root->path() + QStringLiteral("/Form/Stock/1001.xml"));
    EXPECT_EQ(request.Int(664), 1);
    EXPECT_TRUE(boxes.isEmpty());
}

TEST_F(FormDownloadLink, FailedServersAreRetriedInOrderAndTheLastTextShown)
{
    // link1 fails, so does link2, the last of the list: its text is shown once.
    answers = {Answer{true, -1, "first failed", {}}, Answer{true, -5, "no such file on files2", {}}};
    EXPECT_EQ(Update(QStringLiteral("1001.xml")), 0);
    ASSERT_EQ(requests.size(), 2);
    EXPECT_EQ(requests[0].Text(0, 100), QStringLiteral("files1.example"));
    EXPECT_EQ(requests[1].Text(0, 100), QStringLiteral("files2.example"));
    EXPECT_EQ(requests[1].Text(140, 261), QStringLiteral("/other/Form/Stock/1001.xml"));
    EXPECT_EQ(boxes, QStringList{QStringLiteral("no such file on files2")});

    // A retry that succeeds ends the wait of the first request too.
    requests.clear();
    boxes.clear();
    answers = {Answer{true, -1, "first failed", {}}, Answer{true, 0, {}, kNewForm}};
    EXPECT_EQ(Update(QStringLiteral("1001.xml")), 1);
    EXPECT_EQ(requests.size(), 2);
    EXPECT_TRUE(boxes.isEmpty());
    EXPECT_EQ(ReadFile(FormPath(QStringLiteral("1001.xml"))), kNewForm);
}

TEST_F(FormDownloadLink, ServersReadAgainAfterAClearKeepTheirRetryOrder)
{
    // The application clears the server table when it lets its dialog go; the next dialog
    // reads the table again, and a retry still ends with the last server of the file.
    dialog->SetValueString(QStringLiteral("Clear"), QString());
    DestroyComDialog(kDownloadTypeId, dialog);
    dialog = CreateComDialog(kDownloadTypeId, nullptr);
    ASSERT_NE(dialog, nullptr);
    dialog->SetValueLong(QStringLiteral("LinkWaitMs"), 500);
    ServerRequests();

    answers = {Answer{true, -1, "first failed", {}}, Answer{true, -5, "no such file on files2", {}}};
    EXPECT_EQ(Update(QStringLiteral("1001.xml")), 0);
    ASSERT_EQ(requests.size(), 2);
    EXPECT_EQ(requests[0].Text(0, 100), QStringLiteral("files1.example"));
    EXPECT_EQ(requests[1].Text(0, 100), QStringLiteral("files2.example"));
    EXPECT_EQ(boxes, QStringList{QStringLiteral("no such file on files2")});
    EXPECT_FALSE(ServerRequests().contains(QLatin1String("GET")));
    EXPECT_EQ(ReadFile(FormPath(QStringLiteral("1001.xml"))), QByteArray("<missing>"));
}

TEST_F(FormDownloadLink, SilentPeerTimesOutAndOnlyAPresentFormOpens)
{
    answers = {Answer{false}, Answer{false}};
    LogCapture log;
    // A missing form cannot open after the wait; an old one still can.
    EXPECT_EQ(Update(QStringLiteral("1001.xml")), 0);
    WriteFile(FormPath(QStringLiteral("1001.xml")), kOldForm);
    EXPECT_EQ(Update(QStringLiteral("1001.xml")), 1);
    EXPECT_EQ(ReadFile(FormPath(QStringLiteral("1001.xml"))), kOldForm);
    EXPECT_EQ(requests.size(), 2);
    EXPECT_TRUE(log.Texts(QStringLiteral("FormDownloadDlg")).join(u'\n').contains(QLatin1String("did not arrive")));
}

TEST_F(FormDownloadLink, RefusesWhatTheRequestCannotCarry)
{
    struct Row {
        const char* server;
        const char* form;
        const char* log;
    };
    const Row rows[] = {
        // The id is 18 bytes in code page 949, one more than its field.
        {"longid", "1001.xml", "the id is too long for the request (18 > 17)"},
        // The remote path exceeds its 261 bytes.
        {"link1", nullptr, "the remote path is too long"},
    };
    const QString longName = QString(240, QLatin1Char('x')) + QStringLiteral(".xml");
    for (const Row& row : rows) {
        SCOPED_TRACE(row.server);
        UseServer(QString::fromLatin1(row.server));
        LogCapture log;
        EXPECT_EQ(Update(row.form ? QString::fromLatin1(row.form) : longName), 0);
        EXPECT_TRUE(requests.isEmpty());
        EXPECT_TRUE(log.Texts(QStringLiteral("FormDownloadDlg")).join(u'\n').contains(QLatin1String(row.log)))
            << log.Texts(QStringLiteral("FormDownloadDlg")).join(u'\n').toStdString();
    }
}

TEST_F(FormDownloadLink, MissingPeerOrServerFailsAtOnce)
{
    LogCapture log;
    peer.reset();
    EXPECT_EQ(Update(QStringLiteral("1001.xml")), 0);
    EXPECT_TRUE(log.Texts(QStringLiteral("FormDownloadDlg")).contains(QStringLiteral("FormDownloadDlg: Can't find LinkManager.")));

    // "Clear" forgets the servers for this dialog object.
    log.Clear();
    EXPECT_EQ(dialog->SetValueString(QStringLiteral("Clear"), QString()), 1);
    EXPECT_EQ(Update(QStringLiteral("1001.xml")), 0);
    EXPECT_TRUE(log.Texts(QStringLiteral("FormDownloadDlg"))
                    .contains(QStringLiteral("FormDownloadDlg: No download server information.")));
}

} // namespace
