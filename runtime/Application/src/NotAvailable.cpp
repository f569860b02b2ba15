// Operations whose services (master data, text and date utilities) come with later
// versions of the library. Until then each answers its failure value and leaves a log line, so
// that a caller's missing result can be traced.
#include "AppImpl.h"

#include "AppLog.h"

void CAppImpl::NotAvailable(const char* operation)
{
    AppLog(__LINE__, CLog::LOG_WARNING, "%s is not available in this version.", operation);
}

void CAppImpl::SaveHistories()
{
    NotAvailable("SaveHistories");
}

BOOL CAppImpl::LoadMaster(QString&)
{
    NotAvailable("LoadMaster");
    return FALSE;
}

BOOL CAppImpl::LoadMasterFile(const QString&, const QString&)
{
    NotAvailable("LoadMasterFile");
    return FALSE;
}

BOOL CAppImpl::ResetTable(const QString&, const QString&)
{
    NotAvailable("ResetTable");
    return FALSE;
}

QString CAppImpl::GetAccountName(const QString&)
{
    NotAvailable("GetAccountName");
    return {};
}


BOOL CAppImpl::IsHegAccount(const QString&)
{
    NotAvailable("IsHegAccount");
    return FALSE;
}



QString CAppImpl::GetQueryProductCodeFlag(const QString&)
{
    NotAvailable("GetQueryProductCodeFlag");
    return {};
}

QString CAppImpl::GetQueryProductCode(int, int)
{
    NotAvailable("GetQueryProductCode");
    return {};
}

BOOL CAppImpl::IsValidCode(const QString&, int, const QString&)
{
    NotAvailable("IsValidCode");
    return FALSE;
}

BOOL CAppImpl::IsFuturesCode(const QString&)
{
    NotAvailable("IsFuturesCode");
    return FALSE;
}

QString CAppImpl::GetInputCode(const QString&)
{
    NotAvailable("GetInputCode");
    return {};
}

QString CAppImpl::GetCodeName(const QString&, int)
{
    NotAvailable("GetCodeName");
    return {};
}


BOOL CAppImpl::LoadRaziZadiro(const QString&)
{
    NotAvailable("LoadRaziZadiro");
    return FALSE;
}

BOOL CAppImpl::LoadTickSizeMaster(const QString&)
{
    NotAvailable("LoadTickSizeMaster");
    return FALSE;
}

void CAppImpl::SaveCodeHistory()
{
    NotAvailable("SaveCodeHistory");
}

void CAppImpl::SaveAcctHistory()
{
    NotAvailable("SaveAcctHistory");
}

void CAppImpl::LoadCodeHistory()
{
    NotAvailable("LoadCodeHistory");
}

void CAppImpl::LoadAcctHistory()
{
    NotAvailable("LoadAcctHistory");
}
