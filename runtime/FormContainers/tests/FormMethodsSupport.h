#pragma once

// What the tests of the form's script methods, window behaviour and zoom share: a form in
// run mode whose methods a test calls as a script does, and windows with handles that
// record the messages the form sends them.

#include "FakeFrames.h"
#include "FakeScriptBridge.h"
#include "FormTestSupport.h"

#include <QList>
#include <QVariant>
#include <QVariantList>

// A message a window got.
struct ReceivedMessage {
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
    // The status text of a status message (1026), read while the sender still holds it.
    QString text;
};

// A window with a handle that records its messages and answers them with `answer`.
class RecordingWindow : public QWidget, public IWindowProc {
public:
    explicit RecordingWindow(QWidget* parent = nullptr);
    HWND hwnd() const { return m_handle.Get(); }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    // The messages of that number, in order.
    QList<ReceivedMessage> Of(UINT message) const;

    QList<ReceivedMessage> received;
    LRESULT answer = 0;

private:
    CWindowHandle m_handle;
};

// A recording window that hosts forms as a screen frame (type 1) or a form dialog (2).
class RecordingFrame : public RecordingWindow, public FakeFormFrame {
public:
    explicit RecordingFrame(QWidget* parent = nullptr) : RecordingWindow(parent) {}
    using RecordingWindow::hwnd;
    HWND GetHwnd() override { return RecordingWindow::hwnd(); }
};

// A form in run mode, loaded in `host` (or in a window a test names) with the recording
// engine: every control is registered with the engine under its name.
class ScriptedFormTest : public FormTest {
protected:
    void SetUp() override;
    // Loads the form element's text in run mode; false when it does not load.
    bool LoadRunning(const QString& formXml, HWND parent = 0);
    // Calls a method of the form's script type as a script does; the callback's answer.
    // The result, when the method set one, goes to *result.
    int Call(const QString& method, const QVariantList& args = {}, QVariant* result = nullptr);

    FakeScriptBridge bridge;
};

// Calls a method of an object's script type as a script does; the callback's answer. The
// result, when the method set one, goes to *result.
int CallMethod(CTypeImpl& object, const QString& method, const QVariantList& args = {}, QVariant* result = nullptr);
