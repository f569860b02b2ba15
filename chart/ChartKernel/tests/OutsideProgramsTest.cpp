// Exported files opened with the desktop's program (a recording stand-in for xdg-open on
// PATH), image conversion by extension, and the log.
#include "ChartKernel/OutsidePrograms.h"
#include "ExternalTool.h"
#include "GdiTestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include "TestMain/QtTry.h"

namespace {

// Sets an environment variable until the returned guard goes.
auto SetEnvironment(const char* name, const QByteArray& value)
{
    const bool had = qEnvironmentVariableIsSet(name);
    const QByteArray old = qgetenv(name);
    qputenv(name, value);
    return qScopeGuard([=] {
        if (had)
            qputenv(name, old);
        else
            qunsetenv(name);
    });
}

// A stand-in for the desktop's opener: writes its argument count and arguments, one a line,
// to the file the environment names.
class RecordingOpener {
public:
    RecordingOpener()
    {
        const QString script = m_dir.filePath(QStringLiteral("xdg-open"));
        QFile file(script);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\n"
                   "{ printf '%s\\n' \"$#\"; for a in \"$@\"; do printf '%s\\n' \"$a\"; done; } > \"$OPENER_LOG.part\"\n"
                   "mv \"$OPENER_LOG.part\" \"$OPENER_LOG\"\n");
        file.close();
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    QString Folder() const { return m_dir.path(); }
    QString Log() const { return m_dir.filePath(QStringLiteral("opened.txt")); }
    // The arguments of the opener's run, once it wrote them.
    QStringList WaitForArguments()
    {
        [&] { QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(Log()), 30000); }();
        const QStringList lines = QString::fromUtf8(ReadWholeFile(Log())).split(u'\n', Qt::SkipEmptyParts);
        QFile::remove(Log());
        return lines;
    }

private:
    QTemporaryDir m_dir;
};

QImage Pattern()
{
    QImage image(6, 4, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.fillRect(QRect(0, 0, 3, 2), QColor(255, 0, 0));
    painter.fillRect(QRect(3, 2, 3, 2), QColor(0, 0, 255));
    painter.fillRect(QRect(0, 3, 1, 1), QColor(0, 128, 0));
    return image;
}

} // namespace

TEST(OutsidePrograms, RunOpensTheFileWithTheOpenerOnPathAsOneArgument)
{
    RecordingOpener opener;
    const auto path = SetEnvironment("PATH", QFile::encodeName(opener.Folder()) + ":/usr/bin:/bin");
    const auto log = SetEnvironment("OPENER_LOG", QFile::encodeName(opener.Log()));
    QTemporaryDir files;
    // A name a shell would split or run: it reaches the opener whole and runs nothing.
    const QString awkward = files.filePath(QStringLiteral("report $(touch pwned); x.csv"));
    const struct {
        const char* name;
        int (*run)(const QString&);
    } runs[] = {{"RunExcelFile", RunExcelFile}, {"RunHtmlFile", RunHtmlFile}, {"RunPDFFile", RunPDFFile},
                {"RunTextFile", RunTextFile}, {"RunImageFile", RunImageFile}};
    for (const auto& r : runs) {
        EXPECT_EQ(r.run(awkward), 1) << r.name;
        EXPECT_EQ(opener.WaitForArguments(), (QStringList{QStringLiteral("1"), awkward})) << r.name;
    }
    EXPECT_FALSE(QFile::exists(QDir::current().filePath(QStringLiteral("pwned"))));
    EXPECT_FALSE(QFile::exists(files.filePath(QStringLiteral("pwned"))));

    // A relative name that looks like an option is handed on as an absolute path.
    EXPECT_EQ(RunTextFile(QStringLiteral("-v.txt")), 1);
    const QStringList option = opener.WaitForArguments();
    ASSERT_EQ(option.size(), 2);
    EXPECT_TRUE(option[1].startsWith(u'/')) << option[1].toStdString();
    EXPECT_TRUE(option[1].endsWith(QStringLiteral("/-v.txt")));

    // A web page's address reaches the HTML opener as it stands; for the others it is a name.
    const QString page = QStringLiteral("https://help.example/chart page.html?a=1");
    EXPECT_EQ(RunHtmlFile(page), 1);
    EXPECT_EQ(opener.WaitForArguments(), (QStringList{QStringLiteral("1"), page}));
    EXPECT_EQ(RunTextFile(page), 1);
    EXPECT_NE(opener.WaitForArguments().value(1), page);

    // Nothing started: 0 from every one of them.
    EXPECT_EQ(RunPDFFile(QString()), 0);
    EXPECT_EQ(RunHtmlFile(QStringLiteral("  ")), 0);
    const auto noOpener = SetEnvironment("PATH", QFile::encodeName(files.path()));
    for (const auto& r : runs)
        EXPECT_EQ(r.run(awkward), 0) << r.name;
}

