// Writing a container's content into a form file: its bindings, then every pane with its
// controls in order.
#include "FormContainers/CtrlContainerBase.h"

#include "CommonKit/XMLData.h"

int CCtrlContainerBase::SaveXMLChild(QIODevice& file, int depth)
{
    if (!CCtrlBindableBase::SaveXMLChild(file, depth))
        return 0;
    if (m_arrPane.isEmpty())
        return 1;
    if (!CXMLData::WriteString(file, QStringLiteral("<controls>\r\n"), depth + 1))
        return 0;
    for (CContainerPane* pane : std::as_const(m_arrPane)) {
        // The attribute text is empty for most panes; the start tag keeps its blank.
        const QString start = QStringLiteral("<%1 %2>\n").arg(pane->m_strName, GetPaneArrtibute(pane));
        if (!CXMLData::WriteString(file, start, depth + 2))
            return 0;
        for (CCtrlBase* child : std::as_const(pane->m_arrCtrl)) {
            if (!child->SaveXML(file, depth + 3))
                return 0;
        }
        if (!CXMLData::WriteString(file, QStringLiteral("</%1>\n").arg(pane->m_strName), depth + 2))
            return 0;
    }
    return CXMLData::WriteString(file, QStringLiteral("</controls>\r\n"), depth + 1) ? 1 : 0;
}
