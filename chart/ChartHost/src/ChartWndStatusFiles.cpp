// The two chart-status files of a screen's save folder: "LastChartStatus.lcs", the status of
// the selected frame when the control last added or rebuilt frames, and "NewChartStatus.lcs",
// the user's initial chart. Each is a chart-record archive in its full form (with the data
// part); a save replaces the old file only once the new one is complete.
#include "ChartWnd.h"

#include "ChartHostLog.h"
#include "ChartManager.h"
#include "ChartWndStatusFields.h"
#include "ChartWndCtrlNotices.h"

#include "ChartHost/ChartCtrl.h"

#include "ChartPaint/BasicBlock.h"
#include "ChartPaint/PaneBuilds.h"

#include "ChartKernel/ChartPaths.h"

#include "ChartDialogs/ChartFiles.h"
#include "ChartDialogs/PropertyBASE.h"

#include "platform/Archive.h"
#include "platform/PathChecks.h"
#include "platform/Paths.h"

#include <QFile>

using namespace chart_status;
using chart_notices::kCompareChart;

namespace {

const QString kLastStatus = QStringLiteral("LastChartStatus.lcs");
const QString kNewStatus = QStringLiteral("NewChartStatus.lcs");

bool FileExists(const QString& path)
{
    return ResolvedPathExists(path);
}

// The setting in its full form (the data part and every object), and the two flags that
// choose the form a store writes: two settings of one image build the same panes. `expected`:
// about how many bytes it takes (the image it is compared with), made room for at once.
QByteArray SettingImage(CProperty_BASE& p, qsizetype expected)
{
    // A store sets what its parts leave out from the form; they are put back as they were.
    const BOOL objectsOnly = p.m_objectsOnly, dataLeftOut = p.m_dataLeftOut;
    const BOOL dataPartLeftOut = p.m_data.m_dataLeftOut;
    const BOOL priceObjectsLeftOut = p.m_price.m_leaveOutObjects, priceToolsLeftOut = p.m_price.m_leaveOutAnal;
    p.m_objectsOnly = 0;
    p.m_dataLeftOut = 0;
    CArchive archive;
    archive.Reserve(expected);
    p.Serialize(archive);
    p.m_objectsOnly = objectsOnly;
    p.m_dataLeftOut = dataLeftOut;
    p.m_data.m_dataLeftOut = dataPartLeftOut;
    p.m_price.m_leaveOutObjects = priceObjectsLeftOut;
    p.m_price.m_leaveOutAnal = priceToolsLeftOut;
    // The two flags end the image as its last bytes: the bytes the archive hands out are then
    // the image itself, not a copy made to add them.
    archive << quint8(objectsOnly != 0) << quint8(dataLeftOut != 0);
    return archive.Data();
}

} // namespace

QString CChartWnd::GetChartStatusFile(const QString& name) const
{
    if (m_statusFolder.isEmpty() || m_statusFolderUser != m_strPathChtUser || m_statusFolderScreen != m_strChtTRNumber) {
        m_statusFolder = GetPath_Local_Save(m_strPathChtUser, m_strChtTRNumber);
        m_statusFolderUser = m_strPathChtUser;
        m_statusFolderScreen = m_strChtTRNumber;
    }
    return m_statusFolder + name;
}

bool CChartWnd::ReadChartStatus(const QString& path)
{
    if (!m_pGlobalProperty)
        m_pGlobalProperty.reset(new CProperty_BASE);
    CProperty_BASE record;
    QString error;
    bool found = false;
    if (!LoadChartFile(path, record, &error, &found)) {
        if (found || FileExists(path))
            qCWarning(lcChartHost).noquote() << "chart status not read:" << error;
        return false;
    }
    m_pGlobalProperty->CopyProperty(&record, 0, 1);
    return true;
}

