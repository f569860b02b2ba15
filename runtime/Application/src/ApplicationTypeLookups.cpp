// The script methods of "Application" that look up accounts, codes and product-code
// lists in the master data.
#include "ApplicationType.h"

#include "AppImpl.h"
#include "LogService/Log.h"
#include "ScriptArgs.h"

// Publishes lookups of accounts and codes to scripts, each a thin layer over the application
// object, which does the actual search. A call is unpacked by its format, handed to the
// application and its answer turned into a script text or truth value. Arguments that do not
// unpack, or a missing application, end a call with 0 and leave the result unset. The methods
// share no state beyond the application pointer, so they can be called in any order.
void CApplicationType::AddLookupMethods()
{
    using T = CApplicationType;
    // The handler is a generic parameter, so the member pointers pass through to AddMethod with
    // their own type.
    const auto add = [this](const char* name, const char* signature, const char* format, auto handler,
                            const char* help) {
        AddMethod(QString::fromLatin1(name), QString::fromLatin1(signature), QString::fromLatin1(format), handler,
                  QString::fromLatin1(help));
    };
    add("GetAccountName", "(strAccountNo)", "s", &T::GetAccountName,
        "Account name or nickname return according to settings");
    add("GetQueryProductCode", "([nDlgType, nOption])", "|ii", &T::GetQueryProductCode, "Get ProductCode for query");
    add("GetQueryProductCodeFlag", "([strFlag])", "s", &T::GetQueryProductCodeFlag, "Get ProductCode for query");
    add("IsValidCode", "(strCode, [nCodeDlgType, strCodeDlgItem])", "s|is", &T::IsValidCode, "Valid check");
    add("IsFuturesCode", "(strCode)", "s", &T::IsFuturesCode, "Check futures code");
    add("GetInputCode", "(strCode)", "s", &T::GetInputCode, "Get code value for server");
    add("GetCodeName", "(strCode, [nOption])", "s|i", &T::GetCodeName,
        "Get code name. (0:Config language, 1:Viet, 2:Eng");
}

int CApplicationType::GetAccountName(void* args, const QString& format, void*& result)
{
    QVariantList v;
    if (!Unpack(args, format, v) || !m_pApplication)
        return 0;
    return SetResultText(m_pApplication->GetAccountName(Arg(v, 0)), result);
}

int CApplicationType::GetQueryProductCode(void* args, const QString& format, void*& result)
{
    QVariantList v;
    if (!Unpack(args, format, v) || !m_pApplication)
        return 0;
    // Both numbers are optional: value() gives an invalid variant for a missing position, and
    // toInt() turns that into 0.
    return SetResultText(m_pApplication->GetQueryProductCode(v.value(0).toInt(), v.value(1).toInt()), result);
}

int CApplicationType::GetQueryProductCodeFlag(void* args, const QString& format, void*& result)
{
    QVariantList v;
    if (!Unpack(args, format, v) || !m_pApplication)
        return 0;
    return SetResultText(m_pApplication->GetQueryProductCodeFlag(Arg(v, 0)), result);
}

int CApplicationType::IsValidCode(void* args, const QString& format, void*& result)
{
    QVariantList v;
    if (!Unpack(args, format, v) || !m_pApplication)
        return 0;
    // With only a code given, the dialog type is 0 and the item empty, which is the same check
    // IsFuturesCode makes first.
    return ReturnTruth(m_pApplication->IsValidCode(Arg(v, 0), v.value(1).toInt(), Arg(v, 2)), result);
}

int CApplicationType::IsFuturesCode(void* args, const QString& format, void*& result)
{
    QVariantList v;
    if (!Unpack(args, format, v) || !m_pApplication)
        return 0;
    // An invalid code is not answered with false: it is logged and the call returns 0 without a
    // result. False thus means a valid code that is not a futures code.
    if (!m_pApplication->IsValidCode(Arg(v, 0), 0, QString())) {
        CLog::SetInfo(__LINE__, kApplicationTypeLogSource, CLog::LOG_ERROR);
        CLog::Log("Invalid code");
        return 0;
    }
    return ReturnTruth(m_pApplication->IsFuturesCode(Arg(v, 0)), result);
}

int CApplicationType::GetInputCode(void* args, const QString& format, void*& result)
{
    QVariantList v;
    if (!Unpack(args, format, v) || !m_pApplication)
        return 0;
    return SetResultText(m_pApplication->GetInputCode(Arg(v, 0)), result);
}

int CApplicationType::GetCodeName(void* args, const QString& format, void*& result)
{
    QVariantList v;
    if (!Unpack(args, format, v) || !m_pApplication)
        return 0;
    // A missing option becomes 0, which the help text gives as the configured language.
    return SetResultText(m_pApplication->GetCodeName(Arg(v, 0), v.value(1).toInt()), result);
}
