#include "LayoutConverter.h"

#include "CommonKit/XMLData.h"
#include "CommonKit/XmlParser.h"
#include "platform/AtomicFile.h"
#include "platform/CodePage.h"
#include "platform/TextFile.h"

#include <QFile>

namespace {

const QString kLineEnd = QStringLiteral("\r\n");
// An ANSI line is read in pieces of at most this many bytes.
constexpr qsizetype kLinePiece = 4095;

QString Quoted(const QString& value)
{
    return CXMLData::Escape(value);
}

// The comment of a member line: after the first "//" without the further ones, else
// inside the first "/* */" (to the end of the line when it is not closed).
QString BindName(const QString& line)
{
    QString rest = line;
    if (line.contains(QLatin1String("//"))) {
        CLayoutConverter::CutToken(rest, QStringLiteral("//"));
        return rest.remove(QStringLiteral("//")).trimmed();
    }
    if (!line.contains(QLatin1String("/*")))
        return {};
    CLayoutConverter::CutToken(rest, QStringLiteral("/*"));
    return CLayoutConverter::CutToken(rest, QStringLiteral("*/")).trimmed();
}

QString Between(const QString& line, const QString& from, const QString& to)
{
    QString rest = line;
    CLayoutConverter::CutToken(rest, from);
    return CLayoutConverter::CutToken(rest, to).trimmed();
}

} // namespace

CLayoutConverter::CLayoutConverter(LogFunction log)
    : m_log(std::move(log))
    , m_now([] { return QDateTime::currentDateTime(); })
{
}

void CLayoutConverter::Reset()
{
    m_lines.clear();
    m_groupOpen = false;
    m_structOpen = false;
    m_unnamedGroups = 0;
    m_recordOpen = false;
}

QString CLayoutConverter::CutToken(QString& source, const QString& delimiter)
{
    const qsizetype at = source.indexOf(delimiter);
    if (at < 0)
        return std::exchange(source, QString());
    const QString token = source.left(at);
    source.remove(0, at + delimiter.size());
    return token;
}

QString CLayoutConverter::MakeTimeStamp() const
{
    return m_now().toString(QStringLiteral("yyyyMMddHHmmss"));
}

QString CLayoutConverter::OutputPath(const QString& input, const QString& extension) const
{
    const qsizetype slash = input.lastIndexOf(u'/');
    QString name = input.mid(slash + 1).toLower();
    const qsizetype dot = name.lastIndexOf(u'.');
    if (dot > 0)
        name.truncate(dot);
    return input.left(slash + 1) + name + u'_' + MakeTimeStamp() + extension;
}

QString CLayoutConverter::GroupName(const QString& line)
{
    if (line.contains(QLatin1String("mid")))
        return QStringLiteral("input");
    if (line.contains(QLatin1String("mod")))
        return QStringLiteral("output");
    const QString name = Between(line, QStringLiteral("struct"), QStringLiteral("{"));
    if (!name.isEmpty())
        return name;
    return QStringLiteral("noname%1").arg(++m_unnamedGroups);
}

QString CLayoutConverter::Convert(const QString& path)
{
    Reset();
    m_log(0, QStringLiteral("Start Convert [%1]").arg(path));
    if (path.contains(QLatin1String(".xml")))
        return ConvertXmlToHeader(path);
    if (path.contains(QLatin1String(".h")) || path.contains(QLatin1String(".txt")))
        return ConvertHeaderToXml(path);
    m_log(1, QStringLiteral("화일 확장자를 에러 [%1]").arg(path));
    return {};
}

QStringList CLayoutConverter::ReadHeaderLines(const QByteArray& bytes) const
{
    QStringList lines;
    qsizetype start = 0;
    while (start < bytes.size()) {
        qsizetype end = bytes.indexOf('\n', start);
        end = end < 0 ? bytes.size() : end + 1;
        for (qsizetype piece = start; piece < end; piece += kLinePiece) {
            QByteArray raw = bytes.mid(piece, std::min(kLinePiece, end - piece));
            while (raw.endsWith('\n') || raw.endsWith('\r'))
                raw.chop(1);
            const QString line = FromAnsi(raw);
            if (m_fieldsOnly) {
                if (line.contains(QLatin1String("char")) && line.contains(u'['))
                    lines << line;
                else if (line.contains(u'{'))
                    lines << QStringLiteral("-");
            } else if (line.contains(u'{')) {
                lines << line;
            } else if (line.contains(QLatin1String("char"))) {
                if (line.contains(u'[') || line.contains(u'}'))
                    lines << line;
            } else if (line.contains(u'}')) {
                lines << line;
            }
        }
        start = end;
    }
    return lines;
}

