/*
 * Builds and lays out the object tree of a chart: sheets own panes, axes, scroll bars and
 * requests, and panes own their axes and graphs. Ownership lies in unique_ptr lists, while the
 * property tree gets plain pointers to the same objects, so a child is taken out of the tree
 * before it is erased from its list. A change of size, data or panes runs through the sheet, which
 * divides its height among the panes, gives the X axes their data count, refreshes the graphs and
 * fits the Y ranges to the shown values. Indexed getters return null when out of range.
 */
#include "ChartBox/SheetObjects.h"
#include "ChartBox/ShChart.h"

#include "ChartBox/SheetAnalysis.h"

#include <QTimer>

#include <algorithm>
#include <numeric>

namespace {

// Pixels of an axis band: the X axis below a pane, a Y axis beside it.
constexpr int kXAxisHeight = 18;
constexpr int kYAxisWidth = 52;
constexpr int kToolBarHeight = 22;
constexpr int kPagerHeight = 18;
constexpr int kMaxRequests = 8;
// Limits both the scaling bars of a layout manager and the infos of one scaling bar; it has
// nothing to do with price bars.
constexpr int kMaxBars = 16;

// Rectangles come from texts: kept within a range where their sums cannot overflow.
constexpr int kMaxCoordinate = 1000000;

// Limits each edge by itself: 5000000 becomes 1000000. Edges in the wrong order stay as they are.
RECT Clamped(const RECT& rect)
{
    auto c = [](long v) { return int(std::clamp<long>(v, -kMaxCoordinate, kMaxCoordinate)); };
    return RECT{c(rect.left), c(rect.top), c(rect.right), c(rect.bottom)};
}

// A margin in pixels: negative texts count as 0 (margins are clamped at 0).
int Gap(const CPropertyObject& frame, const char* name)
{
    return std::clamp(frame.GetPropInt(QLatin1String(name)), 0, kMaxCoordinate);
}

// Needs exactly four whole numbers; any nonzero one counts as 1, so "1, 0,2,0" gives 1,0,1,0. The
// first part that is no number clears ok and ends the loop, and the flags then mean nothing.
std::array<int, 4> ParseSides(const QString& text, bool* ok)
{
    std::array<int, 4> flags{0, 0, 0, 0};
    const QStringList parts = text.split(QLatin1Char(','));
    *ok = parts.size() == 4;
    for (int i = 0; *ok && i < 4; ++i)
        flags[size_t(i)] = parts[i].trimmed().toInt(ok) ? 1 : 0;
    return flags;
}

} // namespace

// ---- requests and scroll bars

CChartRequest::CChartRequest() : CPropertyObject(QStringLiteral("REQUEST"))
{
    SetPropW(QStringLiteral("CODE"), QString());
    SetPropW(QStringLiteral("PERIODTYPE"), 4);
    SetPropW(QStringLiteral("PERIODVALUE"), 1);
    SetPropW(QStringLiteral("COUNT"), 200);
}

CSheetScrollBar::CSheetScrollBar() : CPropertyObject(QStringLiteral("SCROLLBAREX"))
{
    SetPropW(QStringLiteral("RECT"), RECT{0, 0, 0, 0});
}

// ---- panes

CSubFrame::CSubFrame(CSheet* sheet) : CPropertyObject(QStringLiteral("SUBFRAME")), m_pSheet(sheet)
{
    SetPropW(QStringLiteral("RECT"), RECT{0, 0, 0, 0});
    SetPropW(QStringLiteral("GRAPHBGCOLOR"), QStringLiteral("#ffffff"), kPropColor);
    SetPropW(QStringLiteral("BORDERCOLOR"), QStringLiteral("#808080"), kPropColor);
    SetPropW(QStringLiteral("TOPGAP"), 5);
    SetPropW(QStringLiteral("BOTTOMGAP"), 5);
    SetPropW(QStringLiteral("AXISVISIBLITY"), QStringLiteral("0,0,1,1"), kPropSides);
    SetPropW(QStringLiteral("DRAWGRAPHBORDER"), 1);
    m_pXAxis = std::make_unique<CXAxis>();
    m_yAxes.push_back(std::make_unique<CYAxis>());
    AppendProperty(m_pXAxis.get(), 1);
    AppendProperty(m_yAxes.front().get(), 1);
}

