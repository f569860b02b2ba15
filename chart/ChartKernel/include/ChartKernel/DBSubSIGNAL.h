#pragma once

#include "ChartKernel/DBSubRecord.h"

#include <QList>

// A buy/sell signal drawn where its formula holds (".sgl"), format version 0.
class KAVRA_EXPORT CDBSubSIGNAL : public CDBSubRecord {
    KAVRA_DECLARE_SERIAL(CDBSubSIGNAL)
    friend class CDBSubRecord;

public:
    static constexpr qint32 kCurrentVersion = 0;

    CDBSubSIGNAL();
    ~CDBSubSIGNAL() override;

    void Serialize(CArchive& ar) override;
    void CopyDataBase(const CDBSubSIGNAL* other);

    qint32 m_showTitle = 1;        // "제목"
    qint32 m_showName = 0;         // "신호명": draw the signal's name
    COLORREF m_color = 0x000000FF;
    qint32 m_signalType = -1;      // marker shape
    qint32 m_position = -1;        // "위치"
    QString m_formula;
    QString m_description;         // "설명"
    QList<CDBSubSIGNAL_VAR> m_variables;
    qint32 m_reserved = -1;

private:
    // CopyDataBase copies every field this way.
    CDBSubSIGNAL(const CDBSubSIGNAL&) = default;
    CDBSubSIGNAL& operator=(const CDBSubSIGNAL&) = default;
    void Store(CArchive& ar) const;
    void Load(CArchive& ar);
};
