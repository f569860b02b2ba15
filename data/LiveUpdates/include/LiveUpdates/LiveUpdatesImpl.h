#pragma once

#include "FormControls/CtrlBindableBase.h"
#include "LiveUpdates/RealControlProfile.h"
#include "LiveUpdates/RealDataSource.h"
#include "LiveUpdates/RealFrameworkExport.h"
#include "LiveUpdates/RealSubscriber.h"
#include "RuntimeInterfaces/ILiveUpdates.h"
#include "platform/Window.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>


class CLiveUpdatesManager;
class CRecordInfo;
class IField;
class IParser;

// Hears every record a real-time control receives, before and after it is handled.
class ILiveUpdatesListener {
public:
    virtual void OnBeforeRecord(class CLiveUpdatesImpl* control, const QString& type, const QString& key) = 0;
    virtual void OnAfterRecord(class CLiveUpdatesImpl* control, const QString& type, const QString& key) = 0;

protected:
    ~ILiveUpdatesListener() = default;
};

// The common base of the real-time controls: a bindable form control with a small
// window of its own (shown only in the designer) and its own data source holding the
// record definition of its chosen real type, whose fields the designer binds to the
// screen. At run time it hands its ILiveUpdates to the data source that serves its key
// field (which then registers the keys it shows) and receives every dispatched record
// through ProcessRealRecord, which raises the script events around the derived
// control's HandleRecords. In timer mode the after-event and the field refresh wait for
// the manager's refresh tick.
class KAVRA_REAL_EXPORT CLiveUpdatesImpl : public CCtrlBindableBase,
                                      public ILiveUpdates,
                                      public IRealSubscriber,
                                      public IWindowProc {
public:
    enum Kind { KindBase = -1, KindInsert = 0, KindUpdate = 1, KindRolling = 2, KindChartBox = 3, KindPeriod = 4 };

    CLiveUpdatesImpl();
    // A control of another library built on this base (the order controls).
    explicit CLiveUpdatesImpl(const CRealControlProfile& profile);
    // Leaves timer mode and releases every subscription of the control.
    ~CLiveUpdatesImpl() override;

    // ---- control base operations replaced
    void InitTypeLibrary() override;
    IDataSource* AsDataSource() override;
    int Create(HWND parent, IFormCtrl* form, int id) override;
    void FindBindables() override;
    void OnContextMenu(CContextMenu* menu, CPoint& point) override;
    BOOL OnDrop(QWidget* window, const QMimeData* data, DWORD dropEffect, CPoint point) override;

    // ---- ILiveUpdates
    int Register(int flag) override;
    void SetRealSource(IDataSource* source, IBindable* sink) override;
    IField* GetRecordField(const QString& name) override;
    int Release() override;

    // ---- IRealSubscriber
    int ProcessRealRecord(const QString& type, const QString& key, const QString& market,
                          QList<CRecordInfo*>* records, const char* body, int length) override;
    void OnRealTimerTick() override;
    IParser* GetRealParser() override { return m_pRealParser; }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // ---- operations the control adds, in their fixed order
    virtual void AttachDataSource(IDataSource* source);
    virtual void OnSettingCommand(int id, const QString& text, const CPoint& point);
    virtual int RegisterReal(const QString& type, const QString& key, int flush);
    virtual int UnregisterReal(const QString& type, const QString& key, int flush);
    virtual CLiveUpdatesManager* GetManager();
    virtual void SetListener(ILiveUpdatesListener* listener) { m_pListener = listener; }
    virtual int getRealType(QString& out);
    virtual int setRealType(const QString& text);
    virtual int getRealTimer(QString& out);
    virtual int setRealTimer(const QString& text);
    virtual int getSelectedKey(QString& out);
    virtual int setSelectedKey(const QString& text);
    virtual int getMaxRows(QString& out);
    virtual int setMaxRows(const QString& text);
    // The control's own handling of a record; non-zero when it changed something the
    // events should announce.
    virtual int HandleRecords(const QString& type, const QString& key, const QString& market,
                              QList<CRecordInfo*>* records);
    virtual void SetRealTimer(int on) { m_bRealTimer = on; }
    virtual int GetRealTimer() { return m_bRealTimer; }

    // ---- script methods
    int fnRegRealTime(void* args, const QString& format, void*& result);
    int fnUnRegRealTime(void* args, const QString& format, void*& result);
    int fnRegRealTimeMulti(void* args, const QString& format, void*& result);
    int fnUnRegRealTimeMulti(void* args, const QString& format, void*& result);
    int fnGetField(void* args, const QString& format, void*& result);
    int fnEnumerateField(void* args, const QString& format, void*& result);
    int fnRemoveAll(void* args, const QString& format, void*& result);
    // Only stores the filter texts here; the insert control reads them.
    virtual int fnRealFilter(void* args, const QString& format, void*& result);

    // ---- plain members
    int GetKind() const { return m_nKind; }
    const CRealControlProfile& Profile() const { return m_profile; }
    CRealDataSource& OwnDataSource() { return m_dataSource; }
    IField* GetKeyField() const { return m_pKeyField; }
    IField* GetMarketField() const { return m_pMarketField; }
    IField* GetOrderField() const { return m_pOrderField; }
    QList<CRecordInfo*>* CurrentRecords() const { return m_pCurRecords; }
    const QString& RealTypeCode() const { return m_strRealType; }
    int RealTypePosition() const { return m_nRealType; }
    int MaxRows() const { return m_nMaxRows; }
    // True when the form's script reports that the form runs.
    bool FormRunning();

    // The "RealFilter" texts in their order: market, code list, VND, then three
    // (type, key) pairs with the tick and the Cur selector between them.
    QStringList m_arrRealFilter;

protected:
    // The script members every real-time control has, in their order: the real type
    // ("SelectedKey", "RealType"), the timer and row limit ("RealTimer", "MaxRows"), then
    // the events and the subscription and field methods. A control library puts its own
    // members between and after them.
    void AddRealTypeMembers();
    void AddRealTimerMembers();
    void AddRealEventsAndMethods();
    // The manager whose type table names the choices of "RealType", when it exists.
    virtual CLiveUpdatesManager* ExistingManager();
    // Connects (on 1) or disconnects (0) the control with a data source that serves its
    // fields: the market controls through SetLiveUpdates.
    virtual void HookDataSource(IDataSource* source, int on);

    // The position's type becomes the control's real type; the record's fields become
    // its bindables. The result of loading the definition, 0 for a position out of range.
    int ApplyRealType(int position);
    // Splits "type,key,type,key,..." into pairs for AddRegRealTime; the pairs that
    // answered 1.
    int RegisterPairs(const QString& items, int flag);
    // The "...Multi" methods: the script receives RegisterPairs' count (0 for no items).
    int RegisterPairsMethod(void* args, const QString& format, void*& result, int flag);
    // Connects the key field's data source (and, failing that, every bound field's) to
    // this control.
    void ConnectKeyField();
    void EnterParser(IDataSource* source);
    void NotifyBefore(const QString& type, const QString& key);
    void NotifyAfter(const QString& type, const QString& key);
    // Runs the binding dialog over the names; the dialog's text, empty unless it ended with 1.
    int RunBindingDialog(const QStringList& names, IDataSource* dragged);

    const CRealControlProfile& m_profile;
    int m_nKind = KindBase;
    CRealDataSource m_dataSource;
    QString m_strRealType;
    int m_nRealType = 0;
    IField* m_pKeyField = nullptr;
    IField* m_pMarketField = nullptr;
    IField* m_pOrderField = nullptr;
    int m_bRealTimer = 1;
    QStringList m_arrDeferredKeys;
    QStringList m_arrDeferredTypes;
    IParser* m_pRealParser = nullptr;
    QList<CRecordInfo*>* m_pCurRecords = nullptr;
    int m_nMaxRows = 200;
    IBindable* m_pSink = nullptr;
    ILiveUpdatesListener* m_pListener = nullptr;
    QPointer<QWidget> m_pWindow;
};