CSubFrame::~CSubFrame() = default;

CShChart* CSubFrame::GetChart() const
{
    return m_pSheet ? m_pSheet->GetChart() : nullptr;
}

// The one place that changes m_rect, keeping it equal to the RECT text. The text is written from
// the limited values, so reading it back gives the same rectangle.
void CSubFrame::SetRect(const RECT& given)
{
    const RECT rect = Clamped(given);
    m_rect = CRect(rect);
    // The property follows without coming back here.
    CPropertyNode* node = FindProperty(QStringLiteral("RECT"));
    if (node)
        node->SetValue(QStringLiteral("%1,%2,%3,%4").arg(rect.left).arg(rect.top).arg(rect.right).arg(rect.bottom));
}

// Takes the axis bands and gaps off the pane. With the default sides and gaps, a pane of
// 0,0,500,300 leaves 0,5,448,277. A pane too small for its bands gives an area of no size rather
// than a negative one.
CRect CSubFrame::GraphRect() const
{
    const std::array<int, 4> sides = GetAxisVisiblity();
    CRect area = m_rect;
    area.left += sides[0] ? kYAxisWidth : 0;
    area.top += (sides[1] ? kXAxisHeight : 0) + Gap(*this, "TOPGAP");
    area.right -= sides[2] ? kYAxisWidth : 0;
    area.bottom -= (sides[3] ? kXAxisHeight : 0) + Gap(*this, "BOTTOMGAP");
    if (area.right < area.left)
        area.right = area.left;
    if (area.bottom < area.top)
        area.bottom = area.top;
    return area;
}

CGraphBase* CSubFrame::GetGraph(int index) const
{
    return index >= 0 && index < int(m_graphs.size()) ? m_graphs[size_t(index)].get() : nullptr;
}

// A description without a name gives no graph. The trade kind needs its own class because it draws
// differently; the other kinds share the base class.
std::unique_ptr<CGraphBase> CSubFrame::CreateGraphByProp(const CChartPropData& prop, int, int)
{
    if (prop.m_strName.isEmpty())
        return nullptr;
    if (prop.m_nGraphKind == CGraphBase::kSysTrade)
        return std::make_unique<CGraphSysTrade>(this, prop);
    return std::make_unique<CGraphBase>(this, prop.m_nGraphKind, prop);
}

CGraphBase* CSubFrame::CreateGraphByProp(const CChartPropData* prop, int flag1, int flag2)
{
    // The caller owns the graph until it appends it (AppendGraph) or deletes it.
    return prop ? CreateGraphByProp(*prop, flag1, flag2).release() : nullptr;
}

// Takes ownership. The graph is told its pane and joins the list before Refresh(), so a refresh
// can already reach the pane. The returned pointer stays valid until the graph is removed.
CGraphBase* CSubFrame::AppendGraph(std::unique_ptr<CGraphBase> graph)
{
    if (!graph)
        return nullptr;
    graph->SetFrame(this);
    m_graphs.push_back(std::move(graph));
    CGraphBase* added = m_graphs.back().get();
    AppendProperty(added, 1);
    added->Refresh();
    return added;
}

// Takes over a graph made by the pointer form of CreateGraphByProp. A graph already held here is
// returned as it is, since a second unique_ptr would delete it twice. Only this pane's list is
// searched, so the pointer must not belong to another pane.
CGraphBase* CSubFrame::AppendGraph(CGraphBase* graph)
{
    if (!graph)
        return nullptr;
    for (const auto& held : m_graphs)
        if (held.get() == graph)
            return graph;
    return AppendGraph(std::unique_ptr<CGraphBase>(graph));
}

int CSubFrame::RemoveGraphAt(int index)
{
    if (index < 0 || index >= int(m_graphs.size()))
        return 0;
    // The property tree holds a plain pointer to the graph, so it must let go before erase()
    // destroys it.
    RemoveProperty(m_graphs[size_t(index)].get());
    m_graphs.erase(m_graphs.begin() + index);
    return 1;
}

