// The report's analysis chart: seven graph types of the result's trades in a preview chart.
#include "ChartDialogs/OptimizeReportDlg.h"

#include "ChartDialogs/OptimizeReportIds.h"
#include "ChartDialogs/OptimizeResultFiles.h"
#include "ChartDialogs/PreviewChart.h"

#include "ChartKernel/PacketMemory.h"
#include "ChartKernel/ValueFormat.h"
#include "platform/WinStyles.h"

#include <QComboBox>
#include <QLabel>

#include <cfloat>

using namespace optimize_report;

namespace {

constexpr int kFrameTypeReport = 6;

// One entry of the graph list: the text in the combo box, then what InitGraphProperty needs to set
// up the chart. The texts are UTF-8 and are converted where they are used.
struct GraphType {
    const char* listText;
    int kind;
    const char* title;
    int barMargin;
    int decimals;
};

// The position in this table is also the combo box index and the type number tested in
// ChangePreviewCtrl and ChangeGraphData, so moving a row means changing those branches too. Row 0
// uses only its list text, because the profit chart is set up on a path of its own.
const GraphType kGraphTypes[7] = {
    {"수익률 분석 차트", -1, "", 0, 0},
    {"RunUp-DrawDown 분석", 26, "RunUp-DrawDown 분석", 5, 2},
    {"진입청산효율 분석", 29, "진입효율", 10, 2},
    {"전체효율분석", 22, "전체효율 분석", 5, 2},
    {"매매수익률", 22, "매매수익률", 5, 2},
    {"매매수익가격", 22, "매매수익가격", 5, 0},
    {"총수수료", 23, "총수수료", 5, 0},
};

// The bar of a trade in the profit chart: it rises when the trade made money, whatever
// its side.
tagPacketCoreData TradeBar(const tagOptResultSubHistory& trade)
{
    // Entry and exit swap places for a short trade. One sold at 100 and bought back at 90 gets
    // open 90 and close 100, a rising bar for a gain of 10.
    const bool shortSide = optimize_files::IsShortTrade(trade.nCode);
    tagPacketCoreData bar;
    bar.dDateTime = trade.dExitDate;
    bar.dOpen = shortSide ? trade.dExitPrice : trade.dEnterPrice;
    // High and low carry no prices here: they transport the entry date and the trade code along
    // with the bar. Code that reads these bars must not take them for a price range.
    bar.dHigh = trade.dEnterDate;
    bar.dLow = double(trade.nCode);
    bar.dClose = shortSide ? trade.dEnterPrice : trade.dExitPrice;
    // The quantity is read as an unsigned 32-bit number, so a set top bit gives a large positive
    // volume and not a negative one.
    bar.dVolume = double(std::uint32_t(trade.nQuantity));
    bar.dExtra = 1.0;
    return bar;
}

} // namespace

// Makes the chart once for the life of the window and ends by drawing the profit chart. The paths,
// the period type and the price format must already be set in the dialog, since they are passed on
// here and needed to find the history file.
void COptimizeReportDlg::InitPreviewCtrl()
{
    if (auto* title = qobject_cast<QLabel*>(GetDlgItem(IDC_REPORT_CHART_TITLE))) {
        title->setFont(m_fontTitle);
        title->setText(QStringLiteral("◁ 매매 분석 ▷"));
    }
    QWidget* frame = GetDlgItem(IDC_REPORT_CHART_FRAME);
    // The chart stays in a local pointer until its window has been created. If that fails it is
    // deleted on return and m_pChart stays null, which the other chart methods take as a reason to
    // do nothing.
    std::unique_ptr<IPreviewChart> chart(CreatePreviewChart());
    if (!chart || !chart->Create(WS_CHILD | WS_VISIBLE, QRect(10, 25, 583, 372), frame ? frame : this,
                                 IDC_REPORT_CHART))
        return;
    m_pChart = std::move(chart);
    m_pChart->CreateBlockChain(kFrameTypeReport);
    m_pChart->SetPacketPeriodType(m_nPeriodType);
    m_pChart->SetPacketFloatingPoint(m_nPriceFormat);
    m_pChart->SetPathChtSys(m_strPathChtSys);
    m_pChart->SetPathChtUser(m_strPathChtUser);
    m_pChart->SetChtTRNumber(m_strChtTRNumber);
    if (QWidget* window = m_pChart->GetWindow())
        window->show();
    if (!m_pGraphType)
        m_pGraphType = BindDlgItem<QComboBox>(IDC_REPORT_GRAPH_TYPE);
    if (m_pGraphType) {
        m_pGraphType->clear();
        for (const GraphType& type : kGraphTypes)
            m_pGraphType->addItem(QString::fromUtf8(type.listText));
    }
    m_pChart->InitPreviewWnd();
    if (m_pGraphType) {
        // The activated signal comes only from a choice by the user. Setting the index in code,
        // here and in ShowResult, therefore does not draw the chart a second time.
        QObject::connect(m_pGraphType, &QComboBox::activated, this, [this] { OnSelchangeComboGraphType(); });
        m_pGraphType->setCurrentIndex(0);
    }
    ChangePreviewCtrl(0);
}

