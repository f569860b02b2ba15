#pragma once

#include "ChartBox/ChartPropRecords.h"
#include "ChartBox/PropertyObject.h"

#include "platform/Export.h"
#include "platform/WinGeometry.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class QIODevice;
class QPainter;
class QTimer;
namespace chartbox {
class CSheetAnalysis;
struct SheetAnswer;
}

// The objects of a sheet-mode chart: a chart (CShChart) holds sheets; a sheet holds its
// panes (sub frames) stacked from top to bottom, its X and Y axes, data requests and
// scroll bars, and the bars of data the panes draw; a pane holds graphs and its own axes.
// Every object is also a CPropertyObject: its settings are named text properties and its
// children appear in its property tree. Rectangles are in the chart's parent coordinates,
// as the chart's own rectangle (CCtrlBase::GetRect).

// One bar of data: date (YYYYMMDD, or YYYYMMDDhhmmss for intraday bars), prices, volume.
struct ChartBar {
    qint64 date = 0;
    double open = 0, high = 0, low = 0, close = 0, volume = 0;
    bool operator==(const ChartBar& other) const = default;
};

// The bars a sheet draws, oldest first.
class KAVRA_EXPORT CDataSet {
public:
    QString m_strCode;
    QString m_strName;
    int m_nPeriodType = 4;
    int m_nPeriodValue = 1;
    QVector<ChartBar> m_bars;

    int GetCount() const { return int(m_bars.size()); }
    // One column as a series: "open", "high", "low", "close", "volume" (else empty).
    QVector<double> Series(const QString& column) const;
    bool operator==(const CDataSet& other) const = default;
};

// The time axis of a sheet or a pane. Its scale lines per unit (YEAR, MONTH, WEEK, TIME)
// are the properties GRID<U>, LINETYPE<U>, LINEWIDTH<U>, LINECOLOR<U>, TEXTCOLOR<U>.
class KAVRA_EXPORT CXAxis : public CPropertyObject {
public:
    explicit CXAxis(const QString& name = QStringLiteral("XAXIS"));
    CXAxis* AsXAxis() override { return this; }

    // The scale settings: the twenty unit properties, "SCALETYPE", "FIXEDSCALECNT".
    void CopyScaleProp(const CXAxis* source);
    int GetPropScaleType() const;
    void SetPropScaleType(int type);
    int GetPropFixedScaleCnt() const;
    // Takes the source's shown range, item count and right span (and its scale settings),
    // so both axes show the same bars.
    virtual void FollowXAxis(const CXAxis* source);
    // The axis's positions: the bars, then the right span (empty positions kept after the
    // last bar). The shown range is a range of positions.
    int GetRightSpan() const { return m_nRightSpan; }
    // A negative span is taken as 0; the shown range stays within the positions.
    void SetRightSpan(int span);
    int GetDataCount() const { return m_nDataCount; }
    // The bars changed: an axis that showed the last position shows the new last one.
    void SetDataCount(int bars);
    // Bars and right span.
    int GetItemCount() const { return m_nDataCount + m_nRightSpan; }
    int GetFirstShown() const { return m_nFirstShown; }
    int GetLastShown() const { return m_nLastShown; }
    void SetLastShown(int last);
    void SetShownRange(int first, int last);
    int GetShownSlots() const { return std::max(1, m_nLastShown - m_nFirstShown + 1); }
    // Scale texts of the shown bars for the dates (one per slot that starts a unit).
    QStringList ScaleTexts(const QVector<ChartBar>& bars) const;

private:
    int m_nRightSpan = 0;
    int m_nDataCount = 0;
    int m_nFirstShown = 0;
    int m_nLastShown = -1;
};

// A value axis: "RANGETYPE" 0 automatic, 1 manual (its minimum and maximum), "SCALETYPE"
// (3 prints "%.2f"), "GRID", "LINETYPE", "LINEWIDTH", "LINECOLOR", "TEXTCOLOR".
class KAVRA_EXPORT CYAxis : public CPropertyObject {
public:
    explicit CYAxis(const QString& name = QStringLiteral("YAXIS"));
    CYAxis* AsYAxis() override { return this; }

