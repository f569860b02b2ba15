/*
 * Reads the updater's XML settings into a CUpdateServerList: the servers, two program paths and
 * the files to delete. Paths pass through InsidePath, which drops those leading outside and keeps
 * their text in refused for the caller to report. LoadUpdateServerList tries three places in turn
 * and takes the first file that opens.
 */
#include "ReleaseTables/UpdateServerList.h"

#include "ReleaseTables/ReleasePaths.h"

#include "CommonKit/XmlNode.h"
#include "CommonKit/XmlParser.h"

#include <QDir>
#include <QFileInfo>

namespace {

bool NameIs(const QString& name, const char* wanted)
{
    return name.compare(QLatin1String(wanted), Qt::CaseInsensitive) == 0;
}

int PortOf(const QString& text)
{
    bool ok = false;
    const int port = text.trimmed().toInt(&ok);
    // Text that is no number and values outside 1 to 65535 give 21: "0", "70000" and "abc" all do.
    return ok && port > 0 && port <= 65535 ? port : 21;
}

// A path of the updater folder, or nothing (and the text among the refused) when it
// would lead outside.
QString InsidePath(const QString& value, CUpdateServerList& list)
{
    // An empty value passes this test, so it comes back empty without being listed as refused.
    if (IsInsideRelativePath(value))
        return value;
    list.refused.append(value);
    return {};
}

} // namespace

std::optional<CUpdateServerList> ReadUpdateServerList(const QString& path)
{
    CXmlParser parser;
    if (!parser.Open(path))
        return std::nullopt;
    CUpdateServerList list;
    for (const CXmlNode& element : parser.GetRoot().GetChildNodes()) {
        if (!element.IsElement())
            continue;
        const QString tag = element.GetNodeName();
        const bool server = NameIs(tag, "server") || NameIs(tag, "serverhttp");
        CUpdateServer record;
        record.address = element.GetText().trimmed();
        for (const auto& [name, value] : element.GetAttributes()) {
            // These three attributes are read from any child element, a server's included, and a
            // later one replaces an earlier one.
            if (NameIs(name, "main")) {
                list.main = InsidePath(value, list);
            } else if (NameIs(name, "launcher")) {
                list.launcher = InsidePath(value, list);
            } else if (NameIs(name, "delfile")) {
                // The list is replaced, not extended. "a.txt, ../b, c.txt" leaves a.txt and c.txt
                // here and puts "../b" among the refused.
                list.deleteFiles.clear();
                for (const QString& item : value.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
                    if (const QString inside = InsidePath(item.trimmed(), list); !inside.isEmpty())
                        list.deleteFiles.append(inside);
                }
            } else if (!server) {
                // From here on the attributes describe a server, so other elements skip them.
                continue;
            } else if (NameIs(name, "name")) {
                record.name = value;
            } else if (NameIs(name, "id")) {
                record.id = value;
            } else if (NameIs(name, "password")) {
                record.password = value;
            } else if (NameIs(name, "root")) {
                record.root = value;
            } else if (NameIs(name, "port")) {
                record.port = PortOf(value);
            }
        }
        if (server)
            list.servers.append(record);
    }
    return list;
}

std::optional<CUpdateServerList> LoadUpdateServerList(const QString& updaterFolder, QString* usedPath)
{
    // cleanPath drops a trailing slash first; without that, "/opt/app/updater/" would give itself
    // instead of /opt/app as its parent.
    const QString parent = QFileInfo(QDir::cleanPath(updaterFolder)).path();
    for (const QString& candidate : {updaterFolder + QStringLiteral("/Data/AutoUpdate.xml"),
                                     updaterFolder + QStringLiteral("/AutoUpdate.xml"),
                                     parent + QStringLiteral("/Data/AutoUpdate.xml")}) {
        // A file that opens ends the search even if it lists no server.
        if (std::optional<CUpdateServerList> list = ReadUpdateServerList(candidate)) {
            if (usedPath)
                *usedPath = candidate;
            return list;
        }
    }
    return std::nullopt;
}
