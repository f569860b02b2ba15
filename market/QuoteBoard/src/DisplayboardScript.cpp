// The script methods of the quote board control.
#include "QuoteBoard/DisplayboardWrapper.h"

#include "QuoteBoard/BoardDataLink.h"
#include "QuoteBoard/BoardRecords.h"
#include "QuoteBoard/QuoteBoardBase.h"
#include "Memory/MemoryImpl.h"
#include "RuntimeInterfaces/IApplication.h"
#include "RuntimeInterfaces/IComDialog.h"
#include "RuntimeInterfaces/IFormCtrl.h"
#include "RuntimeInterfaces/IScript.h"

#include <QCursor>

namespace {

constexpr const char* kScriptLogSource = "DisplayboardWrapper";
const QString kBoardDialogType = QStringLiteral("Runtime.FormDialog.1");

} // namespace

// The common gate of the script methods. It fails without a window, without a data link when
// needData asks for one, or when the arguments do not parse; handlers then return 0 before
// touching the board. An empty format skips the parsing and leaves values empty.
bool CDisplayboardWrapper::Begin(void* args, const QString& format, QVariantList& values, bool needData)
{
    if (!m_pWindow || (needData && !m_pDataLink))
        return false;
    return format.isEmpty() || ParseArgs(args, format, values, kScriptLogSource) != 0;
}

int CDisplayboardWrapper::fnSetControlType(void* args, const QString&, void*& result)
{
    QVariantList values;
    if (!Begin(args, QStringLiteral("ii"), values, false))
        return 0;
    return SetControlType(values.value(0).toInt(), values.value(1).toInt());
}

int CDisplayboardWrapper::fnGetControlType(void* args, const QString&, void*& result)
{
    QVariantList values;
    if (!Begin(args, QString(), values, false))
        return 0;
    if (m_pBoard)
        return 1;
    SetResultText(QStringLiteral("-1"), result);
    return 0;
}

int CDisplayboardWrapper::fnGetProperty(void* args, const QString&, void*& result)
{
    QVariantList values;
    if (!Begin(args, QString(), values, false))
        return 0;
    if (m_pBoard)
        return 1;
    SetResultText(QString(), result);
    return 0;
}

// Shared by the two item code methods; thirdValue says whether the format carries a third
// argument, which is not read otherwise. An empty code is refused before anything changes, so the
// board keeps its present codes and registrations.
int CDisplayboardWrapper::SetCode(void* args, const QString& format, bool thirdValue)
{
    QVariantList values;
    if (!Begin(args, format, values, true))
        return 0;
    const QString code = values.value(0).toString();
    if (code.isEmpty())
        return 0;
    if (!m_pBoard)
        return 1;
    // The old registrations go first, so that real-time records for the previous codes do not keep
    // coming while the new list is being asked for.
    m_pBoard->DropRegistrations();
    m_pBoard->SetBoardCode(BoardLeadingNumber(code));
    m_pBoard->SetIndexCode(values.value(1).toString());
    // The layout is tested first: a futures board asks for its derivatives whatever the third
    // value says.
    if (!m_pBoard->IsStockLayout())
        m_pBoard->RequestDerivatives();
    else if (thirdValue && values.value(2).toInt() != 0)
        m_pBoard->RequestBoardWithoutList();
    else
        m_pBoard->RequestBoard();
    return 1;
}

int CDisplayboardWrapper::fnSetItemCode(void* args, const QString&, void*& result)
{
    return SetCode(args, QStringLiteral("ss"), false);
}

int CDisplayboardWrapper::fnSetItemCodeNoCodeList(void* args, const QString&, void*& result)
{
    return SetCode(args, QStringLiteral("ssi"), true);
}

int CDisplayboardWrapper::fnSetItemCodeList(void* args, const QString&, void*& result)
{
    QVariantList values;
    if (!Begin(args, QStringLiteral("s"), values, true))
        return 0;
    if (m_pBoard)
        m_pBoard->RequestCodeList(values.value(0).toString());
    return 1;
}

int CDisplayboardWrapper::fnSetName(void* args, const QString&, void*& result)
{
    QVariantList values;
    if (!Begin(args, QStringLiteral("s"), values, true))
        return 0;
    if (m_pBoard)
        m_pBoard->SetName(values.value(0).toString());
    return 1;
}

int CDisplayboardWrapper::fnSetXMLFile(void* args, const QString&, void*& result)
{
    QVariantList values;
    if (!Begin(args, QStringLiteral("s"), values, true))
        return 0;
    // Only stored here; fnShowPropertyDlg later opens it as its form, so it has to be set before
    // that call.
    m_strXMLFile = values.value(0).toString();
    return 1;
}

int CDisplayboardWrapper::fnSetProperty(void* args, const QString&, void*& result)
{
    QVariantList values;
    return Begin(args, QStringLiteral("ss"), values, false) ? 1 : 0;
}

int CDisplayboardWrapper::fnSetAlarm(void* args, const QString&, void*& result)
{
    QVariantList values;
    return Begin(args, QStringLiteral("ss"), values, false) ? 1 : 0;
}

