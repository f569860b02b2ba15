#pragma once

#include "ChartKernel/DBSubRecord.h"

#include <QList>

// A region marked where its formula holds (".rgn"), format version 0.
class KAVRA_EXPORT CDBSubREGION : public CDBSubRecord {
    KAVRA_DECLARE_SERIAL(CDBSubREGION)
    friend class CDBSubRecord;

public:
    static constexpr qint32 kCurrentVersion = 0;

    CDBSubREGION();
    ~CDBSubREGION() override;

    void Serialize(CArchive& ar) override;
    void CopyDataBase(const CDBSubREGION* other);

    qint32 m_showTitle = 1;        // "제목"
    qint32 m_showName = 0;         // "구간명"
    COLORREF m_color = 0x0090EE90; // light green
    qint32 m_lineStyle = 0;
    qint32 m_lineThickness = 1;
    qint32 m_regionDrawType = -1;
    qint32 m_areaStyle = 0;        // the rectangle-style list
    QString m_formula;
    QString m_description;
    QList<CDBSubREGION_VAR> m_variables;
    qint32 m_reserved = -1;

private:
    // CopyDataBase copies every field this way.
    CDBSubREGION(const CDBSubREGION&) = default;
    CDBSubREGION& operator=(const CDBSubREGION&) = default;
    void Store(CArchive& ar) const;
    void Load(CArchive& ar);
};
