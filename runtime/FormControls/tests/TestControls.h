#pragma once

#include "CommonKit/TypeInfo.h"
#include "FormControls/CtrlBase.h"

#include <QList>
#include <QPaintEvent>
#include <QPair>
#include <QRegion>
#include <QWidget>

// A script property of a control as text, read and written as the designer does.
inline QString property(CCtrlBase& ctrl, const char* name)
{
    return ctrl.GetTypeInfo(QString::fromLatin1(name))->getPropAsString(&ctrl);
}

inline int setProperty(CCtrlBase& ctrl, const char* name, const QString& value)
{
    return ctrl.GetTypeInfo(QString::fromLatin1(name))->setPropAsString(&ctrl, value);
}

// A windowless control, as a label is: the control base alone, painted by its container.
class TestWindowlessCtrl : public CCtrlBase {
public:
    TestWindowlessCtrl() { SetControlType(GetControlType() | CTL_TYPE_WINDOWLESS); }
};

// A container that records the renames of its children.
class TestContainerCtrl : public CCtrlBase {
public:
    TestContainerCtrl() { SetControlType(GetControlType() | CTL_TYPE_CONTAINER); }

    int RenameChildControl(CCtrlBase* child, const QString& oldName) override
    {
        renames.append({child, oldName});
        return 1;
    }

    QList<QPair<CCtrlBase*, QString>> renames;
};

// A windowed control: its widget first, then the control base, with a window handle.
template <class Widget = QWidget>
class TestWindowedCtrl : public Widget, public CCtrlBase, public IWindowProc {
public:
    int Create(HWND parent, IFormCtrl* form, int id) override
    {
        Widget::setParent(WidgetOf(parent));
        m_hParentWnd = parent;
        SetFormCtrl(form);
        SetControlId(short(id));
        AttachWindow(this, this, className);
        return m_hWnd != 0;
    }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        return DefWindowProc(m_hWnd, message, wParam, lParam);
    }

    QString className;
};

// A window that holds controls: a widget with a handle that remembers what it painted.
class TestParentWindow : public QWidget, public IWindowProc {
public:
    explicit TestParentWindow(int width = 400, int height = 300, QWidget* parent = nullptr) : QWidget(parent)
    {
        resize(width, height);
        m_handle.Create(this, this);
    }
    HWND hwnd() const { return m_handle.Get(); }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        return DefWindowProc(m_handle.Get(), message, wParam, lParam);
    }

    // What paint events covered since the last ClearPainted.
    QRegion painted;
    void ClearPainted() { painted = QRegion(); }

protected:
    void paintEvent(QPaintEvent* event) override { painted += event->region(); }

private:
    CWindowHandle m_handle;
};
