// The real-time control base: its own data source, the connection of its key field's
// data source, and the handling of every record the manager dispatches to it.
#include "LiveUpdates/LiveUpdatesImpl.h"

#include "FormControls/BindInfo.h"
#include "LiveUpdates/LiveUpdatesManager.h"
#include "LiveUpdatesLog.h"
#include "RuntimeInterfaces/IDataSource.h"
#include "RuntimeInterfaces/IField.h"
#include "RuntimeInterfaces/IFormCtrl.h"
#include "RuntimeInterfaces/RecordInfo.h"

const CRealControlProfile& CRealControlProfile::LiveUpdates()
{
    // Built once, on the first call; later callers share the same object, so the reference stays
    // valid for the controls that use it.
    static const CRealControlProfile profile = [] {
        CRealControlProfile p;
        p.group = QStringLiteral("LiveUpdates");
        p.beforeEvent = QStringLiteral("OnBeforeLiveUpdates");
        p.updatingEvent = QStringLiteral("OnRealUpdating");
        p.afterEvent = QStringLiteral("OnAfterLiveUpdates");
        p.beforeHelp = QStringLiteral("Invoked before liveupdates");
        p.updatingHelp = QStringLiteral("Invoked doing liveupdates");
        p.afterHelp = QStringLiteral("Invoked after liveupdates");
        p.settingText = QStringLiteral("LiveUpdates Setting...");
        p.windowTitle = QStringLiteral("RTUpdate");
        p.channelIndex = 1;
        p.logSource = "LiveUpdatesImpl";
        return p;
    }();
    return profile;
}

CLiveUpdatesImpl::CLiveUpdatesImpl()
    : CLiveUpdatesImpl(CRealControlProfile::LiveUpdates())
{
}

CLiveUpdatesImpl::CLiveUpdatesImpl(const CRealControlProfile& profile)
    : m_profile(profile)
{
    m_nDefWidth = 80;
    m_nDefHeight = 23;
}

// Stops the timer and leaves the manager before the window goes, so that no tick or push is sent
// to a half-destroyed control. It asks only for an existing manager, because creating one during
// teardown would serve nobody.
CLiveUpdatesImpl::~CLiveUpdatesImpl()
{
    SetRealTimer(0);
    if (CLiveUpdatesManager* manager = CLiveUpdatesManager::Instance())
        manager->RemoveControl(this);
    if (m_pWindow) {
        DetachWindow();
        delete m_pWindow.data();
    }
}

CLiveUpdatesManager* CLiveUpdatesImpl::GetManager()
{
    return CLiveUpdatesManager::EnsureInstance();
}

CLiveUpdatesManager* CLiveUpdatesImpl::ExistingManager()
{
    return CLiveUpdatesManager::Instance();
}

void CLiveUpdatesImpl::HookDataSource(IDataSource* source, int on)
{
    source->SetLiveUpdates(this, on);
}

IDataSource* CLiveUpdatesImpl::AsDataSource()
{
    return &m_dataSource;
}

bool CLiveUpdatesImpl::FormRunning()
{
    return IsRunMode();
}

// ---- ILiveUpdates

int CLiveUpdatesImpl::Register(int flag)
{
    if (!m_pKeyField)
        return 0;
    CLiveUpdatesManager* manager = GetManager();
    // Passes each filled key cell to the manager and flushes once after the loop, so 50 rows need
    // one flush. The flag is 1 to subscribe and 0 to unsubscribe, as RegisterReal and
    // UnregisterReal pass it.
    const LONG count = m_pKeyField->GetCount();
    for (LONG row = 0; row < count; ++row) {
        const QString value = m_pKeyField->GetAtStr(row);
        if (!value.isEmpty())
            manager->AddRegRealTime(m_strRealType, value, this, flag);
    }
    manager->FlushRegistrations(this, flag);
    return 1;
}

// A null source keeps the present parser, while the sink is replaced in either case; a null sink
// ends the forwarding.
void CLiveUpdatesImpl::SetRealSource(IDataSource* source, IBindable* sink)
{
    if (source)
        EnterParser(source);
    m_pSink = sink;
}

