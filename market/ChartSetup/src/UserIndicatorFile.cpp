#include "UserIndicatorFile.h"

#include "SetupXml.h"

#include "ChartBox/ChartPropRecords.h"
#include "ChartBox/SheetObjects.h"
#include "CommonKit/XMLData.h"
#include "CommonKit/XmlParser.h"
#include "Memory/MemoryImpl.h"
#include "platform/TextFile.h"

#include <QBuffer>
#include <QFile>

namespace userindicator {

QString Folder()
{
    return CMemoryImpl::GetUserDataDir() + QStringLiteral("/Chart/UserIndicator");
}

QString PathOf(const QString& name)
{
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\'))
        || name.contains(QLatin1String("..")))
        return {};
    return Folder() + QLatin1Char('/') + name + QStringLiteral(".xml");
}

QByteArray Serialise(const CChartPropData& record)
{
    CChartPropData copy = record;
    copy.m_strAnalName = QStringLiteral("UserIndicator");
    QByteArray bytes;
    QBuffer file(&bytes);
    file.open(QIODevice::WriteOnly);
    CXMLData::StartUniCode(file);
    CXMLData::WriteString(file, QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-16\"?>\r\n"), 0);
    CXMLData::WriteNodeStart(file, 0, QStringLiteral("ANALFUNC"));
    CXMLData::WriteString(file, QStringLiteral("<FUNC TEXT=\"UserIndicator\" />\n"), 1);
    CXMLData::WriteString(file, QStringLiteral("<GRPTYPE>GraphMultiLine</GRPTYPE>\n"), 2);
    CXMLData::WriteString(file, QStringLiteral("<ANALTYPE>Anal_UserIndicator</ANALTYPE>\n"), 1);
    // The record as a graph of the chart writes it.
    const CGraphBase graph(nullptr, copy.m_nGraphKind, copy);
    graph.WriteChartProperty(file, 1);
    CXMLData::WriteNodeEnd(file, 0, QStringLiteral("ANALFUNC"));
    return bytes;
}

bool Write(const QString& path, const CChartPropData& record)
{
    return !path.isEmpty() && WriteFileAtomically(path, Serialise(record));
}

bool Parse(const QByteArray& bytes, CChartPropData& record)
{
    // The parser takes the text; the file's byte-order mark tells how it is encoded.
    QString text;
    if (bytes.startsWith("\xff\xfe"))
        text = QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData() + 2), (bytes.size() - 2) / 2);
    else
        text = QString::fromUtf8(bytes);
    // The declaration names an encoding the text no longer has.
    if (text.startsWith(QLatin1String("<?xml"))) {
        const int end = text.indexOf(QLatin1String("?>"));
        if (end > 0)
            text.remove(0, end + 2);
    }
    CXmlParser parser;
    if (!parser.loadXML(text))
        return false;
    CChartPropData read;
    for (const CXmlNode& child : setupxml::Elements(parser.GetRoot())) {
        if (setupxml::Is(child, "CHARTDATA")) {
            read = CChartPropData();
            CChartBoxData::ProcessProp(child, read);
        }
    }
    record = read;
    return true;
}

bool Read(const QString& path, CChartPropData& record)
{
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return false;
    return Parse(file.readAll(), record);
}

} // namespace userindicator
