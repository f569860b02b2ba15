#include "ChartDialogs/IBEditorSubPage.h"

#include "ChartDialogs/FormulaManagerIds.h"
#include "ChartDialogs/FormulaPrecheck.h"
#include "ChartDialogs/IBEditorMainDlg.h"
#include "ChartDialogs/ItemFiles.h"

#include "ChartKernel/ChartPaths.h"
#include "ChartKernel/PacketMemory.h"
#include "ChartKernel/ScriptEdit.h"
#include "ChartWidgets/ListCtrlEx.h"
#include "ChartWidgets/TreeListCtrl.h"
#include "FormulaCalc/Calculator.h"

#include "platform/Paths.h"
#include "platform/Sound.h"

#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace formula_manager;

namespace {


const QString kLockNotice = QStringLiteral(
    "패스워드가 설정되어 있습니다.\r\n비밀번호 입력후 수정/복사/이름바꾸기가 가능합니다.");

FormulaPageKind MakeKind(int page, int kind, QString (*folder)(const QString&), const char* extension,
                         const char* prefix, const char* missingAtLoad, const char* missingAtDelete, bool hasOverride)
{
    return {page, kind, folder, QString::fromLatin1(extension), QString::fromLatin1(prefix),
            QString::fromUtf8(missingAtLoad), QString::fromUtf8(missingAtDelete), hasOverride};
}

const FormulaPageKind kKinds[kPageCount] = {
    MakeKind(PAGE_INDICA, 2, GetPath_Logic_Indica, ".ind", "MY_", "해당 파일이 존재하지 않습니다 목록에서 삭제 됩니다",
             "삭제할 파일이 존재하지 않습니다", true),
    MakeKind(PAGE_OPTIMIZE, 8, GetPath_Logic_Optimize, ".opt", "Copy_",
             "해당 파일이 존재하지 않습니다 목록에서 삭제 됩니다", "삭제할 파일이 존재하지 않습니다", true),
    MakeKind(PAGE_SIGNAL, 9, GetPath_Logic_Signal, ".sgl", "Copy_", "해당 파일이 존재하지 않습니다 목록에서 삭제합니다",
             "삭제할 파일이 존재하지 않습니다", true),
    MakeKind(PAGE_PATTERN, 10, GetPath_Logic_Pattern, ".ptn", "MY_", "해당 파일이 존재하지 않습니다 목록에서 삭제합니다",
             "삭제할 파일이 존재하지 않습니다다", false),
    MakeKind(PAGE_REGION, 11, GetPath_Logic_Region, ".rgn", "Copy_",
             "해당 파일이 존재하지 않습니다 목록에서 삭제 됩니다", "삭제할 파일이 존재하지 않습니다", true),
    MakeKind(PAGE_FILL, 12, GetPath_Logic_Fill, ".fll", "Copy_", "해당 파일이 존재하지 않습니다 목록에서 삭제 됩니다",
             "삭제할 파일이 존재하지 않습니다", true),
    MakeKind(PAGE_FUNCTION, 13, GetPath_Logic_Funct, ".fct", "MY_", "해당 파일이 존재하지 않습니다",
             "삭제할 파일이 존재하지 않습니다", false),
};

QString DefaultCalcMessage(int index, int count, const QString& message)
{
    return count == 1 ? QStringLiteral("<수식오류> %1").arg(message)
                      : QStringLiteral("<%1번 수식오류> %2").arg(index).arg(message);
}

} // namespace

const FormulaPageKind& FormulaPageKindOf(int pageIndex)
{
    return kKinds[pageIndex >= 0 && pageIndex < kPageCount ? pageIndex : 0];
}

CIBEditorSubPage::CIBEditorSubPage(int pageIndex, QWidget* parent)
    : TStackedPage(IDD_IBEDITOR_PAGE_FIRST + UINT(FormulaPageKindOf(pageIndex).pageIndex), parent),
      m_pKind(&FormulaPageKindOf(pageIndex))
{
}

CIBEditorSubPage::~CIBEditorSubPage() = default;

