#pragma once

#include <QString>

// What the update engine needs of the updater's window: status lines, progress, the
// user's answers and the dispatching of its events while a transfer runs.
class IPatchAgentOwner {
public:
    virtual void AddStatusLine(const QString& text) = 0;
    virtual void SetFileCount(int count) = 0;
    virtual void SetCurrentFile(const QString& relativePath) = 0;
    virtual void SetFileProgress(int done) = 0;
    virtual void SetGroups(int current, int count) = 0;
    // The window's own cancel flag (its Cancel command was given).
    virtual bool CancelRequested() const = 0;
    // The Retry / Skip box for an error code: true for Retry.
    virtual bool AskRetry(int code) = 0;
    // A plain message box.
    virtual void ShowMessage(const QString& text) = 0;
    // Handles the window's waiting events, so that it paints and can be closed.
    virtual void DispatchEvents() = 0;

protected:
    ~IPatchAgentOwner() = default;
};
