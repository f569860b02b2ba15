#pragma once

#include <QString>

// Where the release builder reports its progress: a line at a level (0 detail, 1 error,
// 3 progress and completion), and the emptying of the list before a build.
class CBundleLog {
public:
    virtual void AddLog(int level, const QString& text) = 0;
    virtual void ClearLog() = 0;

protected:
    ~CBundleLog() = default;
};
