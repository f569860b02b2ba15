/*
 * Shows the name of the chosen stock in a thin frame beside the picker. The picker sets the text,
 * and this widget paints it in the picker's font, through the skin painter if there is one. A
 * click does no more than hand the focus to the picker.
 */
#include "CodePicker/CodeNameText.h"

#include "CodePicker/StockCodeComboImpl.h"
#include "RuntimeInterfaces/ISkinPainter.h"
#include "platform/GdiColor.h"
#include "platform/GdiText.h"

#include <QPainter>

namespace {

// The frame colour of an active window's border.
constexpr int kActiveBorderColor = 10;

} // namespace

CCodeNameText::CCodeNameText(CStockCodeComboImpl* combo, QWidget* parent) : QAbstractButton(parent), m_pCombo(combo)
{
    setFocusPolicy(Qt::NoFocus);
    connect(this, &QAbstractButton::clicked, this, [this] { m_pCombo->setFocus(); });
}

void CCodeNameText::paintEvent(QPaintEvent*)
{
    QPainter dc(this);
    dc.setPen(ColorFromRef(GetSysColor(kActiveBorderColor)));
    dc.drawRect(rect().adjusted(0, 0, -1, -1));
    dc.setFont(m_pCombo->font());
    dc.setPen(ColorFromRef(GetSysColor(COLOR_WINDOWTEXT)));
    // Starts the text 2 pixels from the left, the same indent the drop-down rows use for the code.
    CRect place(rect().adjusted(2, 0, 0, 0));
    const int format = DT_LEFT | DT_VCENTER | DT_SINGLELINE;
    if (ISkinPainter* painter = CCtrlBase::m_pSkinPainter)
        painter->DrawTextTransparent(&dc, place, text(), format, 0);
    else
        dc.drawText(place.ToQRect(), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text());
}
