#pragma once

#include "FormControls/CtrlBindableBase.h"
#include "LiveDataHub/OpenDataRecords.h"
#include "LiveDataHub/RealMapHandle.h"
#include "platform/Export.h"
#include "platform/Modules.h"
#include "platform/Window.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QString>
#include <QStringList>

class CLiveUpdatesImpl;
class CQuorixNetDataSourceImpl;
class QWidget;

// Sent to the window that asked for a TR response: wParam the response data, lParam its length.
constexpr UINT WM_HUB_RQ_DATA = WM_USER + 4;
// Sent to each window registered for a record: wParam the record body, lParam its length.
constexpr UINT WM_HUB_REAL_DATA = WM_USER + 5;
// Sent once to each window that received records of a queued pass; both parameters 0.
constexpr UINT WM_HUB_REAL_END = WM_USER + 6;

// The data hub. A screen component (a ladder, a trade or watch control, a shell window)
// makes its own hub, creates it under a window of its own and from then on sends TR and
// file requests through it and registers its windows for real-time records and order
// notices. The hub owns a network data source and the market and order real-time
// controls, made and destroyed by their own libraries (looked up in the hub's own folder)
// and linked back to the hub, so that responses and records reach the hub and not form
// bindings. Everything is delivered with SendMessage: a receiver runs inside the hub's
// call and may ask, while it handles the message, which request, real type and key the
// data belongs to. The data pointers are valid only while the message is handled. The
// fixed-layout decoders (ParsingSISE17 ...) come with the hub for its users.
//
// All calls run on the user-interface thread.
class KAVRA_EXPORT COpenDataWnd : public CCtrlBindableBase, public COpenDataRecords, public IWindowProc {
public:
    COpenDataWnd();
    // Destroys the three data sources through their libraries and unloads them.
    ~COpenDataWnd() override;
    COpenDataWnd(const COpenDataWnd&) = delete;
    COpenDataWnd& operator=(const COpenDataWnd&) = delete;

    // ---- control base operations replaced
    // Makes the hub's hidden window under parent and the three data sources; 0 (with a
    // message box) when the window cannot be made, else 1, also when a data source is
    // missing. The third argument is not used.
    int Create(HWND parent, IFormCtrl* form, int id) override;
    // Delivers the TR response that the query source has just received.
    int Update() override;
    // Takes one record from a real-time control: delivered at once or queued by its type.
    // kind is not used.
    void LiveUpdates(int kind, const char* record, int length) override;
    // Delivers the queue, then WM_HUB_REAL_END once to every window that got records.
    void RealTimeProc() override;

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    int OnCreate();
    void OnDestroy();

    // ---- requests
    // Sends one TR request; its sequence number, -1 without a query source.
    int DoRequest(HWND owner, int server, const char* trCode, const char* data, int length, const char* extra,
                  const char* clientArea);
    // Asks for a file; its sequence number, -1 without a query source. The second
    // argument is not used.
    int GetFile(HWND owner, int server, const char* remoteName, const char* localPath);
    int GetReceiveRQSeq() const { return m_nRecvRQSeq; }
    // The TR code of the response being delivered; empty outside WM_HUB_RQ_DATA.
    QString GetReceiveRQTrCode();
    // The non-empty TR codes of the pending requests; 0 (out empty) when none is pending.
    int GetTrCodeArray(QStringList& out);
    // The query source's user area, right-aligned in 20 characters; empty without a query
    // source.
    QString GetRQUserArea();
    // "-1:" and the error text when the last result's code is -1, else its type letter
    // and code ("%c%05d"); empty without a query source.
    QString GetErrorCode();
    QString GetNextKey();

