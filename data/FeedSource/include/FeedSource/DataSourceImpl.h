#pragma once

#include "FormControls/CtrlBase.h"
#include "RuntimeInterfaces/IDataSource.h"
#include "RuntimeInterfaces/RecordInfo.h"
#include "platform/Export.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <memory>

class IDataSourcelEvent;

// The base of every data source: a control of the form (control type 5, windowed data
// source) that holds a request definition (input and output records of fields), the
// controls subscribed to it, its callbacks and its last result. A deriving data source
// adds the transport (sending requests, parsing responses); the base answers the
// transport operations with "nothing to send".
//
// Request definitions are read from request layout files (below the request folder,
// Memory "Directory::Request") or from a form file's data-source element, and written
// back in the same form:
//
//   <request name="..." descript="...">
//     <input>
//       <record name="in0" type="0" size="0" sizetype="0" sizeformat="" sizefield="">
//         <field name="code" type="1" size="6" bindname="..." format="" validre=""
//                constvalue="" descript=""></field>
//       </record>
//     </input>
//     <output> ... </output>
//   </request>
//
// Element and attribute names are read without regard to case; other elements are
// skipped. A record's type is 0 (the record repeats) or 1 (a single row); its sizetype is
// the length rule (0 don't care, 1 a size field, 2 fixed, 3 until the end, 4 a length
// value, 5 the continuation record).
class KAVRA_EXPORT CDataSourceImpl : public CCtrlBase, public IDataSource {
public:
    CDataSourceImpl();
    ~CDataSourceImpl() override;