// Reads from the list ProcessRealRecord stored, so call it while a push is being handled, for
// instance from a script event. The name is completed with the source's own: "Price" in source
// "Quote" is looked up as "Quote.Price".
IField* CLiveUpdatesImpl::GetRecordField(const QString& name)
{
    if (!m_pCurRecords || m_pCurRecords->isEmpty())
        return nullptr;
    CRecordInfo* first = m_pCurRecords->first();
    IDataSource* source = first ? first->m_pOwner : nullptr;
    if (!source)
        return nullptr;
    return source->GetField(source->GetDataSourceName() + QLatin1Char('.') + name);
}

int CLiveUpdatesImpl::Release()
{
    SetRealTimer(0);
    return GetManager()->RemoveControl(this);
}

// ---- binding

void CLiveUpdatesImpl::EnterParser(IDataSource* source)
{
    // A source without a parser clears the member, and the manager's channel keeps what it had.
    m_pRealParser = source->GetRealtimeParser();
    if (m_pRealParser)
        GetManager()->SetChannelParser(source->GetChannelID(m_profile.channelIndex), m_pRealParser);
}

void CLiveUpdatesImpl::FindBindables()
{
    // ConnectKeyField reads the bindings, so the base class has to look them up first.
    CCtrlBindableBase::FindBindables();
    ConnectKeyField();
}

void CLiveUpdatesImpl::AttachDataSource(IDataSource* source)
{
    if (!source)
        return;
    if (m_nBindType == BindByRecord) {
        SetDataSource(source);
    } else {
        // The two lists run in parallel, key i with value i, and the shorter one ends the loop. A
        // name the source doesn't have leaves that binding as it was.
        for (int i = 0; i < m_arrBindKey.size() && i < m_arrBindValue.size(); ++i) {
            if (IField* field = source->GetField(m_arrBindValue.at(i)))
                SetBind(m_arrBindKey.at(i), field);
        }
    }
    ConnectKeyField();
}

void CLiveUpdatesImpl::ConnectKeyField()
{
    m_pRealParser = nullptr;
    // The key field's old source is unhooked here because m_pKeyField is about to be replaced and
    // would no longer lead to it.
    if (m_pKeyField && m_pKeyField->GetDataSource())
        HookDataSource(m_pKeyField->GetDataSource(), 0);
    // In the designer nothing is connected.
    if (!FormRunning())
        return;
    m_pKeyField = GetBind(m_dataSource.m_strKeyField);
    if (m_pKeyField) {
        if (IDataSource* source = m_pKeyField->GetDataSource()) {
            HookDataSource(source, 1);
            EnterParser(source);
        }
    } else {
        // Without a key binding, the first bound field served by a real-time parser
        // becomes the key field.
        for (auto it = m_mapBind.cbegin(); it != m_mapBind.cend(); ++it) {
            // When no source has a parser, m_pKeyField stays null, and ProcessRealRecord then
            // treats the control as one without key field.
            IField* field = it.value();
            IDataSource* source = field ? field->GetDataSource() : nullptr;
            if (!source)
                continue;
            HookDataSource(source, 1);
            if (source->GetRealtimeParser()) {
                m_pKeyField = field;
                EnterParser(source);
                break;
            }
        }
    }
    m_pMarketField = GetBind(m_dataSource.m_strMarketField);
    m_pOrderField = GetBind(m_dataSource.m_strOrderField);
}

// ---- records

int CLiveUpdatesImpl::HandleRecords(const QString&, const QString&, const QString&, QList<CRecordInfo*>*)
{
    // The base takes no record itself; derived controls override this. The 0 makes
    // ProcessRealRecord try the sink when there is no key field.
    return 0;
}

void CLiveUpdatesImpl::NotifyBefore(const QString& type, const QString& key)
{
    if (m_pListener)
        m_pListener->OnBeforeRecord(this, type, key);
}

void CLiveUpdatesImpl::NotifyAfter(const QString& type, const QString& key)
{
    if (m_pListener)
        m_pListener->OnAfterRecord(this, type, key);
}

