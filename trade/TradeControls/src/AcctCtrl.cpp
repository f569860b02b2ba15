// The account combo: construction, script members, properties and script methods.
#include "TradeControls/AcctCtrl.h"

#include "AcctNumberRules.h"
#include "AcctTrRecords.h"
#include "TradeControls/AcctEditCtrl.h"
#include "TradeControlsLog.h"

#include "CommonKit/UtilFunc.h"
#include "LogService/Log.h"
#include "Memory/MemoryImpl.h"
#include "RuntimeInterfaces/IApplication.h"
#include "RuntimeInterfaces/IFormCtrl.h"

#include <QComboBox>

namespace {

// Row height before the screen's scale factor is applied.
constexpr int kAcctItemHeight = 17;
const QString kTextFieldItem = QStringLiteral("TextField");

} // namespace

CAcctCtrl::CAcctCtrl()
{
    m_bKeepValue = 0;
    AddBindable(kTextFieldItem, 1);
    AddKeepValue(QStringLiteral("Text"));
    m_nDefWidth = 170;
    m_nDefHeight = 195;
    m_nCountOfShowItem = 5;
    // The product is cut to whole pixels: at a factor of 1.5, 17 becomes 25.5 and is stored as 25.
    m_nItemHeight = int(kAcctItemHeight * CMemoryImpl::m_fdpi);
    m_ForeColor.FromID(152);
    m_BackColor.FromID(153);
    // The brush is taken from m_BackColor, so this has to follow the line that loads that colour.
    m_hBackBrush = m_BackColor;
    m_BorderColor.FromID(77);
    m_Color4.FromID(411);
    m_Color7.FromID(81);
    m_Color9.FromID(83);
    m_clrOver.FromID(411);
    m_bmpSearch.FromID(30);
    m_bmpHistory.FromID(31);
    DefineClass(QStringLiteral("{A84FF913-F8F5-4DF1-B32F-69DC6F5FDC40}"), QStringLiteral("TradeControls.AcctCtrl.1"));
}

void CAcctCtrl::InitTypeLibrary()
{
    // The account combo shows its own members only, after the control core's.
    CCtrlBindableBase::InitTypeLibrary();
    const QString look = QStringLiteral("Appearance");
    const QString combo = QStringLiteral("Combo");
    using C = CAcctCtrl;
    AddProperty("Text", look, "s", 1, &C::getText, &C::setText, "Text");
    AddProperty("AcctNmLabel", combo, "s", 1, &C::getAcctNmLabel, &C::setAcctNmLabel, "Use AcctName Label-");
    AddProperty("PassNoEdit", combo, "s", 1, &C::getPassNoEdit, &C::setPassNoEdit, "Use PassNo Edit-");
    AddProperty("UseAcctSearchBtn", combo, "b", 2, &C::getUseAcctSearchBtn, &C::setUseAcctSearchBtn,
                "Use acct search button");
    AddProperty("UseHistoryBtn", combo, "b", 2, &C::getUseHistoryBtn, &C::setUseHistoryBtn, "Use history button");
    AddProperty("StockType", combo, "i", 3, "Stock\nFuture\nFuture-80\nALL", {}, &C::getStockType, &C::setStockType,
                "Use SubAccount");

    AddMethod("InitValues", "()", "", &C::fnInitValues, "Init Text, Name, Password");
    // The bar in "|b" makes bMask optional; the handlers read an empty argument list as no mask.
    AddMethod("GetAcctAllNo", "([bMask])", "|b", &C::fnGetAcctAllNo, "Get full acctNo");
    AddMethod("GetAcctMainNo", "([bMask])", "|b", &C::fnGetAcctMainNo, "Get main acctNo");
    AddMethod("GetAcctSubNo", "()", "", &C::fnGetAcctSubNo, "Get sub acctNo");
    AddMethod("GetAcctName", "()", "", &C::fnGetAcctName, "Get acct name");
    AddMethod("GetEncPassWord", "()", "", &C::fnGetEncPassWord, "GetEncPassWord");
    AddMethod("CheckPassword", "()", "", &C::fnCheckPassword,
              QStringLiteral("Comparing entered passwordd \u200B\u200Bto stored password"));

    AddEvent("OnSelchange", "(self, strAcctNo, strAcctNm)", "Invoked when selection is changed");
    AddEvent("OnEnter", "(self)", "Invoked when enter key is pressed");
    AddEvent("OnTab", "(self)", "Invoked when tab key is pressed");
    AddEvent("OnInitializedText", "(self)", "Invoked when Text is initialized");
    AddEvent("OnEditText", "(self)", "Invoked when Text is edited");
}

