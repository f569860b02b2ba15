// The terminal brings a screen's form up to date as the user opens it: the sample
// installation gets a release version table ("Map.xml") and an update server
// ("Data/AutoUpdate.xml": Python's http.server on a loopback port, serving the release's
// forms), and the form-update check is switched on. The installed quote form is stale;
// choosing the quote screen from the menu fetches the released form, which then shows
// the double's answer.
#include "SampleRunSupport.h"

#include "Memory/MemoryImpl.h"
#include "RuntimeInterfaces/IFormCtrl.h"
#include "ScreenShell/ShellChildFrame.h"

#include <QProcess>
#include <QTemporaryDir>

namespace {

// The CRC-32 of a file as Python's zlib computes it, in upper-case hexadecimal.
QString PythonCrc32(const QString& path)
{
    QProcess python;
    python.start(QStringLiteral("python3"),
                 {QStringLiteral("-c"), QStringLiteral("import sys, zlib; print('%X' % zlib.crc32(open(sys.argv[1], 'rb').read()))"),
                  path});
    python.waitForFinished(10000);
    return QString::fromLatin1(python.readAllStandardOutput()).trimmed();
}

TEST(SampleFormDownload, OpeningAScreenFetchesItsReleasedForm)
{
    SampleTerminal terminal;
    ASSERT_TRUE(terminal.Start());
    const TestInstall& install = terminal.sample.install;

    // The release: the sample's quote form, served from a folder of its own.
    QTemporaryDir site;
    const QByteArray released = FileText(install.path(QStringLiteral("Form/Quote.xml")));
    ASSERT_FALSE(released.isEmpty());
    ASSERT_TRUE(QDir().mkpath(site.filePath(QStringLiteral("Form"))));
    QFile servedFile(site.filePath(QStringLiteral("Form/Quote.xml")));
    ASSERT_TRUE(servedFile.open(QIODevice::WriteOnly));
    servedFile.write(released);
    servedFile.close();
    const QString crc = PythonCrc32(servedFile.fileName());
    ASSERT_FALSE(crc.isEmpty());

    const std::vector<quint16> ports = FreePorts(1);
    ASSERT_EQ(ports.size(), 1u);
    const quint16 port = ports[0];
    Child server(QStringLiteral("python3"),
                 {QStringLiteral("-u"), QStringLiteral("-m"), QStringLiteral("http.server"), QStringLiteral("--bind"),
                  QStringLiteral("127.0.0.1"), QStringLiteral("--directory"), site.path(), QString::number(port)});
    ASSERT_TRUE(server.WaitForLine(QStringLiteral("Serving HTTP")));

    ASSERT_TRUE(install.writeFile(QStringLiteral("Map.xml"),
                                  QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<MAP VERSION=\"1.0.0\">"
                                                 "<MAINVER NAME=\"Quote.xml\" PATH=\"Form\">%1</MAINVER></MAP>\n")
                                      .arg(crc)
                                      .toUtf8()));
    ASSERT_TRUE(install.writeFile(QStringLiteral("Data/AutoUpdate.xml"),
                                  QStringLiteral("<AutoUpdate><serverhttp name=\"release\" root=\"/\">"
                                                 "http://127.0.0.1:%1</serverhttp></AutoUpdate>\n")
                                      .arg(port)
                                      .toUtf8()));
    ASSERT_TRUE(install.writeFile(QStringLiteral("Form/Quote.xml"), "stale"));
    CMemoryImpl::SetConfig(QStringLiteral("IPconfig"), QStringLiteral("LOGININFO::UpdateScreen"), QStringLiteral("Y"));

    CShellChildFrame* screen = terminal.OpenFromMenu(QStringLiteral("Market"), QStringLiteral("0101"),
                                                     QStringLiteral("Quote"));
    ASSERT_TRUE(screen) << "the quote screen did not open";
    EXPECT_EQ(FileText(install.path(QStringLiteral("Form/Quote.xml"))), released);
    IFormCtrl* form = screen->GetActiveForm();
    ASSERT_TRUE(form);
    CCtrlBase* status = form->FindControl(QStringLiteral("status"));
    ASSERT_TRUE(status) << "not the quote screen";
    EXPECT_TRUE(WaitUntil([&] { return TextOf(status) == QStringLiteral("received Samsung"); }))
        << "the screen shows " << TextOf(status).toStdString();
    CMemoryImpl::SetConfig(QStringLiteral("IPconfig"), QStringLiteral("LOGININFO::UpdateScreen"), QStringLiteral("N"));
    server.process().kill();
    server.process().waitForFinished(5000);
}

} // namespace