// Lets HandleRecords write the values first and runs the events afterwards, so the "before" event
// already sees the new values but comes ahead of the redraw. A push that HandleRecords refuses
// goes raw to the sink if the control has no key field, and otherwise counts as unhandled.
int CLiveUpdatesImpl::ProcessRealRecord(const QString& type, const QString& key, const QString& market,
                                        QList<CRecordInfo*>* records, const char* body, int length)
{
    // Set ahead of everything else so that GetRecordField works inside HandleRecords and the
    // events.
    m_pCurRecords = records;
    // The insert controls skip the type-18 records whose flag byte says "no trade".
    if (m_nKind == KindInsert && type == QLatin1String("18") && body && length > 14 && body[14] == '0')
        return 1;
    if (!HandleRecords(type, key, market, records)) {
        if (m_pKeyField)
            return 0;
        // A control without key field (the data hub's) passes the raw record on.
        NotifyBefore(type, key);
        if (m_pSink) {
            m_pSink->UpdateRealBinded(1, body, length);
            NotifyAfter(type, key);
            return 1;
        }
        NotifyAfter(type, key);
        return 0;
    }
    NotifyBefore(type, key);
    EventCallNoLog(m_profile.beforeEvent, nullptr, QStringLiteral("ss"), type, key);
    // The data sources of the bound fields, each once, as the control lists its bindings.
    CBindInfo bound;
    GetBindables(bound);
    // Three fields of one source give one entry, so its flag is switched once on and once off.
    QList<IDataSource*> sources;
    for (IField* field : std::as_const(bound.m_arrFields)) {
        IDataSource* source = field ? field->GetDataSource() : nullptr;
        if (source && !sources.contains(source))
            sources.append(source);
    }
    // The values are already written, so the sink gets only the signal, without a body, unlike in
    // the raw case above.
    if (m_pSink)
        m_pSink->UpdateRealBinded(1, nullptr, 0);
    // The flag is up only while the updating event runs. Both loops use the same list, so each
    // source that was raised is lowered again.
    for (IDataSource* source : std::as_const(sources))
        source->SetIsLiveUpdates(1);
    EventCall(m_profile.updatingEvent, nullptr, QStringLiteral("ss"), type, key);
    for (IDataSource* source : std::as_const(sources))
        source->SetIsLiveUpdates(0);
    // With the timer on, the redraw and the after event wait for OnRealTimerTick; the other events
    // have still run for this push.
    if (m_bRealTimer) {
        m_arrDeferredKeys.append(key);
        m_arrDeferredTypes.append(type);
    } else {
        if (m_pKeyField && m_pKeyField->GetDataSource())
            m_pKeyField->GetDataSource()->UpdateFieldReal();
        EventCall(m_profile.afterEvent, nullptr, QStringLiteral("ss"), type, key);
    }
    NotifyAfter(type, key);
    return 1;
}

void CLiveUpdatesImpl::OnRealTimerTick()
{
    if (!m_bRealTimer || !m_hWnd)
        return;
    if (m_pSink) {
        m_pSink->UpdateRealTimer();
        return;
    }
    // Nothing was handled since the last tick, so there is nothing to redraw.
    if (m_arrDeferredKeys.isEmpty())
        return;
    if (m_pKeyField && m_pKeyField->GetDataSource())
        m_pKeyField->GetDataSource()->UpdateFieldReal();
    // Many pushes end in one after event with the last pair: keys A, B and C since the last tick
    // report only C. The pair is copied out and the lists emptied before the event, so a push
    // handled during it starts a new batch instead of being wiped.
    const QString type = m_arrDeferredTypes.last();
    const QString key = m_arrDeferredKeys.last();
    m_arrDeferredKeys.clear();
    m_arrDeferredTypes.clear();
    EventCall(m_profile.afterEvent, nullptr, QStringLiteral("ss"), type, key);
}

// ---- subscriptions asked by the data hub

int CLiveUpdatesImpl::RegisterReal(const QString& type, const QString& key, int flush)
{
    // Blanks around type and key are dropped, and a blank one registers nothing and gives 0. The
    // flush doesn't depend on that, so a caller can add several keys with flush 0 and send them
    // with the last call.
    const QString t = type.trimmed();
    const QString k = key.trimmed();
    CLiveUpdatesManager* manager = GetManager();
    int result = 0;
    if (!t.isEmpty() && !k.isEmpty())
        result = manager->AddRegRealTime(t, k, this, 1);
    if (flush)
        manager->FlushRegistrations(this, 1);
    return result;
}

