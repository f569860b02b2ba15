// Binding of a control's items to data-source fields and records, and the subscriptions
// that go with them.
#include "FormControls/CtrlBindableBase.h"

#include "ControlLog.h"
#include "FormControls/BindInfo.h"
#include "LogService/Log.h"
#include "RuntimeInterfaces/IDataSource.h"
#include "RuntimeInterfaces/IField.h"
#include "RuntimeInterfaces/IFormCtrl.h"
#include "RuntimeInterfaces/RecordInfo.h"
#include "platform/MessageBox.h"

namespace {
}

CCtrlBindableBase::CCtrlBindableBase()
{
    // Adds the bindable bit to whatever type the base constructor set, so no other type bit is
    // lost.
    SetControlType(GetControlType() | CTL_TYPE_BINDABLE);
}

CCtrlBindableBase::~CCtrlBindableBase()
{
    ClearAllBinding();
    // ClearAllBinding releases m_pDataSource itself in record mode. In field mode it drops only
    // the item bindings, so the control's own count on the data source still has to be given back
    // here.
    if (m_pDataSource)
        Unsubscribe(m_pDataSource);
    m_pDataSource = nullptr;
}

// ---- subscriptions
//
// The control holds one subscription per data source however many of its bindings lead
// there: the first binding to a data source subscribes, the last one to go unsubscribes.

void CCtrlBindableBase::Subscribe(IDataSource* source)
{
    // A new map entry starts at 0, so only the step from 0 to 1 reaches the source. Example: in
    // field mode, SetDataSource that finds fields of that source for two items counts 1 + 2 = 3,
    // with one Subscribe call.
    if (source && ++m_subscriptions[source] == 1)
        source->Subscribe(this, 1);
}

void CCtrlBindableBase::Unsubscribe(IDataSource* source)
{
    auto it = m_subscriptions.find(source);
    if (!source || it == m_subscriptions.end())
        return;
    if (--it.value() == 0) {
        // The entry goes before the source is told, so a call back into the control already finds
        // the subscription gone.
        m_subscriptions.erase(it);
        source->Subscribe(this, 0);
    }
}

// ---- IBindable

void CCtrlBindableBase::SetDataSource(IDataSource* source)
{
    // Setting the current data source again keeps its subscription and only repeats the binding of
    // the items below.
    if (source != m_pDataSource) {
        if (IDataSource* current = m_pDataSource) {
            DeleteBind(current);
            // A field binding leaves the record's data source in place; it goes now.
            if (m_pDataSource == current) {
                Unsubscribe(current);
                m_pDataSource = nullptr;
            }
        }
        m_pDataSource = source;
        Subscribe(source);
    }
    if (!source)
        return;
    // Each item is looked up by its own name; when the source has no field of that name, the item
    // is left as it was.
    for (const QString& item : std::as_const(m_arrBindable)) {
        if (IField* field = source->GetField(item))
            SetBind(item, field);
    }
}

int CCtrlBindableBase::GetBindables(CBindInfo& info)
{
    info.m_pOwner = this;
    info.ClearChildren();
    info.m_arrFields.clear();
    info.m_arrNames = m_arrBindable;
    // The fields run parallel to m_arrNames: an unbound item adds a null, so the indexes of both
    // lists stay in step.
    for (const QString& item : std::as_const(m_arrBindable))
        info.m_arrFields.append(GetBind(item));
    return 1;
}

// Binds all items to the record named m_strRecord, so that name must be set before the call. Both
// checks come before any change: on a missing record or a wrong field count the present bindings
// and data source stay.
int CCtrlBindableBase::SetBind(IDataSource* source)
{
    CRecordInfo* record = GetRecord(source);
    if (!record)
        return 0;
    if (record->GetFieldCount() != m_arrBindable.size()) {
        AfxMessageBox(QStringLiteral("Bindable Item required count is %1").arg(record->GetFieldCount()));
        return 0;
    }
    if (source != m_pDataSource) {
        if (m_pDataSource)
            Unsubscribe(m_pDataSource);
        m_pDataSource = source;
        Subscribe(source);
    }
    // Pairs items and fields by position, not by name, so the order of the AddBindable calls
    // decides which field an item gets.
    for (int i = 0; i < m_arrBindable.size(); ++i)
        SetBind(m_arrBindable.at(i), record->GetField(i));
    return 1;
}

// Replaces the item's field and returns 1, or returns 0 for an item that AddBindable never
// registered. In field mode each bound item carries one count on its field's data source; in
// record mode m_pDataSource carries the single count, so items add none.
int CCtrlBindableBase::SetBind(const QString& item, IField* field)
{
    auto it = m_mapBind.find(item);
    if (it == m_mapBind.end())
        return 0;
    IField* previous = it.value();
    it.value() = field;
    if (m_nBindType == BindByField && field) {
        if (previous)
            Unsubscribe(previous->GetDataSource());
        Subscribe(field->GetDataSource());
    }
    return 1;
}

IField* CCtrlBindableBase::GetBind(const QString& item)
{
    return m_mapBind.value(item, nullptr);
}

int CCtrlBindableBase::DeleteBind(IDataSource* source)
{
    if (!source)
        return 0;
    // DeleteBind on an item sets its map value to null and leaves m_arrBindable alone, so the list
    // can be walked meanwhile.
    for (const QString& item : std::as_const(m_arrBindable)) {
        IField* field = GetBind(item);
        if (field && field->GetDataSource() == source)
            DeleteBind(item);
    }
    // In record mode the names go together with the data source, so a later FindBindables finds no
    // source name and binds nothing.
    if (m_nBindType == BindByRecord && source == m_pDataSource) {
        Unsubscribe(m_pDataSource);
        m_pDataSource = nullptr;
        m_strDataSource.clear();
        m_strRecord.clear();
    }
    return 0;
}

