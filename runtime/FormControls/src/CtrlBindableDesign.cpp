// Binding in the designer: fields and records dropped onto a control, and the context
// menu entry that removes bindings.
#include "FormControls/CtrlBindableBase.h"

#include "CommonKit/ContextMenu.h"
#include "ControlLog.h"
#include "LogService/Log.h"
#include "RuntimeInterfaces/DesignBindDrag.h"
#include "RuntimeInterfaces/IApplication.h"
#include "RuntimeInterfaces/IComDialog.h"
#include "RuntimeInterfaces/IDataSource.h"
#include "RuntimeInterfaces/IField.h"
#include "RuntimeInterfaces/IFormCtrl.h"
#include "RuntimeInterfaces/RecordInfo.h"

#include <QMimeData>

namespace {

constexpr int kDeleteBindingCommand = 10;
const QString kListDialogType = QStringLiteral("Design.ListBoxSelDlg.1");

// The designer's binding text of the drag data; empty when the data carries none.
QString DesignBindText(const QMimeData* data)
{
    if (!data || !data->hasFormat(kDesignBindMimeType))
        return QString();
    return QString::fromUtf8(data->data(kDesignBindMimeType));
}

} // namespace

// Needs the control's window, so a call made before the window exists registers nothing.
void CCtrlBindableBase::RegisterDnd()
{
    if (QWidget* window = GetCtrlWindow())
        m_DropTarget.Initialize(window, this);
}

DWORD CCtrlBindableBase::OnDragEnter(QWidget*, const QMimeData*, DWORD keyState, CPoint)
{
    // Dropping bindings belongs to design mode. In run mode the drag is refused here, and OnDrop
    // checks again for itself.
    if (IsRunMode())
        return DROPEFFECT_NONE;
    return (keyState & MK_CONTROL) ? DROPEFFECT_COPY : DROPEFFECT_MOVE;
}

DWORD CCtrlBindableBase::OnDragOver(QWidget* window, const QMimeData* data, DWORD keyState, CPoint point)
{
    // The qualified name runs this class's version even when a derived class overrides
    // OnDragEnter.
    return CCtrlBindableBase::OnDragEnter(window, data, keyState, point);
}

// Expects text of the form word=name and hands the name to DropField or DropRecord by its word.
// Data without binding text gives an empty string, so no equals sign is found and the drop ends
// with TRUE and no change.
BOOL CCtrlBindableBase::OnDrop(QWidget*, const QMimeData* data, DWORD, CPoint point)
{
    if (IsRunMode())
        return FALSE;
    const QString text = DesignBindText(data);
    const qsizetype equals = text.indexOf(QLatin1Char('='));
    if (equals < 0)
        return TRUE;
    const QString word = text.left(equals);
    // Only the first equals sign separates; later ones remain part of the name.
    const QString name = text.mid(equals + 1);
    if (word == kDesignBindField)
        return DropField(name, point);
    if (word == kDesignBindRecord)
        return DropRecord(name);
    ReDraw();
    return TRUE;
}

// Resolves the dropped name to a field first, then finds the item to bind. Every failure is logged
// and answers FALSE; a cancelled choice among several items binds nothing but still redraws and
// answers TRUE.
BOOL CCtrlBindableBase::DropField(const QString& fullName, CPoint point)
{
    if (fullName.isEmpty())
        return FALSE;
    // The name must lead to a field of one of the form's data sources.
    IDataSource* source = FindFormDataSource(fullName.section(QLatin1Char('.'), 0, 0));
    IField* field = source ? source->GetField(fullName) : nullptr;
    if (!field) {
        CLog::SetInfo(__LINE__, kBindableLogSource, CLog::LOG_WARNING);
        CLog::Log("Field %s is not a field of the form's data sources", fullName);
        return FALSE;
    }
    // Must be set before SetBind, which counts a subscription for the item only in field mode.
    m_nBindType = BindByField;
    const QString candidates = FindBindablesByPoint(point);
    if (candidates.isEmpty()) {
        CLog::SetInfo(__LINE__, kBindableLogSource, CLog::LOG_WARNING);
        CLog::Log("Nothing to bind");
        return FALSE;
    }
    const QStringList names = candidates.split(QLatin1Char(','));
    // The user is asked only when there is a real choice. Example: "a,b" opens the list, while "a"
    // is taken directly.
    const QString item = names.size() > 1 ? ChooseFromList(names) : names.first();
    if (!item.isEmpty()) {
        SetBind(item, field);
        CLog::SetInfo(__LINE__, kBindableLogSource, CLog::LOG_INFO);
        CLog::Log("Field %s is Bind with %s", field->GetFieldFullName(), item);
    }
    ReDraw();
    return TRUE;
}

