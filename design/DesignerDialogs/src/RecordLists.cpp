#include "RecordLists.h"

#include "TreeListCtrl.h"

#include "RuntimeInterfaces/IDataSource.h"
#include "RuntimeInterfaces/IField.h"
#include "RuntimeInterfaces/RecordInfo.h"

namespace recordlists {

namespace {

void AddRecords(CTreeListCtrl* list, const QList<CRecordInfo*>& records, const QString& kind, Naming naming)
{
    for (const CRecordInfo* record : records) {
        if (!record)
            continue;
        const int top = list->AddItem(kind, kTopImage, 0);
        list->SetItemText(top, 1, record->GetName());
        for (int i = 0; i < record->GetFieldCount(); ++i) {
            IField* field = record->GetField(i);
            if (!field)
                continue;
            if (naming == FullNames) {
                const int row = list->AddItem(
                    QStringLiteral("%1[%2]").arg(field->GetBindingName(), field->GetFieldName()), kChildImage, 1);
                list->SetItemText(row, 1, field->GetFieldFullName());
            } else {
                const int row = list->AddItem(field->GetBindingName(), kChildImage, 1);
                list->SetItemText(row, 1, record->GetName() + QLatin1Char('.') + field->GetFieldName());
            }
        }
    }
}

} // namespace

void Fill(CTreeListCtrl* list, IDataSource* source, Naming naming)
{
    CParseInfo* info = source ? source->GetParseInfo() : nullptr;
    if (!list || !info)
        return;
    AddRecords(list, info->m_arrInput, kInputRecord, naming);
    AddRecords(list, info->m_arrOutput, kOutputRecord, naming);
}

} // namespace recordlists
