// A control library for the container tests: the registry fixture names it for every
// test type id.
#include "TestControls.h"

#include "TestJournal.h"

#include "FormContainers/StdBox.h"

#include "RuntimeInterfaces/IFormCtrl.h"
#include "RuntimeInterfaces/IScript.h"
#include "platform/Export.h"
#include "platform/GdiColor.h"

#include <QPainter>

#include <memory>
#include <vector>

namespace {

// Creates test controls by type id and keeps one shared journal of the calls they receive. Control
// enters through CreateFormControl, runs through the overrides, many of which write a line and
// then hand over to their base class, and ends in DestroyFormControl. Lines stand in call order,
// so whether an override writes before or after its base call is part of what a test can observe.
// Neither the journal nor the list of data sources has a lock, so calls must not overlap on
// different threads.
QStringList g_journal;
// Data sources stay until the library goes, so that the tests can see late calls.
std::vector<std::unique_ptr<CJournalDataSource>> g_sources;

QString NameOf(IBindable* bindable)
{
    // A cross-cast from the interface to the control base; a null pointer or a bindable that is no
    // control ends up as "?".
    auto* control = dynamic_cast<CCtrlBase*>(bindable);
    return control ? control->GetName() : QStringLiteral("?");
}

} // namespace

void Note(const QString& line)
{
    g_journal.append(line);
}

// ---- windowed

CTestWindowedCtrl::CTestWindowedCtrl(const QString& typeId, int flags)
{
    DefineClass(QString(), typeId);
    // The flags are added to the type the base class has set; 0 leaves it as it was.
    SetControlType(GetControlType() | flags);
}

int CTestWindowedCtrl::LoadXML(const CXmlNode& node)
{
    // The base loads first, so the line carries the name as it stands after loading, and lines
    // written during the load come before it.
    const int loaded = CCtrlBindableBase::LoadXML(node);
    Note(QStringLiteral("LoadXML ") + GetName());
    return loaded;
}

int CTestWindowedCtrl::LoadXMLChild(const CXmlNode& node)
{
    Note(QStringLiteral("LoadXMLChild ") + GetName());
    return CCtrlBindableBase::LoadXMLChild(node);
}

void CTestWindowedCtrl::SetScript(IScript* script)
{
    Note(QStringLiteral("SetScript ") + GetName());
    CCtrlBindableBase::SetScript(script);
}

void CTestWindowedCtrl::AfterCreate()
{
    // Only journalled: the base version is not called, unlike in SetScript or FindBindables.
    Note(QStringLiteral("AfterCreate ") + GetName());
}

void CTestWindowedCtrl::AfterLoad()
{
    Note(QStringLiteral("AfterLoad ") + GetName());
}

void CTestWindowedCtrl::FindBindables()
{
    Note(QStringLiteral("FindBindables ") + GetName());
    CCtrlBindableBase::FindBindables();
}

void CTestWindowedCtrl::RegisterDnd()
{
    Note(QStringLiteral("RegisterDnd ") + GetName());
}

void CTestWindowedCtrl::InvokeOnLoadEvent()
{
    Note(QStringLiteral("OnLoad ") + GetName());
}

void CTestWindowedCtrl::InvokeOnLoadAfterEvent()
{
    Note(QStringLiteral("OnLoadAfter ") + GetName());
}

void CTestWindowedCtrl::OnBroadMessage(CCtrlBase*, const QString& message, const QString&, const QString&, int)
{
    Note(QStringLiteral("Broad %1 %2").arg(GetName(), message));
}

void CTestWindowedCtrl::CallGlobalMessage(const QString& message)
{
    Note(QStringLiteral("Global %1 %2").arg(GetName(), message));
}

// ---- windowless

CTestWindowlessCtrl::CTestWindowlessCtrl()
{
    DefineClass(QString(), QStringLiteral("Test.Windowless.1"));
    SetControlType(CTL_TYPE_WINDOWLESS);
}

int CTestWindowlessCtrl::Create(HWND parent, IFormCtrl* form, int id)
{
    m_hParentWnd = parent;
    SetFormCtrl(form);
    // The id is narrowed to short, so it has to stay at 32767 or below to be kept.
    SetControlId(short(id));
    return 1;
}

void CTestWindowlessCtrl::OnDrawProc(QPainter* dc, RECT*, CColorRes&)
{
    Note(QStringLiteral("Draw ") + GetName());
    // Fills the control's own rectangle and ignores the one passed in, so the painted place
    // depends on m_rcReal alone.
    dc->fillRect(m_rcReal.GetRect().ToQRect(), ColorFromRef(kWindowlessFill));
}

