#pragma once

#include "CommonKit/XmlNode.h"

#include <pugixml.hpp>

#include <QStringDecoder>

#include <cstring>

// Converts between the public node handle and pugixml's node inside this library.
class CXmlNodeAccess {
public:
    static CXmlNode Wrap(pugi::xml_node node) { return CXmlNode(node.internal_object()); }
    static pugi::xml_node Unwrap(const CXmlNode& node) { return pugi::xml_node(node.m_node); }
};

namespace commonkit {
// A text that begins with U+FEFF keeps it: QString::fromUtf8 drops it as a byte-order mark,
// and a name or value read without it is not the one the file holds (a tag "\uFEFF-" saved
// as "-" is no XML name and the saved form would not open again).
inline QString FromXml(const pugi::char_t* text)
{
    static constexpr char kMark[] = "\xEF\xBB\xBF";
    if (std::strncmp(text, kMark, 3) != 0)
        return QString::fromUtf8(text);
    QStringDecoder decode(QStringDecoder::Utf8,
                          QStringConverter::Flag::ConvertInitialBom | QStringConverter::Flag::Stateless);
    return decode(QByteArrayView(text));
}
inline std::string ToXml(const QString& text)
{
    return text.toStdString();
}
}
