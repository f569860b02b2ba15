/*
 * Reads a two-level XML file into a map of namespaces and writes such a map back. Reading parses
 * the whole file first and touches the map only after the parse succeeded, so a missing or broken
 * file leaves it unchanged. Writing builds the text by hand; startTag, endTag and elementKey must
 * agree on the "_" form for unusual names to survive the round trip.
 */
#include "NameSpaceFile.h"

#include "Memory/XmlNames.h"
#include "platform/TextFile.h"

#include <QFile>
#include <QFileInfo>

#include <pugixml.hpp>

#include <algorithm>

namespace kavra::memory {

namespace {

QString elementKey(const pugi::xml_node& node)
{
    const QString name = QString::fromUtf8(node.name());
    // An element "_" without the attribute simply has the key "_".
    if (name == QLatin1String("_") && node.attribute("name"))
        return QString::fromUtf8(node.attribute("name").value());
    return name;
}

bool isXmlName(const QString& name)
{
    // "_" would pass as an XML name but is taken by the fallback form, so a key "_" is itself
    // written as an element with a name attribute.
    return name != QLatin1String("_") && IsXmlName(name);
}

QString escaped(const QString& text, bool attribute)
{
    QString escapedText = EscapeXmlText(text);
    // A quote would end the attribute value early; in element text it can stay as it is.
    if (attribute)
        escapedText.replace(QLatin1Char('"'), QLatin1String("&quot;"));
    return escapedText;
}

QString startTag(const QString& name)
{
    return isXmlName(name) ? QLatin1Char('<') + name + QLatin1Char('>')
                           : QStringLiteral("<_ name=\"%1\">").arg(escaped(name, true));
}

QString endTag(const QString& name)
{
    return isXmlName(name) ? QStringLiteral("</") + name + QLatin1Char('>') : QStringLiteral("</_>");
}

} // namespace

ReadResult ReadNameSpaceFile(const QString& path, CNameSpaceMap& into, QString* error, const QString& onlyNameSpace)
{
    QFile file(path);
    if (!file.exists() || !file.open(QIODevice::ReadOnly))
        return ReadResult::Missing;
    const QByteArray bytes = file.readAll();
    pugi::xml_document document;
    // The extra flag keeps whitespace that is an element's only content, so a value of one blank
    // survives while the indentation between elements is still dropped.
    const pugi::xml_parse_result parsed = document.load_buffer(bytes.constData(), size_t(bytes.size()),
                                                                  pugi::parse_default | pugi::parse_ws_pcdata_single);
    if (!parsed || !document.document_element()) {
        if (error)
            *error = QStringLiteral("%1 (at byte %2)")
                         .arg(QString::fromUtf8(parsed ? "no root element" : parsed.description()))
                         .arg(qlonglong(parsed.offset));
        return ReadResult::Broken;
    }
    for (pugi::xml_node ns : document.document_element().children()) {
        if (ns.type() != pugi::node_element)
            continue;
        const QString nsName = elementKey(ns);
        if (!onlyNameSpace.isEmpty() && nsName != onlyNameSpace)
            continue;
        CNameSpace* target = FindOrCreateNameSpace(into, nsName);
        for (pugi::xml_node key : ns.children()) {
            // An empty element sets its key to an empty value instead of being skipped.
            if (key.type() == pugi::node_element)
                target->SetAt(elementKey(key), QString::fromUtf8(key.text().get()));
        }
    }
    return ReadResult::Ok;
}

bool WriteNameSpaceFile(const QString& path, const CNameSpaceMap& map, QString* error)
{
    // The declared encoding has to match the UTF-16 bytes that WriteUtf16File is asked to produce.
    QString text = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-16\"?>\r\n<Config>\r\n");
    QStringList names = map.keys();
    std::sort(names.begin(), names.end());
    for (const QString& name : names) {
        const CNameSpace* ns = map.value(name);
        if (!ns)
            continue;
        text += QLatin1Char('\t') + startTag(name) + QStringLiteral("\r\n");
        QStringList keys = ns->Values().keys();
        std::sort(keys.begin(), keys.end());
        for (const QString& key : keys)
            text += QStringLiteral("\t\t") + startTag(key) + escaped(ns->GetAt(key), false) + endTag(key)
                + QStringLiteral("\r\n");
        text += QLatin1Char('\t') + endTag(name) + QStringLiteral("\r\n");
    }
    text += QStringLiteral("</Config>\r\n");
    return WriteUtf16File(path, text, error);
}

} // namespace kavra::memory