int CCtrlBindableBase::DeleteBind(IField* field)
{
    if (!field)
        return 0;
    // Releases the first item, in order of registration, that holds the field, and ends there.
    for (const QString& item : std::as_const(m_arrBindable)) {
        if (GetBind(item) == field)
            return DeleteBind(item);
    }
    return 0;
}

int CCtrlBindableBase::DeleteBind(const QString& item)
{
    auto it = m_mapBind.find(item);
    if (it == m_mapBind.end())
        return 0;
    IField* previous = it.value();
    // Gives back the count that SetBind took for this item. The entry itself stays with a null
    // field, so the item can be bound again.
    if (m_nBindType == BindByField && previous)
        Unsubscribe(previous->GetDataSource());
    it.value() = nullptr;
    return 1;
}

void CCtrlBindableBase::UpdateBinded()
{
    Update();
}

void CCtrlBindableBase::UpdateRealBinded(int kind, const char* data, int length)
{
    LiveUpdates(kind, data, length);
}

void CCtrlBindableBase::UpdateRealTimer()
{
    RealTimeProc();
}

// A record binding always asks for an update; field bindings ask for one only when at least one
// bound field is modified.
int CCtrlBindableBase::IsNeedUpdate()
{
    if (m_nBindType == BindByRecord)
        return 1;
    for (IField* field : std::as_const(m_mapBind)) {
        if (field && field->IsModified())
            return 1;
    }
    return 0;
}

void CCtrlBindableBase::BeforeUpdate() {}

// ---- control base operations

IBindable* CCtrlBindableBase::GetBindable()
{
    return this;
}

// Turns the stored names into live bindings. Record mode goes through CreateDataSource and the
// record's fields; field mode walks the key and value pairs gathered by LoadXMLChild and
// fnAppendBind.
void CCtrlBindableBase::FindBindables()
{
    if (m_nBindType == BindByRecord) {
        CreateDataSource();
        if (m_pDataSource)
            SetBind(m_pDataSource);
        return;
    }
    for (int i = 0; i < m_arrBindKey.size() && i < m_arrBindValue.size(); ++i) {
        const QString& fullName = m_arrBindValue.at(i);
        // The part before the first dot names the data source, while GetField gets the full name.
        // Example: "ds1.price" looks up the control "ds1" and then its field "ds1.price". A pair
        // that leads nowhere is skipped and the rest go on.
        IDataSource* source = FindFormDataSource(fullName.section(QLatin1Char('.'), 0, 0));
        if (!source)
            continue;
        if (IField* field = source->GetField(fullName))
            SetBind(m_arrBindKey.at(i), field);
    }
}

void CCtrlBindableBase::AfterLoad() {}

// ---- added operations

void CCtrlBindableBase::SetDataSource(const QString&) {}

IDataSource* CCtrlBindableBase::GetDataSource()
{
    return m_pDataSource;
}

void CCtrlBindableBase::ClearAllBinding()
{
    for (const QString& item : std::as_const(m_arrBindable)) {
        if (GetBind(item))
            DeleteBind(item);
    }
    if (m_nBindType == BindByRecord && m_pDataSource) {
        Unsubscribe(m_pDataSource);
        m_pDataSource = nullptr;
        m_strDataSource.clear();
        m_strRecord.clear();
    }
}

// The point plays no part. The answer is the default item or all items joined by commas, such as
// "a,b", which DropField splits again, so an item name must not contain a comma.
QString CCtrlBindableBase::FindBindablesByPoint(CPoint&)
{
    if (!m_strDefBindable.isEmpty())
        return m_strDefBindable;
    return m_arrBindable.join(QLatin1Char(','));
}

void CCtrlBindableBase::AddBindable(const QString& item, int makeDefault)
{
    // Keeps m_mapBind and m_arrBindable holding the same items. A repeated name is ignored
    // completely, including its makeDefault.
    if (m_mapBind.contains(item))
        return;
    m_mapBind.insert(item, nullptr);
    m_arrBindable.append(item);
    if (makeDefault)
        m_strDefBindable = item;
}

// ---- helpers

void CCtrlBindableBase::CreateDataSource()
{
    // The old source is released first, so an empty or unknown name leaves the control without a
    // data source.
    if (m_pDataSource) {
        Unsubscribe(m_pDataSource);
        m_pDataSource = nullptr;
    }
    if (m_strDataSource.isEmpty())
        return;
    IDataSource* source = FindFormDataSource(m_strDataSource);
    if (!source) {
        CLog::SetInfo(__LINE__, kBindableLogSource, CLog::LOG_ERROR);
        CLog::Log("undeinfed data source name");
        return;
    }
    m_pDataSource = source;
    Subscribe(source);
}

CRecordInfo* CCtrlBindableBase::GetRecord(IDataSource* source)
{
    CParseInfo* info = source ? source->GetParseInfo() : nullptr;
    if (!info)
        return nullptr;
    // Input records are searched first, so a name found in both lists gives the input record.
    for (const QList<CRecordInfo*>* records : {&info->m_arrInput, &info->m_arrOutput}) {
        for (CRecordInfo* record : *records) {
            if (record && record->GetName() == m_strRecord)
                return record;
        }
    }
    return nullptr;
}

IDataSource* CCtrlBindableBase::FindFormDataSource(const QString& name)
{
    if (!m_pFormCtrl || name.isEmpty())
        return nullptr;
    // Data sources are found among the form's controls by name; the result is null when no control
    // has the name.
    CCtrlBase* control = m_pFormCtrl->FindControl(name);
    return control ? control->AsDataSource() : nullptr;
}