    void CopyScaleProp(const CYAxis* source);
    // Manual bounds; refused (0, nothing changed) when the minimum is above the maximum.
    int SetManualRange(double minimum, double maximum);
    double GetManualMin() const { return m_dManualMin; }
    double GetManualMax() const { return m_dManualMax; }
    // "RANGETYPE" 0 automatic, any other value manual.
    bool IsManual() const { return GetPropInt(QStringLiteral("RANGETYPE")) != 0; }
    // The drawn range: the manual bounds, else what the graphs set (SetAutoRange).
    double GetMin() const;
    double GetMax() const;
    void SetAutoRange(double minimum, double maximum);
    // A value's label as the scale type prints it.
    QString ScaleText(double value) const;

private:
    double m_dManualMin = 0, m_dManualMax = 0;
    double m_dAutoMin = 0, m_dAutoMax = 0;
};

class CSubFrame;
class CSheet;

// A graph in a pane: a kind code, its property record and the values it draws, one
// series per chart line, computed from the sheet's bars. The chart's own kinds read their
// formulas themselves (columns, numbers, ma/ema/macd); a user indicator's formulas are
// Python, computed in the sheet's analysis engine: a line keeps what it drew until its new
// values arrive, then the pane's scale follows them and the pane is drawn again; a line
// whose text failed draws nothing and the pane shows the error.
class KAVRA_EXPORT CGraphBase : public CPropertyObject {
public:
    enum Kind : int { kLine = 0, kCandle = 1, kBar = 2, kSysTrade = 512 };

    CGraphBase(CSubFrame* frame, int kind, const CChartPropData& prop);
    ~CGraphBase() override;
    CGraphBase* AsGraph() override { return this; }

    int GetKind() const { return m_nKind; }
    CSubFrame* GetFrame() const { return m_pFrame; }
    void SetFrame(CSubFrame* frame) { m_pFrame = frame; }
    CChartPropData& GetPropData() { return m_prop; }
    const CChartPropData& GetPropData() const { return m_prop; }
    void SetPropData(const CChartPropData& prop);
    // The axes the graph draws on: the pane's own axes unless set.
    CXAxis* GetXAxis() const;
    CYAxis* GetYAxis() const;
    void SetXAxis(CXAxis* axis) { m_pXAxis = axis; }
    void SetYAxis(CYAxis* axis) { m_pYAxis = axis; }
    // Computes the values again from the sheet's bars (a Python line: asks for them).
    virtual void Refresh();
    const QVector<QVector<double>>& Values() const { return m_values; }
    // The last line of the error of the first line whose text failed; empty when none did.
    const QString& GetError() const { return m_strError; }
    // The lowest and highest value over the shown range; false without one.
    virtual bool ValueRange(int first, int last, double& low, double& high) const;
    // Writes the record as a "CHARTDATA" element into the open file, indented by `depth`
    // (in the file's encoding, as CXMLData writes); 0 when not written.
    int WriteChartProperty(QIODevice& file, int depth) const;
    // A copy for another pane (same kind, record and properties).
    virtual std::unique_ptr<CGraphBase> Clone(CSubFrame* frame) const;
    virtual void Draw(QPainter& painter, const CRect& area) const;

    // True for a record whose formulas are Python texts of the user indicator editor.
    static bool IsScriptRecord(const CChartPropData& prop);

protected:
    QVector<double> ComputeLine(const CGraphLineProp& line) const;
    // The sheet's analysis engine, null without one.
    chartbox::CSheetAnalysis* Analysis() const;
    // Asks the analysis for line `slot`'s values of the text; its answer comes to
    // OnAnswer. False when the text is not asked for (empty, or no analysis).
    bool AskFor(int slot, const QString& text);
    // A line's answer: its values written over the line's old ones (their storage kept: a
    // million bars' fresh pages cost more than an average over them), or its error.
    virtual void OnAnswer(int slot, const chartbox::SheetAnswer& answer);
    // The answer into the line's values and errors; false for a slot the graph has not.
    bool StoreAnswer(int slot, const chartbox::SheetAnswer& answer);
    // After an answer: the sheet's scales follow the values, and the sheet is drawn again.
    void Redraw();
    int m_nKind;
    CSubFrame* m_pFrame;
    CChartPropData m_prop;
    CXAxis* m_pXAxis = nullptr;
    CYAxis* m_pYAxis = nullptr;
    QVector<QVector<double>> m_values;
    QStringList m_errors; // per line: the last line of its error, or empty
    // Per line: the version of its values in the sheet's analysis (0: none), so that a line
    // computed again is given only the values that changed.
    QVector<std::uint64_t> m_versions;
    QString m_strError;
};