BOOL CIBEditorSubPage::OnInitDialog()
{
    TStackedPage::OnInitDialog();
    m_pNameEdit = qobject_cast<QLineEdit*>(GetDlgItem(IDC_PAGE_NAME));
    m_pPasswordEdit = qobject_cast<QLineEdit*>(GetDlgItem(IDC_PAGE_PASSWORD));
    if (m_pPasswordEdit) {
        m_pPasswordEdit->setEchoMode(QLineEdit::Password);
        m_pPasswordEdit->installEventFilter(this);
    }
    if (m_pNameEdit)
        m_pNameEdit->installEventFilter(this);
    m_pDescription = BindDlgItem<QPlainTextEdit>(IDC_PAGE_DESCRIPTION);
    m_pDescToggle = qobject_cast<QPushButton*>(GetDlgItem(IDC_PAGE_DESC_TOGGLE));
    m_pEditor = new CScriptEdit(this);
    m_pEditor->SetDlgCtrlID(int(EditorId()));
    m_pEditor->setGeometry(EditorRect());
    m_pEditor->InitWindow();
    m_pEditor->InitBasicFunctionList(m_strPathChtSys, m_strPathChtUser, m_strChtTRNumber, m_nFXOrderChart);
    m_pEditor->show();
    if (m_pDescription && !m_bDescription)
        m_pDescription->hide();
    return TRUE;
}

void CIBEditorSubPage::OnDestroy()
{
    delete m_pEditor;
    m_pEditor = nullptr;
    TStackedPage::OnDestroy();
}

QRect CIBEditorSubPage::EditorRect() const
{
    const QWidget* name = m_pNameEdit;
    const int top = name ? name->geometry().bottom() + 3 : 2;
    const QWidget* below = m_pDescription;
    const int bottom = below ? below->geometry().bottom() : height() - 2;
    return QRect(0, top, std::max(10, width() - 2), std::max(10, bottom - top));
}

UINT CIBEditorSubPage::EditorId() const
{
    return IDC_PAGE_EDITOR;
}

// ---- shared steps ----

void CIBEditorSubPage::Message(const QString& text, int milliseconds, bool beep)
{
    if (m_pMainDlg)
        m_pMainDlg->DisplayUserMessage(text, milliseconds);
    if (beep)
        MessageBeep(0);
}

bool CIBEditorSubPage::IsSystemManager() const
{
    return m_pMainDlg && m_pMainDlg->IsSystemManager();
}

bool CIBEditorSubPage::IsShowObjectHelp() const
{
    return m_pMainDlg && m_pMainDlg->IsShowObejctHelp() == 1;
}

bool CIBEditorSubPage::FileExists(const QString& path) const
{
    return !path.isEmpty() && QFileInfo(ResolvePath(path)).isFile();
}

bool CIBEditorSubPage::RemoveFile(const QString& path) const
{
    return FileExists(path) && QFile::remove(ResolvePath(path));
}

QString CIBEditorSubPage::ItemFilePath(int kind, const QString& fileName) const
{
    if (!IsLogicFileName(fileName) || !m_pKind->folder)
        return {};
    const QString& root = kind == KIND_SYSTEM ? m_strPathChtSys : m_strPathChtUser;
    return m_pKind->folder(root) + fileName + m_pKind->extension;
}

QString CIBEditorSubPage::OverrideFilePath(const QString& fileName) const
{
    if (!m_pKind->hasOverride || !m_pKind->folder)
        return {};
    return DefaultCopyFile(m_pKind->folder, m_strPathChtUser, fileName, m_pKind->extension);
}

QString CIBEditorSubPage::RecordFileName() const
{
    return ChangeVariableFileName(Record().m_name, QStringLiteral("_"));
}

int CIBEditorSubPage::SaveTargetKind() const
{
    // A modified or renamed item stays in its own folder: renaming a user's item must not
    // move it into the system folder and leave the user's list pointing at nothing.
    if ((m_nMode == MODE_MODIFY || m_nMode == MODE_RENAME) && m_nItemKind >= KIND_SYSTEM)
        return m_nItemKind;
    return IsSystemManager() ? KIND_SYSTEM : KIND_USER;
}

