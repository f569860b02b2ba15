#pragma once

#include "ChartKernel/DBSubRecord.h"

#include <QList>

// A fill between an upper and a lower formula line (".fll"), format version 1.
class KAVRA_EXPORT CDBSubFILL : public CDBSubRecord {
    KAVRA_DECLARE_SERIAL(CDBSubFILL)
    friend class CDBSubRecord;

public:
    static constexpr qint32 kCurrentVersion = 1;

    CDBSubFILL();
    ~CDBSubFILL() override;

    void Serialize(CArchive& ar) override;
    void CopyDataBase(const CDBSubFILL* other);

    qint32 m_decimalPlaces = -1;   // -1: the standard ("기본소수점"); from version 1
    qint32 m_showTitle = 1;        // "제목"
    qint32 m_showName = 0;         // "채움명"
    qint32 m_category = 4;         // item data of the "분류" entry
    COLORREF m_color = 0x0090EE90;
    qint32 m_lineStyle = 0;
    qint32 m_lineThickness = 1;
    qint32 m_areaStyle = 0;        // the rectangle-style list
    QString m_upperFormula;        // "상위선"
    QString m_lowerFormula;        // "하위선"
    QString m_description;
    QList<CDBSubFILL_VAR> m_variables;
    qint32 m_reserved = -1;

private:
    // CopyDataBase copies every field this way.
    CDBSubFILL(const CDBSubFILL&) = default;
    CDBSubFILL& operator=(const CDBSubFILL&) = default;
    void Store(CArchive& ar) const;
    void Load(CArchive& ar);
};