int CSubFrame::RemoveGraph(CGraphBase* graph)
{
    for (int i = 0; i < int(m_graphs.size()); ++i)
        if (m_graphs[size_t(i)].get() == graph)
            return RemoveGraphAt(i);
    return 0;
}

// Replaces this pane's graphs with clones of the source's. The self check is essential: clearing
// the list first would destroy the graphs about to be copied.
void CSubFrame::CopyGraph(const CSubFrame* source)
{
    if (!source || source == this)
        return;
    while (!m_graphs.empty())
        RemoveGraphAt(int(m_graphs.size()) - 1);
    for (const auto& graph : source->m_graphs) {
        std::unique_ptr<CGraphBase> copy = graph->Clone(this);
        // The copy draws on this pane's own axes.
        copy->SetXAxis(nullptr);
        // Null stands for the pane's own axis. Without this the clone could still be scaled by an
        // axis of the source.
        copy->SetYAxis(nullptr);
        AppendGraph(std::move(copy));
    }
}

void CSubFrame::CopyProperty(const CSubFrame* source)
{
    if (!source || source == this)
        return;
    // CopyValuesFrom also brings the source's RECT, so the place of this pane is saved before and
    // put back after.
    const CRect keep = m_rect;
    CopyValuesFrom(*source);
    SetRect(keep);
    if (source->m_pXAxis)
        m_pXAxis->CopyScaleProp(source->m_pXAxis.get());
    // Missing Y axes are added until the source's fit; surplus ones here are kept. A source with
    // two axes turns a pane with one into a pane with two.
    for (size_t i = 0; i < source->m_yAxes.size(); ++i) {
        if (i >= m_yAxes.size()) {
            m_yAxes.push_back(std::make_unique<CYAxis>(source->m_yAxes[i]->GetName()));
            AppendProperty(m_yAxes.back().get(), 1);
        }
        m_yAxes[i]->CopyScaleProp(source->m_yAxes[i].get());
    }
    m_nCurYAxis = std::clamp(source->m_nCurYAxis, 0, int(m_yAxes.size()) - 1);
}

CYAxis* CSubFrame::GetYAxis() const
{
    return GetYAxis(m_nCurYAxis);
}

CYAxis* CSubFrame::GetYAxis(int index) const
{
    return index >= 0 && index < int(m_yAxes.size()) ? m_yAxes[size_t(index)].get() : nullptr;
}

// An index outside the list is ignored and the current axis stays.
void CSubFrame::SetCurYAxis(int index)
{
    if (index >= 0 && index < int(m_yAxes.size()))
        m_nCurYAxis = index;
}

void CSubFrame::AxisCleaning()
{
    // A graph whose axis went with its owner draws on this pane's own axes.
    for (const auto& graph : m_graphs) {
        // Axes are only compared by address, never read. The pane's own axes and those of the
        // sheet count as known; an axis of another pane does not.
        bool xKnown = !graph->GetXAxis() || graph->GetXAxis() == m_pXAxis.get();
        bool yKnown = false;
        if (m_pSheet) {
            for (int i = 0; i < m_pSheet->GetXAxisCnt(); ++i)
                xKnown = xKnown || graph->GetXAxis() == m_pSheet->GetXAxis(i);
            for (int i = 0; i < m_pSheet->GetYAxisCnt(); ++i)
                yKnown = yKnown || graph->GetYAxis() == m_pSheet->GetYAxis(i);
        }
        for (const auto& axis : m_yAxes)
            yKnown = yKnown || graph->GetYAxis() == axis.get();
        if (!xKnown)
            graph->SetXAxis(nullptr);
        if (!yKnown)
            graph->SetYAxis(nullptr);
    }
}

// The order is left, top, right, bottom. A text that does not parse falls back to right and
// bottom, the same as the constructor's default.
std::array<int, 4> CSubFrame::GetAxisVisiblity() const
{
    bool ok = false;
    std::array<int, 4> flags = ParseSides(GetPropText(QStringLiteral("AXISVISIBLITY")), &ok);
    return ok ? flags : std::array<int, 4>{0, 0, 1, 1};
}

