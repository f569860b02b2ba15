// Chart templates: the look of a chart (panes, indicators, colours, options) without its
// item, kept as "<name>.tmp" in the user's template folder (the shared folder's as the
// fallback on reading). A template applied to a window keeps the window's item and period.
#include "ChartWnd.h"

#include "ChartWndCtrlNotices.h"

#include "ChartHostLog.h"
#include "ChartManager.h"
#include "ChartWndStatusFields.h"
#include "GMTTimeList.h"

#include "ChartDialogs/ChartFiles.h"
#include "ChartDialogs/PropertyBASE.h"
#include "ChartPaint/BasicBlock.h"
#include "ChartPaint/BlockChain.h"

#include "ChartKernel/ChartMessages.h"
#include "ChartKernel/ChartPaths.h"
#include "ChartKernel/MarketCodes.h"

#include "platform/Paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace chart_status;

using namespace chart_notices;

namespace {

const QString kExtension = QStringLiteral(".tmp");


// A template name from a caller outside the window must stay inside the template folder.
bool IsPlainName(const QString& name)
{
    return !name.trimmed().isEmpty() && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) &&
           !name.contains(QLatin1Char(':')) && !name.contains(QStringLiteral(".."));
}

// The file name of a template: ".tmp" added unless the name already ends so (exact case).
QString WithExtension(const QString& name)
{
    return name.endsWith(kExtension, Qt::CaseSensitive) ? name : name + kExtension;
}

} // namespace

QString CChartWnd::TemplatePath(const QString& strName, int shared) const
{
    return GetPath_Templ(shared ? m_strPathChtSys : m_strPathChtUser) + WithExtension(strName);
}

bool CChartWnd::SaveChartTempl(const QString& strName, const QString& strComment)
{
    if (!IsPlainName(strName)) {
        qCWarning(lcChartHost).noquote() << "template name refused:" << strName;
        return false;
    }
    CProperty_BASE record;
    FillRecordFromChart(record, 0);
    // The template form: no data part, no tools of the price layer.
    record.m_objectsOnly = 0;
    record.m_dataLeftOut = 1;
    record.m_chartText = strComment;
    QString folder = GetPath_Templ(m_strPathChtUser);
    if (!QDir(ResolvePath(folder)).exists())
        MakeDirectory(folder);
    QString error;
    if (!StoreChartFile(TemplatePath(strName, 0), record, &error)) {
        qCWarning(lcChartHost).noquote() << "template not saved:" << error;
        return false;
    }
    return true;
}

bool CChartWnd::LoadChartTemplEvent(const QString& strName, int nChangeType, int bFullPath)
{
    QString path = strName;
    if (bFullPath == 0) {
        if (!IsPlainName(strName)) {
            qCWarning(lcChartHost).noquote() << "template name refused:" << strName;
            return false;
        }
        path = TemplatePath(strName, 0);
        if (!QFileInfo(ResolvePath(path)).isFile())
            path = TemplatePath(strName, 1);
    }
    // A missing template applies the default setting; a damaged one is refused and the
    // chart keeps its setting.
    CProperty_BASE record;
    QString error;
    if (QFileInfo(ResolvePath(path)).isFile() && !LoadChartFile(path, record, &error)) {
        qCWarning(lcChartHost).noquote() << "template not read:" << error;
        return false;
    }
    ChangeChartTemplProperty(&record, nChangeType);
    if (m_bFrameFocus == 1)
        if (HWND owner = WindowFromObject(m_pOwnerCtrl))
            SendMessage(owner, WM_CHART_CTRL_EVENT, kFrameFocus, kFocusSetting);
    return true;
}

