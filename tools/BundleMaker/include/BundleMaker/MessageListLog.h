#pragma once

#include "BundleMaker/BundleLog.h"

class CXListBox;

// AddLog of the builder's window on its message list: detail lines (level 0) only while
// "All Messages" is on, the list emptied when it holds 5000 lines, and the window's
// events handled after each line so that it keeps painting during a long build.
class CMessageListLog : public CBundleLog {
public:
    static constexpr int kMaxLines = 5000;

    explicit CMessageListLog(CXListBox* list) : m_list(list) {}

    void SetAllMessages(bool on) { m_allMessages = on; }
    bool AllMessages() const { return m_allMessages; }
    // Off for lines that arrive queued from a worker thread: the window's own event loop
    // is running then, and handling events inside each line would nest the next lines.
    void SetDispatchEvents(bool on) { m_dispatchEvents = on; }

    void AddLog(int level, const QString& text) override;
    void ClearLog() override;

private:
    CXListBox* m_list;
    bool m_allMessages = true;
    bool m_dispatchEvents = true;
};