void CSubFrame::SetAxisVisiblity(const std::array<int, 4>& flags)
{
    SetPropW(QStringLiteral("AXISVISIBLITY"),
             QStringLiteral("%1,%2,%3,%4").arg(flags[0] ? 1 : 0).arg(flags[1] ? 1 : 0).arg(flags[2] ? 1 : 0)
                 .arg(flags[3] ? 1 : 0));
}

// Returns 0 and leaves the property alone when the text is not four numbers. A good text is stored
// in normal form, as zeros and ones.
int CSubFrame::SetPropAxisVisiblity(const QString& text)
{
    bool ok = false;
    const std::array<int, 4> flags = ParseSides(text, &ok);
    if (!ok)
        return 0;
    SetAxisVisiblity(flags);
    return 1;
}

void CSubFrame::SetGraphBorderVisiblity(int visible)
{
    SetPropW(QStringLiteral("DRAWGRAPHBORDER"), visible ? 1 : 0);
}

void CSubFrame::IncRightSpan(CXAxis* axis, int difference)
{
    if (!axis)
        return;
    // An axis that showed its last position keeps showing the last one, margin included.
    auto grow = [difference](CXAxis& x, int span) {
        // Must be read before the margin changes: afterwards the item count may have grown and the
        // test would miss an axis that was at its end.
        const bool atEnd = x.GetLastShown() >= x.GetItemCount() - 1;
        x.SetRightSpan(span < 0 ? x.GetRightSpan() + difference : span);
        if (atEnd)
            x.SetLastShown(x.GetItemCount() - 1);
    };
    // -1 asks for the difference to be added. The pane's own axis then receives the finished
    // margin, so both end up equal even if they started apart.
    grow(*axis, -1);
    if (axis != m_pXAxis.get() && m_pXAxis)
        grow(*m_pXAxis, axis->GetRightSpan());
}

// Gaps and bands plus 10 pixels for the plot: 5 + 5 + 18 + 10 = 38 with the defaults.
int CSubFrame::GetMinHeight() const
{
    const std::array<int, 4> sides = GetAxisVisiblity();
    return Gap(*this, "TOPGAP") + Gap(*this, "BOTTOMGAP") +
           (sides[1] ? kXAxisHeight : 0) + (sides[3] ? kXAxisHeight : 0) + 10;
}

void CSubFrame::RecalcLayout()
{
    for (const auto& graph : m_graphs)
        graph->Refresh();
}

void CSubFrame::Invalidate()
{
    if (CShChart* chart = GetChart())
        chart->Invalidate();
}

void CSubFrame::OnPropertyChanged(const QString& name)
{
    if (name == QLatin1String("RECT")) {
        // A text that is no rectangle gives way to the pane's own.
        RECT rect;
        SetRect(GetPropRect(name, rect) ? rect : RECT(m_rect));
    }
}

// ---- sheets

CSheet::CSheet(CShChart* chart) : CPropertyObject(QStringLiteral("SHEET")), m_pChart(chart)
{
    SetPropW(QStringLiteral("RECT"), RECT{0, 0, 0, 0});
    SetPropW(QStringLiteral("BACKCOLOR"), QStringLiteral("#ffffff"), kPropColor);
    SetPropW(QStringLiteral("BORDERCOLOR"), QStringLiteral("#808080"), kPropColor);
    SetPropW(QStringLiteral("DISABLEFLAG"), QStringLiteral("0x0"));
    SetPropW(QStringLiteral("DEFDATA"), 0);
    m_xAxes.push_back(std::make_unique<CXAxis>());
    AppendProperty(m_xAxes.front().get(), 1);
    m_pAnalysis = std::make_unique<chartbox::CSheetAnalysis>(m_data);
}

CSheet::~CSheet() = default;

