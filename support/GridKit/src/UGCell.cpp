/*
 * Holds one cell's properties together with a flag for each group that was set. Each setter stores
 * its value and raises the flag, and AddCellInfo uses the flags to lay one cell over another. The
 * grid builds a complete cell this way from its defaults and the cell's own values, so a value
 * written without its flag would be lost in that merge.
 */
#include "GridKit/UGCell.h"

void CUGCell::ClearAll()
{
    *this = CUGCell();
}

// Copies only what the other cell has set; everything else here stays. Laying a cell with only a
// text colour over a default changes the colour and keeps the default's text and alignment.
void CUGCell::AddCellInfo(const CUGCell& from)
{
    const unsigned f = from.m_flags;
    if (f & UGCELL_TEXT_SET)
        m_text = from.m_text;
    if (f & UGCELL_TEXTCOLOR_SET)
        m_textColor = from.m_textColor;
    if (f & UGCELL_BACKCOLOR_SET)
        m_backColor = from.m_backColor;
    if (f & UGCELL_HTEXTCOLOR_SET)
        m_hTextColor = from.m_hTextColor;
    if (f & UGCELL_HBACKCOLOR_SET)
        m_hBackColor = from.m_hBackColor;
    if (f & UGCELL_ALIGNMENT_SET)
        m_alignment = from.m_alignment;
    if (f & UGCELL_CELLTYPE_SET)
        m_cellType = from.m_cellType;
    if (f & UGCELL_CELLTYPEEX_SET)
        m_cellTypeEx = from.m_cellTypeEx;
    if (f & UGCELL_READONLY_SET)
        m_readOnly = from.m_readOnly;
    if (f & UGCELL_FONT_SET)
        m_font = from.m_font;
    if (f & UGCELL_LABELTEXT_SET)
        m_labelText = from.m_labelText;
    if (f & UGCELL_PARAM_SET)
        m_param = from.m_param;
    if (f & UGCELL_DATATYPE_SET)
        m_dataType = from.m_dataType;
    if (f & UGCELL_BORDER_SET)
        m_border = from.m_border;
    if (f & UGCELL_BORDERCOLOR_SET)
        m_borderPen = from.m_borderPen;
    // Properties merge key by key: a key in both takes the other cell's value, and keys found only
    // here remain.
    if (f & UGCELL_PROPERTIES_SET)
        m_properties.insert(from.m_properties);
    m_flags |= f;
}

// An empty text counts as set too, and so hides a default text beneath it.
void CUGCell::SetText(const QString& text)
{
    m_text = text;
    m_flags |= UGCELL_TEXT_SET;
}

// The whole trimmed text must be a number: " 12.5 " gives 12.5, while "1,234", "5%" and an empty
// text give 0.
double CUGCell::GetNumber() const
{
    bool ok = false;
    const double value = m_text.trimmed().toDouble(&ok);
    return ok ? value : 0.0;
}

// Fifteen significant digits hide binary rounding: 0.1 + 0.2 is stored as "0.3".
void CUGCell::SetNumber(double value)
{
    SetText(QString::number(value, 'g', 15));
}

void CUGCell::SetTextColor(const CColorRes& color)
{
    m_textColor = color;
    m_flags |= UGCELL_TEXTCOLOR_SET;
}

void CUGCell::SetBackColor(const CColorRes& color)
{
    m_backColor = color;
    m_flags |= UGCELL_BACKCOLOR_SET;
}

void CUGCell::SetHTextColor(const CColorRes& color)
{
    m_hTextColor = color;
    m_flags |= UGCELL_HTEXTCOLOR_SET;
}

void CUGCell::SetHBackColor(const CColorRes& color)
{
    m_hBackColor = color;
    m_flags |= UGCELL_HBACKCOLOR_SET;
}

void CUGCell::SetAlignment(int alignment)
{
    m_alignment = alignment;
    m_flags |= UGCELL_ALIGNMENT_SET;
}

void CUGCell::SetCellType(int type)
{
    m_cellType = type;
    m_flags |= UGCELL_CELLTYPE_SET;
}

void CUGCell::SetCellTypeEx(long typeEx)
{
    m_cellTypeEx = typeEx;
    m_flags |= UGCELL_CELLTYPEEX_SET;
}

void CUGCell::SetReadOnly(bool readOnly)
{
    m_readOnly = readOnly;
    m_flags |= UGCELL_READONLY_SET;
}

void CUGCell::SetFont(const QFont& font)
{
    m_font = font;
    m_flags |= UGCELL_FONT_SET;
}

void CUGCell::SetLabelText(const QString& text)
{
    m_labelText = text;
    m_flags |= UGCELL_LABELTEXT_SET;
}

void CUGCell::SetParam(long long param)
{
    m_param = param;
    m_flags |= UGCELL_PARAM_SET;
}

void CUGCell::SetDataType(short type)
{
    m_dataType = type;
    m_flags |= UGCELL_DATATYPE_SET;
}

void CUGCell::SetBorder(short border)
{
    m_border = border;
    m_flags |= UGCELL_BORDER_SET;
}

void CUGCell::SetBorderColor(const QPen& pen)
{
    m_borderPen = pen;
    m_flags |= UGCELL_BORDERCOLOR_SET;
}

void CUGCell::SetProperty(int key, long long value)
{
    m_properties.insert(key, value);
    m_flags |= UGCELL_PROPERTIES_SET;
}

// The flag stays raised after the last key goes; merging an empty set adds nothing.
void CUGCell::ClearProperty(int key)
{
    m_properties.remove(key);
}
