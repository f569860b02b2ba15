// The manager's data window hands the hub's responses, records and pass ends to its
// manager, and answers 0 without a manager or without data.
#include "WatchFeed/WatchDataManager.h"
#include "WatchFeed/WatchDataWnd.h"
#include "platform/MessageBox.h"

#include <gtest/gtest.h>

#include <QWidget>

namespace {

class RecordingManager : public CWatchDataManager {
public:
    void OnReceiveTr(const char* data, int length) override { calls << "tr " + QString::fromLatin1(data, length); }
    void OnReceiveReal(const char* data, int length) override
    {
        calls << "real " + QString::fromLatin1(data, length);
    }
    void FlushUpdates() override { calls << QStringLiteral("flush"); }
    QStringList calls;
};

TEST(WatchDataWnd, HubDeliveriesReachTheManager)
{
    const MessageBoxHook previous = SetMessageBoxHook([](QWidget*, const QString&, const QString&, UINT) { return IDOK; });
    RecordingManager manager;
    // The hub's window is a child of a window with a handle.
    struct Parent : QWidget, IWindowProc {
        LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
        {
            return DefWindowProc(handle.Get(), message, wParam, lParam);
        }
        CWindowHandle handle;
    } parent;
    parent.handle.Create(&parent, &parent);
    CWatchDataWnd window;
    ASSERT_EQ(window.Create(parent.handle.Get(), nullptr, 0), 1);
    const HWND handle = window.GetHwnd();
    ASSERT_TRUE(handle);
    const QByteArray data("ANSWER");

    // Without a manager nothing is taken.
    EXPECT_EQ(SendMessage(handle, WM_HUB_RQ_DATA, WPARAM(data.constData()), data.size()), 0);
    EXPECT_EQ(SendMessage(handle, WM_HUB_REAL_END, 0, 0), 0);

    window.SetManager(&manager);
    EXPECT_EQ(SendMessage(handle, WM_HUB_RQ_DATA, WPARAM(data.constData()), data.size()), 1);
    EXPECT_EQ(SendMessage(handle, WM_HUB_REAL_DATA, WPARAM(data.constData()), 3), 1);
    EXPECT_EQ(SendMessage(handle, WM_HUB_REAL_DATA, 0, 3), 0);
    EXPECT_EQ(SendMessage(handle, WM_HUB_REAL_END, 0, 0), 1);
    EXPECT_EQ(manager.calls, (QStringList{"tr ANSWER", "real ANS", "flush"}));
    window.SetManager(nullptr);
    SetMessageBoxHook(previous);
}

} // namespace
