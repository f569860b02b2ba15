#pragma once

// The message spy of the tests: a real window with a handle. Header only, and it needs only
// the platform, so that tests of any layer can use it (the KavraRecordingWindow target).

#include "platform/Window.h"

#include <QList>
#include <QWidget>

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
    // The handle goes before the record does: a child destroyed with the window (an editor
    // that reports losing the focus) may still send to it.
    ~RecordingWindow() override { UnregisterWindow(hwnd); }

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
