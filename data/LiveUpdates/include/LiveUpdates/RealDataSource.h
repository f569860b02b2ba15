#pragma once

#include "FeedSource/DataSourceImpl.h"
#include "LiveUpdates/RealFrameworkExport.h"

#include <QString>

class IField;

// The data source of one real type: it holds the record definition of the type (loaded
// with setDefFile) and the names of the fields that play a role in the dispatch and in
// the controls. It is the type record of the real-time type table, into which the manager
// parses every push of the type, and each real-time control's own data source.
class KAVRA_REAL_EXPORT CRealDataSource : public CDataSourceImpl {
public:
    CRealDataSource();
    ~CRealDataSource() override;

    // Finds, in every output record, the fields whose binding names are the key, market
    // and order field names (case-sensitive; a later match replaces an earlier one).
    virtual void ResolveRoleFields();
    virtual IField* GetKeyField() { return m_pKeyField; }
    virtual IField* GetMarketField() { return m_pMarketField; }
    IField* GetOrderField() { return m_pOrderField; }
    // The field bound as the account: the key of an order notice.
    IField* GetAccountField() { return m_pAccountField; }

    // Copies the seven role names of another record (a control takes its type's names).
    void CopyFieldNames(const CRealDataSource& other);

    QString m_strTypeCode;
    QString m_strKeyField = QStringLiteral("KeyField");
    QString m_strPriceField = QStringLiteral("Price");
    QString m_strTimeField = QStringLiteral("Time");
    QString m_strLastTickField = QStringLiteral("LastTick");
    QString m_strMoneyField = QStringLiteral("Value");
    QString m_strMarketField = QStringLiteral("MarketField");
    QString m_strOrderField = QStringLiteral("OrderNumber");
    QString m_strAccountField = QStringLiteral("AccountNo");
    // The server every registration of the type goes to; negative: never registered.
    // A type record that names no server goes to server 1, as a code missing from the
    // table does.
    int m_nServer = 1;

private:
    IField* m_pKeyField = nullptr;
    IField* m_pMarketField = nullptr;
    IField* m_pOrderField = nullptr;
    IField* m_pAccountField = nullptr;
};
