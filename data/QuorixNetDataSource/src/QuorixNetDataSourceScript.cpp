// The script members of the network data source: its properties, methods and events.
#include "QuorixNetDataSource/QuorixNetDataSourceImpl.h"

#include "CommonKit/ScriptBridge.h"
#include "CommonKit/UtilFunc.h"
#include "Memory/MemoryImpl.h"
#include "RecordLayout.h"
#include "RuntimeInterfaces/IFormCtrl.h"

#include <QVariantList>

namespace {

// The designer's editor kinds of properties.
using enum CTypeInfo::EditKind;

const QString kCategory = QStringLiteral("DataSource");
const QString kArgumentError = QStringLiteral("Argument Parsing Error");

int number(const QString& text)
{
    return CUtilFunc::ToInt(text);
}

// The server choices, each translated for the screen.
QString serverChoices()
{
    QStringList choices = {QStringLiteral("login"), QStringLiteral("NetServer"), QStringLiteral("AutoServer")};
    for (QString& choice : choices)
        choice = CMemoryImpl::I18NScreen(choice);
    return choices.join(QLatin1Char('\n'));
}

} // namespace

void CQuorixNetDataSourceImpl::InitTypeLibrary()
{
    using T = CQuorixNetDataSourceImpl;
    CDataSourceImpl::InitTypeLibrary();

    AddProperty("Async", kCategory, "i", EditBoolean, &T::getAsync, &T::setAsync, "Async/Sync mode");
    AddProperty("CustomParsing", kCategory, "i", EditBoolean, &T::getCustomParsing, &T::setCustomParsing,
                "Set whether to apply self-parsing logic");
    AddProperty("Server", kCategory, "s", EditChoice, serverChoices(), {}, &T::getServer, &T::setServer,
                "Application Server");
    AddProperty("Routing", kCategory, "s", EditPlain, &T::getRouting, &T::setRouting, "Routing Key");
    AddProperty("UseAppHeader", kCategory, "b", EditPlain, &T::getUseAppHeader, &T::setUseAppHeader, "UseAppHeader");
    AddProperty("ProcID", kCategory, "i", EditPlain, &T::getProcID, &T::setProcID, "ProcID");
    AddProperty("SvcID", kCategory, "i", EditPlain, &T::getSvcID, &T::setSvcID, "SvcID");
    AddProperty("BulkFile", kCategory, "s", EditPlain, &T::getBulkFile, &T::setBulkFile, "Bulk TR save path.");
    AddProperty("Encrypt", kCategory, "b", EditBoolean, &T::getEncrypt, &T::setEncrypt, "Encrypt");
    AddProperty("Compress", kCategory, "b", EditBoolean, &T::getCompress, &T::setCompress, "Compress");
    AddProperty("Busy", kCategory, "b", EditBoolean, &T::getBusy, &T::setBusy, "Busy Settings");
    AddProperty("UseSeq", kCategory, "b", EditBoolean, &T::getUseSeq, &T::setUseSeq,
                "Set whether to use sequential numbers");
    AddProperty("SeqNo", kCategory, "i", EditPlain, &T::getSeqNo, &T::setSeqNo, "Set Sequential Number");
    AddProperty("RecvSeqNo", kCategory, "i", EditPlain, &T::getRecvSeqNo, nullptr, "Received sequence number");
    AddProperty("NextKey", kCategory, "s", EditPlain, &T::getNextKey, &T::setNextKey, "Key for next data lookup");
    AddProperty("BeforeKey", kCategory, "s", EditPlain, &T::getBeforeKey, &T::setBeforeKey,
                "Key for previous data lookup");
    AddProperty("Timeout", kCategory, "i", EditPlain, &T::getTimeout, &T::setTimeout, "Timeout setting");
    AddProperty("Log", kCategory, "b", EditBoolean, &T::getLog, &T::setLog, "Whether the log is output");
    AddProperty("AutoRequery", kCategory, "b", EditBoolean, &T::getAutoRequery, &T::setAutoRequery,
                "Set automatic rescan");

    AddMethod("GetFile", "(serverPath, localPath)", "ss", &T::fnGetFile, "Download file from server");
    AddMethod("SendFile", "(localPath, serverPath)", "ss", &T::fnSendFile, "Send file to server");
    AddMethod("SetVersionFileMa", "(seqNo, localPath)", "ss", &T::fnSetVersionFileMa, "Serial number store link");
    AddMethod("GetErrorCode", "()", "", &T::fnGetErrorCode, "Import an error code.");
    AddMethod("GetErrorMsg", "()", "", &T::fnGetErrorMsg, "Import an error message.");
    AddMethod("LoadCertInfo", "(strCertPasswd, strCertDN, strCertPKey)", "sss", &T::fnLoadCertInfo,
              "SignKorea Certification Info");
    AddMethod("LoadProxyInfo", "(bUse, strProxyPort)", "bs", &T::fnLoadProxyInfo, "Proxy Info");
    AddMethod("SetLogState", "(bLog)", "b", &T::fnSetLogState, "Save whether to leave a log in the channel manager");
    AddMethod("SetSecurity", "(nState)", "i", &T::fnSetSecurity,
              "Function for changing security settings in channel manager");
    AddMethod("DisconnectServer", "(nServer)", "i", &T::fnDisconnectServer, "Function to disconnect server");

    AddEvent("OnFile", "(self, bRecv, sServerPath, sLocalPath, nResult, strErrMsg)",
             "File Upload/Download result event");
    AddEvent("OnRecvPush", "(self, strMsgType,strErrType, strErrCode, strTrCode, strMsg)",
             "Receive Program Notify Message");
}