    // ---- IDataSource
    int Open() override;
    int Close() override;
    // "<data source>.<record>.<field>", "<data source>.<field>" or "<field>"; a name of
    // two parts whose first part is not the data source's name is "<record>.<field>".
    IField* GetField(const QString& name) override;
    // The base has no transport: stores the result "No transport" and reports OnError; 0.
    int SendAndReceive(int keep, int direction) override;
    void Subscribe(IBindable* bindable, int on) override;
    void AddOnReceiveCallBack(CallBack callBack, LPARAM user) override;
    void AddOnErrorCallBack(CallBack callBack, LPARAM user) override;
    QString GetDataSourceName() override { return GetName(); }
    CParseInfo* GetParseInfo() override { return m_pParseInfo.get(); }
    // Orders the rows of every field of the record by the key field's values: numbers by
    // value when both texts are numbers, other texts by ordinal comparison; equal keys
    // keep their order.
    void SortRecord(CRecordInfo* record, IField* key, int ascending) override;
    void SortRecord(const QString& record, const QString& field, int ascending) override;
    void SetError(char type, int code, const QString& text) override;
    void SetLiveUpdates(ILiveUpdates* live, int on) override;
    // Real-time values were written into the fields: every subscriber that wants it (or
    // all, after SetIsNeedFullUpdate(1)) gets UpdateRealBinded; the modified flags are
    // cleared.
    void UpdateFieldReal() override;
    int IsLiveUpdates() override { return m_bIsLiveUpdates; }
    int IsUpdate() override { return m_bIsUpdate; }
    void SetIsLiveUpdates(int on) override { m_bIsLiveUpdates = on; }
    void SetIsUpdate(int on) override { m_bIsUpdate = on; }
    void SetIsNeedFullUpdate(int on) override { m_bNeedFullUpdate = on; }
    void SetLiveOrders(ILiveOrders* live, int on) override;
    void OrderFieldReal() override;
    int IsLiveOrders() override { return m_bIsLiveOrders; }
    int IsOrder() override { return m_bIsOrder; }
    void SetIsLiveOrders(int on) override { m_bIsLiveOrders = on; }
    void SetIsOrder(int on) override { m_bIsOrder = on; }
    void SetIsNeedFullOrder(int on) override { m_bNeedFullOrder = on; }
    void SetNextKey(const QString& key) override { m_strNextKey = key; }
    void SetPrevKey(const QString& key) override { m_strPrevKey = key; }
    void SetNextPacket(const char* data, int length) override;
    int IsRowsChange() override { return m_bRowsChange; }
    void SetRowsChange(int on) override { m_bRowsChange = on; }
    // Checks every value of every input field against its validation expression; at the
    // first value that fails, stores the result 'E' -9997 naming the field and returns 1.
    int ValidError() override;
    IParser* GetRealtimeParser() override { return nullptr; }
    int ConvertStockUpDown(int value, int other) override { return value; }
    int GetChannelID(int n) override { return n; }
    const char* GetRecvBuffer(int* length) override;
    int SendCustomData(const char* data, int length, const QString& nextKey) override;
    void* GetDSData(const QString& key) override { return nullptr; }
    int SetDSData(const QString& key, void* value) override { return 0; }
    int SendCustomUniData(const QString& text, int count, const QString& nextKey) override;
    int GetSeqNo() override { return m_nSeqNo; }
    void SetSeqNo(int seqNo) override { m_nSeqNo = seqNo; }
    void SetUpdateFuncPtr(IBindable* target) override { m_pUpdateTarget = target; }
    // A non-zero argument empties every field of the output (input) records.
    void ClearOutputRecord(int clear) override;
    void ClearInputRecord(int clear) override;
    // Runs the before-submit hook and "OnBeforeSubmit", clears the output when keep is 0,
    // then SendAndReceive with direction 0, 1 or -1. Its answer: 0 when the request was
    // not sent (refused, or not handed over), so the caller knows nothing is on its way.
    int DoSubmit(int keep, int clear) override;
    int DoSubmitNext(int keep) override;
    int DoSubmitPrev(int keep) override;
    void SetEventReal(IDataSourcelEvent* sink) override { m_pEventSink = sink; }
    // The text of the last result when type and code are those of the last result; empty
    // otherwise.
    QString GetErrMsg(char type, int code) override;
    // Reads the records of an "input" or "output" element into that list; 0 for another
    // element.
    int ProcessIODefinition(const CXmlNode& definition) override;
    // A new field from a "field" element, appended to the record.
    IField* MakeFiled(CRecordInfo* record, const CXmlNode& field) override;
    // Subscribers that want it get UpdateBinded, then the receive callbacks run, the event
    // sink hears OnSourceReceived and the script gets "OnReceived"; modified flags are
    // cleared.
    void OnReceived() override;
    // The error callbacks, the sink's OnSourceMessage and the script's "OnError".
    void OnError() override;
    // Values were changed locally: subscribers that want it get UpdateBinded and the sink
    // hears OnSourceChanged.
    void UpdateField() override;
    void AddField(CRecordInfo* record, IField* field) override;
    int SendRegRealPacket(int on) override { return 0; }
    QString GetNextKey() override { return m_strNextKey; }
    IBindable* GetUpdateFuncPtr() override { return m_pUpdateTarget; }
    int GetEnumerateField(QStringList& names) override;
    int getType(QString& out) override;
    int setType(const QString& text) override;
    int getDefFile(QString& out) override;
    // Loads the definition from a file below the request folder ("gen\380013.xml",
    // "\orders\q100.xml", "emptyform.xml"); an empty name drops the definition. 0 when
    // the file cannot be read (the definition is then empty and the error logged).
    int setDefFile(const QString& text) override;
    int getOpenMode(QString& out) override;
    int setOpenMode(const QString& text) override;
    int getAutoSubmit(QString& out) override;
    int setAutoSubmit(const QString& text) override;
    int getAutoClear(QString& out) override;
    int setAutoClear(const QString& text) override;
    int getShowLogMessage(QString& out) override;
    int setShowLogMessage(const QString& text) override;
    int getOrderTR(QString& out) override;
    int setOrderTR(const QString& text) override;
    // 0 when the last result's type is 'U' or 'G', else 1 when its code is not 0.
    int fnIsError(void* args, const QString& format, void*& result) override;
    char GetMsgType() const override { return m_chMsgType; }
    int GetErrCode() const override { return m_nErrCode; }

    // ---- CCtrlBase
    IDataSource* AsDataSource() override { return this; }
    void InitTypeLibrary() override;
    // Reads the definition from the element's "request" child (or the element itself).
    int LoadXMLChild(const CXmlNode& node) override;
    // Writes the definition as a "request" element at the depth; nothing without one.
    int SaveXMLChild(QIODevice& file, int depth) override;
    // In run mode with AutoSubmit set: DoSubmit(0, AutoClear).
    void AfterLoad() override;
    void OnContextMenu(CContextMenu* menu, CPoint& point) override;
    // The designer shows a data source as a framed box with its name.
    void OnDrawProc(QPainter* dc, RECT* rect, CColorRes& backColor) override;