void CChartWnd::LoadChartStatus(int bReRequest, int bUseDefaults, int bLastOnly, int bInitial)
{
    if (!m_pGlobalProperty)
        m_pGlobalProperty.reset(new CProperty_BASE);
    CProperty_BASE& p = *m_pGlobalProperty;
    bool damaged = false;
    if (!m_bWorkspacePropMode) {
        const bool initialChart = bLastOnly == 0 && bInitial == 1;
        QString path = GetChartStatusFile(initialChart ? kNewStatus : kLastStatus);
        if (initialChart && !FileExists(path))
            path = GetChartStatusFile(kLastStatus);
        // The file is read at once: whether it is there is asked only when it could not be
        // read at all (two look-ups of the path before each reading were a good part of a
        // small file's; a damaged file's bytes were read, so it is there).
        CProperty_BASE record;
        // The reason of a failed read is told only where the notice is shown.
        QString error;
        QString* const errorText = lcChartHost().isWarningEnabled() ? &error : nullptr;
        bool found = false;
        if (bUseDefaults != 1 && LoadChartFile(path, record, errorText, &found)) {
            // A comparison chart comes back as its candles or its close line: the compared
            // items are not part of the status. The record keeps no candle flag of its
            // comparison chart; the pane's decides.
            if (RecordPriceKind(record) == kPriceKindCompare)
                RecordPriceKind(record) = m_pBasicBlock && m_pBasicBlock->IsCompareDrawCandle() == 1
                                            ? kPriceKindCandle
                                            : kPriceKindCloseLine;
            p.CopyProperty(&record, 0, 1);
        } else if (bUseDefaults == 1 || (!found && !FileExists(path))) {
            const CProperty_BASE defaults;
            p.CopyProperty(&defaults, 0, 1);
        } else {
            // A damaged file leaves the setting as it was; what follows applies it to a chart
            // that does not stand on it.
            qCWarning(lcChartHost).noquote() << "chart status not read:" << error;
            damaged = true;
        }
    }

    // The setting held is applied in both modes: a workspace's (or a host's) setting is
    // applied as it stands, only the status file is not read for it.

    m_bGridNewestFirst = RecordGridNewestFirst(p);
    m_nDataOption = RecordDataOption(p);
    m_bAdjustGap = RecordAdjustGap(p);
    const int period = p.m_data.m_periodType;
    if (KeepZeroVolumeNeedsRequest(RecordMarket(p), m_bKeepZeroVolume, RecordKeepZeroVolume(p), period))
        bReRequest = 1;
    m_bKeepZeroVolume = RecordKeepZeroVolume(p);
    m_bMatchGap = RecordMatchGap(p);
    m_strItemCode = WithoutTrailingBlanks(p.m_data.m_itemCode);
    m_strItemName = p.m_data.m_itemName;
    m_strMarketCode = WithoutTrailingBlanks(RecordMarket(p));
    m_strMarketTask = WithoutTrailingBlanks(RecordMarketTask(p));
    m_strCodeGubun = WithoutTrailingBlanks(RecordGubun(p));
    m_nStatusValue = RecordStatusValue(p);
    m_bShowDataTrace = p.m_event.m_dataTraceWindow;
    m_bShowDataWatch = p.m_event.m_dataWatchWindow;
    m_bShowDataGrid = p.m_event.m_dataGridWindow;
    if (m_pBasicBlock) {
        m_pBasicBlock->SetFXBuySellType(EnFXBuySellType(p.m_data.m_buySellType));
        m_pBasicBlock->Set1TickBSImpType(EnFXBuySellType(p.m_data.m_tickBuySellType));
    }
    if (m_pParentMger) {
        m_pParentMger->SetFrameSync(p.m_frame.m_frameSync);
        m_pParentMger->SetQuoteWndSwitch(RecordQuoteWndFlag(p));
    }

    if (!IsValidPeriodType(period)) {
        // A damaged record's period indexes nothing: its counts and view are not taken.
        qCWarning(lcChartHost) << "chart status with the period type" << period << "outside 0-8";
    } else if (period < PERIOD_INTRADAY_COUNT && RecordTodayOnly(p) == 1) {
        // Today's data alone was asked for that day; a later start asks for the usual count.
        m_bTodayOnly = 0;
        m_nReqTotCount = GetDefTotCount(period);
        RecordTodayOnly(p) = 0;
    } else {
        m_nReqTotCount = p.m_data.m_totalCount;
        m_CommRequest.nTot[period] = m_CommRequest.nTotUser[period] = m_nReqTotCount;
    }
    if (p.m_data.m_viewCount > 0) {
        m_nLastViewSize = p.m_data.m_viewCount;
        if (IsValidPeriodType(period))
            m_CommRequest.nView[period] = m_CommRequest.nViewUser[period] = m_nLastViewSize;
    }
    if (RecordPriceKind(p) == kPriceKindCycle) {
        const int cycles = p.m_data.m_cyclePeriodCount <= 0 ? 2 : p.m_data.m_cyclePeriodCount;
        if (period >= 4)
            SetDailyCycleCount(cycles);
        else
            SetIntradayCycleCount(cycles);
    }
    m_nToolOption = RecordToolOption(p);
    if (m_nLastViewSize >= 0 && m_pBasicBlock)
        m_pBasicBlock->SetPacketViewSize(m_nLastViewSize);
    for (int i = 0; i < PERIOD_COUNT; ++i) {
        m_arPeriodValue[i] = p.m_data.m_periodValues[size_t(i)];
        if (m_pBasicBlock)
            m_pBasicBlock->SetPacketFreqValues(i, m_arPeriodValue[i]);
    }
    m_nGMTIndex = RecordGMTIndex(p);

    if (m_pBlockChain && m_pBasicBlock) {
        const int scrollQuote = m_pBasicBlock->IsExistScrollQuote();
        // Over panes this window built from a status of the same setting, with nothing
        // applied to a pane and no pane emptied since, a damaged file leaves the chart as
        // it stands: what was drawn or changed on it since stays (building the panes
        // again from the setting dropped it), and the panes are what that build gave.
        const bool standing = damaged && !m_statusBuildImage.isEmpty() && m_statusBuildCount == PaneBuildCount()
                              && SettingImage(p, m_statusBuildImage.size()) == m_statusBuildImage;
        if (!standing) {
            m_pBlockChain->ChangeChtGlobalProperty(&p, 0, 1, -1);
            m_statusBuildImage = SettingImage(p, m_statusBuildImage.size());
        }
        m_statusBuildCount = PaneBuildCount();
        if (m_nLastViewSize >= 0)
            m_pBasicBlock->SetPacketViewSize(m_nLastViewSize);
        ChangeToolTipSkin();
        if (scrollQuote == 1 && m_pBasicBlock->IsExistScrollQuote() != scrollQuote && m_pParentMger)
            m_pParentMger->ChangeShowQuoteWnd(0);
    }
    // The window and its panes take the setting's period once the panes are built (a period
    // outside the tables is refused there).
    ChangeDesignSampleData(period, 0);
    if (m_bShowDataTrace == 1)
        CreateDataTraceDlg();
    if (m_bWorkspacePropMode) {
        // The request follows the item the setting gave the window.
        m_CommRequest.strCode = m_strItemCode;
        m_CommRequest.strName = m_strItemName;
        if (!m_strMarketCode.isEmpty())
            m_CommRequest.nMarket = m_strMarketCode.toInt();
        if (m_nLastViewSize > 0 && IsValidPeriodType(m_nPeriodType))
            m_CommRequest.nView[m_nPeriodType] = m_CommRequest.nViewUser[m_nPeriodType] = m_nLastViewSize;
        LoadStatusEventRules();
    }
    if (bReRequest == 1 && !m_bWorkspacePropMode)
        ReRequestCommData(0, -1, -1, -1);
}

