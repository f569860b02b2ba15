// The ladder's script members that configure it: the member table and the members that
// forward settings to the ladder, its grid manager and its account information.
#include "LadderOrder/HogaOrderWrapper.h"

#include "LadderGrid/GridManBase.h"
#include "LadderOrder/LadderFactory.h"
#include "LadderOrder/LadderOrderBase.h"
#include "LogService/Log.h"
#include "ScriptNumbers.h"
#include "RuntimeInterfaces/IApplication.h"
#include "RuntimeInterfaces/IFormCtrl.h"

namespace {

constexpr const char* kScriptLogSource = "HogaOrderWrapper";

} // namespace

void CHogaOrderWrapper::InitTypeLibrary()
{
    // The control core's common members only: the binding members are not offered.
    CCtrlBase::InitTypeLibrary();
    using W = CHogaOrderWrapper;
    const auto method = [this](const char* name, const char* signature, const char* format, auto handler,
                               const char* help) {
        AddMethod(QString::fromLatin1(name), QString::fromLatin1(signature), QString::fromLatin1(format), handler,
                  QString::fromLatin1(help));
    };
    method("SetControlType", "(nControlType, nControlSubType)", "ii", &W::fnSetControlType, "Control Type Settings");
    method("GetControlType", "()", "", &W::fnGetControlType, "Control Type");
    method("ShowPropertyDlg", "()", "", &W::fnShowPropertyDlg, "");
    method("SetNightMode", "()", "", &W::fnSetNightMode, "");
    method("ShowDlg", "(strXMLFile)", "s", &W::fnShowDlg, "");
    method("SetItemCode", "(strCode, strDomestic[, strMarketType, strCodeType])", "ss|ss", &W::fnSetItemCode,
           "Set item code");
    method("SetSpreadCode", "(strCode1, strCode2, strDomestic)", "sss", &W::fnSetSpreadCode, "Set item code");
    method("SetName", "(strName)", "s", &W::fnSetName, "Control name settings");
    method("SetAccount", "(strAccountList)", "s", &W::fnSetAccount, "Account settings");
    method("SetGroupName", "(strGroupName)", "s", &W::fnSetGroupName, "Group Name");
    method("SetXMLFile", "(strXMLFile)", "s", &W::fnSetXMLFile, "XML file settings");
    method("SetPass", "(strAccount, strPass)", "ss", &W::fnSetPass, "Password settings");
    method("SetBankCode", "(strAccount, strBankCode)", "ss", &W::fnSetBankCode, "BankCode settings");
    method("SetBankAccount", "(strAccount, strBankAccount)", "ss", &W::fnSetBankAccount, "BankAccount settings");
    method("SetAutoOrderType", "(strAutoOrderType, strIFD)", "ss", &W::fnSetAutoOrderType,
           "Set automatic order type");
    method("SetAutoOrderTick", "(strAutoOrderTick)", "s", &W::fnSetAutoOrderTick, "Auto Order Tick Settings");
    method("SetOrderQty", "(nOrderQty)", "i", &W::fnSetOrderQty, "Order quantity setting");
    method("SetAccountQty", "(strAccount, nOrderQty)", "si", &W::fnSetAccountQty, "Set account order quantity");
    method("SetAccountCheck", "(strAccount, nCheck)", "si", &W::fnSetAccountCheck, "Set account check status");
    method("SetProperty", "(strPropertyType, strValue)", "ss", &W::fnSetProperty, "Preferences");
    method("SetAlarm", "(strKey, strPrice)", "ss", &W::fnSetAlarm, "Alarm Settings");
    method("LoadProperty", "(strPropery)", "s", &W::fnLoadProperty, "Preferences");
    method("GetProperty", "()", "", &W::fnGetProperty, "Control Properties");
    method("GetProperty2", "()", "", &W::fnGetProperty2, "Control Properties");
    method("SetImport", "(nSCol, nSRow, nECol, nERow, strControlName)", "iiiis", &W::fnSetImport,
           "Import control to cell");
    method("AddOrder", "(AddOrder, strDomestic)", "ss", &W::fnAddOrder, "Add Order");
    method("SendAllOrder", "(SendAllOrder)", "s", &W::fnSendAllOrder, "Order");
    method("SetMarketType", "(SetMarketType)", "s", &W::fnSetMarketType, "G/D");
    method("SetUseFlash", "(UseFlash)", "s", &W::fnSetUseFlash, "0/1");
    method("SearchOrderList", "()", "", &W::fnSearchOrderList, "Search Order List");
    method("SetHogaType", "(Type)", "i", &W::fnSetHogaType, "Hoga Type Settings");
    AddEvent(QStringLiteral("OnOpenPrice"), QStringLiteral("(self, strOpenPrice)"), QStringLiteral("preopenprice "));
}

