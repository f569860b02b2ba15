// Aligning compared, market and user series with the main series: each series keeps its own
// date list, and drawing by bar position needs row i of every series on the main row i.
#include "DrawBlock.h"

#include "LeadingNumber.h"
#include "PaneLog.h"

#include "ChartDataStore/ObjectIndex.h"
#include "ChartKernel/MarketCodes.h"
#include "ChartKernel/PacketMemory.h"
#include "ChartPaint/BasicBlock.h"

#include <climits>
#include <cmath>
#include <map>
#include <set>

namespace {

// Each inner loop of a walk may take this many steps beyond the main row count.
constexpr int LOOP_GUARD_MARGIN = 1000;

// The key a date is compared by: with month keys YYYYMM (a half rounds up), else the date.
double DateKey(double date, bool monthKeys)
{
    // The empty value is passed through before the month rounding, so that a key can be tested for
    // it just like a date.
    if (date == CHART_EMPTY_VALUE)
        return CHART_EMPTY_VALUE;
    // 20240131 gives floor(202401.31 + 0.5) = 202401. A day part goes no higher than 31, so the
    // rounding does not lift a date into the next month.
    return monthKeys ? std::floor(date / 100.0 + 0.5) : date;
}

// A null series reads as empty. The walks below take an empty date as the end of a series and read
// rows past the last one in that expectation.
double DateAt(const CPacketMemory* rows, int index)
{
    return rows ? rows->GetValue(PDT_DATETIME, index) : CHART_EMPTY_VALUE;
}

tagPacketCoreData RowOf(double date, double price, double volume, double extra)
{
    tagPacketCoreData row;
    row.dDateTime = date;
    // The four prices are the same here; callers that want only a close pass the empty value and
    // set dClose afterwards.
    row.dOpen = row.dHigh = row.dLow = row.dClose = price;
    row.dVolume = volume;
    row.dExtra = extra;
    return row;
}

// Null for a null object, for an object without elements and for an element without rows, so
// callers need just the one test.
CPacketMemory* FirstElementRows(const CObjectIndex* obj)
{
    const CObjectElement* element = obj ? obj->GetObjElement(0) : nullptr;
    return element ? element->GetElementPacket() : nullptr;
}

// The first row from `from` (below end) whose key reaches target while the key before it
// (for the first row: before) lies below target, or whose date is empty; overrun when the
// scan took more than bound steps.
int ScanToKey(const CPacketMemory* rows, int from, int end, double target, double before, bool monthKeys, int bound,
              bool& overrun)
{
    // With keys 3, 5, 9, target 7 and before 6, the rows 0 and 1 lie below the target and row 2 is
    // the answer, as 9 reaches 7 and 5 does not. Without a hit the result is end; on an overrun it
    // is the row where the scan stopped.
    int steps = 0;
    int row = from;
    for (; row < end; ++row) {
        const double date = DateAt(rows, row);
        const double key = DateKey(date, monthKeys);
        if (date == CHART_EMPTY_VALUE || (key >= target && before < target))
            break;
        before = key;
        if (++steps > bound) {
            overrun = true;
            break;
        }
    }
    return row;
}

// The main series and the compared item's first element a compare pass walks; false
// (logged) when either is missing.
bool ComparedWalkSeries(const CBasicBlock* pane, const CObjectIndex* obj, CPacketMemory*& main, CPacketMemory*& other,
                        const char* operation)
{
    // Both pointers are written even when the result is false, so a caller must not use them
    // before testing it.
    main = pane ? pane->GetPacket(0) : nullptr;
    other = FirstElementRows(obj);
    if (!main || !other)
        qCWarning(lcChartPane) << operation << "without the main series or the compared element";
    return main && other;
}

bool IsCompareMarket(const CObjectIndex& obj)
{
    // Compared items whose market is "8" do not count here; AdjustDTList takes them along the
    // element path with the market and user series.
    return obj.GetObjectKindType() == OBJECT_KIND_COMPARE && obj.GetObjCompMarket() != QStringLiteral("8");
}

} // namespace

// The cursor pair of a walk over the main series (i) and another series (k).
struct CDrawBlock::AlignmentWalk {
    // atStart holds until the first Advance. Loops that move i or k directly leave it true, so a
    // run of rows inserted ahead of the first common date is still treated as the start, where no
    // earlier price exists.
    int i = 0;
    int k = 0;
    bool atStart = true;
    void Advance()
    {
        ++i;
        ++k;
        atStart = false;
    }
};

