#pragma once

#include "platform/Export.h"

#include <QList>
#include <QPair>
#include <QString>

namespace pugi {
struct xml_node_struct;
}

// A node of a document read by CXmlParser. It is a light handle: copies name the same
// node, and it stays valid while the parser holds the document. A null node answers
// empty values and null neighbours, so readers can walk without checking every step.
class KAVRA_EXPORT CXmlNode {
public:
    CXmlNode() = default;

    bool IsNull() const { return m_node == nullptr; }
    explicit operator bool() const { return m_node != nullptr; }
    bool IsElement() const;
    bool IsComment() const;
    // Text or CDATA.
    bool IsText() const;

    // The element's name; "#text", "#cdata-section" or "#comment" for other nodes.
    QString GetNodeName() const;
    // The text of the node and all its descendants, in document order.
    QString GetText() const;
    // Replaces the element's children with one text node.
    bool SetText(const QString& text);

    CXmlNode GetParentNode() const;
    CXmlNode GetFirstChild() const;
    CXmlNode GetLastChild() const;
    CXmlNode GetNextSibling() const;
    CXmlNode GetPreviousSibling() const;
    QList<CXmlNode> GetChildNodes() const;
    // The first child element of that name, or null.
    CXmlNode GetChild(const QString& name, Qt::CaseSensitivity cs = Qt::CaseSensitive) const;
    // XPath queries relative to this node; a bad expression gives null or nothing.
    CXmlNode SelectSingleNode(const QString& xpath) const;
    QList<CXmlNode> SelectNodes(const QString& xpath) const;

    // Attributes in document order.
    QList<QPair<QString, QString>> GetAttributes() const;
    bool HasAttribute(const QString& name, Qt::CaseSensitivity cs = Qt::CaseSensitive) const;
    QString GetAttribute(const QString& name, const QString& defaultValue = {},
                         Qt::CaseSensitivity cs = Qt::CaseSensitive) const;
    // Sets an attribute, adding it after the others when missing.
    bool SetAttribute(const QString& name, const QString& value);

    // The node and its content as XML text.
    QString GetXml() const;

    friend bool operator==(const CXmlNode& a, const CXmlNode& b) { return a.m_node == b.m_node; }

private:
    friend class CXmlParser;
    friend class CXmlNodeAccess;
    explicit CXmlNode(pugi::xml_node_struct* node) : m_node(node) {}
    pugi::xml_node_struct* m_node = nullptr;
};