// ---- properties

int CAcctCtrl::getText(QString& out)
{
    if (ComboWnd() && m_pEdit)
        m_strAcctText = m_pEdit->Input();
    return ReturnStr(out, m_strAcctText.trimmed());
}

// Does nothing before the window exists, yet still reports 1.
int CAcctCtrl::setText(const QString& text)
{
    if (!ComboWnd())
        return 1;
    // The user may have typed since the last read, so the comparison below has to use what the
    // field holds now.
    if (m_pEdit)
        m_strAcctText = m_pEdit->Input();
    // Upper case comes before the comparison: with "009C123" in the field, setting "009c123"
    // changes nothing and SetAccount is not run again.
    const QString value = text.toUpper();
    if (value != m_strAcctText)
        SetAccount(value);
    return 1;
}

int CAcctCtrl::getAcctNmLabel(QString& out)
{
    return ReturnStr(out, m_strAcctNmLabel);
}

int CAcctCtrl::setAcctNmLabel(const QString& text)
{
    m_strAcctNmLabel = text;
    return 1;
}

int CAcctCtrl::getPassNoEdit(QString& out)
{
    return ReturnStr(out, m_strPassNoEdit);
}

// Only the name is kept. fnCheckPassword looks the control up at each call, so the edit need not
// exist yet when this is set.
int CAcctCtrl::setPassNoEdit(const QString& text)
{
    m_strPassNoEdit = text;
    return 1;
}

int CAcctCtrl::getUseAcctSearchBtn(QString& out)
{
    return ReturnBool(out, m_bUseAcctSearchBtn);
}

int CAcctCtrl::setUseAcctSearchBtn(const QString& text)
{
    return SetButtonFlag(m_bUseAcctSearchBtn, text);
}

int CAcctCtrl::getUseHistoryBtn(QString& out)
{
    return ReturnBool(out, m_bUseHistoryBtn);
}

int CAcctCtrl::setUseHistoryBtn(const QString& text)
{
    return SetButtonFlag(m_bUseHistoryBtn, text);
}

// Shared by both button properties. The control paints its buttons itself, so a changed flag needs
// a repaint to show; before the window exists the flag is just stored.
int CAcctCtrl::SetButtonFlag(int& flag, const QString& text)
{
    flag = CUtilFunc::ToInt(text);
    if (QWidget* window = GetCtrlWindow())
        window->update();
    return 1;
}

int CAcctCtrl::getStockType(QString& out)
{
    return ReturnInt(out, m_nStockType);
}

int CAcctCtrl::setStockType(const QString& text)
{
    // Masks and the text limit follow at the next window creation.
    m_nStockType = CUtilFunc::ToInt(text);
    return 1;
}

// ---- script methods

int CAcctCtrl::fnInitValues(void* args, const QString& format, void*& result)
{
    QVariantList v;
    if (!ParseArgs(args, format, v, kAcctLogSource, CLog::LOG_WARNING))
        return 0;
    // Cleared apart from the field, because getText returns this member as it is when there is no
    // window.
    m_strAcctText.clear();
    if (m_pEdit)
        ShowNumber(QString());
    ClearNameLabel();
    ClearPassword();
    return SetResultText(QStringLiteral("1"), result);
}

// The application does the grouping; the group list and the dash are only passed on. Without an
// application the number comes back unchanged, so a masked answer then equals the plain one.
QString CAcctCtrl::FormattedNumber(const QString& number, const QString& groups)
{
    IApplication* app = App();
    return app ? app->SetAccntToShow(number, groups, QStringLiteral("-")) : number;
}

// Tells whether m_record may be read as the account in the field. An editable control relies on
// its record flag; otherwise the current input is looked up locally. True also implies that
// m_pEdit exists, which fnGetAcctMainNo depends on.
bool CAcctCtrl::ResolveFieldAccount()
{
    if (!m_pEdit)
        return false;
    return m_bEditable ? m_bRecordValid != 0 : LookupLocal(m_pEdit->Input(), false);
}