// Gathers many requests into one: the timer fires once when control returns to the event loop, and
// calls made while it is pending add nothing. The sheet owns the timer, so the callback cannot
// outlive the sheet it captures.
void CSheet::ScheduleRedraw()
{
    if (!m_pRedraw) {
        m_pRedraw = std::make_unique<QTimer>();
        m_pRedraw->setSingleShot(true);
        m_pRedraw->setInterval(0);
        QObject::connect(m_pRedraw.get(), &QTimer::timeout, m_pRedraw.get(), [this] {
            UpdateAxis(nullptr);
            Invalidate();
        });
    }
    if (!m_pRedraw->isActive())
        m_pRedraw->start();
}

// Unlike a pane's SetRect, this also lays out the panes again.
void CSheet::SetRect(const RECT& given)
{
    const RECT rect = Clamped(given);
    m_rect = CRect(rect);
    if (CPropertyNode* node = FindProperty(QStringLiteral("RECT")))
        node->SetValue(QStringLiteral("%1,%2,%3,%4").arg(rect.left).arg(rect.top).arg(rect.right).arg(rect.bottom));
    UpdateThis();
}

CSubFrame* CSheet::GetFrame(int index) const
{
    return index >= 0 && index < int(m_frames.size()) ? m_frames[size_t(index)].get() : nullptr;
}

int CSheet::IndexOfFrame(const CSubFrame* frame) const
{
    for (int i = 0; i < int(m_frames.size()); ++i)
        if (m_frames[size_t(i)].get() == frame)
            return i;
    return -1;
}

CXAxis* CSheet::GetXAxis(int index) const
{
    return index >= 0 && index < int(m_xAxes.size()) ? m_xAxes[size_t(index)].get() : nullptr;
}

CYAxis* CSheet::GetYAxis(int index) const
{
    return index >= 0 && index < int(m_yAxes.size()) ? m_yAxes[size_t(index)].get() : nullptr;
}

CChartRequest* CSheet::GetRequest(int index) const
{
    return index >= 0 && index < int(m_requests.size()) ? m_requests[size_t(index)].get() : nullptr;
}

QString CSheet::GetBgColorName() const
{
    return GetPropText(QStringLiteral("BACKCOLOR"), QStringLiteral("#ffffff"));
}

unsigned CSheet::GetDisableFlag() const
{
    return ParseFlagText(GetPropText(QStringLiteral("DISABLEFLAG")));
}

CSubFrame* CSheet::AppendFrame()
{
    m_frames.push_back(std::make_unique<CSubFrame>(this));
    CSubFrame* frame = m_frames.back().get();
    // Panes come after the sheet's other children that are panes, before requests.
    int position = GetPropertyCnt();
    for (int i = 0; i < GetPropertyCnt(); ++i)
        if (GetPropertyAt(i)->GetName() == QLatin1String("SUBFRAME"))
            position = i + 1;
    // The frame joins m_frames above and the tree here, both before UpdateThis. It still has no
    // height at that point, which is how the layout recognises a new pane.
    InsertProperty(position, frame);
    frame->GetXAxis()->SetDataCount(m_data.GetCount());
    UpdateThis();
    return frame;
}

// The name gets its prefix only when it lacks one: " month" becomes XAXISMONTH, and "xaxis2"
// becomes XAXIS2.
CXAxis* CSheet::AppendXAxis(const QString& kind)
{
    const QString upper = kind.trimmed().toUpper();
    m_xAxes.push_back(std::make_unique<CXAxis>(upper.startsWith(QLatin1String("XAXIS")) ? upper
                                                                                       : QStringLiteral("XAXIS") + upper));
    CXAxis* axis = m_xAxes.back().get();
    axis->SetDataCount(m_data.GetCount());
    AppendProperty(axis, 1);
    return axis;
}

CYAxis* CSheet::AppendYAxis()
{
    m_yAxes.push_back(std::make_unique<CYAxis>());
    AppendProperty(m_yAxes.back().get(), 1);
    return m_yAxes.back().get();
}

CSheetScrollBar* CSheet::AppendScrollBar()
{
    m_scrollBars.push_back(std::make_unique<CSheetScrollBar>());
    AppendProperty(m_scrollBars.back().get(), 1);
    return m_scrollBars.back().get();
}