bool CHogaOrderWrapper::ReadArgs(void* args, const QString& format, QVariantList& values)
{
    return ParseArgs(args, format, values, kScriptLogSource, CLog::LOG_ERROR) != 0;
}

int CHogaOrderWrapper::fnSetControlType(void* args, const QString&, void*&)
{
    if (!HasWindow())
        return 0;
    // The data sources are looked for before the arguments are read.
    FindDataSources();
    QVariantList values;
    if (!ReadArgs(args, QStringLiteral("ii"), values))
        return 0;
    return SetControlType(values.value(0).toInt(), values.value(1).toInt());
}

int CHogaOrderWrapper::fnGetControlType(void*, const QString&, void*& result)
{
    if (!m_pLadder) {
        SetResultText(QStringLiteral("-1"), result);
        return 0;
    }
    SetResultText(QString::asprintf("%d", m_pLadder->GetCtrlType()), result);
    return 1;
}

int CHogaOrderWrapper::fnSetNightMode(void*, const QString&, void*&)
{
    if (!m_pLadder)
        return 0;
    m_pLadder->SetNightMode(1);
    return 1;
}

int CHogaOrderWrapper::fnSetItemCode(void* args, const QString&, void*&)
{
    if (!HasDataWnd())
        return 0;
    QVariantList values;
    if (!ReadArgs(args, QStringLiteral("ss|ss"), values))
        return 0;
    const QString code = values.value(0).toString();
    if (code.isEmpty())
        return 0;
    if (m_pLadder) {
        // A code of the local master's futures product asks for a derivative's quotes.
        IApplication* application = m_pFormCtrl ? m_pFormCtrl->GetApplication() : nullptr;
        const bool futures = application && application->IsFuturesCode(code);
        m_pLadder->RequestQuote(code, futures ? FALSE : TRUE, values.value(2).toString(), values.value(3).toString());
    }
    return 1;
}

int CHogaOrderWrapper::fnSetSpreadCode(void* args, const QString&, void*&)
{
    if (!HasDataWnd())
        return 0;
    QVariantList values;
    if (!ReadArgs(args, QStringLiteral("sss"), values))
        return 0;
    const QString code1 = values.value(0).toString();
    const QString code2 = values.value(1).toString();
    if (code1.isEmpty() || code2.isEmpty())
        return 0;
    if (m_pLadder && m_pLadder->GetCtrlType() == 11)
        RequestSpreadQuotesOf(m_pLadder, code1, code2, values.value(2).toString() == QLatin1String("T") ? 1 : 0);
    return 1;
}

int CHogaOrderWrapper::fnSetName(void* args, const QString&, void*&)
{
    QVariantList values;
    if (!HasDataWnd() || !ReadArgs(args, QStringLiteral("s"), values))
        return 0;
    if (m_pLadder)
        m_pLadder->SetLadderName(values.value(0).toString());
    return 1;
}

QStringList CHogaOrderWrapper::SplitAccountList(const QString& list)
{
    QStringList pieces;
    QString rest = list;
    while (!rest.isEmpty()) {
        const qsizetype at = rest.indexOf(QLatin1Char(';'));
        if (at <= 0) {
            pieces << rest;
            break;
        }
        pieces << rest.left(at);
        rest = rest.mid(at + 1);
    }
    return pieces;
}

