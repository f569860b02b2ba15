#pragma once

#include "ShellTestSupport.h"

#include "FakeApplication.h"
#include "FakeFormCtrl.h"

#include "ScreenShell/BarScreen.h"
#include "ScreenShell/MainFrame.h"
#include "ScreenShell/MyXTPDialogBar.h"
#include "ScreenShell/QuickMenuBar.h"
#include "ScreenShell/ShellChildFrame.h"
#include "ScreenShell/ShellGlobals.h"
#include "ScreenShell/TMenu.h"

#include <QMdiArea>

#include <memory>

// Sets the frame's members that its later start-up fills.
class MainFrameTestAccess {
public:
    static void setVirtualScreen(CMainFrame& frame, int screen) { frame.m_nCurVScreen = screen; }
    static void setLockMode(CMainFrame& frame, int mode) { frame.m_nLockMode = mode; }
    static void setFontSizeStep(CMainFrame& frame, int step) { frame.m_nFontSizeStep = step; }
    static void setBoldOnly(CMainFrame& frame, int bold) { frame.m_bBoldOnly = bold; }
    // The relogin state: [0] the closing flag, [1] and [2] the two connections up.
    static int* relogin(CMainFrame& frame) { return frame.m_nRelogin; }
    static CTickerBar* tickerBar(CMainFrame& frame) { return frame.m_pTickerBar; }
    static void setMasterReloadPending(CMainFrame& frame, int pending) { frame.m_bMasterReloadPending = pending; }
    static void setQuickOrderForm(CMainFrame& frame, IFormCtrl* form) { frame.m_pQuickOrderForm = form; }
    static void setHostedForms(CMainFrame& frame, IFormCtrl* accountBar, IFormCtrl* hidden, IFormCtrl* quickOrder)
    {
        frame.m_pAcntBarForm = accountBar;
        frame.m_pHiddenForm = hidden;
        frame.m_pQuickOrderForm = quickOrder;
    }
    static void setPopups(CMainFrame& frame, IComDialog* news, IComDialog* order, IComDialog* lock)
    {
        frame.m_pNewsPopup = news;
        frame.m_pOrderPopup = order;
        frame.m_pLockDialog = lock;
    }
    // The account bar and its form, as the start-up makes them when a form is configured.
    static void setAccountBar(CMainFrame& frame, QToolBar* bar, IFormCtrl* form)
    {
        frame.m_pAcntToolBar = bar;
        frame.m_pAcntBarForm = form;
    }
    static int& accountBarVisible(CMainFrame& frame) { return frame.m_bAcntBarVisible; }
    static void setSideAndQuickBars(CMainFrame& frame, CMyXTPDialogBar* side, CQuickMenuBar* quickMenu)
    {
        frame.m_pSideToolBar = side;
        frame.m_pQuickMenuBar = quickMenu;
    }
    static int spanAllMonitors(CMainFrame& frame) { return frame.m_bSpanAllMonitors; }
    // The top menu bar: the frame's own, or one made here when the frame has none.
    static CTMenu* topMenu(CMainFrame& frame)
    {
        if (!frame.m_pTopMenu) {
            auto* menu = new CTMenu(&frame, frame.GetSafeHwnd());
            menu->InitMenu(128, 70000);
            menu->setGeometry(0, 0, 800, 36);
            menu->show();
            frame.m_pTopMenu = menu;
        }
        return frame.m_pTopMenu;
    }
    // The screen bar: the frame's own, or one made here when the frame has none.
    static CDBarScreen* screenBar(CMainFrame& frame)
    {
        if (!frame.m_pScreenBar) {
            auto* bar = new CDBarScreen(&frame, frame.GetSafeHwnd());
            bar->OnCreate();
            bar->setGeometry(0, 0, 800, 27);
            bar->show();
            frame.m_pScreenBar = bar;
        }
        return frame.m_pScreenBar;
    }
};

// A screen's frame that records what the main frame asks of it.
class FakeChildFrame : public CShellChildFrame {
public:
    int virtualScreen = 1;
    int closeLock = 0;
    bool topMost = false;
    IFormCtrl* form = nullptr;
    QString title;
    QList<int> showFrameCalls;

    int GetVirtualScreen() const override { return virtualScreen; }
    void SetVirtualScreen(int screen) override { virtualScreen = screen; }
    void ShowFrame(int command) override
    {
        showFrameCalls.append(command);
        if (command == -1)
            show();
    }
    int GetDisableStandalone() override { return closeLock; }
    bool IsAlwaysTopMost() override { return topMost; }
    IFormCtrl* GetActiveForm() override { return form; }
    QString GetDocumentTitle() override { return title; }
};

// A main frame made as the program makes it, with a fake application object.
class MainFrameTest : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        g_pApplication = &application;
        g_bScreensMaximized = false;
    }
    void TearDown() override
    {
        frame.reset();
        g_pApplication = nullptr;
        g_bScreensMaximized = false;
        ShellTest::TearDown();
    }

    CMainFrame& makeFrame()
    {
        frame = std::make_unique<CMainFrame>();
        EXPECT_TRUE(frame->LoadFrame());
        frame->resize(800, 600);
        frame->show();
        return *frame;
    }

    // A screen in the frame's MDI area, shown at a position.
    FakeChildFrame* addScreen(const QPoint& position = QPoint(20, 20))
    {
        auto* screen = new FakeChildFrame;
        screen->setWidget(new QWidget);
        frame->GetMDIClient()->addSubWindow(screen);
        screen->resize(200, 150);
        screen->move(position);
        screen->show();
        return screen;
    }

    // An installation whose forms lie in its "Form" folder (Directory / Form), with the
    // configuration memory read anew.
    void useFormFolder()
    {
        ASSERT_TRUE(install.writeFile(QStringLiteral("Data/config.xml"),
                                      R"(<?xml version="1.0" encoding="utf-8"?>
<Config><Directory><Form>Form</Form></Directory></Config>)"));
        CMemoryImpl::Reset();
    }

    LRESULT send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0)
    {
        return SendMessage(frame->GetSafeHwnd(), message, wParam, lParam);
    }

    FakeApplication application;
    std::unique_ptr<CMainFrame> frame;
};
