#include "CommonKit/XMLData.h"
#include "BuildPaths.h"
#include "CommonKit/XmlParser.h"

#include "ExternalTool.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

namespace {

ToolRun Python(const QStringList& args)
{
    ToolRun run = runExternalTool(QStringLiteral("python3"),
                                  QStringList{SourceFile(QStringLiteral("xml_check.py"))} + args);
    EXPECT_TRUE(run.ok()) << run.err.toStdString();
    return run;
}

// What Python's codecs and ElementTree make of a file.
QJsonObject PythonRead(const QString& path)
{
    return QJsonDocument::fromJson(Python({QStringLiteral("read"), path}).out).object();
}

class XmlTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QString Path(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }

    QTemporaryDir dir;
};

} // namespace

TEST_F(XmlTest, WriterMakesUtf16WithAMarkThatPythonReads)
{
    const QString path = Path("written.xml");
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(CXMLData::StartUniCode(file));
        CXMLData::WriteString(file, QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-16\"?>\r\n"), 0);
        CXMLData::WriteHeader(file, 0, 1, QStringLiteral("Layout"),
                              {QStringLiteral("Name"), CXMLData::Escape(QStringLiteral("a&b <\"c\"> 'd'")),
                               QStringLiteral("Title"), QStringLiteral("화면 0101")});
        CXMLData::WriteNodeStart(file, 1, QStringLiteral("Screen No=\"7\""));
        CXMLData::WriteAttrStr(file, QStringLiteral("Code"), QStringLiteral("005930"), 2);
        CXMLData::WriteNodeEnd(file, 1, QStringLiteral("Screen"));
        CXMLData::WriteHeader(file, 1, 0, QStringLiteral("Memo"), {QStringLiteral("Kind"), QStringLiteral("1")});
        CXMLData::WriteString(file, CXMLData::Escape(QStringLiteral("line1\r\nline2\t<end>")), 0);
        CXMLData::WriteNodeEnd(file, 0, QStringLiteral("Memo"));
        CXMLData::WriteNodeEnd(file, 0, QStringLiteral("Layout"));
    }
    const QJsonObject read = PythonRead(path);
    EXPECT_EQ(read["bom"].toString(), QStringLiteral("fffe"));
    EXPECT_EQ(read["text"].toString(),
              QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-16\"?>\r\n"
                             "<Layout Name=\"a&amp;b &lt;&quot;c&quot;&gt; &apos;d&apos;\" Title=\"화면 0101\">\r\n"
                             "\t<Screen No=\"7\">\r\n"
                             "\t\t<Code>005930</Code>\r\n"
                             "\t</Screen>\r\n"
                             "\t<Memo Kind=\"1\">line1&#13;&#10;line2&#9;&lt;end&gt;</Memo>\r\n"
                             "</Layout>\r\n"));
    const QJsonObject root = read["root"].toObject();
    EXPECT_EQ(root["attrib"].toObject()["Name"].toString(), QStringLiteral("a&b <\"c\"> 'd'"));
    EXPECT_EQ(root["attrib"].toObject()["Title"].toString(), QStringLiteral("화면 0101"));
    const QJsonArray children = root["children"].toArray();
    ASSERT_EQ(children.size(), 2);
    EXPECT_EQ(children[0].toObject()["children"].toArray()[0].toObject()["text"].toString(), QStringLiteral("005930"));
    EXPECT_EQ(children[1].toObject()["text"].toString(), QStringLiteral("line1\r\nline2\t<end>"));

    // The parser reads its own writer's escapes back unchanged.
    CXmlParser parser;
    ASSERT_EQ(parser.Open(path, 0), 1) << parser.GetError().toStdString();
    EXPECT_EQ(parser.GetRoot().GetAttribute(QStringLiteral("Name")), QStringLiteral("a&b <\"c\"> 'd'"));
    EXPECT_EQ(parser.GetRoot().GetChild(QStringLiteral("Memo")).GetText(), QStringLiteral("line1\r\nline2\t<end>"));
}

