// Panes of a container and the children in them: adding, removing, moving, renaming and
// destroying.
#include "FormContainers/CtrlContainerBase.h"

#include "ContainerLog.h"

#include "CtrlRegistry/CtrlFactory.h"
#include "RuntimeInterfaces/IFormCtrl.h"

#include <QWidget>

#include <algorithm>

namespace {

constexpr int kDefaultSize = 200;

// Takes every data source out of the panes, and out of the panes of every inner container,
// into `sources`. Their windows leave the pane windows, which go first: each control's own
// library frees its window.
void TakeDataSources(const QList<CContainerPane*>& panes, QList<CCtrlBase*>& sources)
{
    for (CContainerPane* pane : panes) {
        const QList<CCtrlBase*> children = pane->m_arrCtrl;
        for (CCtrlBase* child : children) {
            if (auto* container = dynamic_cast<CCtrlContainerBase*>(child)) {
                TakeDataSources(container->GetPanes(), sources);
                continue;
            }
            if (!(child->GetControlType() & CTL_TYPE_DATASOURCE))
                continue;
            pane->m_arrCtrl.removeOne(child);
            pane->m_mapCtrl.remove(child->GetName());
            sources.append(child);
            if (QWidget* window = child->GetCtrlWindow(); window && window->parentWidget()) {
                window->hide();
                window->setParent(nullptr);
            }
        }
    }
}

} // namespace

CCtrlContainerBase::CCtrlContainerBase()
{
    SetControlType(GetControlType() | CTL_TYPE_CONTAINER);
    m_nDefWidth = kDefaultSize;
    m_nDefHeight = kDefaultSize;
}

CCtrlContainerBase::~CCtrlContainerBase()
{
    RemoveAllPanes();
}

// ---- panes

CContainerPane* CCtrlContainerBase::AddPane(const QString& name)
{
    if (CContainerPane* pane = GetPane(name))
        return pane;
    auto* pane = new CContainerPane(name, CreatePaneWindow(name));
    m_arrPane.append(pane);
    return pane;
}

int CCtrlContainerBase::InsertPane(int index, const QString& name)
{
    if (GetPane(name))
        return 0;
    // An index past either end would leave a gap in the pane list.
    index = std::clamp(index, 0, int(m_arrPane.size()));
    m_arrPane.insert(index, new CContainerPane(name, CreatePaneWindow(name)));
    return 1;
}

int CCtrlContainerBase::DeletePane(const QString& name)
{
    CContainerPane* pane = GetPane(name);
    if (!pane)
        return 0;
    DestroyPaneWindow(pane->m_hWnd);
    m_arrPane.removeOne(pane);
    delete pane;
    return 1;
}

void CCtrlContainerBase::RemoveAllPanes()
{
    // Data sources wait until every other control below this container is gone, in any
    // pane of any inner container: a bound control unsubscribes from its data source when
    // it is destroyed, and it may live in another pane or container than the data source.
    QList<CCtrlBase*> dataSources;
    TakeDataSources(m_arrPane, dataSources);
    while (!m_arrPane.isEmpty()) {
        CContainerPane* pane = m_arrPane.takeFirst();
        const QList<CCtrlBase*> children = pane->m_arrCtrl;
        pane->m_arrCtrl.clear();
        pane->m_mapCtrl.clear();
        for (CCtrlBase* child : children)
            DestroyChild(child);
        DestroyPaneWindow(pane->m_hWnd);
        delete pane;
    }
    for (CCtrlBase* source : std::as_const(dataSources))
        DestroyChild(source);
}

void CCtrlContainerBase::DestroyChild(CCtrlBase* control)
{
    if (control->GetTabOrder() > 0 && m_pFormCtrl)
        m_pFormCtrl->RemoveFromTabOrder(control);
    CCtrlFactory::DestroyControlFromFactory(control->GetTag(), control);
}

CContainerPane* CCtrlContainerBase::GetPane(const QString& name)
{
    for (CContainerPane* pane : std::as_const(m_arrPane)) {
        if (pane->m_strName == name)
            return pane;
    }
    return nullptr;
}

CContainerPane* CCtrlContainerBase::GetControlPane(CCtrlBase* control)
{
    for (CContainerPane* pane : std::as_const(m_arrPane)) {
        if (IsExistControl(pane, control))
            return pane;
    }
    return nullptr;
}

int CCtrlContainerBase::IsExistControl(CContainerPane* pane, CCtrlBase* control)
{
    return pane && control && pane->m_mapCtrl.contains(control->GetName()) ? 1 : 0;
}

