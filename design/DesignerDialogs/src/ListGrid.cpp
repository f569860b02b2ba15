#include "ListGrid.h"

#include "DesignImages.h"
#include "InPlaceEditors.h"
#include "RecordLayout.h"

#include "LogService/Log.h"
#include "RuntimeInterfaces/IApplication.h"
#include "RuntimeInterfaces/IComDialog.h"
#include "RuntimeInterfaces/IDataSource.h"
#include "RuntimeInterfaces/IField.h"
#include "RuntimeInterfaces/RecordInfo.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

namespace {

const QString kInput = QStringLiteral("input");
const QString kOutput = QStringLiteral("output");
const QString kRecord = QStringLiteral("record");
const QString kField = QStringLiteral("field");
const char* const kListGridLogSource = "ListGrid";

// Redrawing is off while rows change, and on again with a repaint.
class NoRedraw {
public:
    explicit NoRedraw(QWidget* grid) : m_grid(grid) { m_grid->setUpdatesEnabled(false); }
    ~NoRedraw()
    {
        m_grid->setUpdatesEnabled(true);
        m_grid->update();
    }

private:
    QWidget* m_grid;
};

} // namespace

CListGrid::CListGrid(QWidget* parent) : CGridCtrl(parent) {}

void CListGrid::InitColumns()
{
    SetImageList(DesignListImages());
    const std::pair<const char*, int> columns[] = {
        {"Type", 100}, {"Text", 120}, {"FieldName", 120}, {"type", 120},
        {"Len", 40},   {"Format", 100}, {"ValidRe", 100}, {"Const Value", 100},
    };
    for (const auto& [caption, width] : columns)
        InsertColumn(QString::fromLatin1(caption), width);
}

CItemInfo* CListGrid::MakeRecordInfo(CRecordInfo* record) const
{
    auto* info = new CItemInfo;
    info->SetText(ColType, kRecord);
    info->SetText(ColText, record->m_strName);
    info->SetText(ColFieldName, recordlayout::RecordKindText(record->m_nRecordKind));
    info->SetText(ColFieldType, recordlayout::LengthModeText(record->m_nLengthMode));
    info->SetText(ColLen, recordlayout::LengthValueText(*record));
    info->m_nImage = 2;
    return info;
}

CItemInfo* CListGrid::MakeFieldInfo(IField* field, bool typeAsNumber) const
{
    auto* info = new CItemInfo;
    info->SetText(ColType, kField);
    info->SetText(ColText, field->GetBindingName());
    info->SetText(ColFieldName, field->GetFieldName());
    info->SetText(ColFieldType, typeAsNumber ? QString::number(field->GetType()) : recordlayout::TypeName(field->GetType()));
    info->SetText(ColLen, QString::number(field->GetFieldLength()));
    info->SetText(ColFormat, field->GetFieldFormat());
    info->SetText(ColValidRe, field->GetValidRE());
    info->SetText(ColConst, field->GetConstValue());
    info->SetControlType(ColFieldType, CItemInfo::combobox);
    info->SetListData(ColFieldType, recordlayout::TypeChoices());
    info->m_nImage = 2;
    return info;
}

void CListGrid::AddFieldRow(CTreeItem* recordItem, IField* field, const QString& kind, bool typeAsNumber)
{
    CItemInfo* info = MakeFieldInfo(field, typeAsNumber);
    info->SetText(ColType, kind);
    InsertChildItem(recordItem, info, !recordItem->m_bCollapsed);
}

