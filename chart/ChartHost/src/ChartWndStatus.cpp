// Where a frame's chart setting comes from when the frame starts or is reset: the screen's
// last status, a basic template of the user, or the built-in defaults (price, a volume
// layer and the two moving averages), and how a setting read that way is applied.
#include "ChartWnd.h"

#include "ChartManager.h"
#include "ChartWndStatusFields.h"

#include "ChartHost/ChartCtrl.h"

#include "ChartPaint/BasicBlock.h"

#include "ChartKernel/ChartMessages.h"
#include "ChartKernel/ChartPaths.h"
#include "ChartKernel/MarketCodes.h"

#include "ChartDialogs/PropertyBASE.h"

#include "platform/Paths.h"

#include <QDir>

using namespace chart_status;

namespace {

// The control's notice that a comparison chart ends (WM_CHART_CTRL_EVENT wParam).
constexpr WPARAM kCtrlEventCompareEnd = 12;

const QString kPriceAverage = QStringLiteral("가격이동평균");
const QString kVolumeAverage = QStringLiteral("거래량이동평균");

} // namespace

void CChartWnd::GlobalPropertyDeleter::operator()(CProperty_BASE* property) const
{
    delete property;
}

void CChartWnd::SetChartWorkspacePropMode(int mode)
{
    m_bWorkspacePropMode = mode;
    if (m_pBasicBlock)
        m_pBasicBlock->SetChartWorkspacePropMode(mode);
}

void CChartWnd::InitChartProperty(int nKind, const QString&, const QString& strNumber, int bAtStart)
{
    if (!m_pGlobalProperty)
        m_pGlobalProperty.reset(new CProperty_BASE);
    if (m_bWorkspacePropMode && bAtStart == 1) {
        // The workspace hands its setting over before the first request.
        m_bFirstRequest = 1;
        return;
    }
    if (nKind == 3) {
        if (bAtStart == 1) {
            LoadChartStatus(0, 0, 0, 0);
            return;
        }
        ReadChartStatus(GetChartStatusFile(QStringLiteral("LastChartStatus.lcs")));
        ApplyShortChartStatus(0);
        return;
    }
    if (nKind == 0) {
        // An FX order chart keeps the tools drawn on it (its order lines among them) over the
        // reset: a copy is taken before the pane is emptied and given back after.
        QList<CANALDraw*>* kept = m_nFXOrderChart == 1 ? GetANALNewObjectList() : nullptr;
        if (m_pParentMger)
            m_pParentMger->SetEventObserveStatus(0);
        if (m_pBasicBlock) {
            m_pBasicBlock->InitEventHistoryData();
            m_pBasicBlock->DeleteBasicBlockAll(3, 0);
        }
        InitChartStatus(1, 0, 1, 1);
        if (m_nFrameType != 0)
            m_pGlobalProperty->m_frame.m_titleBarShown = 0;
        if (kept) {
            SetANALObjectLists(kept, 1);
            if (m_pBlockChain)
                m_pBlockChain->DrawBlockChain(ENDataParsingType(0));
        }
        return;
    }
    const QString chosen = nKind == 1 || nKind == 2 ? FindBasicTemplate(nKind, strNumber) : QString();
    if (chosen.isEmpty()) {
        LoadChartStatus(0, 1, 1, 0);
        return;
    }
    ReadChartStatus(GetPath_Templ(m_strPathChtUser) + chosen + QStringLiteral(".tmp"));
    ApplyShortChartStatus(1);
}

QString CChartWnd::FindBasicTemplate(int nKind, const QString& strNumber) const
{
    const QDir folder(ResolvePath(GetPath_Templ(m_strPathChtUser)));
    const QFileInfoList entries = folder.entryInfoList({QStringLiteral("*.tmp")}, QDir::Files | QDir::NoDotAndDotDot,
                                                       QDir::Unsorted);
    for (const QFileInfo& entry : entries) {
        if (entry.size() == 0)
            continue;
        const QString name = entry.fileName().remove(QStringLiteral(".tmp"), Qt::CaseInsensitive).toLower();
        if (!name.contains(QStringLiteral("basic__")))
            continue;
        // The template's number stands at the eighth place whatever precedes the marker.
        const QChar place = name.left(10).size() >= 8 ? name.at(7) : QChar();
        const int number = place >= u'0' && place <= u'9' ? place.unicode() - u'0' : 0;
        if ((nKind == 1 && number == 0) || (nKind == 2 && number == strNumber.toInt()))
            return name;
    }
    return QString();
}

void CChartWnd::ApplyShortChartStatus(int takeNewestFirst)
{
    CProperty_BASE& p = *m_pGlobalProperty;
    m_nDataOption = RecordDataOption(p);
    m_bAdjustGap = RecordAdjustGap(p);
    m_bMatchGap = RecordMatchGap(p);
    m_bKeepZeroVolume = RecordKeepZeroVolume(p);
    if (takeNewestFirst)
        m_bGridNewestFirst = RecordGridNewestFirst(p);
    if (m_pBasicBlock) {
        m_pBasicBlock->SetFXBuySellType(EnFXBuySellType(p.m_data.m_buySellType));
        m_pBasicBlock->Set1TickBSImpType(EnFXBuySellType(p.m_data.m_tickBuySellType));
    }
    if (m_pBlockChain)
        m_pBlockChain->ChangeChtGlobalProperty(&p, 0, 1, -1);
    ChangeToolTipSkin();
}

