/*
 * Turns each accepted notice into a new top row of the record bound under "BaseRecordField".
 * HandleRecords marks the target's rows as changing, inserts and fills row 0, asks the key field's
 * source for a full update and takes the mark off again. The insert has to come before the write,
 * which fills the row just made.
 */
#include "LiveOrders/LiveOrdersInsertCtrl.h"

#include "LiveUpdates/RealInsertRows.h"
#include "LogService/Log.h"
#include "RuntimeInterfaces/IDataSource.h"
#include "RuntimeInterfaces/IField.h"
#include "RuntimeInterfaces/RecordInfo.h"

namespace LiveOrders {

CRealInsertCtrl::CRealInsertCtrl()
{
    m_nKind = KindInsert;
    DefineClass(QString::fromLatin1(kClassId), QString::fromLatin1(kTypeId));
}

CRealInsertCtrl::~CRealInsertCtrl() = default;

int CRealInsertCtrl::setRealType(const QString& text)
{
    const int result = CLiveOrdersImpl::setRealType(text);
    AddBindable(QString::fromLatin1(kBaseRecordField), 0);
    return result;
}

int CRealInsertCtrl::HandleRecords(const QString&, const QString&, const QString&, QList<CRecordInfo*>* records)
{
    if (!m_pFormCtrl || !FormRunning() || !m_pKeyField || !m_hParentWnd)
        return 0;
    IField* target = GetBind(QString::fromLatin1(kBaseRecordField));
    if (!target) {
        CLog::SetInfo(__LINE__, Profile().logSource, CLog::LOG_WARNING);
        CLog::Log("No size filed for insert update");
        return 0;
    }
    IDataSource* targetSource = target->GetDataSource();
    // A target whose rows are being changed is skipped (logged), never waited for: the
    // writer that holds the mark runs on this same thread.
    if (!RealInsertRows::BeginRowsChange(targetSource))
        return 0;
    // Every path from here on must reach EndRowsChange. A return added in between would leave the
    // target marked, and BeginRowsChange would then refuse the notices that follow.
    RealInsertRows::InsertTopRow(target->GetRecordInfo(), m_nMaxRows);
    RealInsertRows::WriteTopRow(records, this);
    if (IDataSource* keySource = m_pKeyField->GetDataSource())
        keySource->SetIsNeedFullUpdate(1);
    RealInsertRows::EndRowsChange(targetSource);
    return 1;
}

} // namespace LiveOrders
