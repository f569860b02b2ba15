#include "OneLinePrint.h"

#include "CommonKit/MemDC.h"
#include "ControlText.h"
#include "FormControls/CtrlBase.h"
#include "RuntimeInterfaces/ISkinPainter.h"
#include "RuntimeInterfaces/PrintInfo.h"
#include "platform/GdiRect.h"
#include "platform/GdiText.h"

#include <QPainter>

namespace formcontrols {

void PrintOneLine(CCtrlBase& ctrl, QPainter* dc, CPrintInfo* info, int pageHeight, double scale, int printAll,
                  int textOnly, const QString& text, int align,
                  const std::function<void(QPainter*, const CRect&)>& decorate)
{
    if (!dc || !info || !ctrl.m_bShow)
        return;
    const int page = PageOfBottom(ctrl.m_rcPrint, pageHeight);
    if (UINT(page + 1) != info->m_nCurPage && !printAll)
        return;
    const CRect rect = ReportTarget(ctrl.m_rcPrint, info->m_rectDraw, pageHeight, scale, page);
    CDCStateGuard guard(dc);
    dc->setFont(ScaledPrintFont(ctrl.m_Font, scale));
    CRect textRect = rect;
    textRect.DeflateRect(int(5 * scale), 0);
    const int format = AlignTextFormat(align) | DT_SINGLELINE | DT_VCENTER;
    ISkinPainter* painter = CCtrlBase::m_pSkinPainter;
    if (textOnly) {
        SetTextColor(dc, RGB(0, 0, 0));
        if (painter)
            painter->DrawTextTransparent(dc, &textRect, text, format, 1);
        return;
    }
    SetTextColor(dc, ctrl.m_ForeColor);
    CMemDC memory(dc, rect.ToQRect());
    FillSolidRect(memory, rect, ctrl.m_BackColor);
    if (decorate)
        decorate(memory, rect);
    SetBkMode(memory, TRANSPARENT);
    if (painter)
        painter->DrawTextTransparent(memory, &textRect, text, format, 1);
}

} // namespace formcontrols