// Counts one step and returns true when the caller has to leave its loop. With a bound of 1010 the
// 1011th step is the one that ends it, with a log entry and a message in the pane.
bool CDrawBlock::AlignmentLoopGuard(int& steps, int bound) const
{
    if (++steps <= bound)
        return false;
    AlignmentLoopMessage();
    return true;
}

void CDrawBlock::AlignmentLoopMessage() const
{
    qCWarning(lcChartPane) << "alignment walk beyond its bound";
    if (m_pBasicBlock)
        m_pBasicBlock->MessageDisplay(QStringLiteral("비교차트 X값 조정 무한루핑"), 0);
}

// Brings the object at position onto the main dates, and returns nonzero when an alignment pass
// reports a result, 0 when there is no such object. A compared item leads to a pass over all
// compared items of the block, not just this one.
int CDrawBlock::AdjustDTList(int position)
{
    CObjectIndex* obj = m_arrObject.value(position);
    if (!obj) {
        qCWarning(lcChartPane) << "AdjustDTList: no object at" << position;
        return 0;
    }
    if (IsCompareMarket(*obj)) {
        int result = 0;
        // Two full rounds are needed, in this order. The first puts the dates of all compared
        // items into the main series, the second fills each item up to it. Done item by item, an
        // earlier item would lack the main rows a later one brings in.
        for (CObjectIndex* each : std::as_const(m_arrObject))
            if (each->GetObjectKindType() == OBJECT_KIND_COMPARE)
                result |= AdjustDTList_CompareIntoMain(each);
        for (CObjectIndex* each : std::as_const(m_arrObject))
            if (each->GetObjectKindType() == OBJECT_KIND_COMPARE)
                result |= AdjustDTList_MainIntoCompare(each);
        return result;
    }
    // When the second element has no date in its first row, the elements share the dates of the
    // first one and are aligned together. Otherwise each element has its own dates and is walked
    // by itself below.
    if (obj->GetObjElementCount() > 1 && obj->GetObjLogicData(1, PDT_DATETIME, 0) == CHART_EMPTY_VALUE)
        return AdjustMarketDTList(obj, 0);
    int result = 0;
    for (int element = 0; element < obj->GetObjElementCount(); ++element)
        result = AdjustMarketDTList(obj, element, 0);
    return result;
}

