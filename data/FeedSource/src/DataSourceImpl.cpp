// The data source's state, its subscribers and callbacks, and how it reports results.
#include "FeedSource/DataSourceImpl.h"

#include "FeedSourceLog.h"
#include "FieldTypes/Field.h"
#include "RuntimeInterfaces/IBindable.h"
#include "RuntimeInterfaces/IDataSourcelEvent.h"
#include "RuntimeInterfaces/ILiveUpdates.h"

namespace {

// Control type of every data source: a windowed control that is a data source.
constexpr int kDataSourceControlType = CTL_TYPE_WINDOWED | CTL_TYPE_DATASOURCE;

// Keeps a list free of duplicates: adding an item twice leaves one entry, and a single removal is
// enough. Null items are ignored. The list doesn't own its items, so an object must be taken out
// before it is destroyed.
template <class T>
void addOrRemove(QList<T*>& list, T* item, int on)
{
    if (!item)
        return;
    if (on) {
        if (!list.contains(item))
            list.append(item);
    } else {
        list.removeAll(item);
    }
}

} // namespace

CDataSourceImpl::CDataSourceImpl()
{
    SetControlType(kDataSourceControlType);
}

// The definition's lists hold raw pointers, so the records and fields have to be freed explicitly.
CDataSourceImpl::~CDataSourceImpl()
{
    ClearDefinition();
}

// Only records the state; no connection is made here.
int CDataSourceImpl::Open()
{
    m_bOpened = 1;
    return 1;
}

int CDataSourceImpl::Close()
{
    m_bOpened = 0;
    return 1;
}

// This implementation sends nothing: it logs a warning and returns 0. The custom sends and the
// submit methods all end here, so they fail the same way unless a derived source supplies its own.
int CDataSourceImpl::SendAndReceive(int, int)
{
    feedsource::Log(__LINE__, CLog::LOG_WARNING, QStringLiteral("Data source '%1' has no way to send a request.")
                                                      .arg(GetDataSourceName()));
    return 0;
}

// The data is not used; the call is passed on as a plain request with keep and direction 0.
int CDataSourceImpl::SendCustomData(const char*, int, const QString&)
{
    return SendAndReceive(0, 0);
}

int CDataSourceImpl::SendCustomUniData(const QString&, int, const QString&)
{
    return SendAndReceive(0, 0);
}

// There is no receive buffer at this level, so the result is null with length 0. The length
// pointer may be null.
const char* CDataSourceImpl::GetRecvBuffer(int* length)
{
    if (length)
        *length = 0;
    return nullptr;
}

void CDataSourceImpl::Subscribe(IBindable* bindable, int on)
{
    addOrRemove(m_arrSubscribers, bindable, on);
}

// Unlike subscribers, callbacks are not checked for duplicates: one registered twice is called
// twice per answer, in order of registration.
void CDataSourceImpl::AddOnReceiveCallBack(CallBack callBack, LPARAM user)
{
    if (callBack)
        m_arrReceiveCallBacks.append({callBack, user});
}

void CDataSourceImpl::AddOnErrorCallBack(CallBack callBack, LPARAM user)
{
    if (callBack)
        m_arrErrorCallBacks.append({callBack, user});
}

void CDataSourceImpl::SetLiveUpdates(ILiveUpdates* live, int on)
{
    addOrRemove(m_arrLiveUpdates, live, on);
}

void CDataSourceImpl::SetLiveOrders(ILiveOrders* live, int on)
{
    addOrRemove(m_arrLiveOrders, live, on);
}

// The bytes are copied, so the caller may reuse its buffer. Null data or a length of 0 or less
// clears the packet; the length test also matters because QByteArray takes a negative length to
// mean text ending in a zero byte.
void CDataSourceImpl::SetNextPacket(const char* data, int length)
{
    m_nextPacket = data && length > 0 ? QByteArray(data, length) : QByteArray();
}

void CDataSourceImpl::SetError(char type, int code, const QString& text)
{
    m_chMsgType = type;
    m_nErrCode = code;
    m_strErrMsg = text;
}

// Only the latest error is kept, and both type and code must match it. After SetError('E', 12,
// text), asking for 'E' and 12 gives the text, while 'E' and 13 gives an empty string.
QString CDataSourceImpl::GetErrMsg(char type, int code)
{
    return type == m_chMsgType && code == m_nErrCode ? m_strErrMsg : QString();
}

// BeforeUpdate runs before the subscriber is asked whether it needs an update, and runs even if it
// then declines. A full update skips that question. The full flag reaches the subscriber only on
// the real-time path.
void CDataSourceImpl::NotifySubscribers(bool realTime, bool full)
{
    // A subscriber may unsubscribe (or another one) while it updates.
    const QList<IBindable*> subscribers = m_arrSubscribers;
    for (IBindable* subscriber : subscribers) {
        // The loop runs over a copy, so this looks in the live list to skip subscribers removed by
        // an earlier one. A subscriber added meanwhile waits for the next notification.
        if (!m_arrSubscribers.contains(subscriber))
            continue;
        subscriber->BeforeUpdate();
        if (!full && !subscriber->IsNeedUpdate())
            continue;
        if (realTime)
            subscriber->UpdateRealBinded(full ? 1 : 0, nullptr, 0);
        else
            subscriber->UpdateBinded();
    }
}