TEST_F(XmlTest, EscapeAttributeValuesSurviveAParse)
{
    const QString nasty = QStringLiteral("<a b=\"1\" & c='2'>\r\n\ttab");
    CXmlParser parser;
    ASSERT_EQ(parser.loadXML(QStringLiteral("<r v=\"%1\"/>").arg(CXMLData::Escape(nasty)), 1), 1);
    EXPECT_EQ(parser.GetRoot().GetAttribute(QStringLiteral("v")), nasty);
}

TEST_F(XmlTest, AttributesAreFoundByTheirWholeNameWithOrWithoutCase)
{
    // Names that share a start, differ in case only, or hold letters past ASCII (the Kelvin
    // sign's case folds to "k").
    CXmlParser parser;
    ASSERT_EQ(parser.loadXML(QStringLiteral("<r size=\"1\" sizetype=\"2\" SizeField=\"3\" \u212Aind=\"4\" "
                                            "n\u00e4me=\"5\" Type=\"6\"/>"),
                             1),
              1);
    const CXmlNode root = parser.GetRoot();
    const struct {
        QString name;
        Qt::CaseSensitivity cs;
        const char* value; // nullptr: not found
    } rows[] = {
        {QStringLiteral("size"), Qt::CaseSensitive, "1"},
        {QStringLiteral("siz"), Qt::CaseInsensitive, nullptr},
        {QStringLiteral("sizes"), Qt::CaseInsensitive, nullptr},
        {QStringLiteral("SIZETYPE"), Qt::CaseInsensitive, "2"},
        {QStringLiteral("SIZETYPE"), Qt::CaseSensitive, nullptr},
        {QStringLiteral("sizefield"), Qt::CaseInsensitive, "3"},
        {QStringLiteral("sizefield"), Qt::CaseSensitive, nullptr},
        {QStringLiteral("kind"), Qt::CaseInsensitive, "4"},
        {QStringLiteral("kind"), Qt::CaseSensitive, nullptr},
        {QStringLiteral("\u212Aind"), Qt::CaseSensitive, "4"},
        {QStringLiteral("N\u00c4ME"), Qt::CaseInsensitive, "5"},
        {QStringLiteral("name"), Qt::CaseInsensitive, nullptr},
        {QStringLiteral("type"), Qt::CaseInsensitive, "6"},
        {QString(), Qt::CaseInsensitive, nullptr},
    };
    for (const auto& row : rows) {
        const QString found = root.GetAttribute(row.name, QStringLiteral("-"), row.cs);
        EXPECT_EQ(found, row.value ? QString::fromUtf8(row.value) : QStringLiteral("-"))
            << row.name.toStdString() << " " << int(row.cs);
        EXPECT_EQ(root.HasAttribute(row.name, row.cs), row.value != nullptr) << row.name.toStdString();
    }
}

TEST_F(XmlTest, ReadsFilesInEveryEncodingTheToolsWrite)
{
    for (const char* encoding : {"utf-16", "utf-8", "euc-kr"}) {
        SCOPED_TRACE(encoding);
        const QString path = Path("sample.xml");
        Python({QStringLiteral("write"), path, QString::fromLatin1(encoding)});
        CXmlParser parser;
        ASSERT_EQ(parser.Open(path, 1), 1) << parser.GetError().toStdString();
        const CXmlNode root = parser.GetRoot();
        EXPECT_EQ(root.GetNodeName(), QStringLiteral("CHARTINDEXTREE"));
        const QList<CXmlNode> children = root.GetChildNodes();
        ASSERT_EQ(children.size(), 3) << "a comment and two elements, no whitespace texts";
        EXPECT_TRUE(children[0].IsComment());
        EXPECT_EQ(children[0].GetNodeName(), QStringLiteral("#comment"));
        const CXmlNode group = children[1];
        EXPECT_EQ(group.GetAttribute(QStringLiteral("TEXT")), QStringLiteral("가격 지표"));
        EXPECT_EQ(group.GetAttribute(QStringLiteral("type"), {}, Qt::CaseInsensitive), QStringLiteral("1"));
        EXPECT_EQ(group.GetAttribute(QStringLiteral("type"), QStringLiteral("none")), QStringLiteral("none"));
        const CXmlNode index = group.GetChild(QStringLiteral("index"), Qt::CaseInsensitive);
        EXPECT_EQ(index.GetText(), QStringLiteral("MA&EMA"));
        EXPECT_EQ(index.GetFirstChild().GetNodeName(), QStringLiteral("#text"));
        EXPECT_EQ(index.GetParentNode(), group);
        EXPECT_EQ(group.GetNextSibling().GetNodeName(), QStringLiteral("SELECT"));
        EXPECT_EQ(root.SelectSingleNode(QStringLiteral("SELECT/SEQ")).GetText(), QStringLiteral("0"));
        EXPECT_EQ(root.SelectNodes(QStringLiteral("//INDEX")).size(), 1);
        EXPECT_TRUE(root.SelectSingleNode(QStringLiteral("[[bad")).IsNull());
        EXPECT_EQ(root.GetAttributes(), (QList<QPair<QString, QString>>{{QStringLiteral("Version"), QStringLiteral("2")}}));
    }
}

