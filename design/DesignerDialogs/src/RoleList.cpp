/*
 * Reads roles from XML with pugixml. LoadRoleList fetches the bytes and ReadRoleList parses them,
 * so the parsing also works without a file. A failure in either is logged and gives an empty list,
 * which the caller cannot tell from a file without roles.
 */
#include "RoleList.h"

#include "LogService/Log.h"

#include <pugixml.hpp>

#include <QFile>

namespace {

const char kRoleListSource[] = "RoleList";

} // namespace

QList<CRoleRecord> LoadRoleList(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        CLog::SetInfo(__LINE__, kRoleListSource, CLog::LOG_WARNING);
        CLog::Log("Role list %s cannot be read", path);
        return {};
    }
    return ReadRoleList(file.readAll(), path);
}

QList<CRoleRecord> ReadRoleList(const QByteArray& bytes, const QString& path)
{
    QList<CRoleRecord> roles;
    pugi::xml_document doc;
    const pugi::xml_parse_result parsed = doc.load_buffer(bytes.constData(), size_t(bytes.size()));
    if (!parsed) {
        CLog::SetInfo(__LINE__, kRoleListSource, CLog::LOG_ERROR);
        CLog::Log("Role list %s is broken: %s", path, QString::fromUtf8(parsed.description()));
        return roles;
    }
    for (pugi::xml_node node : doc.document_element().children()) {
        if (node.type() != pugi::node_element)
            continue;
        // Starts from the defaults, so a role without a "value" child keeps -1 and one without
        // "defcheck" keeps 1. A child that is present but not a number gives 0, as toInt does on
        // failure.
        CRoleRecord role;
        for (pugi::xml_node child : node.children()) {
            if (child.type() != pugi::node_element)
                continue;
            const QString name = QString::fromUtf8(child.name());
            const QString text = QString::fromUtf8(child.text().get()).trimmed();
            // When a child is repeated, the last one wins.
            if (name.compare(QLatin1String("name"), Qt::CaseInsensitive) == 0)
                role.name = text;
            else if (name.compare(QLatin1String("value"), Qt::CaseInsensitive) == 0)
                role.value = text.toInt();
            else if (name.compare(QLatin1String("defcheck"), Qt::CaseInsensitive) == 0)
                role.defCheck = text.toInt();
        }
        if (!role.name.isEmpty())
            roles.append(role);
    }
    return roles;
}
