#pragma once

#include "DesignTestSupport.h"

#include "CommonKit/XmlParser.h"
#include "DesignerPanels/DesignFormContainer.h"
#include "FakeApplication.h"
#include "FakeScript.h"
#include "RuntimeInterfaces/IGrapperListener.h"
#include "platform/Window.h"

#include <gtest/gtest.h>

#include <QList>
#include <QStringList>
#include <QWidget>

#include <memory>

// A window with a handle that notes the messages sent to it: the host's view, and the
// main window the design form tells about saves and Enter.
class RecordingWindow : public QWidget, public IWindowProc {
public:
    RecordingWindow();
    HWND hwnd() const { return m_handle.Get(); }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    // "message" or "message:text" for 1040.
    QStringList messages;

private:
    CWindowHandle m_handle;
};

// The host's listener: every call noted in order ("Sel0", "Sel1", "Controls", "Modified",
// "SetTool-1", "Event name"), the palette choice in `tool`.
class RecordingListener : public IGrapperListener {
public:
    void OnSelChanged(int moved) override { calls.append(QStringLiteral("Sel%1").arg(moved)); }
    int GetCurTool() override { return tool; }
    void SetCurTool(int t) override
    {
        tool = t;
        calls.append(QStringLiteral("SetTool%1").arg(t));
    }
    void OnControlsChanged(int) override { calls.append(QStringLiteral("Controls")); }
    void OnModified() override { calls.append(QStringLiteral("Modified")); }
    void AddEventHandler(CCtrlBase*, const QString& control, const QString& event, const QString&) override
    {
        calls.append(QStringLiteral("Event %1.%2").arg(control, event));
    }
    QStringList calls;
    int tool = -1;
};

class DesignApplication : public FakeApplication {
public:
    IScript* CreateScriptEngine(const QString&) override { return &engine; }
    FakeScript engine;
};

// A design form of 400 x 300 in a host window: "edit1" (13,10 100x20), "over" overlapping
// it (60,15 60x20), "button1" (10,50 80x24), the empty panel "panel1" (200,100 150x150)
// and the box "box1" (20,200 100x40).
class DesignFormTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    bool Load(const QString& formXml);
    // A mouse message at form client coordinates with the MK_ key flags.
    int Mouse(UINT message, int x, int y, WPARAM keys = 0);
    int Click(int x, int y, WPARAM keys = 0);
    int Key(UINT key, Qt::KeyboardModifiers keys = Qt::NoModifier);
    CCtrlBase* Control(const QString& name) { return design->GetControlByName(name); }
    CRect Grap(const QString& name);
    QStringList SelectionNames();

    std::unique_ptr<RecordingWindow> host;
    std::unique_ptr<RecordingWindow> mainWindow;
    DesignApplication app;
    RecordingListener listener;
    IFormCtrl* form = nullptr;
    CDesignFormContainer* design = nullptr;
    CControlGrapperWnd* grapper = nullptr;

private:
    CXmlParser m_parser;
};

extern const QString kDesignForm;