    // ---- real-time registration (market records and order notices)
    void DoRegister(HWND wnd, const char* type, const char* key, int flush);
    void DoUnRegister(HWND wnd, const char* type, const char* key, int flush);
    void DoRegisterOrder(HWND wnd, const char* type, const char* key, int flush);
    void DoUnRegisterOrder(HWND wnd, const char* type, const char* key, int flush);
    // Releases the window from every name that contains part.
    void DoUnRegisterTr(HWND wnd, const char* part, int flush);
    void DoUnRegisterAll(HWND wnd, int flush);
    // Like DoUnRegisterAll, but sends one release per real type (flush on its last key).
    void DoUnRegisterAllORVANE(HWND wnd);
    // 0 deliver at once, 1 queue every record until the next pass, 2 queue and deliver
    // only the latest record of each name.
    void SetRealProcType(const QString& type, int mode);
    int GetRealProcType(const QString& type) const;
    QString GetReceiveRTTrCode() const { return m_strRTTrCode; }
    QString GetReceiveRTKey() const { return m_strRTKey; }
    QString GetRTUserArea() const { return m_strRTUserArea; }

protected:
    // Deletes every registration and queued body and empties the request maps, the
    // registrations, the queue, the delivery modes and the latest entries.
    void ClearAll();
    // Sets the options of the next request on the query source; the sequence number, -1
    // without a query source.
    int InitDataSource(const QString& trCode, int server, const char* clientArea);
    // The next sequence number: 0, 1, ..., 128 and round.
    int IncSeq();
    QString GetMapTrCode(int seq) const { return m_mapRQTrCode.value(seq); }

    // TRUE when the name had no window before the call.
    BOOL AddRealHandle(HWND wnd, const QString& type, const QString& key);
    // FALSE for an unknown name; else TRUE when the name has no window left.
    BOOL DelRealHandle(HWND wnd, const QString& type, const QString& key);
    // Removes the window from every name; reports each name left without windows.
    void DelRealHandleAll(HWND wnd, QStringList& types, QStringList& keys);
    // The types whose registrations the servers send without being asked.
    BOOL IsAutoReg(const QString& type) const;
    // Sends data to the windows of the type's wildcard name.
    void ProcNotify(const QString& type, const char* data, int length);
    void SetRTUserArea(const QString& text) { m_strRTUserArea = text; }

    CQuorixNetDataSourceImpl* GetQueryDataCtrl() const { return m_pQueryDataCtrl; }
    CLiveUpdatesImpl* GetRealDataCtrl() const { return m_pRealDataCtrl; }
    CLiveUpdatesImpl* GetLiveOrdersCtrl() const { return m_pLiveOrdersCtrl; }

    // The folder the data-source libraries are loaded from: the hub library's own.
    virtual QString GetModuleFolder() const;

    int m_nSeq = 0;
    int m_nRecvRQSeq = 0;
    QString m_strRTTrCode;
    QString m_strRTKey;
    QString m_strRTUserArea;
    CQuorixNetDataSourceImpl* m_pQueryDataCtrl = nullptr;
    CLiveUpdatesImpl* m_pRealDataCtrl = nullptr;
    CLiveUpdatesImpl* m_pLiveOrdersCtrl = nullptr;
    HMODULE m_hQueryModule = nullptr;
    HMODULE m_hRealModule = nullptr;
    HMODULE m_hOrdersModule = nullptr;
    QMap<int, QString> m_mapRQTrCode;
    QMap<int, HWND> m_mapRQWnd;
    QMap<QString, CRealMapHandle*> m_mapRealHandle;
    QStringList m_arrQueueName;
    QList<char*> m_arrQueueData;
    QList<int> m_arrQueueLength;
    QMap<QString, int> m_mapRealProcType;
    QMap<QString, int> m_mapLatest;
    // The client area of the last request sent with the common header (the request's
    // user area).
    QByteArray m_strRQUserArea;

private:
    // Loads one data-source library from the folder and makes its object of that class;
    // null (with a message box naming the library) when that fails.
    template <class Object>
    Object* MakeDataSource(const QString& folder, const char* library, const char16_t* typeId, HMODULE& module);
    ITypeImpl* CreateDataSource(const QString& folder, const char* library, const char16_t* typeId,
                                HMODULE& module);
    // The market control, the order control and the query source, each handed back to its
    // library, which is then unloaded.
    void ReleaseDataSources();
    // Hands the object back to its library and unloads the library.
    void DestroyDataSource(const char16_t* typeId, ITypeImpl* object, HMODULE& module);
    // The windows of the name followed by those of the type's wildcard name, each once.
    QList<HWND> TargetWindows(const QString& name, const QString& type) const;
    // Sends the body to the windows; each non-null window once.
    void SendRealData(const QList<HWND>& targets, const char* body, int length);
    void ReleaseReal(CLiveUpdatesImpl* control, const QString& type, const QString& key, int flush);

    QPointer<QWidget> m_pWindow;
};
