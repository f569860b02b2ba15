/*
 * Keeps an ordered list of account names and, beside it, one text map per attribute keyed by
 * account name. Setters share one helper that drops values for names not in the list, so an
 * account has to be added before its details are set. Numbers are stored as text too and parsed
 * again on reading.
 */
#include "LadderGrid/AccountInfo.h"

CAccountInfo::CAccountInfo() = default;
CAccountInfo::~CAccountInfo() = default;

void CAccountInfo::AddAccount(const QString& account)
{
    // An empty or repeated name changes nothing, so the indexes of earlier accounts stay as they
    // are.
    if (account.isEmpty() || m_accounts.contains(account))
        return;
    m_accounts.append(account);
}

int CAccountInfo::IndexOf(const QString& account) const
{
    return int(m_accounts.indexOf(account));
}

QString CAccountInfo::GetAccount(int i) const
{
    return i >= 0 && i < m_accounts.size() ? m_accounts[i] : QString();
}

int CAccountInfo::GetOwnQuantity(const QString& account) const
{
    // An account with no stored quantity yields an empty string, which converts to 0.
    return m_quantities.value(account).toInt();
}

int CAccountInfo::GetCheck(const QString& account) const
{
    return m_checks.value(account).toInt();
}

bool CAccountInfo::Listed(const QString& account) const
{
    return !account.isEmpty() && m_accounts.contains(account);
}

void CAccountInfo::Set(QHash<QString, QString>& map, const QString& account, const QString& text)
{
    if (Listed(account))
        map.insert(account, text);
}

void CAccountInfo::SetName(const QString& account, const QString& text)
{
    Set(m_names, account, text);
}

void CAccountInfo::SetPassword(const QString& account, const QString& text)
{
    Set(m_passwords, account, text);
}

void CAccountInfo::SetBankCode(const QString& account, const QString& text)
{
    Set(m_bankCodes, account, text);
}

void CAccountInfo::SetBankAccount(const QString& account, const QString& text)
{
    Set(m_bankAccounts, account, text);
}

void CAccountInfo::SetOwnQuantity(const QString& account, int quantity)
{
    Set(m_quantities, account, QString::number(quantity));
}

void CAccountInfo::SetCheck(const QString& account, int check)
{
    Set(m_checks, account, QString::number(check));
}

void CAccountInfo::RemoveAll()
{
    // The list and the maps are emptied together; otherwise an account added again later would
    // bring back its old values.
    m_accounts.clear();
    m_passwords.clear();
    m_quantities.clear();
    m_names.clear();
    m_checks.clear();
    m_bankAccounts.clear();
    m_bankCodes.clear();
}