void CChartWnd::InitChartStatus(int bReRequest, int, int bCalculate, int bRedraw)
{
    if (!m_pGlobalProperty)
        m_pGlobalProperty.reset(new CProperty_BASE);
    CProperty_BASE& p = *m_pGlobalProperty;
    {
        const CProperty_BASE defaults;
        // The order chart without its own volume starts without a volume layer.
        p.CopyProperty(&defaults, 1, m_nFXOrderChart == 0 ? 0 : 1);
    }
    if (!m_pBasicBlock || !m_pBlockChain)
        return;
    CBasicBlock& pane = *m_pBasicBlock;
    const int priceKind = pane.GetPriceKind();
    int reRequest = 0;
    if (priceKind == kPriceKindCompare) {
        if (HWND owner = WindowFromObject(m_pOwnerCtrl))
            SendMessage(owner, WM_CHART_CTRL_EVENT, kCtrlEventCompareEnd, 0);
    } else if (priceKind == kPriceKindCycle) {
        reRequest = 1;
    }
    m_nDataOption = RecordDataOption(p);
    m_bAdjustGap = RecordAdjustGap(p);
    if (KeepZeroVolumeNeedsRequest(m_strMarketCode, m_bKeepZeroVolume, RecordKeepZeroVolume(p), p.m_data.m_periodType))
        reRequest = 1;
    m_dCurrencyRate = 1.0;
    m_bKeepZeroVolume = RecordKeepZeroVolume(p);
    m_bMatchGap = RecordMatchGap(p);
    m_bGridNewestFirst = RecordGridNewestFirst(p);
    if (m_nFXOrderChart == 0 || m_nFXOrderChart == 1) {
        const int gubun = m_CommRequest.nGubun;
        p.m_data.m_buySellType = gubun == 1 ? 2 : gubun == 2 ? 0 : 1;
        pane.SetFXBuySellType(EnFXBuySellType(p.m_data.m_buySellType));
        p.m_data.m_tickBuySellType = 1;
        pane.Set1TickBSImpType(EnFXBuySellType(1));
    }
    const int calcPriceKind = pane.GetCalcPriceKind();
    pane.SetExpandExButton(0);
    if (m_nFrameType != 0)
        p.m_frame.m_titleBarShown = 0;

    const int scrollQuote = pane.IsExistScrollQuote();
    const EnPropertyAfterType applied = m_pBlockChain->ChangeChtGlobalProperty(&p, 0, 1, 10);
    ChangeToolTipSkin();
    if (scrollQuote == 1 && pane.IsExistScrollQuote() != scrollQuote && m_pParentMger)
        m_pParentMger->ChangeShowQuoteWnd(0);

    pane.SetCalcPriceKind(-1);
    const int period = m_nPeriodType >= 0 && m_nPeriodType <= 8 ? m_nPeriodType : 4;
    // A one-unit minute or hour chart is recalculated whatever else the reset did.
    const bool oneUnitIntraday = (period == 2 || period == 3) && m_CommRequest.nPrdValue[period] == 1;
    // The control's task bar checks the kind the reset leaves: a close line on one-unit minute
    // and hour charts, else candles (nothing to tell when candles stay candles).
    const bool tellsKind = oneUnitIntraday || !(priceKind == 0 && calcPriceKind == -1);
    if (tellsKind && m_nFrameType != 1 && m_nFrameType != 2 && m_nFrameType != 7 && m_nFrameType != 8)
        if (CChartCtrl* control = OwnerChartCtrl())
            control->ChangePriceKindTopInfo(oneUnitIntraday ? 1 : 0, 1, 1);

    const bool fxOneTick = m_arPeriodValue[0] == 1 && pane.GetFXBuySellType() != FXBS_NONE
                        && ((m_nFXOrderChart != 0 && m_nFXOrderChart != 1) || period == 0);
    if (!fxOneTick && m_bInitMAIndExist == 1 && (pane.GetChartFrameType() == 0 || pane.GetChartFrameType() == 1)) {
        pane.AddFMChartObj(OBJECT_KIND_INDICATOR, 0, kPriceAverage, -1, 0, nullptr, 0);
        pane.AddFMChartObj(OBJECT_KIND_INDICATOR, 1, kVolumeAverage, -1, 0, nullptr, 0);
    }
    if (int(applied) == 0 || (int(applied) == 2 && calcPriceKind != -1))
        m_pBlockChain->ResizeBlockChain(0);

    if (bReRequest == 1 && reRequest) {
        ReRequestCommData(0, -1, -1, -1);
        return;
    }
    m_nLastViewSize = GetDefViewCount(period);
    m_CommRequest.nView[period] = m_nLastViewSize;
    m_CommRequest.nViewUser[period] = -1;
    m_pBlockChain->InitPacketSize(-1, 0);
    pane.SetPacketViewSize(m_nLastViewSize);
    m_pBlockChain->CalcEquiXWidthSize(m_nLastViewSize);
    if (m_pParentMger)
        m_pParentMger->SetScrollBoundary(4, pane.GetPacketTotSize(), pane.GetPacketViewSize(), 1, 1);
    if (bCalculate == 1 || oneUnitIntraday)
        pane.Calculate();
    if (bRedraw == 1)
        m_pBlockChain->DrawBlockChain(ENDataParsingType(0));
}

void CChartWnd::InitRequestChart(int nKind)
{
    InitChartProperty(nKind, m_strItemCode, m_strMarketCode, 0);
    ReRequestCommData(0, -1, -1, -1);
}