// Walks both series by date and enters dates of the compared item into the main series, together
// with the stores, news rows and issue marks that stand on main bars. The compared item itself is
// only read. n follows the main row count by hand, so each successful insert or append has to
// raise it.
int CDrawBlock::AdjustDTList_CompareIntoMain(CObjectIndex* obj)
{
    CPacketMemory* main = nullptr;
    CPacketMemory* other = nullptr;
    if (!ComparedWalkSeries(m_pBasicBlock, obj, main, other, "AdjustDTList_CompareIntoMain"))
        return 0;
    // From period type 6 on, two dates in the same month count as the same bar.
    const bool monthKeys = m_pBasicBlock->GetPacketPeriodType() >= 6;
    // The stores that follow the main series row for row.
    QList<CPacketMemory*> inStep;
    // The two lists differ for store 2: it is extended at the tail whenever it has rows, but takes
    // inserted rows only when the pane has the derived extra data. Store 3 is in both lists for an
    // industry market and in neither otherwise. Empty stores are left out of both.
    QList<CPacketMemory*> tailStores;
    const bool industry = IsIndustryMarket(LeadingNumber(m_pBasicBlock->GetBaseCodeMarket())) != 0;
    for (int type = 1; type <= 3; ++type) {
        CPacketMemory* store = m_pBasicBlock->GetPacket(type);
        if (!store || store->GetPacketSize() <= 0)
            continue;
        if (type == 1 || (type == 2 && m_pBasicBlock->IsExistDeriveExtra()) || (type == 3 && industry))
            inStep.append(store);
        if (type != 3 || industry)
            tailStores.append(store);
    }
    const int newsPosition = GetNewsObjIndex();
    // News rows come from an object in this block when there is one, else from the pane's news
    // object; both may be missing, and the later steps test for that.
    CObjectIndex* news = newsPosition >= 0 ? m_arrObject.value(newsPosition) : m_pBasicBlock->GetNewsObject();
    CPacketMemory* newsRows = FirstElementRows(news);
    // The issue marks: an object on the issue scale, else the block's own marks.
    const int issuePosition = GetIssueObjIndex();
    CObjectIndex* issue = issuePosition >= 0 ? m_arrObject.value(issuePosition) : &m_IssueObject;

    int n = main->GetPacketSize();
    // The price of inserted rows is the main close before them. It stays empty until the walk has
    // made its first step, since there is no bar to take it from.
    double prev = CHART_EMPTY_VALUE;
    double extra = 1.0;
    AlignmentWalk w;
    while (w.i < n) {
        const double m = DateAt(main, w.i);
        double c = DateAt(other, w.k);
        const double mk = DateKey(m, monthKeys);
        double ck = DateKey(c, monthKeys);
        // The last main row is handled apart because it has no row after it to insert before;
        // later dates are appended instead.
        if (w.i == n - 1) {
            // The tail: comparison rows past the main series' last row are appended.
            if (m == c || m == CHART_EMPTY_VALUE || c == CHART_EMPTY_VALUE || mk == ck)
                break;
            // Appended rows repeat this close with zero volume. w.i and mk stay on the old last
            // row, so each further date is still measured against it. With main ending at day 5
            // and the item going on with 6 and 7, both are appended at the close of day 5.
            const double last = main->GetValue(PDT_CLOSE, w.i);
            for (; (c = DateAt(other, w.k)) != CHART_EMPTY_VALUE; ++w.k) {
                ck = DateKey(c, monthKeys);
                if (ck > mk) {
                    main->AddBasic(RowOf(c, last, 0.0, 1.0));
                    for (CPacketMemory* store : std::as_const(tailStores))
                        store->AddLastBasic();
                    if (newsRows)
                        news->AddObjLogicData(0, PDT_CLOSE, 0.0);
                    ++n;
                } else if (!monthKeys) {
                    // Without month keys, a date not past the last main date ends the tail. With
                    // month keys such a row is just skipped, as several rows may fall in one
                    // month.
                    break;
                }
            }
            break;
        }
        if (m == c || m == CHART_EMPTY_VALUE || c == CHART_EMPTY_VALUE) {
            w.Advance();
            continue;
        }
        // With main dates 1, 3 and compared dates 1, 2, 3 the walk stands at 3 against 2. Date 2
        // goes in at row 1 with the close of date 1, the main 3 moves to row 2, and the next
        // compared date is 3, so the keys meet and the run ends.
        if (mk > ck) {
            // The compared item has dates before m the main series lacks.
            int bound = n + LOOP_GUARD_MARGIN;
            int steps = 0;
            while (mk > ck) {
                // The row before the insertion point may itself have been inserted a moment ago;
                // it then passes on the same close.
                if (!w.atStart)
                    prev = main->GetValue(PDT_CLOSE, std::max(w.i - 1, 0));
                const tagPacketCoreData row = RowOf(c, prev, 0.0, extra);
                if (main->InsertBasic(w.i, row, 0)) {
                    for (CPacketMemory* store : std::as_const(inStep)) {
                        // Following stores repeat their own row before the insertion point, or
                        // take the main row when there is none before it. The dExtra of the copied
                        // row is used for the next row that goes into the main series.
                        const tagPacketCoreData copy = w.atStart ? row : store->GetBasic(w.i - 1);
                        store->InsertBasic(w.i, copy, 0);
                        extra = copy.dExtra;
                    }
                    // The issue notes stand on main bars: those from here on move one bar on.
                    if (issue)
                        issue->InsertAdjustIndex(w.i);
                    if (newsRows)
                        newsRows->Insert(PDT_CLOSE, w.i, 0.0, 1);
                    ++n;
                    ++bound;
                    // i moves with the inserted row so that it keeps pointing at the main row m; n
                    // and the bound grow with it. When the insert fails none of them moves, and
                    // the date is passed over.
                    ++w.i;
                }
                ++w.k;
                c = DateAt(other, w.k);
                // The compared item has run out; without this test the empty value would be
                // compared as if it were a date.
                if (c == CHART_EMPTY_VALUE)
                    break;
                if (AlignmentLoopGuard(steps, bound))
                    break;
                ck = DateKey(c, monthKeys);
            }
            w.Advance(); // however the run ended
            continue;
        }
        if (ck > mk) {
            // The main series has dates the compared item lacks.
            const double m2 = DateKey(DateAt(main, w.i + 1), monthKeys);
            // The main series has just one date more. Main 1, 2, 3 against 1, 3: at 2 against 3
            // the next main key is 3, so i moves past both 2 and 3 while k moves past 3 alone.
            if (m2 == ck) {
                ++w.i;
                w.Advance();
                continue;
            }
            if (ck < m2) {
                w.Advance();
                continue;
            }
            bool overrun = false;
            // The scan has no row limit of its own: it ends at a matching key, at the empty date
            // after the last row, or at the bound. mk - 1 serves as the key before the first row
            // and lies below the target.
            const int j = ScanToKey(main, w.i + 1, INT_MAX, ck, mk - 1, monthKeys, n + LOOP_GUARD_MARGIN, overrun);
            if (overrun)
                AlignmentLoopMessage();
            // One less than the row found, because Advance adds one again and i then stands on j.
            w.i = j - 1;
            w.Advance();
            continue;
        }
        w.Advance(); // equal keys of different dates
    }
    // Measured against the pane's own total and not against the count at the start: 1 tells the
    // caller that the main series and that total no longer agree.
    return n != m_pBasicBlock->GetPacketTotSize() ? 1 : 0;
}

