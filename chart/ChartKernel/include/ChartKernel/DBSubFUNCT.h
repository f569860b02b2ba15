#pragma once

#include "ChartKernel/DBSubRecord.h"

// A user function that formulas can call (".fct", or ".bic" for functions that formulas
// resolve by name), format version 0. The name may carry the parameter names in
// parentheses after the function name.
class KAVRA_EXPORT CDBSubFUNCT : public CDBSubRecord {
    KAVRA_DECLARE_SERIAL(CDBSubFUNCT)
    friend class CDBSubRecord;

public:
    static constexpr qint32 kCurrentVersion = 0;

    CDBSubFUNCT();
    ~CDBSubFUNCT() override;

    void Serialize(CArchive& ar) override;
    void CopyDataBase(const CDBSubFUNCT* other);

    QString m_formula;
    QString m_description;

private:
    // CopyDataBase copies every field this way.
    CDBSubFUNCT(const CDBSubFUNCT&) = default;
    CDBSubFUNCT& operator=(const CDBSubFUNCT&) = default;
    void Store(CArchive& ar) const;
    void Load(CArchive& ar);
};
