#pragma once

#include "FakeDataSource.h"
#include "FormContainers/CtrlContainerBase.h"
#include "platform/Window.h"

#include <QWidget>

// Test controls, one per kind a container treats differently. Every one writes the calls
// it gets into the library's journal.
void Note(const QString& line);

// The window part of the windowed test controls: a widget with a handle, made in the
// parent window with the control's place and shown unless the form runs and Show is off.
template <class Base>
class CTestWindow : public QWidget, public Base, public IWindowProc {
public:
    int Create(HWND parent, IFormCtrl* form, int id) override
    {
        Note(QStringLiteral("Create %1 %2").arg(this->GetName()).arg(id));
        setParent(CCtrlBase::WidgetOf(parent));
        this->m_hParentWnd = parent;
        this->SetFormCtrl(form);
        this->SetControlId(short(id));
        setGeometry(this->m_rcReal.GetRect().ToQRect());
        this->AttachWindow(this, this, this->GetClassNameW());
        setVisible(this->m_bShow || !this->IsRunMode());
        return this->m_hWnd != 0;
    }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        return DefWindowProc(this->m_hWnd, message, wParam, lParam);
    }
};

// A windowed, bindable control; with `flags` CTL_TYPE_ACTIVEX it wants its window before
// its properties.
class CTestWindowedCtrl : public CTestWindow<CCtrlBindableBase> {
public:
    CTestWindowedCtrl(const QString& typeId, int flags);

    int LoadXML(const CXmlNode& node) override;
    int LoadXMLChild(const CXmlNode& node) override;
    void SetScript(IScript* script) override;
    void AfterCreate() override;
    void AfterLoad() override;
    void FindBindables() override;
    void RegisterDnd() override;
    void InvokeOnLoadEvent() override;
    void InvokeOnLoadAfterEvent() override;
    void OnBroadMessage(CCtrlBase* sender, const QString& message, const QString& data, const QString& value,
                        int all) override;
    void CallGlobalMessage(const QString& message) override;
};

// A control without a window, painted by its container.
class CTestWindowlessCtrl : public CCtrlBindableBase {
public:
    CTestWindowlessCtrl();

    int Create(HWND parent, IFormCtrl* form, int id) override;
    void OnDrawProc(QPainter* dc, RECT* rect, CColorRes& backColor) override;
    int OnMouseProc(MSG* message) override;
    void CallGlobalMessage(const QString& message) override;
};

// A container with its own window, as a panel is.
class CTestPanelCtrl : public CTestWindow<CCtrlContainerBase> {
public:
    CTestPanelCtrl();

    void InvokeOnLoadAfterEvent() override;
};

// The data source behind a data-source control. It outlives its control (the library
// keeps it), so that a late unsubscription is journalled rather than a crash.
class CJournalDataSource : public FakeDataSource {
public:
    using FakeDataSource::FakeDataSource;
    void Subscribe(IBindable* bindable, int on) override;
    bool alive = true;
};

class CTestDataSourceCtrl : public CCtrlBase {
public:
    CTestDataSourceCtrl();
    ~CTestDataSourceCtrl() override;

    int Create(HWND parent, IFormCtrl* form, int id) override;
    IDataSource* AsDataSource() override;

private:
    CJournalDataSource* m_source;
};
