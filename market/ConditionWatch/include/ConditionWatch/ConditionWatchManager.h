#pragma once

#include "ConditionWatch/ConditionDataKeeper.h"
#include "ConditionWatch/ConditionDataLink.h"
#include "ConditionWatch/ConditionTypes.h"
#include "CommonKit/PacketData.h"
#include "platform/Export.h"
#include "platform/Window.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <memory>

class CDataBase;
class CDataCondition;
class CSise;
class IApplication;

// The process's condition watch: every condition item of the user, loaded from and saved
// to the user's condition file ("SCDictEnc.dat"), a quote snapshot per watched code kept
// current by snapshot requests and real-time records, each item checked on every change
// of its code, and the list controls told of new, changed and removed items and of quote
// changes (WM_CONDITION_EVENT, WM_CONDITION_QUOTE).
//
// A hidden child window (id 1122) of the main frame with its own data-hub window (1123),
// made when the first snapshot request goes out.
// The main frame makes it with Create and hands it to the application object; controls
// find it there. Everything runs on the user-interface thread.
class KAVRA_EXPORT ConditionWatchManager : public QWidget, public IWindowProc {
public:
    static constexpr int kWindowId = 1122;
    static constexpr int kDataWindowId = 1123;

    ConditionWatchManager();
    ~ConditionWatchManager() override;

    // Makes the window under parent (the data window and the loading of the condition
    // file follow, as on WM_CREATE). Always 1.
    int Create(QWidget* parent, IApplication* app);
    HWND GetSafeHwnd() const { return m_hWnd; }
    // The window a fired condition posts its popup to: the application's main window.
    HWND MainWindow() const;
    IApplication* GetApplication() const { return m_pApp; }
    // Tests hand their own data link before Create; the manager then makes no hub window.
    // The manager does not own it.
    void SetDataLink(IConditionDataLink* link) { m_pLink = link; }
    // The condition file; set by Create, tests may point it elsewhere before.
    QString GetDictPath() const { return m_strDictPath; }
    // test seam
    void SetDictPath(const QString& path) { m_strDictPath = path; }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // ---- items
    // Adds an item (the store owns it from then on). Items without code, or whose item or
    // control type has no store, are not stored: the caller keeps and deletes them; the
    // result tells which (true: stored).
    bool AddData(CDataBase* item, int sendRequest, int newId);
    void RemoveData(const QStringList& ids);
    void RemoveAllData();
    void RunData(const QStringList& ids, int run);
    void RunAllData(int run);
    void RefreshData();
    CDataBase* GetDataFromID(const QString& id) const;
    // Appends the items of the item type (all three for -1) and control type, of one code
    // or of all codes for an empty code.
    void GetData(int itemType, int controlType, const QString& code, QList<CDataBase*>& items) const;
    // Appends every condition item.
    void GetAllData(QList<CDataBase*>& items) const;
    // The codes of the condition store of the item type.
    void GetAllCode(int itemType, QStringList& codes) const;
    static int GetMaxSeq(const QList<CDataBase*>& items);
    CSise* GetSise(int itemType, int controlType, const QString& code) const;

    // ---- script edits (the condition control's AddData and ModifyData)
    // A new condition from a dictionary text: refused (false) when a value holds "," or
    // ":", when "ItemType" is not "S", "I" or "F", or without code.
    bool AddDictString(const QString& line, int sendRequest, int newId);
    // Sets the pairs of a dictionary text into the item named by its "ID" and saves; refused
    // like AddDictString (a missing "ItemType" keeps the item's). The item's type stays.
    bool ModifyDictString(const QString& line);

    // ---- requests
    void SendData(int itemType, const QStringList& codes);
    void SendData(int itemType, const QString& code);
    // The real-time body of a snapshot request for these codes (TR by item type).
    static QByteArray BuildRequest(int itemType, const QStringList& codes);
    static QString RequestTrCode(int itemType);
    void DoUnRegister(int itemType, const QString& code);

    // ---- list controls
    void RegistCSCtrl(int itemType, int controlType, HWND window);
    // Takes the window out of all six lists: a list control calls it when it is destroyed
    // or changes its control type.
    void UnregistCSCtrl(HWND window);
    void SendEventToAllControl(int controlType, const QString& event, void* p);
    void SendEventToControl(const QString& event, CDataBase* item);

    // ---- condition file
    void ReadDict();
    void WriteDict();

    // The store of an item and control type; null outside 0..2 / 0..1.
    conditionwatch::CDataKeeper* GetDataKeeper(int itemType, int controlType) const;

    // ---- delivery (messages 1028 and 1029 of the data window)
    LRESULT OnRecvRQData2(WPARAM wParam, LPARAM lParam);
    LRESULT OnRecvRealData(WPARAM wParam, LPARAM lParam);

protected:
    int OnCreate();
    void OnDestroy();
    // The data link, the manager's own data window made on first use.
    IConditionDataLink* DataLink();
    int GetSeq() { return ++m_nSeq; }
    int FindCSCtrl(int itemType, int controlType, HWND window) const;
    void SendSiseToControl(CSise* sise);
    void OnReceive_Sise_Che(int itemType, const QByteArray& record);
    void OnReceive_Sise_Hoga(int itemType, const QByteArray& record);

    // Readers of the response being parsed.
    float GetFloat();
    LONG GetLong();
    ULONG GetULong();
    QString GetString(int n);
    // The sign byte before a price, 0 when missing.
    unsigned signByte();
    // The next price with its value made absolute.
    tfloat GetAbsPrice_f();
    tfloat GetAbsPrice_i();
    tfloat GetPrice_f();
    tfloat GetPrice_i();
    void GetPrice_f(double& value, QString& mark, int absolute);
    void GetPrice_i(double& value, QString& mark, int absolute);

private:
    using PriceReader = void (ConditionWatchManager::*)(double& value, QString& mark, int absolute);
    // The last price, change, change rate and volume of a stock or futures record.
    void ReadLastPrice(CSise& sise, PriceReader price);
    // Open, high, low, six numbers and the three levels (bid and offer of the first kept);
    // false when the response ended early.
    bool ReadLevels(CSise& sise, PriceReader price);
    // One snapshot record of the response into sise; false when the response ended early.
    bool ReadStockRecord(CSise& sise);
    bool ReadFuturesRecord(CSise& sise);
    bool ReadIndexRecord(CSise& sise);
    // Copies the record into the stored snapshot (if any), tells the controls, checks the
    // items and registers the code's real-time types.
    void ApplySnapshot(int itemType, const CSise& read);
    // Bytes of the condition file: the header and one dictionary text per line.
    QByteArray EncodeDict() const;
    void DecodeDict(const QByteArray& plain);

    int m_nSeq = 0;
    HWND m_hWnd = 0;
    IConditionDataLink* m_pLink = nullptr;
    std::unique_ptr<IConditionDataLink> m_ownLink;
    bool m_bLinkTried = false;
    QString m_strDictPath;
    IApplication* m_pApp = nullptr;
    QList<HWND> m_arrCtrl[kItemTypeCount][kControlTypeCount];
    std::unique_ptr<conditionwatch::CDataKeeper> m_keepers[kItemTypeCount][kControlTypeCount];
    CPacketData m_packet;
    int m_nLoaded = 1;
    // The condition file could not be read: it is not rewritten until the item set changes,
    // so that closing the program does not replace the user's file with an empty list.
    bool m_bKeepUnreadFile = false;
};