int CHogaOrderWrapper::fnSetAccount(void* args, const QString&, void*&)
{
    QVariantList values;
    if (!HasWindow() || !ReadArgs(args, QStringLiteral("s"), values))
        return 0;
    if (GridMan()) {
        const QStringList pieces = SplitAccountList(values.value(0).toString());
        for (qsizetype i = 0; i < pieces.size(); ++i)
            m_pLadder->SetAccount(pieces[i], i == 0 ? TRUE : FALSE);
    }
    return 1;
}

int CHogaOrderWrapper::fnSetGroupName(void* args, const QString&, void*&)
{
    QVariantList values;
    if (!HasWindow() || !ReadArgs(args, QStringLiteral("s"), values))
        return 0;
    if (GridMan() && m_pLadder->GetSafeHwnd())
        GridMan()->SetGroupName(values.value(0).toString());
    return 1;
}

int CHogaOrderWrapper::fnSetXMLFile(void* args, const QString&, void*&)
{
    QVariantList values;
    if (!HasDataWnd() || !ReadArgs(args, QStringLiteral("s"), values))
        return 0;
    m_strXMLFile = values.value(0).toString();
    return 1;
}

int CHogaOrderWrapper::fnSetPass(void* args, const QString&, void*&)
{
    QVariantList values;
    if (!HasWindow() || !ReadArgs(args, QStringLiteral("ss"), values))
        return 0;
    if (m_pLadder)
        m_pLadder->SetAccountPassword(values.value(0).toString(), values.value(1).toString());
    return 1;
}

int CHogaOrderWrapper::fnSetBankCode(void* args, const QString&, void*&)
{
    QVariantList values;
    if (!HasWindow() || !ReadArgs(args, QStringLiteral("ss"), values))
        return 0;
    if (m_pLadder)
        m_pLadder->SetBankCode(values.value(0).toString(), values.value(1).toString());
    return 1;
}

int CHogaOrderWrapper::fnSetBankAccount(void* args, const QString&, void*&)
{
    QVariantList values;
    if (!HasWindow() || !ReadArgs(args, QStringLiteral("ss"), values))
        return 0;
    if (m_pLadder)
        m_pLadder->SetBankAccount(values.value(0).toString(), values.value(1).toString());
    return 1;
}

int CHogaOrderWrapper::fnSetAutoOrderType(void* args, const QString&, void*&)
{
    QVariantList values;
    if (!HasWindow() || !ReadArgs(args, QStringLiteral("ss"), values))
        return 0;
    if (values.value(0).toString().isEmpty())
        return 0;
    if (m_pLadder)
        m_pLadder->IgnoreTwoTexts(values.value(0).toString(), values.value(1).toString());
    // The if-done flag is the grid manager's conditional-entry mode: while it is on, new
    // orders carry the take-profit and stop-loss legs of the selected order kind.
    if (GridMan())
        GridMan()->SetCondEntryMode(LeadingInt(values.value(1).toString()));
    return 1;
}

int CHogaOrderWrapper::fnSetAutoOrderTick(void* args, const QString&, void*&)
{
    QVariantList values;
    if (!HasWindow() || !ReadArgs(args, QStringLiteral("s"), values))
        return 0;
    const QString tick = values.value(0).toString();
    if (tick.isEmpty())
        return 0;
    // The tick is accepted and changes nothing.
    if (m_pLadder)
        m_pLadder->IgnoreTwoTexts(tick, QString());
    return 1;
}

int CHogaOrderWrapper::fnSetOrderQty(void* args, const QString&, void*&)
{
    QVariantList values;
    if (!ReadArgs(args, QStringLiteral("i"), values))
        return 0;
    if (GridMan() && m_pLadder->GetSafeHwnd())
        GridMan()->SetDefaultOrderQty(values.value(0).toInt());
    return 1;
}

