/*
 * Edits the functions of the formula language, built-in ones in .fct files and basic ones in .bic
 * files, both in the system chart folder. LoadItem reads a file into m_record and shows it;
 * CollectItem goes the other way and checks the input. m_nItemKind is the kind of the loaded
 * function, while m_nFunctionKind follows the radio buttons, and fileKind decides which of them
 * names the file. m_nMode guards the commands: new, modify and delete start from MODE_IDLE only,
 * which LoadItem restores.
 */
#include "ChartDialogs/IBEditorSubFunction.h"

#include "ChartDialogs/FormulaManagerIds.h"
#include "ChartDialogs/FormulaPrecheck.h"
#include "ChartDialogs/ItemFiles.h"

#include "ChartKernel/ChartPaths.h"
#include "ChartKernel/ScriptEdit.h"
#include "FormulaCalc/CalculatorTypes.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>

using namespace formula_manager;

namespace {

// The parameter list is dropped first, so a function keeps its file when only its parameters
// change.
QString FunctionFileName(const QString& name)
{
    return ChangeVariableFileName(FunctionBaseName(name), QStringLiteral("_"));
}

} // namespace

CIBEditorSubFunction::CIBEditorSubFunction(QWidget* parent) : CIBEditorSubPage(PAGE_FUNCTION, parent) {}

CIBEditorSubFunction::~CIBEditorSubFunction() = default;

CIBEditorSubPage* CreateIBEditorSubFunction(QWidget* parent)
{
    return new CIBEditorSubFunction(parent);
}

BOOL CIBEditorSubFunction::OnInitDialog()
{
    CIBEditorSubPage::OnInitDialog();
    m_pBuiltIn = qobject_cast<QRadioButton*>(GetDlgItem(IDC_FUNCTION_BUILTIN));
    m_pBasic = qobject_cast<QRadioButton*>(GetDlgItem(IDC_FUNCTION_BASIC));
    if (m_pDescription)
        m_pDescription->show();
    SetFunctionKind(FUNCTION_BUILTIN);
    m_nMode = MODE_IDLE;
    EnableEditControls(FALSE);
    return TRUE;
}

// The editor takes the space between the name and the description: a name edit ending at 24 and a
// description starting at 300 give a top of 27 and a height of 271. Neither side goes below 10.
QRect CIBEditorSubFunction::EditorRect() const
{
    const int top = m_pNameEdit ? m_pNameEdit->geometry().bottom() + 3 : 2;
    const int bottom = m_pDescription ? m_pDescription->geometry().top() - 2 : height() - 2;
    return QRect(0, top, std::max(10, width() - 2), std::max(10, bottom - top));
}

UINT CIBEditorSubFunction::EditorId() const
{
    return IDC_FUNCTION_EDITOR;
}

// Anything but FUNCTION_BASIC counts as built-in here, whereas LoadItem takes anything but
// FUNCTION_BUILTIN as basic.
void CIBEditorSubFunction::SetFunctionKind(int kind)
{
    m_nFunctionKind = kind == FUNCTION_BASIC ? FUNCTION_BASIC : FUNCTION_BUILTIN;
    if (m_pBuiltIn)
        m_pBuiltIn->setChecked(m_nFunctionKind == FUNCTION_BUILTIN);
    if (m_pBasic)
        m_pBasic->setChecked(m_nFunctionKind == FUNCTION_BASIC);
}

void CIBEditorSubFunction::OnCommand(UINT id)
{
    if (id == IDC_FUNCTION_BUILTIN || id == IDC_FUNCTION_BASIC) {
        m_nFunctionKind = id == IDC_FUNCTION_BASIC ? FUNCTION_BASIC : FUNCTION_BUILTIN;
        return;
    }
    CIBEditorSubPage::OnCommand(id);
}

// Empty for a name IsLogicFileName refuses, so that such a name never becomes part of a path.
QString CIBEditorSubFunction::ItemFilePath(int kind, const QString& fileName) const
{
    if (!IsLogicFileName(fileName))
        return {};
    return GetPath_Logic_Funct(GetPathChtSys()) + fileName
           + (kind == FUNCTION_BUILTIN ? QStringLiteral(".fct") : QStringLiteral(".bic"));
}

QString CIBEditorSubFunction::RecordFileName() const
{
    return FunctionFileName(m_record.m_name);
}