// The counterpart of the pass above: the main series is only read, and the compared item gets a
// row for main dates it lacks. Those rows have a date and at most a close. Returns 1 when rows
// were added.
int CDrawBlock::AdjustDTList_MainIntoCompare(CObjectIndex* obj)
{
    CPacketMemory* main = nullptr;
    CPacketMemory* other = nullptr;
    if (!ComparedWalkSeries(m_pBasicBlock, obj, main, other, "AdjustDTList_MainIntoCompare"))
        return 0;
    const bool monthKeys = m_pBasicBlock->GetPacketPeriodType() >= 6;
    const int n = main->GetPacketSize();
    const int startCount = other->GetPacketSize();
    // Kept by hand along with the rows added, since it serves as the scan's end and as the measure
    // of whether anything changed.
    int count = startCount;
    AlignmentWalk w;
    while (w.i < n) {
        double m = DateAt(main, w.i);
        const double c = DateAt(other, w.k);
        double mk = DateKey(m, monthKeys);
        const double ck = DateKey(c, monthKeys);
        if (w.i == n - 1) {
            if (m == c || m == CHART_EMPTY_VALUE || c == CHART_EMPTY_VALUE || mk == ck)
                break;
            // At the last main row a single row is appended when the item stands at an earlier
            // date. It repeats the item's close at k, or has no close when the walk has not yet
            // made a step.
            if (mk > ck) {
                const double close = w.atStart ? CHART_EMPTY_VALUE : other->GetValue(PDT_CLOSE, w.k);
                tagPacketCoreData row = RowOf(m, CHART_EMPTY_VALUE, 0.0, 1.0);
                row.dClose = close;
                if (other->AddBasic(row))
                    ++count;
            }
            break;
        }
        if (m == c || m == CHART_EMPTY_VALUE || c == CHART_EMPTY_VALUE) {
            w.Advance();
            continue;
        }
        if (ck > mk) {
            // The compared item lacks the main rows before c: they take the close after the gap.
            const double fill = w.k <= 0 ? other->GetFirstAvailValue(PDT_CLOSE) : other->GetValue(PDT_CLOSE, w.k);
            int steps = 0;
            while (ck > mk) {
                tagPacketCoreData row = RowOf(m, CHART_EMPTY_VALUE, CHART_EMPTY_VALUE, 1.0);
                // Main rows before the item's first date get no close: the item had no price yet.
                row.dClose = w.atStart ? CHART_EMPTY_VALUE : fill;
                // k moves with each inserted row and so keeps pointing at c, while i moves on
                // whether or not the insert worked, which is what brings the loop to its end.
                if (other->InsertBasic(w.k, row, 0)) {
                    ++count;
                    ++w.k;
                }
                ++w.i;
                m = DateAt(main, w.i);
                if (m == CHART_EMPTY_VALUE)
                    break;
                if (AlignmentLoopGuard(steps, n + LOOP_GUARD_MARGIN))
                    break;
                mk = DateKey(m, monthKeys);
            }
            w.Advance(); // however the run ended
            continue;
        }
        if (mk > ck) {
            // The compared item has rows before m: the walk finds the one that meets m.
            if (w.k >= count - 1 || mk <= DateKey(DateAt(other, w.k + 1), monthKeys)) {
                w.Advance();
                continue;
            }
            bool overrun = false;
            // ck - 1 stands for the key before row k and lies below mk, as the scan's start
            // requires.
            w.k = ScanToKey(other, w.k, count, mk, ck - 1, monthKeys, n + LOOP_GUARD_MARGIN, overrun);
            if (overrun)
                AlignmentLoopMessage();
            w.Advance();
            continue;
        }
        w.Advance();
    }
    return count != startCount ? 1 : 0;
}

int CDrawBlock::AdjustDTList_UnionDaily()
{
    return RebuildOnUnion(false);
}

int CDrawBlock::AdjustDTList_UnionIntraday()
{
    return RebuildOnUnion(true);
}

