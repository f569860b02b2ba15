#include "FormDownloadDlg.h"

#include "CommonKit/XmlParser.h"
#include "Memory/MemoryImpl.h"
#include "platform/Profile.h"

namespace {

bool NameIs(const QString& name, const char* wanted)
{
    return name.compare(QLatin1String(wanted), Qt::CaseInsensitive) == 0;
}

// The element's own text, without that of the entries inside it.
QString OwnText(const CXmlNode& element)
{
    QString text;
    for (const CXmlNode& child : element.GetChildNodes()) {
        if (child.IsText())
            text += child.GetText();
    }
    return text.trimmed();
}

// One element of "Map.xml" and, recursively, the form entries below it.
void ReadVersions(const CXmlNode& element, QHash<QString, quint32>& versions)
{
    for (const auto& [name, value] : element.GetAttributes()) {
        if (!NameIs(name, "VERSION"))
            continue;
        CMemoryImpl::SetValue(QStringLiteral("Application"), QStringLiteral("VERSION"), value);
        WritePrivateProfileString(QStringLiteral("ZORA"), QStringLiteral("Version"), value,
                                  CMemoryImpl::GetMainDir() + QStringLiteral("/Version.ini"));
    }
    for (const CXmlNode& child : element.GetChildNodes()) {
        if (!child.IsElement() || !NameIs(child.GetNodeName(), "MAINVER"))
            continue;
        const QString name = child.GetAttribute(QStringLiteral("NAME"), {}, Qt::CaseInsensitive);
        const QString path = child.GetAttribute(QStringLiteral("PATH"), {}, Qt::CaseInsensitive);
        if (path.size() < 4 || !path.startsWith(QLatin1String("Form"), Qt::CaseInsensitive))
            continue;
        bool ok = false;
        const quint32 crc = OwnText(child).toUInt(&ok, 16);
        versions.insert(CFormDownloadDlg::FormKey(path + QLatin1Char('/') + name), ok ? crc : 0);
        ReadVersions(child, versions);
    }
}

} // namespace

FormDownloadTables& FormDownloadTables::Get()
{
    static FormDownloadTables tables;
    return tables;
}

void FormDownloadTables::LoadServers()
{
    CXmlParser parser;
    if (!parser.Open(CMemoryImpl::GetDataDir() + QStringLiteral("/AutoUpdate.xml")))
        return;
    for (const CXmlNode& element : parser.GetRoot().GetChildNodes()) {
        if (!element.IsElement())
            continue;
        const QString tag = element.GetNodeName();
        if (!NameIs(tag, "server") && !NameIs(tag, "serverhttp"))
            continue;
        CFormDownloadDlg::CDownloadServer record;
        record.server = element.GetText();
        QString key;
        for (const auto& [name, value] : element.GetAttributes()) {
            if (NameIs(name, "name"))
                key = value;
            else if (NameIs(name, "root"))
                record.root = value;
            else if (NameIs(name, "id"))
                record.id = value;
            else if (NameIs(name, "password"))
                record.password = value;
            else if (NameIs(name, "port"))
                record.port = value.trimmed().toInt();
        }
        if (key.isEmpty())
            continue;
        servers.insert(key, record);
        serverNames.append(key);
    }
}

void FormDownloadTables::LoadVersions()
{
    CXmlParser parser;
    if (parser.Open(CMemoryImpl::GetMainDir() + QStringLiteral("/Map.xml")))
        ReadVersions(parser.GetRoot(), versions);
}