int CHogaOrderWrapper::fnSetAccountQty(void* args, const QString&, void*&)
{
    QVariantList values;
    if (!ReadArgs(args, QStringLiteral("si"), values))
        return 0;
    if (GridMan() && m_pLadder->GetSafeHwnd())
        GridMan()->GetAccountInfo()->SetOwnQuantity(values.value(0).toString(), values.value(1).toInt());
    return 1;
}

int CHogaOrderWrapper::fnSetAccountCheck(void* args, const QString&, void*&)
{
    QVariantList values;
    if (!ReadArgs(args, QStringLiteral("si"), values))
        return 0;
    if (GridMan() && m_pLadder->GetSafeHwnd())
        GridMan()->GetAccountInfo()->SetCheck(values.value(0).toString(), values.value(1).toInt());
    return 1;
}

int CHogaOrderWrapper::fnSetProperty(void* args, const QString&, void*&)
{
    QVariantList values;
    if (!HasWindow() || !ReadArgs(args, QStringLiteral("ss"), values))
        return 0;
    const QString key = values.value(0).toString();
    if (key.isEmpty())
        return 0;
    if (m_pLadder) {
        m_pLadder->SetPropertyValue(key, values.value(1).toString());
        // The kept value follows the ladder.
        m_strProperty = m_pLadder->GetPropertyText();
    }
    return 1;
}

int CHogaOrderWrapper::fnSetAlarm(void* args, const QString&, void*&)
{
    QVariantList values;
    if (!HasWindow() || !ReadArgs(args, QStringLiteral("ss"), values))
        return 0;
    if (GridMan())
        GridMan()->SetAlarm(values.value(0).toString(), values.value(1).toString());
    return 1;
}

int CHogaOrderWrapper::fnLoadProperty(void* args, const QString&, void*&)
{
    QVariantList values;
    if (!HasWindow() || !ReadArgs(args, QStringLiteral("s"), values))
        return 0;
    const QString text = values.value(0).toString();
    if (text.isEmpty())
        return 0;
    if (m_pLadder)
        m_pLadder->SetPropertyText(text);
    return 1;
}

int CHogaOrderWrapper::fnGetProperty(void*, const QString&, void*& result)
{
    SetResultText(m_pLadder ? m_pLadder->GetPropertyJson() : QString(), result);
    return m_pLadder ? 1 : 0;
}

int CHogaOrderWrapper::fnGetProperty2(void*, const QString&, void*& result)
{
    SetResultText(m_pLadder ? m_pLadder->GetPropertyText() : QString(), result);
    return m_pLadder ? 1 : 0;
}

int CHogaOrderWrapper::fnSetMarketType(void* args, const QString&, void*&)
{
    QVariantList values;
    if (!HasWindow() || !ReadArgs(args, QStringLiteral("s"), values))
        return 0;
    if (GridMan())
        GridMan()->SetMarketKind(values.value(0).toString() == QLatin1String("F") ? 2 : 1);
    return 1;
}

int CHogaOrderWrapper::fnSetUseFlash(void* args, const QString&, void*&)
{
    QVariantList values;
    if (!HasWindow() || !ReadArgs(args, QStringLiteral("s"), values))
        return 0;
    if (GridMan())
        GridMan()->SetFlash(values.value(0).toString() == QLatin1String("1") ? 1 : 0);
    return 1;
}

int CHogaOrderWrapper::fnSearchOrderList(void*, const QString&, void*&)
{
    if (!HasWindow() || !m_pLadder)
        return 0;
    m_pLadder->RequestOpenOrders();
    return 1;
}

int CHogaOrderWrapper::fnSetHogaType(void* args, const QString&, void*&)
{
    QVariantList values;
    if (!HasWindow() || !ReadArgs(args, QStringLiteral("i"), values))
        return 0;
    // The ladder keeps its value; the next SetControlType hands this one over.
    m_nBoard = values.value(0).toInt();
    return 1;
}
