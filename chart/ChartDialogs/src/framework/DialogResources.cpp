#include "ChartDialogs/DialogResources.h"

#include "framework/DialogTemplates.h"

#include <QCoreApplication>

namespace chart_dialogs {

namespace {

struct ResourceState {
    HINSTANCE current = nullptr;
    bool currentSet = false;
    QList<HINSTANCE> chain;
};

ResourceState& resourceState()
{
    static ResourceState state;
    return state;
}

} // namespace

ResourceModule::ResourceModule(const QString& name) : m_name(name) {}

const DialogTemplate* ResourceModule::FindDialog(UINT id) const
{
    const auto found = m_dialogs.constFind(id);
    return found == m_dialogs.constEnd() ? nullptr : &*found;
}

ResourceModule& ProgramResources()
{
    static ResourceModule* const program = [] {
        auto* module = new ResourceModule(QStringLiteral("program"));
        resourceState().chain.prepend(module);
        return module;
    }();
    return *program;
}

ResourceModule& ChartDialogsResources()
{
    static ResourceModule* const library = [] {
        auto* module = new ResourceModule(QStringLiteral("ChartDialogs.dll"));
        AddChartDialogsTemplates(*module);
        return module;
    }();
    return *library;
}

HINSTANCE AfxGetResourceHandle()
{
    ResourceState& state = resourceState();
    return state.currentSet ? state.current : &ProgramResources();
}

void AfxSetResourceHandle(HINSTANCE module)
{
    ResourceState& state = resourceState();
    state.current = module;
    state.currentSet = true;
}

void InsertIntoResourceChain(HINSTANCE module)
{
    if (module)
        resourceState().chain.append(module);
}

int ResourceChainCount(HINSTANCE module)
{
    ProgramResources();
    return int(resourceState().chain.count(module));
}

HINSTANCE GetModuleResources(const QString& name)
{
    ProgramResources();
    for (HINSTANCE module : resourceState().chain) {
        if (module->Name().compare(name, Qt::CaseInsensitive) == 0)
            return module;
    }
    return nullptr;
}

const DialogTemplate* FindDialogTemplate(UINT id)
{
    const HINSTANCE current = AfxGetResourceHandle();
    if (!current)
        return nullptr;
    if (const DialogTemplate* found = current->FindDialog(id))
        return found;
    for (HINSTANCE module : resourceState().chain) {
        if (const DialogTemplate* found = module->FindDialog(id))
            return found;
    }
    return nullptr;
}

UINT TemplateIdOfName(const wchar_t* name)
{
    const quintptr value = reinterpret_cast<quintptr>(name);
    if (value >> 16 == 0)
        return UINT(value);
    const QString text = QString::fromWCharArray(name);
    if (!text.startsWith(u'#'))
        return 0;
    bool ok = false;
    const uint id = QStringView(text).mid(1).toUInt(&ok);
    return ok && id <= 0xFFFF ? UINT(id) : 0;
}

DllInstanceSwitcher::DllInstanceSwitcher() : m_saved(AfxGetResourceHandle())
{
    AfxSetResourceHandle(&ChartDialogsResources());
}

DllInstanceSwitcher::~DllInstanceSwitcher()
{
    AfxSetResourceHandle(m_saved);
}

DllInstanceSwitcher& DllInstanceSwitcher::operator=(const DllInstanceSwitcher& other)
{
    m_saved = other.m_saved;
    return *this;
}

SET_RESOURCE_HANDLE::SET_RESOURCE_HANDLE(const wchar_t* moduleName) : m_saved(AfxGetResourceHandle())
{
    AfxSetResourceHandle(GetModuleResources(moduleName ? QString::fromWCharArray(moduleName) : QString()));
}

SET_RESOURCE_HANDLE::~SET_RESOURCE_HANDLE()
{
    AfxSetResourceHandle(m_saved);
}

SET_RESOURCE_HANDLE& SET_RESOURCE_HANDLE::operator=(const SET_RESOURCE_HANDLE& other)
{
    m_saved = other.m_saved;
    return *this;
}

namespace {

// The library's load: it joins the chain of the program that loads it.
[[maybe_unused]] const bool chartDialogsAttached = [] {
    InsertIntoResourceChain(&ChartDialogsResources());
    return true;
}();

} // namespace

} // namespace chart_dialogs

extern "C" void InitMovrentaExtDLL()
{
    chart_dialogs::InsertIntoResourceChain(&chart_dialogs::ChartDialogsResources());
}
