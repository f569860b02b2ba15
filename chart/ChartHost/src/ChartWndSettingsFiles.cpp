// The frame's settings files: the request sizes of the screen's local folder
// ("CommProperty.cfg", read and written; "MainProperty.inf" [COMMRQInfo] when it is
// missing), the frame options of "MainProperty.inf" and the market times of the system
// folder's "MarketOpentime.dat"; and the frame initialisation that reads them.

#include "ChartWnd.h"

#include "ChartManager.h"

#include "ChartHost/ChartCtrlBase.h"
#include "ChartHost/CommPropertyFile.h"

#include "ChartPaint/BasicBlock.h"
#include "ChartPaint/KeptSettingsFiles.h"

#include "ChartKernel/ChartPaths.h"
#include "ChartKernel/MarketCodes.h"

#include "platform/PathChecks.h"
#include "platform/Paths.h"
#include "platform/Profile.h"
#include "platform/TextFile.h"

#include <QScrollBar>

#include <array>

namespace {

// The markets whose times follow the overnight exchanges.
constexpr int kOvernightMarket = 126;
constexpr int kEurexMarket = 54;

struct MarketTimeKey {
    const char* key;
    const char* defaultText;
};

CChartCtrlBase<IChartCtrl>* ChartOwner(QWidget* owner, ChartFrameOwner type)
{
    return type == ChartFrameOwner::Chart ? dynamic_cast<CChartCtrlBase<IChartCtrl>*>(owner) : nullptr;
}

// A period's keys of "MainProperty.inf" [COMMRQInfo] ("틱_Tot", "틱_TotUser" ...).
struct CommRequestKeys {
    QString tot, totUser, view, viewUser, today, prdValue;
};

// The keys of every period, made once: building some fifty key texts at each frame's start
// was a good part of reading them.
const std::array<CommRequestKeys, PERIOD_COUNT>& CommRequestKeysOfPeriods()
{
    static const std::array<CommRequestKeys, PERIOD_COUNT> keys = [] {
        std::array<CommRequestKeys, PERIOD_COUNT> made;
        for (int p = 0; p < PERIOD_COUNT; ++p) {
            const QString name = PeriodTypeName(p);
            made[p] = {name + QLatin1String("_Tot"),   name + QLatin1String("_TotUser"),
                       name + QLatin1String("_View"),  name + QLatin1String("_ViewUser"),
                       name + QLatin1String("_Today"), name + QLatin1String("_PrdValue")};
        }
        return made;
    }();
    return keys;
}

} // namespace

QString CChartWnd::CommPropertyPath() const
{
    return GetPath_Local(m_strPathChtUser, m_strChtTRNumber) + QStringLiteral("CommProperty.cfg");
}

QString CChartWnd::MainPropertyPath() const
{
    return GetPath_Local(m_strPathChtUser, m_strChtTRNumber) + QStringLiteral("MainProperty.inf");
}

void CChartWnd::SetQuoteWnd(CQuoteWnd* quote)
{
    if (m_pBasicBlock)
        m_pBasicBlock->SetQuoteWnd(quote);
}

void CChartWnd::SetFX_Order_Chart(int mode)
{
    m_nFXOrderChart = mode;
    if (m_pBasicBlock)
        m_pBasicBlock->SetFX_Order_Chart(mode);
}