BOOL CCtrlBindableBase::DropRecord(const QString& name)
{
    const QString sourceName = name.section(QLatin1Char('.'), 0, 0);
    // Takes everything after the first dot. Example: "ds1.out.list" gives the source "ds1" and the
    // record "out.list"; a name without a dot gives an empty record name and is refused.
    const QString recordName = name.section(QLatin1Char('.'), 1);
    IDataSource* source = FindFormDataSource(sourceName);
    CParseInfo* info = source ? source->GetParseInfo() : nullptr;
    bool known = false;
    if (info && !recordName.isEmpty()) {
        // Looks in the same two lists as GetRecord, but for the dropped name, so m_strRecord is
        // not touched until the record is known to exist.
        for (const QList<CRecordInfo*>* records : {&info->m_arrInput, &info->m_arrOutput}) {
            for (const CRecordInfo* record : *records)
                known = known || (record && record->GetName() == recordName);
        }
    }
    // A known record implies a data source that was found, which is why source is used below
    // without another check.
    if (!known) {
        CLog::SetInfo(__LINE__, kBindableLogSource, CLog::LOG_WARNING);
        CLog::Log("Record %s is not a record of the form's data sources", name);
        return FALSE;
    }
    m_nBindType = BindByRecord;
    // SetBind looks the record up through m_strRecord, so the name has to be stored before that
    // call.
    m_strRecord = recordName;
    m_strDataSource = source->GetDataSourceName();
    SetBind(source);
    CLog::SetInfo(__LINE__, kBindableLogSource, CLog::LOG_INFO);
    CLog::Log("Record %s.%s is binded", m_strDataSource, m_strRecord);
    ReDraw();
    return TRUE;
}

void CCtrlBindableBase::OnContextMenu(CContextMenu* menu, CPoint& point)
{
    CCtrlBase::OnContextMenu(menu, point);
    if (!menu)
        return;
    // In field mode the entry appears as soon as the control has bindable items, bound or not;
    // fnDeleteBinding then ends quietly when none is bound.
    const bool hasBinding = m_nBindType == BindByRecord ? m_pDataSource != nullptr : !m_arrBindable.isEmpty();
    if (hasBinding)
        menu->AddRMenu(QStringLiteral("Delete Binding..."), kDeleteBindingCommand, CContextMenu::KindDesign, this,
                       &CCtrlBindableBase::fnDeleteBinding, 0);
}

// Record mode removes the whole binding at once. Field mode lets the user pick one of the bound
// items and removes only that.
void CCtrlBindableBase::fnDeleteBinding(int, const QString&, const CPoint&)
{
    if (m_nBindType == BindByRecord) {
        DeleteBind(m_pDataSource);
        return;
    }
    QStringList entries;
    for (const QString& item : std::as_const(m_arrBindable)) {
        // Unbound items are left out, so each line of the list stands for a binding that can be
        // removed.
        if (IField* field = GetBind(item))
            entries.append(item + QLatin1Char('=') + field->GetFieldFullName());
    }
    if (entries.isEmpty())
        return;
    const QString chosen = ChooseFromList(entries);
    // Cuts the item name back out of the chosen line. Example: "Text=ds1.price" gives "Text",
    // which DeleteBind takes as the item.
    if (!chosen.isEmpty())
        DeleteBind(chosen.section(QLatin1Char('='), 0, 0));
}

// Shows the entries in a modal dialog and returns the chosen one. The result is empty without a
// form, application or dialog, and also when the user cancels, so callers need to test only for an
// empty string.
QString CCtrlBindableBase::ChooseFromList(const QStringList& entries)
{
    IApplication* application = m_pFormCtrl ? m_pFormCtrl->GetApplication() : nullptr;
    IComDialog* dialog = application ? application->CreateDialogByType(kListDialogType, 0, GetCtrlWindow()) : nullptr;
    if (!dialog)
        return QString();
    // The dialog reads the list through the pointer while it runs.
    QStringList strings = entries;
    dialog->SetValuePtr(QStringLiteral("Strings"), &strings);
    QString chosen;
    // The value must be fetched before the dialog is destroyed; any result other than 1 leaves
    // chosen empty.
    if (dialog->DoModalDlg(nullptr) == 1)
        dialog->GetValueString(QString(), chosen);
    // Reached whether the user accepted or cancelled, so the dialog made above is given back on
    // both ways.
    application->DestroyDialogByType(kListDialogType, dialog, 0);
    // Only an entry of the list counts.
    return entries.contains(chosen) ? chosen : QString();
}
