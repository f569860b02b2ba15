#pragma once

#include "ChartKernel/CrystalEditWnd.h"
#include "ChartKernel/CrystalTextBuffer.h"

#include "RecordingWindow.h"

#include "platform/WinStyles.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTest>

// The edit window's parent: records every notification with the text the window held when
// it was sent, and EN_CHANGE; answers the movement notification (256) with moveAnswer.
class NotifyParent : public RecordingWindow {
public:
    struct Note {
        UINT code;
        int a;
        int b;
        QString textThen;
    };

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        RecordingWindow::WindowProc(message, wParam, lParam);
        if (message == WM_NOTIFY) {
            const auto* record = reinterpret_cast<const NMEDITWND*>(lParam);
            notes.append({record->hdr.code, record->a, record->b, editor ? editor->GetEditText() : QString()});
            return record->hdr.code == EWN_MOVE_KEY ? moveAnswer : 0;
        }
        if (message == WM_COMMAND && HIWORD(wParam) == EN_CHANGE)
            notes.append({EN_CHANGE, LOWORD(wParam), 0, editor ? editor->GetEditText() : QString()});
        return 0;
    }
    QList<UINT> Codes() const
    {
        QList<UINT> codes;
        for (const Note& note : notes)
            codes << note.code;
        return codes;
    }

    CCrystalEditWnd* editor = nullptr;
    LRESULT moveAnswer = 1;
    QList<Note> notes;
};

// An edit window with its own buffer, and the drag steps of its own text open to the tests.
class TestEditWnd : public CCrystalEditWnd {
public:
    explicit TestEditWnd(QWidget* parent = nullptr) : CCrystalEditWnd(parent)
    {
        m_buffer.InitNew();
        AttachToBuffer();
        resize(400, 200);
    }
    ~TestEditWnd() override { DetachFromBuffer(); }
    using CCrystalEditWnd::BeginOwnDrag;
    using CCrystalEditWnd::EndOwnDrag;

protected:
    CCrystalTextBuffer* LocateTextBuffer() override { return &m_buffer; }

private:
    CCrystalTextBuffer m_buffer;
};

// A key press and release as the keyboard sends them.
inline void PressKey(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                     const QString& text = QString(), bool repeat = false)
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text, repeat);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text, repeat);
    QApplication::sendEvent(widget, &release);
}

inline void TypeText(QWidget* widget, const QString& text)
{
    for (const QChar c : text)
        QTest::keyClick(widget, c.toLatin1());
}