void CChartWnd::InitChartWnd(QWidget* pScroll, QWidget* pQuoteWnd)
{
    Q_UNUSED(pQuoteWnd);
    CChartCtrlBase<IChartCtrl>* chart = ChartOwner(m_pOwnerCtrl, m_eOwnerType);
    if ((m_nFrameType == 0 || m_nFrameType == 1) && chart && chart->IsForm_NeedSaveLoad() == 1)
        LoadCommProperty();
    if (m_pBlockChain) {
        m_pBlockChain->SetPathChtSys(m_strPathChtSys);
        m_pBlockChain->SetPathChtUser(m_strPathChtUser);
        m_pBlockChain->SetChtTRNumber(m_strChtTRNumber);
        m_pBlockChain->InitBlockChain(qobject_cast<QScrollBar*>(pScroll));
        m_pBlockChain->SetParentCtrl(WindowFromObject(m_pOwnerCtrl));
        m_pBlockChain->SetParentMger(m_pParentMger ? m_pParentMger->GetSafeHwnd() : HWND(0));
        m_pBlockChain->SetParentWnd(GetSafeHwnd());
    }
    if (m_pBasicBlock)
        m_pBasicBlock->SetFX_Order_Chart(m_nFXOrderChart);
    if ((m_nFXOrderChart == 0 || m_nFXOrderChart == 1) && m_pBasicBlock) {
        m_pBasicBlock->SetFXBuySellType(EnFXBuySellType(1));
        m_pBasicBlock->Set1TickBSImpType(EnFXBuySellType(1));
        m_pBasicBlock->SetOrderPosImpType(EnFXBuySellType(1));
    }
    DragDropRegister(1);
    // A restore's frames read the file once between them (its reading scope's).
    const SettingsFileReading main(MainPropertyPath());
    m_nMaxOverlap = main->GetInt(QStringLiteral("FASTMODE"), QStringLiteral("MaxOverlap"), 10);
    m_nMaxPacketCount = main->GetInt(QStringLiteral("FASTMODE"), QStringLiteral("MaxData"), 100000);
}

int CChartWnd::OwnerSavesForm() const
{
    if (auto* chart = ChartOwner(m_pOwnerCtrl, m_eOwnerType))
        return chart->IsForm_NeedSaveLoad() == 1;
    if (m_eOwnerType == ChartFrameOwner::Graph)
        if (auto* graph = dynamic_cast<CChartCtrlBase<IGraphCtrl>*>(m_pOwnerCtrl))
            return graph->IsForm_NeedSaveLoad() == 1;
    return 0;
}

void CChartWnd::LoadCommProperty()
{
    const QString path = CommPropertyPath();
    bool prdValueRead = false;
    // One walk of the path tells whether anything is there: no second look at what it found.
    if (ResolvedPathExists(path)) {
        QString text;
        // A file that cannot be read leaves the record as it was.
        if (!ReadTextFile(path, &text))
            return;
        prdValueRead = ReadCommPropertyText(text, m_CommRequest).prdValue;
    } else {
        // Some fifty keys from one reading of the file.
        const SettingsFileReading file(MainPropertyPath());
        const CProfileFileReader& main = *file;
        const QString section = QStringLiteral("COMMRQInfo");
        for (int p : COMM_PROPERTY_PERIODS) {
            const CommRequestKeys& keys = CommRequestKeysOfPeriods()[p];
            m_CommRequest.nTot[p] = main.GetInt(section, keys.tot, GetDefTotCount(p));
            m_CommRequest.nTotUser[p] = main.GetInt(section, keys.totUser, -1);
            m_CommRequest.nView[p] = main.GetInt(section, keys.view, GetDefViewCount(p));
            m_CommRequest.nViewUser[p] = main.GetInt(section, keys.viewUser, -1);
            if (IsIntradayPeriod(p))
                m_CommRequest.nToday[p] = main.GetInt(section, keys.today, 0);
            m_CommRequest.nPrdValue[p] = main.GetInt(section, keys.prdValue, 1);
        }
        prdValueRead = true;
    }
    if (!prdValueRead)
        return;
    for (int p : COMM_PROPERTY_PERIODS) {
        m_arPeriodValue[p] = m_CommRequest.nPrdValue[p];
        if (m_pBasicBlock)
            m_pBasicBlock->SetPacketFreqValues(p, m_CommRequest.nPrdValue[p]);
    }
}

void CChartWnd::SaveCommProperty()
{
    // Through a temporary file: a failed save leaves the last complete file in place.
    WriteTextFile(CommPropertyPath(), CommPropertyText(m_CommRequest));
}

