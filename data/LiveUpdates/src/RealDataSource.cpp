/*
 * Links the field names configured for a record type to the field objects of its parsed output.
 * ResolveRoleFields finds the key, market, order and account fields by name, while CopyFieldNames
 * takes over the names alone, so the role pointers of the copy still have to be resolved.
 */
#include "LiveUpdates/RealDataSource.h"

#include "RuntimeInterfaces/IField.h"
#include "RuntimeInterfaces/RecordInfo.h"

CRealDataSource::CRealDataSource() = default;

CRealDataSource::~CRealDataSource() = default;

void CRealDataSource::ResolveRoleFields()
{
    m_pKeyField = nullptr;
    m_pMarketField = nullptr;
    m_pOrderField = nullptr;
    m_pAccountField = nullptr;
    const CParseInfo* info = GetParseInfo();
    if (!info)
        return;
    for (const CRecordInfo* record : info->m_arrOutput) {
        if (!record)
            continue;
        for (IField* field : record->m_arrFields) {
            if (!field)
                continue;
            // The comparison is exact, including case. The tests are independent, so one field may
            // fill several roles, and of several fields with one name the last wins.
            const QString name = field->GetBindingName();
            if (name == m_strKeyField)
                m_pKeyField = field;
            if (name == m_strMarketField)
                m_pMarketField = field;
            if (name == m_strOrderField)
                m_pOrderField = field;
            if (name == m_strAccountField)
                m_pAccountField = field;
        }
    }
}

void CRealDataSource::CopyFieldNames(const CRealDataSource& other)
{
    m_strKeyField = other.m_strKeyField;
    m_strMarketField = other.m_strMarketField;
    m_strOrderField = other.m_strOrderField;
    m_strAccountField = other.m_strAccountField;
    m_strPriceField = other.m_strPriceField;
    m_strTimeField = other.m_strTimeField;
    m_strLastTickField = other.m_strLastTickField;
    m_strMoneyField = other.m_strMoneyField;
}
