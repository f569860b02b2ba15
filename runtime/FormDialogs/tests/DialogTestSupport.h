#pragma once

#include "FakeApplication.h"
#include "FakeFormCtrl.h"
#include "FakeFrames.h"
#include "FakeScript.h"
#include "FormControls/CtrlBase.h"
#include "FormDialogs/FormDialogsEntry.h"
#include "RuntimeInterfaces/IFormView.h"
#include "platform/MessageBox.h"
#include "platform/Window.h"

#include <QList>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <ostream>

// Readable values in test failures.
inline void PrintTo(const CRect& rect, std::ostream* os)
{
    *os << "(" << rect.left << ", " << rect.top << ") - (" << rect.right << ", " << rect.bottom << ")";
}
inline void PrintTo(const CPoint& point, std::ostream* os)
{
    *os << "(" << point.x << ", " << point.y << ")";
}
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

class CFormDialog;

// A window with a handle that records the messages it gets and answers with a fixed
// value.
class RecordingWindow : public QWidget, public IWindowProc {
public:
    struct Message {
        UINT message = 0;
        WPARAM wParam = 0;
        LPARAM lParam = 0;
    };

    explicit RecordingWindow(QWidget* parent = nullptr) : QWidget(parent) { hwnd = RegisterWindow(this, this); }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        messages.append({message, wParam, lParam});
        return answer;
    }
    int Count(UINT message) const
    {
        int n = 0;
        for (const Message& m : messages)
            n += m.message == message;
        return n;
    }
    const Message* Last(UINT message) const
    {
        for (qsizetype i = messages.size() - 1; i >= 0; --i) {
            if (messages[i].message == message)
                return &messages[i];
        }
        return nullptr;
    }

    HWND hwnd = 0;
    LRESULT answer = 0;
    QList<Message> messages;
};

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

// An application object that opens one prepared form and has a main window.
class TestApp : public FakeApplication {
public:
    TestApp()
    {
        mainWindow.resize(800, 600);
        mainWnd = &mainWindow;
    }

    IFormCtrl* OpenFormFileInDialog(IComDialog* dialog, const QString& path, BOOL runtime, const QString& args,
                                    const QString& trCode, CCtrlBase*, const CXmlNode&, int openFlag) override
    {
        openedPath = path;
        openedArgs = args;
        openedTrCode = trCode;
        openedRuntime = runtime;
        openedFlag = openFlag;
        if (!formToOpen)
            return nullptr;
        if (QWidget* parent = CCtrlBase::WidgetOf(dialog->GetHwnd()))
            formToOpen->window->setParent(parent);
        formToOpen->SetFormDlg(dialog);
        formToOpen->application = this;
        return formToOpen;
    }
    void CloseForm(IFormCtrl* form) override { closedForms.append(form); }

    RecordingWindow mainWindow;
    TestForm* formToOpen = nullptr;
    QList<IFormCtrl*> closedForms;
    QString openedPath;
    QString openedArgs;
    QString openedTrCode;
    int openedRuntime = -1;
    int openedFlag = -1;
};

// The form dialog made through the library's entry, and the class behind it.
IComDialog* NewFormDialog(QWidget* parent = nullptr);
CFormDialog* AsFormDialog(IComDialog* dialog);
void DeleteFormDialog(IComDialog* dialog);
// Runs the deferred deletions and other posted events.
void ProcessEvents();