TEST_F(XmlTest, ChangedDocumentSavesInItsEncoding)
{
    for (const char* encoding : {"utf-16", "utf-8", "euc-kr"}) {
        SCOPED_TRACE(encoding);
        const QString path = Path("tree.xml");
        Python({QStringLiteral("write"), path, QString::fromLatin1(encoding)});
        CXmlParser parser;
        ASSERT_EQ(parser.Open(path, 1), 1);
        CXmlNode root = parser.GetRoot();
        root.SelectSingleNode(QStringLiteral("SELECT/NODE")).SetText(QStringLiteral("이동평균"));
        root.GetChild(QStringLiteral("GROUP")).SetAttribute(QStringLiteral("EXPAND"), QStringLiteral("N"));
        const QString out = Path("saved.xml");
        ASSERT_EQ(parser.Save(out), 1) << parser.GetError().toStdString();

        const QJsonObject read = PythonRead(out);
        EXPECT_EQ(read["bom"].toString(), QString::fromLatin1(strcmp(encoding, "utf-8") ? "fffe" : "efbb"));
        const QJsonArray children = read["root"].toObject()["children"].toArray();
        ASSERT_EQ(children.size(), 2);
        EXPECT_EQ(children[0].toObject()["attrib"].toObject()["EXPAND"].toString(), QStringLiteral("N"));
        EXPECT_EQ(children[0].toObject()["attrib"].toObject()["TEXT"].toString(), QStringLiteral("가격 지표"));
        EXPECT_EQ(children[1].toObject()["children"].toArray()[0].toObject()["text"].toString(),
                  QStringLiteral("이동평균"));
    }
}

TEST_F(XmlTest, BadInputGivesZeroAndAReason)
{
    CXmlParser parser;
    EXPECT_EQ(parser.Open(Path("missing.xml"), 1), 0);
    EXPECT_FALSE(parser.GetError().isEmpty());
    EXPECT_TRUE(parser.GetRoot().IsNull());

    QFile broken(Path("broken.xml"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("<form><controls><self></controls></form>");
    broken.close();
    EXPECT_EQ(parser.Open(broken.fileName(), 1), 0);
    EXPECT_TRUE(parser.GetError().contains(QStringLiteral("broken.xml"))) << parser.GetError().toStdString();
    EXPECT_FALSE(parser.IsOpen());
    EXPECT_EQ(parser.Save(Path("nothing.xml")), 0);

    EXPECT_EQ(parser.loadXML(QString()), 0);
    EXPECT_EQ(parser.loadXML(QStringLiteral("just text")), 0);
    ASSERT_EQ(parser.loadXML(QStringLiteral("<a><b/></a>")), 1);
    parser.Close();
    EXPECT_TRUE(parser.GetRoot().IsNull());

    // A null node answers emptily all the way down.
    const CXmlNode none;
    EXPECT_TRUE(none.GetFirstChild().GetNextSibling().GetChild(QStringLiteral("x")).IsNull());
    EXPECT_EQ(none.GetText(), QString());
    EXPECT_FALSE(CXmlNode(none).SetAttribute(QStringLiteral("a"), QStringLiteral("b")));
}
