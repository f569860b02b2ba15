#pragma once

#include "ChartKernel/DBSubRecord.h"

#include <QList>

// An entry or exit rule of a strategy.
class KAVRA_EXPORT CDBSubOPTIMIZE_ELM {
public:
    // 0 buy entry "매수진입", 1 buy exit "매수청산", 2 sell entry "매도진입", 3 sell exit
    // "매도청산"; 4 is shown as a buy exit and 5 as a sell exit.
    qint32 m_kind = 0;
    COLORREF m_color = 0;
    qint32 m_signalType = -1;
    qint32 m_position = -1;
    QString m_formula;

    void Store(CArchive& ar) const;
    void Load(CArchive& ar, qint32 fileVersion);
    bool operator==(const CDBSubOPTIMIZE_ELM&) const = default;
};

// A strategy parameter, varied by the optimizer from start to end by the increment.
class KAVRA_EXPORT CDBSubOPTIMIZE_VAR {
public:
    QString m_name;
    qint32 m_type = 0;
    double m_value = 0.0;
    double m_startValue = 0.0;
    double m_endValue = 0.0;
    double m_increment = 0.0;

    void Store(CArchive& ar) const;
    void Load(CArchive& ar, qint32 fileVersion);
    bool operator==(const CDBSubOPTIMIZE_VAR&) const = default;
};

// A trading strategy with entry and exit rules (".opt"), format version 1.
class KAVRA_EXPORT CDBSubOPTIMIZE : public CDBSubRecord {
    KAVRA_DECLARE_SERIAL(CDBSubOPTIMIZE)
    friend class CDBSubRecord;

public:
    static constexpr qint32 kCurrentVersion = 1;

    CDBSubOPTIMIZE();
    ~CDBSubOPTIMIZE() override;

    void Serialize(CArchive& ar) override;
    void CopyDataBase(const CDBSubOPTIMIZE* other);

    qint32 m_showTitle = 1;        // "제목"
    qint32 m_showSignalNames = 0;  // "신호명"
    qint32 m_entryExitLines = 1;   // "진입청산선 - " (from version 1)
    COLORREF m_riseColor = 0x000000FF; // "상승" (from version 1)
    COLORREF m_fallColor = 0x00FF0000; // "하락" (from version 1)
    qint32 m_lineStyle = 0;        // from version 1
    qint32 m_lineThickness = 1;    // from version 1
    qint32 m_showOpenProfit = 1;   // "미청산손익표시" (from version 1)
    QString m_description;
    QList<CDBSubOPTIMIZE_ELM> m_rules;
    QList<CDBSubOPTIMIZE_VAR> m_variables;
    qint32 m_reserved = -1;

private:
    // CopyDataBase copies every field this way.
    CDBSubOPTIMIZE(const CDBSubOPTIMIZE&) = default;
    CDBSubOPTIMIZE& operator=(const CDBSubOPTIMIZE&) = default;
    void Store(CArchive& ar) const;
    void Load(CArchive& ar);
};
