/*
 * Draws the "?" button beside the picker and turns a click on it into the picker's Search(). The
 * button keeps no look of its own: font, text colour and frame colours are read from the picker at
 * each paint when a skin painter is set, and plain system colours serve otherwise.
 */
#include "CodePicker/CodeFindButton.h"

#include "CodePicker/StockCodeComboImpl.h"
#include "RuntimeInterfaces/ISkinPainter.h"
#include "platform/GdiColor.h"
#include "platform/GdiText.h"

#include <QPainter>

CCodeFindButton::CCodeFindButton(CStockCodeComboImpl* combo, QWidget* parent) : QAbstractButton(parent), m_pCombo(combo)
{
    setText(QStringLiteral("?"));
    setFocusPolicy(Qt::NoFocus);
    connect(this, &QAbstractButton::clicked, this, [this] {
        // The picker takes the focus before the search starts, as the button itself accepts none.
        m_pCombo->setFocus();
        m_pCombo->Search();
    });
}

void CCodeFindButton::paintEvent(QPaintEvent*)
{
    QPainter dc(this);
    CRect place(rect());
    // 1 at rest and 4 while pressed, plus 8 with the focus: pressed and focused gives 12.
    const int state = (isDown() ? 4 : 1) + (hasFocus() ? 8 : 0);
    if (ISkinPainter* painter = CCtrlBase::m_pSkinPainter) {
        painter->DrawButton(&dc, place, m_pCombo->m_BackColor, m_pCombo->m_BorderColor,
                            GetSysColor(COLOR_BTNFACE), state);
        dc.setFont(m_pCombo->font());
        dc.setPen(ColorFromRef(m_pCombo->m_ForeColor));
        painter->DrawTextTransparent(&dc, place, text(), DT_CENTER | DT_VCENTER | DT_SINGLELINE, 0);
        return;
    }
    dc.fillRect(rect(), ColorFromRef(GetSysColor(COLOR_BTNFACE)));
    dc.setPen(ColorFromRef(GetSysColor(COLOR_BTNTEXT)));
    // drawRect with a thin pen reaches one pixel past the given size, so the rectangle is shrunk
    // to keep the right and bottom lines visible.
    dc.drawRect(rect().adjusted(0, 0, -1, -1));
    dc.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine, text());
}