void CListGrid::LoadRoot(CParseInfo* info, bool output)
{
    const QList<CRecordInfo*>& mine = output ? info->m_arrOutput : info->m_arrInput;
    const QList<CRecordInfo*>& other = output ? info->m_arrInput : info->m_arrOutput;
    if (mine.isEmpty() && !other.isEmpty())
        return;
    auto* rootInfo = new CItemInfo;
    rootInfo->SetText(ColType, output ? kOutput : kInput);
    rootInfo->m_nImage = 2;
    CTreeItem* root = InsertRootItem(rootInfo);
    for (int i = 0; i < mine.size(); ++i) {
        CRecordInfo* record = mine.at(i);
        if (!record)
            continue;
        CTreeItem* recordItem = InsertChildItem(root, MakeRecordInfo(record), false);
        SetChildMarker(recordItem, i);
        for (IField* field : std::as_const(record->m_arrFields)) {
            if (field)
                InsertChildItem(recordItem, MakeFieldInfo(field, false), false);
        }
    }
    ExpandAll(root);
}

void CListGrid::LoadFromDataSource(IDataSource* source)
{
    m_pSource = source;
    CParseInfo* info = source ? source->GetParseInfo() : nullptr;
    if (!info)
        return;
    NoRedraw noRedraw(this);
    LoadRoot(info, false);
    LoadRoot(info, true);
}

void CListGrid::DeleteAllRows()
{
    NoRedraw noRedraw(this);
    while (!GetRootItems().isEmpty())
        DeleteRootItem(GetRootItems().first());
}

bool CListGrid::RootList(CTreeItem* item, bool& output) const
{
    const CItemInfo* root = GetItemInfo(GetRootOf(item));
    if (!root || (root->m_strText != kInput && root->m_strText != kOutput))
        return false;
    output = root->m_strText == kOutput;
    return true;
}

void CListGrid::InsertChildRow(int row, const QString& kind)
{
    CTreeItem* item = GetTreeItem(row);
    CParseInfo* info = m_pSource ? m_pSource->GetParseInfo() : nullptr;
    if (!item || !info)
        return;
    NoRedraw noRedraw(this);
    const QString rowKind = GetItemInfo(item)->m_strText;
    bool output = false;
    if (rowKind == kRecord) {
        CRecordInfo* record = RootList(item, output) ? recordlayout::RecordAt(info, output, item->m_nChildMarker) : nullptr;
        if (IField* field = recordlayout::AddField(record))
            AddFieldRow(item, field, kind, true);
    } else if (rowKind == kInput || rowKind == kOutput) {
        if (kind == kInput || kind == kOutput) {
            auto* rootInfo = new CItemInfo;
            rootInfo->SetText(ColType, kind);
            rootInfo->m_nImage = 2;
            InsertRootItem(rootInfo);
            return;
        }
        output = rowKind == kOutput;
        const int index = int(recordlayout::Records(info, output)->size());
        CRecordInfo* record = recordlayout::AddRecord(info, output, m_pSource);
        CItemInfo* recordInfo = MakeRecordInfo(record);
        recordInfo->SetText(ColType, kind);
        CTreeItem* child = InsertChildItem(item, recordInfo, !item->m_bCollapsed);
        SetChildMarker(child, index);
    }
}

void CListGrid::InsertPastedField(int row, const QStringList& columns, const QString& typeText)
{
    CTreeItem* item = GetTreeItem(row);
    CParseInfo* info = m_pSource ? m_pSource->GetParseInfo() : nullptr;
    bool output = false;
    if (!item || !info || GetItemInfo(item)->m_strText != kRecord || !RootList(item, output))
        return;
    NoRedraw noRedraw(this);
    CRecordInfo* record = recordlayout::RecordAt(info, output, item->m_nChildMarker);
    if (IField* field = recordlayout::AddPastedField(record, columns.value(0), typeText))
        AddFieldRow(item, field, kField, false);
}

IField* CListGrid::FieldOfRow(int row) const
{
    CTreeItem* item = GetTreeItem(row);
    CTreeItem* parent = GetParentItem(item);
    CRecordInfo* record = RecordOfItem(parent, m_pSource);
    if (!record || !m_pSource)
        return nullptr;
    const int index = row - GetRowOfItem(parent) - 1;
    return record->GetField(index);
}

