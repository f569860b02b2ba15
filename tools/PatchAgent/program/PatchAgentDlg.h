#pragma once

#include "PatchAgent/PatchAgentOwner.h"
#include "PatchAgent/UpdateEngine.h"
#include "PatchAgentWords.h"

#include "ReleaseTables/UpdateServerList.h"
#include "platform/Window.h"

#include <QPoint>
#include <QWidget>

class QListWidget;
class QPushButton;

// The updater's window: borderless, painted (title strip, group and file lines with their
// bars), a status list and a close button. Titled "PatchAgent" ("PatchAgentD" for the
// designer) so that the Launcher finds it. It runs the update as soon as it is shown and
// then starts the terminal, or the Launcher when a restart is needed.
class CPatchAgentDlg : public QWidget, public IPatchAgentOwner, public IWindowProc {
public:
    CPatchAgentDlg(const QString& rootFolder, PatchAgentWords words);
    ~CPatchAgentDlg() override;

    // IPatchAgentOwner
    void AddStatusLine(const QString& text) override;
    void SetFileCount(int count) override;
    void SetCurrentFile(const QString& relativePath) override;
    void SetFileProgress(int done) override;
    void SetGroups(int current, int count) override;
    bool CancelRequested() const override { return m_cancel; }
    bool AskRetry(int code) override;
    void ShowMessage(const QString& text) override;
    void DispatchEvents() override;

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // The exit code: 0 after the terminal (or the Launcher) was started, 1 otherwise.
    int Result() const { return m_result; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void LoadServerList();
    void CreateDataFolders();
    void StartUpdate();
    bool TerminalRunning() const;
    void StartTerminal();
    void RequestRemoteSupport();
    void Finish();

    QString m_root;
    PatchAgentWords m_words;
    CPatchAgentImpl m_engine;
    CUpdateServerList m_servers;
    int m_serverIndex = -1;
    HWND m_hWnd = 0;
    QListWidget* m_status = nullptr;
    QPushButton* m_closeButton = nullptr;
    QPushButton* m_supportButton = nullptr;
    QString m_currentFile;
    int m_groupCount = 0;
    int m_currentGroup = 0;
    int m_fileCount = 0;
    int m_fileProgress = 0;
    bool m_cancel = false;
    bool m_closing = false;
    bool m_dragging = false;
    QPoint m_dragStart;
    int m_result = 1;
};
