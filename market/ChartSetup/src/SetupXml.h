#pragma once

#include "CommonKit/XmlNode.h"

#include <QList>

// The setup data files name their elements and attributes without regard to case.
namespace setupxml {

inline bool Is(const CXmlNode& node, const char* name)
{
    return node.IsElement() && node.GetNodeName().compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
}

inline QString Attr(const CXmlNode& node, const char* name)
{
    return node.GetAttribute(QLatin1String(name), QString(), Qt::CaseInsensitive);
}

// The child elements, in document order (texts and comments left out).
inline QList<CXmlNode> Elements(const CXmlNode& node)
{
    QList<CXmlNode> out;
    for (CXmlNode child = node.GetFirstChild(); child; child = child.GetNextSibling()) {
        if (child.IsElement())
            out.append(child);
    }
    return out;
}

} // namespace setupxml