void CListGrid::DeleteRow(CTreeItem* item, int row)
{
    if (!item)
        return;
    NoRedraw noRedraw(this);
    CParseInfo* info = m_pSource ? m_pSource->GetParseInfo() : nullptr;
    const QString kind = GetItemInfo(item)->m_strText;
    bool output = false;
    if (kind == kRecord && RootList(item, output)) {
        CTreeItem* root = GetParentItem(item);
        recordlayout::RemoveRecord(info, output, item->m_nChildMarker);
        RemoveTreeItem(item, true);
        // The records behind it moved up by one.
        for (int i = 0; i < root->m_children.size(); ++i)
            SetChildMarker(root->m_children.at(i), i);
    } else if (kind == kField && GetParentItem(item) && GetItemInfo(GetParentItem(item))->m_strText == kRecord
               && RootList(item, output)) {
        CTreeItem* parent = GetParentItem(item);
        const int index = int(parent->m_children.indexOf(item));
        recordlayout::RemoveField(info, RecordOfItem(parent, m_pSource), index);
        RemoveTreeItem(item, true);
    } else if (IsRootItem(item) && (kind == kInput || kind == kOutput)) {
        recordlayout::ClearRecords(info, kind == kOutput);
        DeleteRootItem(item);
    } else {
        RemoveTreeItem(item, true);
    }
    if (row > 0)
        SelectRow(qMin(row, GetRowCount() - 1));
}

void CListGrid::CommitCell(int row, int column)
{
    if (!m_pSource || !m_pSource->GetParseInfo())
        return;
    IField* field = FieldOfRow(row);
    if (!field || GetRowText(row, 0) == kRecord)
        return;
    const QString text = GetRowText(row, column);
    switch (column) {
    case ColText: field->SetBindingName(text); break;
    case ColFieldName: field->SetFieldName(text); break;
    case ColFieldType: field->SetType(recordlayout::TypeFromCommitText(text)); break;
    case ColLen: field->SetFieldLength(recordlayout::LeadingNumber(text)); break;
    case ColFormat: field->SetFieldFormat(text); break;
    case ColValidRe: field->SetValidRE(text); break;
    case ColConst: field->SetConstValue(text); break;
    default: break;
    }
}

CItemInfo* CListGrid::CloneItemInfo(const CItemInfo* info)
{
    return info ? new CItemInfo(*info) : nullptr;
}

int CListGrid::GetItemImage(const CTreeItem* item) const
{
    const CItemInfo* info = GetItemInfo(item);
    return info && info->m_nImage >= 0 ? info->m_nImage : 2;
}

void CListGrid::OnCellClicked(int row, int column)
{
    const CItemInfo* info = GetItemInfo(GetTreeItem(row));
    if (info && column > 0 && info->GetControlType(column) == CItemInfo::combobox)
        OpenCellList(row, column);
}

QPixmap CListGrid::MakeDragImage(int row)
{
    return m_bDragEnabled ? CGridCtrl::MakeDragImage(row) : QPixmap();
}

bool CListGrid::OnEnterKey()
{
    const int row = GetSelectedRow();
    const CItemInfo* info = GetItemInfo(GetTreeItem(row));
    const int column = GetCurrentColumn();
    if (!info || column <= 0 || info->GetControlType(column) != CItemInfo::combobox)
        return false;
    OpenCellList(row, column);
    return true;
}

void CListGrid::OpenCellList(int row, int column)
{
    EditCell(row, column);
    // The list opens dropped, ten rows below the cell.
    if (auto* combo = findChild<CComboInListView*>())
        combo->showPopup();
}

