#pragma once

#include <QByteArray>
#include <QString>

#include <pugixml.hpp>

// The XML forms of the stores: how their files are parsed and written.
namespace kavra::datakeeper {

// Parses the text into the document; its root element, or a null node when the text is
// not XML or has no element.
pugi::xml_node ParseXml(pugi::xml_document& document, const QByteArray& text);
// Starts an empty document with the UTF-8 declaration; its new root element.
pugi::xml_node StartXml(pugi::xml_document& document, const char* rootName);
// The document as UTF-8 text, indented with tabs.
QByteArray XmlText(const pugi::xml_document& document);
// An attribute's text ("" when it is missing).
QString XmlAttribute(const pugi::xml_node& node, const char* name);

} // namespace kavra::datakeeper
