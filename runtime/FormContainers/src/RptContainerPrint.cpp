// The report container's printing: the body broken into pages when a job begins, and the
// four sections of every page.
#include "FormContainers/RptContainerControl.h"

#include "FormPrintScale.h"
#include "ReportPagination.h"

#include "RuntimeInterfaces/PrintInfo.h"

#include <QPainter>

using namespace formcontainers;

namespace {

// How a child prints in a section: on every page (title, head, tail) or only on the page
// its print rectangle falls on (body).
constexpr int kEveryPageAbove = -1;
constexpr int kOwnPage = 0;
constexpr int kEveryPageBelow = 1;

} // namespace

void CRptContainerControl::BeginPrinting(QPainter* dc, CPrintInfo* info)
{
    if (!dc || !info)
        return;
    const PrintScale ratio = PrintScaleOf(dc, this);
    m_nBodyPageHeight =
        int(double(info->m_rectDraw.Height()) / ratio.y - m_nHeadHeight - m_nTailHeight - m_nTitleHeight);

    // Title, head and tail controls print from their print rectangles too, on every page.
    for (CContainerPane* pane : std::as_const(m_arrPane)) {
        for (CCtrlBase* control : std::as_const(pane->m_arrCtrl))
            control->CopyRtRectToPrintRect();
    }
    const QList<CCtrlBase*> body = PaneControls(QStringLiteral("Body"));
    PushDownBelowGrowing(body, body, m_nBodyPageHeight);
    info->SetMaxPage(UINT(ReportPageCount(body, m_nBodyPageHeight)));
}

void CRptContainerControl::Print(QPainter* dc, CPrintInfo* info)
{
    if (!dc || !info)
        return;
    const PrintScale ratio = PrintScaleOf(dc, this);
    const int page = int(info->m_nCurPage) - 1;
    struct Section {
        const char* pane;
        int height;
        int rectHeight;
        double scale;
        int kind;
    };
    const Section sections[] = {
        {"Title", m_nTitleHeight, m_nTitleHeight, ratio.x, kEveryPageAbove},
        {"Head", m_nHeadHeight, m_nHeadHeight, ratio.x, kEveryPageAbove},
        {"Body", m_nBodyPageHeight, m_nPageHeight - m_nHeadHeight - m_nTailHeight - m_nTitleHeight, ratio.y,
         kOwnPage},
        {"Tail", m_nTailHeight, m_nTailHeight, ratio.y, kEveryPageBelow},
    };
    CRect& area = info->m_rectDraw;
    for (const Section& section : sections) {
        area.bottom = area.top + int(float(section.rectHeight) * ratio.y);
        for (CCtrlBase* control : PaneControls(QString::fromLatin1(section.pane)))
            control->ReportPrint(dc, info, section.height, section.scale, page, section.kind, m_nPrintType);
        if (section.kind != kEveryPageBelow)
            area.top = area.bottom;
    }
}