QString CLayoutConverter::ConvertHeaderToXml(const QString& path)
{
    QFile input(path);
    if (!input.open(QIODevice::ReadOnly)) {
        m_log(1, QStringLiteral("File Open Error!!! [%1]").arg(path));
        return {};
    }
    const QByteArray bytes = input.readAll();
    if (bytes.startsWith("\xFF\xFE")) {
        m_log(1, QStringLiteral("UNICODE format is not supported. Save as ANSI!!"));
        return {};
    }
    m_lines = ReadHeaderLines(bytes);

    // The converted file replaces an earlier one only when it is complete.
    const QString outputPath = OutputPath(path, QStringLiteral(".xml"));
    CAtomicFile output(outputPath);
    if (!output.open(QIODevice::WriteOnly)) {
        m_log(1, QStringLiteral("File Open Error!!! [%1]").arg(outputPath));
        return {};
    }
    CXMLData::StartUniCode(output);
    CXMLData::WriteString(output, QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-16\"?>") + kLineEnd, 0);
    CXMLData::WriteString(output, QStringLiteral("<?xml-stylesheet href='tableio.xsl' type='text/xsl'?>") + kLineEnd, 0);
    CXMLData::WriteHeader(output, 0, 1, QStringLiteral("request"),
                          {QStringLiteral("name"), Quoted(m_requestName), QStringLiteral("descript"), QString()});
    QString group;
    const auto startRecord = [&] {
        CXMLData::WriteHeader(output, 2, 1, QStringLiteral("record"),
                              {QStringLiteral("name"), Quoted(group), QStringLiteral("type"), QStringLiteral("0"),
                               QStringLiteral("size"), QStringLiteral("0"), QStringLiteral("sizetype"),
                               QStringLiteral("0"), QStringLiteral("sizeformat"), QString(),
                               QStringLiteral("sizefield"), QString()});
        m_recordOpen = true;
    };
    const auto endGroup = [&] {
        CXMLData::WriteNodeEnd(output, 2, QStringLiteral("record"));
        CXMLData::WriteNodeEnd(output, 1, group);
        m_recordOpen = false;
    };
    for (const QString& line : std::as_const(m_lines)) {
        if (line.contains(u'{') && !line.contains(u'[')) {
            if (m_recordOpen) {
                CXMLData::WriteNodeEnd(output, 2, QStringLiteral("record"));
            } else {
                group = GroupName(line);
                CXMLData::WriteNodeStart(output, 1, group);
            }
            startRecord();
        } else if (line.contains(QLatin1String("char"))) {
            CXMLData::WriteHeader(output, 3, 0, QStringLiteral("field"),
                                  {QStringLiteral("name"), Quoted(Between(line, QStringLiteral("char"), QStringLiteral("["))),
                                   QStringLiteral("type"), QStringLiteral("1"), QStringLiteral("size"),
                                   Quoted(Between(line, QStringLiteral("["), QStringLiteral("]"))),
                                   QStringLiteral("bindname"), Quoted(BindName(line)), QStringLiteral("validre"),
                                   QString(), QStringLiteral("constvalue"), QString()});
            CXMLData::WriteNodeEnd(output, 0, QStringLiteral("field"));
        } else if (line.contains(u'}')) {
            if (m_recordOpen)
                endGroup();
        } else if (m_fieldsOnly && line.contains(u'-')) {
            CXMLData::WriteString(output, kLineEnd, 0);
        }
    }
    // A header cut off inside a struct still gives a well-formed document.
    if (m_recordOpen)
        endGroup();
    CXMLData::WriteNodeEnd(output, 0, QStringLiteral("request"));
    if (!output.commit()) {
        m_log(1, QStringLiteral("File Write Error!!! [%1] %2").arg(outputPath, output.errorString()));
        return {};
    }
    m_log(3, QStringLiteral("Complete [%1]").arg(outputPath));
    return outputPath;
}

void CLayoutConverter::WalkXml(const CXmlNode& node)
{
    for (CXmlNode child = node.GetFirstChild(); child; child = child.GetNextSibling()) {
        if (!child.IsElement())
            continue;
        const QString name = child.GetNodeName().toLower();
        if (name == QLatin1String("input")) {
            m_groupOpen = true;
            m_structOpen = false;
        } else if (name == QLatin1String("output")) {
            m_structOpen = false;
            if (m_groupOpen) {
                m_lines << QStringLiteral("\n};\n\n");
                m_groupOpen = false;
            }
        } else if (name == QLatin1String("record")) {
            if (m_structOpen) {
                m_lines << QStringLiteral("\n};\n");
                m_structOpen = false;
            }
            for (const auto& [attribute, value] : child.GetAttributes()) {
                if (attribute.compare(QLatin1String("name"), Qt::CaseInsensitive) == 0)
                    m_lines << QStringLiteral("\nstruct\t%1%2\t{").arg(m_requestName, value);
            }
        } else if (name == QLatin1String("field")) {
            m_structOpen = true;
            QString fieldName, size, bindName;
            for (const auto& [attribute, value] : child.GetAttributes()) {
                const QString key = attribute.toLower();
                if (key == QLatin1String("name"))
                    fieldName = value;
                else if (key == QLatin1String("size"))
                    size = value;
                else if (key == QLatin1String("bindname"))
                    bindName = value;
            }
            m_lines << QStringLiteral("\n\tchar\t%1[%2];\t\t/* %3 */").arg(fieldName, size, bindName) + QString(32, u' ');
        } else {
            continue;
        }
        WalkXml(child);
    }
}

QString CLayoutConverter::ConvertXmlToHeader(const QString& path)
{
    CXmlParser parser;
    if (!parser.Open(path, 1)) {
        m_log(1, QStringLiteral("Error: Can't open ") + path);
        return {};
    }
    WalkXml(parser.GetRoot());
    m_lines << QStringLiteral("\n};\n");

    const QString outputPath = OutputPath(path, QStringLiteral(".h"));
    QByteArray bytes;
    for (const QString& entry : std::as_const(m_lines))
        bytes += ToAnsi(QString(entry).replace(u'\n', kLineEnd));
    QString written;
    QString error;
    if (!WriteFileAtomically(outputPath, bytes, &error)) {
        m_log(1, QStringLiteral("Convert Error!!! [%1] %2").arg(outputPath, error));
    } else {
        m_log(4, QStringLiteral("Complete [%1]").arg(outputPath));
        written = outputPath;
    }
    Reset();
    return written;
}