void CListGrid::keyPressEvent(QKeyEvent* event)
{
    const int row = GetSelectedRow();
    CTreeItem* item = GetTreeItem(row);
    const bool keypad = event->modifiers() & Qt::KeypadModifier;
    switch (event->key()) {
    case Qt::Key_Insert:
        if (item && GetItemInfo(item)->m_strText == kRecord)
            InsertChildRow(row, kField);
        else if (item && (GetItemInfo(item)->m_strText == kInput || GetItemInfo(item)->m_strText == kOutput))
            InsertChildRow(row, kRecord);
        return;
    case Qt::Key_Delete:
        if (item && CanDeleteItem(item, row))
            DeleteRow(item, row);
        return;
    case Qt::Key_Asterisk:
    case Qt::Key_Plus:
    case Qt::Key_Minus:
        if (!keypad)
            break;
        if (item) {
            QApplication::setOverrideCursor(Qt::WaitCursor);
            if (event->key() == Qt::Key_Asterisk) {
                NoRedraw noRedraw(this);
                OnMultiplyKey(item, row);
                ExpandAll(item);
            } else if (event->key() == Qt::Key_Plus) {
                OnAddKey(item, row);
                ExpandItem(item, row);
            } else {
                OnSubtractKey(item, row);
                CollapseItem(item);
            }
            QApplication::restoreOverrideCursor();
            viewport()->update();
        }
        return;
    default:
        break;
    }
    CGridCtrl::keyPressEvent(event);
}

void CListGrid::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_pSource)
        SetDataSource(m_pSource);
    CGridCtrl::mouseReleaseEvent(event);
}

void CListGrid::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->accept();
    if (!m_pSource)
        return;
    const QModelIndex index = indexAt(event->position().toPoint());
    setFocus();
    const int row = index.row();
    CTreeItem* item = GetTreeItem(row);
    if (item && OnLeftClickItem(row, index.column()) && GetItemInfo(item)->m_strText != kRecord) {
        if (ExpandBoxRect(row).adjusted(-1, -1, 1, 1).contains(event->position().toPoint()))
            ToggleItem(item, row);
        else if (CTreeItem* selected = GetTreeItem(GetSelectedRow()); selected && ItemHasChildren(selected))
            ToggleItem(selected, GetSelectedRow());
    }
    if (!item || !m_pSource->GetParseInfo())
        return;
    if (GetItemInfo(item)->m_strText == kField && index.column() == ColFormat)
        EditFormat(row, FieldOfRow(row));
    else if (GetItemInfo(item)->m_strText == kRecord)
        EditRecord(row, item);
}

void CListGrid::EditFormat(int row, IField* field)
{
    const QString typeId = QStringLiteral("Design.StrFormat.1");
    IComDialog* dialog = m_pApp ? m_pApp->CreateDialogByType(typeId, 0, this) : nullptr;
    if (!dialog) {
        CLog::SetInfo(__LINE__, kListGridLogSource, CLog::LOG_ERROR);
        CLog::Log("Dialog Create Fail");
        return;
    }
    dialog->SetValueString(QStringLiteral("fmt"), GetRowText(row, ColFormat));
    if (dialog->DoModalDlg(nullptr) == 1) {
        QString format;
        dialog->GetValueString(QStringLiteral("fmt"), format);
        if (field)
            field->SetFieldFormat(format);
        SetRowText(row, ColFormat, format);
    }
    m_pApp->DestroyDialogByType(typeId, dialog, 0);
}

void CListGrid::EditRecord(int row, CTreeItem* item)
{
    CRecordInfo* record = RecordOfItem(item, m_pSource);
    if (!record || !m_pApp)
        return;
    const QString typeId = QStringLiteral("Design.RecordInform.1");
    IComDialog* dialog = m_pApp->CreateDialogByType(typeId, 0, this);
    if (!dialog)
        return;
    dialog->SetValuePtr(kRecord, record);
    if (dialog->DoModalDlg(nullptr) == 1) {
        SetRowText(row, ColText, record->m_strName);
        SetRowText(row, ColFieldName, recordlayout::RecordKindText(record->m_nRecordKind));
        SetRowText(row, ColFieldType, recordlayout::LengthModeText(record->m_nLengthMode));
        SetRowText(row, ColLen, recordlayout::ResolvedLengthValueText(*record));
    }
    m_pApp->DestroyDialogByType(typeId, dialog, 0);
}
