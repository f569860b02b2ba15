// The script methods of "Application" for texts: the user's language, error messages by
// code ("ErrorCode_<language>.ini") and of a data source's last answer, line wrapping,
// dates, truncated numbers, thousands separators and account numbers.
#include "ApplicationType.h"

#include "AppImpl.h"
#include "ScriptArgs.h"

#include "Memory/MemoryImpl.h"
#include "platform/Profile.h"

namespace {

// The optional argument at `index`, or its default when the script left it out.
QString OptionalArg(const QVariantList& values, qsizetype index, const QString& fallback)
{
    return index < values.size() ? Arg(values, index) : fallback;
}

// The error-code file of the user's language in the data folder.
QString ErrorCodeFile()
{
    // The language names a file: it stays one name inside the data folder.
    const QString language = CMemoryImpl::SafeFolderName(CMemoryImpl::GetLanguage());
    return CMemoryImpl::GetDataDir() + QStringLiteral("/ErrorCode_") + language + QStringLiteral(".ini");
}

} // namespace

void CApplicationType::AddTextMethods()
{
    using T = CApplicationType;
    AddHandler("GetMultiText", "(strText)", "s", &T::GetMultiText, "Returns text that match the current language.");
    AddHandler("SetAccntToShow", "(strAccntNo, [strMaskPos], [strMaskChar])", "s|ss", &T::SetAccntToShow,
        "Convert to masked account number");
    AddHandler("GetAccntToSend", "(strAccntNo, strMaskChar)", "ss", &T::GetAccntToSend, "Convert to a pure account number");
    AddHandler("GetAccntType", "(strAccntNo)", "s", &T::GetAccntType, "Return type of account number");
    AddHandler("GetTrunc", "(strValue, strDigit)", "ss", &T::GetTrunc, "Convert to the desired decimal place");
    AddHandler("GetErrMsg", "(strErrCode)", "s", &T::GetErrMsg, "Obtain an error message from the error code.");
    AddHandler("GetErrorMsgByCommHeader", "(strFormHandle, strMyMQName)", "ss", &T::GetErrorMsgByCommHeader,
        "Get error messages from MyMq CommHeader");
    AddHandler("GetMakeLineFeed", "(strData, strWidth, [strLineFeed])", "ss|s", &T::GetMakeLineFeed,
        "Returns with automatically rewiring string (string to be rewrapped, width to be changed, and text to be "
        "typed into a new (classified) string)");
    AddHandler("GetTodayDate", "([strDateFormat])", "|s", &T::GetTodayDate, "Import the current date into a fixed format");
    AddHandler("GetCommaString", "(strText)", "s", &T::GetCommaString,
        "Take a comma for every three digits of the passed string and pass it on.");
}

int CApplicationType::GetMultiText(void* args, const QString& format, void*& result)
{
    QVariantList v;
    if (!Unpack(args, format, v) || !m_pApplication || Arg(v, 0).trimmed().isEmpty())
        return 0;
    return SetResultText(m_pApplication->GetMultiText(Arg(v, 0)), result);
}

int CApplicationType::SetAccntToShow(void* args, const QString& format, void*& result)
{
    QVariantList v;
    if (!Unpack(args, format, v) || !m_pApplication)
        return 0;
    return SetResultText(m_pApplication->SetAccntToShow(Arg(v, 0), OptionalArg(v, 1, QStringLiteral("3,1,6")),
                                                        OptionalArg(v, 2, QStringLiteral("-"))),
                         result);
}

int CApplicationType::GetAccntToSend(void* args, const QString& format, void*& result)
{
    QVariantList v;
    if (!Unpack(args, format, v))
        return 0;
    QString account = Arg(v, 0);
    if (!Arg(v, 1).isEmpty())
        account.remove(Arg(v, 1));
    return SetResultText(account, result);
}

int CApplicationType::GetAccntType(void* args, const QString& format, void*& result)
{
    QVariantList v;
    if (!Unpack(args, format, v) || !m_pApplication)
        return 0;
    const QString account = Arg(v, 0);
    const bool derivatives = account.size() > 2 && account.endsWith(QStringLiteral("80"));
    const QString kind = CMemoryImpl::I18NScreen(derivatives ? QStringLiteral("Derivatives")
                                                             : QStringLiteral("acctcombo_grid_account"));
    return SetResultText(m_pApplication->GetMultiText(kind), result);
}

int CApplicationType::GetTrunc(void* args, const QString& format, void*& result)
{
    QVariantList v;
    if (!Unpack(args, format, v) || !m_pApplication)
        return 0;
    const double value = Arg(v, 0).trimmed().toDouble();
    const int decimals = Arg(v, 1).trimmed().toInt();
    // Adding 0.0 turns a negative zero ("-0.001" cut to two places) into "0.00".
    const double cut = m_pApplication->Truncate(value, decimals) + 0.0;
    return SetResultText(QString::asprintf("%.*f", qBound(0, decimals, 30), cut), result);
}

int CApplicationType::GetErrMsg(void* args, const QString& format, void*& result)
{
    QVariantList v;
    if (!Unpack(args, format, v))
        return 0;
    const QString code = Arg(v, 0).trimmed();
    if (code.isEmpty()) {
        SetResultText(QString(), result);
        return 0;
    }
    QString message =
        GetPrivateProfileString(QStringLiteral("ErrMsg"), code, QString(), ErrorCodeFile()).left(255).trimmed();
    if (message.isEmpty())
        message = CMemoryImpl::I18NScreen(QStringLiteral("Undefined error message"));
    return SetResultText(message, result);
}

int CApplicationType::GetErrorMsgByCommHeader(void* args, const QString& format, void*& result)
{
    QVariantList v;
    if (!Unpack(args, format, v) || !m_pApplication)
        return 0;
    return SetResultText(m_pApplication->GetErrorMsgByCommHeader(Arg(v, 0), Arg(v, 1)), result);
}

int CApplicationType::GetMakeLineFeed(void* args, const QString& format, void*& result)
{
    QVariantList v;
    if (!Unpack(args, format, v) || !m_pApplication)
        return 0;
    const QString data = Arg(v, 0);
    QString lineFeed = Arg(v, 2);
    if (lineFeed.isEmpty())
        lineFeed = QStringLiteral("\\n");
    if (data.isEmpty())
        return SetResultText(data, result);
    return SetResultText(m_pApplication->GetMakeLineFeed(data, Arg(v, 1).trimmed().toInt(), lineFeed), result);
}

int CApplicationType::GetTodayDate(void* args, const QString& format, void*& result)
{
    QVariantList v;
    if (!Unpack(args, format, v) || !m_pApplication)
        return 0;
    return SetResultText(m_pApplication->GetTodayDate(OptionalArg(v, 0, QStringLiteral("YYYYMMDD"))), result);
}

int CApplicationType::GetCommaString(void* args, const QString& format, void*& result)
{
    QVariantList v;
    if (!Unpack(args, format, v))
        return 0;
    QString text = Arg(v, 0).trimmed();
    if (!text.isEmpty())
        CAppImpl::FormatThousands(text, 3);
    return SetResultText(text, result);
}