// Returns null once the sheet holds kMaxRequests requests, so callers must check unless they know
// there is room.
CChartRequest* CSheet::AppendEmptyInterface()
{
    if (int(m_requests.size()) >= kMaxRequests)
        return nullptr;
    m_requests.push_back(std::make_unique<CChartRequest>());
    AppendProperty(m_requests.back().get(), 1);
    return m_requests.back().get();
}

// Keeps the sheet's own place and lays the panes out again through SetRect. Axis settings are
// copied pairwise as far as both sheets have axes; none are added.
void CSheet::CopyProperty(const CSheet* source)
{
    if (!source || source == this)
        return;
    const CRect keep = m_rect;
    CopyValuesFrom(*source);
    SetRect(keep);
    for (size_t i = 0; i < source->m_xAxes.size() && i < m_xAxes.size(); ++i)
        m_xAxes[i]->CopyScaleProp(source->m_xAxes[i].get());
}

void CSheet::CopyInterface(const CSheet* source)
{
    if (!source || source == this)
        return;
    while (!m_requests.empty())
        DeleteRequest(int(m_requests.size()) - 1);
    // The list was just emptied and the source is held to the same limit, so the append does not
    // return null here.
    for (const auto& request : source->m_requests)
        AppendEmptyInterface()->CopyValuesFrom(*request);
    SetData(source->m_data);
}

void CSheet::CopyData(const CDataSet* data)
{
    if (data)
        SetData(*data);
}

// The axes are updated twice because each side needs the other: graphs refresh against axes that
// know the new bar count, and the value ranges then have to follow the refreshed values.
void CSheet::SetData(const CDataSet& data)
{
    m_data = data;
    UpdateAxis(nullptr);
    for (const auto& frame : m_frames)
        frame->RecalcLayout();
    UpdateAxis(nullptr);
}

void CSheet::UpdateThis()
{
    const CShChart* chart = m_pChart;
    CRect area = m_rect;
    // The tool bar and pager strips come off the sheet's height. min and max stop the area from
    // turning inside out when the sheet is lower than the strips.
    if (chart && chart->IsToolBarShown())
        area.top = std::min(area.bottom, area.top + kToolBarHeight);
    if (chart && chart->IsPagerShown())
        area.bottom = std::max(area.top, area.bottom - kPagerHeight);
    const int count = int(m_frames.size());
    if (count > 0) {
        // Heights keep their proportions; a new pane (no height yet) gets the average.
        std::vector<int> weights;
        int known = 0, sum = 0;
        for (const auto& frame : m_frames) {
            const int h = frame->GetRect().Height();
            weights.push_back(h);
            if (h > 0) {
                ++known;
                sum += h;
            }
        }
        // Existing heights of 100 and 200 give a new pane 150. When no pane has a height yet, the
        // weights are all 1 and the panes share equally.
        const int average = known ? std::max(1, sum / known) : 1;
        for (int& w : weights)
            if (w <= 0)
                w = average;
        const long long total = std::accumulate(weights.begin(), weights.end(), 0LL);
        const int height = area.Height();
        int top = area.top;
        long long acc = 0;
        for (int i = 0; i < count; ++i) {
            acc += weights[size_t(i)];
            // Edges come from the running sum, so rounding does not pile up. Weights 100, 200, 150
            // in a height of 300 give edges 66, 200 and 300. The last pane takes the area's
            // bottom, which leaves no gap. acc is 64 bit, so the product does not overflow.
            const int bottom = i == count - 1 ? area.bottom : area.top + int(height * acc / total);
            m_frames[size_t(i)]->SetRect(RECT{area.left, top, area.right, bottom});
            top = bottom;
        }
    }
    UpdateAxis(nullptr);
    for (const auto& frame : m_frames)
        frame->RecalcLayout();
}

