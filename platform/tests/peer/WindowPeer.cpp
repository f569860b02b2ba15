// A small program that tests start to play the other side of cross-process messages.
// Usage: PlatformTestPeer <title> [--shm <name> <value>] [--tree]
// With --tree it also prints "TREE <deep> <shallow>": two windows of class "Peer.Target"
// below its window, the first inside a panel added before the second.
// It publishes a window with the given title, prints "READY <handle>" and then serves:
//   WM_USER+10: returns wParam + lParam
//   WM_USER+11: posts WM_USER+12 (wParam = lParam) back to the window in wParam
//   WM_USER+13: sleeps lParam milliseconds, returns 13
//   WM_COPYDATA: returns the sum of the bytes + dwData * 1000; with dwData 123 it first
//                sends message 1225 (wParam 42) to the sender window in wParam and adds
//                what that returned times 1000000
//   WM_USER+14: replies with WM_COPYDATA to the window in wParam carrying "pong"
//   WM_USER+15: makes a window that takes copy-data at once (answer 77) and returns its
//               handle; it counts the copy-data it takes, each a decimal number, and the
//               numbers that did not rise
//   WM_USER+16: with wParam 0 the count, 1 the last number, 2 the numbers that did not rise
//   WM_USER+17: destroys that window
//   WM_CLOSE:   quits
#include "platform/SharedMemory.h"
#include "platform/Window.h"

#include "platform/CopyDataReceiver.h"

#include <QCoreApplication>

#include <sys/prctl.h>

#include <csignal>

#include <cstdio>
#include <atomic>
#include <cstring>
#include <memory>
#include <thread>

int main(int argc, char** argv)
{
    // Never outlive the test that started us.
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    QCoreApplication app(argc, argv);
    if (argc < 2)
        return 2;
    CSharedMemory shm;
    if (argc >= 5 && std::strcmp(argv[2], "--shm") == 0) {
        if (!shm.Create(QString::fromLocal8Bit(argv[3]), 256))
            return 3;
        std::snprintf(static_cast<char*>(shm.Data()), 256, "%s", argv[4]);
    }
    // What the at-once window took, on the threads that brought it.
    std::atomic<long> takenCount{0}, takenLast{0}, notRising{0};
    std::unique_ptr<CMessageWindow> atOnce;
    CMessageWindow window;
    window.SetHandler([&](UINT msg, WPARAM w, LPARAM l) -> LRESULT {
        switch (msg) {
        case WM_USER + 15:
            atOnce = std::make_unique<CMessageWindow>();
            SetCopyDataReceiver(atOnce->GetSafeHwnd(), 77, [&](HWND, const COPYDATASTRUCT* cds) {
                const long number = QByteArray(static_cast<const char*>(cds->lpData), int(cds->cbData)).toLong();
                if (number <= takenLast.load())
                    ++notRising;
                takenLast = number;
                ++takenCount;
            });
            return LRESULT(atOnce->GetSafeHwnd());
        case WM_USER + 16:
            return w == 0 ? takenCount.load() : w == 1 ? takenLast.load() : notRising.load();
        case WM_USER + 17:
            atOnce.reset();
            return 1;
        case WM_USER + 10:
            return LRESULT(w) + l;
        case WM_USER + 11:
            PostMessage(HWND(w), WM_USER + 12, WPARAM(l), 0);
            return 1;
        case WM_USER + 13:
            std::this_thread::sleep_for(std::chrono::milliseconds(l));
            return 13;
        case WM_USER + 14: {
            QByteArray pong("pong");
            COPYDATASTRUCT cds{7, DWORD(pong.size()), pong.data()};
            return SendMessage(HWND(w), WM_COPYDATA, window.GetSafeHwnd(), LPARAM(&cds));
        }
        case WM_COPYDATA: {
            const auto* cds = reinterpret_cast<const COPYDATASTRUCT*>(l);
            LRESULT sum = 0;
            for (DWORD i = 0; i < cds->cbData; ++i)
                sum += static_cast<const unsigned char*>(cds->lpData)[i];
            LRESULT back = 0;
            if (cds->dwData == 123)
                back = SendMessage(HWND(w), 1225, 42, 0);
            return sum + LRESULT(cds->dwData) * 1000 + back * 1000000;
        }
        case WM_CLOSE:
            QCoreApplication::quit();
            return 0;
        default:
            return DefWindowProc(window.GetSafeHwnd(), msg, w, l);
        }
    });
    SetWindowText(window.GetSafeHwnd(), QString::fromLocal8Bit(argv[1]));
    if (std::strcmp(argv[argc - 1], "--tree") == 0) {
        auto* panel = new CMessageWindow({}, {}, QStringLiteral("Peer.Panel"), &window);
        auto* deep = new CMessageWindow({}, {}, QStringLiteral("Peer.Target"), panel);
        auto* shallow = new CMessageWindow({}, {}, QStringLiteral("Peer.Target"), &window);
        std::printf("TREE %u %u\n", deep->GetSafeHwnd(), shallow->GetSafeHwnd());
    }
    std::printf("READY %u\n", window.GetSafeHwnd());
    std::fflush(stdout);
    return app.exec();
}
