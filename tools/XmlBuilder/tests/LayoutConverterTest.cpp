// The request layout converter: golden files both ways, the checks of xmllint and iconv on
// what it writes, the choice of direction and the output names.
#include "LayoutConverter.h"

#include "BuildPaths.h"
#include "ExternalTool.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <ostream>

// Texts in failure messages as text.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace {

const QDateTime kNow(QDate(2024, 3, 31), QTime(9, 5, 7));
const QString kStamp = QStringLiteral("20240331090507");

QByteArray Read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void Write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QString Utf16(const QByteArray& bytes)
{
    EXPECT_TRUE(bytes.startsWith("\xFF\xFE"));
    return QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData() + 2), (bytes.size() - 2) / 2);
}

class LayoutConverter : public testing::Test {
protected:
    LayoutConverter()
        : converter([this](int level, const QString& text) { log << QStringLiteral("%1 %2").arg(level).arg(text); })
    {
        converter.SetClock([] { return kNow; });
    }
    // A copy of a golden input in the temporary folder.
    QString Copy(const QString& golden, const QString& as)
    {
        const QString path = dir.filePath(as);
        QDir().mkpath(QFileInfo(path).path());
        QFile::remove(path);
        EXPECT_TRUE(QFile::copy(SourceFile(QStringLiteral("golden/") + golden), path));
        return path;
    }

    QTemporaryDir dir;
    QStringList log;
    CLayoutConverter converter;
};

TEST_F(LayoutConverter, HeadersBecomeRequestXmlThatXmllintAccepts)
{
    const struct {
        const char* input;
        bool fieldsOnly;
        const char* golden;
    } cases[] = {
        {"pyramid.h", false, "pyramid.xml"},
        {"nested.h", false, "nested.xml"},
        {"pyramid.h", true, "pyramid-fields.xml"},
    };
    for (const auto& c : cases) {
        log.clear();
        converter.SetRequestName(QStringLiteral("TR01"));
        converter.SetFieldsOnly(c.fieldsOnly);
        const QString input = Copy(QString::fromLatin1(c.input), QStringLiteral("Req/") + QString::fromLatin1(c.input));
        const QString output = converter.Convert(input);
        const QString expected = dir.filePath(QStringLiteral("Req/") + QString::fromLatin1(c.input).section(u'.', 0, 0) + u'_' + kStamp + QStringLiteral(".xml"));
        EXPECT_EQ(output, expected) << c.golden;
        EXPECT_EQ(log, (QStringList{"0 Start Convert [" + input + "]", "3 Complete [" + expected + "]"}));
        EXPECT_EQ(Utf16(Read(output)), Utf16(Read(SourceFile(QStringLiteral("golden/") + QString::fromLatin1(c.golden)))))
            << c.golden;
        const ToolRun lint = runExternalTool(QStringLiteral("xmllint"), {QStringLiteral("--noout"), output});
        EXPECT_TRUE(lint.ok()) << c.golden << lint.err.toStdString();
    }
}

TEST_F(LayoutConverter, RequestXmlBecomesACp949HeaderWithCrLf)
{
    converter.SetRequestName(QStringLiteral("TR01"));
    const QString output = converter.Convert(Copy(QStringLiteral("request.xml"), QStringLiteral("request.xml")));
    ASSERT_EQ(output, dir.filePath(QStringLiteral("request_") + kStamp + QStringLiteral(".h")));
    EXPECT_EQ(log.last(), "4 Complete [" + output + "]");
    const QByteArray bytes = Read(output);
    EXPECT_FALSE(bytes.contains("\r\r") || QByteArray(bytes).replace("\r\n", "").contains('\n'));
    const ToolRun iconv = runExternalTool(QStringLiteral("iconv"), {QStringLiteral("-f"), QStringLiteral("CP949"),
                                                                    QStringLiteral("-t"), QStringLiteral("UTF-8")},
                                          bytes);
    ASSERT_TRUE(iconv.ok()) << iconv.err.toStdString();
    // A record without fields leaves its struct open; "name" is matched in any case, and
    // the last of two attributes wins; the group that is neither input nor output is skipped.
    const QString pad(32, u' ');
    const QStringList expected = {
        QString(),
        QStringLiteral("struct\tTR01in1\t{"),
        QStringLiteral("\tchar\tcode[6];\t\t/* 종목코드 */") + pad,
        QStringLiteral("\tchar\tname[20];\t\t/*  */") + pad,
        QStringLiteral("};"),
        QString(),
        QStringLiteral("struct\tTR01empty\t{"),
        QStringLiteral("struct\tTR01ignored-first\t{"),
        QStringLiteral("struct\tTR01empty\t{"),
        QStringLiteral("\tchar\tlast[9];\t\t/* 2 */") + pad,
        QStringLiteral("};"),
        QString(),
        QString(),
        QStringLiteral("struct\tTR01out1\t{"),
        QStringLiteral("\tchar\tprice[10];\t\t/* price */") + pad,
        QStringLiteral("};"),
        QString(),
    };
    EXPECT_EQ(QString::fromUtf8(iconv.out), expected.join(QStringLiteral("\r\n")));
}

