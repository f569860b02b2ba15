#pragma once

#include "platform/Export.h"
#include "platform/WinTypes.h"

#include <QList>
#include <QMap>
#include <QRect>
#include <QSize>
#include <QString>

// Where the chart dialogs' templates come from. A library (or the program) keeps its
// dialog templates in a resource module, by template id; the modules form a chain in the
// order they joined it. A template is looked up in the module of the current resource
// handle first, then along the chain, so that two libraries may use one id: the scopes
// below choose whose templates win for the length of one call. Everything here belongs to
// the user-interface thread.
namespace chart_dialogs {

// The window classes the templates name most often. Constant-initialised, so that templates
// built while other statics are still being set up see them too.
inline constexpr QLatin1StringView kButtonClass{"Button"};
inline constexpr QLatin1StringView kStaticClass{"Static"};

// One control of a template; its place and size in dialog units.
struct ControlTemplate {
    UINT id = 0;
    QString className;  // "Static", "Button", "Edit", "msctls_progress32"
    QString text;
    QRect units;
    DWORD style = 0;    // the class's own style bits (SS_CENTER, BS_MULTILINE ...)
    bool visible = true;
};

struct DialogTemplate {
    QSize units;        // the client area in dialog units
    QString fontFace = QStringLiteral("굴림");
    int pointSize = 9;
    DWORD style = 0;    // WS_CAPTION, WS_THICKFRAME, DS_MODALFRAME, WS_CHILD ...
    QString caption;
    QList<ControlTemplate> controls;
};

class KAVRA_EXPORT ResourceModule {
public:
    explicit ResourceModule(const QString& name);
    ResourceModule(const ResourceModule&) = delete;
    ResourceModule& operator=(const ResourceModule&) = delete;

    const QString& Name() const { return m_name; }
    void AddDialog(UINT id, const DialogTemplate& dialog) { m_dialogs.insert(id, dialog); }
    const DialogTemplate* FindDialog(UINT id) const;

private:
    QString m_name;
    QMap<UINT, DialogTemplate> m_dialogs;
};

using HINSTANCE = ResourceModule*;

// The program's own module: the resource handle until one is set, first in the chain.
KAVRA_EXPORT ResourceModule& ProgramResources();
// ChartDialogs' module ("ChartDialogs.dll"), in the chain from the library's load on.
KAVRA_EXPORT ResourceModule& ChartDialogsResources();

KAVRA_EXPORT HINSTANCE AfxGetResourceHandle();
KAVRA_EXPORT void AfxSetResourceHandle(HINSTANCE module);
// Appends a module to the chain (again, when it is there already: lookups still find it).
KAVRA_EXPORT void InsertIntoResourceChain(HINSTANCE module);
KAVRA_EXPORT int ResourceChainCount(HINSTANCE module); // test seam
// The module of that name in the chain (ignoring case), or null.
KAVRA_EXPORT HINSTANCE GetModuleResources(const QString& name);
// The template: the current handle's module first, then the chain; null when the handle is
// null (a scope chose a module that is not loaded) or no module has it.
KAVRA_EXPORT const DialogTemplate* FindDialogTemplate(UINT id);

// The template id a template name stands for: a name below 0x10000 is an id made into a name
// (MAKEINTRESOURCE), and "#25600" names template 25600. The modules' templates carry no other
// names, so any other name (and a null one) gives 0, a template no module has.
KAVRA_EXPORT UINT TemplateIdOfName(const wchar_t* name);
// An id as a template name (MAKEINTRESOURCE).
inline const wchar_t* MakeIntResource(UINT id)
{
    return reinterpret_cast<const wchar_t*>(quintptr(id & 0xFFFF));
}

// For its lifetime makes ChartDialogs' module the resource handle, then puts the previous
// one back. Nested scopes restore in reverse order.
class KAVRA_EXPORT DllInstanceSwitcher {
public:
    DllInstanceSwitcher();
    ~DllInstanceSwitcher();
    DllInstanceSwitcher(const DllInstanceSwitcher&) = delete;
    DllInstanceSwitcher& operator=(const DllInstanceSwitcher& other);

private:
    HINSTANCE m_saved;
};

// The same for the module of the given name; with no such module loaded the handle is
// null for the scope's length and lookups fail.
class KAVRA_EXPORT SET_RESOURCE_HANDLE {
public:
    explicit SET_RESOURCE_HANDLE(const wchar_t* moduleName);
    ~SET_RESOURCE_HANDLE();
    SET_RESOURCE_HANDLE(const SET_RESOURCE_HANDLE&) = delete;
    SET_RESOURCE_HANDLE& operator=(const SET_RESOURCE_HANDLE& other);

private:
    HINSTANCE m_saved;
};

} // namespace chart_dialogs

// For a host with a module state of its own: adds ChartDialogs to the chain once more.
// for outside callers: a host library with a module state of its own, at its start-up
extern "C" KAVRA_EXPORT void InitMovrentaExtDLL();