// An axis limits only whose data count is set, null meaning the sheet's and the panes' axes; the
// value ranges are worked out again in either case. Counts go first because the ranges depend on
// which bars are shown.
void CSheet::UpdateAxis(CXAxis* axis)
{
    const int count = m_data.GetCount();
    auto update = [&](CXAxis* x) {
        if (x)
            x->SetDataCount(count);
    };
    if (axis) {
        update(axis);
    } else {
        for (const auto& x : m_xAxes)
            update(x.get());
        for (const auto& frame : m_frames)
            update(frame->GetXAxis());
    }
    // Value ranges follow what the graphs show.
    for (const auto& frame : m_frames) {
        for (int a = 0; a < frame->GetYAxisCnt(); ++a) {
            CYAxis* y = frame->GetYAxis(a);
            bool any = false;
            double low = 0, high = 0;
            for (int g = 0; g < frame->GetGraphCnt(); ++g) {
                CGraphBase* graph = frame->GetGraph(g);
                // Only graphs bound to this very axis widen its range, so two axes in one pane
                // scale independently.
                if (graph->GetYAxis() != y)
                    continue;
                const CXAxis* x = graph->GetXAxis();
                double l = 0, h = 0;
                if (x && graph->ValueRange(x->GetFirstShown(), x->GetLastShown(), l, h)) {
                    low = any ? std::min(low, l) : l;
                    high = any ? std::max(high, h) : h;
                    any = true;
                }
            }
            // An axis whose graphs show no values keeps its previous range.
            if (any) {
                // A flat series would give a range of no extent; 50 becomes 49 to 51, with the
                // line in the middle.
                if (high == low) {
                    high += 1;
                    low -= 1;
                }
                y->SetAutoRange(low, high);
            }
        }
    }
}

void CSheet::Invalidate()
{
    if (m_pChart)
        m_pChart->Invalidate();
}

// The last pane cannot be closed, so the call returns 0 for it as for an unknown pane. On success
// the pane is destroyed, the caller's pointer is dead, and the others grow into its space.
int CSheet::ProcessCloseFrame(CSubFrame* frame)
{
    const int index = IndexOfFrame(frame);
    if (index < 0 || m_frames.size() <= 1)
        return 0;
    RemoveProperty(frame);
    m_frames.erase(m_frames.begin() + index);
    UpdateThis();
    return 1;
}

// Panes are searched until one holds the graph. The ranges are then fitted again, since the
// deleted graph may have set the highest or lowest value.
int CSheet::ProcessDeleteGraph(CGraphBase* graph)
{
    for (const auto& frame : m_frames)
        if (frame->RemoveGraph(graph)) {
            UpdateAxis(nullptr);
            return 1;
        }
    return 0;
}

int CSheet::DeleteScrollBar(int index)
{
    if (index < 0 || index >= int(m_scrollBars.size()))
        return 0;
    RemoveProperty(m_scrollBars[size_t(index)].get());
    m_scrollBars.erase(m_scrollBars.begin() + index);
    return 1;
}

int CSheet::DeleteRequest(int index)
{
    if (index < 0 || index >= int(m_requests.size()))
        return 0;
    RemoveProperty(m_requests[size_t(index)].get());
    m_requests.erase(m_requests.begin() + index);
    return 1;
}

// Fills the sheet with 120 made-up bars. The first opens at 10000 and closes at 9920, with its
// high at 10060 and its low at 9860; seven bars together rise by 280.
void CSheet::LoadDefData()
{
    CDataSet data;
    data.m_strCode = QStringLiteral("DEFAULT");
    double price = 10000;
    int y = 2024, m = 1, d = 2;
    for (int i = 0; i < 120; ++i) {
        // A gentle rise with a swing, so every graph kind has something to show.
        const double open = price;
        const double close = price + ((i % 7) - 2) * 40.0;
        ChartBar bar;
        // The date is one number in the form yyyymmdd: the first bar gives 20240102.
        bar.date = qint64(y) * 10000 + m * 100 + d;
        bar.open = open;
        bar.close = close;
        bar.high = std::max(open, close) + 60;
        bar.low = std::min(open, close) - 60;
        bar.volume = 1000 + (i % 10) * 150;
        data.m_bars << bar;
        price = close;
        // Months end at day 28, so the dates are valid in any month without a calendar.
        if (++d > 28) {
            d = 1;
            if (++m > 12) {
                m = 1;
                ++y;
            }
        }
    }
    SetData(data);
}