namespace {

// The keys of a series' rows in row order: the date, or intraday the date x 100 with the
// repeats of one date-time numbered from 1. Rows without a date get no key.
QList<double> RowKeys(const CPacketMemory& rows, bool intraday)
{
    // A date-time 20240102093000 appearing three times gives 2024010209300000, ...01 and ...02, so
    // equal ticks stay separate rows and keep their order. Such a 16-digit key lies near 2.0e15,
    // below 2^53 (about 9.0e15), so a double holds it exactly.
    QList<double> keys;
    double runKey = CHART_EMPTY_VALUE;
    int repeats = 0;
    for (int r = 0; r < rows.GetPacketSize(); ++r) {
        const double date = rows.GetValue(PDT_DATETIME, r);
        if (date == CHART_EMPTY_VALUE) {
            // An empty key is still entered so that position r in the list stays row r of the
            // series.
            keys.append(CHART_EMPTY_VALUE);
            continue;
        }
        if (!intraday) {
            keys.append(date);
            continue;
        }
        const double base = date * 100.0;
        // Compared with the first key of the run, not the previous one: a difference below 100
        // means the same date-time, whatever the repeat number.
        if (runKey != CHART_EMPTY_VALUE && std::fabs(base - runKey) < 100.0) {
            keys.append(base + ++repeats);
        } else {
            runKey = base;
            repeats = 0;
            keys.append(base);
        }
    }
    return keys;
}

} // namespace

// Rebuilds all taking part onto the union of their dates, so that each ends with one row per key
// and row i means the same bar everywhere. It collects and files the rows first, clears the series
// next and then writes them anew in key order. The result is 1 on every path, also where nothing
// was changed.
int CDrawBlock::RebuildOnUnion(bool intraday)
{
    CPacketMemory* main = m_pBasicBlock ? m_pBasicBlock->GetPacket(0) : nullptr;
    if (!main) {
        qCWarning(lcChartPane) << "union rebuild without the main series";
        return 1;
    }
    // The main series and each participant in block order; an object at position 0 is a
    // participant of its own like any other (its rows are not filed with the main rows).
    QList<CPacketMemory*> series{main};
    for (CObjectIndex* obj : std::as_const(m_arrObject)) {
        const int kind = obj->GetObjectKindType();
        // The main series comes from the pane and is already in the list. User series (data kind
        // 6) join only in the intraday rebuild.
        const bool takesPart = kind == OBJECT_KIND_COMPARE || kind == OBJECT_KIND_MARKET
                               || (intraday && obj->GetObjDataKindType() == 6);
        if (!takesPart)
            continue;
        if (obj->GetObjElementCount() == 0) {
            qCWarning(lcChartPane) << "union rebuild: a participant without elements";
            // This leaves before any series is cleared, so they all keep their rows.
            return 1;
        }
        CPacketMemory* rows = FirstElementRows(obj);
        if (!rows)
            break;
        series.append(rows);
    }

    // The set sorts the keys and holds each once, which gives the rebuilt series their ascending
    // order.
    std::set<double> keys;
    // Per series the first row of each key; a second row of one key is dropped.
    std::vector<std::map<double, tagPacketCoreData>> filed(size_t(series.size()));
    for (qsizetype s = 0; s < series.size(); ++s) {
        const QList<double> rowKeys = RowKeys(*series.at(s), intraday);
        for (qsizetype r = 0; r < rowKeys.size(); ++r) {
            if (rowKeys.at(r) == CHART_EMPTY_VALUE)
                continue;
            keys.insert(rowKeys.at(r));
            // Rows are stored by value, because the series they come from are cleared before the
            // rebuild reads them.
            filed[size_t(s)].emplace(rowKeys.at(r), series.at(s)->GetBasic(int(r)));
        }
    }
    for (CPacketMemory* rows : std::as_const(series))
        rows->ClearPacket();

    const int fillType = m_pBasicBlock->GetEmptyFillDataType();
    // Chart frame type 2 leaves the prices of filled daily rows empty, whatever fill type is set.
    const bool emptyPrices = !intraday && m_pBasicBlock->GetChartFrameType() == 2;
    // The last row written for each series. It starts out empty, so with fill type 1 the keys
    // before a series' first own row get no price instead of a later one.
    std::vector<tagPacketCoreData> running(size_t(series.size()), RowOf(CHART_EMPTY_VALUE, CHART_EMPTY_VALUE, CHART_EMPTY_VALUE, 1.0));
    for (const double key : keys) {
        for (qsizetype s = 0; s < series.size(); ++s) {
            tagPacketCoreData& run = running[size_t(s)];
            const auto found = filed[size_t(s)].find(key);
            if (found != filed[size_t(s)].end()) {
                run = found->second;
            } else {
                const double date = intraday && key >= 1e14 ? key / 100.0 : key;
                tagPacketCoreData fill = RowOf(date, CHART_EMPTY_VALUE, 0.0, run.dExtra);
                // For a series with the closes 10 on day 1 and 12 on day 3, day 2 gets 10 with
                // fill type 1, 0 with type 0 and no price with other types. The volume of a filled
                // row is 0 in each case.
                if (!emptyPrices && fillType == 1) {
                    // On an FX one-tick chart the four prices are repeated one by one; elsewhere
                    // the close stands for all four.
                    if (intraday && m_bFX1Tick) {
                        fill.dOpen = run.dOpen;
                        fill.dHigh = run.dHigh;
                        fill.dLow = run.dLow;
                        fill.dClose = run.dClose;
                    } else {
                        fill.dOpen = fill.dHigh = fill.dLow = fill.dClose = run.dClose;
                    }
                } else if (!emptyPrices && fillType == 0) {
                    fill.dOpen = fill.dHigh = fill.dLow = fill.dClose = 0.0;
                }
                // The filled row becomes the base of the next one, so a close carries on over a
                // gap of several keys.
                run = fill;
            }
            series.at(s)->AddBasic(run);
        }
    }
    return 1;
}

