// Children made from form-file elements: the "controls" element of a container, one
// child element, and the two script methods that make and destroy children at run time.
#include "FormContainers/CtrlContainerBase.h"

#include "ContainerLog.h"

#include "CommonKit/XmlNode.h"
#include "CommonKit/XmlParser.h"
#include "CtrlRegistry/CtrlFactory.h"
#include "LogService/Log.h"
#include "RuntimeInterfaces/IBindable.h"
#include "RuntimeInterfaces/IFormCtrl.h"

#include <QVariantList>

namespace {


// Controls a container loads are numbered from here, in document order.
constexpr int kFirstControlId = 1000;
// The last number tried for a pasted control's new name; it is taken even when used.
constexpr int kLastPasteNumber = 9999;
// How far a control pasted onto the form moves, so that it does not hide the original.
constexpr int kPasteOffset = 10;

} // namespace

void CCtrlContainerBase::InitTypeLibrary()
{
    CCtrlBindableBase::InitTypeLibrary();
    AddMethod(QStringLiteral("CreateControlByXml"), QStringLiteral("(strXML)"), QStringLiteral("s"),
              &CCtrlContainerBase::fnCreateControlByXML, QStringLiteral("Create Control"));
    AddMethod(QStringLiteral("DestoryControl"), QStringLiteral("(strControl)"), QStringLiteral("s"),
              &CCtrlContainerBase::fnDestoryControl, QStringLiteral("Destroy Control"));
}

int CCtrlContainerBase::LoadXMLChild(const CXmlNode& node)
{
    CCtrlBindableBase::LoadXMLChild(node);
    int id = kFirstControlId;
    const CXmlNode controls = node.GetChild(QStringLiteral("controls"));
    if (controls.IsNull())
        return 1;
    for (const CXmlNode& paneNode : controls.GetChildNodes()) {
        // Comments are no panes, and neither are texts: a pane named "#text" would be
        // written back as a broken element.
        if (!paneNode.IsElement())
            continue;
        CContainerPane* pane = AddPane(paneNode.GetNodeName());
        ProcessPaneArrtibute(pane, paneNode.GetAttributes());
        for (const CXmlNode& child : paneNode.GetChildNodes()) {
            if (!child.IsElement())
                continue;
            bool idTaken = false;
            if (CCtrlBase* control = CreateChild(pane, child, id, idTaken))
                control->SetControlId(short(id));
            if (idTaken)
                ++id;
        }
    }
    return 1;
}

CCtrlBase* CCtrlContainerBase::CreateChildControl(CContainerPane* pane, const CXmlNode& node, int id)
{
    bool idTaken = false;
    return CreateChild(pane, node, id, idTaken);
}