// One trade of a strategy's back test: bars are indices of the sheet's bars (oldest first).
struct SysTradeTrade {
    // How the trade ended: still open at the last bar, by the strategy's exit signal, or by
    // one of its four stop-loss rules (the rows of the editor's stop grid).
    enum Exit : int { kOpen = -1, kSignal = 0, kInactivity = 1, kMaxLoss = 2, kProfitTarget = 3, kTrailing = 4 };
    bool buy = true; // a long trade (entered by the buy signal); else a short one
    int entryBar = 0;
    double entryPrice = 0;
    int exitBar = -1;
    double exitPrice = 0;
    int exit = kOpen;
    bool operator==(const SysTradeTrade& other) const = default;
};

// The system-trading graph (kind 512): a strategy and the orders it places. It computes the
// strategy's four signal texts (buy, sell, buy exit, sell exit; their "__nArg<i>" filled with
// the strategy's arguments) in the sheet's analysis engine: its values are one series per
// text, 1 on the bars where the signal holds. Once all four are in, it back-tests them over
// the bars with the strategy's stop-loss rules and the order settings' position (both sides,
// buys only, sells only), and draws the trades on the pane's price scale: entries as filled
// triangles, exits as hollow ones, an exit by a stop-loss rule with a cross at its price.
class KAVRA_EXPORT CGraphSysTrade : public CGraphBase {
public:
    enum Signal : int { kBuy = 0, kSell = 1, kBuyExit = 2, kSellExit = 3, kSignals = 4 };

    CGraphSysTrade(CSubFrame* frame, const CChartPropData& prop);
    // Takes the strategy and computes its signals; 0 for a strategy without a name.
    int LoadSystem(const CSysTradeProp& strategy);
    CSysTradeProp& GetSysTradeProp() { return m_sysTrade; }
    CChartOrderInfo& GetOrderInfo() { return m_order; }
    void Refresh() override;
    // The back test of the signals computed last (empty until all four are in).
    const QVector<SysTradeTrade>& Trades() const { return m_trades; }
    // The marks sit on the bars' prices: they take no room of the pane's scale.
    bool ValueRange(int, int, double&, double&) const override { return false; }
    std::unique_ptr<CGraphBase> Clone(CSubFrame* frame) const override;
    void Draw(QPainter& painter, const CRect& area) const override;

    // The trades of the signals (one series per signal, one value per bar) over the bars,
    // with the strategy's stop-loss rules; `position` is the order settings' (0 both
    // sides, 1 buys and their exits only, 2 sells and their exits only).
    static QVector<SysTradeTrade> BackTest(const QVector<ChartBar>& bars, const QVector<QVector<double>>& signalValues,
                                           const CSysTradeProp& strategy, int position);

protected:
    void OnAnswer(int slot, const chartbox::SheetAnswer& answer) override;

private:
    CSysTradeProp m_sysTrade;
    CChartOrderInfo m_order;
    QVector<SysTradeTrade> m_trades;
    int m_nPending = 0; // signals asked for and not yet in
};

// A data request of a sheet ("REQUEST"): the item and period its bars come from.
class KAVRA_EXPORT CChartRequest : public CPropertyObject {
public:
    CChartRequest();
};

// A sheet's scroll bar ("SCROLLBAREX").
class KAVRA_EXPORT CSheetScrollBar : public CPropertyObject {
public:
    CSheetScrollBar();
};

// A pane of a sheet. Properties: "RECT", "GRAPHBGCOLOR", "BORDERCOLOR", "TOPGAP",
// "BOTTOMGAP", "AXISVISIBLITY" (left, top, right, bottom: "1,0,0,1"), "DRAWGRAPHBORDER".
class KAVRA_EXPORT CSubFrame : public CPropertyObject {
public:
    explicit CSubFrame(CSheet* sheet);
    ~CSubFrame() override;
    CSubFrame* AsSubFrame() override { return this; }

