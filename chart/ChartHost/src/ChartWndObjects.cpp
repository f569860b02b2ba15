// Chart objects added to the chart window's main pane: the refusals a user sees and hears,
// which kinds go where, and what the host is told of new market objects.

#include "ChartManager.h"
#include "ChartWnd.h"
#include "ChartWndObjects.h"

#include "ChartHost/ChartHostTypes.h"

#include "ChartPaint/BasicBlock.h"

#include "platform/Sound.h"
#include "platform/Window.h"

#include <QStringView>

namespace wnd_objects {
namespace {


constexpr int kErrorTime = 1500;
constexpr int kConfirmTime = 1000;

// The scales with a fixed meaning here.
constexpr int kScaleOpenInterest = 3;
constexpr int kScaleMarketData = 6;
constexpr int kScaleCompareAnalysisFirst = 9;

// Price kinds whose panes hold no indicators: the counter-clockwise curve, scatter, cycle
// chart, market profile and the general graph.
bool TakesNoIndicators(ENPriceKindType kind)
{
    return kind == 12 || kind == 15 || kind == 17 || kind == 18 || kind == 36;
}

// The number a market text begins with, as the market texts are read elsewhere ("-1" is
// -1, "1193@..." is 1193, a text without digits 0).
int MarketNumber(const QString& text)
{
    const QStringView trimmed = QStringView(text).trimmed();
    qsizetype end = !trimmed.isEmpty() && (trimmed.front() == u'-' || trimmed.front() == u'+') ? 1 : 0;
    while (end < trimmed.size() && trimmed.at(end).isDigit())
        ++end;
    return trimmed.left(end).toInt();
}

// Tells the host of the named object just added (code 37); the record lives for the call.
void TellHostOfMarketObject(CChartWnd& window, const QString& name)
{
    const CBasicBlock* pane = window.GetBasicBlock();
    int block = -1;
    int object = -1;
    if (!pane || !FindNamedObject(*pane, name, block, object))
        return;
    const QWidget* control = window.GetOwnerCtrl();
    const HWND host = control ? WindowFromObject(control->parentWidget()) : HWND(0);
    if (!host)
        return;
    const int frameId = window.GetParentMger() ? window.GetParentMger()->GetDlgCtrlID() : 0;
    tagMarketObjInfo info = pane->GetMarketObjInfo(block, object);
    ::SendMessage(host, WM_CHART_HOST_NOTIFY, ChartHostWParam(frameId, CHART_HOST_MARKET_OBJECT),
                  reinterpret_cast<LPARAM>(&info));
}

} // namespace
} // namespace wnd_objects

void CChartWnd::AddFMChartObject(ENObjectKindType kind, int yScale, const QString& name, int option)
{
    if (!m_pBasicBlock || m_nFrameType == 2)
        return;
    if (m_bReplayRunning || m_bReplayPaused) {
        MessageBeep(0xFFFFFFFF);
        ShowChartMessage(QStringLiteral("차트 복기중에 지표 추가는 허용되지 않습니다"), wnd_objects::kErrorTime);
        return;
    }
    if (wnd_objects::TakesNoIndicators(m_pBasicBlock->GetPriceKind())) {
        MessageBeep(0xFFFFFFFF);
        ShowChartMessage(QStringLiteral("현재차트에서는 지표를 추가할수 없습니다"), wnd_objects::kErrorTime);
        return;
    }
    if (kind == OBJECT_KIND_INDICATOR && yScale == YSCALE_NEWS_NOTICE) {
        if (m_pBasicBlock->FindFmChartObj(name, YSCALE_NEWS_NOTICE, 0) != 1)
            AddNewsObject(name, 1);
        return;
    }
    if (kind == OBJECT_KIND_INDICATOR && yScale == wnd_objects::kScaleMarketData) {
        AddMKChartObj(ENObjectYScaleType(wnd_objects::kScaleMarketData), name, 1, 0);
        return;
    }
    // Volume is the chart area's own pane, not an indicator.
    if (name == QStringLiteral("거래량")) {
        m_pBlockChain->ChangeVolumeShow(1);
        return;
    }
    if (name == QStringLiteral("미결제약정")
        && m_pBasicBlock->FindFmChartObj(name, ENObjectYScaleType(wnd_objects::kScaleOpenInterest), 0) == 1)
        return;
    if (yScale >= wnd_objects::kScaleCompareAnalysisFirst) {
        if (m_pBasicBlock->GetPriceKind() != 3)
            ShowChartMessage(QStringLiteral("중복 차트에서만 추가할수 있습니다"), wnd_objects::kErrorTime);
        else if (m_pBasicBlock->GetCompareObjCount(0) <= 0)
            ShowChartMessage(QStringLiteral("중복된 차트가 있을때만 추가할수 있습니다"), wnd_objects::kErrorTime);
        else
            m_pBasicBlock->AddCompareANALObj(ENObjectYScaleType(yScale));
        return;
    }
    tagOptimizeTradeInfo trade;
    if (kind == OBJECT_KIND_STRATEGY && DoOptimizeDlg(name, &trade, 0) == 0)
        return;
    m_pBasicBlock->AddFMChartObj(kind, yScale, name, -1, option, &trade, 1);
}