void CIBEditorSubPage::ShowEditor()
{
    if (m_bDescription)
        ToggleDescription();
}

void CIBEditorSubPage::SelectAllName()
{
    if (!m_pNameEdit)
        return;
    m_pNameEdit->setFocus();
    m_pNameEdit->selectAll();
    m_pNameEdit->end(true);
    m_pNameEdit->home(true);
    m_pNameEdit->selectAll();
}

void CIBEditorSubPage::SetEditorText(const QString& text)
{
    if (!m_pEditor)
        return;
    const BOOL editable = m_pEditor->QueryEditable();
    m_pEditor->SetEditable(TRUE);
    m_pEditor->SetEditText(text);
    m_pEditor->SetEditable(editable);
    m_pEditor->update();
}

void CIBEditorSubPage::ShowLockNotice()
{
    SetEditorText(kLockNotice);
}

bool CIBEditorSubPage::ShowLockIfLocked()
{
    if (!Record().HasPassword() || !m_pPasswordEdit || m_pPasswordEdit->isEnabled())
        return false;
    m_pPasswordEdit->setEnabled(true);
    ShowLockNotice();
    m_pPasswordEdit->setFocus();
    return true;
}

void CIBEditorSubPage::EnableCommonControls(BOOL enable, int itemKind)
{
    // A shipped item stays locked unless the user is the system manager.
    const bool on = enable && (itemKind != KIND_SYSTEM || IsSystemManager());
    if (m_pEditor) {
        m_pEditor->SetEditable(on);
        m_pEditor->update();
    }
    if (m_pNameEdit)
        m_pNameEdit->setReadOnly(!on);
    if (m_pPasswordEdit)
        m_pPasswordEdit->setEnabled(on);
    if (m_pDescription)
        m_pDescription->setReadOnly(!on);
}

void CIBEditorSubPage::EnableEditControls(BOOL enable)
{
    EnableCommonControls(enable, m_nItemKind);
}

BOOL CIBEditorSubPage::OpenLock()
{
    if (!Record().HasPassword())
        return TRUE;
    const QString typed = m_pPasswordEdit ? m_pPasswordEdit->text() : QString();
    if (!Record().CheckPassword(typed)) {
        Message(typed.isEmpty() ? QStringLiteral("패스워드를 입력하세요.") : QStringLiteral("패스워드가 일치 하지 않습니다."),
                kInputMessageTime);
        return FALSE;
    }
    if (m_pNameEdit && !m_pNameEdit->text().isEmpty())
        LoadItem(m_pNameEdit->text(), KIND_REDISPLAY);
    return TRUE;
}

BOOL CIBEditorSubPage::CheckItemName()
{
    const QString name = m_pNameEdit ? m_pNameEdit->text() : QString();
    if (name.isEmpty()) {
        Message(QStringLiteral("함수명을 입력하세요"), kInputMessageTime);
        if (m_pNameEdit)
            m_pNameEdit->setFocus();
        return FALSE;
    }
    if (!IsNameAllowed(name)) {
        Message(QStringLiteral("함수명에 ':','/','*','?','\\','|','<','>' 특수문자는 사용할수 없습니다"), kRuleMessageTime);
        SelectAllName();
        return FALSE;
    }
    return TRUE;
}

bool CIBEditorSubPage::IsNameAllowed(const QString& name) const
{
    return IsItemNameAllowed(name);
}

BOOL CIBEditorSubPage::CheckFormulaPresent()
{
    if (m_pEditor && !m_pEditor->GetEditText().isEmpty())
        return TRUE;
    Message(QStringLiteral("수식을 입력하세요"), kInputMessageTime);
    if (m_pEditor)
        m_pEditor->setFocus();
    return FALSE;
}