void CChartWnd::ChangeChartTemplProperty(CProperty_BASE* record, int nChangeType)
{
    if (!record || !m_pBasicBlock || !m_pBlockChain)
        return;
    CProperty_BASE& p = *record;
    CBasicBlock& pane = *m_pBasicBlock;
    const int period = m_nPeriodType;
    // Bars without volume change what intraday data the server sends.
    int reRequest = !IsF_O_DomesticMarket(m_strMarketCode.toInt(), 0, 0, 0) &&
                    m_bKeepZeroVolume != RecordKeepZeroVolume(p) && period >= 1 && period <= 3;
    const int oldMatch = m_bMatchGap;
    const bool dataChanged = m_nDataOption != RecordDataOption(p) || m_bAdjustGap != RecordAdjustGap(p);
    TakeRecordOptions(p);

    const HWND owner = WindowFromObject(m_pOwnerCtrl);
    const bool wasCompare = pane.GetPriceKind() == kPriceKindCompare;
    const bool toCompare = RecordPriceKind(p) == kPriceKindCompare;
    if (wasCompare && pane.GetCompareObjCount(0) > 0)
        reRequest = 1;
    if (wasCompare != toCompare && owner)
        SendMessage(owner, WM_CHART_CTRL_EVENT, kCompareChart, toCompare ? 1 : 0);

    const int wasAnalysis = pane.IsAnalysisChart();
    const int scrollQuote = pane.IsExistScrollQuote();
    const int answer = int(m_pBlockChain->ChangeChtGlobalProperty(&p, 1, 1, -1));
    ChangeToolTipSkin();
    if (scrollQuote == 1 && pane.IsExistScrollQuote() != scrollQuote && m_pParentMger)
        m_pParentMger->ChangeShowQuoteWnd(0);
    // A global market's chart takes the template's time zone with its name in the title bar.
    // The difference is the zone's offset less the base, as a zone picked on the time-zone
    // page gives it (real-time times are moved by it); the exchange's own zone is the base.
    m_nGMTIndex = RecordGMTIndex(p);
    if (IsGlobalMarket(m_strMarketCode.toInt()) && m_nGMTIndex >= 0) {
        const int zone = GetGMTTimeDiff(m_nGMTIndex);
        m_nGMTDiff = zone == kGMTExchangeZone ? 0 : zone - m_nGMTBase;
        if (m_pParentMger)
            m_pParentMger->SetGMTTimeName(GetGMTName(m_nGMTIndex));
    }

    if (reRequest || answer == kAreaReRequest || nChangeType == 5 || nChangeType == 6 || nChangeType == 30) {
        ReRequestCommData(0, nChangeType, -1, -1);
        return;
    }
    const bool matchChanged = oldMatch != m_bMatchGap && period < 4;
    if (matchChanged)
        pane.MatchGapDatas(m_bMatchGap, 1, -1);
    if (!(dataChanged && period >= 4) && !matchChanged && answer != 2) {
        pane.Calculate();
        m_pBlockChain->DrawBlockChain(ENDataParsingType(0));
        return;
    }
    // The whole chart again: a chart that leaves or becomes an analysis chart shows all of
    // its series (the price records, or the analysis records) from a reset zoom.
    const auto showAll = [&](ENPacketMemoryType kind) {
        const int count = pane.GetPacketSize(kind);
        m_pBlockChain->InitPacketSize(count, 1);
        pane.SetPacketViewSize(count);
        m_pBlockChain->SetShowAllStatus(1);
        pane.SetFullSizeStatus(1);
    };
    const auto resetZoom = [&] {
        if (m_pParentMger)
            m_pParentMger->SetScrollBoundary(4, pane.GetPacketTotSize(), pane.GetPacketViewSize(), 0, 0);
        m_pBlockChain->OnZoomChange(ENZoomEventType(2), pane.GetPacketTotSize(), pane.GetPacketViewSize(), 0, 0);
    };
    bool zoomReset = false;
    if (wasAnalysis && !pane.IsAnalysisChart()) {
        showAll(ENPacketMemoryType(0));
        zoomReset = true;
    }
    pane.Calculate();
    if (pane.IsAnalysisChart()) {
        showAll(ENPacketMemoryType(7));
        zoomReset = true;
    }
    if (zoomReset)
        resetZoom();
    m_pBlockChain->DrawBlockChain(ENDataParsingType(0));
    if (pane.IsAnalysisChart())
        m_pBlockChain->DrawBlockChain(ENDataParsingType(0));
}

int CChartWnd::DeleteChartTempl(const QString& strName)
{
    if (!IsPlainName(strName))
        return 0;
    const QString local = ResolvePath(TemplatePath(strName, 0));
    if (!QFileInfo(local).isFile())
        return 0;
    if (!QFile::remove(local)) {
        qCWarning(lcChartHost).noquote() << "template not deleted:" << local;
        return 0;
    }
    return 1;
}

void CChartWnd::InitIndustryTempl()
{
    const QDir folder(ResolvePath(GetPath_Templ(m_strPathChtUser)));
    const QString marker = QStringLiteral("BASIC__") + m_strMarketCode;
    const QFileInfoList entries =
        folder.entryInfoList({QStringLiteral("*.tmp")}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& entry : entries) {
        if (entry.fileName().contains(marker, Qt::CaseSensitive)) {
            LoadChartTemplEvent(entry.fileName(), -1, 0);
            return;
        }
    }
    ShowChartMessage(QStringLiteral("업종별 기본 화면스타일이 설정되어 있지 않습니다"), 1500);
}
