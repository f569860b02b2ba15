// The scroll panel's printing: the print scale and page breaks when a job begins, the
// children's share of each page, and the pages of the forms it appended.
#include "FormContainers/StdScrollPanel.h"

#include "FormPrintScale.h"
#include "ReportPagination.h"

#include "RuntimeInterfaces/PrintInfo.h"

#include <QPainter>

#include <algorithm>

using namespace formcontainers;

void CStdScrollPanel::CopyRtRectToPrintRect()
{
    CCtrlContainerBase::CopyRtRectToPrintRect();
    // Printed inside a report, or as the panel of a page form, the panel prints its controls
    // where they stand: they need their print places as much as its own.
    if (CContainerPane* pane = GetCurrentPane()) {
        for (CCtrlBase* control : std::as_const(pane->m_arrCtrl))
            control->CopyRtRectToPrintRect();
    }
}

void CStdScrollPanel::BeginPrinting(QPainter* dc, CPrintInfo* info)
{
    if (!dc || !info)
        return;
    m_dPrintScale = PrintScaleOf(dc, this).y;
    const CSize sheet = A4PageOnScreen(logicalDpiX(), false);
    m_nPageWidthOnScreen = sheet.cx;
    m_nPageHeightOnScreen = sheet.cy;

    CContainerPane* pane = GetCurrentPane();
    const QList<CCtrlBase*> children = pane ? pane->m_arrCtrl : QList<CCtrlBase*>();
    int contentRight = 0;
    for (CCtrlBase* control : children) {
        control->CopyRtRectToPrintRect();
        contentRight = std::max(contentRight, int(control->m_rcPrint.m_dRight));
    }
    // Without content there is nothing to fit: the scale stays as it is.
    if (m_bWidthScale && contentRight > 0)
        m_dPrintScale *= double(m_nPageWidthOnScreen) / contentRight;
    m_nPageHeight = int(info->m_rectDraw.Height() / m_dPrintScale);

    // The panels of the page forms print over the pages: their controls take their places.
    for (CStdScrollPanel* pagePanel : std::as_const(m_arrPagePanel)) {
        if (pagePanel)
            pagePanel->CopyRtRectToPrintRect();
    }
    QList<CCtrlBase*> lastFirst(children.crbegin(), children.crend());
    PushDownBelowGrowing(lastFirst, children, m_nPageHeight);

    const int pages = ReportPageCount(children, m_nPageHeight);
    int contentBottom = 0;
    for (CCtrlBase* control : children) {
        if (control->IsReportCtrl())
            contentBottom = std::max(contentBottom, control->m_rcPrint.Bottom());
    }
    if (m_nPageCount == 0 || m_nPageCount == pages) {
        info->SetMaxPage(UINT(pages));
        return;
    }
    // The content is scaled to fill exactly the pages asked for; without a bottom to
    // measure, the scale stays.
    if (contentBottom > 0)
        m_dPrintScale *= double(m_nPageHeight) / contentBottom * m_nPageCount;
    info->SetMaxPage(UINT(m_nPageCount));
}

void CStdScrollPanel::Print(QPainter* dc, CPrintInfo* info)
{
    if (!dc || !info || m_dPrintScale <= 0)
        return;
    m_nPageHeight = int(info->m_rectDraw.Height() / m_dPrintScale);
    info->m_rectDraw.bottom = info->m_rectDraw.top + int(m_nPageHeight * m_dPrintScale);
    if (!m_bShow)
        return;
    const int page = int(info->m_nCurPage) - 1;
    if (CContainerPane* pane = GetCurrentPane()) {
        for (CCtrlBase* control : std::as_const(pane->m_arrCtrl))
            control->ReportPrint(dc, info, m_nPageHeight, m_dPrintScale, page, 0, m_nPrintType);
    }
    if (m_arrPagePanel.size() >= int(info->m_nCurPage)) {
        if (CStdScrollPanel* pagePanel = m_arrPagePanel.at(page))
            pagePanel->ReportPrint(dc, info, m_nPageHeight, m_dPrintScale, page, 0, m_nPrintType);
    }
}

int CStdScrollPanel::ReportGetMaxPage(int pageHeight)
{
    if (pageHeight <= 0)
        return 1;
    return m_nScrollHeight / pageHeight + 1;
}

void CStdScrollPanel::ReportPrint(QPainter* dc, CPrintInfo* info, int pageHeight, double scale, int page,
                                  int printAll, int)
{
    if (pageHeight == 0 || !m_bShow)
        return;
    if (CContainerPane* pane = GetCurrentPane()) {
        for (CCtrlBase* control : std::as_const(pane->m_arrCtrl))
            control->ReportPrint(dc, info, pageHeight, scale, page, printAll, m_nPrintType);
    }
}
