/*
 * Builds small charts that show a copy of one pane inside a setup dialog. BuildFramePreview
 * creates the chart as a child of the CPreviewBox handle, then fills it from the outside in: chart
 * rectangle, sheet, pane, graphs, axes. PreviewSheet and PreviewFrame find the parts of such a
 * chart, and ClearPreviewGraph takes out its first graph to make room for another.
 */
#include "SetupPreview.h"

#include "ChartBox/ShChart.h"

namespace {

// The preview's insets inside its box.
constexpr int kInsetLeft = 4, kInsetTop = 10, kInsetRight = 4, kInsetBottom = 4;
// What the previews switch off in their sheet (the tool bar's and the pager's parts and
// the other interactive parts of a screen's chart).
constexpr unsigned kPreviewDisableFlag = 0x3B32;

} // namespace

// Adding half the divisor rounds to the nearest pixel: 10 units give 18 across and 19 down.
// Position and size round separately, so 3 units wide at 3 ends at pixel 10, while a control at 6
// starts at 11.
QRect DialogUnits(int left, int top, int width, int height)
{
    // Base units of Verdana 9: 7 x 15 pixels, a dialog unit being a quarter and an eighth.
    auto x = [](int v) { return (v * 7 + 2) / 4; };
    auto y = [](int v) { return (v * 15 + 4) / 8; };
    return QRect(x(left), y(top), x(width), y(height));
}

CPreviewBox::CPreviewBox(QWidget* parent) : QGroupBox(parent)
{
    m_hWnd.Create(this, this);
}

CPreviewBox::~CPreviewBox() = default;

LRESULT CPreviewBox::WindowProc(UINT, WPARAM, LPARAM)
{
    return 0;
}

// Uses the box's size at the moment of the call, so the box needs its geometry before the preview
// is built; 200 by 100 gives 4,10,196,96.
CRect CPreviewBox::PreviewRect() const
{
    return CRect(kInsetLeft, kInsetTop, width() - kInsetRight, height() - kInsetBottom);
}

CSheet* PreviewSheet(const CShChart* chart)
{
    return chart && chart->GetSheetCnt() > 0 ? chart->GetSheet(0) : nullptr;
}

CSubFrame* PreviewFrame(const CShChart* chart)
{
    CSheet* sheet = PreviewSheet(chart);
    return sheet && sheet->GetFrameCnt() > 0 ? sheet->GetFrame(0) : nullptr;
}

// Both pointers must be non-null. Only graph 0 is removed, and the pane's axes are cleaned before
// the sheet's.
void ClearPreviewGraph(CSheet* sheet, CSubFrame* frame)
{
    if (frame->GetGraphCnt() > 0) {
        frame->RemoveGraphAt(0);
        frame->AxisCleaning();
        sheet->AxisCleaning();
    }
}

std::unique_ptr<CShChart> BuildFramePreview(CPreviewBox* box, CSubFrame* source, const FramePreviewStyle& style)
{
    if (!box || !source || !source->GetSheet())
        return nullptr;
    CShChart* sourceChart = source->GetChart();
    auto chart = std::make_unique<CShChart>();
    if (!chart->Create(box->GetSafeHwnd(), sourceChart ? sourceChart->GetFormCtrl() : nullptr,
                       CShChart::kSheetChartId))
        return nullptr;
    RECT place = box->PreviewRect();
    chart->SetRect(&place);
    CSheet* sheet = chart->GetSheetCnt() > 0 ? chart->GetSheet(0) : chart->AppendEmptySheet();
    if (!sheet)
        return nullptr;
    RECT own;
    chart->GetRect(&own);
    sheet->SetRect(own);
    CSheet* sourceSheet = source->GetSheet();
    sheet->CopyProperty(sourceSheet);
    sheet->CopyInterface(sourceSheet);
    sheet->CopyData(&sourceSheet->GetDataSet());
    // disableFormat must hold exactly one conversion, for an unsigned int: "%u" would write 15154,
    // "%X" 3B32. It is set after CopyProperty, so the preview's value is the last one written.
    sheet->SetPropW(QStringLiteral("DISABLEFLAG"), QString::asprintf(style.disableFormat, kPreviewDisableFlag));

    CSubFrame* frame = chart->AppendEmptyFrame(sheet);
    // The chart comes back without a pane here, so a non-null result does not promise that
    // PreviewFrame finds one.
    if (!frame)
        return chart;
    frame->SetRect(own);
    frame->CopyProperty(source);
    if (style.graphsBeforeGaps)
        frame->CopyGraph(source);
    frame->SetPropW(QStringLiteral("TOPGAP"), 15);
    frame->SetPropW(QStringLiteral("BOTTOMGAP"), 5);
    if (!style.graphsBeforeGaps)
        frame->CopyGraph(source);
    // The preview always shows its time axis; the other sides stay as copied.
    std::array<int, 4> sides = frame->GetAxisVisiblity();
    sides[3] = 1;
    frame->SetAxisVisiblity(sides);
    sheet->UpdateThis();
    if (source->GetXAxis() && frame->GetXAxis())
        frame->GetXAxis()->FollowXAxis(source->GetXAxis());
    sheet->UpdateAxis(nullptr);
    QString font;
    if (sourceChart && sourceChart->GetPropW(QStringLiteral("FONT"), font))
        chart->SetPropW(QStringLiteral("FONT"), font);
    return chart;
}
