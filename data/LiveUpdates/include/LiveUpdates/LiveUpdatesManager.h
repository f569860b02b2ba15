#pragma once

#include "LiveUpdates/RealFrameworkExport.h"
#include "LiveUpdates/RealManagerProfile.h"
#include "LiveUpdates/RealTickSource.h"
#include "LiveUpdates/RealTypeTable.h"
#include "platform/SharedMemory.h"
#include "platform/Window.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <array>
#include <atomic>
#include <map>
#include <memory>
#include <mutex>

class CRealDataSource;
class CRealPacketQueue;
class QTimer;
class IApplication;
class CRecordInfo;
class IParser;
class IRealSubscriber;

// The market real-time manager: one hidden window per process ("RTUpdate", class
// "Kavra.LiveUpdates.1") registered with the LinkManager, so that the channels deliver
// every market push to it. It keeps the real-time type table, the subscriptions of the
// controls under "<type>.<key>" (the key "*" receives every record of a type), sends the
// registrations of new keys through a control's real-time parser, parses every push into
// the type record of its real type and hands it to the subscribed controls.
//
// The order-notice manager is the same manager with the profile of order notices (its
// names and codes, letter types, the account as key, no server registration and the
// order pop-up command after every notice).
//
// Everything but the tick runs on the thread that made the window; the tick runs on the
// tick source's thread, counts, and sends WM_TIMER to the window.
class KAVRA_REAL_EXPORT CLiveUpdatesManager : public QObject, public IWindowProc {
public:
    static constexpr UINT_PTR TM_CHECK_CHANNEL = 10091;
    static constexpr int kCheckTicks = 150;
    static constexpr int kRealSocket = 2;       // "Socket2.shm"
    static constexpr WPARAM kRealSocketId = 121; // the real-time socket's connection reports
    static constexpr LPARAM kConnected = -103;
    // The longest a tick waits for the window to take its WM_TIMER.
    static constexpr UINT kTickSendTimeoutMs = 1000;

    explicit CLiveUpdatesManager(CRealManagerProfile profile = CRealManagerProfile::LiveUpdates());
    ~CLiveUpdatesManager() override;
    CLiveUpdatesManager(const CLiveUpdatesManager&) = delete;
    CLiveUpdatesManager& operator=(const CLiveUpdatesManager&) = delete;

    // The process-wide manager (null before the first control library call), made and
    // initialised on demand; Shutdown destroys it (the library's unload).
    static CLiveUpdatesManager* Instance();
    static CLiveUpdatesManager* EnsureInstance();
    static void Shutdown();

    // Replaces the tick source; before Init.
    void SetTickSource(std::unique_ptr<IRealTickSource> source);
    // Makes the window, loads the type table, opens the load check, starts the ticks and
    // registers with the LinkManager. FALSE when the window cannot be made.
    BOOL Init();
    HWND GetSafeHwnd() const { return m_hWnd.load(); }
    HWND GetLinkManager() const { return m_hLinkManager; }
    UINT GetTimerId() const { return m_nTimerId.load(); }
    bool HasLoadCheck() const { return m_loadCheck.IsOpen(); }

    CRealTypeTable& Types() { return m_types; }
    const CRealManagerProfile& Profile() const { return m_profile; }
    // The application whose main window receives the order pop-up command (a profile
    // that notifies); the most recent control made in a form hands it over.
    void SetApplication(IApplication* application) { m_pApplication = application; m_nApplicationHolders = 0; }
    IApplication* GetApplication() const { return m_pApplication; }
    // A control made in a form holds its application while it lives; the manager forgets
    // the application when its last holder goes, so that a notice arriving after the
    // application was destroyed never reaches it.
    void HoldApplication(IApplication* application)
    {
        if (!application)
            return;
        if (application != m_pApplication)
            SetApplication(application);
        ++m_nApplicationHolders;
    }
    void ReleaseApplication(IApplication* application)
    {
        if (application && application == m_pApplication && --m_nApplicationHolders <= 0)
            SetApplication(nullptr);
    }

