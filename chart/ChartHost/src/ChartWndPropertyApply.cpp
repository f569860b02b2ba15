// The chart's settings record put into force after a configuration dialog edited it: the
// record goes to the chart area, which answers whether the objects must be recalculated or
// the data asked for again, and the after-edit kind the dialog merged for this chart says
// what else to redo.
#include "ChartWnd.h"

#include "ChartManager.h"
#include "ChartTitleBar.h"
#include "ChartWndCtrlNotices.h"
#include "ChartWndStatusFields.h"

#include "ChartHost/ChartCtrl.h"
#include "ChartKernel/PacketMemory.h"

#include "ChartDialogs/PropertyBASE.h"
#include "ChartPaint/BasicBlock.h"
#include "ChartPaint/BlockChain.h"

#include "ChartKernel/ChartMessages.h"

#include <algorithm>
#include <charconv>
#include <cmath>

using namespace chart_notices;
using namespace chart_status;

namespace {

// The parts of a record a mini chart's user-data indicator and bind page apply.
constexpr int kApplyBindPart = 11;
constexpr int kApplyUserDataPart = 12;
// The host's notice (low word) and value that a trade-alert screen's compact setting changed.
constexpr WORD kHostTradeAlertSetting = 9;
constexpr LPARAM kTradeAlertSettingValue = 100;
// Title change types above this show the newest prices in the frame's title bar.
constexpr int kTitleShowsPrices = 2;
// The seconds between two items of a compact chart's item rotation.
qint32 RotationSeconds(const CProperty_BASE& p)
{
    return p.m_draw.m_titleValue2;
}

// A whole number as "%.f" writes it. A series without bars starts and ends at the largest
// double, whose 309 digits printf works out by long division (most of a workspace save); a
// whole number's digits are exact either way.
QString WholeNumberText(double value)
{
    if (std::isfinite(value) && value == std::trunc(value) && !(value == 0 && std::signbit(value))) {
        char digits[330];
        const auto [end, error] = std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, 0);
        if (error == std::errc())
            return QString::fromLatin1(digits, end - digits);
    }
    return QString::asprintf("%.f", value);
}

} // namespace

CProperty_BASE* CChartWnd::GetChartGlobalProperty(int refresh, int full)
{
    // The copy exists from the window's start on; callers that only read it rely on that.
    if (!m_pGlobalProperty)
        m_pGlobalProperty.reset(new CProperty_BASE);
    CProperty_BASE& record = *m_pGlobalProperty;
    if (refresh != 1)
        return &record;
    FillRecordFromWindow(record);
    // The main series' first and last moments, as whole numbers.
    record.m_data.m_firstDate = WholeNumberText(GetPacketStartDateTime(-1, 0));
    record.m_data.m_lastDate = WholeNumberText(GetPacketEndDateTime(-1, 0));
    const int p = IsValidPeriodType(m_nPeriodType) ? m_nPeriodType : -1;
    if (full == 1 && m_pBasicBlock && p >= 0) {
        if (m_pBasicBlock->IsFullSizeStatus() == 1) {
            m_CommRequest.nViewUser[p] = -1;
            record.m_data.m_viewCount = -1;
        } else {
            record.m_data.m_viewCount =
                m_CommRequest.nViewUser[p] >= 1 ? m_CommRequest.nViewUser[p] : m_pBasicBlock->GetPacketViewSize();
        }
        // The bars asked for: a special chart's own total counts its elements, not bars.
        const int bars = m_pBasicBlock->IsAnalysisChart() ? GetPacketTotSize(0) : m_pBasicBlock->GetPacketTotSize();
        record.m_data.m_totalCount = m_CommRequest.nTotUser[p] >= 1 ? m_CommRequest.nTotUser[p] : bars;
    }
    if (m_pBasicBlock)
        record.m_data.m_cyclePeriodCount = m_pBasicBlock->GetCyclePeriodCount();
    if (m_pParentMger) {
        record.m_frame.m_titleBarShown = m_pParentMger->GetShowTitleBar() > 0 ? 1 : 0;
        record.m_frame.m_scrollBarShown = m_pParentMger->GetShowScrollBar() > 0 ? 1 : 0;
        record.m_frame.m_frameSync = m_pParentMger->IsFrameSync();
    }
    if (m_pBlockChain)
        m_pBlockChain->GetChtGlobalProperty(&record, -1, full);
    // The event rules the pane watches now, however they got there (the event bar gives them
    // to the pane directly): the dialogs, the workspace and the status file see them.
    FillRecordEventRules(record);
    return &record;
}

