#pragma once

#include "ChannelHost.h"
#include "ClientTable.h"
#include "LinkWorkers.h"
#include "SimpleTray.h"

#include "platform/Window.h"

#include <QDialog>
#include <QMap>

#include <memory>

class QAction;
class QListWidget;
class QMenu;
class QPushButton;

// The LinkManager's window: a hidden dialog found by its title. It hosts the channel
// plug-ins, keeps the table of client windows and routes the link-manager messages
// between them; its status list shows what passes.
class CLinkManagerDlg : public QDialog, public IWindowProc {
public:
    // Commands answered by the window.
    static constexpr WORD ID_REMOTE_ASSIST = 32774;
    static constexpr WORD ID_REAL_DUMP = 32775;
    static constexpr WORD ID_EXIT = 32776;
    static constexpr WORD ID_SIMULATION = 32778;
    static constexpr WPARAM IDM_ABOUTBOX = 16;
    static constexpr int kStatusListLimit = 2000;

    explicit CLinkManagerDlg(const QString& title);
    ~CLinkManagerDlg() override;

    // Initialisation, plug-in loading and the workers.
    void Start();
    // Destroys the window: the workers end, the plug-ins are destroyed, the modules freed.
    void Destroy();

    HWND GetSafeHwnd() const { return m_hWnd; }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // The log file of this process: "C:\Temp\<main folder>_comm.log", the main folder with
    // every ":" and folder separator made "_".
    static QString LogFilePath();

protected:
    void setVisible(bool visible) override;
    void closeEvent(QCloseEvent* event) override;
    void accept() override;
    void reject() override;

private:
    void BuildControls();
    void LoadPlugIns();

    LRESULT OnCopyData(HWND sender, const COPYDATASTRUCT* data);
    LRESULT ForwardPacket(HWND sender, const COPYDATASTRUCT* data);
    LRESULT ForwardCertInfo(const COPYDATASTRUCT* data);
    LRESULT PostToChannelOf(const COPYDATASTRUCT* data);
    LRESULT SendToNetChannel(WPARAM wParam, LPARAM code, bool* found);
    void RelayToClients(const COPYDATASTRUCT* data);
    bool FromRegisteredClient(DWORD code) const;

    void OnRegisterClient(WPARAM logMode, HWND client);
    void OnConnState(WPARAM socketId, LPARAM state);
    void OnShutdown();
    void OnCommand(WORD command);
    void OnTrayNotify(LPARAM mouseMessage);
    void OnDestroy();
    LRESULT OnSetText(LPARAM text);

    void InsertStatusTop(const QString& text);
    void AppendStatus(const QString& text);
    // Sends a message to every client that is still a window; removes the others, and
    // with dropOnZero those that answer 0.
    void SendToClients(UINT message, WPARAM wParam, LPARAM lParam, bool dropOnZero, const char* what);

    QString m_title;
    HWND m_hWnd = 0;
    ClientTable m_clients;
    QMenu* m_popupMenu = nullptr;
    QAction* m_simulationItem = nullptr;
    QAction* m_dumpItem = nullptr;
    ChannelHost m_channels;
    QMap<DWORD, DWORD> m_states;
    std::unique_ptr<CSimpleTray> m_tray;
    bool m_hidden = true;
    bool m_dump = false;
    bool m_simulation = false;
    bool m_statusListEnabled = false;
    bool m_destroyed = false;
    std::unique_ptr<LinkWorkers> m_workers;
    QListWidget* m_packetList = nullptr;
    QListWidget* m_statusList = nullptr;
    QPushButton* m_okButton = nullptr;
};
