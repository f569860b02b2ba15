#include "MemoryType.h"

#include "Memory/MemoryImpl.h"
#include "ScriptArgs.h"

CMemoryType::CMemoryType()
{
    DefineClass(QStringLiteral("5B781715-CB67-4e93-A19A-7B6AB6FEE006"), QStringLiteral("Global.Memory.1"));
    SetName(QStringLiteral("Memory"));
}

CMemoryType::~CMemoryType() = default;

void CMemoryType::InitTypeLibrary()
{
    CTypeImpl::InitTypeLibrary();
    using M = CMemoryType;
    AddMethod(QStringLiteral("GetValue"), QStringLiteral("(strKey[,strDefault])"), QStringLiteral("s|s"), &M::GetValue);
    AddMethod(QStringLiteral("SetValue"), QStringLiteral("(strKey, strValue)"), QStringLiteral("ss"), &M::SetValue);
    AddMethod(QStringLiteral("GetConfig"), QStringLiteral("(strCfgKey, strKey[, strInitValue])"),
              QStringLiteral("ss|s"), &M::GetConfig);
    AddMethod(QStringLiteral("SetConfig"), QStringLiteral("(strCfgKey, strKey, strValue)"), QStringLiteral("sss"),
              &M::SetConfig);
    AddMethod(QStringLiteral("RmConfig"), QStringLiteral("(strCfgKey, strKey)"), QStringLiteral("ss"), &M::RmConfig);
    AddMethod(QStringLiteral("InitConfig"), QStringLiteral("(strCfgKey, strDefaultKey)"), QStringLiteral("ss"),
              &M::InitConfig);
    AddMethod(QStringLiteral("SaveConfig"), QStringLiteral("(strCfgKey)"), QStringLiteral("s"), &M::SaveConfig);
    AddMethod(QStringLiteral("NewMemory"), QStringLiteral("(strNameSpace, strConfigKey)"), QStringLiteral("ss"),
              &M::NewMemory);
    AddMethod(QStringLiteral("SaveNSKeyToFile"), QStringLiteral("(strConfigKey, strNSKey)"), QStringLiteral("ss"),
              &M::SaveNSKeyToFile);
    AddMethod(QStringLiteral("LoadNSKeyFromFile"), QStringLiteral("(strConfigKey, strNSKey)"), QStringLiteral("ss"),
              &M::LoadNSKeyFromFile);
    AddMethod(QStringLiteral("GetAllMemoryDataToArray"), QStringLiteral("(strConfigKey, strNameSpace, strKey)"),
              QStringLiteral("sss"), &M::GetAllMemoryDataToArray);
    AddMethod(QStringLiteral("ReloadConfigDataFromFile"), QStringLiteral("(lpcCfgFile, lpcszConfig, lpszNameSpace)"),
              QStringLiteral("sss"), &M::ReloadConfigDataFromFile);
    AddMethod(QStringLiteral("ReloadMultiLangScreenFile"), QStringLiteral("()"), QStringLiteral(""),
              &M::ReloadMultiLangScreenFile);
}

bool CMemoryType::Unpack(void* args, const QString& format, QVariantList& values)
{
    return ParseArgs(args, format, values, "MemoryType", 0) != 0;
}

int CMemoryType::InitConfig(void* args, const QString& format, void*&)
{
    QVariantList v;
    if (!Unpack(args, format, v))
        return 0;
    return CMemoryImpl::InitConfig(Arg(v, 0), Arg(v, 1), TRUE) ? 1 : 0;
}

int CMemoryType::SaveConfig(void* args, const QString& format, void*&)
{
    QVariantList v;
    if (!Unpack(args, format, v))
        return 0;
    return CMemoryImpl::SaveConfig(Arg(v, 0), QString()) ? 1 : 0;
}

int CMemoryType::SaveNSKeyToFile(void* args, const QString& format, void*&)
{
    QVariantList v;
    if (!Unpack(args, format, v))
        return 0;
    return CMemoryImpl::SaveNSKeyToFile(Arg(v, 0), Arg(v, 1)) ? 1 : 0;
}

int CMemoryType::LoadNSKeyFromFile(void* args, const QString& format, void*&)
{
    QVariantList v;
    if (!Unpack(args, format, v))
        return 0;
    return CMemoryImpl::LoadNSKeyFromFile(Arg(v, 0), Arg(v, 1)) ? 1 : 0;
}

int CMemoryType::GetAllMemoryDataToArray(void* args, const QString& format, void*& result)
{
    QVariantList v;
    if (!Unpack(args, format, v))
        return 0;
    QList<QStringList> rows;
    CMemoryImpl::GetAllMemoryDataToArray(Arg(v, 0), Arg(v, 1), Arg(v, 2), rows);
    QString text;
    for (const QStringList& row : std::as_const(rows))
        text += row.join(QLatin1Char('\t')) + QLatin1Char('\n');
    return SetResultText(text, result);
}

int CMemoryType::ReloadConfigDataFromFile(void* args, const QString& format, void*&)
{
    QVariantList v;
    if (!Unpack(args, format, v))
        return 0;
    return CMemoryImpl::ReloadConfigDataFromFile(Arg(v, 0), Arg(v, 1), Arg(v, 2)) ? 1 : 0;
}

int CMemoryType::ReloadMultiLangScreenFile(void* args, const QString& format, void*&)
{
    QVariantList v;
    if (!Unpack(args, format, v))
        return 0;
    CMemoryImpl::ReloadMultiLangScreenFile();
    return 1;
}

int CMemoryType::GetValue(void* args, const QString& format, void*& result)
{
    QVariantList v;
    if (!Unpack(args, format, v))
        return 0;
    const QString value = CMemoryImpl::GetValue(Arg(v, 0), QString());
    return SetResultText(value.isNull() ? Arg(v, 1) : value, result);
}

int CMemoryType::SetValue(void* args, const QString& format, void*&)
{
    QVariantList v;
    if (!Unpack(args, format, v))
        return 0;
    return CMemoryImpl::SetValue(Arg(v, 0), Arg(v, 1)) ? 1 : 0;
}

int CMemoryType::GetConfig(void* args, const QString& format, void*& result)
{
    QVariantList v;
    if (!Unpack(args, format, v))
        return 0;
    const QString value = CMemoryImpl::GetConfig(Arg(v, 0), Arg(v, 1), QString());
    if (!value.isNull())
        return SetResultText(value, result);
    if (v.size() < 3)
        return 0;
    return SetResultText(Arg(v, 2).trimmed(), result);
}

int CMemoryType::SetConfig(void* args, const QString& format, void*&)
{
    QVariantList v;
    if (!Unpack(args, format, v))
        return 0;
    return CMemoryImpl::SetConfig(Arg(v, 0), Arg(v, 1), Arg(v, 2)) ? 1 : 0;
}

int CMemoryType::RmConfig(void* args, const QString& format, void*&)
{
    QVariantList v;
    if (!Unpack(args, format, v))
        return 0;
    return CMemoryImpl::RmConfig(Arg(v, 0), Arg(v, 1)) ? 1 : 0;
}

int CMemoryType::NewMemory(void* args, const QString& format, void*&)
{
    QVariantList v;
    if (!Unpack(args, format, v))
        return 0;
    QString configuration = Arg(v, 1);
    if (configuration == QLatin1String("True") || configuration == QLatin1String("False")
        || configuration == QLatin1String("$ROOT"))
        configuration.clear();
    CMemoryImpl::NewNameSpace(Arg(v, 0), configuration);
    return 1;
}
