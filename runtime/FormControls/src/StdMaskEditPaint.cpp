// The masked edit control's look: background, frame and report printing.
#include "FormControls/StdMaskEditCtrl.h"

#include "ControlText.h"
#include "FormControls/MaskedEdit.h"
#include "OneLinePrint.h"
#include "platform/GdiRect.h"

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
    CMaskedEdit* edit = GetEditWindow();
    PrintOneLine(*this, dc, info, pageHeight, scale, printAll, textOnly, edit ? edit->text() : m_strText, m_nAlign);
}
