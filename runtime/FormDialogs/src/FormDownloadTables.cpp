#include "FormDownloadDlg.h"

#include "CommonKit/XmlParser.h"
#include "Memory/MemoryImpl.h"
#include "ReleaseTables/UpdateServerList.h"
#include "ReleaseTables/VersionTable.h"
#include "platform/Profile.h"

namespace {

void StoreVersion(const QString& version)
{
    CMemoryImpl::SetValue(QStringLiteral("Application"), QStringLiteral("VERSION"), version);
    WritePrivateProfileString(QStringLiteral("ZORA"), QStringLiteral("Version"), version,
                              CMemoryImpl::GetMainDir() + QStringLiteral("/Version.ini"));
}

// The form rows of "Map.xml" and, recursively, the form rows inside them.
void ReadVersions(const CXmlNode& root, QHash<QString, quint32>& versions)
{
    if (root.HasAttribute(QStringLiteral("VERSION"), Qt::CaseInsensitive))
        StoreVersion(root.GetAttribute(QStringLiteral("VERSION"), {}, Qt::CaseInsensitive));
    VisitVersionRows(root, [&](const CVersionRow& row) {
        if (row.path.size() < 4 || !row.path.startsWith(QLatin1String("Form"), Qt::CaseInsensitive))
            return false;
        bool ok = false;
        const quint32 crc = row.crc.toUInt(&ok, 16);
        versions.insert(CFormDownloadDlg::FormKey(row.path + QLatin1Char('/') + row.name), ok ? crc : 0);
        if (!row.version.isEmpty())
            StoreVersion(row.version);
        return true;
    });
}

} // namespace

FormDownloadTables& FormDownloadTables::Get()
{
    static FormDownloadTables tables;
    return tables;
}

void FormDownloadTables::LoadServers()
{
    const std::optional<CUpdateServerList> list =
        ReadUpdateServerList(CMemoryImpl::GetDataDir() + QStringLiteral("/AutoUpdate.xml"));
    if (!list)
        return;
    for (const CUpdateServer& server : list->servers) {
        if (server.name.isEmpty())
            continue;
        CFormDownloadDlg::CDownloadServer record;
        record.server = server.address;
        record.root = server.root;
        record.id = server.id;
        record.password = server.password;
        record.port = server.port;
        servers.insert(server.name, record);
        serverNames.append(server.name);
    }
}

void FormDownloadTables::LoadVersions()
{
    CXmlParser parser;
    if (parser.Open(CMemoryImpl::GetMainDir() + QStringLiteral("/Map.xml")))
        ReadVersions(parser.GetRoot(), versions);
}
