/*
 * Holds a cell's ten alternative texts and splits a font number into two attributes.
 */
#include "LadderGrid/DNCellBase.h"

void CDNCell_Base::SetAltText(int index, const QString& text)
{
    if (index < 0 || index > 9)
        return;
    while (m_arrAlt.size() <= index)
        m_arrAlt.append(QString());
    m_arrAlt[index] = text;
}

QString CDNCell_Base::GetAltText(int index) const
{
    return m_arrAlt.value(index);
}

void CDNCell_Base::SetFontIndex(int index)
{
    if (index < 0 || index > 19)
        return;
    // Font 13 becomes attribute 3 = 3 and attribute 4 = 1.
    SetAttr(3, index % 10);
    SetAttr(4, index / 10);
}
