#pragma once

#include "FakeDataSource.h"
#include "FormControls/CtrlBindableBase.h"

#include <QWidget>

// A bindable control with the items it is given (the first the default when asked) that
// counts the updates its data sources ask for.
class TestBindableCtrl : public CCtrlBindableBase {
public:
    explicit TestBindableCtrl(const QStringList& items = {}, bool firstIsDefault = false)
    {
        for (const QString& item : items)
            AddBindable(item, firstIsDefault && item == items.first());
    }

    int Update() override
    {
        ++updates;
        return 1;
    }
    void LiveUpdates(int kind, const char*, int) override { liveKinds.append(kind); }
    void RealTimeProc() override { ++realTimerTicks; }

    int updates = 0;
    QList<int> liveKinds;
    int realTimerTicks = 0;
};

// A bindable control with a window, for drops through the window's drop target.
class TestWindowedBindableCtrl : public QWidget, public TestBindableCtrl, public IWindowProc {
public:
    using TestBindableCtrl::TestBindableCtrl;

    int Create(HWND parent, IFormCtrl* form, int id) override
    {
        SetFormCtrl(form);
        m_hParentWnd = parent;
        SetControlId(short(id));
        AttachWindow(this, this);
        return m_hWnd != 0;
    }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        return DefWindowProc(m_hWnd, message, wParam, lParam);
    }
};

// A data-source control of a form: the control part and its data source.
class TestDataSourceCtrl : public CCtrlBase {
public:
    explicit TestDataSourceCtrl(const QString& name) : source(name)
    {
        SetName(name);
        SetControlType(GetControlType() | CTL_TYPE_DATASOURCE);
    }
    IDataSource* AsDataSource() override { return &source; }

    FakeDataSource source;
};