int CIBEditorSubFunction::fileKind() const
{
    // The radio buttons may be switched at any time; they choose the file of a new item
    // only, so that a loaded function is never saved over or deleted as another one.
    if ((m_nMode == MODE_MODIFY || m_nMode == MODE_RENAME || m_nMode == MODE_IDLE) && m_nItemKind >= 0)
        return m_nItemKind;
    // Reached for new and copied functions, or when none is loaded. A loaded basic function keeps
    // its .bic file even after a click on the built-in button.
    return m_nFunctionKind;
}

int CIBEditorSubFunction::SaveTargetKind() const
{
    return fileKind();
}

// Ignores the proposed section: in the function folder the section is the kind itself. LoadItem
// relies on the same match when it gets the node's section as its kind, so the two sets of values
// must stay equal.
int CIBEditorSubFunction::SaveSection(int) const
{
    return m_nFunctionKind;
}

// Clears the controls only; m_record keeps its contents.
void CIBEditorSubFunction::ResetPage(BOOL)
{
    for (QLineEdit* edit : {m_pNameEdit, m_pPasswordEdit}) {
        if (edit)
            edit->clear();
    }
    if (m_pDescription)
        m_pDescription->clear();
    if (m_pEditor)
        m_pEditor->ClearEditText();
}

// The editor is switched before the early return, so an ordinary user can edit a built-in formula
// while the other fields stay as they were. Disabling always reaches every field.
void CIBEditorSubFunction::EnableEditControls(BOOL enable)
{
    if (m_pEditor) {
        m_pEditor->SetEditable(enable);
        m_pEditor->update();
    }
    // A built-in function's name, description and password are the system manager's.
    if (enable && !IsSystemManager() && m_nItemKind == FUNCTION_BUILTIN)
        return;
    if (m_pNameEdit)
        m_pNameEdit->setReadOnly(!enable);
    if (m_pDescription)
        m_pDescription->setReadOnly(!enable);
    if (m_pPasswordEdit)
        m_pPasswordEdit->setEnabled(enable);
}

// Shows the record in memory again for KIND_REDISPLAY, where the name is not used, and reads the
// file otherwise. FALSE makes the main dialog remove the node from the tree, so it is kept for a
// file that does not exist.
BOOL CIBEditorSubFunction::LoadItem(const QString& name, int kind)
{
    if (kind == KIND_REDISPLAY) {
        ShowItem();
        return TRUE;
    }
    const int functionKind = kind == FUNCTION_BUILTIN ? FUNCTION_BUILTIN : FUNCTION_BASIC;
    const QString path = ItemFilePath(functionKind, FunctionFileName(name));
    // Mode, kind and controls are set before the file is touched, so a failed load leaves the page
    // idle and locked against editing.
    m_nMode = MODE_IDLE;
    m_nItemKind = functionKind;
    SetFunctionKind(functionKind);
    EnableEditControls(FALSE);
    if (!FileExists(path)) {
        Message(PageKind().missingAtLoad, kInputMessageTime);
        return FALSE;
    }
    // The file exists but gave no record: the user is told, and TRUE keeps the node.
    if (const ItemFileStatus status = LoadItemRecord(path, m_record); status != ItemFileStatus::Ok) {
        Message(ItemFileMessage(status), kInputMessageTime);
        return TRUE;
    }
    if (m_pNameEdit)
        m_pNameEdit->setText(m_record.m_name);
    if (m_pDescription)
        m_pDescription->clear();
    // The name is already visible at this point; formula and description follow only if the item
    // is not locked.
    if (!ShowLockIfLocked())
        ShowItem();
    return TRUE;
}

void CIBEditorSubFunction::ShowItem()
{
    SetEditorText(m_record.m_formula);
    if (m_pDescription)
        m_pDescription->setPlainText(m_record.m_description);
}

void CIBEditorSubFunction::NewItem()
{
    if (m_nMode != MODE_IDLE)
        return;
    m_nMode = MODE_NEW;
    // EnableEditControls keeps the name closed to ordinary users when the kind is built-in, and
    // the last function loaded may have been one. The kind is therefore basic for the length of
    // that call and KIND_NONE afterwards, as no file belongs to the new function yet.
    m_nItemKind = FUNCTION_BASIC;
    EnableEditControls(TRUE);
    m_nItemKind = KIND_NONE;
    ResetPage(FALSE);
    if (m_pNameEdit)
        m_pNameEdit->setFocus();
}

