/*
 * Saves and loads an indicator record: head, options, lines, three blocks of plain values,
 * variables and base lines. Store writes the newest layout; Load walks the same order and leaves
 * out the fields that the file's version did not have yet. The version also goes to LoadArray for
 * the elements, whose layout has changed too.
 */
#include "ChartKernel/DBSubINDICA.h"

#include "logic/RecordArchive.h"

using namespace chart_records;

namespace {

// A line: name, six numbers and the formula at the least.
constexpr qsizetype kMinimumLine = kMinimumText + 6 * 4 + kMinimumText;
// 28 bytes: the type, an 8-byte value and four 4-byte numbers.
constexpr qsizetype kMinimumBaseLine = 4 + 8 + 4 * 4;

} // namespace

CHART_IMPLEMENT_LOGIC_RECORD(CDBSubINDICA)

void CDBSubINDICA_ELM::Store(CArchive& ar) const
{
    ar << m_lineName << m_color << m_lineStyle << m_lineThickness << m_drawType << m_subType1 << m_subType2
       << m_formula << m_option << m_secondColor << m_thirdColor << m_trailingOption1 << m_trailingOption2
       << m_lateOption;
}

void CDBSubINDICA_ELM::Load(CArchive& ar, qint32 fileVersion)
{
    ar >> m_lineName >> m_color >> m_lineStyle >> m_lineThickness >> m_drawType >> m_subType1 >> m_subType2
        >> m_formula;
    // Older lines get fixed values here, so that none of these fields stays unset or keeps an
    // earlier value.
    if (fileVersion >= 3) {
        ar >> m_option >> m_secondColor >> m_thirdColor >> m_trailingOption1 >> m_trailingOption2;
    } else {
        m_option = 0;
        m_secondColor = 0x00FF0000;
        m_thirdColor = 0x000000FF;
        m_trailingOption1 = 1;
        m_trailingOption2 = 0;
    }
    if (fileVersion >= 7)
        ar >> m_lateOption;
    else
        m_lateOption = 0;
}

void CDBSubINDICA_BASE::Store(CArchive& ar) const
{
    ar << m_type << m_value << m_calculation << m_color << m_lineStyle << m_lineThickness;
}

void CDBSubINDICA_BASE::Load(CArchive& ar, qint32)
{
    ar >> m_type >> m_value >> m_calculation >> m_color >> m_lineStyle >> m_lineThickness;
}

void CDBSubINDICA::Store(CArchive& ar) const
{
    StoreHead(ar);
    ar << m_option1 << m_option2 << m_category << m_decimalPlaces << m_showTitle << m_option3 << m_optionColor1
       << m_optionColor2 << m_listChoice << m_option4 << m_option5 << m_description;
    StoreArray(ar, m_lines);
    StoreValues(ar, m_lineSettings);
    StoreValues(ar, m_zoneColors);
    StoreValues(ar, m_lineStyleBlock);
    ar << m_lateOption;
    StoreArray(ar, m_variables);
    StoreArray(ar, m_baseLines);
    ar << m_reserved;
}

// The tests follow the order of fields in the file, not of versions, because new fields were put
// between old ones. A version 3 file has the category, zone colours and style block, but not
// m_option2, the two option colours, m_option5 or m_lateOption. Members left out keep the value
// they had.
void CDBSubINDICA::Load(CArchive& ar)
{
    const qint32 v = LoadHead(ar);
    if (v < 0)
        return;
    ar >> m_option1;
    if (v >= 4)
        ar >> m_option2;
    if (v >= 1)
        ar >> m_category;
    ar >> m_decimalPlaces >> m_showTitle >> m_option3;
    if (v >= 5)
        ar >> m_optionColor1 >> m_optionColor2;
    ar >> m_listChoice >> m_option4;
    if (v >= 6)
        ar >> m_option5;
    ar >> m_description;
    LoadArray(ar, m_lines, kMinimumLine, v);
    LoadValues(ar, m_lineSettings);
    if (v >= 2)
        LoadValues(ar, m_zoneColors);
    if (v >= 3)
        LoadValues(ar, m_lineStyleBlock);
    if (v >= 7)
        ar >> m_lateOption;
    LoadArray(ar, m_variables, kMinimumVariable, v);
    LoadArray(ar, m_baseLines, kMinimumBaseLine, v);
    ar >> m_reserved;
}
