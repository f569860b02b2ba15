#pragma once

#include "WatchFeed/WatchData.h"
#include "WatchFeed/WatchDataLink.h"
#include "WatchFeed/WatchRecords.h"
#include "platform/Export.h"
#include "platform/WinTypes.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

class CWatchDataWnd;
class IApplication;

// The watch items of one market for the whole process: their thresholds and latest prices,
// the shared switches (monitoring, message display, sound output, sound file) and the watch
// data-source windows that show them. Evaluates the thresholds when prices arrive and
// raises alerts, opening the market's alert screen when no watch window is open. The
// market managers fill in the server side (requests, real-time, master data).
class KAVRA_EXPORT CWatchDataManager {
public:
    // The capacity of an alert buffer in UTF-16 units, terminator included; a longer text
    // gets a buffer of its own size.
    static constexpr int kAlertBufferUnits = 100;

    CWatchDataManager() = default;
    virtual ~CWatchDataManager();
    CWatchDataManager(const CWatchDataManager&) = delete;
    CWatchDataManager& operator=(const CWatchDataManager&) = delete;

    // ---- the server side, empty in the base
    virtual void OnReceiveTr(const char* data, int length);
    virtual void OnReceiveReal(const char* data, int length);
    // The flush notice to every window (after each real-time pass of the hub).
    virtual void FlushUpdates();
    // Makes the data window under the main window and finds the application object.
    virtual void Initialize();
    virtual void RequestPrice(const QString& marketKey, const QString& code, const QString& realCode);
    virtual void RequestQuote(const QString& marketKey, const QString& code, const QString& realCode);
    virtual void RegisterReal(const QString& realCode);
    virtual void UnregisterReal(const QString& realCode);
    // The real-time key, market key and price decimals of a code; false (outputs untouched)
    // when the master data has no usable row.
    virtual bool LookupMaster(const QString& code, QString& realCode, QString& marketKey, QString& priceDecimals);
    virtual QString GetAlertScreen();

    // ---- windows
    void AddWindow(HWND window);
    void RemoveWindow(HWND window);
    const QList<HWND>& Windows() const { return m_arrWnd; }

    // ---- items
    // 1: the item is new and the list owns it. 0: the code was listed, the listed item took
    // the new settings and the caller deletes its item.
    int AddItem(const QString& code, CWatchData* item);
    int DeleteItem(const QString& code);
    int ToggleItem(const QString& code);
    // Sets the current price ("price") or quantity ("qty") of the first item and checks its
    // alert; nothing on an empty list.
    void SetTestValue(const QString& name, const QString& value);
    CWatchDataList& Items() { return m_listData; }
    // The item's index through its real-time key; -1 without one.
    int RealIndex(const QString& realCode) const { return m_mapRealIndex.value(realCode, -1); }

    // ---- switches
    QString GetSoundFile() const { return m_strSoundFile; }

    // ---- notices to the windows
    void NotifyStatus(int kind, HWND exceptWnd);
    void NotifyUpdate(int index, int kind);
    void RaiseAlert(int index, const QString& text);
    void CheckAlert(CWatchData* item, int index);
    bool IsAnyChecked() const;
    void RebuildRealIndex();

    static int ToInt(const QString& text);
    static double ToDouble(const QString& text);

    // The data window's requests go through the link; a test hands its own (null: none).
    void SetDataLink(IWatchDataLink* link) { m_pLink = link; }
    IWatchDataLink* DataLink() const { return m_pLink; }
    void SetApplication(IApplication* app) { m_pApp = app; }
    IApplication* Application() const { return m_pApp; }

    int m_bWatch = 0;
    int m_bShowMessage = 1;
    int m_bPlaySound = 1;
    QString m_strSoundFile;
    int m_bBroadcastAlert = 0;

protected:
    // Sends one notice to every listed window but `except`; windows that answer 0 leave.
    void SendToWindows(UINT message, WPARAM wParam, LPARAM lParam, HWND except);
    // Monitoring ends by itself when no item is checked any more.
    void StopWatchWhenNoneChecked();
    // The market managers' receive paths. A first response stores its fields in the item
    // of its code and gives the item (null when the code is not listed).
    CWatchData* StoreResponse(CWatchRecords::Layout layout, const char* data, int length);
    // The last first response of an item: stored, the insert notice, real-time registered.
    void OnRecvLastResponse(CWatchRecords::Layout layout, const char* data, int length);
    // A real-time record of a mapped key: stored, the update notice, the alert check.
    void OnRealRecord(CWatchRecords::Layout layout, const char* data, int length);
    // A request through the data window; nothing without one.
    void SendRequest(int server, const QString& trCode, const QByteArray& record);
    // Registers (or releases) the key for both real types through the data window.
    void RegisterTypes(const QString& tradeType, const QString& quoteType, const QString& realCode, bool on);
    // The first row of a bound master query when it has three columns.
    bool QueryMasterRow(const QString& sql, const QVariantList& values, QStringList& row);

    QList<HWND> m_arrWnd;
    CWatchDataList m_listData;
    CWatchDataWnd* m_pDataWnd = nullptr;
    QHash<QString, int> m_mapRealIndex;
    IApplication* m_pApp = nullptr;
    IWatchDataLink* m_pLink = nullptr;
    HWND m_hMainWnd = 0;
};

// The process's two managers, made and initialised on first use and deleted when the
// library unloads.
KAVRA_EXPORT CWatchDataManager* GetDomManager();
KAVRA_EXPORT CWatchDataManager* GetGlbManager();
