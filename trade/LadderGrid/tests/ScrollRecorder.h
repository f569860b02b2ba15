/*
 * Keeps scroll messages in the order they arrive, so that a test can compare the sequence with the
 * one it expects. WindowProc stores the raw parameters and ignores other messages; codes and
 * positions are unpacked only when asked for.
 */
#pragma once

#include "LadderGrid/ScrollBarMessages.h"
#include "platform/Window.h"

#include <QWidget>

#include <vector>

// A parent window that records the scroll notifications it is sent.
class ScrollRecorder : public QWidget, public IWindowProc {
public:
    struct Message {
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
        int code() const { return int(wParam & 0xFFFF); }
        // The high word is read as a signed 16-bit value: 0xFFFF gives -1, and a position above
        // 32767 comes back negative.
        int position() const { return int(short(HIWORD(DWORD(wParam)))); }
    };

    ScrollRecorder()
    {
        resize(300, 300);
        m_hWnd.Create(this, this);
    }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_VSCROLL || message == WM_HSCROLL)
            messages.push_back({message, wParam, lParam});
        return 0;
    }

    // The codes received, the 0x8000 mark removed.
    std::vector<int> Codes() const
    {
        std::vector<int> codes;
        for (const Message& m : messages)
            codes.push_back(m.code() & 0x7FFF);
        return codes;
    }

    HWND Handle() const { return m_hWnd.Get(); }
    void DropHandle() { m_hWnd.Reset(); }

    std::vector<Message> messages;

private:
    CWindowHandle m_hWnd;
};