void CChartWnd::TakeRecordOptions(CProperty_BASE& p)
{
    m_bKeepZeroVolume = RecordKeepZeroVolume(p);
    m_nDataOption = RecordDataOption(p);
    m_bAdjustGap = RecordAdjustGap(p);
    m_bMatchGap = RecordMatchGap(p);
    m_bGridNewestFirst = RecordGridNewestFirst(p);
    m_bShowDataTrace = p.m_event.m_dataTraceWindow;
    m_bShowDataWatch = p.m_event.m_dataWatchWindow;
    m_bShowDataGrid = p.m_event.m_dataGridWindow;
    if (m_pBasicBlock) {
        m_pBasicBlock->SetFXBuySellType(EnFXBuySellType(p.m_data.m_buySellType));
        m_pBasicBlock->Set1TickBSImpType(EnFXBuySellType(p.m_data.m_tickBuySellType));
    }
}

LRESULT CChartWnd::OnChartPropertyChange(WPARAM source, LPARAM afterType)
{
    int after = int(afterType);
    if (m_nFrameType == 0 && after == -1)
        return 0;
    auto* control = m_eOwnerType == ChartFrameOwner::Chart ? dynamic_cast<CChartCtrl*>(m_pOwnerCtrl) : nullptr;
    if (m_nFrameType != 0 && control)
        control->SetChangedChartProperty(1);
    // These screens' charts are built from the data: any edit asks for it again.
    static const int kReRequestScreens[] = {5301, 5302, 5304, 5305, 5306, 5307, 5308, 5141, 5803};
    if (std::find(std::begin(kReRequestScreens), std::end(kReRequestScreens), m_strChtTRNumber.toInt()) !=
        std::end(kReRequestScreens))
        after = 5;
    ChangeChartProperty(int(source), after);
    // A trade-alert screen hears of a changed compact setting.
    if (source == 8 && control && control->IsTradeAlert() == 1 && after >= 1 && after <= 4) {
        const int frameId = m_pParentMger ? m_pParentMger->GetDlgCtrlID() : 0;
        if (HWND host = WindowFromObject(control->parentWidget()))
            SendMessage(host, WM_CHART_HOST_EVENT, (WPARAM(frameId) << 16) | kHostTradeAlertSetting, kTradeAlertSettingValue);
    }
    return 1;
}