    CSheet* GetSheet() const { return m_pSheet; }
    CShChart* GetChart() const;
    virtual void SetRect(const RECT& rect);
    virtual CRect GetRect() const { return m_rect; }
    // The drawing area inside the gaps, the axes and the border.
    CRect GraphRect() const;

    int GetGraphCnt() const { return int(m_graphs.size()); }
    CGraphBase* GetGraph(int index) const;
    // A graph of the record's kind (512 makes a CGraphSysTrade) on this pane's axes, not yet
    // appended; null for a record without a name.
    std::unique_ptr<CGraphBase> CreateGraphByProp(const CChartPropData& prop, int flag1, int flag2);
    CGraphBase* CreateGraphByProp(const CChartPropData* prop, int flag1, int flag2);
    // Takes the graph (appends its property node) and computes it.
    CGraphBase* AppendGraph(std::unique_ptr<CGraphBase> graph);
    // The graph made by CreateGraphByProp(pointer form): adopted when it is this pane's.
    CGraphBase* AppendGraph(CGraphBase* graph);
    int RemoveGraphAt(int index);
    int RemoveGraph(CGraphBase* graph);
    // Copies of the source's graphs replace this pane's.
    void CopyGraph(const CSubFrame* source);
    // The source's value properties and axis settings.
    void CopyProperty(const CSubFrame* source);

    CXAxis* GetXAxis() const { return m_pXAxis.get(); }
    CXAxis* GetXAxis(int index) const { return index == 0 ? m_pXAxis.get() : nullptr; }
    int GetYAxisCnt() const { return int(m_yAxes.size()); }
    // The current Y axis, and one by index.
    CYAxis* GetYAxis() const;
    CYAxis* GetYAxis(int index) const;
    int GetCurYAxis() const { return m_nCurYAxis; }
    void SetCurYAxis(int index);
    // More value scales in one pane: a new Y axis of the pane's own, after the others.
    CYAxis* AppendYAxis();
    // Removes graphs' axis links to axes not shown any more and gives every graph an axis.
    void AxisCleaning();

    std::array<int, 4> GetAxisVisiblity() const;
    void SetAxisVisiblity(const std::array<int, 4>& flags);
    // "l,t,r,b" flags text; 0 for another text.
    int SetPropAxisVisiblity(const QString& text);
    void SetGraphBorderVisiblity(int visible);
    // Grows the X axis's right span by that many positions (never below 0).
    void IncRightSpan(CXAxis* axis, int difference);
    // The least height that still shows the gaps and the X axis.
    int GetMinHeight() const;
    // Lays the pane out anew after its gaps or axes changed.
    void RecalcLayout();
    void Invalidate();
    void Draw(QPainter& painter) const;

protected:
    void OnPropertyChanged(const QString& name) override;

private:
    CSheet* m_pSheet;
    CRect m_rect;
    std::vector<std::unique_ptr<CGraphBase>> m_graphs;
    std::unique_ptr<CXAxis> m_pXAxis;
    std::vector<std::unique_ptr<CYAxis>> m_yAxes;
    int m_nCurYAxis = 0;
};

// A sheet: its panes, axes, requests, scroll bars and bars of data. Properties: "RECT",
// "BACKCOLOR", "DISABLEFLAG" (decimal or "0x" hexadecimal), "DEFDATA".
class KAVRA_EXPORT CSheet : public CPropertyObject {
public:
    explicit CSheet(CShChart* chart);
    ~CSheet() override;
    CSheet* AsSheet() override { return this; }

    CShChart* GetChart() const { return m_pChart; }
    virtual void SetRect(const RECT& rect);
    virtual CRect GetRect() const { return m_rect; }

    int GetFrameCnt() const { return int(m_frames.size()); }
    CSubFrame* GetFrame(int index) const;
    int IndexOfFrame(const CSubFrame* frame) const;
    int GetXAxisCnt() const { return int(m_xAxes.size()); }
    CXAxis* GetXAxis(int index) const;
    int GetYAxisCnt() const { return int(m_yAxes.size()); }
    CYAxis* GetYAxis(int index) const;
    int GetRequestCnt() const { return int(m_requests.size()); }
    CChartRequest* GetRequest(int index) const;
    int GetScrollBarCnt() const { return int(m_scrollBars.size()); }