void CChartWnd::ShowInitialChart()
{
    if (!m_pBasicBlock || !m_pBlockChain)
        return;
    CBasicBlock& pane = *m_pBasicBlock;
    // The initial chart is the user's, never a workspace's: the status file is read.
    m_bWorkspacePropMode = 0;
    const bool wasCompare = pane.GetPriceKind() == kPriceKindCompare;
    LoadChartStatus(0, 0, 0, 1);
    bool reRequest = false;
    if (wasCompare && pane.GetPriceKind() != kPriceKindCompare) {
        // The comparison chart ends: the control's compare bar goes, the items with it.
        if (const HWND owner = WindowFromObject(m_pOwnerCtrl); owner && m_eOwnerType == ChartFrameOwner::Chart)
            SendMessage(owner, WM_CHART_CTRL_EVENT, chart_notices::kCompareChart, 0);
        reRequest = pane.DeleteCompareSubList() == 1;
    }
    if (CChartCtrl* control = OwnerChartCtrl())
        control->ChangePriceKindTopInfo(pane.GetPriceKind(), 1, 1);
    // The period's default view, from the newest bar.
    if (IsValidPeriodType(m_nPeriodType)) {
        m_nLastViewSize = GetDefViewCount(m_nPeriodType);
        m_CommRequest.nView[m_nPeriodType] = m_nLastViewSize;
        m_CommRequest.nViewUser[m_nPeriodType] = -1;
    }
    m_pBlockChain->InitPacketSize(-1, 0);
    pane.SetPacketViewSize(m_nLastViewSize);
    CalcEquiXWidthSize(pane.GetPacketViewSize());
    DoZoomChange(2, m_nLastViewSize, 0);
    if (m_pParentMger)
        m_pParentMger->SetScrollBoundary(4, pane.GetPacketTotSize(), pane.GetPacketViewSize(), 1, 1);
    if (reRequest) {
        ReRequestCommData(0, -1, -1, -1);
        return;
    }
    pane.Calculate();
    RedrawChart();
}