TEST(OutsidePrograms, SpreadsheetRegistrationAnswersNothingAfterItsBufferChecks)
{
    WCHAR path[300] = {u'x'};
    EXPECT_EQ(GetAppPath(QStringLiteral("Excel.Application"), path, 254), 0);
    EXPECT_EQ(GetAppPath(QStringLiteral("Excel.Application"), path, sizeof path), 0);
    EXPECT_EQ(path[0], u'x') << "the buffer is not touched";
    WCHAR version[8] = {};
    EXPECT_EQ(GetAppVersion(QStringLiteral("Excel.Application"), version, 2), 0);
    EXPECT_EQ(GetAppVersion(QStringLiteral("Excel.Application"), version, sizeof version), 0);
    EXPECT_EQ(GetExcelAppVersion(), -1);
}

TEST(OutsidePrograms, ImagesConvertByTheirExtensions)
{
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("chart.bmp"));
    ASSERT_TRUE(Pattern().save(source, "BMP"));
    const struct {
        const char* target;
        int result;
        bool exact; // read back with the same pixels
    } cases[] = {
        {"copy.PNG", 1, true}, {"copy.bmp", 1, true},  {"copy.tif", 1, true},  {"copy.tiff", 1, true},
        {"copy.tga", 1, true}, {"copy.gif", 1, true},  {"copy.jpg", 1, false}, {"copy.jpeg", 1, false},
        {"copy.pcx", 0, false}, {"copy.ico", 0, false}, {"copy.psd", 0, false}, {"copy.xpm", 0, false},
        {"copy", 0, false},
    };
    for (const auto& c : cases) {
        const QString target = dir.filePath(QString::fromUtf8(c.target));
        EXPECT_EQ(SaveImageFileToNewFile(source, target), c.result) << c.target;
        EXPECT_EQ(QFile::exists(target), c.result == 1) << c.target;
        if (c.exact) {
            // Python's imaging library reads the file back: the same pixels.
            const QString script = QStringLiteral(
                "import sys\nfrom PIL import Image\nim = Image.open(sys.argv[1]).convert('RGB')\n"
                "print(im.size, [im.getpixel(p) for p in [(0, 0), (5, 3), (0, 3), (4, 0)]])\n");
            const ToolRun run = runExternalTool(QStringLiteral(KAVRA_PYTHON3), {QStringLiteral("-c"), script, target});
            EXPECT_EQ(run.out.trimmed(), QByteArray("(6, 4) [(255, 0, 0), (0, 0, 255), (0, 128, 0), (255, 255, 255)]"))
                << c.target << run.err.toStdString();
        }
    }
    // Readers: an ico is read, a png and a gif too; other sources are refused.
    const QString icon = dir.filePath(QStringLiteral("chart.ico"));
    ASSERT_TRUE(QImageWriter(icon, "ico").write(Pattern()));
    EXPECT_EQ(SaveImageFileToNewFile(icon, dir.filePath(QStringLiteral("from-ico.png"))), 1);
    EXPECT_EQ(SaveImageFileToNewFile(dir.filePath(QStringLiteral("copy.gif")), dir.filePath(QStringLiteral("g.png"))), 1);
    EXPECT_EQ(QImage(dir.filePath(QStringLiteral("g.png"))).pixel(5, 3) & 0xFFFFFF, 0x0000FFu);
    const QString xpm = dir.filePath(QStringLiteral("chart.xpm"));
    ASSERT_TRUE(Pattern().save(xpm, "XPM"));
    EXPECT_EQ(SaveImageFileToNewFile(xpm, dir.filePath(QStringLiteral("from-xpm.png"))), 0);
    EXPECT_EQ(SaveImageFileToNewFile(dir.filePath(QStringLiteral("missing.bmp")), dir.filePath(QStringLiteral("m.png"))), 0);
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("m.png"))));
    // A file whose bytes are no image of its extension.
    QFile bad(dir.filePath(QStringLiteral("bad.png")));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("not a picture");
    bad.close();
    EXPECT_EQ(SaveImageFileToNewFile(bad.fileName(), dir.filePath(QStringLiteral("b.bmp"))), 0);
}

TEST(OutsidePrograms, WriteLogAppendsLinesWithCarriageReturns)
{
    QTemporaryDir dir;
    const QString log = dir.filePath(QStringLiteral("chart.log"));
    WriteLog(log, QStringLiteral("A\n"));
    WriteLog(log, QStringLiteral("B\n"));
    WriteLog(log, QStringLiteral("시세 ok"));
    EXPECT_EQ(ReadWholeFile(log), QByteArray("A\r\nB\r\n") + QStringLiteral("시세 ok").toUtf8());
    WriteLog(dir.filePath(QStringLiteral("missing/chart.log")), QStringLiteral("x\n")); // nothing reported
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("missing/chart.log"))));
}
