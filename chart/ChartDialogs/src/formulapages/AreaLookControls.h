#pragma once

#include "platform/WinTypes.h"

#include <QtGlobal>

class CColourPicker;
class CDialog;
class CLineStyleComboBox;
class CLineThickComboBox;
class CRectStyleComboBox;

// The colour, border line and area style of the region and fill pages, whose records keep
// them under the same names.
struct AreaLookControls {
    CColourPicker* colour = nullptr;
    CLineStyleComboBox* lineStyle = nullptr;
    CLineThickComboBox* thickness = nullptr;
    CRectStyleComboBox* area = nullptr;

    void Bind(CDialog& page);
    // The lists' entries: line styles with the hidden one, thicknesses, area styles.
    void FillLists();
    // A new item's look: the colour, a solid thin border, area style 0.
    void SetNew(COLORREF newColour);
    // A value no entry has leaves that list's selection.
    void Show(COLORREF colourValue, int style, int thick, int areaStyle);
    void Enable(BOOL enable);

    template <class Record> void ShowRecord(const Record& record)
    {
        Show(record.m_color, record.m_lineStyle, record.m_lineThickness, record.m_areaStyle);
    }
    template <class Record> void CollectRecord(Record& record) const
    {
        Collect(record.m_color, record.m_lineStyle, record.m_lineThickness, record.m_areaStyle);
    }

private:
    void Collect(COLORREF& colourValue, qint32& style, qint32& thick, qint32& areaStyle) const;
};