void COptimizeReportDlg::OnSelchangeComboGraphType()
{
    if (!m_pGraphType || m_pGraphType->currentIndex() < 0)
        return;
    ChangePreviewCtrl(m_pGraphType->currentIndex());
}

// Switches the chart to one of the seven types. Type 0 reads the trades again from the history
// file, while types 1 to 6 lay out an empty chart and fill it from the trade lists that the dialog
// already holds. A type outside 0 to 6 changes nothing.
void COptimizeReportDlg::ChangePreviewCtrl(int type)
{
    IPreviewChart* chart = m_pChart.get();
    if (!chart || type < 0 || type > 6)
        return;
    chart->SetShowLabelText(0);
    chart->SetShowSubLabelText(0);
    chart->SetPriceMaxMinValue(DBL_MAX, DBL_MAX);
    if (type == 0) {
        chart->InitChartGlobalProperty();
        chart->SetXAxisDataFormat(0);
        chart->SetObjectFloatPoint(2, 1, 0, m_nPriceFormat);
        chart->SetObjectFloatPoint(2, 2, 0, m_nPriceFormat);
        chart->SetPrice_PropertyInfo(2, 1);
        chart->SetPrice_PropertyInfo(20, 1);
        chart->SetPrice_PropertyInfo(13, 1);
        chart->SetShowBlockExBtn(0, 0);
        chart->SetMainFloatPoint(m_nPriceFormat);
        LoadChartHistoryInfos();
        chart->InitDataStatus(0, -1, -1, 0);
    } else {
        const GraphType& graph = kGraphTypes[type];
        // The common settings must come first, because the lines below replace some of them: the x
        // axis format goes from 0 to 100, and for types 3 to 6 the margin goes from the table's 5
        // to 3 and the gradation from 0 to 1.
        InitGraphProperty(graph.kind, QString::fromUtf8(graph.title), graph.barMargin, graph.decimals, 0, 0);
        chart->SetTitleDspType(0, 0);
        chart->SetXAxisDataFormat(100);
        const COLORREF red = RGB(255, 0, 0), blue = RGB(0, 0, 255);
        if (type == 1) {
            chart->SetYLayerExist(1, 0, 0);
            chart->SetSubVOLExist(0);
            chart->SetGroupDataCount(1);
            chart->SetPriceGradation(1);
            chart->SetGradientType(3);
            chart->SetGradient_To(0, RGB(206, 148, 148));
            chart->SetGradient_To(1, RGB(169, 206, 220));
            // Both groups get one colour for body, line and text: red for group 0, blue for group
            // 1.
            for (int group = 0; group < 2; ++group) {
                const COLORREF colour = group == 0 ? red : blue;
                chart->SetGroupBodyFill(group, 1);
                chart->SetGroupBodyColor(group, colour);
                chart->SetGroupLineColor(group, colour);
                chart->SetGroupTextColor(group, colour);
            }
            const int properties[6][2] = {{0, int(red)}, {1, int(red)}, {2, 1}, {3, int(blue)}, {4, int(blue)}, {5, 1}};
            for (const auto& p : properties)
                chart->SetPrice_PropertyInfo(p[0], p[1]);
        } else if (type == 2) {
            const int properties[6][2] = {{10, int(red)}, {11, 0}, {12, 2}, {6, 0}, {8, 1}, {7, int(RGB(255, 255, 255))}};
            for (const auto& p : properties)
                chart->SetPrice_PropertyInfo(p[0], p[1]);
            // The second series has to exist before the next two calls address it by name, and
            // before ChangeGraphData adds the exit efficiencies to it under the same name.
            chart->AddUserChartObject(QStringLiteral("청산효율"), 2, 0, -1, 10, blue, 0, 2, 2);
            chart->SetObjLabelTextPos(QStringLiteral("청산효율"), 1);
            chart->SetObjLineDotProperty(QStringLiteral("청산효율"), 0, 0, RGB(255, 255, 255), 1);
        } else {
            chart->SetGroupDataCount(1);
            chart->SetZeroPosCenter(0);
            chart->SetBongMargin(3);
            chart->SetPriceGradation(1);
            chart->SetGradientType(3);
            chart->SetGradient_To(0, RGB(206, 148, 148));
            chart->SetGradient_To(1, RGB(169, 206, 220));
            const int properties[6][2] = {{0, 0}, {1, int(RGB(206, 41, 8))}, {2, 1}, {3, 0}, {4, int(RGB(16, 99, 189))}, {5, 1}};
            for (const auto& p : properties)
                chart->SetPrice_PropertyInfo(p[0], p[1]);
        }
        // The data goes in last, once the layout and the extra series are in place.
        ChangeGraphData(type);
    }
    if (chart->IsDataShowAll() == 0)
        chart->ChangeViewSize(-1);
    chart->RedrawChart();
}