void CChartWnd::SaveChartProperty(const QString& file)
{
    // Trend lines kept across a restart.
    SaveToolsOfItemLink();
    // A status that cannot be written is skipped: the frame keeps working with its setting.
    WriteChartStatus(file);
}

bool CChartWnd::WriteChartStatus(const QString& file)
{
    CProperty_BASE record;
    if (m_pGlobalProperty)
        record.CopyProperty(m_pGlobalProperty.get(), 0, 1);
    FillRecordFromChart(record, 0);
    FillRecordEventRules(record);
    // The full form: the data part and the price layer's tools are written.
    record.m_dataLeftOut = 0;
    record.m_objectsOnly = 0;
    QString error;
    if (!StoreChartFile(GetChartStatusFile(file), record, &error)) {
        qCWarning(lcChartHost).noquote() << "chart status not saved:" << error;
        return false;
    }
    return true;
}

void CChartWnd::FillRecordFromChart(CProperty_BASE& record, int full)
{
    if (m_pBlockChain)
        m_pBlockChain->GetChtGlobalProperty(&record, -1, full);
    if (m_pParentMger) {
        // The title bar and frame sync are a full chart frame's own.
        if (m_nFrameType == 0) {
            record.m_frame.m_titleBarShown = m_pParentMger->GetShowTitleBar() > 0 ? 1 : 0;
            record.m_frame.m_frameSync = m_pParentMger->IsFrameSync();
        }
        record.m_frame.m_scrollBarShown = m_pParentMger->GetShowScrollBar() > 0 ? 1 : 0;
    }
    FillRecordFromWindow(record);
}

void CChartWnd::FillRecordFromWindow(CProperty_BASE& record)
{
    record.m_event.m_dataTraceWindow = m_bShowDataTrace;
    record.m_event.m_dataGridWindow = m_bShowDataGrid;
    record.m_event.m_dataWatchWindow = m_bShowDataWatch;
    RecordContinueDraw(record) = m_bContinueDraw;
    RecordGridNewestFirst(record) = m_bGridNewestFirst;
    SaveDataGridModes(record);
    record.m_data.m_itemCode = m_strItemCode;
    record.m_data.m_itemName = m_strItemName;
    RecordMarket(record) = m_strMarketCode;
    RecordMarketTask(record) = m_strMarketTask;
    RecordGubun(record) = m_strCodeGubun;
    RecordStatusValue(record) = m_nStatusValue;
    record.m_data.m_totalCount = m_nReqTotCount;
    RecordToolOption(record) = m_nToolOption;
    if (m_pBasicBlock) {
        record.m_data.m_buySellType = m_pBasicBlock->GetFXBuySellType();
        record.m_data.m_tickBuySellType = m_pBasicBlock->Get1TickBSImpType();
    }
    record.m_data.m_periodType = m_nPeriodType;
    m_bTodayOnly = IsIntradayPeriod(m_nPeriodType) ? m_CommRequest.nToday[m_nPeriodType] : 0;
    RecordTodayOnly(record) = m_bTodayOnly;
    RecordAdjustGap(record) = m_bAdjustGap;
    RecordKeepZeroVolume(record) = m_bKeepZeroVolume;
    RecordMatchGap(record) = m_bMatchGap;
    RecordDataOption(record) = m_nDataOption;
    for (int i = 0; i < PERIOD_COUNT; ++i)
        record.m_data.m_periodValues[size_t(i)] = m_arPeriodValue[i];
}

void CChartWnd::DoNewChartStatus()
{
    const QString path = GetChartStatusFile(kNewStatus);
    if (FileExists(path)) {
        // The initial chart is cleared: the next start takes the last status again.
        QFile::remove(ResolvePath(path));
        return;
    }
    if (WriteChartStatus(kNewStatus))
        ShowChartMessage(QStringLiteral("초기차트 지정이 되었습니다."), 1000);
    else
        ShowChartMessage(QStringLiteral("초기차트 지정에 실패했습니다."), 1500);
}