// Aligns the elements of an object as one group, led by the dates of the first. Only that one must
// have rows; later entries of the list may be null and are tested where they are used. The
// elements are also topped up to the main row count at the end.
int CDrawBlock::AdjustMarketDTList(CObjectIndex* obj, int useLast)
{
    QList<CPacketMemory*> series;
    for (int element = 0; obj && element < obj->GetObjElementCount(); ++element)
        series.append(obj->GetObjElement(element)->GetElementPacket());
    if (series.isEmpty() || !series.first()) {
        qCWarning(lcChartPane) << "AdjustMarketDTList: no first element to lead";
        return 1;
    }
    return AlignElements(obj, series, useLast, true);
}

// Aligns a single element by its own dates and without the final top-up. The result is 1 even when
// the element is missing.
int CDrawBlock::AdjustMarketDTList(CObjectIndex* obj, int element, int useLast)
{
    const CObjectElement* item = obj ? obj->GetObjElement(element) : nullptr;
    if (!item || !item->GetElementPacket()) {
        qCWarning(lcChartPane) << "AdjustMarketDTList: no element" << element;
        return 1;
    }
    return AlignElements(obj, {item->GetElementPacket()}, useLast, false);
}

// Walks the main series against the first element of the list and places what is missing into all
// of them at the same row. There are four cases: the lead has ended, the keys agree, the lead
// lacks main rows, or the lead has rows the main series lacks. The main series is only read, and
// the result is 1 on every path.
int CDrawBlock::AlignElements(CObjectIndex* obj, const QList<CPacketMemory*>& series, int useLast, bool topUp)
{
    CPacketMemory* main = m_pBasicBlock ? m_pBasicBlock->GetPacket(0) : nullptr;
    if (!main)
        return 1;
    CPacketMemory* lead = series.first();
    const int n = main->GetPacketSize();
    const int startCount = lead->GetPacketSize();
    // Month keys need both sides to be monthly or longer. A daily series on a monthly chart is
    // compared by full date.
    const bool monthKeys = m_pBasicBlock->GetPacketPeriodType() >= 6 && obj->GetObjFrequncy() >= 6;
    const bool marketLike = obj->GetObjectKindType() == OBJECT_KIND_MARKET || obj->GetObjYScaleType() == YSCALE_NEWS_NOTICE;
    const int frameType = m_pBasicBlock->GetChartFrameType();
    // Only market-like series have a choice of fill. Others repeat a close, as market-like ones do
    // on chart frame types 7 and 8; elsewhere the object's own setting counts.
    const int fillType = !marketLike ? 1 : (frameType == 7 || frameType == 8) ? 1 : obj->GetObjFillDataType();
    const bool carry = marketLike && obj->GetCalcObjI_Info() == 1;
    // The fill close and the carried volume of each element.
    std::vector<double> fill(size_t(series.size()), CHART_EMPTY_VALUE);
    std::vector<double> volume(size_t(series.size()), 0.0);
    double lastVolume = CHART_EMPTY_VALUE;

    // For a market-like series a close of 5 becomes 0 with fill type 0, stays 5 with type 1 and is
    // empty with any other. Other series get the value unchanged.
    const auto filled = [&](double value) {
        if (!marketLike)
            return value;
        return fillType == 0 ? 0.0 : fillType == 1 ? value : CHART_EMPTY_VALUE;
    };
    // One row into (or, at the end, onto) every element; stops when one has no series.
    const auto place = [&](int at, double date, const std::vector<double>& closes, bool withVolume) {
        for (qsizetype e = 0; e < series.size(); ++e) {
            CPacketMemory* rows = series.at(e);
            if (!rows)
                return false;
            tagPacketCoreData row = RowOf(date, CHART_EMPTY_VALUE, CHART_EMPTY_VALUE, 1.0);
            row.dClose = closes[size_t(e)];
            // The volume stays empty unless the object carries it and the caller allows it, which
            // it does not for rows ahead of the first data.
            if (carry && withVolume)
                row.dVolume = volume[size_t(e)];
            lastVolume = row.dVolume;
            // The size is asked for each element on its own, as elements may differ in length: a
            // shorter one gets the row at its end.
            if (at >= rows->GetPacketSize())
                rows->AddBasic(row);
            else
                rows->InsertBasic(at, row, 0);
        }
        return true;
    };
    // Works out the closes of all elements before place changes a row, so pick still sees the rows
    // at their old positions. An element without rows gets the empty value.
    const auto closesOf = [&](auto pick) {
        std::vector<double> closes(size_t(series.size()));
        for (qsizetype e = 0; e < series.size(); ++e)
            closes[size_t(e)] = series.at(e) ? pick(*series.at(e), size_t(e)) : CHART_EMPTY_VALUE;
        return closes;
    };

    AlignmentWalk w;
    while (w.i < n) {
        double m = DateAt(main, w.i);
        const double c = DateAt(lead, w.k);
        double mk = DateKey(m, monthKeys);
        const double ck = DateKey(c, monthKeys);
        if (c == CHART_EMPTY_VALUE) {
            // The element ends before the main series: the rest is filled.
            if (w.i == n - 1) {
                for (qsizetype e = 0; e < series.size(); ++e)
                    if (carry && series.at(e))
                        volume[size_t(e)] = series.at(e)->GetValue(PDT_VOLUME, w.k - 1);
                const std::vector<double> closes = closesOf([&](const CPacketMemory& rows, size_t) {
                    return useLast == 1 ? rows.GetLastValue(PDT_CLOSE) : filled(rows.GetValue(PDT_CLOSE, w.k - 1));
                });
                place(w.k, m, closes, true);
                break;
            }
            for (qsizetype e = 0; e < series.size(); ++e) {
                if (!series.at(e))
                    continue;
                // With the other fill types filled() ignores the held value, so it need not be
                // read.
                if (useLast == 1 || !marketLike || fillType == 1)
                    fill[size_t(e)] = series.at(e)->GetValue(PDT_CLOSE, w.k - 1);
                if (carry)
                    volume[size_t(e)] = series.at(e)->GetValue(PDT_VOLUME, w.k - 1);
            }
            int steps = 0;
            // With five main rows and a lead of three, i and k are both 3 here: main rows 3 and 4
            // are placed at positions 3 and 4, and k moves along with each. The walk is then
            // finished, so i can stay where it is.
            for (int r = w.i; r < n && DateAt(main, r) != CHART_EMPTY_VALUE; ++r) {
                const std::vector<double> closes = closesOf([&](const CPacketMemory&, size_t e) {
                    return filled(fill[e]);
                });
                if (!place(w.k, DateAt(main, r), closes, true))
                    break;
                ++w.k;
                if (AlignmentLoopGuard(steps, n + LOOP_GUARD_MARGIN))
                    break;
            }
            break;
        }
        if (mk == ck) {
            w.Advance();
            continue;
        }
        if (ck > mk) {
            // The element lacks the main rows before c: they take the close after the gap.
            int p = w.k;
            for (qsizetype e = 0; e < series.size(); ++e) {
                if (!series.at(e))
                    continue;
                // Taken before the first insert, while row k still holds the values after the gap.
                // At k = 0 the first available close is used, as the first row may have none.
                fill[size_t(e)] = w.k <= 0 ? series.at(e)->GetFirstAvailValue(PDT_CLOSE)
                                           : series.at(e)->GetValue(PDT_CLOSE, w.k);
                if (carry && w.k >= 1)
                    volume[size_t(e)] = series.at(e)->GetValue(PDT_VOLUME, w.k);
            }
            int steps = 0;
            while (mk < ck) {
                // This stays the same through the whole run, since only Advance clears it. Rows
                // ahead of the lead's first date thus have neither close nor volume.
                const bool atStart = w.atStart;
                const std::vector<double> closes = closesOf([&](const CPacketMemory&, size_t e) {
                    return atStart ? CHART_EMPTY_VALUE : filled(fill[e]);
                });
                // Each row goes in ahead of c and pushes it back by one. With main 1, 2, 3, 4 and
                // lead 1, 4, the dates 2 and 3 go to positions 1 and 2, and p ends at 3, where the
                // lead's 4 now stands.
                place(p, m, closes, !atStart);
                ++p;
                ++w.i;
                m = DateAt(main, w.i);
                if (m == CHART_EMPTY_VALUE)
                    break;
                if (AlignmentLoopGuard(steps, n + LOOP_GUARD_MARGIN))
                    break;
                mk = DateKey(m, monthKeys);
            }
            // k returns to the row of c in its new place; Advance then steps past it together with
            // its main row.
            w.k = p;
            w.Advance();
            continue;
        }
        // The element has rows before m: they are removed from the leading element.
        int steps = 0;
        // k stays put while rows are removed, because the next row moves up into its place. Main
        // 1, 4 and lead 1, 2, 4: date 2 is removed at row 1, then 4 stands there and ends the
        // loop.
        for (;;) {
            const double date = DateAt(lead, w.k);
            if (date == CHART_EMPTY_VALUE) {
                // The removal has used up the lead, so the main row m still needs a row, which
                // goes on at the end. A market-like series repeats the close held from an earlier
                // gap, others their last available close.
                if (m != CHART_EMPTY_VALUE) {
                    w.k = n - 1;
                    const std::vector<double> closes = closesOf([&](const CPacketMemory& rows, size_t e) {
                        if (marketLike)
                            return filled(fill[e]);
                        fill[e] = rows.GetLastAvailValue(PDT_CLOSE);
                        return fill[e];
                    });
                    place(lead->GetPacketSize(), m, closes, true);
                }
                break;
            }
            // The first remaining row that reaches m ends the removal, whether it meets m or lies
            // beyond it.
            if (DateKey(date, monthKeys) >= mk)
                break;
            if (w.k == startCount - 1 && n == startCount)
                break; // the element's last row is kept
            lead->RemoveBasic(w.k);
            if (AlignmentLoopGuard(steps, n + LOOP_GUARD_MARGIN))
                break;
        }
        w.Advance();
    }

    // Every element reaches the main row count: the further rows repeat the last close.
    const int reached = lead->GetPacketSize();
    // Only the group form asks for this. The lead's row count decides for all elements, and the
    // new rows take the main dates from that row on.
    if (topUp && reached < m_pBasicBlock->GetPacketTotSize()) {
        for (CPacketMemory* rows : series) {
            if (!rows)
                break;
            // Read once before the loop, so each added row repeats the same close, passed through
            // the fill rule.
            const double last = filled(rows->GetLastValue(PDT_CLOSE));
            for (int r = reached; r < n; ++r) {
                tagPacketCoreData row = RowOf(DateAt(main, r), CHART_EMPTY_VALUE, lastVolume, 1.0);
                row.dClose = last;
                rows->AddBasic(row);
            }
        }
    }
    return 1;
}