CCtrlBase* CCtrlContainerBase::CreateChild(CContainerPane* pane, const CXmlNode& node, int id, bool& idTaken)
{
    idTaken = false;
    if (node.IsNull())
        return nullptr;
    const QString typeId = node.GetNodeName();
    ITypeImpl* made = CCtrlFactory::CreateControlFromFactory(typeId);
    if (!made)
        return nullptr; // the registry has logged why
    auto* control = dynamic_cast<CCtrlBase*>(made);
    if (!control) {
        CLog::SetInfo(__LINE__, kContainerLogSource, CLog::LOG_ERROR);
        CLog::Log("%s is not a control and cannot be placed in a form", typeId);
        CCtrlFactory::DestroyControlFromFactory(typeId, made);
        return nullptr;
    }
    control->SetTag(typeId);

    if (CCtrlBase::m_pSkinPainter)
        control->SetSkinPainter(CCtrlBase::m_pSkinPainter);
    else if (m_pFormCtrl)
        control->SetSkinPainter(m_pFormCtrl->GetSkinPainter());
    control->SetParentControl(this);
    control->SetFormCtrl(m_pFormCtrl);

    // A control that needs its window before its properties (an ActiveX wrapper) is
    // created first; the others read their properties first, so that their window is
    // made in its place.
    const HWND paneWindow = pane ? pane->m_hWnd : HWND(0);
    if (control->GetControlType() & CTL_TYPE_ACTIVEX) {
        control->Create(paneWindow, m_pFormCtrl, id);
        control->LoadXML(node);
    } else {
        control->LoadXML(node);
        // The properties placed the control at the form's zoom already, and Create zooms
        // its rectangle once more: it starts from the unzoomed place.
        if (m_pFormCtrl)
            m_pFormCtrl->NormalizeZoom(control->m_rcReal);
        control->Create(paneWindow, m_pFormCtrl, id);
        if (!IsRunMode())
            control->RegisterDnd();
    }
    control->LoadXMLChild(node);

    // The design is the unzoomed place: a later zoom multiplies it.
    CRect current = control->m_rcReal.GetRect();
    if (m_pFormCtrl)
        m_pFormCtrl->NormalizeZoom(current);
    control->SetDesignRect(current);
    control->SetOriginRect(current);
    if (IsRunMode())
        control->AfterCreate();
    if (m_pFormCtrl && m_pFormCtrl->IsPasting() && m_pFormCtrl->FindControl(control->GetName()))
        RenamePasted(control);

    idTaken = true;
    if (!AddControl(pane, control)) {
        // Nobody else would ever reach or free a control its pane refused.
        CLog::SetInfo(__LINE__, kContainerLogSource, CLog::LOG_ERROR);
        CLog::Log("The control name %s is already used; the %s element is skipped", control->GetName(), typeId);
        CCtrlFactory::DestroyControlFromFactory(control->GetTag(), control);
        return nullptr;
    }
    return control;
}

void CCtrlContainerBase::RenamePasted(CCtrlBase* control)
{
    const QString tag = control->GetTag();
    QString name;
    for (int n = 1; n <= kLastPasteNumber; ++n) {
        name = tag + QString::number(n);
        if (!m_pFormCtrl->FindControl(name))
            break;
    }
    control->SetName(name);
    if (IsFormItself()) {
        CRect place;
        control->GetRect(place);
        place.OffsetRect(kPasteOffset, kPasteOffset);
        control->SetRect(place);
    }
}

// ---- script methods

int CCtrlContainerBase::fnCreateControlByXML(void* args, const QString&, void*&)
{
    QVariantList values;
    if (!ParseArgs(args, QStringLiteral("s"), values, kContainerLogSource, CLog::LOG_WARNING) || values.isEmpty())
        return 0;
    CXmlParser parser;
    if (!parser.loadXML(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-16\"?>") + values.at(0).toString()))
        return 1;
    CContainerPane* pane = GetPane(GetPaneNameFromPoint(nullptr));
    if (!pane)
        return 1;
    CreateChildControl(pane, parser.GetRoot(), kFirstControlId);
    return 1;
}

int CCtrlContainerBase::fnDestoryControl(void* args, const QString&, void*&)
{
    QVariantList values;
    if (!ParseArgs(args, QStringLiteral("s"), values, kContainerLogSource, CLog::LOG_WARNING) || values.isEmpty())
        return 0;
    CCtrlBase* control = GetControl(values.at(0).toString());
    if (!control || control == this || !RemoveControl(control))
        return 1;
    // Controls bound to a data source that goes let go of it first: they would
    // otherwise unsubscribe from a freed object when they go themselves.
    if (IDataSource* source = control->AsDataSource()) {
        CCtrlBase* root = m_pFormCtrl ? m_pFormCtrl->FindControl(QString()) : nullptr;
        auto* form = dynamic_cast<CCtrlContainerBase*>(root);
        QList<CCtrlBase*> everyone;
        (form ? form : this)->CollectControls(everyone);
        for (CCtrlBase* other : std::as_const(everyone)) {
            if (IBindable* bindable = other->GetBindable())
                bindable->DeleteBind(source);
        }
    }
    // Made by its own library, so freed by it.
    CCtrlFactory::DestroyControlFromFactory(control->GetTag(), control);
    return 1;
}