void CChartWnd::ChangeChartProperty(int source, int after)
{
    if (!m_pBlockChain || !m_pBasicBlock || !m_pGlobalProperty)
        return;
    CProperty_BASE& p = *m_pGlobalProperty;
    CBasicBlock& pane = *m_pBasicBlock;
    CBlockChain& area = *m_pBlockChain;
    const int period = p.m_data.m_periodType;
    const int titleMode = pane.GetTitleChgType();

    // Bars without volume change what intraday data the server sends.
    const bool forced = KeepZeroVolumeNeedsRequest(RecordMarket(p), m_bKeepZeroVolume, RecordKeepZeroVolume(p), period);
    bool resize = m_nDataOption != RecordDataOption(p) || m_bAdjustGap != RecordAdjustGap(p);
    const int oldMatch = m_bMatchGap;
    TakeRecordOptions(p);

    const int oldKind = pane.GetObjPriceType();
    const bool kindChanged = oldKind != RecordPriceKind(p);
    if (kindChanged) {
        if (RecordPriceKind(p) == -1)
            RecordPriceKind(p) = 0;
        ChangePriceKindType(RecordPriceKind(p), 0);
    }
    const int kind = RecordPriceKind(p);

    // A display-only change keeps the drawing tools; an object change from a solo or compact
    // dialog rebuilds them; everything else rebuilds the objects from the record.
    int result;
    if (after == -1 && m_nFrameType == 1 && pane.IsExistUserDataIndica() == 1) {
        area.ChangeChtGlobalProperty(&p, 1, 0, kApplyUserDataPart);
        area.DrawBlockChain(ENDataParsingType(0));
        return;
    }
    if (after == 0 && (m_nFrameType == 7 || m_nFrameType == 8) && source == 10) {
        area.ChangeChtGlobalProperty(&p, 1, 0, kApplyBindPart);
        area.DrawBlockChain(ENDataParsingType(0));
        return;
    }
    if (after == 0)
        result = int(area.ChangeChtGlobalProperty(&p, 1, 0, -1));
    else if (source == 8 && after == 4)
        result = int(area.ChangeChtGlobalProperty(&p, 1, 1, -1));
    else
        result = int(area.ChangeChtGlobalProperty(&p, 0, 1, -1));
    if (source == 1)
        LoadAnalFrameSetting();

    // The control's top information shows a full chart's new kind.
    auto* control = m_eOwnerType == ChartFrameOwner::Chart ? dynamic_cast<CChartCtrl*>(m_pOwnerCtrl) : nullptr;
    if (kindChanged && control && m_nFrameType != 6 && m_nFrameType != 8 && m_nFrameType != 1 && m_nFrameType != 2 &&
        m_nFrameType != 7)
        control->ChangePriceKindTopInfo(kind, 1, 0);
    if (kind == kPriceKindCycle) {
        const int cycles = p.m_data.m_cyclePeriodCount < 1 ? 2 : p.m_data.m_cyclePeriodCount;
        if (period < 4)
            SetIntradayCycleCount(cycles);
        else
            SetDailyCycleCount(cycles);
    }
    if (m_pParentMger) {
        m_pParentMger->SetFrameSync(p.m_frame.m_frameSync);
        // The value display while scrolling turns the frame's quote window on or off.
        m_pParentMger->SetQuoteWndSwitch(RecordQuoteWndFlag(p));
    }
    // "하단 영역 추가데이터 버튼": the scroll bar's default row starts with the more-data button.
    if (m_pParentMger && m_nFrameType != 0 && m_pParentMger->GetScrollBtnLayout() >= 0 &&
        m_pParentMger->GetScrollBtnLayout() != (RecordMoreDataButton(p) ? 1 : 0)) {
        m_pParentMger->SetScrollBtnLayout(RecordMoreDataButton(p) ? 1 : 0);
        m_pParentMger->ReloadBtnList();
    }
    if (m_pParentMger && pane.GetTitleChgType() != titleMode)
        m_pParentMger->SetTitlePriceText(pane.GetTitleChgType() > kTitleShowsPrices
                                             ? pane.GetMousePosPrcDatas(CPoint(-1, -1), 1)
                                             : QString());
    // A compact chart's item rotation takes the setting's interval and moves on once.
    if (m_nFrameType == 2 && GetCompareRotateTime() != RotationSeconds(p) * 1000) {
        ChangeSpeedAutoRotate(RotationSeconds(p) * 1000);
        RotateCompareItem();
    }
    if (m_bShowDataTrace == 1)
        CreateDataTraceDlg();
    LoadStatusEventRules();
    // A mini chart keeps at most the setting's number of records.
    if (m_nFrameType != 0 && RecordMaxDataCount(p) > 0 && RecordMaxDataCount(p) != m_nMaxPacketCount)
        m_nMaxPacketCount = RecordMaxDataCount(p);

    if (m_bChartDesignMode) {
        area.InitPacketSize(-1, 1);
        area.DrawBlockChain(ENDataParsingType(0));
        return;
    }
    const auto dataBuilt = [](int k) { return k == kPriceKindCycle || k == kPriceKindCompare; };
    if (kindChanged ? (dataBuilt(oldKind) || kind == kPriceKindCycle) : (m_nFrameType != 0 && dataBuilt(kind)))
        result = kAreaReRequest;
    // The answer to a new request redraws the chart.
    if (forced || result == kAreaReRequest || after == 5 || after == 6 ||
        ((m_nFrameType == 1 || m_nFrameType == 2) && resize)) {
        ReRequestCommData(0, 19, -1, -1);
        return;
    }
    if (oldMatch != m_bMatchGap && m_nPeriodType < 4)
        pane.MatchGapDatas(m_bMatchGap, 1, -1);
    if (result == kAreaRecalculate || after == 2 || after == 3 || after == 4) {
        pane.Calculate();
        if (pane.IsAnalysisChart())
            resize = true;
    }
    if (after == 1)
        pane.ResizeBasicBlock(CRect(), 4);
    if (resize) {
        const CPacketMemory* packet = pane.GetPacket(ENPacketMemoryType(pane.IsAnalysisChart() ? 7 : 0));
        area.InitPacketSize(packet ? packet->GetPacketSize() : 0, 1);
        const int count = pane.GetPacketTotSize();
        const int view = pane.GetPacketViewSize() > 0 ? pane.GetPacketViewSize() : count;
        if (m_pParentMger)
            m_pParentMger->SetScrollBoundary(4, count, view, 0, 1);
        area.OnZoomChange(ENZoomEventType(2), count, view, 0, 1);
    }
    area.DrawBlockChain(ENDataParsingType(0));
}

void CChartManager::SetTitlePriceText(const QString& text)
{
    if (!m_pTitleBar)
        return;
    m_pTitleBar->SetPriceInfos(text);
    m_pTitleBar->update();
}
