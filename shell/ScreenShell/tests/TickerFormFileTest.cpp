#include "TickerFixture.h"

#include "ExternalTool.h"

#include "CommonKit/XmlNode.h"
#include "FormControls/CtrlBindableBase.h"
#include "PackCodec/CCompressImpl.h"

#include <QFile>
#include <QTemporaryDir>

// Screen files of the tickers: packed by the real bzip2 ("kelvaXML" in place of the
// stream's first ten bytes) or plain XML, their root handed to a control.

namespace {

// A control that keeps the root it is given.
class RootRecorder : public CCtrlBindableBase {
public:
    int LoadXMLChild(const CXmlNode& node) override
    {
        roots.append(node.GetNodeName() + QLatin1Char('/') + node.GetAttribute(QStringLiteral("name")));
        return 1;
    }
    QStringList roots;
};

class CodecApplication : public FakeApplication {
public:
    ICompress* GetCompress() override { return &codec; }
    CCompressImpl codec;
};

class TickerFormFile : public TickerTest {
protected:
    QString Write(const QString& name, const QByteArray& bytes)
    {
        const QString path = dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }
    // The text as UTF-16 with its mark, packed by bzip2 at block size 1, its head replaced.
    QString Pack(const QString& name, const QString& xml)
    {
        QByteArray utf16("\xFF\xFE", 2);
        utf16.append(reinterpret_cast<const char*>(xml.utf16()), xml.size() * 2);
        const ToolRun run = runExternalTool(QStringLiteral("bzip2"), {QStringLiteral("-1"), QStringLiteral("-c")}, utf16);
        EXPECT_TRUE(run.ok()) << run.err.constData();
        EXPECT_TRUE(run.out.startsWith("BZh11AY&SY"));
        return Write(name, QByteArray("kelvaXML\x12\x34", 10) + run.out.mid(10));
    }

    QTemporaryDir dir;
    CodecApplication codecApp;
    RootRecorder control;
};

} // namespace

TEST_F(TickerFormFile, PackedAndPlainFilesHandTheirRootToTheControl)
{
    CTickerBar& tickerBar = MakeBar();
    tickerBar.m_pApp = &codecApp;
    ProbeTicker ticker(CTickerBase::KindIndex);
    ticker.SetBar(&tickerBar);
    const QString xml = QStringLiteral("<Real name=\"ticker_index\"><Field name=\"\u5730\u6570\"/></Real>");
    EXPECT_EQ(ticker.LoadFormFile(Pack(QStringLiteral("packed.xml"), xml), &control), 1);
    EXPECT_EQ(ticker.LoadFormFileAlt(Write(QStringLiteral("plain.xml"), xml.toUtf8()), &control), 1);
    EXPECT_EQ(control.roots, QStringList({QStringLiteral("Real/ticker_index"), QStringLiteral("Real/ticker_index")}));
}

TEST_F(TickerFormFile, BrokenFilesLoadNothing)
{
    CTickerBar& tickerBar = MakeBar();
    tickerBar.m_pApp = &codecApp;
    ProbeTicker ticker(CTickerBase::KindIndex);
    ticker.SetBar(&tickerBar);
    const QString packed = Pack(QStringLiteral("whole.xml"), QStringLiteral("<Real name=\"x\"/>"));
    QFile whole(packed);
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
    const QByteArray bytes = whole.readAll();
    struct Row {
        const char* name;
        QByteArray bytes;
    };
    const Row rows[] = {
        {"magic only, fewer than ten bytes", QByteArray("kelvaXML\x01", 9)},
        {"head only", QByteArray("kelvaXML\x01\x02", 10)},
        {"truncated stream", bytes.left(bytes.size() / 2)},
        {"corrupt stream", bytes.left(20) + QByteArray(bytes.size() - 20, '\x55')},
        {"not XML", QByteArray("just text")},
    };
    for (const Row& row : rows)
        EXPECT_EQ(ticker.LoadFormFile(Write(QStringLiteral("broken"), row.bytes), &control), 0) << row.name;
    EXPECT_EQ(ticker.LoadFormFile(QString(), &control), 0);
    EXPECT_EQ(ticker.LoadFormFile(dir.filePath(QStringLiteral("missing.xml")), &control), 0);
    EXPECT_TRUE(control.roots.isEmpty());
    // Without a codec a packed file is not read.
    tickerBar.m_pApp = &application;
    EXPECT_EQ(ticker.LoadFormFile(packed, &control), 0);
}
