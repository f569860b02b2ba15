#pragma once

#include "GridKit/UGDefs.h"
#include "ResourceStore/ColorRes.h"
#include "platform/Export.h"

#include <QFont>
#include <QHash>
#include <QPen>
#include <QString>

// The properties of one cell. A cell holds only what was set on it (GetPropertyFlags); the
// grid completes it from the column, heading and grid defaults when it is read.
class KAVRA_EXPORT CUGCell {
public:
    void ClearAll();
    // Copies the properties set on `from` over this cell's.
    void AddCellInfo(const CUGCell& from);

    unsigned GetPropertyFlags() const { return m_flags; }
    bool IsSet(unsigned flag) const { return (m_flags & flag) != 0; }

    void SetText(const QString& text);
    const QString& GetText() const { return m_text; }
    void GetText(QString* text) const { *text = m_text; }
    // The text as a number (0 when it is not one).
    double GetNumber() const;
    void SetNumber(double value);

    void SetTextColor(const CColorRes& color);
    const CColorRes& GetTextColor() const { return m_textColor; }
    void SetBackColor(const CColorRes& color);
    const CColorRes& GetBackColor() const { return m_backColor; }
    // Colours while the cell is highlighted (current row or cell).
    void SetHTextColor(const CColorRes& color);
    const CColorRes& GetHTextColor() const { return m_hTextColor; }
    void SetHBackColor(const CColorRes& color);
    const CColorRes& GetHBackColor() const { return m_hBackColor; }

    void SetAlignment(int alignment);
    int GetAlignment() const { return m_alignment; }
    void SetCellType(int type);
    int GetCellType() const { return m_cellType; }
    void SetCellTypeEx(long typeEx);
    long GetCellTypeEx() const { return m_cellTypeEx; }
    void SetReadOnly(bool readOnly);
    bool GetReadOnly() const { return m_readOnly; }
    void SetFont(const QFont& font);
    const QFont& GetFont() const { return m_font; }
    // The choices of a drop-list cell, "," separated.
    void SetLabelText(const QString& text);
    const QString& GetLabelText() const { return m_labelText; }
    void SetComboKeys(const QString& keys) { SetLabelText(keys); }
    void SetParam(long long param);
    long long GetParam() const { return m_param; }

    // What the text holds (UGCELLDATA_*); UGCELLDATA_STRING unless set.
    void SetDataType(short type);
    short GetDataType() const { return m_dataType; }
    // The cell's own border lines (UG_BDR_* flags) and their pen.
    void SetBorder(short border);
    short GetBorder() const { return m_border; }
    void SetBorderColor(const QPen& pen);
    const QPen& GetBorderColor() const { return m_borderPen; }
    // Properties a cell type keeps on the cell (marks, states, colours), by the type's own
    // keys; they travel with the cell when rows are sorted. `fallback` when not set.
    void SetProperty(int key, long long value);
    long long GetProperty(int key, long long fallback = 0) const { return m_properties.value(key, fallback); }
    bool HasProperty(int key) const { return m_properties.contains(key); }
    void ClearProperty(int key);

    // Check-box state: the text as a number, non-zero meaning checked.
    bool IsChecked() const { return GetNumber() != 0; }

private:
    unsigned m_flags = 0;
    QString m_text;
    CColorRes m_textColor;
    CColorRes m_backColor;
    CColorRes m_hTextColor;
    CColorRes m_hBackColor;
    int m_alignment = 0;
    int m_cellType = UGCT_NORMAL;
    long m_cellTypeEx = 0;
    bool m_readOnly = false;
    QFont m_font;
    QString m_labelText;
    long long m_param = 0;
    short m_dataType = UGCELLDATA_STRING;
    short m_border = 0;
    QPen m_borderPen;
    QHash<int, long long> m_properties;
};