// Empties the chart and brings it to a known state, so that nothing set for the previous graph
// type shows through in the next one. The caller adds what is special to its type afterwards.
void COptimizeReportDlg::InitGraphProperty(int kind, const QString& title, int barMargin, int decimals, int yLayerA,
                                           int yLayerB)
{
    IPreviewChart* chart = m_pChart.get();
    if (!chart)
        return;
    chart->ClearAllChartData(1);
    chart->DeleteBasicBlockAll(1);
    chart->SetObjPriceType(kind);
    chart->SetBaseCodeName(title);
    chart->SetZeroPosCenter(0);
    chart->Set3DGraphDraw(0);
    chart->SetChartBlockRatio(0, 0.0, 1.0, 0);
    chart->SetVerticalXLayer(0);
    chart->SetXAxisDataFormat(0);
    chart->SetYAxisDataFormat(0);
    chart->SetXLayerGridShow(0);
    chart->SetYLastDataInfo(0, 0, 0);
    chart->SetYLayerExist(1, yLayerA, yLayerB);
    chart->SetYLayerWidth(-1, -1, 0, 0);
    chart->ChangeShowXLayer(1);
    chart->SetHorzBaseLine(DBL_MAX, 0, 5, 1);
    chart->SetVertBaseLine(DBL_MAX, 0, 5, 1, 1);
    chart->SetChartYScaleRatio(0, 0.85);
    // The four kinds used in kGraphTypes (22, 23, 26 and 29) pass both this test and the gradation
    // test below, so for them events 1, 2 and 4 are disabled and the gradation starts at 0.
    if (kind != 42)
        for (int event : {1, 2, 4})
            chart->AddDisableChartEvent(event);
    for (int event : {10, 11, 12, 13})
        chart->AddDisableChartEvent(event);
    chart->SetTitleDspType(0, 0);
    chart->SetPriceTopMost(0);
    chart->SetShowPriceMaxMin(0);
    chart->SetPriceDependYScale(0);
    if (kind != 15 && kind != 24 && kind != 25 && kind != 36 && kind != 42)
        chart->SetPriceGradation(0);
    chart->SetBongMargin(barMargin);
    chart->SetBlockTextColor(0);
    chart->SetShowBlockExBtn(0, 0);
    chart->SetMainFloatPoint(decimals);
    chart->SetRiseFallBaseType(-1);
}

// Builds one bar per trade in a local store and passes the store to the chart in one go. The long
// trades come first and the short ones after them, not merged by time as in LoadChartHistoryInfos.
void COptimizeReportDlg::ChangeGraphData(int type)
{
    IPreviewChart* chart = m_pChart.get();
    if (!chart || type < 1 || type > 6)
        return;
    CPacketMemory store;
    store.SetPacketStructType(PST_OHLCV_EXTRA);
    chart->ClearAllChartData(0);
    for (const QList<tagOptResultSubHistory>* side : {&m_arLongTrades, &m_arShortTrades})
        for (const tagOptResultSubHistory& trade : *side) {
            // The axis text is added in the same pass as the bar, so the nth text belongs to the
            // nth trade. A trade skipped for one of them would shift all the texts after it.
            chart->AddUserXDTString(GetXPacketStringOfFormat(trade.dExitDate, 18, 0, 0), 0);
            tagPacketCoreData bar;
            switch (type) {
            case 1:
                bar.dHigh = trade.dRunUp;
                bar.dLow = trade.dDrawDown;
                break;
            case 2: {
                // This type shows two values per trade: the entry efficiency goes into the store's
                // bar, the exit efficiency straight into the named series that ChangePreviewCtrl
                // added.
                bar.dClose = trade.dEnterEfficiency;
                tagPacketCoreData exit;
                exit.dClose = trade.dExitEfficiency;
                chart->AddUserDataBasic(QStringLiteral("청산효율"), 0, exit, 0, -1, 0);
                break;
            }
            case 3: bar.dClose = trade.dTotalEfficiency; break;
            case 4: bar.dClose = trade.dReturn; break;
            case 5: bar.dClose = trade.dProfit; break;
            default: bar.dClose = trade.dFee; break;
            }
            store.AddBasic(bar);
        }
    // Profit and fee are shown with the decimals of the price format, which replaces the 0
    // decimals that the table gave these two types.
    if (type == 5 || type == 6)
        chart->SetMainFloatPoint(m_nPriceFormat);
    chart->ProcessQuery(QString::fromUtf8(kGraphTypes[type].title), QString(), 0, 0, &store, 1);
    chart->SetShowAllStatus(0);
    chart->ChangeViewSize(-1);
    chart->ResizeChartBlock(1);
    chart->RedrawChart();
}

