#pragma once

#include "platform/Export.h"
#include "platform/WinTypes.h"

#include <QString>
#include <QStringList>

class CParseInfo;
class CRecordInfo;
class CXmlNode;
class IBindable;
class IDataSourcelEvent;
class IField;
class ILiveOrders;
class ILiveUpdates;
class IParser;

// A data source: an object of a form, created by type id like a control, that sends a
// request built from its input records, parses the response into the fields of its
// output records and tells the controls subscribed to it. A data-source control answers
// CCtrlBase::AsDataSource with this interface; the data source lives as long as the
// control, and its fields and records as long as it.
//
// Every operation runs on the user-interface thread. The order of the operations is
// shared by every data-source library and every caller.
class KAVRA_EXPORT IDataSource {
public:
    // Called back with the data source and the value given when the callback was added.
    using CallBack = void (*)(IDataSource* source, LPARAM user);

    virtual int Open() = 0;
    virtual int Close() = 0;
    // The field named by its full name (data-source name, "." record name, "." field
    // name); null when there is none.
    virtual IField* GetField(const QString& fullName) = 0;
    virtual int SendAndReceive(int keep, int direction) = 0;
    // Adds (on = 1) or removes (on = 0) a subscriber, which is called back (UpdateBinded,
    // UpdateRealBinded ...) when values arrive.
    virtual void Subscribe(IBindable* bindable, int on) = 0;
    virtual void AddOnReceiveCallBack(CallBack callBack, LPARAM user) = 0;
    virtual void AddOnErrorCallBack(CallBack callBack, LPARAM user) = 0;
    // The data source's control name.
    virtual QString GetDataSourceName() = 0;
    // The record definition; null when the data source holds none.
    virtual CParseInfo* GetParseInfo() = 0;
    // Orders the rows of a record by one of its fields.
    virtual void SortRecord(CRecordInfo* record, IField* key, int ascending) = 0;
    virtual void SortRecord(const QString& record, const QString& field, int ascending) = 0;
    // Stores the last result: type character, error code and text.
    virtual void SetError(char type, int code, const QString& text) = 0;
    // Attaches (on = 1) or detaches the real-time update control.
    virtual void SetLiveUpdates(ILiveUpdates* live, int on) = 0;
    // Applies a real-time record to the fields and tells the subscribers.
    virtual void UpdateFieldReal() = 0;
    virtual int IsLiveUpdates() = 0;
    // 1 while the data source has new data for its update target.
    virtual int IsUpdate() = 0;
    virtual void SetIsLiveUpdates(int on) = 0;
    virtual void SetIsUpdate(int on) = 0;
    virtual void SetIsNeedFullUpdate(int on) = 0;
    virtual void SetLiveOrders(ILiveOrders* live, int on) = 0;
    virtual void OrderFieldReal() = 0;
    virtual int IsLiveOrders() = 0;
    virtual int IsOrder() = 0;
    virtual void SetIsLiveOrders(int on) = 0;
    virtual void SetIsOrder(int on) = 0;
    virtual void SetIsNeedFullOrder(int on) = 0;
    virtual void SetNextKey(const QString& key) = 0;
    virtual void SetPrevKey(const QString& key) = 0;
    virtual void SetNextPacket(const char* data, int length) = 0;
    // A flag held while rows are filled.
    virtual int IsRowsChange() = 0;
    virtual void SetRowsChange(int on) = 0;
    virtual int ValidError() = 0;
    // The parser of real-time records; null when the data source has none.
    virtual IParser* GetRealtimeParser() = 0;
    virtual int ConvertStockUpDown(int value, int other) = 0;
    virtual int GetChannelID(int n) = 0;
    // The received data, with its length through `length`.
    virtual const char* GetRecvBuffer(int* length) = 0;
    virtual int SendCustomData(const char* data, int length, const QString& nextKey) = 0;
    virtual void* GetDSData(const QString& key) = 0;
    virtual int SetDSData(const QString& key, void* value) = 0;
    virtual int SendCustomUniData(const QString& text, int count, const QString& nextKey) = 0;
    virtual int GetSeqNo() = 0;
    virtual void SetSeqNo(int seqNo) = 0;
    virtual void SetUpdateFuncPtr(IBindable* target) = 0;
    virtual void ClearOutputRecord(int clear) = 0;
    virtual void ClearInputRecord(int clear) = 0;
    virtual int DoSubmit(int keep, int clear) = 0;
    virtual int DoSubmitNext(int keep) = 0;
    virtual int DoSubmitPrev(int keep) = 0;
    virtual void SetEventReal(IDataSourcelEvent* sink) = 0;
    // The text of a result by its type and code.
    virtual QString GetErrMsg(char type, int code) = 0;
    // Reads the record definition from its element.
    virtual int ProcessIODefinition(const CXmlNode& definition) = 0;
    virtual IField* MakeFiled(CRecordInfo* record, const CXmlNode& field) = 0;
    // A response was parsed into the fields: tells the subscribers and the callbacks.
    virtual void OnReceived() = 0;
    virtual void OnError() = 0;
    virtual void UpdateField() = 0;
    virtual void AddField(CRecordInfo* record, IField* field) = 0;
    virtual int SendRegRealPacket(int on) = 0;
    virtual QString GetNextKey() = 0;
    virtual IBindable* GetUpdateFuncPtr() = 0;
    // The full names of every field.
    virtual int GetEnumerateField(QStringList& names) = 0;
    // Property accessors, as the script members take them (getters answer in `out`).
    virtual int getType(QString& out) = 0;
    virtual int setType(const QString& text) = 0;
    virtual int getDefFile(QString& out) = 0;
    virtual int setDefFile(const QString& text) = 0;
    virtual int getOpenMode(QString& out) = 0;
    virtual int setOpenMode(const QString& text) = 0;
    virtual int getAutoSubmit(QString& out) = 0;
    virtual int setAutoSubmit(const QString& text) = 0;
    virtual int getAutoClear(QString& out) = 0;
    virtual int setAutoClear(const QString& text) = 0;
    virtual int getShowLogMessage(QString& out) = 0;
    virtual int setShowLogMessage(const QString& text) = 0;
    virtual int getOrderTR(QString& out) = 0;
    virtual int setOrderTR(const QString& text) = 0;
    virtual int fnIsError(void* args, const QString& format, void*& result) = 0;
    // The last result's type character and code, as SetError stored them (0 and 0 before
    // the first result).
    virtual char GetMsgType() const = 0;
    virtual int GetErrCode() const = 0;

protected:
    ~IDataSource() = default;
};