// ---- properties

int CQuorixNetDataSourceImpl::getAsync(QString& out)
{
    return ReturnInt(out, m_nAsync);
}

int CQuorixNetDataSourceImpl::setAsync(const QString& text)
{
    m_nAsync = number(text);
    return 1;
}

int CQuorixNetDataSourceImpl::getProcID(QString& out)
{
    return ReturnInt(out, m_nProcID);
}

int CQuorixNetDataSourceImpl::setProcID(const QString& text)
{
    m_nProcID = number(text);
    return 1;
}

int CQuorixNetDataSourceImpl::getSvcID(QString& out)
{
    return ReturnInt(out, m_nSvcID);
}

int CQuorixNetDataSourceImpl::setSvcID(const QString& text)
{
    m_nSvcID = number(text);
    return 1;
}

int CQuorixNetDataSourceImpl::getRouting(QString& out)
{
    return ReturnStr(out, m_strRouting);
}

int CQuorixNetDataSourceImpl::setRouting(const QString& text)
{
    m_strRouting = text;
    return 1;
}

int CQuorixNetDataSourceImpl::getUseAppHeader(QString& out)
{
    return ReturnBool(out, m_bUseAppHeader);
}

int CQuorixNetDataSourceImpl::setUseAppHeader(const QString& text)
{
    m_bUseAppHeader = number(text);
    return 1;
}

int CQuorixNetDataSourceImpl::getEncrypt(QString& out)
{
    return ReturnBool(out, m_bEncrypt);
}

int CQuorixNetDataSourceImpl::setEncrypt(const QString& text)
{
    m_bEncrypt = number(text);
    return 1;
}

int CQuorixNetDataSourceImpl::getCompress(QString& out)
{
    return ReturnBool(out, m_bCompress);
}

int CQuorixNetDataSourceImpl::setCompress(const QString& text)
{
    m_bCompress = number(text);
    return 1;
}

int CQuorixNetDataSourceImpl::getServer(QString& out)
{
    return ReturnInt(out, m_nServer);
}

int CQuorixNetDataSourceImpl::setServer(const QString& text)
{
    m_nServer = number(text);
    return 1;
}

int CQuorixNetDataSourceImpl::getNextKey(QString& out)
{
    return ReturnStr(out, GetNextKey());
}

int CQuorixNetDataSourceImpl::setNextKey(const QString& text)
{
    SetNextKey(text);
    return 1;
}

int CQuorixNetDataSourceImpl::getBeforeKey(QString& out)
{
    return ReturnStr(out, GetPrevKey());
}

int CQuorixNetDataSourceImpl::setBeforeKey(const QString& text)
{
    SetPrevKey(text);
    return 1;
}

int CQuorixNetDataSourceImpl::getCustomParsing(QString& out)
{
    return ReturnInt(out, m_nCustomParsing);
}

int CQuorixNetDataSourceImpl::setCustomParsing(const QString& text)
{
    m_nCustomParsing = number(text);
    return 1;
}

int CQuorixNetDataSourceImpl::getBusy(QString& out)
{
    return ReturnBool(out, m_bBusy);
}

int CQuorixNetDataSourceImpl::setBusy(const QString& text)
{
    m_bBusy = number(text);
    if (IFormCtrl* form = GetFormCtrl()) {
        if (m_bBusy)
            form->SetWaitCursor();
        else
            form->ReleaseWaitCursor();
    }
    return 1;
}

int CQuorixNetDataSourceImpl::getAutoRequery(QString& out)
{
    return ReturnBool(out, m_bAutoRequery);
}

int CQuorixNetDataSourceImpl::setAutoRequery(const QString& text)
{
    m_bAutoRequery = number(text);
    return 1;
}

int CQuorixNetDataSourceImpl::getUseSeq(QString& out)
{
    return ReturnBool(out, m_bUseSeq);
}

int CQuorixNetDataSourceImpl::setUseSeq(const QString& text)
{
    m_bUseSeq = number(text);
    return 1;
}

int CQuorixNetDataSourceImpl::getSeqNo(QString& out)
{
    return ReturnInt(out, m_nSeqNo);
}

