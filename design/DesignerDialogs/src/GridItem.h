#pragma once

#include <QColor>
#include <QMap>
#include <QString>
#include <QStringList>

// The content of one row of the record-field tree grid: the column-0 text (for the design
// dialogs also the row kind "input", "output", "record" or "field"), the texts of the
// further columns, and per column (keyed by column - 1) the kind of editor, a background
// colour and the choices of a drop-down list cell.
class CItemInfo {
public:
    enum CONTROLTYPE { edit = 0, combobox = 1 };

    QString GetItemText() const { return m_strText; }
    void SetItemText(const QString& text) { m_strText = text; }
    // Column 0 is the item text, column c > 0 sub-item c - 1; empty outside.
    QString GetText(int column) const { return column == 0 ? m_strText : m_arrSubItems.value(column - 1); }
    // Grows the sub-items as needed; a negative column does nothing.
    void SetText(int column, const QString& text);
    int GetControlType(int column) const { return m_controlTypes.value(column - 1, edit); }
    void SetControlType(int column, CONTROLTYPE type) { m_controlTypes.insert(column - 1, type); }
    QStringList GetListData(int column) const { return m_listData.value(column - 1); }
    void SetListData(int column, const QStringList& list) { m_listData.insert(column - 1, list); }
    QColor GetCellColor(int column) const { return m_cellColors.value(column - 1); }
    void SetCellColor(int column, const QColor& colour) { m_cellColors.insert(column - 1, colour); }

    int m_nTag = 0;
    QMap<int, int> m_controlTypes;
    QMap<int, QColor> m_cellColors;
    QMap<int, QStringList> m_listData;
    QString m_strText;
    QStringList m_arrSubItems;
    int m_nReserved = 0;
    int m_nImage = -1;
    // Background of the column-0 label; invalid for none.
    QColor m_itemColor;
};

inline void CItemInfo::SetText(int column, const QString& text)
{
    if (column == 0) {
        m_strText = text;
        return;
    }
    if (column < 0)
        return;
    while (m_arrSubItems.size() < column)
        m_arrSubItems.append(QString());
    m_arrSubItems[column - 1] = text;
}