// Fills the profit chart and its two result series from the history file. The order in which
// trades are added matters, because the cumulative series may be summed on the way.
void COptimizeReportDlg::LoadChartHistoryInfos()
{
    IPreviewChart* chart = m_pChart.get();
    if (!chart)
        return;
    // A missing file or result leaves the chart as it was.
    const optimize_files::HistoryGroup group =
        optimize_files::ReadHistory(ResultFile(QStringLiteral("OptimizeHistory.oth")), m_strResultKey);
    if (!group.found)
        return;
    chart->ClearAllChartData(0);
    // An index still negative after the search means that the chart has no such series, and
    // AddHistoryData2Chart then leaves that series out.
    int pnlBlock = -1, pnlObject = -1, cumBlock = -1, cumObject = -1;
    chart->FindFmChartObj(QStringLiteral("매매손익"), pnlBlock, pnlObject);
    chart->FindFmChartObj(QStringLiteral("누적손익"), cumBlock, cumObject);
    const QList<tagOptResultSubHistory>& longs = group.longTrades;
    const QList<tagOptResultSubHistory>& shorts = group.shortTrades;
    if (longs.isEmpty() || shorts.isEmpty()) {
        // One side: the records' own cumulative figures.
        m_dCumProfit = DBL_MAX;
        for (const QList<tagOptResultSubHistory>* side : {&longs, &shorts})
            for (const tagOptResultSubHistory& trade : *side)
                AddHistoryData2Chart(trade, pnlBlock, pnlObject, cumBlock, cumObject);
        return;
    }
    // Both sides, merged by exit time (the long trade first on equal times), summed anew.
    m_dCumProfit = 0;
    qsizetype l = 0, s = 0;
    while (l < longs.size() || s < shorts.size()) {
        // The size tests come before the reads, so neither list is read past its end and the rest
        // of the longer one follows unbroken. Long exits at 10 and 30 and short exits at 20 and 30
        // are added as long 10, short 20, long 30, short 30.
        const bool takeLong = s >= shorts.size() || (l < longs.size() && longs.at(l).dExitDate <= shorts.at(s).dExitDate);
        AddHistoryData2Chart(takeLong ? longs.at(l++) : shorts.at(s++), pnlBlock, pnlObject, cumBlock, cumObject);
    }
}

// Adds one trade as a bar and, where the series exist, its profit and cumulative profit. The
// running sum lives in m_dCumProfit between calls, so the caller sets that member first and then
// passes the trades in exit order.
void COptimizeReportDlg::AddHistoryData2Chart(tagOptResultSubHistory trade, int pnlBlock, int pnlObject, int cumBlock,
                                              int cumObject)
{
    IPreviewChart* chart = m_pChart.get();
    if (!chart)
        return;
    chart->AddBasicPacket(TradeBar(trade));
    if (pnlBlock >= 0 && pnlObject >= 0)
        chart->AddPacket(pnlBlock, pnlObject, 4, trade.dProfit, 1);
    if (cumBlock >= 0 && cumObject >= 0) {
        double value;
        // DBL_MAX is the mark for taking the figure recorded with the trade. Any other value is a
        // sum to carry on: from 0, profits of 100, -40 and 25 give the points 100, 60 and 85.
        if (m_dCumProfit == DBL_MAX) {
            value = trade.dCumProfit;
        } else {
            m_dCumProfit += trade.dProfit;
            value = m_dCumProfit;
        }
        chart->AddPacket(cumBlock, cumObject, 4, value, 1);
    }
}