void CChartWnd::AddFMChartObjectIndex(const QString& name, ENObjectKindType kind, ENObjectYScaleType yScale,
                                      int block, int key, ENObjectIndicaType drawType, COLORREF colour, int style,
                                      int weight, int decimals, int count, const tagFuctionParam* params)
{
    if (m_pBasicBlock)
        m_pBasicBlock->AddFMChartObjectIndex(name, kind, yScale, block, key, drawType, colour, style, weight,
                                             decimals, count, params);
}

void CChartWnd::AddMKChartObj(ENObjectYScaleType type, const QString& name, int notify, int force)
{
    if (!m_pBasicBlock)
        return;
    int block = -1;
    int object = -1;
    if (wnd_objects::FindNamedObject(*m_pBasicBlock, name, block, object)) {
        ShowChartMessage(QStringLiteral("[확인]이미 존재하는 지표입니다"), wnd_objects::kConfirmTime);
        return;
    }
    // Block 100 asks the pane for a new block.
    if (m_pBasicBlock->AddMarketChartObj(type, name, 100, force) == 1 && notify == 1)
        wnd_objects::TellHostOfMarketObject(*this, name);
}

void CChartWnd::AddMarketChartObject(ENObjectYScaleType type, const QString& name, int block,
                                     ENObjectIndicaType drawType, COLORREF colour, int style, int weight, int notify,
                                     int force)
{
    if (!m_pBasicBlock)
        return;
    int found = -1;
    int object = -1;
    if (wnd_objects::FindNamedObject(*m_pBasicBlock, name, found, object))
        return;
    if (m_pBasicBlock->AddMarketChartObj(type, name, block, drawType, colour, style, weight, force) == 1
        && notify == 1)
        wnd_objects::TellHostOfMarketObject(*this, name);
}

void CChartWnd::AddNewsObject(const QString& name, int notify)
{
    // The pane makes its news object a market object of the news scale: one of either kind
    // on that scale is the news already shown.
    if (!m_pBasicBlock
        || m_pBasicBlock->GetYScaleTypeObjCount(OBJECT_KIND_INDICATOR, YSCALE_NEWS_NOTICE)
                   + m_pBasicBlock->GetYScaleTypeObjCount(OBJECT_KIND_MARKET, YSCALE_NEWS_NOTICE)
               >= 1)
        return;
    // The host keeps news for daily charts only.
    if (m_pBasicBlock->AddNewsChartObj(YSCALE_NEWS_NOTICE, name) == 1 && notify == 1 && m_nPeriodType == 4)
        wnd_objects::TellHostOfMarketObject(*this, name);
}

int CChartWnd::AddChartCompareObject(const QString& code, const QString& name, const QString& market,
                                     const QString& task, const QString& division, int timeSeries, int block)
{
    return m_pBasicBlock ? m_pBasicBlock->AddCompareChartObj(code, name, market, task, division, timeSeries, block)
                         : 0;
}

int CChartWnd::CheckOverlapCode(const QString& code, int market)
{
    qsizetype end = code.size();
    while (end > 0 && code.at(end - 1).isSpace())
        --end;
    const QString item = code.left(end);
    if (item == m_strItemCode && market == wnd_objects::MarketNumber(m_strMarketCode))
        return 1;
    if (!m_pBasicBlock)
        return 0;
    const int compared = m_pBasicBlock->GetCompareObjCount(0);
    for (int i = 0; i < compared; ++i) {
        QString itemCode;
        QString itemMarket;
        m_pBasicBlock->GetCompareQueryInfo(i, itemCode, itemMarket);
        if (itemCode == item && wnd_objects::MarketNumber(itemMarket) == market)
            return 1;
    }
    return 0;
}