int CDisplayboardWrapper::fnSetUseFlash(void* args, const QString&, void*& result)
{
    QVariantList values;
    return Begin(args, QStringLiteral("s"), values, false) ? 1 : 0;
}

int CDisplayboardWrapper::fnLoadProperty(void* args, const QString&, void*& result)
{
    QVariantList values;
    if (!Begin(args, QStringLiteral("s"), values, false))
        return 0;
    const QString text = values.value(0).toString();
    // Empty text is refused, so a script cannot pass it on as settings.
    if (text.isEmpty())
        return 0;
    if (m_pBoard)
        m_pBoard->LoadProperty(text);
    return 1;
}

int CDisplayboardWrapper::fnSetCurRow(void* args, const QString&, void*& result)
{
    QVariantList values;
    // A missing board is a failure here, whereas fnSetName and fnSetItemCodeList return 1 without
    // one.
    if (!Begin(args, QStringLiteral("i"), values, false) || !m_pBoard)
        return 0;
    m_pBoard->SetCurRow(values.value(0).toInt());
    return 1;
}

int CDisplayboardWrapper::fnFindCodeIndex(void* args, const QString&, void*& result)
{
    QVariantList values;
    if (!Begin(args, QStringLiteral("s"), values, true))
        return 0;
    // The row goes to the script through result, with -1 when there is no board. The return value
    // 1 just says that the call was valid, not that the code was found.
    const int row = m_pBoard ? m_pBoard->FindCodeRow(values.value(0).toString()) : -1;
    if (IScript* script = GetScript())
        script->SetInt(row, result);
    return 1;
}

// Opens a form file from the form directory at the mouse position and runs it modally. It returns
// 1 only when the dialog answers 1, and only then is returned written; a missing application or
// dialog gives 0. With withGrid set, m_pBoard is used unchecked, so the caller must have tested
// it, as both callers do.
int CDisplayboardWrapper::RunFormDialog(const QString& file, QWidget* parent, const QString& settingType,
                                        bool withGrid, QString* returned)
{
    IApplication* application = m_pFormCtrl ? m_pFormCtrl->GetApplication() : nullptr;
    if (!application)
        return 0;
    const QString path = QString::asprintf("%s/%s", qUtf8Printable(CMemoryImpl::GetFormDir()), qUtf8Printable(file));
    IComDialog* dialog = application->CreateFormDialogForFile(path, parent);
    if (!dialog)
        return 0;
    const QPoint cursor = QCursor::pos();
    // Position, arguments and grid are all handed over before DoModalDlg, which does not come back
    // until the form is closed.
    dialog->SetValueLong(QStringLiteral("Top"), cursor.y());
    dialog->SetValueLong(QStringLiteral("Left"), cursor.x());
    if (withGrid) {
        dialog->SetValueString(QStringLiteral("Args"), settingType);
        // The grid itself, so that the form edits it in place; none before it is made.
        CQuoteBoardGrid* grid = m_pBoard->GetGrid();
        // Having a parent widget is the test for a grid that has been made. The cast passes the
        // CCtrlBase part of the object, whose address can differ from that of the whole grid.
        dialog->AddControl(QStringLiteral("GridSrc"), grid->parentWidget() ? static_cast<CCtrlBase*>(grid) : nullptr);
    }
    const int answer = dialog->DoModalDlg(m_pFormCtrl);
    // The value has to be read before the dialog is destroyed below. Destruction happens for
    // either answer, so a cancelled dialog is released too.
    if (answer == 1)
        dialog->GetValueString(QStringLiteral("ReturnValue"), *returned);
    application->DestroyDialogByType(kBoardDialogType, dialog, 1);
    return answer == 1 ? 1 : 0;
}

// Here the script names the form file itself. The dialog gets no parent and no grid, and its
// returned text is dropped: the script learns only whether it was accepted.
int CDisplayboardWrapper::fnShowDlg(void* args, const QString&, void*& result)
{
    QVariantList values;
    if (!Begin(args, QStringLiteral("s"), values, false) || !m_pBoard)
        return 0;
    QString returned;
    return RunFormDialog(values.value(0).toString(), nullptr, QString(), false, &returned);
}

// The script's argument is the setting type, passed on to the form as "Args", while the file comes
// from fnSetXMLFile. The board loads the returned text only after an accepted dialog; a cancelled
// one returns 0 and loads nothing.
int CDisplayboardWrapper::fnShowPropertyDlg(void* args, const QString&, void*& result)
{
    QVariantList values;
    if (!Begin(args, QStringLiteral("s"), values, false) || !m_pBoard)
        return 0;
    QWidget* parent = m_pFormCtrl ? WidgetOf(m_pFormCtrl->GetFormHwnd()) : nullptr;
    // Unlike fnShowDlg, this dialog needs the form's own widget as its parent and is not opened
    // without one.
    if (!parent)
        return 0;
    QString returned;
    if (!RunFormDialog(m_strXMLFile, parent, values.value(0).toString(), true, &returned))
        return 0;
    m_pBoard->LoadProperty(returned);
    return 1;
}
