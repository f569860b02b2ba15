#pragma once

#include "LinkManagerPeer.h"
#include "ShellTestSupport.h"

#include "FakeScript.h"
#include "LogCapture.h"

#include "CommonKit/TypeImpl.h"

#include "ScreenShell/MainFrame.h"
#include "ScreenShell/ShellGlobals.h"

#include <QTest>

#include <memory>

// The frame's members that its start-up, timers and close use.
class MainFrameLifeAccess {
public:
    static int& confirmClose(CMainFrame& frame) { return frame.m_bConfirmClose; }
    static int& linkTimerState(CMainFrame& frame) { return frame.m_nMMTimerState; }
    static UINT_PTR& linkWatchTimer(CMainFrame& frame) { return frame.m_nLinkWatchTimer; }
    static int& themeNo(CMainFrame& frame) { return frame.m_nThemeNo; }
    static int& menuLoaded(CMainFrame& frame) { return frame.m_bMenuLoaded; }
    static int& marketChange(CMainFrame& frame) { return frame.m_nMarketChange; }
};

// A main frame made as the program makes it, with an application object that records the
// calls of the start-up and the close.
class FrameLifeTest : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        g_pApplication = &application;
    }
    void TearDown() override
    {
        frame.reset();
        scriptObject.SetScript(nullptr);
        g_pApplication = nullptr;
        ShellTest::TearDown();
    }

    // Makes and shows the frame; false when its creation failed.
    bool makeFrame()
    {
        frame = std::make_unique<CMainFrame>();
        if (!frame->LoadFrame())
            return false;
        frame->resize(800, 600);
        frame->show();
        return true;
    }

    LRESULT send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0)
    {
        return SendMessage(frame->GetSafeHwnd(), message, wParam, lParam);
    }

    // Runs the event loop until the condition holds (at most five seconds).
    static bool waitFor(const std::function<bool()>& condition) { return QTest::qWaitFor(condition, 5000); }

    // The application's "Application" object of the Python engine runs in a fake engine.
    void useApplicationScript()
    {
        scriptObject.SetName(QStringLiteral("Application"));
        scriptObject.SetScript(&script);
        application.applicationObject = &scriptObject;
    }

    RecordingApplication application;
    FakeScript script;
    CTypeImpl scriptObject;
    std::unique_ptr<CMainFrame> frame;
};