BOOL CIBEditorSubPage::CheckVariableRows(const CListCtrlEx& list)
{
    for (int row = list.GetItemCount() - 1; row >= 0; --row) {
        const QString name = list.GetItemText(row, 0);
        const QString type = list.GetItemText(row, 1);
        const QString value = list.GetItemText(row, 2);
        if (name.isEmpty() && type.isEmpty() && value.isEmpty())
            continue;
        if (name.isEmpty()) {
            Message(QStringLiteral("변수명을 입력하세요"), kInputMessageTime);
            return FALSE;
        }
        if (type.isEmpty()) {
            Message(QStringLiteral("'%1'의 변수 타입을 선택하세요").arg(name), kInputMessageTime);
            return FALSE;
        }
        if (value.isEmpty()) {
            Message(QStringLiteral("'%1'의 변수 값을 입력하세요").arg(name), kInputMessageTime);
            return FALSE;
        }
    }
    return TRUE;
}

QList<tagFuctionParam> CIBEditorSubPage::ParamsOf(const QList<CDBSubINDICA_VAR>& variables)
{
    QList<tagFuctionParam> params;
    for (const CDBSubINDICA_VAR& variable : variables) {
        if (params.size() >= CCalculator::kMaxParamCount)
            break;
        tagFuctionParam param;
        param.strName = variable.m_name;
        param.nType = variable.m_type;
        param.dValue = variable.m_value;
        params.append(param);
    }
    return params;
}

BOOL CIBEditorSubPage::CheckFormulaSyntax(const QString& formula, int variableCount, int baseLineCount)
{
    const PrecheckResult result = PrecheckFormula(formula, variableCount, baseLineCount);
    if (result.ok)
        return TRUE;
    Message(result.message, result.milliseconds);
    return FALSE;
}

BOOL CIBEditorSubPage::CheckFormulaCalc(const QStringList& formulas, const QList<tagFuctionParam>& params,
                                        const CalcMessageFormat& format)
{
    const CalcMessageFormat& shown = format ? format : CalcMessageFormat(DefaultCalcMessage);
    for (int index = 0; index < formulas.size(); ++index) {
        // A fresh calculator for every formula: one keeps the previous text when handed an
        // empty one, and an empty formula must not pass on the result of the one before.
        CCalculator calc;
        int bars = 0;
        for (int slot = 0; slot < CIBEditorMainDlg::kSampleStoreCount; ++slot) {
            CPacketMemory* store = m_pMainDlg ? m_pMainDlg->GetSampleStore(slot) : nullptr;
            static constexpr int kSlots[] = {0, 1, 3, 4};
            calc.SetPacketMemory(store, kSlots[slot]);
            if (store)
                bars = std::max(bars, store->GetPacketSize());
        }
        calc.m_nDataCount = bars;
        calc.SetPacketPeriod(PPT_DAY);
        calc.SetPathChtSys(m_strPathChtSys);
        calc.SetPathChtUser(m_strPathChtUser);
        calc.SetChtTRNumber(m_strChtTRNumber);
        calc.InitErrorLists();
        calc.SetCalcInfo(formulas.at(index), int(params.size()), params.isEmpty() ? nullptr : params.constData());
        calc.Calculate(ENDataParsingType(0), -1, 0);
        const bool failed = calc.IsInCorrectParsing() || calc.GetParsingErrorCount() > 0
                            || formulas.at(index).trimmed().isEmpty();
        if (!failed)
            continue;
        MessageBeep(0);
        const int count = calc.GetParsingErrorCount();
        if (count == 0)
            Message(shown(index + 1, int(formulas.size()), QStringLiteral("수식을 입력하세요")), kRuleMessageTime, false);
        for (int i = 0; i < count; ++i)
            Message(shown(index + 1, int(formulas.size()), calc.GetParsingErrorMsg(i)), kRuleMessageTime, false);
        return FALSE;
    }
    return TRUE;
}

// ---- the contract ----

