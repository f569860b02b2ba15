#pragma once

#include "platform/Export.h"

#include <QHash>
#include <QString>
#include <QStringList>

// The accounts one ladder click sends orders for, with the per-account texts the order
// records need. The list keeps its order; values are kept only for listed accounts.
class KAVRA_EXPORT CAccountInfo {
public:
    CAccountInfo();
    virtual ~CAccountInfo();

    // Appends the account; an account already listed is not appended again (a second
    // entry would send every click twice for it). Empty texts are not listed.
    void AddAccount(const QString& account);
    int IndexOf(const QString& account) const;
    int GetCount() const { return int(m_accounts.size()); }
    // The account at i; empty when i is out of range.
    QString GetAccount(int i) const;

    QString GetName(const QString& account) const { return m_names.value(account); }
    QString GetPassword(const QString& account) const { return m_passwords.value(account); }
    QString GetBankCode(const QString& account) const { return m_bankCodes.value(account); }
    QString GetBankAccount(const QString& account) const { return m_bankAccounts.value(account); }
    int GetOwnQuantity(const QString& account) const;
    int GetCheck(const QString& account) const;

    // Change a value only for a listed, non-empty account.
    void SetName(const QString& account, const QString& text);
    void SetPassword(const QString& account, const QString& text);
    void SetBankCode(const QString& account, const QString& text);
    void SetBankAccount(const QString& account, const QString& text);
    void SetOwnQuantity(const QString& account, int quantity);
    void SetCheck(const QString& account, int check);

    // Empties the list and the per-account texts.
    void RemoveAll();
    void CopyAccounts(QStringList& out) const { out = m_accounts; }

private:
    bool Listed(const QString& account) const;
    void Set(QHash<QString, QString>& map, const QString& account, const QString& text);

    QStringList m_accounts;
    QHash<QString, QString> m_passwords;
    QHash<QString, QString> m_quantities;
    QHash<QString, QString> m_names;
    QHash<QString, QString> m_checks;
    QHash<QString, QString> m_bankAccounts;
    QHash<QString, QString> m_bankCodes;
};
