#pragma once

// A form with a real window for the tests of the libraries that place, size and frame
// forms. Header only: a test that includes it links FormControls (for CCtrlBase).

#include "FakeFormCtrl.h"
#include "RecordingWindow.h"
#include "FormControls/CtrlBase.h"
#include "RuntimeInterfaces/IFormView.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>

// The main frame's view that holds a form.
class TestView : public RecordingWindow, public IFormView {
public:
    void SetViewZoomRate(const CZoomRate& zoom) override { this->zoom = zoom; }
    CZoomRate zoom;
};

// The form's own control: records its events and answers its show property.
class TestFormControl : public CCtrlBase {
public:
    void InvokeOnLoadEvent() override { events.append(QStringLiteral("OnLoad")); }
    void InvokeOnLoadAfterEvent() override { events.append(QStringLiteral("OnLoadAfter")); }
    int getShow(QString& out) override
    {
        out = show;
        return 1;
    }
    int EventCallV(const QString& name, QString*, const QString&, const QVariantList&, bool) override
    {
        events.append(name);
        return 1;
    }

    QString show = QStringLiteral("1");
    QStringList events;
};

// A form with a window of its own.
class TestForm : public FakeFormCtrl {
public:
    TestForm(int width = 400, int height = 300)
    {
        NewWindow();
        window->resize(width, height);
        formRect = CRect(0, 0, width, height);
        designRect = formRect;
        self = &control;
    }
    // A fresh window, after a dialog took the last one with it.
    void NewWindow()
    {
        window = new RecordingWindow;
        formHwnd = window->hwnd;
    }
    ~TestForm() override { delete window.data(); }

    int GetShowStatusBar() override { return statusBar; }
    void SaveKeepValue() override { ++savedKeepValues; }
    void ApplyLinkInfo(CCtrlBase* sender, int scope, QString& text) override
    {
        linkSender = sender;
        linkScope = scope;
        linkText = text;
    }
    void ResetOriginRect() override { ++originResets; }
    void SetZoomRate(CZoomRate& z) override
    {
        zoom = z;
        ++zoomSets;
    }
    void GoFirstTab() override { ++firstTabs; }

    QPointer<RecordingWindow> window;
    TestFormControl control;
    int statusBar = 0;
    int savedKeepValues = 0;
    int originResets = 0;
    int zoomSets = 0;
    int firstTabs = 0;
    CCtrlBase* linkSender = nullptr;
    int linkScope = 0;
    QString linkText;
};