// Panes first detach their graphs from axes that are gone; then sheet axes that no graph uses are
// removed. Only unused axes are erased, so no graph is left pointing at one.
void CSheet::AxisCleaning()
{
    for (const auto& frame : m_frames)
        frame->AxisCleaning();
    auto used = [&](const CPropertyObject* axis) {
        for (const auto& frame : m_frames)
            for (int g = 0; g < frame->GetGraphCnt(); ++g) {
                const CGraphBase* graph = frame->GetGraph(g);
                if (graph->GetXAxis() == axis || graph->GetYAxis() == axis)
                    return true;
            }
        return false;
    };
    // Runs backwards so that an erase does not shift indices still to come. It stops at 1: with
    // three axes it visits 2 and 1 and keeps the first. The Y loop goes down to 0.
    for (size_t i = m_xAxes.size(); i-- > 1;)
        if (!used(m_xAxes[i].get())) {
            RemoveProperty(m_xAxes[i].get());
            m_xAxes.erase(m_xAxes.begin() + long(i));
        }
    for (size_t i = m_yAxes.size(); i-- > 0;)
        if (!used(m_yAxes[i].get())) {
            RemoveProperty(m_yAxes[i].get());
            m_yAxes.erase(m_yAxes.begin() + long(i));
        }
}

// Sets the margin outright, where CSubFrame::IncRightSpan adds to it.
void CSheet::SetXAxisSpan(CXAxis* axis, int, int span)
{
    if (!axis)
        return;
    axis->SetRightSpan(span);
}

void CSheet::OnPropertyChanged(const QString& name)
{
    if (name == QLatin1String("RECT")) {
        // A text that is no rectangle gives way to the sheet's own.
        RECT rect;
        SetRect(GetPropRect(name, rect) ? rect : RECT(m_rect));
    }
}

// ---- layout manager

CObjScalingBar::CObjScalingBar() : CPropertyObject(QStringLiteral("SCALINGBAR"))
{
    SetPropW(QStringLiteral("RECT"), RECT{0, 0, 0, 0});
}

CObjScalingBar::~CObjScalingBar() = default;

// Returns null when the bar already holds kMaxBars infos. A new info has an empty target and a
// scale of 100.
CPropertyObject* CObjScalingBar::AppendEmptyInfo()
{
    if (int(m_infos.size()) >= kMaxBars)
        return nullptr;
    auto info = std::make_unique<CPropertyObject>(QStringLiteral("SCALINGINFO"));
    info->SetPropW(QStringLiteral("TARGET"), QString());
    info->SetPropW(QStringLiteral("SCALE"), 100);
    m_infos.push_back(std::move(info));
    AppendProperty(m_infos.back().get(), 1);
    return m_infos.back().get();
}

CLayoutMgr::CLayoutMgr() : CPropertyObject(QStringLiteral("LAYOUTMGR")) {}

CLayoutMgr::~CLayoutMgr() = default;

// The manager owns the bar; the caller gets a plain pointer, or null at the limit, and must not
// delete it.
CObjScalingBar* CLayoutMgr::AppendEmptyBar()
{
    if (int(m_bars.size()) >= kMaxBars)
        return nullptr;
    m_bars.push_back(std::make_unique<CObjScalingBar>());
    AppendProperty(m_bars.back().get(), 1);
    return m_bars.back().get();
}

// Bars behind the deleted one move down by one, so indices held by a caller have to be looked up
// again.
int CLayoutMgr::DeleteBar(int index)
{
    if (index < 0 || index >= int(m_bars.size()))
        return 0;
    RemoveProperty(m_bars[size_t(index)].get());
    m_bars.erase(m_bars.begin() + index);
    return 1;
}

CObjScalingBar* CLayoutMgr::GetBar(int index) const
{
    return index >= 0 && index < int(m_bars.size()) ? m_bars[size_t(index)].get() : nullptr;
}
