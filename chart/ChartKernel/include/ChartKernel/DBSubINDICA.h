#pragma once

#include "ChartKernel/DBSubRecord.h"

#include <QList>

#include <array>

// One output line of an indicator.
class KAVRA_EXPORT CDBSubINDICA_ELM {
public:
    QString m_lineName;
    COLORREF m_color = 0;
    qint32 m_lineStyle = 0;
    qint32 m_lineThickness = 1;
    qint32 m_drawType = 0;        // the editor's draw-type list
    qint32 m_subType1 = 0;        // meaning by draw type (the fill check for type 1)
    qint32 m_subType2 = 0;
    qint32 m_option = 0;          // kept and saved (from version 3)
    COLORREF m_secondColor = 0x00FF0000;
    COLORREF m_thirdColor = 0x000000FF;
    qint32 m_lateOption = 0;      // kept and saved (from version 7)
    QString m_formula;
    qint32 m_trailingOption1 = 1; // kept and saved (from version 3)
    qint32 m_trailingOption2 = 0;

    void Store(CArchive& ar) const;
    void Load(CArchive& ar, qint32 fileVersion);
    bool operator==(const CDBSubINDICA_ELM&) const = default;
};

// One reference line of an indicator.
class KAVRA_EXPORT CDBSubINDICA_BASE {
public:
    qint32 m_type = 0;
    double m_value = 0.0;
    qint32 m_calculation = 0; // the editor's list selection
    COLORREF m_color = 0;
    qint32 m_lineStyle = 0;
    qint32 m_lineThickness = 1;

    void Store(CArchive& ar) const;
    void Load(CArchive& ar, qint32 fileVersion);
    bool operator==(const CDBSubINDICA_BASE&) const = default;
};

// A user indicator (".ind"), format version 7.
class KAVRA_EXPORT CDBSubINDICA : public CDBSubRecord {
    KAVRA_DECLARE_SERIAL(CDBSubINDICA)
    friend class CDBSubRecord;

public:
    static constexpr qint32 kCurrentVersion = 7;

    CDBSubINDICA();
    ~CDBSubINDICA() override;

    void Serialize(CArchive& ar) override;
    void CopyDataBase(const CDBSubINDICA* other);

    qint32 m_option1 = -1;
    qint32 m_option2 = -1;                // from version 4
    qint32 m_category = 4;                // item data of the "분류" entry (from version 1)
    qint32 m_decimalPlaces = -1;          // -1: the standard ("기본소수점")
    qint32 m_showTitle = 1;               // "제목"
    qint32 m_option3 = 0;
    COLORREF m_optionColor1 = 0x000000FF; // from version 5
    COLORREF m_optionColor2 = 0x00FF0000; // from version 5
    qint32 m_listChoice = -1;
    qint32 m_option4 = 0;
    qint32 m_option5 = 0;                 // from version 6
    QString m_description;                // "지표설명"
    QList<CDBSubINDICA_ELM> m_lines;
    std::array<qint32, 7> m_lineSettings{5, 0, 5, 1, 2, 0, 0};
    std::array<COLORREF, 2> m_zoneColors{0x005BADFF, 0x00C09E7D}; // from version 2
    // Kept and saved (from version 3); the late option (from version 7) follows the block
    // in the file.
    std::array<qint32, 5> m_lineStyleBlock{0, 0x00FF0000, 0x000000FF, 1, 0};
    qint32 m_lateOption = 0;
    QList<CDBSubINDICA_VAR> m_variables;
    QList<CDBSubINDICA_BASE> m_baseLines;
    qint32 m_reserved = -1;

private:
    // CopyDataBase copies every field this way.
    CDBSubINDICA(const CDBSubINDICA&) = default;
    CDBSubINDICA& operator=(const CDBSubINDICA&) = default;
    void Store(CArchive& ar) const;
    void Load(CArchive& ar);
};