    // ---- subscriptions
    // flag 1 subscribes the control under type and key, flag 0 releases it; 1 or 0.
    int AddRegRealTime(const QString& type, const QString& key, IRealSubscriber* control, int flag);
    // Queues the registration (flag 1) or release (flag 0) of type and key for the server.
    int QueueRegistration(const QString& type, const QString& key, int flag = 1);
    // Sends the pending registrations through the control's parser (kept for the next
    // flush when it has none), each with the flag it was queued with: a queue may hold
    // registrations and releases of other controls, waiting for a parser. 1.
    int FlushRegistrations(IRealSubscriber* control, int flag);
    // Removes the control from every list and sends the releases; 1.
    int RemoveControl(IRealSubscriber* control);
    void SetChannelParser(int channel, IParser* parser);
    int ReSubscribeAll();
    // Copies the role names of the type's record into a control's own data source.
    void CopyTypeFieldNames(CRealDataSource* target, const QString& type);

    // The controls subscribed under "<type>.<key>" (empty when none), and the queue.
    QList<IRealSubscriber*> Subscribers(const QString& type, const QString& key) const;
    QStringList PendingTypes() const { return m_arrPendingTypes; }
    QStringList PendingKeys() const { return m_arrPendingKeys; }

    // ---- delivery
    // A delivered packet: local header, wire header area and body from offset 584.
    void OnRealPacket(const char* data, int length);
    // Hands on the pushes that wait, in their order, for a few milliseconds at most; asks for
    // another turn when more wait, so that the thread's event loop keeps turning.
    void TakePackets();
    void DispatchRecord(const QString& type, const QString& key, const QString& market,
                        QList<CRecordInfo*>* records, const char* body, int length);

    // The tick of the tick source (its thread).
    void OnTimerTick(UINT timerId);

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    using SubscriberList = QList<IRealSubscriber*>;

    QString PacketType(const char* data) const;
    void NotifyApplication();
    void OpenLoadCheck();
    void StartTicks();
    HWND FindLinkManager() const;
    void RegisterWithLinkManager(HWND linkManager);
    // A LinkManager window found again: registers with a new (or first) one. True when it
    // registered.
    bool CheckLinkManager();
    void OnCheckChannel();
    void OnRefresh();
    SubscriberList* ListOf(const QString& name);

    const CRealManagerProfile m_profile;
    IApplication* m_pApplication = nullptr;
    int m_nApplicationHolders = 0;
    CWindowHandle m_window;
    std::atomic<HWND> m_hWnd{0};
    HWND m_hLinkManager = 0;
    std::unique_ptr<IRealTickSource> m_pTicks;
    std::atomic<UINT> m_nTimerId{UINT(-1)};
    std::atomic<int> m_nRefreshTicks{0};
    std::atomic<int> m_nCheckTicks{0};
    CSharedMemory m_loadCheck;
    // Shared with the window's copy-data receiver, which may outlive the manager.
    std::shared_ptr<CRealPacketQueue> m_packets;
    // Takes on the rest of a burst after a slice: a timer due at once, which the event loop
    // fires after the timers that came due before it.
    std::unique_ptr<QTimer> m_pTakeRest;

    CRealTypeTable m_types;
    // Lists stay in the map once made; their addresses do not move.
    std::map<QString, std::unique_ptr<SubscriberList>> m_mapSubscriptions;
    // The same lists by name, for the look-ups of every push.
    QHash<QString, SubscriberList*> m_listsByName;
    std::recursive_mutex m_lock;
    QStringList m_arrPendingTypes;
    QStringList m_arrPendingKeys;
    QByteArray m_arrPendingServers;
    QList<int> m_arrPendingFlags;
    QHash<int, IParser*> m_mapParsers;
    // The name of each type byte a push carries, made on its first push.
    mutable std::array<QString, 256> m_wireTypeNames;
};