CContainerPane* CCtrlContainerBase::GetCurrentPane()
{
    return m_arrPane.isEmpty() ? nullptr : m_arrPane.first();
}

int CCtrlContainerBase::SetCurrentPane(int)
{
    return 1;
}

HWND CCtrlContainerBase::CreatePaneWindow(const QString&)
{
    return m_hWnd;
}

void CCtrlContainerBase::DestroyPaneWindow(HWND) {}

void CCtrlContainerBase::ProcessPaneArrtibute(CContainerPane*, const CXmlAttributes&) {}

QString CCtrlContainerBase::GetPaneArrtibute(CContainerPane*)
{
    return {};
}

int CCtrlContainerBase::GetPaneCount()
{
    return int(m_arrPane.size());
}

QString CCtrlContainerBase::GetPaneNameFromPoint(POINT*)
{
    return m_arrPane.isEmpty() ? QString() : m_arrPane.first()->m_strName;
}

void CCtrlContainerBase::GetPaneList(QStringList& names)
{
    names.clear();
    for (const CContainerPane* pane : std::as_const(m_arrPane))
        names.append(pane->m_strName);
}

// ---- children

int CCtrlContainerBase::AddControl(CContainerPane* pane, CCtrlBase* control)
{
    if (!pane || !control || pane->m_mapCtrl.contains(control->GetName()))
        return 0;
    control->SetParentControl(this);
    control->SetParentWindow(pane->m_hWnd);
    pane->m_arrCtrl.append(control);
    pane->m_mapCtrl.insert(control->GetName(), control);
    if (m_pFormCtrl)
        m_pFormCtrl->AddToTabOrder(control);
    ReArange(pane);
    return 1;
}

int CCtrlContainerBase::AddControl(const QString& paneName, CCtrlBase* control)
{
    return AddControl(GetPane(paneName), control);
}

int CCtrlContainerBase::RemoveControl(CContainerPane* pane, CCtrlBase* control)
{
    if (!pane || !control)
        return 0;
    auto it = pane->m_mapCtrl.find(control->GetName());
    // The name must be this control's, not another one's of the same name.
    if (it == pane->m_mapCtrl.end() || it.value() != control)
        return 0;
    pane->m_mapCtrl.erase(it);
    if (m_pFormCtrl)
        m_pFormCtrl->RemoveFromTabOrder(control);
    if (!pane->m_arrCtrl.removeOne(control))
        return 0;
    ReArange(pane);
    return 1;
}

int CCtrlContainerBase::RemoveControl(CCtrlBase* control)
{
    for (CContainerPane* pane : std::as_const(m_arrPane)) {
        if (RemoveControl(pane, control))
            return 1;
    }
    return 0;
}

void CCtrlContainerBase::ReArange(CContainerPane*) {}

int CCtrlContainerBase::MoveUp(CCtrlBase* control)
{
    CContainerPane* pane = GetControlPane(control);
    if (!pane || !pane->m_arrCtrl.removeOne(control))
        return 0;
    pane->m_arrCtrl.prepend(control);
    return 1;
}

int CCtrlContainerBase::MoveDown(CCtrlBase* control)
{
    CContainerPane* pane = GetControlPane(control);
    if (!pane || !pane->m_arrCtrl.removeOne(control))
        return 0;
    pane->m_arrCtrl.append(control);
    return 1;
}

int CCtrlContainerBase::RenameChildControl(CContainerPane* pane, CCtrlBase* control, const QString& oldName)
{
    if (!pane || !control)
        return 0;
    auto it = pane->m_mapCtrl.find(oldName);
    if (it == pane->m_mapCtrl.end() || it.value() != control)
        return 0;
    pane->m_mapCtrl.erase(it);
    pane->m_mapCtrl.insert(control->GetName(), control);
    return 1;
}

int CCtrlContainerBase::RenameChildControl(CCtrlBase* child, const QString& oldName)
{
    for (CContainerPane* pane : std::as_const(m_arrPane)) {
        if (RenameChildControl(pane, child, oldName))
            return 1;
    }
    return 0;
}

void CCtrlContainerBase::CollectControls(QList<CCtrlBase*>& result)
{
    for (CContainerPane* pane : std::as_const(m_arrPane)) {
        for (CCtrlBase* child : std::as_const(pane->m_arrCtrl)) {
            result.append(child);
            if (auto* container = dynamic_cast<CCtrlContainerBase*>(child))
                container->CollectControls(result);
        }
    }
}

bool CCtrlContainerBase::IsFormItself()
{
    return m_pFormCtrl && m_pFormCtrl->FindControl(QString()) == this;
}