int CLiveUpdatesImpl::UnregisterReal(const QString& type, const QString& key, int flush)
{
    CLiveUpdatesManager* manager = GetManager();
    int result = 0;
    if (!type.isEmpty() && !key.isEmpty())
        result = manager->AddRegRealTime(type, key, this, 0);
    if (flush)
        manager->FlushRegistrations(this, 0);
    return result;
}

// ---- real type

int CLiveUpdatesImpl::ApplyRealType(int position)
{
    // Switches the control to the type at a table position: code, definition file, field names,
    // then the bindings. With 3 files, positions 0 to 2 pass; others return 0 and change nothing.
    CRealTypeTable& types = GetManager()->Types();
    if (position < 0 || position >= types.Files().size())
        return 0;
    m_strRealType = types.Codes().value(position);
    const int loaded = m_dataSource.setDefFile(types.Files().at(position));
    GetManager()->CopyTypeFieldNames(&m_dataSource, m_strRealType);
    if (const CParseInfo* info = m_dataSource.GetParseInfo()) {
        // The former type's binding names go before the new ones are added. Without parse
        // information the old bindings stay.
        ClearAllBinding();
        for (const CRecordInfo* record : info->m_arrOutput) {
            if (!record)
                continue;
            for (IField* field : record->m_arrFields) {
                if (field)
                    AddBindable(field->GetBindingName(), 0);
            }
        }
    }
    return loaded;
}

int CLiveUpdatesImpl::getRealType(QString& out)
{
    return ReturnInt(out, m_nRealType);
}

// Outside the designer, or while the form loads, the text is ignored but 1 is still returned. Text
// that is not a number reads as 0, which empties the definition file.
int CLiveUpdatesImpl::setRealType(const QString& text)
{
    // The type is chosen in the designer only.
    if (!m_pFormCtrl || m_pFormCtrl->IsLoading() || FormRunning())
        return 1;
    m_nRealType = text.trimmed().toInt();
    if (m_nRealType == 0)
        m_dataSource.setDefFile(QString());
    else
        ApplyRealType(m_nRealType);
    return 1;
}

int CLiveUpdatesImpl::getSelectedKey(QString& out)
{
    // The selected key is the type code, not a key from the key field.
    return ReturnStr(out, m_strRealType);
}

// Chooses the type by code and, unlike setRealType, also works in a running form. The code is kept
// even if the table lacks it, so Register still uses it. With codes "x", "17", "18", the text "18"
// selects position 2.
int CLiveUpdatesImpl::setSelectedKey(const QString& text)
{
    m_strRealType = text;
    if (text.isEmpty())
        return 1;
    const int position = GetManager()->Types().Codes().indexOf(text);
    if (position < 0)
        return 1;
    m_nRealType = position;
    ApplyRealType(position);
    // Has to follow ApplyRealType, which clears the bindings and would remove this one.
    if (m_nKind == KindInsert)
        AddBindable(QStringLiteral("BaseRecordField"), 0);
    // Position 0 is the table's placeholder, so the definition file just set is taken away again.
    if (position == 0)
        m_dataSource.setDefFile(QString());
    return 1;
}

int CLiveUpdatesImpl::getRealTimer(QString& out)
{
    return ReturnBool(out, m_bRealTimer);
}

int CLiveUpdatesImpl::setRealTimer(const QString& text)
{
    // Text that is not a number reads as 0, which turns the timer off.
    SetRealTimer(text.trimmed().toInt());
    return 1;
}

int CLiveUpdatesImpl::getMaxRows(QString& out)
{
    return ReturnInt(out, m_nMaxRows);
}

int CLiveUpdatesImpl::setMaxRows(const QString& text)
{
    // Stored without a range check, so a negative number stays as given; text that is not a number
    // becomes 0.
    m_nMaxRows = text.trimmed().toInt();
    return 1;
}