// Evens out the row counts alone: no dates are compared, and the existing rows are taken to fit
// already. Returns 1 when the counts differed, 0 when they were equal or a series is missing.
int CDrawBlock::Adjust_DataList_Count(CObjectIndex* obj, int front)
{
    CPacketMemory* main = m_pBasicBlock ? m_pBasicBlock->GetPacket(0) : nullptr;
    CPacketMemory* rows = FirstElementRows(obj);
    if (!main || !rows) {
        qCWarning(lcChartPane) << "Adjust_DataList_Count without the main series or a first element";
        return 0;
    }
    const int e = rows->GetPacketSize();
    const int n = main->GetPacketSize();
    if (e == n)
        return 0;
    if (n > e) {
        // With 3 rows against 5 main rows, front = 1 puts two rows without a price ahead, dated as
        // main rows 0 and 1. Otherwise two rows dated as main rows 3 and 4 follow at the end with
        // the last available close, which is read before the loop starts adding.
        const double last = rows->GetLastAvailValue(PDT_CLOSE);
        for (int j = 0; j < n - e; ++j) {
            tagPacketCoreData row = RowOf(CHART_EMPTY_VALUE, CHART_EMPTY_VALUE, CHART_EMPTY_VALUE, 1.0);
            if (front == 1) {
                row.dDateTime = DateAt(main, j);
                rows->InsertBasic(j, row, 0);
            } else {
                row.dDateTime = DateAt(main, e + j);
                row.dClose = last;
                rows->AddBasic(row);
            }
        }
        return 1;
    }
    rows->RemoveBasic(front == 1 ? n : 0, e - n);
    return 1;
}
