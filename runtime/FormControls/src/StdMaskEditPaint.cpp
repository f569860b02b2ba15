// The masked edit control's look: background, frame and report printing.
#include "FormControls/StdMaskEditCtrl.h"

#include "CommonKit/MemDC.h"
#include "ControlText.h"
#include "FormControls/MaskedEdit.h"
#include "RuntimeInterfaces/ISkinPainter.h"
#include "RuntimeInterfaces/PrintInfo.h"
#include "platform/GdiRect.h"
#include "platform/GdiText.h"

#include <QPainter>

using namespace formcontrols;

void CStdMaskEditCtrl::PaintBackground(QPainter* dc, const CRect& client)
{
    CMaskedEdit* edit = GetEditWindow();
    const bool plain = edit && edit->isEnabled() && !m_bReadOnly;
    FillSolidRect(dc, client, plain ? COLORREF(m_BackColor) : COLORREF(m_Color8));
}

void CStdMaskEditCtrl::PaintFrame(QPainter* dc, const CRect& client)
{
    if (!m_bBorder)
        return;
    // A sunken client edge: a dark outer and a darker inner line at the top left.
    CRect rect = client;
    Draw3dRect(dc, rect, RGB(160, 160, 160), RGB(255, 255, 255));
    rect.DeflateRect(1, 1);
    Draw3dRect(dc, rect, RGB(105, 105, 105), RGB(227, 227, 227));
}

int CStdMaskEditCtrl::ReportGetMaxPage(int pageHeight)
{
    return PageOfBottom(m_rcPrint, pageHeight) + 1;
}

void CStdMaskEditCtrl::ReportPrint(QPainter* dc, CPrintInfo* info, int pageHeight, double scale, int, int printAll,
                                   int textOnly)
{
    m_dPrintScale = scale;
    if (!dc || !info || !m_bShow)
        return;
    const int page = PageOfBottom(m_rcPrint, pageHeight);
    if (UINT(page + 1) != info->m_nCurPage && !printAll)
        return;
    const CRect rect = ReportTarget(m_rcPrint, info->m_rectDraw, pageHeight, scale, page);
    CDCStateGuard guard(dc);
    dc->setFont(ScaledPrintFont(m_Font, scale));
    CRect textRect = rect;
    textRect.DeflateRect(int(5 * scale), 0);
    CMaskedEdit* edit = GetEditWindow();
    const QString text = edit ? edit->text() : m_strText;
    const int format = AlignTextFormat(m_nAlign) | DT_SINGLELINE | DT_VCENTER;
    if (textOnly) {
        SetTextColor(dc, RGB(0, 0, 0));
        if (m_pSkinPainter)
            m_pSkinPainter->DrawTextTransparent(dc, &textRect, text, format, 1);
        return;
    }
    SetTextColor(dc, m_ForeColor);
    CMemDC memory(dc, rect.ToQRect());
    FillSolidRect(memory, rect, m_BackColor);
    SetBkMode(memory, TRANSPARENT);
    if (m_pSkinPainter)
        m_pSkinPainter->DrawTextTransparent(memory, &textRect, text, format, 1);
}
