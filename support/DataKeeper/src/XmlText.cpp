#include "XmlText.h"

#include <sstream>

namespace kavra::datakeeper {

pugi::xml_node ParseXml(pugi::xml_document& document, const QByteArray& text)
{
    if (!document.load_buffer(text.constData(), size_t(text.size())))
        return {};
    return document.document_element();
}

pugi::xml_node StartXml(pugi::xml_document& document, const char* rootName)
{
    document.reset();
    pugi::xml_node declaration = document.append_child(pugi::node_declaration);
    declaration.append_attribute("version").set_value("1.0");
    declaration.append_attribute("encoding").set_value("utf-8");
    return document.append_child(rootName);
}

QByteArray XmlText(const pugi::xml_document& document)
{
    std::ostringstream out;
    document.save(out, "\t", pugi::format_default, pugi::encoding_utf8);
    return QByteArray::fromStdString(out.str());
}

QString XmlAttribute(const pugi::xml_node& node, const char* name)
{
    return QString::fromUtf8(node.attribute(name).value());
}

} // namespace kavra::datakeeper