int CQuorixNetDataSourceImpl::setSeqNo(const QString& text)
{
    if (m_bUseSeq)
        m_nSeqNo = number(text);
    return 1;
}

int CQuorixNetDataSourceImpl::getRecvSeqNo(QString& out)
{
    return ReturnInt(out, m_nRecvSeqNo);
}

int CQuorixNetDataSourceImpl::getLog(QString& out)
{
    return ReturnBool(out, m_bLog);
}

int CQuorixNetDataSourceImpl::setLog(const QString& text)
{
    m_bLog = number(text);
    return 1;
}

int CQuorixNetDataSourceImpl::getBulkFile(QString& out)
{
    return ReturnStr(out, m_strBulkFile);
}

int CQuorixNetDataSourceImpl::setBulkFile(const QString& text)
{
    m_strBulkFile = text;
    return 1;
}

int CQuorixNetDataSourceImpl::getTimeout(QString& out)
{
    return ReturnInt(out, m_nTimeout == kUnlimitedTimeout ? 0 : m_nTimeout);
}

int CQuorixNetDataSourceImpl::setTimeout(const QString& text)
{
    m_nTimeout = number(text);
    return 1;
}

// ---- methods

bool CQuorixNetDataSourceImpl::UnpackArgs(void* args, const QString& format, QVariantList& values,
                                          const QString& errorText)
{
    values.clear();
    IScriptBridge* bridge = GetScriptBridge();
    if (GetScript() && bridge && bridge->ParseArgs(GetScript(), args, format, values) &&
        values.size() >= format.size())
        return true;
    recordlayout::Log(__LINE__, CLog::LOG_ERROR, errorText);
    return false;
}

int CQuorixNetDataSourceImpl::ReturnToScript(int value, void*& result)
{
    return SetResultText(QString::number(value), result);
}

int CQuorixNetDataSourceImpl::fnGetFile(void* args, const QString& format, void*& result)
{
    QVariantList values;
    if (!UnpackArgs(args, format, values, kArgumentError))
        return ReturnToScript(0, result);
    // 1 once asked for; 0 only for a local path that is refused.
    return ReturnToScript(RequestFile(values[0].toString(), values[1].toString()) ? 1 : 0, result);
}

int CQuorixNetDataSourceImpl::fnSendFile(void* args, const QString& format, void*& result)
{
    QVariantList values;
    if (!UnpackArgs(args, format, values, kArgumentError))
        return ReturnToScript(0, result);
    return ReturnToScript(SendFile(values[0].toString(), values[1].toString()), result);
}

int CQuorixNetDataSourceImpl::fnSetVersionFileMa(void* args, const QString& format, void*& result)
{
    QVariantList values;
    if (!UnpackArgs(args, format, values, kArgumentError))
        return ReturnToScript(0, result);
    return ReturnToScript(SetVersionFileMa(values[0].toString(), values[1].toString()) ? 1 : 0, result);
}

int CQuorixNetDataSourceImpl::fnGetErrorCode(void*, const QString&, void*& result)
{
    return SetResultText(ErrorCode(), result);
}

int CQuorixNetDataSourceImpl::fnGetErrorMsg(void*, const QString&, void*& result)
{
    return SetResultText(GetErrorMsg(), result);
}

int CQuorixNetDataSourceImpl::fnLoadCertInfo(void* args, const QString& format, void*& result)
{
    QVariantList values;
    if (!UnpackArgs(args, format, values, kArgumentError))
        return ReturnToScript(0, result);
    return ReturnToScript(SendCertInfo(values[0].toString(), values[1].toString(), values[2].toString()), result);
}

int CQuorixNetDataSourceImpl::fnLoadProxyInfo(void* args, const QString& format, void*& result)
{
    QVariantList values;
    if (!UnpackArgs(args, format, values, kArgumentError))
        return ReturnToScript(0, result);
    return ReturnToScript(LoadProxyInfo(values[0].toInt(), values[1].toString()), result);
}

int CQuorixNetDataSourceImpl::fnSetLogState(void* args, const QString& format, void*& result)
{
    QVariantList values;
    if (!UnpackArgs(args, format, values, kArgumentError))
        return ReturnToScript(0, result);
    return ReturnToScript(SetLogState(values[0].toInt()), result);
}

int CQuorixNetDataSourceImpl::fnSetSecurity(void* args, const QString& format, void*& result)
{
    QVariantList values;
    if (!UnpackArgs(args, format, values, kArgumentError))
        return ReturnToScript(0, result);
    return ReturnToScript(SetSecurity(values[0].toInt()), result);
}

int CQuorixNetDataSourceImpl::fnDisconnectServer(void* args, const QString& format, void*& result)
{
    QVariantList values;
    if (!UnpackArgs(args, format, values, QStringLiteral("fnDisconnectServer : ") + kArgumentError))
        return ReturnToScript(0, result);
    return ReturnToScript(SendDisconnect(values[0].toInt()), result);
}