// Call this after NotifySubscribers, never before, so that subscribers can still see which fields
// changed.
void CDataSourceImpl::ClearModified()
{
    if (!m_pParseInfo)
        return;
    for (const QList<CRecordInfo*>* records : {&m_pParseInfo->m_arrInput, &m_pParseInfo->m_arrOutput}) {
        for (const CRecordInfo* record : *records) {
            for (IField* field : record->m_arrFields) {
                if (field)
                    field->SetModified(0);
            }
        }
    }
}

// Returns the source to its state before any request. The definition, the subscribers, the
// callbacks and the live lists are kept, so the source can be used again without being set up
// anew.
void CDataSourceImpl::Reset()
{
    SetError(0, 0, QString());
    m_strNextKey.clear();
    m_strPrevKey.clear();
    m_nextPacket.clear();
    m_nSeqNo = 0;
    m_bIsUpdate = 0;
    m_bNeedFullUpdate = 0;
    m_bIsOrder = 0;
    m_bNeedFullOrder = 0;
    m_bRowsChange = 0;
    m_bOpened = 0;
    if (m_pParseInfo) {
        ClearRecords(m_pParseInfo->m_arrInput);
        ClearRecords(m_pParseInfo->m_arrOutput);
    }
    // Comes last so that no modified flag set while the records are cleared remains.
    ClearModified();
}

// The order matters: bound controls are updated while the modified flags still stand, then the
// flags are cleared, and callbacks, event sink and script event follow, so their handlers run
// after the controls show the answer.
void CDataSourceImpl::OnReceived()
{
    NotifySubscribers(false, false);
    ClearModified();
    // The real-time controls keyed on this source subscribe to the keys the answer holds
    // now; the screen's own handlers below may change the subscriptions again.
    const auto liveUpdates = m_arrLiveUpdates;
    for (ILiveUpdates* live : liveUpdates)
        live->Register(1);
    // Iterating over a copy lets a callback register further callbacks without disturbing the
    // loop; new ones are first called for the next answer.
    const auto callBacks = m_arrReceiveCallBacks;
    for (const auto& [callBack, user] : callBacks)
        callBack(this, user);
    if (m_pEventSink)
        m_pEventSink->OnSourceReceived(this);
    EventCall(QStringLiteral("OnReceived"), nullptr, QString());
}

// Reports the code and text last stored by SetError, which must therefore be called first.
// Subscribers are not updated and the modified flags stay.
void CDataSourceImpl::OnError()
{
    const auto callBacks = m_arrErrorCallBacks;
    for (const auto& [callBack, user] : callBacks)
        callBack(this, user);
    if (m_pEventSink)
        m_pEventSink->OnSourceMessage(this, m_nErrCode, m_strErrMsg);
    EventCall(QStringLiteral("OnError"), nullptr, QStringLiteral("is"), m_nErrCode, m_strErrMsg);
}

// For changes that are not an answer: the controls are updated and the sink is told, but receive
// callbacks, live registration and the OnReceived event are left out.
void CDataSourceImpl::UpdateField()
{
    NotifySubscribers(false, false);
    ClearModified();
    if (m_pEventSink)
        m_pEventSink->OnSourceChanged(this);
}

void CDataSourceImpl::UpdateFieldReal()
{
    const bool full = m_bNeedFullUpdate != 0;
    // Cleared before the subscribers are called, so a full update requested during the
    // notification is kept for the next call.
    m_bNeedFullUpdate = 0;
    NotifySubscribers(true, full);
    ClearModified();
}

// Works like UpdateFieldReal and reaches the same subscribers, but has its own full-update flag,
// so a pending full order update doesn't force a full price update or the reverse.
void CDataSourceImpl::OrderFieldReal()
{
    const bool full = m_bNeedFullOrder != 0;
    m_bNeedFullOrder = 0;
    NotifySubscribers(true, full);
    ClearModified();
}

void CDataSourceImpl::BeforeSubmit() {}

// Common path of all submits. The hook and the script event run first, so a handler can still fill
// in input fields and read the previous answer before the output is cleared. With keep set the
// output records stay and clear has no effect. The result is that of SendAndReceive.
int CDataSourceImpl::SubmitRecords(int keep, int clear, int direction)
{
    BeforeSubmit();
    EventCall(QStringLiteral("OnBeforeSubmit"), nullptr, QString());
    if (!keep)
        ClearOutputRecord(clear);
    return SendAndReceive(keep, direction);
}

int CDataSourceImpl::DoSubmit(int keep, int clear)
{
    return SubmitRecords(keep, clear, 0);
}

// Direction is 1 for the next page, -1 for the previous one and 0 for a new request.
// DoSubmitNext(0) clears the output with 1 and then calls SendAndReceive(0, 1).
int CDataSourceImpl::DoSubmitNext(int keep)
{
    return SubmitRecords(keep, 1, 1);
}

int CDataSourceImpl::DoSubmitPrev(int keep)
{
    return SubmitRecords(keep, 1, -1);
}