    // ---- design time
    // 1 when the definition can be written: every record and field has a name, names are
    // unique within their list or record, a record with a size field names one that
    // exists and a fixed record has a length above 0. Otherwise the first problem is shown
    // in a message box and 0 returned.
    int CheckFieldItem();
    QString GetRequestName() const { return m_strRequestName; }
    void SetRequestName(const QString& name) { m_strRequestName = name; }
    QString GetRequestDescript() const { return m_strRequestDescript; }
    void SetRequestDescript(const QString& text) { m_strRequestDescript = text; }
    // Back to the state of a data source just set up: no result, no keys nor continuation
    // bytes, every field of the input and output records empty and unmodified, the sequence
    // number 0, no update, order or rows-change flag set, closed. What set it up stays: the
    // definition, the properties, the subscribers, the callbacks and the live controls. A
    // deriving data source adds its transport's state. Not while one of its own handlers runs.
    virtual void Reset();
    // Deletes every record of both lists and every FieldTypes field of those records.
    // Records and fields added to the lists from outside (the designer's) belong to the
    // data source from then on; one taken out of a list belongs to whoever took it.
    void ClearDefinition();

    // A text that lists every output field's full name, one per line, with its values
    // separated by ", ": a start for a script that prints the response.
    int fnMakeSimpleScript(void* args, const QString& format, void*& result);
    QString MakeSimpleScript();

    // Script methods over the submit operations.
    int fnDoSubmit(void* args, const QString& format, void*& result);
    int fnDoSubmitNext(void* args, const QString& format, void*& result);
    int fnDoSubmitPrev(void* args, const QString& format, void*& result);
    int fnClearOutputRecord(void* args, const QString& format, void*& result);

    // ---- the last result
    QString GetErrText() const { return m_strErrMsg; }
    // The text of the last result (GetErrMsg of its type and code).
    QString GetErrorMsg() { return GetErrMsg(m_chMsgType, m_nErrCode); }
    // The key of the previous page (SetPrevKey).
    QString GetPrevKey() const { return m_strPrevKey; }
    // The flags of the properties ShowLogMessage (result texts go to the form's log) and
    // OrderTR (the requests are orders).
    int IsShowLogMessage() const { return m_bShowLogMessage; }
    int IsOrderTR() const { return m_bOrderTR; }

    // ---- state that deriving data sources share
    // The TR code of the current request (set by the data hub, used in log texts).
    QString m_strTrCode;
    int m_nProcID = 0;
    int m_nSvcID = 0;
    int m_bUseAppHeader = 0;
    int m_bOpened = 0;
    // Writes the bytes of each request and response to dump files in the log folder.
    int m_bDumpPacket = 0;
    // The text logged with an order request.
    QString m_strOrderText;

protected:
    // Runs before each submit, after the record objects were reset.
    virtual void BeforeSubmit();
    // The subscribers in order of subscription.
    const QList<IBindable*>& Subscribers() const { return m_arrSubscribers; }
    QByteArray m_nextPacket;

private:
    // The context-menu command: the simple print script goes to the clipboard.
    void OnMakeSimpleScriptCommand(int id, const QString& text, const CPoint& point);
    int SubmitRecords(int keep, int clear, int direction);
    void NotifySubscribers(bool realTime, bool full);
    void ClearModified();
    void ClearRecords(const QList<CRecordInfo*>& records);
    CRecordInfo* FindRecord(const QString& name) const;
    bool ReadDefinition(const CXmlNode& request);
    void ResolveSizeFields();
    int ReportDefinitionProblem(const QString& text);

    // The records of both lists and their fields belong to the data source.
    std::unique_ptr<CParseInfo> m_pParseInfo;

    QList<IBindable*> m_arrSubscribers;
    QList<QPair<CallBack, LPARAM>> m_arrReceiveCallBacks;
    QList<QPair<CallBack, LPARAM>> m_arrErrorCallBacks;
    QList<ILiveUpdates*> m_arrLiveUpdates;
    QList<ILiveOrders*> m_arrLiveOrders;
    IDataSourcelEvent* m_pEventSink = nullptr;
    IBindable* m_pUpdateTarget = nullptr;

    QString m_strRequestName;
    QString m_strRequestDescript;
    QString m_strDefFile;
    int m_nType = 0;
    int m_nOpenMode = 0;
    int m_bAutoSubmit = 0;
    int m_bAutoClear = 1;
    int m_bShowLogMessage = 1;
    int m_bOrderTR = 0;

    char m_chMsgType = 0;
    int m_nErrCode = 0;
    QString m_strErrMsg;
    QString m_strNextKey;
    QString m_strPrevKey;
    int m_nSeqNo = 0;
    int m_bIsLiveUpdates = 0;
    int m_bIsUpdate = 0;
    int m_bNeedFullUpdate = 0;
    int m_bIsLiveOrders = 0;
    int m_bIsOrder = 0;
    int m_bNeedFullOrder = 0;
    int m_bRowsChange = 0;
};