void CChartWnd::LoadAnalFrameSetting()
{
    CChartCtrlBase<IChartCtrl>* chart = ChartOwner(m_pOwnerCtrl, m_eOwnerType);
    if (!chart)
        return;
    const QString main = MainPropertyPath();
    // Each key from a look-up of its own: the link's write below comes between them.
    const auto read = [&main](const char* section, const char* key, int defaultValue) {
        return SettingsFileReading(main)->GetInt(QLatin1String(section), QLatin1String(key), defaultValue);
    };
    // The auto-scroll state reaches every frame of the control, which lays them out again.
    chart->ChangeAutoScrollBar(read("FRAME", "AutoScroll", 0), 1);
    chart->SetScrollSync(read("FRAME", "ScrollSync", 0));
    // The tool bar takes the focused frame's window again.
    chart->ResetToolBarStatus(-1);
    m_bItemLink = read("ANAL", "ItemLink", 1);
    chart->SetANALItemLink(m_bItemLink);
    chart->SetANALPeriodChange(read("ANAL", "PeriodChange", 0));
}

void CChartWnd::SetTimerLogicMode(int nMarket)
{
    if (m_nTimeLogicMode >= 0)
        return;
    const bool global = IsGlobalMarket(nMarket);
    m_nTimeLogicMode = SettingsFileReading(MainPropertyPath())
                           ->GetInt(QStringLiteral("TimeLogic"), global ? QStringLiteral("GMode") : QStringLiteral("DMode"),
                                    global ? 0 : 1);
}

namespace {

double ReadMarketTime(const QString& system, const MarketTimeKey& key)
{
    // The folder in either form (the platform's paths take both separators).
    const QString file = system + QStringLiteral("\\MarketOpentime.dat");
    const QString text = GetPrivateProfileString(QStringLiteral("Plotwise_Info"), QLatin1String(key.key),
                                                 QLatin1String(key.defaultText), file);
    return text.left(15).toDouble();
}

} // namespace

double CChartWnd::GetMarketOpenTime(int nMarket)
{
    // Without a system folder there is no file to read.
    if (m_strPathChtSys.isEmpty())
        return 90000;
    MarketTimeKey key{"NormalOpenTime", "90000"};
    if (IsHugangtongMarket(nMarket, 0))
        key = {"ChinaOpenTime", "93000"};
    else if (IsUSAMarket(nMarket))
        key = {"USAOpenTime", "93000"};
    else if (IsCMEMarket(nMarket) || nMarket == kOvernightMarket)
        key = {"CMEOpenTime", "180000"};
    else if (nMarket == kEurexMarket)
        key = {"UEREXOpenTime", "180000"};
    return ReadMarketTime(m_strPathChtSys, key);
}

double CChartWnd::GetMarketEndTime(int nMarket)
{
    if (m_strPathChtSys.isEmpty())
        return 153000;
    static const int kNormalEndMarkets[] = {4, 1012, 1014};
    static const int kFuturesEndMarkets[] = {1019, 1021, 1022, 1025, 1057};
    auto among = [nMarket](const auto& list) { return std::find(std::begin(list), std::end(list), nMarket) != std::end(list); };
    MarketTimeKey key{nullptr, nullptr};
    if (IsCMEMarket(nMarket) || nMarket == kOvernightMarket)
        key = {"CMEEndTime", "50000"};
    else if (nMarket == kEurexMarket)
        key = {"UEREXEndTime", "50000"};
    else if (nMarket == 1071 || nMarket == 1078)
        key = {"EndTime", "150000"};
    else if (nMarket == 1070 || IsUSAMarket(nMarket))
        key = {"USAEndTime", "160000"};
    else if (IsStockCodeMarket(nMarket) || IsIndustryMarket(nMarket) || among(kNormalEndMarkets))
        key = {"NormalEndTime", "153000"};
    else if (IsF_O_DomesticMarket(nMarket, 1, 1, 0) || among(kFuturesEndMarkets))
        key = {"F_O_EndTime", "154500"};
    // A market of no class has no closing time.
    return key.key ? ReadMarketTime(m_strPathChtSys, key) : 0;
}