void CIBEditorSubPage::NewItem()
{
    if (m_nMode != MODE_IDLE)
        return;
    m_nMode = MODE_NEW;
    m_nItemKind = KIND_USER;
    EnableEditControls(TRUE);
    m_nItemKind = KIND_NONE;
    ShowEditor();
    ResetPage(FALSE);
    SetVarListStatus(CListCtrlEx::LISTSTATUS_FIRST_ROWS);
    if (m_pNameEdit)
        m_pNameEdit->setFocus();
}

BOOL CIBEditorSubPage::CopyItem()
{
    if (m_nMode != MODE_IDLE || m_nItemKind < KIND_SYSTEM)
        return FALSE;
    if (!OpenLock())
        return FALSE;
    m_nMode = MODE_COPY;
    const int kind = m_nItemKind;
    m_nItemKind = KIND_USER;
    EnableEditControls(TRUE);
    m_nItemKind = kind;
    ShowEditor();
    SetVarListStatus(CListCtrlEx::LISTSTATUS_FIRST_ROWS);
    if (m_pNameEdit)
        m_pNameEdit->setText(m_pKind->copyPrefix + m_pNameEdit->text());
    SelectAllName();
    OnCopyStarted();
    return TRUE;
}

BOOL CIBEditorSubPage::ModifyItem()
{
    if (m_nMode != MODE_IDLE || m_nItemKind < KIND_SYSTEM)
        return FALSE;
    if (!OpenLock())
        return FALSE;
    m_nMode = MODE_MODIFY;
    EnableEditControls(TRUE);
    ShowEditor();
    const bool fixedNames = m_nItemKind == KIND_SYSTEM && !IsSystemManager();
    SetVarListStatus(fixedNames ? CListCtrlEx::LISTSTATUS_FIXED_NAMES : CListCtrlEx::LISTSTATUS_FIRST_ROWS);
    if (m_pNameEdit)
        m_pNameEdit->setReadOnly(true);
    OnModifyStarted();
    if (m_pEditor)
        m_pEditor->setFocus();
    return TRUE;
}

BOOL CIBEditorSubPage::RenameItem()
{
    if (m_nItemKind < KIND_SYSTEM)
        return FALSE;
    if (!OpenLock())
        return FALSE;
    m_nMode = MODE_RENAME;
    if (m_pNameEdit)
        m_pNameEdit->setReadOnly(false);
    SelectAllName();
    return TRUE;
}

QString CIBEditorSubPage::GetItemName(BOOL warn)
{
    const QString name = m_pNameEdit ? m_pNameEdit->text() : QString();
    if (warn && name.isEmpty()) {
        Message(QStringLiteral("함수명을 입력하세요"), kInputMessageTime);
        if (m_pNameEdit)
            m_pNameEdit->setFocus();
    }
    return name;
}

BOOL CIBEditorSubPage::InsertFunctionText(const QString& text)
{
    if (m_nMode != MODE_NEW && m_nMode != MODE_COPY && m_nMode != MODE_MODIFY)
        return FALSE;
    if (!m_pEditor || !m_pEditor->isEnabled() || !m_pEditor->QueryEditable())
        return FALSE;
    return m_pEditor->ReplaceSelText(text);
}

BOOL CIBEditorSubPage::LoadItem(const QString& name, int kind)
{
    if (kind != KIND_REDISPLAY) {
        const QString fileName = kind == KIND_SYSTEM && m_pMainDlg
                                     ? m_pMainDlg->GetObjFileNameFromDBName(m_pKind->folderKind, name)
                                     : name;
        const QString path = ItemFilePath(kind, fileName);
        m_nMode = MODE_IDLE;
        m_nItemKind = kind;
        EnableEditControls(FALSE);
        if (!FileExists(path)) {
            Message(m_pKind->missingAtLoad, kInputMessageTime);
            ResetPage(FALSE);
            return FALSE;
        }
        const ItemFileStatus status = LoadItemRecord(path, Record());
        if (status != ItemFileStatus::Ok) {
            // A damaged file stays listed: the user may still delete it.
            Message(ItemFileMessage(status), kInputMessageTime);
            ResetPage(FALSE);
            if (m_pNameEdit)
                m_pNameEdit->setText(name);
            return TRUE;
        }
        if (m_pNameEdit)
            m_pNameEdit->setText(name);
        OnItemRead();
        SetVarListStatus(IsSystemManager() ? CListCtrlEx::LISTSTATUS_FIRST_ROWS : CListCtrlEx::LISTSTATUS_READ_ONLY);
        if (m_pDescription)
            m_pDescription->clear();
        if (m_pPasswordEdit)
            m_pPasswordEdit->clear();
        if (ShowLockIfLocked())
            return TRUE;
    }
    ShowItem();
    return TRUE;
}

