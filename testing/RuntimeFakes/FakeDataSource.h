#pragma once

#include "FakeField.h"
#include "RuntimeInterfaces/IDataSource.h"
#include "RuntimeInterfaces/RecordInfo.h"

#include <QHash>
#include <QList>
#include <QPair>

#include <memory>
#include <vector>

// A data source without a server: records and fields are added by the test, and the
// subscriptions the controls make are recorded. Everything else answers "nothing".
class FakeDataSource : public IDataSource {
public:
    explicit FakeDataSource(const QString& name = QStringLiteral("ds1")) : name(name) {}
    virtual ~FakeDataSource() = default;

    QString name;
    CParseInfo parseInfo;
    // Every Subscribe call in order: the subscriber and on (1) or off (0).
    QList<QPair<IBindable*, int>> subscribeCalls;

    // Adds a record of fields with these names to the output list (or the input list);
    // its fields are linked to this data source and the record.
    CRecordInfo* AddRecord(const QString& recordName, const QStringList& fieldNames, bool output = true);
    // A field of a record made here, by its record and field name; null when none.
    FakeField* Field(const QString& recordName, const QString& fieldName);
    // How often the subscriber is subscribed now: subscriptions minus unsubscriptions.
    int SubscriptionCount(IBindable* bindable) const;
    // As a response does: UpdateBinded on every subscriber that asks for it.
    void NotifyReceived();

    IField* GetField(const QString& fullName) override;
    void Subscribe(IBindable* bindable, int on) override;
    QString GetDataSourceName() override { return name; }
    CParseInfo* GetParseInfo() override { return &parseInfo; }

    int Open() override { return 1; }
    int Close() override { return 1; }
    int SendAndReceive(int, int) override { return 0; }
    void AddOnReceiveCallBack(CallBack, LPARAM) override {}
    void AddOnErrorCallBack(CallBack, LPARAM) override {}
    void SortRecord(CRecordInfo*, IField*, int) override {}
    void SortRecord(const QString&, const QString&, int) override {}
    void SetError(char, int, const QString&) override {}
    void SetLiveUpdates(ILiveUpdates*, int) override {}
    void UpdateFieldReal() override {}
    int IsLiveUpdates() override { return 0; }
    int IsUpdate() override { return 0; }
    void SetIsLiveUpdates(int) override {}
    void SetIsUpdate(int) override {}
    void SetIsNeedFullUpdate(int) override {}
    void SetLiveOrders(ILiveOrders*, int) override {}
    void OrderFieldReal() override {}
    int IsLiveOrders() override { return 0; }
    int IsOrder() override { return 0; }
    void SetIsLiveOrders(int) override {}
    void SetIsOrder(int) override {}
    void SetIsNeedFullOrder(int) override {}
    void SetNextKey(const QString&) override {}
    void SetPrevKey(const QString&) override {}
    void SetNextPacket(const char*, int) override {}
    int IsRowsChange() override { return 0; }
    void SetRowsChange(int) override {}
    int ValidError() override { return 0; }
    IParser* GetRealtimeParser() override { return nullptr; }
    int ConvertStockUpDown(int value, int) override { return value; }
    int GetChannelID(int n) override { return n; }
    const char* GetRecvBuffer(int* length) override;
    int SendCustomData(const char*, int, const QString&) override { return 0; }
    void* GetDSData(const QString&) override { return nullptr; }
    int SetDSData(const QString&, void*) override { return 0; }
    int SendCustomUniData(const QString&, int, const QString&) override { return 0; }
    int GetSeqNo() override { return 0; }
    void SetSeqNo(int) override {}
    void SetUpdateFuncPtr(IBindable* target) override { updateTarget = target; }
    void ClearOutputRecord(int) override {}
    void ClearInputRecord(int) override {}
    int DoSubmit(int, int) override { return 0; }
    int DoSubmitNext(int) override { return 0; }
    int DoSubmitPrev(int) override { return 0; }
    void SetEventReal(IDataSourcelEvent*) override {}
    QString GetErrMsg(char, int) override { return {}; }
    int ProcessIODefinition(const CXmlNode&) override { return 0; }
    IField* MakeFiled(CRecordInfo*, const CXmlNode&) override { return nullptr; }
    void OnReceived() override { NotifyReceived(); }
    void OnError() override {}
    void UpdateField() override {}
    void AddField(CRecordInfo*, IField*) override {}
    int SendRegRealPacket(int) override { return 0; }
    QString GetNextKey() override { return {}; }
    IBindable* GetUpdateFuncPtr() override { return updateTarget; }
    int GetEnumerateField(QStringList& names) override;
    int getType(QString&) override { return 0; }
    int setType(const QString&) override { return 0; }
    int getDefFile(QString&) override { return 0; }
    int setDefFile(const QString&) override { return 0; }
    int getOpenMode(QString&) override { return 0; }
    int setOpenMode(const QString&) override { return 0; }
    int getAutoSubmit(QString&) override { return 0; }
    int setAutoSubmit(const QString&) override { return 0; }
    int getAutoClear(QString&) override { return 0; }
    int setAutoClear(const QString&) override { return 0; }
    int getShowLogMessage(QString&) override { return 0; }
    int setShowLogMessage(const QString&) override { return 0; }
    int getOrderTR(QString&) override { return 0; }
    int setOrderTR(const QString&) override { return 0; }
    int fnIsError(void*, const QString&, void*&) override { return 0; }
    char GetMsgType() const override { return 0; }
    int GetErrCode() const override { return 0; }

    IBindable* updateTarget = nullptr;

private:
    std::vector<std::unique_ptr<CRecordInfo>> m_records;
    std::vector<std::unique_ptr<FakeField>> m_fields;
};
