/*
 * Puts a real chart frame inside a real control and a recording host window, so tests can run
 * chart commands and see what the host is told. The constructor shows the host and makes the
 * folders; SetUp then builds the frame for screen 0501 through MakeFrame, which a test can call
 * again for another screen. Notices come back through CommandHost, which notes them before
 * RecordingWindow handles them.
 */
#pragma once

// A real chart control (no window of its own) holding one real frame inside a host window
// that records its notices and, like a screen, adds its link items to context menus.

#include "ChartManager.h"
#include "ChartWnd.h"
#include "RecordingWindow.h"

#include "ChartHost/ChartCtrl.h"
#include "ChartHost/ChartHostTypes.h"

#include "ChartPaint/BasicBlock.h"

#include "ChartKernel/ChartMessages.h"

#include "platform/WinStyles.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QTemporaryDir>

#include <memory>

class CommandHost : public RecordingWindow {
public:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_CHART_HOST_NOTIFY) {
            const int code = int(LOWORD(DWORD(wParam)));
            codes.append(code);
            // lParam points at the sender's record, so a copy is kept for reading after the
            // message has returned.
            if ((code == CHART_HOST_FORM_LINK || code == CHART_HOST_NEWS_SCREEN) && lParam)
                links.append(*reinterpret_cast<const tagFormLinkInfo*>(lParam));
            // The callback runs inside the message, so its items are in the menu by the time the
            // sender gets control back.
            if (code == CHART_HOST_CONTEXT_MENU && lParam && addToMenu)
                addToMenu(reinterpret_cast<QMenu*>(lParam));
        }
        return RecordingWindow::WindowProc(message, wParam, lParam);
    }
    QList<int> codes;
    QList<tagFormLinkInfo> links;
    std::function<void(QMenu*)> addToMenu;
};

class ChartCommandFixture : public ::testing::Test {
protected:
    ChartCommandFixture()
    {
        host.resize(400, 300);
        control.setParent(&host);
        control.resize(400, 300);
        host.show();
        // The user folder goes to the frame with backslashes, while UserFile builds the same
        // folder with forward slashes for the tests' own file access.
        user = QString(folders.path() + QStringLiteral("/User")).replace(QLatin1Char('/'), QLatin1Char('\\'));
        QDir(folders.path()).mkpath(QStringLiteral("Sys"));
        QDir(folders.path()).mkpath(QStringLiteral("User/Local0501/Save"));
    }
    void SetUp() override { MakeFrame(QStringLiteral("0501")); }
    void MakeFrame(const QString& screen)
    {
        // The old frame must go first, because the new one takes the same parent and the same id
        // 100.
        frame.reset();
        frame = std::make_unique<CChartManager>();
        ASSERT_TRUE(frame->Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 200), &control, 100, ChartFrameOwner::Chart));
        frame->CreateDlgBars(&control, 0);
        frame->InitChartManager(folders.path() + QStringLiteral("/Sys"), user, screen, -1);
        wnd = frame->GetChartWindow();
        pane = wnd->GetBasicBlock();
        // Notices sent while the frame was being made are dropped, so a test starts with an empty
        // code list.
        host.codes.clear();
    }
    QString UserFile(const QString& name) const { return folders.path() + QStringLiteral("/User/") + name; }
    // The texts of a menu's items in order ("-" a separator, a popup by its title).
    static QStringList Texts(const QMenu* menu)
    {
        QStringList texts;
        for (const QAction* action : menu->actions())
            texts.append(action->isSeparator() ? QStringLiteral("-") : action->text());
        return texts;
    }
    static int CountId(const QMenu* menu, int id)
    {
        int n = 0;
        // An action without data reads as 0, so asking for id 0 would also count items that carry
        // no id.
        for (const QAction* action : menu->actions())
            n += !action->isSeparator() && !action->menu() && action->data().toInt() == id;
        return n;
    }

    // Members are destroyed in reverse order: the frame first, then the control, the host and last
    // the folders they use.
    QTemporaryDir folders;
    QString user;
    CommandHost host;
    CChartCtrl control;
    std::unique_ptr<CChartManager> frame;
    CChartWnd* wnd = nullptr;
    CBasicBlock* pane = nullptr;
};
