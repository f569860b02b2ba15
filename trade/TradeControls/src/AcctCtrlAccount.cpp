// The account combo's accounts: lookups, confirmation, history, server answers and the
// start-up account.
#include "TradeControls/AcctCtrl.h"

#include "AcctComboWnd.h"
#include "AcctNumberRules.h"
#include "AcctTrRecords.h"
#include "TradeControls/AcctEditCtrl.h"
#include "TradeControlsLog.h"

#include "LiveDataHub/OpenDataWnd.h"
#include "LogService/Log.h"
#include "Memory/MemoryImpl.h"
#include "RuntimeInterfaces/IApplication.h"
#include "RuntimeInterfaces/IBindable.h"
#include "RuntimeInterfaces/IField.h"
#include "RuntimeInterfaces/IFormCtrl.h"
#include "RuntimeInterfaces/IScript.h"
#include "platform/CodePage.h"
#include "platform/Window.h"

using namespace acctrules;

namespace {

const QString kAcctTable = QStringLiteral("AcntTbl");
const QString kHistoryTable = QStringLiteral("HistoryAcct");
const QString kBankTable = QStringLiteral("AcntBankCode");

QString AcctWithoutDashes(QString number)
{
    return number.remove(QLatin1Char('-'));
}

} // namespace

IApplication* CAcctCtrl::App() const
{
    return m_pFormCtrl ? m_pFormCtrl->GetApplication() : nullptr;
}

void CAcctCtrl::LogSqlError(int line, const QString& error)
{
    CLog::SetInfo(line, kAcctLogSource, CLog::LOG_ERROR);
    CLog::Log("%s", error);
}

bool CAcctCtrl::RunSql(const QString& sql, const QVariantList& values, MASTER_RESULT* rows)
{
    IApplication* app = App();
    if (!app)
        return false;
    QString error;
    if (app->ExecSqlBound(sql, values, &error, rows))
        return true;
    LogSqlError(__LINE__, error);
    return false;
}

bool CAcctCtrl::LookupLocal(const QString& number, bool clear)
{
    if (number.trimmed().isEmpty())
        return false;
    const int length = MainLength(m_nStockType);
    const QString sql = QStringLiteral("SELECT acct_no, acct_nm, acct_tp, acct_pswd, pwd_yn FROM %1 "
                                       "WHERE substr(acct_no, 1, %2) = substr(?, 1, %2) AND (%3)")
                            .arg(kAcctTable)
                            .arg(length)
                            .arg(KindCondition(m_nStockType));
    MASTER_RESULT rows;
    if (!RunSql(sql, {number}, &rows))
        return false;
    if (rows.isEmpty()) {
        if (clear) {
            m_strAcctText.clear();
            if (m_pEdit)
                ShowNumber(QString());
        }
        return false;
    }
    const QStringList& row = rows.first();
    m_record = AcctRecord{row.value(0), row.value(1), row.value(2), row.value(3), row.value(4)};
    return true;
}

QString CAcctCtrl::NewestHistoryAccount()
{
    MASTER_RESULT rows;
    const QString sql = QStringLiteral("SELECT acct_no, acct_tp FROM %1 WHERE %2 ORDER BY cur_time DESC, rowid DESC")
                            .arg(kHistoryTable, KindCondition(m_nStockType));
    if (!RunSql(sql, {}, &rows) || rows.isEmpty())
        return {};
    return HistoryAccount(m_nStockType, rows.first().value(0), rows.first().value(1));
}

QString CAcctCtrl::DefaultAccount()
{
    QString sql;
    switch (m_nStockType) {
    case kindStock:
        sql = QStringLiteral("SELECT acct_no FROM %1 WHERE acct_tp = '00'");
        break;
    case kindFuture:
    case kindFuture80:
        sql = QStringLiteral("SELECT acct_no FROM %1 WHERE acct_tp = '80'");
        break;
    case kindAll:
        sql = QStringLiteral("SELECT acct_no FROM %1");
        break;
    default:
        return {};
    }
    MASTER_RESULT rows;
    if (!RunSql(sql.arg(kAcctTable), {}, &rows) || rows.isEmpty())
        return {};
    return rows.first().value(0);
}

void CAcctCtrl::AfterLoad()
{
    CCtrlBindableBase::AfterLoad();
    SetLinkControlPosition();
    if (!IsRunMode() || !m_strAcctText.trimmed().isEmpty())
        return;
    QString number;
    if (!m_bKeepValue) {
        number = NewestHistoryAccount().trimmed();
        if (number.isEmpty())
            number = DefaultAccount();
    }
    const QString configured =
        CMemoryImpl::GetConfig(QStringLiteral("MainConfig"), QStringLiteral("BasicConfig::DefAcctNo"), QString());
    if (!configured.isEmpty())
        number = configured;
    SetAccount(number);
}

