/*
 * Works out the size of a printed sheet on screen, moves controls down to make room for those that
 * grow in print, and counts the pages a list of controls needs. The functions keep no state: the
 * push-down changes the print rectangles of the controls it is given, so these must be filled
 * before the call.
 */
#include "ReportPagination.h"

#include "FormControls/CtrlBase.h"

#include <algorithm>

namespace formcontainers {

namespace {

constexpr double kA4WidthInches = 8.267717;
constexpr double kA4HeightInches = 11.692913;
// The share of the sheet a page shows: room is left for the printer's margins.
constexpr double kPageShare = 0.95;

} // namespace

CSize A4PageOnScreen(int dpi, bool landscape)
{
    const double width = landscape ? kA4HeightInches : kA4WidthInches;
    const double height = landscape ? kA4WidthInches : kA4HeightInches;
    return CSize(int(dpi * width * kPageShare), int(dpi * height * kPageShare));
}

void PushDownBelowGrowing(const QList<CCtrlBase*>& order, const QList<CCtrlBase*>& pane, int pageHeight)
{
    for (CCtrlBase* grower : order) {
        if (!grower->IsVariableHeightCtrl())
            continue;
        const int growth = grower->GetIncreaseHeight(pageHeight);
        if (growth <= 0)
            continue;
        // Read once before anything moves. The strict comparison below keeps the grower itself and
        // its neighbours at the same top in place: with top 100 and growth 30, a control at 100
        // stays and one at 150 goes to 180.
        const int top = grower->m_rcPrint.Top();
        for (CCtrlBase* other : pane) {
            CRealRect& rect = other->m_rcPrint;
            if (rect.Top() > top) {
                const int newTop = rect.Top() + growth;
                const int newBottom = rect.Bottom() + growth;
                rect.m_dTop = newTop;
                rect.m_dBottom = newBottom;
            }
        }
    }
}

int ReportPageCount(const QList<CCtrlBase*>& controls, int pageHeight)
{
    int pages = 1;
    for (CCtrlBase* control : controls) {
        if (control->IsReportCtrl())
            pages = std::max(pages, control->ReportGetMaxPage(pageHeight));
    }
    return pages;
}

} // namespace formcontainers