int CTestWindowlessCtrl::OnMouseProc(MSG* message)
{
    Note(QStringLiteral("Mouse %1 %2").arg(GetName()).arg(message->message));
    // The same answer for every message, which lets a caller's result be told from a plain 0 or 1.
    return 7;
}

void CTestWindowlessCtrl::CallGlobalMessage(const QString& message)
{
    Note(QStringLiteral("Global %1 %2").arg(GetName(), message));
}

// ---- panel

CTestPanelCtrl::CTestPanelCtrl()
{
    DefineClass(QString(), QStringLiteral("Test.Panel.1"));
}

void CTestPanelCtrl::InvokeOnLoadAfterEvent()
{
    // Written before the base call, so the panel's line precedes whatever the base sets off.
    Note(QStringLiteral("OnLoadAfter ") + GetName());
    CCtrlContainerBase::InvokeOnLoadAfterEvent();
}

// ---- data source

void CJournalDataSource::Subscribe(IBindable* bindable, int on)
{
    Note(QStringLiteral("Subscribe %1 %2 %3").arg(name, NameOf(bindable), on ? QStringLiteral("on") : QStringLiteral("off")));
    // A call after the control's destruction gives two lines, the usual one and this one, and is
    // still forwarded.
    if (!alive)
        Note(QStringLiteral("Subscribe after destroy ") + name);
    FakeDataSource::Subscribe(bindable, on);
}

CTestDataSourceCtrl::CTestDataSourceCtrl()
{
    DefineClass(QString(), QStringLiteral("Test.DataSource.1"));
    SetControlType(CTL_TYPE_DATASOURCE);
    // The list owns the source and the control only borrows it. Growth of the vector moves the
    // owning pointers, not the sources, so m_source stays valid.
    g_sources.push_back(std::make_unique<CJournalDataSource>());
    m_source = g_sources.back().get();
}

CTestDataSourceCtrl::~CTestDataSourceCtrl()
{
    m_source->alive = false;
}

int CTestDataSourceCtrl::Create(HWND parent, IFormCtrl* form, int id)
{
    m_hParentWnd = parent;
    SetFormCtrl(form);
    SetControlId(short(id));
    return 1;
}

IDataSource* CTestDataSourceCtrl::AsDataSource()
{
    // Copied on each request, because the control has no loaded name yet in the constructor;
    // journal lines use the name from the latest request.
    m_source->name = GetName();
    return m_source;
}

// ---- exports

KAVRA_EXTERN_C ITypeImpl* CreateFormControl(const char16_t* typeId)
{
    const QString id = QString::fromUtf16(typeId);
    if (id == QLatin1String("Test.Windowed.1"))
        return static_cast<CCtrlBase*>(new CTestWindowedCtrl(id, 0));
    if (id == QLatin1String("Test.ActiveX.1"))
        return static_cast<CCtrlBase*>(new CTestWindowedCtrl(id, CTL_TYPE_ACTIVEX));
    if (id == QLatin1String("Test.Windowless.1"))
        return new CTestWindowlessCtrl;
    if (id == QLatin1String("Test.Panel.1"))
        return static_cast<CCtrlBase*>(new CTestPanelCtrl);
    if (id == QLatin1String("Test.DataSource.1"))
        return new CTestDataSourceCtrl;
    if (id == QLatin1String("Test.Global.1"))
        return new CTypeImpl; // a script object that is no control
    // Boxes: made by FormContainers' own table, so that forms of the tests can hold them.
    if (ITypeImpl* box = CreateBoxControl(id))
        return box;
    return nullptr;
}

KAVRA_EXTERN_C void DestroyFormControl(const char16_t* typeId, ITypeImpl* control)
{
    if (!control)
        return;
    auto* ctrl = dynamic_cast<CCtrlBase*>(control);
    // The name has to be read before either way of destroying the control below; an object that is
    // no control is written as "(object)".
    Note(QStringLiteral("Destroy ") + (ctrl ? ctrl->GetName() : QStringLiteral("(object)")));
    // Boxes go back to the table that made them.
    if (DestroyBoxControl(QString::fromUtf16(typeId), control))
        return;
    delete control;
}

KAVRA_EXTERN_C QStringList* TestControlsJournal()
{
    // Hands out the live list, not a copy: later calls show up in it, and the pointer is good only
    // while the library stays loaded.
    return &g_journal;
}
