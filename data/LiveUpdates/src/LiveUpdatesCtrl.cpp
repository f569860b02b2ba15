/*
 * Writes a pushed record into the rows of a table whose key equals the record's key. The handler
 * collects the matching rows from the key field, then copies each incoming field into the
 * control's bound field of the same binding name. A return of 0 leaves the push unhandled; 1 lets
 * the base class go on with its events and redraw.
 */
#include "LiveUpdates/LiveUpdatesCtrl.h"

#include "RealText.h"
#include "RuntimeInterfaces/IField.h"
#include "RuntimeInterfaces/IFormCtrl.h"
#include "RuntimeInterfaces/RecordInfo.h"

CLiveUpdatesCtrl::CLiveUpdatesCtrl()
{
    m_nKind = KindUpdate;
    DefineClass(QStringLiteral("{D914A0F1-4F5D-4a4d-A103-17362FF2759A}"), QStringLiteral("LiveUpdates.Update.1"));
}

CLiveUpdatesCtrl::~CLiveUpdatesCtrl() = default;

int CLiveUpdatesCtrl::HandleRecords(const QString&, const QString& key, const QString&, QList<CRecordInfo*>* records)
{
    if (!m_pFormCtrl || !FormRunning() || !m_hParentWnd || !m_pKeyField || !records)
        return 0;
    const LONG count = m_pKeyField->GetCount();
    if (count < 1)
        return 0;
    // Keys are compared without their trailing blanks: the wire pads them.
    const QString wanted = TrimmedRight(key);
    // A key shown in rows 2 and 5 is kept twice, so both rows get the value.
    QList<int> rows;
    for (LONG row = 0; row < count; ++row) {
        if (TrimmedRight(m_pKeyField->GetAtStr(row)) == wanted)
            rows.append(int(row));
    }
    if (rows.isEmpty())
        return 0;
    for (const CRecordInfo* record : std::as_const(*records)) {
        if (!record)
            continue;
        for (IField* field : record->m_arrFields) {
            if (!field || field->GetCount() < 1)
                continue;
            IField* bound = GetBind(field->GetBindingName());
            if (!bound)
                continue;
            // With one matching row, a field of 5 values fills rows 0 to 4.
            const LONG values = field->GetCount();
            if (rows.size() == 1 && values > 1) {
                // A multi-row field (depth levels) fills the rows from the top.
                for (LONG k = 0; k < values; ++k)
                    bound->SetAtReal(int(k), field->GetFmtAt(int(k)));
            } else {
                const QString value = field->GetFmtAt(0);
                for (int row : std::as_const(rows))
                    bound->SetAtReal(row, value);
            }
        }
    }
    return 1;
}