// Needs a loaded function and an idle page, and the lock has to open before any control becomes
// editable.
BOOL CIBEditorSubFunction::ModifyItem()
{
    if (m_nMode != MODE_IDLE || m_nItemKind < 0)
        return FALSE;
    if (!OpenLock())
        return FALSE;
    m_nMode = MODE_MODIFY;
    EnableEditControls(TRUE);
    // Closes the name again after EnableEditControls opened it: the file is named after it, and
    // renaming has its own mode.
    if (m_pNameEdit)
        m_pNameEdit->setReadOnly(true);
    if (m_pEditor)
        m_pEditor->setFocus();
    return TRUE;
}

// Gives the name without its parameter list, which is how the tree lists the function and looks
// for duplicates.
QString CIBEditorSubFunction::GetItemName(BOOL warn)
{
    const QString name = FunctionBaseName(m_pNameEdit ? m_pNameEdit->text() : QString());
    if (warn && name.isEmpty()) {
        Message(QStringLiteral("함수명을 입력하세요"), kInputMessageTime);
        if (m_pNameEdit)
            m_pNameEdit->setFocus();
    }
    return name;
}

bool CIBEditorSubFunction::IsNameAllowed(const QString& name) const
{
    // The parameter list may hold what a file name may not; the file is named by the part
    // before it.
    return ChangeVariableFileName(name, QStringLiteral("_")) == name && IsItemNameAllowed(FunctionBaseName(name));
}

// Moves the controls into m_record and tells whether the result may be saved. The cheap checks for
// name and formula come first, so a missing one leaves the record untouched.
BOOL CIBEditorSubFunction::CollectItem()
{
    if (!CheckItemName())
        return FALSE;
    if (!CheckFormulaPresent())
        return FALSE;
    m_record.SetPassword(m_pPasswordEdit ? m_pPasswordEdit->text() : QString());
    m_record.m_description = m_pDescription ? m_pDescription->toPlainText() : QString();
    m_record.m_formula = m_pEditor->GetEditText();
    const QString name = m_pNameEdit->text();
    m_record.m_name = name;
    if (!CheckFormulaSyntax(m_record.m_formula))
        return FALSE;
    // Only a basic function being modified or renamed goes on to the trial calculation; new and
    // copied ones pass with the syntax check.
    if (m_nItemKind != FUNCTION_BASIC || (m_nMode != MODE_MODIFY && m_nMode != MODE_RENAME))
        return TRUE;
    // The trial needs a value for each parameter, so all of them get 10: a function of two
    // parameters is calculated with 10 and 10.
    QList<tagFuctionParam> params;
    for (const QString& parameter : FunctionParameterNames(name)) {
        tagFuctionParam param;
        param.strName = parameter;
        param.nType = 0;
        param.dValue = 10;
        params.append(param);
    }
    return CheckFormulaCalc({m_record.m_formula}, params,
                            [](int, int, const QString& message) { return QStringLiteral("<수식오류> %1").arg(message); });
}

// Ignores the kind passed in; fileKind supplies that of the loaded function, since the page must
// be idle.
BOOL CIBEditorSubFunction::DeleteItem(const QString& name, int)
{
    if (m_nMode != MODE_IDLE)
        return FALSE;
    // The file is deleted only if the name on the page is the one selected in the tree, upper and
    // lower case aside. This way a stale page cannot cause another function to be removed.
    const QString shown = FunctionBaseName(m_pNameEdit ? m_pNameEdit->text() : QString());
    if (shown.compare(name, Qt::CaseInsensitive) != 0) {
        Message(QStringLiteral("삭제할 함수 명이 실제 데이터의 함수 명과 다릅니다"), kInputMessageTime);
        return FALSE;
    }
    const QString path = ItemFilePath(fileKind(), ChangeVariableFileName(name, QStringLiteral("_")));
    if (!FileExists(path)) {
        Message(PageKind().missingAtDelete, kInputMessageTime);
        return FALSE;
    }
    return RemoveFile(path);
}

// Enter in the password field shows a function without a password again and tries the lock of one
// that has a password. The key is consumed; with an empty name it goes to the base class like
// every other event.
bool CIBEditorSubFunction::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && watched == m_pPasswordEdit) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && m_pNameEdit && !m_pNameEdit->text().isEmpty()) {
            // Unlike the other pages also while the name is being edited.
            if (!m_record.HasPassword())
                LoadItem(QString(), KIND_REDISPLAY);
            else
                OpenLock();
            return true;
        }
    }
    return CIBEditorSubPage::eventFilter(watched, event);
}