int CAcctCtrl::SetAccount(const QString& given)
{
    const QString number = AcctWithoutDashes(given);
    ClearNameLabel();
    if (AcctWithoutDashes(m_strAcctText).right(9) != number.right(9))
        ClearPassword();
    if (m_bEditable) {
        m_bRecordValid = 0;
        m_strRequestedNo = number;
        if (number.trimmed().isEmpty())
            return 0;
        SendTr(accttr::kLookupTr, accttr::BuildLookupRequest(number));
        return 1;
    }
    if (LookupLocal(number, true)) {
        ConfirmAccount(number);
        return 1;
    }
    m_strAcctText.clear();
    if (m_pEdit)
        ShowNumber(QString());
    WriteBoundText(QString());
    return 0;
}

void CAcctCtrl::ConfirmAccount(const QString& number)
{
    m_strAcctText = number;
    if (m_pEdit)
        ShowNumber(number);
    SetLabelText(m_record.acct_nm);
    const bool loading = m_pFormCtrl && m_pFormCtrl->IsLoading();
    if (!loading)
        WriteHistory(number);
    WriteBoundText(m_strAcctText);
    if (!loading)
        Fire("OnSelchange", "ss", {m_strAcctText, m_record.acct_nm});
    if ((m_nLinkIOType & 1) && m_pFormCtrl) {
        QString link = m_strLinkKey + QLatin1Char('\t') + m_strAcctText + QLatin1Char('\n');
        m_pFormCtrl->BroadLinkInfo(m_nLinkScope, this, link);
    }
    FillPassword(m_record.acct_pswd, true);
}

void CAcctCtrl::WriteHistory(const QString& number)
{
    IApplication* app = App();
    if (!app)
        return;
    QString ignored;
    if (!app->ExecSqlBound(QStringLiteral("SELECT * FROM %1").arg(kHistoryTable), {}, &ignored, nullptr)) {
        const QString create = CMemoryImpl::GetValue2(QStringLiteral("SQL_TABLE"), QStringLiteral("CreateAcctHistory"));
        app->ResetTable(kHistoryTable, create);
    }
    // One row per account: an older row of the same number gives way. The time of use is
    // written too (to the millisecond), since a table made without a default for cur_time
    // would otherwise lose the list's order.
    const QString acctNo = number.left(MainLength(m_nStockType));
    RunSql(QStringLiteral("DELETE FROM %1 WHERE acct_no = ?").arg(kHistoryTable), {acctNo}, nullptr);
    RunSql(QStringLiteral("INSERT OR REPLACE INTO %1 (acct_no, acct_tp, cur_time) "
                          "VALUES (?, ?, strftime('%Y-%m-%d %H:%M:%f', 'now'))")
               .arg(kHistoryTable),
           {acctNo, m_record.acct_tp}, nullptr);
}

void CAcctCtrl::WriteBoundText(const QString& text)
{
    if (m_pTextField)
        m_pTextField->SetAtValid(0, text);
}

void CAcctCtrl::ShowNumber(const QString& number)
{
    if (m_pEdit)
        m_pEdit->ShowNumber(number);
}

void CAcctCtrl::SetLabelText(const QString& text)
{
    if (!m_pFormCtrl || m_strAcctNmLabel.trimmed().isEmpty())
        return;
    CCtrlBase* label = m_pFormCtrl->FindControl(m_strAcctNmLabel);
    if (CTypeInfo* info = label ? label->GetTypeInfo(QStringLiteral("Text")) : nullptr)
        info->setPropAsString(label, text);
}

void CAcctCtrl::ClearNameLabel()
{
    SetLabelText(QString());
}

void CAcctCtrl::ClearPassword()
{
    FillPassword(QString(), false);
}

void CAcctCtrl::FillPassword(const QString& text, bool focus)
{
    if (!m_pFormCtrl)
        return;
    if (m_strPassNoEdit.isEmpty()) {
        if (focus) {
            if (QWidget* window = GetCtrlWindow())
                window->setFocus();
        }
        return;
    }
    CCtrlBase* edit = m_pFormCtrl->FindControl(m_strPassNoEdit);
    if (!edit)
        return;
    if (text.isEmpty() || m_record.pwd_yn == QLatin1String("Y")) {
        if (CTypeInfo* info = edit->GetTypeInfo(QStringLiteral("Text")))
            info->setPropAsString(edit, text);
    }
    if (IBindable* bindable = edit->GetBindable()) {
        if (IField* field = bindable->GetBind(QStringLiteral("TextField")))
            field->SetAtValid(0, text);
    }
    if (focus) {
        if (QWidget* window = edit->GetCtrlWindow())
            window->setFocus();
    }
}

