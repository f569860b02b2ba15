// The container's kept values: the loader the form and every container-like control use
// for the elements of their children, and the writer of the children's elements.
#include "FormContainers/CtrlContainerBase.h"

#include "KeepValueElements.h"

#include "CommonKit/XMLData.h"
#include "CommonKit/XmlNode.h"

namespace formcontainers {

KeptElement KeptElementKind(const QString& name)
{
    const auto is = [&name](const char* text) { return name.compare(QLatin1String(text), Qt::CaseInsensitive) == 0; };
    if (is("control") || is("UserKeepValue"))
        return KeptElement::Attributes;
    if (is("subform") || is("compositeform") || is("panel") || is("tabctrl"))
        return KeptElement::WithContent;
    if (is("Version"))
        return KeptElement::Version;
    return KeptElement::Skip;
}

} // namespace formcontainers

using formcontainers::KeptElement;

void CCtrlContainerBase::ApplyKeepValueElement(const CXmlNode& element, int layout, bool content)
{
    CCtrlBase* target = nullptr;
    const QList<QPair<QString, QString>> attributes = element.GetAttributes();
    for (const auto& [name, value] : attributes) {
        if (name.compare(QLatin1String("Name"), Qt::CaseInsensitive) == 0) {
            target = GetControl(value);
            if (!target && value != QLatin1String(formcontainers::kUserKeepValueName))
                return;
            continue;
        }
        if (target)
            target->OnLoadKeepValue(name, value, layout);
        else
            EventCall(QStringLiteral("OnLoadKeepValue"), nullptr, QStringLiteral("si"), value, layout);
    }
    if (target && content)
        target->OnLoadKeepValue(element, layout);
}

int CCtrlContainerBase::OnLoadKeepValue(const CXmlNode& node, int layout)
{
    if (!IsRunMode())
        return 0;
    const CXmlNode first = node.GetFirstChild();
    if (first.IsNull())
        return 1;
    for (CXmlNode child = first.GetFirstChild(); !child.IsNull(); child = child.GetNextSibling()) {
        if (!child.IsElement())
            continue;
        const KeptElement kind = formcontainers::KeptElementKind(child.GetNodeName());
        if (kind == KeptElement::Attributes || kind == KeptElement::WithContent)
            ApplyKeepValueElement(child, layout, kind == KeptElement::WithContent);
    }
    return 1;
}

int CCtrlContainerBase::OnSaveKeepValue(QIODevice&, int, int)
{
    return 1;
}

int CCtrlContainerBase::SaveControlListKeepValues(QIODevice& file, int depth, int layout)
{
    if (!m_bKeepValue)
        return 1;
    QStringList tags;
    QStringList names;
    GetControlList(tags, names);
    for (const QString& name : std::as_const(names)) {
        CCtrlBase* control = GetControl(name);
        if (control && control != this)
            control->OnSaveKeepValue(file, depth, layout);
    }
    return 1;
}

int CCtrlContainerBase::SaveKeepValueElement(QIODevice& file, int depth, int layout, const QString& tag,
                                              const QStringList& extraAttributes)
{
    QString start = QStringLiteral("<%1 Name=\"%2\"").arg(tag, CXMLData::Escape(GetName()));
    for (qsizetype i = 0; i + 1 < extraAttributes.size(); i += 2)
        start += QStringLiteral(" %1=\"%2\"").arg(extraAttributes.at(i), CXMLData::Escape(extraAttributes.at(i + 1)));
    if (!CXMLData::WriteString(file, start + QStringLiteral(">\n"), depth))
        return 0;
    for (CContainerPane* pane : std::as_const(m_arrPane)) {
        for (CCtrlBase* child : std::as_const(pane->m_arrCtrl)) {
            child->OnSaveKeepValue(file, depth + 1, layout);
        }
    }
    return CXMLData::WriteString(file, QStringLiteral("</%1>\n").arg(tag), depth) ? 1 : 0;
}