BOOL CIBEditorSubPage::SaveItem()
{
    if (m_nMode == MODE_IDLE)
        return FALSE;
    const int target = SaveTargetKind();
    const QString oldFileName = m_nMode == MODE_RENAME ? RecordFileName() : QString();
    if (!CollectItem())
        return FALSE;
    const QString fileName = RecordFileName();
    const QString path = ItemFilePath(target, fileName);
    const bool mustExist = m_nMode == MODE_MODIFY;
    if (path.isEmpty() || (mustExist && !FileExists(path))
        || SaveItemRecord(path, Record()) != ItemFileStatus::Ok) {
        Message(QStringLiteral("파일 저장 오류"), kInputMessageTime, false);
        return FALSE;
    }
    // The chart prefers a user's override copy: a rewritten item must be read afresh.
    RemoveFile(OverrideFilePath(fileName));
    if (m_nMode == MODE_RENAME && !oldFileName.isEmpty() && oldFileName.compare(fileName, Qt::CaseInsensitive) != 0) {
        RemoveFile(OverrideFilePath(oldFileName));
        RemoveFile(ItemFilePath(target, oldFileName));
    }
    m_nItemKind = target;
    EnableEditControls(FALSE);
    SetVarListStatus(CListCtrlEx::LISTSTATUS_READ_ONLY);
    m_nMode = MODE_IDLE;
    return TRUE;
}

BOOL CIBEditorSubPage::DeleteItem(const QString& name, int kind)
{
    if (m_nMode != MODE_IDLE)
        return FALSE;
    const QString shown = m_pNameEdit ? m_pNameEdit->text() : QString();
    if (shown.compare(name, Qt::CaseInsensitive) != 0) {
        Message(QStringLiteral("삭제할 함수 명이 실제 데이터의 함수 명과 다릅니다"), kInputMessageTime);
        return FALSE;
    }
    const QString fileName = kind == KIND_SYSTEM && m_pMainDlg
                                 ? m_pMainDlg->GetObjFileNameFromDBName(m_pKind->folderKind, shown)
                                 : shown;
    const QString path = ItemFilePath(kind, fileName);
    if (!FileExists(path)) {
        Message(m_pKind->missingAtDelete, kInputMessageTime);
        return FALSE;
    }
    RemoveFile(OverrideFilePath(fileName));
    return RemoveFile(path);
}

void CIBEditorSubPage::ToggleDescription()
{
    m_bDescription = !m_bDescription;
    if (m_pDescToggle)
        m_pDescToggle->setText(m_bDescription ? QStringLiteral("수식창") : QStringLiteral("설명창"));
    if (m_pDescription)
        m_pDescription->setVisible(m_bDescription);
    if (m_pEditor)
        m_pEditor->setVisible(!m_bDescription);
    update();
}

int CIBEditorSubPage::AddTreeNode(CTreeListCtrl& tree, int folder, const QString& name, int section)
{
    return tree.AddNode(folder, name, section, m_pKind->folderKind, -1, 0);
}

bool CIBEditorSubPage::UpdateTreeScale(CTreeListCtrl&, tagOUTBARTREEINFO*)
{
    return false;
}

bool CIBEditorSubPage::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Escape)
            return true;
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && watched == m_pPasswordEdit && m_pNameEdit
            && !m_pNameEdit->text().isEmpty() && m_pNameEdit->isReadOnly()) {
            OpenLock();
            return true;
        }
    }
    return TStackedPage::eventFilter(watched, event);
}