    // The sheet's analysis engine, with the sheet's bars as its series: Python in a helper
    // process of the sheet's own, made with the sheet and ended with it. Never the screen's
    // engine, whose script and objects the user's formulas must not see or replace.
    chartbox::CSheetAnalysis* GetScriptAnal() const { return m_pAnalysis.get(); }
    // The "BACKCOLOR" text ("#ffffff" when unset).
    QString GetBgColorName() const;
    // "DISABLEFLAG" as a number (decimal, or hexadecimal after "0x"); its bit kDisableMenu
    // keeps the chart's right-click menu closed (previews set it).
    unsigned GetDisableFlag() const;
    static constexpr unsigned kDisableMenu = 0x0002;

    CSubFrame* AppendFrame();
    CXAxis* AppendXAxis(const QString& kind);
    CYAxis* AppendYAxis();
    CSheetScrollBar* AppendScrollBar();
    // A new request object, or null when the sheet holds the most it may (8).
    CChartRequest* AppendEmptyInterface();
    void CopyProperty(const CSheet* source);
    // The source's requests replace this sheet's.
    void CopyInterface(const CSheet* source);
    void CopyData(const CDataSet* data);
    CDataSet& GetDataSet() { return m_data; }
    const CDataSet& GetDataSet() const { return m_data; }
    // The bars changed: axes take the new count, graphs compute again.
    void SetData(const CDataSet& data);

    // Lays the panes out in the sheet's rectangle (heights kept in proportion) and
    // updates the axes and graphs.
    void UpdateThis();
    // Axes only: item counts and shown ranges after the bars or spans changed; the one axis
    // given, or every axis for null.
    void UpdateAxis(CXAxis* axis);
    void Invalidate();
    // The scales after the graphs' new values, and the sheet drawn again: once, when the
    // thread's events run next (the answers of several lines come one after another).
    void ScheduleRedraw();
    // Removes the pane; 0 when it is not this sheet's or it is the last one.
    int ProcessCloseFrame(CSubFrame* frame);
    int ProcessDeleteGraph(CGraphBase* graph);
    int DeleteScrollBar(int index);
    int DeleteRequest(int index);
    // The default bars again (a rising series of 120 days) and everything computed anew.
    void LoadDefData();
    // Drops axes no pane or graph uses any more (not the first X axis).
    void AxisCleaning();
    void SetXAxisSpan(CXAxis* axis, int flag, int span);
    void Draw(QPainter& painter) const;

protected:
    void OnPropertyChanged(const QString& name) override;

private:
    CShChart* m_pChart;
    CRect m_rect;
    std::unique_ptr<chartbox::CSheetAnalysis> m_pAnalysis;
    std::unique_ptr<QTimer> m_pRedraw;
    CDataSet m_data;
    std::vector<std::unique_ptr<CSubFrame>> m_frames;
    std::vector<std::unique_ptr<CXAxis>> m_xAxes;
    std::vector<std::unique_ptr<CYAxis>> m_yAxes;
    std::vector<std::unique_ptr<CChartRequest>> m_requests;
    std::vector<std::unique_ptr<CSheetScrollBar>> m_scrollBars;
};

// One scaling bar of the layout manager ("SCALINGBAR") and its infos ("SCALINGINFO").
class KAVRA_EXPORT CObjScalingBar : public CPropertyObject {
public:
    CObjScalingBar();
    ~CObjScalingBar() override;
    CObjScalingBar* AsScalingBar() override { return this; }
    // A new info object, or null past 16.
    CPropertyObject* AppendEmptyInfo();
    int GetInfoCnt() const { return int(m_infos.size()); }

private:
    std::vector<std::unique_ptr<CPropertyObject>> m_infos;
};

// The chart's layout manager ("LAYOUTMGR"): its scaling bars.
class KAVRA_EXPORT CLayoutMgr : public CPropertyObject {
public:
    CLayoutMgr();
    ~CLayoutMgr() override;
    CLayoutMgr* AsLayoutMgr() override { return this; }
    // A new bar, or null past 16.
    CObjScalingBar* AppendEmptyBar();
    int DeleteBar(int index);
    int GetBarCnt() const { return int(m_bars.size()); }
    CObjScalingBar* GetBar(int index) const;

private:
    std::vector<std::unique_ptr<CObjScalingBar>> m_bars;
};
