#include "CommonKit/XmlNode.h"

#include "XmlNodeAccess.h"

#include <sstream>

using commonkit::FromXml;
using commonkit::ToXml;

namespace {

pugi::xml_node Node(const CXmlNode& n)
{
    return CXmlNodeAccess::Unwrap(n);
}

CXmlNode Wrap(pugi::xml_node n)
{
    return CXmlNodeAccess::Wrap(n);
}

bool IsTextType(pugi::xml_node_type t)
{
    return t == pugi::node_pcdata || t == pugi::node_cdata;
}

void AppendText(pugi::xml_node n, QString& out)
{
    if (IsTextType(n.type())) {
        out += FromXml(n.value());
        return;
    }
    for (pugi::xml_node c : n.children())
        AppendText(c, out);
}

char16_t FoldAscii(char16_t c)
{
    return c >= u'A' && c <= u'Z' ? char16_t(c + (u'a' - u'A')) : c;
}

// Whether the attribute's UTF-8 name is the name. Where both are ASCII (nearly every
// attribute of the product's files) they are compared where they lie, without a copy of
// the name (an element's look-ups read every attribute's name each time); otherwise as
// texts, so that the comparison is the same.
bool IsNamed(const char* utf8, const QString& name, Qt::CaseSensitivity cs)
{
    const qsizetype size = name.size();
    const QChar* wanted = name.constData();
    qsizetype i = 0;
    for (; utf8[i] != '\0' && i < size; ++i) {
        const auto byte = char16_t(static_cast<unsigned char>(utf8[i]));
        const char16_t unit = wanted[i].unicode();
        if (byte >= 0x80 || unit >= 0x80)
            return FromXml(utf8).compare(name, cs) == 0;
        if (byte != unit && (cs == Qt::CaseSensitive || FoldAscii(byte) != FoldAscii(unit)))
            return false;
    }
    // An ASCII start of one that the other ends in: texts of different lengths.
    return i == size && utf8[i] == '\0';
}

pugi::xml_attribute FindAttribute(pugi::xml_node n, const QString& name, Qt::CaseSensitivity cs)
{
    for (pugi::xml_attribute a : n.attributes()) {
        if (IsNamed(a.name(), name, cs))
            return a;
    }
    return {};
}

} // namespace

bool CXmlNode::IsElement() const
{
    return Node(*this).type() == pugi::node_element;
}

bool CXmlNode::IsComment() const
{
    return Node(*this).type() == pugi::node_comment;
}

bool CXmlNode::IsText() const
{
    return IsTextType(Node(*this).type());
}

QString CXmlNode::GetNodeName() const
{
    const pugi::xml_node n = Node(*this);
    switch (n.type()) {
    case pugi::node_pcdata:
        return QStringLiteral("#text");
    case pugi::node_cdata:
        return QStringLiteral("#cdata-section");
    case pugi::node_comment:
        return QStringLiteral("#comment");
    case pugi::node_document:
        return QStringLiteral("#document");
    default:
        return FromXml(n.name());
    }
}

QString CXmlNode::GetText() const
{
    QString text;
    if (m_node)
        AppendText(Node(*this), text);
    return text;
}

bool CXmlNode::SetText(const QString& text)
{
    pugi::xml_node n = Node(*this);
    if (!n)
        return false;
    if (IsTextType(n.type()) || n.type() == pugi::node_comment)
        return n.set_value(ToXml(text).c_str());
    if (n.type() != pugi::node_element)
        return false;
    while (n.first_child())
        n.remove_child(n.first_child());
    return text.isEmpty() || n.append_child(pugi::node_pcdata).set_value(ToXml(text).c_str());
}

CXmlNode CXmlNode::GetParentNode() const
{
    return Wrap(Node(*this).parent());
}

CXmlNode CXmlNode::GetFirstChild() const
{
    return Wrap(Node(*this).first_child());
}

CXmlNode CXmlNode::GetLastChild() const
{
    return Wrap(Node(*this).last_child());
}

CXmlNode CXmlNode::GetNextSibling() const
{
    return Wrap(Node(*this).next_sibling());
}

CXmlNode CXmlNode::GetPreviousSibling() const
{
    return Wrap(Node(*this).previous_sibling());
}

QList<CXmlNode> CXmlNode::GetChildNodes() const
{
    QList<CXmlNode> children;
    for (pugi::xml_node c : Node(*this).children())
        children.append(Wrap(c));
    return children;
}

CXmlNode CXmlNode::GetChild(const QString& name, Qt::CaseSensitivity cs) const
{
    for (pugi::xml_node c : Node(*this).children()) {
        if (c.type() == pugi::node_element && FromXml(c.name()).compare(name, cs) == 0)
            return Wrap(c);
    }
    return {};
}

CXmlNode CXmlNode::SelectSingleNode(const QString& xpath) const
{
    if (!m_node)
        return {};
    try {
        return Wrap(Node(*this).select_node(ToXml(xpath).c_str()).node());
    } catch (const std::exception&) {
        return {};
    }
}

QList<CXmlNode> CXmlNode::SelectNodes(const QString& xpath) const
{
    QList<CXmlNode> nodes;
    if (!m_node)
        return nodes;
    try {
        for (const pugi::xpath_node& x : Node(*this).select_nodes(ToXml(xpath).c_str())) {
            if (x.node())
                nodes.append(Wrap(x.node()));
        }
    } catch (const std::exception&) {
        nodes.clear();
    }
    return nodes;
}

QList<QPair<QString, QString>> CXmlNode::GetAttributes() const
{
    QList<QPair<QString, QString>> attributes;
    for (pugi::xml_attribute a : Node(*this).attributes())
        attributes.append({FromXml(a.name()), FromXml(a.value())});
    return attributes;
}

bool CXmlNode::HasAttribute(const QString& name, Qt::CaseSensitivity cs) const
{
    return bool(FindAttribute(Node(*this), name, cs));
}

QString CXmlNode::GetAttribute(const QString& name, const QString& defaultValue, Qt::CaseSensitivity cs) const
{
    const pugi::xml_attribute a = FindAttribute(Node(*this), name, cs);
    return a ? FromXml(a.value()) : defaultValue;
}

bool CXmlNode::SetAttribute(const QString& name, const QString& value)
{
    pugi::xml_node n = Node(*this);
    if (n.type() != pugi::node_element || name.isEmpty())
        return false;
    const std::string key = ToXml(name);
    pugi::xml_attribute a = n.attribute(key.c_str());
    if (!a)
        a = n.append_attribute(key.c_str());
    return a.set_value(ToXml(value).c_str());
}

QString CXmlNode::GetXml() const
{
    if (!m_node)
        return {};
    std::ostringstream out;
    Node(*this).print(out, "", pugi::format_raw);
    return FromXml(out.str().c_str());
}
