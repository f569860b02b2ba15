/*
 * Puts each accepted live record into the form's bound table as a new top row. HandleRecords
 * checks form, market and filter, then opens an empty row, tidies the time text and writes the
 * values, all while the target is marked as changing. The filter gets its arguments through
 * fnRealFilter.
 */
#include "LiveUpdates/RealInsertCtrl.h"

#include "LiveUpdates/RealInsertRows.h"
#include "LiveUpdatesLog.h"
#include "RuntimeInterfaces/IDataSource.h"
#include "RuntimeInterfaces/IField.h"
#include "RuntimeInterfaces/RecordInfo.h"

CRealInsertCtrl::CRealInsertCtrl()
{
    m_nKind = KindInsert;
    DefineClass(QString::fromLatin1(kClassId), QString::fromLatin1(kTypeId));
}

CRealInsertCtrl::~CRealInsertCtrl() = default;

int CRealInsertCtrl::setRealType(const QString& text)
{
    const int result = CLiveUpdatesImpl::setRealType(text);
    AddBindable(QString::fromLatin1(kBaseRecordField), 0);
    return result;
}

int CRealInsertCtrl::fnRealFilter(void* args, const QString& format, void*& result)
{
    if (!CLiveUpdatesImpl::fnRealFilter(args, format, result))
        return 0;
    m_filter.Set(m_arrRealFilter);
    return 1;
}

int CRealInsertCtrl::HandleRecords(const QString&, const QString& key, const QString& market,
                                   QList<CRecordInfo*>* records)
{
    if (!m_pFormCtrl || !FormRunning() || !m_hParentWnd || !m_pKeyField)
        return 0;
    if (m_pMarketField && m_pMarketField->GetCount() > 0 && !market.isEmpty() &&
        m_pMarketField->GetAtStr(0) != market)
        return 0;
    if (!m_filter.Accepts(key, records))
        return 0;

    IField* target = GetBind(QString::fromLatin1(kBaseRecordField));
    if (!target) {
        LiveUpdatesLog(__LINE__, CLog::LOG_WARNING, "No size filed for insert update");
        return 0;
    }
    IDataSource* targetSource = target->GetDataSource();
    // False means that a row change is already under way, and the record is dropped. Once this has
    // passed, each path must reach EndRowsChange, or later records would find the rows still
    // marked and be skipped too.
    if (!RealInsertRows::BeginRowsChange(targetSource))
        return 0;
    RealInsertRows::InsertTopRow(target->GetRecordInfo(), m_nMaxRows);
    // Has to run before WriteTopRow, which copies the field text as it then stands.
    RealInsertRows::StripTimeColons(records);
    RealInsertRows::WriteTopRow(records, this);
    if (IDataSource* keySource = m_pKeyField->GetDataSource())
        keySource->SetIsNeedFullUpdate(1);
    RealInsertRows::EndRowsChange(targetSource);
    return 1;
}
