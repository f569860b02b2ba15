#include "DataKeeper/UserFormLinks.h"

#include "LogService/Log.h"
#include "UserFile.h"
#include "XmlText.h"
#include "platform/TextFile.h"

#include <QFile>

using namespace kavra::datakeeper;

BOOL CUserFormLinks::Load(const QString& path)
{
    m_path = path;
    QFile file(path);
    if (!file.exists()) {
        m_links.clear();
        return TRUE;
    }
    if (!file.open(QIODevice::ReadOnly) || !LoadFromText(file.readAll())) {
        CLog::SetInfo(__LINE__, "UserFormLinks", CLog::LOG_ERROR);
        CLog::Log("The form-link file '%s' cannot be read; the links are kept as they are.", path);
        return FALSE;
    }
    return TRUE;
}

BOOL CUserFormLinks::LoadFromText(const QByteArray& xml)
{
    pugi::xml_document document;
    const pugi::xml_node root = ParseXml(document, xml);
    if (!root)
        return FALSE;
    CUserFormLinks read;
    for (const pugi::xml_node& form : root.children("Form")) {
        QStringList links = read.GetLinks(XmlAttribute(form, "tr"));
        for (const pugi::xml_node& link : form.children("Link"))
            links.append(XmlAttribute(link, "tr"));
        read.SetLinks(XmlAttribute(form, "tr"), links);
    }
    m_links = read.m_links;
    return TRUE;
}

void CUserFormLinks::SetLinks(const QString& trCode, const QStringList& links)
{
    const QString key = trCode.trimmed();
    QStringList kept;
    for (const QString& link : links) {
        if (!link.trimmed().isEmpty())
            kept.append(link.trimmed());
    }
    if (key.isEmpty() || kept.isEmpty())
        m_links.remove(key);
    else
        m_links.insert(key, kept);
}

QByteArray CUserFormLinks::SaveToText() const
{
    pugi::xml_document document;
    pugi::xml_node root = StartXml(document, "UserFormLink");
    for (auto it = m_links.cbegin(); it != m_links.cend(); ++it) {
        pugi::xml_node form = root.append_child("Form");
        form.append_attribute("tr").set_value(it.key().toUtf8().constData());
        for (const QString& link : it.value())
            form.append_child("Link").append_attribute("tr").set_value(link.toUtf8().constData());
    }
    return XmlText(document);
}

BOOL CUserFormLinks::Save(const QString& path) const
{
    const QByteArray bytes = SaveToText();
    return WriteUserFile(
        path.isEmpty() ? m_path : path,
        [&](const QString& file, QString* error) { return WriteFileAtomically(file, bytes, error); },
        "UserFormLinks");
}
