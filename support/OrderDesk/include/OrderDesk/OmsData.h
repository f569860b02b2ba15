#pragma once

#include "OrderDesk/OmsTypes.h"
#include "platform/Export.h"

#include <QString>

#include <string>
#include <utility>
#include <vector>

// One record of the order-management store as a data control hands it out: named text
// fields, a key that identifies it (the order number, or the position's account and
// series), its data type and what just happened to it.
//
// Open orders (OMSDATA_ORDER) carry "acct_no", "acct_nm", "series", "ord_no",
// "orig_ord_no", "ord_q" (the unfilled quantity), "ord_p", "prce_tp", "bysl_tp" and
// "ord_tm"; positions (OMSDATA_POSITION) "acct_no", "acct_nm", "series", "bysl_tp",
// "pos_q" and "avg_uv".
class KAVRA_EXPORT COmsData {
public:
    COmsData(OMSDATA_TYPE type, const QString& key);
    virtual ~COmsData();

    // The field's text; an empty text (never null) for a field the record lacks.
    const wchar_t* GetStr(const wchar_t* field) const;
    const wchar_t* GetKey() const { return m_key.c_str(); }
    OMSDATA_TYPE GetDataType() const { return m_nDataType; }
    OMSUPDATE_TYPE GetUpdateType() const { return m_nUpdateType; }

    // ---- for the store and for tests
    void SetStr(const QString& field, const QString& value);
    QString Str(const QString& field) const;
    QString Key() const { return QString::fromStdWString(m_key); }
    void SetUpdateType(OMSUPDATE_TYPE type) { m_nUpdateType = type; }

private:
    OMSDATA_TYPE m_nDataType;
    OMSUPDATE_TYPE m_nUpdateType = OMSUPDATE_ADD;
    std::wstring m_key;
    // Names as the store gives them (its literals: shared, never copied), values wide for
    // GetStr.
    std::vector<std::pair<QString, std::wstring>> m_fields;
};