void CAcctCtrl::FillHistoryList()
{
    CAcctComboWnd* window = ComboWnd();
    if (!window)
        return;
    window->clear();
    MASTER_RESULT rows;
    const QString sql = QStringLiteral("SELECT acct_no, acct_tp FROM %1 WHERE %2 ORDER BY cur_time DESC, rowid DESC")
                            .arg(kHistoryTable, KindCondition(m_nStockType));
    if (!RunSql(sql, {}, &rows))
        return;
    const QString groups = HistoryGroups(m_nStockType);
    for (const QStringList& row : rows) {
        const QString acctNo = row.value(0);
        if (HistoryRowShown(m_nStockType, acctNo))
            window->addItem(FormattedNumber(acctNo, groups));
    }
}

int CAcctCtrl::SendTr(const char* trCode, const QByteArray& record)
{
    m_strLastTr = QString::fromLatin1(trCode);
    m_lastRequest = record;
    if (!m_pDataWnd || !m_hWnd)
        return -1;
    return m_pDataWnd->DoRequest(m_hWnd, 1, trCode, record.constData(), int(record.size()), nullptr, nullptr);
}

void CAcctCtrl::OnTrAnswer(const QString& trCode, const QByteArray& record)
{
    if (trCode == QLatin1String(accttr::kPasswordTr)) {
        QString ignored;
        accttr::ReadPasswordAnswer(record, ignored);
        return;
    }
    if (trCode != QLatin1String(accttr::kLookupTr))
        return;
    accttr::LookupAnswer answer;
    QString why;
    if (!accttr::ReadLookupAnswer(record, answer, &why)) {
        CLog::SetInfo(__LINE__, kAcctLogSource, CLog::LOG_ERROR);
        CLog::Log("TR 690090 answer dropped (%d bytes): %s", int(record.size()), why);
        return;
    }
    if (answer.acctNm.isEmpty()) {
        ClearNameLabel();
        ClearPassword();
        if (m_pEdit && !m_pEdit->Input().trimmed().isEmpty()) {
            if (IApplication* app = App()) {
                const QString title = CMemoryImpl::GetValue2(QStringLiteral("Application"), QStringLiteral("MsgBoxTitle"),
                                                             QStringLiteral("Kavra"));
                app->MessageBoxDlg(title, CMemoryImpl::I18NScreen(QStringLiteral("Pleas input correct account number.")),
                                   QString(), QStringLiteral("type=ok"));
            }
            if (m_hWnd)
                PostMessage(m_hWnd, WM_SETFOCUS, 0, 0);
        }
        return;
    }
    if (answer.acctNo != m_strRequestedNo)
        return;
    m_bRecordValid = 1;
    m_record = AcctRecord{answer.acctNo, answer.acctNm, ServerAcctType(m_nStockType, answer.acctNo), answer.password,
                          QStringLiteral("N")};
    for (const auto& group : answer.bank) {
        if (group[0].trimmed().isEmpty())
            continue;
        RunSql(QStringLiteral("INSERT INTO %1 VALUES (?, ?, ?, ?, ?)").arg(kBankTable),
               {answer.acctNo, answer.acctNo.right(2), group[0], group[1], group[2]}, nullptr);
    }
    if (m_hWnd)
        PostMessage(m_hWnd, kConfirmAnswerMsg, 0, 0);
    else
        ConfirmAccount(m_record.acct_no);
}

void CAcctCtrl::FindBindables()
{
    CCtrlBindableBase::FindBindables();
    IScript* script = GetScript();
    if (!script || !script->IsEnabled())
        return;
    m_pTextField = GetBind(QStringLiteral("TextField"));
    WriteBoundText(m_strAcctText);
}

QString CAcctCtrl::GetLinkValue()
{
    if (ComboWnd() && m_pEdit)
        return m_pEdit->Input();
    return m_strAcctText;
}

void CAcctCtrl::ApplyLinkInfo(_enum_LINKINFO_SCOPE, QString& value)
{
    if (!ComboWnd() || !(m_nLinkIOType & 2))
        return;
    ClearPassword();
    ConfirmAccount(AcctWithoutDashes(value));
}

int CAcctCtrl::OnLoadKeepValue(const QString& property, const QString& value, int)
{
    if (!m_bKeepValue || GetIdxOfName(property) < 0)
        return 0;
    QString text = value;
    if (text.trimmed().isEmpty())
        text = NewestHistoryAccount();
    if (property == QLatin1String("Text")) {
        SetAccount(text);
        return 1;
    }
    if (CTypeInfo* info = GetTypeInfo(property))
        info->setPropAsString(this, value);
    return 1;
}

void CAcctCtrl::Fire(const char* event, const char* format, const QVariantList& args)
{
    // Design mode and a form that is still loading run no script events.
    if (IsRunMode() && !(m_pFormCtrl && m_pFormCtrl->IsLoading()))
        EventCallV(QString::fromLatin1(event), nullptr, QString::fromLatin1(format), args, true);
}
