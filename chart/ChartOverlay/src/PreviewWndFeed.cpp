// The data an owner feeds the preview (bars, series, labels, the bulk copy of a store) and
// the view and data state that follows it.

#include "ChartOverlay/PreviewWnd.h"


#include "ChartKernel/PacketMemory.h"
#include "ChartKernel/TimeValues.h"
#include "ChartPaint/BasicBlock.h"
#include "ChartPaint/BlockChain.h"

#include <QGuiApplication>

namespace {

// Kinds of the chart objects ProcessQuery copies rows into.
constexpr int kCompareObject = OBJECT_KIND_COMPARE;
constexpr int kMarketObject = OBJECT_KIND_MARKET;

// The wait cursor while a compared series is copied.
class WaitCursor {
public:
    // Qt stacks override cursors, so each one set needs one restore. The destructor gives it on
    // every way out, and copying is barred because a copy would restore twice.
    WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

} // namespace

void CPreviewWnd::AddBasicPacket(const tagPacketCoreData& bar)
{
    if (m_pBlock)
        m_pBlock->AddPacket(0, bar);
}

void CPreviewWnd::InsertBasicPacket(const tagPacketCoreData& bar, int index)
{
    // The pane takes the index before the bar, the reverse of this method's order.
    if (m_pBlock)
        m_pBlock->InsertPacket(0, index, bar);
}

void CPreviewWnd::AddPacket(int store, const tagPacketCoreData& bar)
{
    if (m_pBlock)
        m_pBlock->AddPacket(store, bar);
}

void CPreviewWnd::AddPacket(int store, double value, int grow)
{
    // A single value goes to the close column only. A store that does not exist is passed over.
    if (CPacketMemory* packet = m_pBlock ? m_pBlock->GetPacket(store) : nullptr)
        packet->Add(PDT_CLOSE, value, grow);
}

void CPreviewWnd::AddPacket(int block, int object, int column, double value, int grow)
{
    if (m_pBlock)
        m_pBlock->AddObjPacketData(block, object, ENPacketDataType(column), value, grow);
}

void CPreviewWnd::InsertPacket(int block, int object, int column, double value, int index, int grow)
{
    // The pane wants the index before the value, so the two change places here.
    if (m_pBlock)
        m_pBlock->InsertObjPacketData(block, object, ENPacketDataType(column), index, value, grow);
}

int CPreviewWnd::AddUserDataBasic(int block, int object, int element, const tagPacketCoreData& bar, int reverse,
                                  int at, int adjust)
{
    if (m_pBlock)
        m_pBlock->AddUserDataBasic(block, object, element, bar, reverse, at, adjust);
    // The result is 1 with or without a pane.
    return 1;
}

int CPreviewWnd::AddUserDataBasic(const QString& name, int element, const tagPacketCoreData& bar, int reverse, int at,
                                  int adjust)
{
    if (m_pBlock)
        m_pBlock->AddUserDataBasic(name, element, bar, reverse, at, adjust);
    return 1;
}

int CPreviewWnd::AddUserDataPrcBasic(const tagPacketCoreData& bar, int reverse, int position, int, int)
{
    // Only reverse 1 uses the position; otherwise the bar is appended to store 0. The last two
    // arguments are not used.
    if (!m_pBlock)
        return 0;
    if (reverse == 1)
        m_pBlock->AddPacketReverse(0, bar, position);
    else
        m_pBlock->AddPacket(0, bar);
    return 1;
}

// Feeds the last price row once more, by the same route as a new row. An empty price store has
// nothing to repeat and gives 0.
int CPreviewWnd::AddUserSameDataPrcBasic(int reverse, int position, int a, int b)
{
    const CPacketMemory* prices = m_pBlock ? m_pBlock->GetPacket(0) : nullptr;
    if (!prices || prices->GetPacketSize() < 1)
        return 0;
    return AddUserDataPrcBasic(prices->GetLastBasic(), reverse, position, a, b);
}

// Copies the rows of data into the price store (mode 1 and below) or into a chart object, found by
// name in mode 2 and by formula name in mode 3. Returns the number of rows taken, or -1 when there
// is no chart, no data or no fitting object.
int CPreviewWnd::ProcessQuery(const QString& objectName, const QString& formulaName, int, int mode,
                              const CPacketMemory* data, int)
{
    if (!m_pChain || !data)
        return -1;
    CBasicBlock& pane = *m_pBlock;
    const bool basic = mode <= 1;
    int kind = -1;
    int block = -1;
    int object = -1;
    if (mode == 2)
        kind = pane.FindChartObj(objectName, -1, block, object);
    else if (mode == 3)
        kind = pane.FindFmChartObj(formulaName, block, object);
    if (!basic) {
        // Only a compared series or market data takes the rows; anything else is left as
        // it is, so that a wrong name or mode empties nothing.
        if ((kind != kCompareObject && kind != kMarketObject) || block < 0 || object < 0)
            return -1;
        // The object is emptied only after the checks above, and the new rows replace its old
        // ones.
        pane.ClearBlockData(-1, block, object, 0);
    }

    const int rows = data->GetPacketSize(PDT_CLOSE);
    // Starts at the full count and loses one for each row skipped: 100 rows with 20 older than the
    // first price bar give 80.
    int copied = rows;
    const CPacketMemory* prices = pane.GetPacket(0);
    // Rows older than the first price bar have no bar to stand on, so this time is the lower limit
    // for object rows.
    const double first = prices ? prices->GetFirstValue(PDT_DATETIME) : CHART_EMPTY_VALUE;
    const bool tick = m_nPacketPeriodType == PPT_TICK;
    int lastKey = 0;
    bool hasLastKey = false;
    int insertAt = 0;
    for (int i = 0; i < rows; ++i) {
        tagPacketCoreData row = data->GetBasic(i);
        if (basic) {
            // A change of day (intraday) or of year (daily and longer) is recorded at its bar.
            const int key = m_nPacketPeriodType < PPT_DAY ? GetYearMonthDay(row.dDateTime) : GetYear(row.dDateTime);
            // Only a rising key counts. With daily rows from 2015, 2015 and 2016 and an empty
            // list, the third row records 2015 at position 0 and then 2016. The entry is made
            // before the row itself is added.
            if (hasLastKey && key > lastKey) {
                if (pane.GetDateChangeSize() == 0)
                    pane.AddDateChangeInfo(0, lastKey);
                pane.AddDateChangeInfo(-1, key);
            }
            lastKey = key;
            hasLastKey = true;
            // A tick has one price, so the close fills the other four value fields.
            if (tick)
                row.dOpen = row.dHigh = row.dLow = row.dVolume = row.dClose;
            if (mode == 0)
                pane.AddPacket(0, row);
            else if (mode == 1 || mode == -1)
                pane.InsertPacket(0, insertAt++, row);
        } else if (kind == kCompareObject) {
            // Compared ticks are taken whatever their time; market rows below must pass the time
            // test even for ticks.
            if (tick || row.dDateTime >= first)
                pane.AddObjPacketData(block, object, row);
            else
                --copied;
        } else if (row.dDateTime >= first) {
            pane.AddMarketDataBasic(block, object, -1, row, 0, -1, 0);
        } else {
            --copied;
        }
    }

    if (basic) {
        // The present view size is handed back so that new rows do not change the zoom. Redraw is
        // 0 because the chart is drawn once at the end.
        const int view = pane.GetPacketViewSize();
        InitDataStatus(0, view, view, 0);
    } else if (kind == kCompareObject) {
        WaitCursor wait;
        const bool intraday = m_nPacketPeriodType >= PPT_SECOND && m_nPacketPeriodType <= PPT_HOUR;
        // Only an object found by name, in an intraday period and with rows, gets a new timer
        // stamp. The price store supplies it when more than one row was copied; otherwise it is
        // the time of the last row fed.
        if (mode == 2 && intraday && rows > 0) {
            const double stamp = copied > 1 && prices ? prices->GetLastPrevValue(PDT_DATETIME)
                                                      : data->GetBasic(rows - 1).dDateTime;
            pane.SetObjLogicNewTimerDT(block, object, stamp);
        }
    } else {
        // Runs once all rows are in, since it works on the object's whole date list.
        pane.AdjustDTList(block, object, 1);
    }
    m_pChain->DrawBlockChain(ENDataParsingType(0));
    return copied;
}

void CPreviewWnd::ClearAllChartData(int redraw)
{
    if (!m_pBlock)
        return;
    m_pBlock->ClearAllBlockData(1, 0);
    RedrawIf(redraw);
}

void CPreviewWnd::ClearChartObjData(long block, int object, int c, int redraw)
{
    if (!m_pBlock)
        return;
    m_pBlock->ClearBlockData(int(block), object, c, 1);
    RedrawIf(redraw);
}

void CPreviewWnd::ClearUserDataPacket(const QString& name)
{
    if (m_pBlock)
        m_pBlock->ClearUserDataPacket(name);
}

int CPreviewWnd::AddUserXDTString(const QString& label, int front)
{
    // The label calls return -1 when there is no pane.
    return m_pBlock ? m_pBlock->AddUserXDTString(label, front) : -1;
}

int CPreviewWnd::AddUserYDTString(const QString& label, int front)
{
    return m_pBlock ? m_pBlock->AddUserYDTString(label, front) : -1;
}

int CPreviewWnd::GetUserXDTString(const QString& label)
{
    return m_pBlock ? m_pBlock->GetUserXDTString(label) : -1;
}

int CPreviewWnd::UpdateUserXDTString(const QString& label, int index)
{
    return m_pBlock ? m_pBlock->UpdateUserXDTString(label, index) : -1;
}

int CPreviewWnd::AddUserSameXDTString()
{
    const int count = m_pBlock ? m_pBlock->GetUserXDTCount() : 0;
    // Needs at least two labels. With three, the one at index 2 is added again at the end; with
    // one or none the result is -1.
    if (count - 1 <= 0)
        return -1;
    return m_pBlock->AddUserXDTString(m_pBlock->GetUserXDTString(count - 1), 0);
}

// Brings view and calculations up to date after the data changed. Parsing 0 sizes the view, 1 and
// 4 recalculate, 2 reloads first, and 3 resets the analysis lists first; other values only mark
// the title as changed. It draws only when redraw is 1.
void CPreviewWnd::InitDataStatus(int parsing, int viewSize, int b, int redraw)
{
    if (!m_pChain)
        return;
    CBlockChain& chain = *m_pChain;
    CBasicBlock& pane = *m_pBlock;
    const int kind = pane.GetObjPriceType();
    const int period = m_nPacketPeriodType;
    const auto showAll = [&](int store, int view) {
        const int size = StoreSize(store);
        chain.InitPacketSize(size, 0);
        // The view never exceeds the store: with 120 rows, a request for 200 becomes 120 and one
        // for 60 stays. Kinds 15 and 18 take the whole store. A request of -1 passes through
        // unchanged unless the kind is one of those two.
        if (view > size || kind == 15 || kind == 18)
            view = size;
        pane.SetPacketViewSize(view);
        chain.OnZoomChange(2, view, -1, 0, 0);
    };
    // The common step of a reload (2) and of the tools' new indexes (3).
    const auto recalculate = [&] {
        // Special charts skip the running calculation; kind 12 has its own, which is given an
        // empty row because no new bar comes with this step.
        if (!pane.IsAnalysisChart()) {
            pane.CalculateReal(ENDataParsingType(parsing), b, 0);
            pane.CalculateEventReal(ENDataParsingType(parsing), 0);
        }
        if (pane.GetCalcPriceKind() == 12) {
            tagPacketCoreData empty;
            pane.CalculateNPReal(ENDataParsingType(parsing), empty, 0);
        }
    };
    switch (parsing) {
    case 0: {
        // Either the chart's own status or the one kept for this period is enough.
        const bool all = chain.IsShowAllStatus() == 1 || GetPeriodShowAllStatus(period) == 1;
        showAll(0, all ? -1 : viewSize);
        // Runs after store 0 so that store 7's size is the one left in force for special charts
        // with bars of their own.
        if (pane.IsAnalysisChart() && kind != 15 && kind != 18 && kind != 24)
            showAll(7, StoreSize(7));
        break;
    }
    case 1:
    case 4:
        // The argument b plays no part here: a fixed 1 is passed instead.
        if (!pane.IsAnalysisChart())
            pane.CalculateReal(ENDataParsingType(parsing), 1, 0);
        break;
    case 2:
        // The reload comes before the view test, which looks at the pane as the reload left it.
        chain.ReloadPacketData(0, b, 1);
        // With no usable view size, the chart falls back to showing all of store 0, and both
        // show-all flags are set to match.
        if (pane.GetPacketViewSize() <= 0) {
            pane.SetPacketViewSize(StoreSize(0));
            chain.SetShowAllStatus(1);
            pane.SetFullSizeStatus(1);
        }
        recalculate();
        break;
    case 3:
        // The lists are reset before the calculation that fills in the new indexes.
        pane.ReSetANALLists(1);
        recalculate();
        break;
    default:
        break;
    }
    pane.SetRealPacketTitleChg(1);
    if (redraw == 1)
        chain.DrawBlockChain(ENDataParsingType(parsing));
}

int CPreviewWnd::GetPacketViewSize()
{
    return m_pBlock ? m_pBlock->GetPacketViewSize() : 0;
}

void CPreviewWnd::SetPacketViewSize(int size)
{
    if (m_pBlock)
        m_pBlock->SetPacketViewSize(size);
}

int CPreviewWnd::GetPacketTotSize()
{
    if (!m_pBlock)
        return 0;
    // For a special chart the count is taken from the close column of the price store rather than
    // from the pane's default total.
    return m_pBlock->IsAnalysisChart() ? m_pBlock->GetPacketTotSize(0, PDT_CLOSE) : m_pBlock->GetPacketTotSize();
}

int CPreviewWnd::GetPacketIndex(int, int column, double value)
{
    // The search always runs over the price data.
    return m_pBlock ? m_pBlock->GetPacketIndex(0, ENPacketDataType(column), value) : -1;
}

int CPreviewWnd::ChangeViewSize(int n)
{
    if (!m_pChain)
        return 0;
    // A negative n asks for every bar: with a total of 300, -1 becomes 300 before all three steps.
    if (n < 0)
        n = m_pBlock->GetPacketTotSize();
    // The zoom comes first, then the view size is set outright, and the bar width is worked out
    // last from the same n.
    DoZoomChange(2, n, 1);
    m_pBlock->SetPacketViewSize(n);
    CalcEquiXWidthSize(n);
    return 0;
}

void CPreviewWnd::DoZoomChange(int zoomType, int a, int b)
{
    if (m_pChain)
        m_pChain->OnZoomChange(zoomType, a, -1, b, 1);
}

void CPreviewWnd::CalcEquiXWidthSize(int n)
{
    if (m_pChain)
        m_pChain->CalcEquiXWidthSize(n);
}

int CPreviewWnd::IsDataShowAll()
{
    return m_pChain && m_pChain->IsShowAllStatus() == 1 ? 1 : 0;
}

void CPreviewWnd::SetShowAllStatus(int status)
{
    if (!m_pChain)
        return;
    // The period's slot keeps the pane's status from before the change, so it must be read before
    // SetFullSizeStatus. A period outside the array saves nothing.
    if (m_nPacketPeriodType >= 0 && m_nPacketPeriodType < int(m_arShowAllStatus.size()))
        m_arShowAllStatus[size_t(m_nPacketPeriodType)] = m_pBlock->IsFullSizeStatus();
    m_pChain->SetShowAllStatus(status);
    m_pBlock->SetFullSizeStatus(status);
}

int CPreviewWnd::GetPeriodShowAllStatus(int periodType) const
{
    // A period outside the array counts as not showing all.
    return periodType >= 0 && periodType < int(m_arShowAllStatus.size()) ? m_arShowAllStatus[size_t(periodType)] : 0;
}
