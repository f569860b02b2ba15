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

    void AddLog(int level, const QString& text) override;
    void ClearLog() override;

private:
    CXListBox* m_list;
    bool m_allMessages = true;
};
