/*
 * A control that writes the values of accepted records into one row of its bound fields, the row
 * being given by m_ring. HandleRecords hands each record to the ring's Take, which puts its
 * questions to the script's OnFilter event through a callback, and then copies the first value of
 * each filled field to the field bound under the same name. The ring also holds the RollingCount
 * property.
 */
#include "LiveUpdates/RealRollingCtrl.h"

#include "LiveUpdates/RealInsertFilter.h"
#include "LiveUpdatesLog.h"
#include "RuntimeInterfaces/IField.h"
#include "RuntimeInterfaces/RecordInfo.h"

CRealRollingCtrl::CRealRollingCtrl()
{
    m_nKind = KindRolling;
    DefineClass(QString::fromLatin1(kClassId), QString::fromLatin1(kTypeId));
}

CRealRollingCtrl::~CRealRollingCtrl() = default;

void CRealRollingCtrl::InitTypeLibrary()
{
    CLiveUpdatesImpl::InitTypeLibrary();
    using C = CRealRollingCtrl;
    AddProperty(QStringLiteral("RollingCount"), QStringLiteral("LiveUpdates"), QStringLiteral("i"), 1,
                &C::getRollingCount, &C::setRollingCount, QStringLiteral("Rolling Count"));
    AddEvent(QStringLiteral("OnFilter"), QStringLiteral("(self, Filter, Value)"),
             QStringLiteral("Invoked for checking filtering data"));
}

int CRealRollingCtrl::getRollingCount(QString& out)
{
    out = QString::number(m_ring.GetRollingCount());
    return 1;
}

// Only the leading integer of the text counts. On refusal the ring keeps its earlier count.
int CRealRollingCtrl::setRollingCount(const QString& text)
{
    const long count = CRealInsertFilter::LeadingInteger(text);
    if (!m_ring.SetRollingCount(int(count))) {
        LiveUpdatesLog(__LINE__, CLog::LOG_WARNING, "RollingCount %s refused: it must be at least 1", text);
        return 0;
    }
    return 1;
}

int CRealRollingCtrl::HandleRecords(const QString&, const QString&, const QString&, QList<CRecordInfo*>* records)
{
    if (!m_pFormCtrl || !FormRunning() || !m_hParentWnd || !m_pKeyField)
        return 0;
    // Read once, before Take counts anything, so records accepted in the same call share a row,
    // and a later one overwrites the fields it has in common with an earlier one.
    const int row = m_ring.CurrentRow();
    const auto onFilter = [this](const QString& name, const QString& value) -> std::optional<QString> {
        QString answer;
        // A failed call becomes nullopt, which Take treats as acceptance, the same as an empty
        // answer.
        if (!EventCall(QStringLiteral("OnFilter"), &answer, QStringLiteral("ss"), name, value))
            return std::nullopt;
        return answer;
    };
    if (records) {
        for (CRecordInfo* record : std::as_const(*records)) {
            if (!m_ring.Take(record, onFilter))
                continue;
            for (IField* field : std::as_const(record->m_arrFields)) {
                if (!field || field->GetCount() < 1)
                    continue;
                if (IField* bound = GetBind(field->GetBindingName())) {
                    // The empty text first, so that a repeated value is still reported.
                    bound->SetAtReal(row, QString());
                    bound->SetAtReal(row, field->GetAtStr(0));
                }
            }
        }
    }
    return 1;
}
