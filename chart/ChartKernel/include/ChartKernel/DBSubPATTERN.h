#pragma once

#include "ChartKernel/DBSubRecord.h"

#include <QList>

#include <array>

// One candle of a pattern's shape: four values, each five times the candle editor's.
class KAVRA_EXPORT CDBSubPATTERN_BONG {
public:
    std::array<qint32, 4> m_values{0, 0, 0, 0};

    void Store(CArchive& ar) const;
    void Load(CArchive& ar, qint32 fileVersion);
    bool operator==(const CDBSubPATTERN_BONG&) const = default;
};

// One point of a pattern's line shape, five times the line editor's value.
class KAVRA_EXPORT CDBSubPATTERN_LINE {
public:
    qint32 m_value = 0;

    void Store(CArchive& ar) const;
    void Load(CArchive& ar, qint32 fileVersion);
    bool operator==(const CDBSubPATTERN_LINE&) const = default;
};

// A candle or line pattern (".ptn"), format version 1.
class KAVRA_EXPORT CDBSubPATTERN : public CDBSubRecord {
    KAVRA_DECLARE_SERIAL(CDBSubPATTERN)
    friend class CDBSubRecord;

public:
    static constexpr qint32 kCurrentVersion = 1;

    CDBSubPATTERN();
    ~CDBSubPATTERN() override;

    void Serialize(CArchive& ar) override;
    void CopyDataBase(const CDBSubPATTERN* other);

    qint32 m_category = -1;        // "분류"
    COLORREF m_color = 0;
    qint32 m_showTitle = 1;        // "제목"
    qint32 m_showName = 0;         // "패턴명"
    qint32 m_signalType = -1;      // "타입"
    qint32 m_position = -1;        // "위치"
    qint32 m_lineStyle = 0;        // from version 1
    qint32 m_lineThickness = 1;    // from version 1
    qint32 m_patternKind = 0;      // 0 "형태", 1 "수식", 2 "형태+수식"
    QString m_formula;
    QString m_description;
    QList<CDBSubPATTERN_BONG> m_candles;
    QList<CDBSubPATTERN_LINE> m_linePoints;
    QList<CDBSubPATTERN_VAR> m_variables;
    qint32 m_reserved = -1;

private:
    // CopyDataBase copies every field this way.
    CDBSubPATTERN(const CDBSubPATTERN&) = default;
    CDBSubPATTERN& operator=(const CDBSubPATTERN&) = default;
    void Store(CArchive& ar) const;
    void Load(CArchive& ar);
};