int CAcctCtrl::fnGetAcctAllNo(void* args, const QString& format, void*& result)
{
    QVariantList v;
    if (!ParseArgs(args, format, v, kAcctLogSource, CLog::LOG_WARNING))
        return 0;
    const bool mask = !v.isEmpty() && v.value(0).toInt() != 0;
    QString answer;
    // An account that does not resolve gives the script an empty string, not a failed call.
    if (ResolveFieldAccount())
        answer = mask ? FormattedNumber(m_record.acct_no, QStringLiteral("3,1,6,2")) : m_record.acct_no;
    return SetResultText(answer, result);
}

int CAcctCtrl::fnGetAcctMainNo(void* args, const QString& format, void*& result)
{
    QVariantList v;
    if (!ParseArgs(args, format, v, kAcctLogSource, CLog::LOG_WARNING))
        return 0;
    const bool mask = !v.isEmpty() && v.value(0).toInt() != 0;
    QString answer;
    if (ResolveFieldAccount()) {
        // The mask passes three groups where fnGetAcctAllNo passes four. Unmasked, an editable
        // control answers from the record and any other gives back the field's input.
        if (mask)
            answer = FormattedNumber(m_record.acct_no, QStringLiteral("3,1,6"));
        else
            answer = m_bEditable ? m_record.acct_no : m_pEdit->Input();
    }
    return SetResultText(answer, result);
}

int CAcctCtrl::fnGetAcctSubNo(void* args, const QString& format, void*& result)
{
    QVariantList v;
    if (!ParseArgs(args, format, v, kAcctLogSource, CLog::LOG_WARNING))
        return 0;
    return SetResultText(ResolveFieldAccount() ? m_record.acct_tp : QString(), result);
}

int CAcctCtrl::fnGetAcctName(void* args, const QString& format, void*& result)
{
    QVariantList v;
    if (!ParseArgs(args, format, v, kAcctLogSource, CLog::LOG_WARNING))
        return 0;
    QString answer;
    // Unlike the number methods, this looks the input up locally whether or not the control is
    // editable, and does not consult m_bRecordValid.
    if (m_pEdit && LookupLocal(m_pEdit->Input(), false))
        answer = m_record.acct_nm;
    return SetResultText(answer, result);
}

int CAcctCtrl::fnGetEncPassWord(void* args, const QString& format, void*& result)
{
    QVariantList v;
    if (!ParseArgs(args, format, v, kAcctLogSource, CLog::LOG_WARNING))
        return 0;
    if (!m_pFormCtrl) {
        SetResultText(QStringLiteral("0"), result);
        return 0;
    }
    // Hands out the value stored in the record; the password edit is not read here.
    return SetResultText(m_record.acct_pswd, result);
}

int CAcctCtrl::fnCheckPassword(void* args, const QString& format, void*& result)
{
    QVariantList v;
    if (!ParseArgs(args, format, v, kAcctLogSource, CLog::LOG_WARNING))
        return 0;
    if (!m_pFormCtrl) {
        SetResultText(QStringLiteral("0"), result);
        return 0;
    }
    // A missing name, control or Text property ends in "0" below, before any report is sent.
    CCtrlBase* edit = m_strPassNoEdit.isEmpty() ? nullptr : m_pFormCtrl->FindControl(m_strPassNoEdit);
    CTypeInfo* text = edit ? edit->GetTypeInfo(QStringLiteral("Text")) : nullptr;
    if (!text)
        return SetResultText(QStringLiteral("0"), result);
    const QString entered = text->getPropAsString(edit);
    IApplication* app = App();
    // The typed text is not compared directly: the application encrypts it, given the stored value
    // as second argument, and the result has to equal that stored value.
    const QString hash = app ? app->GetEncryptedPass(entered, m_record.acct_pswd) : QString();
    // Without the empty check, a missing application and an empty stored password would compare
    // equal and count as a match.
    const bool matched = !hash.isEmpty() && hash == m_record.acct_pswd;
    // Works on a copy, so the control's own text keeps its dashes: "009-C-123456" is reported as
    // "009C123456".
    QString number = m_strAcctText;
    number.remove(QLatin1Char('-'));
    // The report goes out for a match and a mismatch alike; the script's answer rests on the local
    // comparison alone.
    SendTr(accttr::kPasswordTr, accttr::BuildPasswordReport(matched, number));
    return SetResultText(matched ? QStringLiteral("1") : QStringLiteral("0"), result);
}