TEST_F(LayoutConverter, TheDirectionFollowsThePathAndRefusalsWriteNothing)
{
    Write(dir.filePath(QStringLiteral("wide.h")), QByteArray("\xFF\xFE", 2) + QByteArray("s\0t\0", 4));
    Write(dir.filePath(QStringLiteral("utf8.txt")), "\xEF\xBB\xBFstruct a {\r\n\tchar x[1]; /* x */\r\n};\r\n");
    const struct {
        QString path;
        QString lastLog;
    } cases[] = {
        {dir.filePath(QStringLiteral("A.XML")), QStringLiteral("1 화일 확장자를 에러 [%1]").arg(dir.filePath(QStringLiteral("A.XML")))},
        {dir.filePath(QStringLiteral("wide.h")), QStringLiteral("1 UNICODE format is not supported. Save as ANSI!!")},
        {dir.filePath(QStringLiteral("missing.h")), QStringLiteral("1 File Open Error!!! [%1]").arg(dir.filePath(QStringLiteral("missing.h")))},
        {dir.filePath(QStringLiteral("missing.xml.bak")), QStringLiteral("1 Error: Can't open ") + dir.filePath(QStringLiteral("missing.xml.bak"))},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(converter.Convert(c.path).isEmpty()) << c.path.toStdString();
        EXPECT_EQ(log.last(), c.lastLog);
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), (QStringList{"utf8.txt", "wide.h"}));
    // A UTF-8 byte-order mark is read as ANSI text, not refused.
    EXPECT_EQ(converter.Convert(dir.filePath(QStringLiteral("utf8.txt"))),
              dir.filePath(QStringLiteral("utf8_") + kStamp + QStringLiteral(".xml")));
}

TEST_F(LayoutConverter, OutputNamesKeepTheFolderAndReplaceOnlyTheExtension)
{
    const struct {
        const char* input;
        const char* extension;
        const char* output;
    } cases[] = {
        {"Req.H.txt", ".xml", "req.h_20240331090507.xml"},
        {"My.Html/TR.h", ".xml", "My.Html/tr_20240331090507.xml"},
        {"/abs/Dir.h/x.xml.bak", ".h", "/abs/Dir.h/x.xml_20240331090507.h"},
        {"noext", ".h", "noext_20240331090507.h"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(converter.OutputPath(QString::fromLatin1(c.input), QString::fromLatin1(c.extension)),
                  QString::fromLatin1(c.output))
            << c.input;

    // A folder whose name holds ".h" stays as it is; a second run in the same second replaces
    // the first file.
    const QString input = Copy(QStringLiteral("pyramid.h"), QStringLiteral("Old.html/Pyramid.h"));
    const QString first = converter.Convert(input);
    EXPECT_EQ(first, dir.filePath(QStringLiteral("Old.html/pyramid_") + kStamp + QStringLiteral(".xml")));
    Write(first, "stale");
    EXPECT_EQ(converter.Convert(input), first);
    EXPECT_TRUE(Read(first).startsWith("\xFF\xFE"));
}

TEST(LayoutConverterTokens, CutTokenAndGroupNames)
{
    QString source = QStringLiteral("a//b//c");
    EXPECT_EQ(CLayoutConverter::CutToken(source, QStringLiteral("//")), QStringLiteral("a"));
    EXPECT_EQ(source, QStringLiteral("b//c"));
    EXPECT_EQ(CLayoutConverter::CutToken(source, QStringLiteral("x")), QStringLiteral("b//c"));
    EXPECT_TRUE(source.isEmpty());

    CLayoutConverter converter([](int, const QString&) {});
    const struct {
        const char* line;
        const char* group;
    } groups[] = {
        {"struct pyramid {", "input"}, {"struct _mod_out {", "output"}, {"struct  Block1 {", "Block1"},
        {"typedef struct {", "noname1"}, {"{", "noname2"},              {"struct MID {", "MID"},
    };
    for (const auto& g : groups)
        EXPECT_EQ(converter.GroupName(QString::fromLatin1(g.line)), QString::fromLatin1(g.group)) << g.line;
}

} // namespace
