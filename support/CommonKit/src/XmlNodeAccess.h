#pragma once

#include "CommonKit/XmlNode.h"

#include <pugixml.hpp>

// Converts between the public node handle and pugixml's node inside this library.
class CXmlNodeAccess {
public:
    static CXmlNode Wrap(pugi::xml_node node) { return CXmlNode(node.internal_object()); }
    static pugi::xml_node Unwrap(const CXmlNode& node) { return pugi::xml_node(node.m_node); }
};

namespace commonkit {
inline QString FromXml(const pugi::char_t* text)
{
    return QString::fromUtf8(text);
}
inline std::string ToXml(const QString& text)
{
    return text.toStdString();
}
}
