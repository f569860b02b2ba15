#include "ChartBox/ShChart.h"
#include "ChartClock.h"
#include "ChartCompareFeed.h"
#include "ChartMenuItems.h"
#include "ChartRealFeed.h"
#include "ServerDay.h"

#include "ChartBoxLog.h"
#include "ChartContinuation.h"
#include "ChartFollowUps.h"
#include "ChartFolders.h"
#include "ChartObjectQuery.h"
#include "MarketMapQuery.h"
#include "ChartOpenOrders.h"
#include "ChartOrderFeed.h"
#include "ChartOrders.h"
#include "GraphFeed.h"
#include "ChartHostLibrary.h"
#include "ChartQuery.h"
#include "ChartWatchList.h"

#include "ChartDialogs/CharTotProperty.h"
#include "ChartHost/ChartCtrlInterface.h"
#include "ChartHost/ChartHostTypes.h"
#include "ChartPaint/OrderMessages.h"
#include "ChartPaint/PaneRecords.h"
#include "ChartHost/GraphCtrlInterface.h"

#include "LiveDataHub/OpenDataWnd.h"
#include "platform/DlgCtrlId.h"
#include "LogService/Log.h"
#include "RuntimeInterfaces/IApplication.h"
#include "RuntimeInterfaces/IFormCtrl.h"
#include "RuntimeInterfaces/IFormFrame.h"

#include <QDate>
#include <QResizeEvent>
#include <QStringView>
#include <QTimer>

#include <cmath>

#include "ChartFormLinks.h"

#include "DataKeeper/UserFormLinks.h"

#include <QMenu>

namespace {

constexpr const char16_t kReleaseAll[] = u"ALL";
// The data hub's control id under the box.
constexpr int kDataWndId = 9999;
// FrameType 2, and the price kind of the comparison chart it shows.
constexpr int kComparisonFrame = 2;
constexpr int kComparisonChart = 3;
// The pause in typing after which the account's open orders are asked for with the password
// given: not a request with every key.
constexpr int kOpenOrdersPauseMs = 600;

IApplication* ApplicationOf(IFormCtrl* form)
{
    return form ? form->GetApplication() : nullptr;
}

} // namespace

CShChart::CShChart()
{
    DefineClass(QStringLiteral("{4D3C2A61-9B7E-4F0A-8C55-2E61B7A9D0F3}"), QStringLiteral("ChartBox.ShChart.1"));
    // The chart control covers the whole box.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

CShChart::~CShChart()
{
    UnregisterReal();
    ReleaseCompareReal(-1);
    m_pClock.reset();
    // The control may still tell the box of its frames while it goes.
    m_pQuery.reset();
    m_pFollowUps.reset();
    m_pObjects.reset();
    m_pMarketMap.reset();
    m_pOrders.reset();
    m_pOrderFeed.reset();
    m_pOpenOrders.reset();
    if (m_pOpenOrdersPause)
        m_pOpenOrdersPause->stop();
    if (m_pChart) {
        // Workspaces: a running full chart (only a running one has its data window) keeps its
        // arrangement for the screen's next opening.
        if (m_pDataWnd && !m_bMiniChart)
            m_pChart->SerializeChart(u"", 0, -1, 0);
        chartbox::ChartHostLibrary().destroy(m_pChart);
        m_pChart = nullptr;
    }
    m_pGraphFeed.reset();
    if (m_pGraph) {
        chartbox::ChartHostLibrary().destroyGraph(m_pGraph);
        m_pGraph = nullptr;
    }
    delete m_pDataWnd;
    m_pDataWnd = nullptr;
    DetachWindow();
}

void CShChart::InitTypeLibrary()
{
    CCtrlBase::InitTypeLibrary();
    AddProperty("Code", "Chart", "s", 1, &CShChart::getCode, &CShChart::setCode, "Item code");
    AddProperty("Market", "Chart", "i", 1, &CShChart::getMarket, &CShChart::setMarket,
                "Market number of the item (1001 exchange stock)");
    AddProperty("PeriodType", "Combo", "i", 3,
                QStringLiteral("0.Tick\n1.Second\n2.Minute\n3.Hour\n4.Day\n5.Week\n6.Month\n7.Quarter\n8.Year"),
                QString(), &CShChart::getPeriodType, &CShChart::setPeriodType, "Period of the bars");
    AddProperty("PeriodValue", "Chart", "i", 1, &CShChart::getPeriodValue, &CShChart::setPeriodValue,
                "Units of the period per bar");
    AddProperty("MiniChart", "Combo", "i", 3, QStringLiteral("0.Full chart\n1.Mini chart"), QString(),
                &CShChart::getMiniChart, &CShChart::setMiniChart, "Full chart or mini chart");
    AddProperty("FrameLayout", "Chart", "i", 1, &CShChart::getFrameLayout, &CShChart::setFrameLayout,
                "Layout code of the chart frames (-1 one frame, 26 four frames in two rows)");
    AddProperty("GraphCtrl", "Combo", "i", 3, QStringLiteral("0.Chart control\n1.Graph control"), QString(),
                &CShChart::getGraphCtrl, &CShChart::setGraphCtrl, "Chart control or graph control");
    AddProperty("TradeAlert", "Combo", "i", 3, QStringLiteral("0.Chart\n1.Trade-alert chart"), QString(),
                &CShChart::getTradeAlert, &CShChart::setTradeAlert,
                "A trade-alert chart offers indicators and user functions only");
    AddProperty("FXOrderChart", "Chart", "i", 1, &CShChart::getFXOrderChart, &CShChart::setFXOrderChart,
                "-1 no FX order chart, 0 or 1 an FX order chart (bars without volume)");
    AddProperty("FrameType", "Combo", "i", 3, QStringLiteral("0.Chart frame\n2.Comparison frame"), QString(),
                &CShChart::getFrameType, &CShChart::setFrameType,
                "A chart frame, or a comparison frame whose menu rotates the compared items");
    AddProperty("OrderStatus", "Combo", "i", 3, QStringLiteral("0.Orders off\n1.Orders on"), QString(),
                &CShChart::getOrderStatus, &CShChart::setOrderStatus,
                "Order mode of an FX order chart: its menu offers buy and sell orders");
    AddProperty("Navigate", "Combo", "i", 3,
                QStringLiteral("0.New frame\n1.Focused frame\n2.Compared item"), QString(),
                &CShChart::getNavigate, &CShChart::setNavigate, "Where an item chosen in a frame goes");
    AddProperty("HideFunctions", "Chart", "s", 1, &CShChart::getHideFunctions, &CShChart::setHideFunctions,
                "Comma-separated ids of the chart tools the screen hides");
    AddProperty("MinTickCodes", "Chart", "s", 1, &CShChart::getMinTickCodes, &CShChart::setMinTickCodes,
                "Comma-separated codes of market 1013 that may show tick and minute periods");
    AddProperty("FxItemList", "Chart", "s", 1, &CShChart::getFxItemList, &CShChart::setFxItemList,
                "The FX items of an FX order chart's task bar: 7-character codes back to back");
    // Objects and tools for form scripts.
    AddMethod("AddIndicator", "(strName, nYScale)", "s|b", &CShChart::fnAddIndicator,
              "Adds an indicator to the focused chart frame");
    AddMethod("AddCompareItem", "(strCode, strName, nMarket)", "ss|b", &CShChart::fnAddCompareItem,
              "Overlays an item on the focused chart frame for comparison");
    AddMethod("RemoveCompareItem", "(strCode, nMarket)", "s|b", &CShChart::fnRemoveCompareItem,
              "Takes a compared item off the focused chart frame: 1 when it went");
    AddMethod("RemoveCompareAt", "(nPane, nIndex)", "bb", &CShChart::fnRemoveCompareAt,
              "Takes the pane's n-th compared item off the focused chart frame (pane -1: the price pane)");
    AddMethod("FindObject", "(nKind, strName)", "bs", &CShChart::fnFindObject,
              "Where the focused chart frame shows the object: pane and position, or empty");
    AddMethod("ObjectCount", "(nPane)", "b", &CShChart::fnObjectCount,
              "The number of objects in a pane of the focused chart frame");
    AddMethod("PaneName", "(nPane)", "b", &CShChart::fnPaneName,
              "The name of a pane of the focused chart frame, or empty");
    AddMethod("AddTrendLine", "()", "", &CShChart::fnAddTrendLine, "Arms the trend-line tool");
    AddMethod("AddOrderLine", "()", "", &CShChart::fnAddOrderLine, "Arms the order-line tool");
    AddMethod("SplitCompared", "(nSplit)", "b", &CShChart::fnSplitCompared,
              "Gives every compared item of the focused chart frame a pane of its own (1) or merges them (0)");
    AddMethod("ShowReplay", "()", "", &CShChart::fnShowReplay,
              "Shows or hides the replay panel of the focused chart frame");
    AddMethod("EditPeriodChoices", "()", "", &CShChart::fnEditPeriodChoices,
              "Opens the data-period dialog over the chart's minute and tick period choices");
    AddMethod("PeriodChoices", "(nKind)", "b", &CShChart::fnPeriodChoices,
              "The minute (0) or tick (1) period choices, comma-separated");
    AddMethod("ShowDataGrids", "(nShow)", "b", &CShChart::fnShowDataGrids,
              "Hides (0) the chart frames' data grids or shows again (1) those it hid");
    AddMethod("ChangePeriod", "(nPeriodType, nPeriodValue)", "b|b", &CShChart::fnChangePeriod,
              "The focused chart frame shows that period and asks for its bars");
    AddMethod("AccountInfo", "(strAccount)", "s", &CShChart::fnAccountInfo,
              "The login's account entry (number and name) holding the account number");
    AddMethod("AccountCount", "(nKind)", "b", &CShChart::fnAccountCount,
              "How many accounts the chart holds (0 numbers, 1 entries)");
    AddMethod("ShowBaseLineDlg", "()", "", &CShChart::fnShowBaseLineDlg,
              "Opens the base-line dialog of the focused chart frame");
    AddMethod("SetOrderAccount", "(strAccount, nFrameID)", "s|b", &CShChart::fnSetOrderAccount,
              "The account of the orders placed from the chart");
    AddMethod("SetOrderPassword", "(strPassword, nFrameID)", "s|b", &CShChart::fnSetOrderPassword,
              "The password of the orders placed from the chart (kept in memory only)");
    AddMethod("ShowFormMenu", "(nKind)", "b", &CShChart::fnShowFormMenu,
              "Opens the chart's settings menu (0) or its workspace menu (1) at the pointer");
    AddMethod("AddFrame", "()", "", &CShChart::fnAddFrame, "Adds a chart frame showing the focused frame's item");
    AddMethod("LinkFrames", "(nOn)", "|b", &CShChart::fnLinkFrames, "Ticks (1) or clears (0) every frame's link box");
    AddMethod("MakeSameConfig", "(nKind)", "b", &CShChart::fnMakeSameConfig,
              "The linked frames follow the focused one: 28 item, 29 period, 30 settings, 31 dates, 32 drawings");
    AddMethod("SetSkinColors", "(nBack, nText, nGrid, nUp, nDown, nLine, nOther)", "iiiiiii", &CShChart::fnSetSkinColors,
              "Recolours every frame's chart");
    AddMethod("SetSkinColor", "(nColour, nStyle, nSlot)", "iii", &CShChart::fnSetSkinColor,
              "Sets one colour or style slot of every frame's chart");
    AddMethod("CopyFrameSettings", "()", "", &CShChart::fnCopyFrameSettings,
              "Every other frame takes the focused frame's whole setting");
    AddMethod("SaveDrawings", "()", "", &CShChart::fnSaveDrawings,
              "Writes the focused frame's drawings to its item's drawing file now");
    AddMethod("KeepArrangement", "()", "", &CShChart::fnKeepArrangement,
              "Keeps the chart's frames, layout, bars and settings as they are now");
    AddMethod("RestoreArrangement", "()", "", &CShChart::fnRestoreArrangement,
              "Builds the chart again from the arrangement kept last");
    AddMethod("SetBlockRatio", "(nBlock, dTop, dBottom)", "idd", &CShChart::fnSetBlockRatio,
              "Places a pane of the focused chart frame between two fractions of the chart's height");
    AddMethod("SetYScaleRatio", "(nBlock, dRatio)", "id", &CShChart::fnSetYScaleRatio,
              "The share of a pane's height that its values take (0.9 by default)");
    // Sheet mode: the box's own sheets instead of a chart control.
    AddProperty("SheetMode", "Combo", "i", 3, QStringLiteral("0.Chart control\n1.Sheets"), QString(),
                &CShChart::getSheetMode, &CShChart::setSheetMode, "Chart control or the box's own sheets");
    AddProperty("SheetLayout", "Chart", "s", 1, &CShChart::getSheetLayout, &CShChart::setSheetLayout,
                "Sheets, panes and graphs of a sheet chart (saved properties)");
    AddProperty("Continuous", "Combo", "i", 3, QStringLiteral("0.The contract\n1.Continuous contract"), QString(),
                &CShChart::getContinuous, &CShChart::setContinuous,
                "A futures item as its own contract or as the continuous contract of its months");
}

int CShChart::Create(HWND parent, IFormCtrl* form, int id)
{
    m_pFormCtrl = form;
    SetScript(form ? form->GetScript() : nullptr);
    if (m_hWnd)
        DetachWindow();
    QWidget* holder = WidgetOf(parent);
    if (!holder) {
        CLog::SetInfo(__LINE__, kChartBoxLogSource, CLog::LOG_ERROR);
        CLog::Log("Cannot Create ShChart");
        return 0;
    }
    m_hParentWnd = parent;
    SetControlId(short(id));
    if (form && !IsImportCtrl())
        form->AdjustZoom(m_rcReal);
    setParent(holder);
    setGeometry(int(std::lround(m_rcReal.m_dLeft)), int(std::lround(m_rcReal.m_dTop)), m_rcReal.Width(),
                m_rcReal.Height());
    AttachWindow(this, this, GetClassNameW());
    setVisible(m_bShow || !IsRunMode());
    if (m_pChart || m_pGraph)
        return 1;
    // Sheet mode: the box's own model, no chart control library. Id 1000 asks for it only
    // from code (a dialog's preview): a form container numbers its controls from 1000 and
    // places them under itself.
    if (m_bSheetMode || (id == kSheetChartId && !GetParentControl()))
        return CreateSheetChart(form, !m_bSheetMode);
    if (m_bGraphCtrl) {
        CreateGraph(form);
        FitChart();
        return 1;
    }

    // The host's order: the control, its folders and screen number, its folders made, its
    // initialisation; the data road starts with the item.
    const chartbox::ChartHostExports& host = chartbox::ChartHostLibrary();
    m_pChart = host.IsLoaded() ? host.make(this) : nullptr;
    if (!m_pChart) {
        CLog::SetInfo(__LINE__, kChartBoxLogSource, CLog::LOG_ERROR);
        CLog::Log("ShChart %s has no chart control", GetName());
        return 1;
    }
    const chartbox::ChartFolders folders = chartbox::ChartFoldersFromMemory();
    m_pChart->SetPathChtSys(folders.system);
    m_pChart->SetPathChtCommon(folders.common);
    m_pChart->SetPathChtUserRoot(folders.userRoot);
    m_pChart->SetPathChtUser(folders.user);
    m_pChart->SetPathMainExe(folders.mainExe);
    m_pChart->SetChartTRNumber(form ? form->GetTrCode() : QString());
    m_pChart->SetTradeAlert(m_bTradeAlert);
    m_pChart->SetFX_Order_Chart(m_nFXOrderChart);
    m_pChart->SetFxItemList(m_strFxItemList);
    ApplyHostSettings();
    m_pChart->CreateDirectoryW();
    // The roll-over gaps of the continuous contracts, from the user's folder: the frames
    // add them to a continuous contract's answers.
    m_pChart->LoadAdjustDataInfo();
    // A mini chart shows its one frame alone: no top bar (2), task bar or tool bar (2,
    // hidden), and no workspace of its own to load.
    if (m_bMiniChart) {
        m_pChart->InitMiniChartCtrl(2, 2, 2, 0);
    } else {
        // The task bar's folders, named before the control makes its bars (a folder added
        // later gets no page): chart types, indicators, signals, regions, strategies,
        // market indicators, time zones, the user's items, the watch list (the user's
        // interest groups, filled when the folder opens) and the overseas futures watch list
        // (the group files beside the users' folders); an FX order chart adds its FX items.
        // The search and quote lists are left out: the box has no lists to give them.
        m_pChart->InitTaskFolderPage();
        for (int folder : {0, 1, 2, 3, 4, 5, 9, 10, 6, 11})
            m_pChart->AddTaskFolderPage(folder);
        constexpr int kFxItemsFolder = 12;
        if (m_nFXOrderChart == 0 || m_nFXOrderChart == 1)
            m_pChart->AddTaskFolderPage(kFxItemsFolder);
        // The full chart has an event bar, which its settings menu shows and hides.
        m_pChart->SetExistEventBar(1);
        m_pChart->InitChartCtrl(0);
    }
    if (m_nFrameType == kComparisonFrame) {
        // A comparison frame shows a comparison chart: the main item and the items compared.
        const int frameId = m_pChart->GetChartID(0);
        m_pChart->SetChartFrameType(frameId, ENChartFrameType(m_nFrameType));
        m_pChart->SetObjPriceType(frameId, kComparisonChart);
    }
    if (!IsRunMode()) {
        m_pChart->SetChartDesignMode(1);
    } else {
        // Screen links: the user's linked screens of this TR in the frames' context menus.
        if (IApplication* app = ApplicationOf(m_pFormCtrl); app && app->GetUserFormLinks() && form)
            m_formLinks = app->GetUserFormLinks()->GetLinks(form->GetTrCode());
        chartbox::RegisterFormLinks(*m_pChart, m_formLinks);
        // The box edits every right-click menu (the live sheet is its item), links or not.
        m_pChart->SetLinkFormMenu(1);
        m_pDataWnd = new COpenDataWnd;
        m_pDataWnd->Create(m_hWnd, form, kDataWndId);
        m_pClock = std::make_unique<chartbox::ChartClock>([this](double dateTime) {
            if (m_pChart)
                m_pChart->MatchCurrentDateTime(dateTime, 0);
        });
        // The server's day: the frames date the trades by it (the records carry none), the
        // market clock runs on it.
        m_serverDay = chartbox::ServerDay();
        m_pChart->SetLoginToDate(chartbox::DayNumber(m_serverDay));
        // The account's order notices, and the login's accounts for the chart's lists.
        m_pOrderFeed = std::make_unique<chartbox::ChartOrderFeed>(*m_pChart);
        m_pDataWnd->DoRegisterOrder(m_hWnd, "A", "*", 0);
        m_pDataWnd->DoRegisterOrder(m_hWnd, "M", "*", 1);
        chartbox::AddLoginAccounts(*m_pChart, ApplicationOf(m_pFormCtrl));
        m_pOpenOrders = std::make_unique<chartbox::ChartOpenOrders>(
            *m_pChart,
            [this](const QByteArray& record) {
                return m_pDataWnd ? m_pDataWnd->DoRequest(m_hWnd, 1, chartbox::kOpenOrdersTrCode, record.constData(),
                                                          int(record.size()), nullptr, nullptr)
                                  : -1;
            },
            [this] {
                IApplication* app = ApplicationOf(m_pFormCtrl);
                return app ? app->GetTodayDate(QStringLiteral("YYYYMMDD")) : QDate::currentDate().toString(u"yyyyMMdd");
            });
        m_pOpenOrdersPause = new QTimer(this);
        m_pOpenOrdersPause->setSingleShot(true);
        m_pOpenOrdersPause->setInterval(kOpenOrdersPauseMs);
        QObject::connect(m_pOpenOrdersPause, &QTimer::timeout, this, [this] { AskOpenOrders(); });
    }
    m_pQuery = std::make_unique<chartbox::ChartQuery>(*m_pChart, [this](const chartbox::ChartTrRequest& request) {
        return SendTr(request);
    });
    m_pFollowUps = std::make_unique<chartbox::ChartFollowUps>(
        *m_pChart, [this](const chartbox::ChartTrRequest& request) { return SendTr(request); },
        [this](const chartbox::ChartSideRequest& request) { return SendSideTr(request); });
    m_pObjects = std::make_unique<chartbox::ChartObjectQuery>(
        *m_pChart, [this](const chartbox::ChartTrRequest& request) { return SendTr(request); });
    m_pMarketMap = std::make_unique<chartbox::MarketMapQuery>(
        *m_pChart, [this](const chartbox::MarketMapRequest& request) { return SendMarketMapTr(request); });
    m_pOrders = std::make_unique<chartbox::ChartOrders>(m_pFormCtrl, m_pChart);
    m_pOrders->SetPayoffFollow([this](const QString& positionKey, const QString& orderKey, bool sent) {
        if (!m_pOrderFeed)
            return;
        if (sent)
            m_pOrderFeed->Positions().OnPayoffSent(positionKey);
        else
            m_pOrderFeed->Positions().OnPayoffAnswered(positionKey, orderKey);
    });
    m_pQuery->SetCompleted([this](int frameId, const QString& code, const QString& name, int market) {
        RegisterReal(frameId, code, name, market);
        if (m_pOrderFeed) {
            m_pOrderFeed->PlaceTradeMarks(frameId, code);
            m_pOrderFeed->PlacePositions(code);
        }
        // The orders of the item that were open before its bars came.
        AskOpenOrders(code);
    });
    m_pObjects->SetCompareAnswered([this](int frameId, const QString& code, const QString& name, int market) {
        RegisterCompareReal(frameId, code, name, market);
    });
    FitChart();
    return 1;
}

int CShChart::IsIgnoreRMenu(const CPoint* point)
{
    if (m_pChart || m_pGraph)
        return 1;
    return CCtrlBase::IsIgnoreRMenu(point);
}

void CShChart::AfterLoad()
{
    CCtrlBase::AfterLoad();
    m_bLoaded = true;
    if (IsRunMode())
        StartItem();
}

void CShChart::RequestNewestBars(int frameId, tagCommRequest& record)
{
    // The frame's main data from the newest bar back.
    record.nContinueState = 0;
    record.nQueryType = 0;
    m_pChart->SetCommRequestByID(frameId, record, 0);
    m_pChart->RequestAllChart(frameId);
}

int CShChart::StartItem()
{
    if (m_pGraph)
        return StartGraphItem();
    // Sheet mode's data road.
    if (m_bSheetMode)
        return StartSheetItem();
    if (!m_pChart || m_strCode.trimmed().isEmpty())
        return 0;
    const int firstId = m_pChart->GetChartID(0);
    if (firstId < 0)
        return 0;
    const QString code = m_strCode.trimmed();
    // The item in the period of the box's properties.
    tagCommRequest record;
    if (LoadItem(firstId, code, QString(), m_nMarket, m_nPeriodType, m_nPeriodValue, &record, m_bContinuous) < 0)
        return 0;
    // Several frames: each further frame starts as the first one looks (its chart saved
    // first) and shows the same item in the same period.
    if (m_nFrameLayout >= 0 && !m_bMiniChart) {
        m_pChart->ChangeFrameSize(m_nFrameLayout, 0, 1);
        for (int i = 1; i < m_pChart->GetChartFrameSize(); ++i) {
            const int id = m_pChart->GetChartID(i);
            if (id < 0)
                continue;
            m_pChart->SetCommRequestByID(id, record, 0);
            m_pChart->RequestAllChart(id);
        }
    }
    return 1;
}

int CShChart::LoadItem(int frameId, const QString& code, const QString& name, int market, int periodType,
                       int periodValue, tagCommRequest* applied, int kind)
{
    if (!m_pChart || code.isEmpty())
        return -1;
    IApplication* app = ApplicationOf(m_pFormCtrl);
    const QString shown = !name.trimmed().isEmpty() ? name.trimmed() : (app ? app->GetCodeName(code, 0) : code);
    // The control shows the item (start kind 1: the frame's own item, what the old one still
    // waits for cancelled); the box then asks for it.
    const int id = m_pChart->StartRequestCtrl(frameId, code, shown, market, kind, 1);
    if (id < 0)
        return -1;
    tagCommRequest record = m_pChart->GetChartCommInfoByID(id);
    record.strCode = code;
    record.strName = shown;
    record.nMarket = market;
    record.nGubun = kind;
    if (periodType >= 0 && periodType < 9) {
        record.nPeriodType = periodType;
        record.nPrdValue[periodType] = periodValue;
    }
    // A new item.
    RequestNewestBars(id, record);
    if (applied)
        *applied = record;
    return id;
}

int CShChart::SendTr(const chartbox::ChartTrRequest& request)
{
    if (!m_pDataWnd || !m_hWnd)
        return -1;
    const QByteArray record = chartbox::EncodeChartRequest(request);
    return m_pDataWnd->DoRequest(m_hWnd, 1, chartbox::kChartTrCode, record.constData(), int(record.size()), nullptr,
                                 nullptr);
}

int CShChart::SendSideTr(const chartbox::ChartSideRequest& request)
{
    if (!m_pDataWnd || !m_hWnd)
        return -1;
    const QByteArray record = chartbox::EncodeSideRequest(request);
    return m_pDataWnd->DoRequest(m_hWnd, 1, chartbox::kChartSideTrCode, record.constData(), int(record.size()), nullptr,
                                 nullptr);
}

int CShChart::SendMarketMapTr(const chartbox::MarketMapRequest& request)
{
    if (!m_pDataWnd || !m_hWnd)
        return -1;
    const QByteArray record = chartbox::EncodeMarketMapRequest(request);
    return m_pDataWnd->DoRequest(m_hWnd, 1, chartbox::kMarketMapTrCode, record.constData(), int(record.size()),
                                 nullptr, nullptr);
}

void CShChart::AskOpenOrders(const QString& code)
{
    if (!m_pOpenOrders || !m_pOrders || !m_pChart)
        return;
    if (!code.isEmpty()) {
        m_pOrders->AskOpenOrders(*m_pOpenOrders, code);
        return;
    }
    QStringList codes;
    for (int i = 0; i < m_pChart->GetChartFrameSize(); ++i) {
        const QString shown = m_pChart->GetChartBaseCode(i);
        if (!shown.isEmpty() && !codes.contains(shown))
            codes << shown;
    }
    for (const QString& shown : std::as_const(codes))
        m_pOrders->AskOpenOrders(*m_pOpenOrders, shown);
}

void CShChart::OnTrAnswer(const QString& trCode, int seq, const QByteArray& record)
{
    if (trCode == QLatin1String(chartbox::kOpenOrdersTrCode)) {
        if (m_pOpenOrders)
            m_pOpenOrders->OnAnswer(seq, record.constData(), long(record.size()));
        return;
    }
    if (trCode == QLatin1String(chartbox::kMarketMapTrCode)) {
        if (m_pMarketMap)
            m_pMarketMap->OnAnswer(seq, record.constData(), long(record.size()));
        return;
    }
    if (trCode == QLatin1String(chartbox::kChartSideTrCode) && m_pFollowUps) {
        m_pFollowUps->OnSideAnswer(seq, record.constData(), long(record.size()));
        return;
    }
    if (trCode != QLatin1String(chartbox::kChartTrCode))
        return;
    if (m_pGraphFeed && m_pGraphFeed->OnAnswer(seq, record.constData(), long(record.size())))
        return;
    // Sheet mode's answer.
    if (m_bSheetMode) {
        OnSheetAnswer(seq, record);
        return;
    }
    if (!m_pQuery)
        return;
    if (m_pFollowUps->OnAnswer(seq, record.constData(), long(record.size())))
        return;
    if (m_pObjects->OnAnswer(seq, record.constData(), long(record.size())))
        return;
    m_pQuery->OnAnswer(seq, record.constData(), long(record.size()));
}

LRESULT CShChart::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CHART_HOST_NOTIFY:
        return OnChartNotify(wParam, lParam);
    case WM_HUB_RQ_DATA: {
        if (!wParam || !m_pDataWnd)
            return 0;
        const QByteArray record(reinterpret_cast<const char*>(wParam), lParam > 0 ? qsizetype(lParam) : 0);
        OnTrAnswer(m_pDataWnd->GetReceiveRQTrCode(), m_pDataWnd->GetReceiveRQSeq(), record);
        return 0;
    }
    case WM_HUB_REAL_DATA:
        if (wParam && m_pDataWnd)
            OnRealRecord(m_pDataWnd->GetReceiveRTTrCode(), reinterpret_cast<const char*>(wParam),
                         lParam > 0 ? int(lParam) : 0);
        return 0;
    case WM_ERASEBKGND:
        return 1;
    default:
        return DefWindowProc(m_hWnd, message, wParam, lParam);
    }
}

LRESULT CShChart::OnChartNotify(WPARAM wParam, LPARAM lParam)
{
    const int frameId = HIWORD(DWORD(wParam));
    const WORD code = LOWORD(DWORD(wParam));
    // Posted without a frame id or record.
    if (code == chartbox::kHostMoreData && m_pQuery) {
        chartbox::RequestOlderData(*m_pChart, *m_pQuery);
        return 1;
    }
    if (code == CHART_HOST_CLOSE_SCREEN) {
        CloseScreen();
        return 1;
    }
    // Screen links: a context menu about to open, a picked link, a news mark's screen.
    if (code == CHART_HOST_CONTEXT_MENU && lParam) {
        chartbox::AddLiveSheetItem(*reinterpret_cast<QMenu*>(lParam));
        if (m_pChart) {
            const tagCommRequest frame = m_pChart->GetChartCommInfoByID(frameId);
            chartbox::AddCurrencyItem(*reinterpret_cast<QMenu*>(lParam), frame.nPeriodType, frame.nMarket,
                                      m_pChart->GetCurrencyDataType(frameId));
        }
        chartbox::AppendFormLinkItems(*reinterpret_cast<QMenu*>(lParam), m_formLinks);
        return 1;
    }
    if (code == CHART_HOST_FORM_LINK && lParam) {
        const QString screen = chartbox::LinkedScreenOf(*reinterpret_cast<const tagFormLinkInfo*>(lParam));
        IApplication* app = ApplicationOf(m_pFormCtrl);
        if (!screen.isEmpty() && app)
            app->OpenScreen(0, screen, QString(), 0);
        return 1;
    }
    if (code == CHART_HOST_NEWS_SCREEN)
        return 1;
    // The task bar's watch-list folder opened: its page takes the user's interest groups.
    if (code == CHART_HOST_WATCH_LIST && m_pChart) {
        // The control empties the page before it asks again only when the page holds items:
        // groups without any stay, and are not added a second time.
        if (!m_bWatchGroupsKept) {
            const chartbox::WatchListFill added =
                chartbox::FillWatchList(*m_pChart, chartbox::ReadWatchGroups(ApplicationOf(m_pFormCtrl)));
            m_bWatchGroupsKept = added.groups > 0 && added.items == 0;
        }
        return 1;
    }
    // An item chosen on a task bar page goes into the frame, in the frame's period.
    if (code == CHART_HOST_LOAD_ITEM && lParam && m_pChart && !m_bSheetMode) {
        const auto& chosen = *reinterpret_cast<const tagCommRequest*>(lParam);
        LoadItem(frameId, chosen.strCode.trimmed(), chosen.strName, chosen.nMarket >= 0 ? chosen.nMarket : m_nMarket, -1,
                 0);
        return 1;
    }
    // Orders: an order line starting (34, answered with its price on the item's grid), a
    // drawing's alert asking for an order (35 with its record; 35 alone follows 34), an
    // order line's request (27).
    if (code == CHART_HOST_ORDER_LINE_START && lParam && m_pOrders) {
        m_pOrders->AnswerOrderLineStart(*m_pChart, *reinterpret_cast<const tagOrderLineStart*>(lParam));
        return 1;
    }
    if (code == CHART_HOST_SIGNAL_ALERT && m_pOrders) {
        if (lParam)
            m_pOrders->OnSignalAlert(*reinterpret_cast<const tagChartSignalAlert*>(lParam));
        return 1;
    }
    if (code == CHART_HOST_ORDER_REQUEST && lParam && m_pOrders)
        return m_pOrders->OnOrderRequest(frameId, *reinterpret_cast<const tagOrderLinkInfo*>(lParam)) ? 1 : 0;
    if (!m_pQuery || !lParam)
        return 0;
    // A frame's request, or one it must make again (a tool set applied from the manager,
    // the control's frames re-laid on another period).
    if (code == CHART_HOST_REQUEST || code == CHART_HOST_REQUEST_AGAIN) {
        const auto& request = *reinterpret_cast<const tagCommRequest*>(lParam);
        // A frame made after the script gave the account takes it with its first data.
        if (m_pOrders)
            m_pOrders->ApplyTo(*m_pChart, frameId);
        IApplication* app = ApplicationOf(m_pFormCtrl);
        const QString marketCode = app ? app->GetMarketCode(request.strCode) : QString();
        if (!m_pObjects->OnCompareRequest(frameId, request, marketCode))
            m_pQuery->OnFrameRequest(frameId, request, marketCode);
        return 1;
    }
    if (code == chartbox::kHostMarketMapItems) {
        const auto& request = *reinterpret_cast<const tagCommRequest*>(lParam);
        IApplication* app = ApplicationOf(m_pFormCtrl);
        if (m_pMarketMap)
            m_pMarketMap->OnRequest(frameId, request, app ? app->GetMarketCode(request.strCode) : QString());
        return 1;
    }
    if (code == CHART_HOST_MARKET_OBJECT) {
        const auto& object = *reinterpret_cast<const tagMarketObjInfo*>(lParam);
        IApplication* app = ApplicationOf(m_pFormCtrl);
        m_pObjects->OnMarketObject(frameId, object, app ? app->GetMarketCode(object.strName) : QString());
        return 1;
    }
    if (code == chartbox::kHostSideRequest || code == chartbox::kHostRequestKind23 || code == chartbox::kHostIndustryData
        || code == chartbox::kHostCurrencyRates) {
        const auto& request = *reinterpret_cast<const tagCommRequest*>(lParam);
        IApplication* app = ApplicationOf(m_pFormCtrl);
        m_pFollowUps->OnRequest(frameId, code, request, app ? app->GetMarketCode(request.strCode) : QString());
        return 1;
    }
    if (code == CHART_HOST_FRAME_RELEASE && QStringView(reinterpret_cast<const char16_t*>(lParam)) != kReleaseAll) {
        // One item of the frame let go: a compared item's trades, when it was one.
        ReleaseCompareReal(frameId, QString::fromUtf16(reinterpret_cast<const char16_t*>(lParam)).trimmed());
        return 1;
    }
    if (code == CHART_HOST_FRAME_RELEASE && QStringView(reinterpret_cast<const char16_t*>(lParam)) == kReleaseAll) {
        UnregisterReal();
        ReleaseCompareReal(frameId);
        m_pQuery->OnFrameRelease(frameId);
        m_pFollowUps->OnFrameRelease(frameId);
        m_pObjects->OnFrameRelease(frameId);
        if (m_pMarketMap)
            m_pMarketMap->OnFrameRelease(frameId);
        return 1;
    }
    return 0;
}

QWidget* CShChart::ControlWindow() const
{
    if (m_pChart)
        return WidgetOf(m_pChart->GetChartHandle());
    // The graph control's interface names no window: it is the box's child of its id.
    if (m_pGraph)
        for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (GetDlgCtrlID(child) == int(GRAPH_CTRL_ID))
                return child;
    return nullptr;
}

void CShChart::OnThemeChanged()
{
    CCtrlBase::OnThemeChanged();
    // The control keeps no colour-table index: its bars read the current colours.
    if (m_pChart)
        m_pChart->ChangeColorTbl(0);
}

void CShChart::FitChart()
{
    QWidget* window = ControlWindow();
    if (!window)
        return;
    // The chart control with its frames moves itself and lays its frames out again.
    if (m_pChart && m_pChart->GetChartFrameSize() > 0) {
        m_pChart->ResizeChart(CRect(0, 0, width(), height()));
        return;
    }
    window->setGeometry(0, 0, width(), height());
    ::SendMessage(WindowFromObject(window), WM_SIZE, 0, MAKELPARAM(WORD(width()), WORD(height())));
}

void CShChart::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    FitChart();
    // Sheet mode: sheets that covered the chart keep covering it.
    if (m_bSheetMode)
        FitSheets(event->oldSize());
}

int CShChart::getCode(QString& out)
{
    return ReturnStr(out, m_strCode);
}

int CShChart::setCode(const QString& text)
{
    m_strCode = text;
    if (m_bLoaded && IsRunMode())
        StartItem();
    return 1;
}

int CShChart::getMarket(QString& out)
{
    return ReturnInt(out, m_nMarket);
}

int CShChart::setMarket(const QString& text)
{
    m_nMarket = text.trimmed().toInt();
    return 1;
}

int CShChart::getContinuous(QString& out)
{
    return ReturnInt(out, m_bContinuous);
}

int CShChart::setContinuous(const QString& text)
{
    return SetSwitch("Continuous", text, m_bContinuous);
}

int CShChart::getPeriodType(QString& out)
{
    return ReturnInt(out, m_nPeriodType);
}

int CShChart::setPeriodType(const QString& text)
{
    bool number = false;
    const int period = text.trimmed().toInt(&number);
    if (!number || !IsValidPeriodType(period)) {
        CLog::SetInfo(__LINE__, kChartBoxLogSource, CLog::LOG_WARNING);
        CLog::Log("ShChart %s: the period type \"%s\" is not 0-8; %d stays", GetName(), text, m_nPeriodType);
        return 0;
    }
    m_nPeriodType = period;
    return 1;
}

int CShChart::getPeriodValue(QString& out)
{
    return ReturnInt(out, m_nPeriodValue);
}

int CShChart::setPeriodValue(const QString& text)
{
    m_nPeriodValue = qMax(1, text.trimmed().toInt());
    return 1;
}

int CShChart::getFrameLayout(QString& out)
{
    return ReturnInt(out, m_nFrameLayout);
}

int CShChart::setFrameLayout(const QString& text)
{
    bool number = false;
    const int code = text.trimmed().toInt(&number);
    // The chart's layout codes: -1, 0 and 1, then 10 to 109 (three to twelve frames).
    if (!number || code < -1 || code > 109 || (code > 1 && code < 10)) {
        CLog::SetInfo(__LINE__, kChartBoxLogSource, CLog::LOG_WARNING);
        CLog::Log("ShChart %s: FrameLayout \"%s\" is no layout code; %d stays", GetName(), text, m_nFrameLayout);
        return 0;
    }
    m_nFrameLayout = code;
    return 1;
}

void CShChart::CloseScreen()
{
    IFormFrame* frame = nullptr;
    if (m_pFormCtrl)
        m_pFormCtrl->GetTopMostParent(&frame);
    // Posted: the chart control that asked is still on the stack.
    if (frame && frame->GetHwnd())
        PostMessage(frame->GetHwnd(), WM_CLOSE);
}

int CShChart::getMiniChart(QString& out)
{
    return ReturnInt(out, m_bMiniChart);
}

int CShChart::setMiniChart(const QString& text)
{
    return SetSwitch("MiniChart", text, m_bMiniChart);
}

int CShChart::SetSwitch(const char* property, const QString& text, int& value)
{
    bool number = false;
    const int given = text.trimmed().toInt(&number);
    if (!number || (given != 0 && given != 1)) {
        CLog::SetInfo(__LINE__, kChartBoxLogSource, CLog::LOG_WARNING);
        CLog::Log("ShChart %s: %s \"%s\" is not 0 or 1; %d stays", GetName(), QString::fromLatin1(property), text, value);
        return 0;
    }
    value = given;
    return 1;
}

void CShChart::RegisterReal(int frameId, const QString& code, const QString& name, int market)
{
    if (!m_pChart || code.isEmpty())
        return;
    const std::u16string key = code.toStdU16String();
    m_pChart->RegisterRealKey(frameId, key.c_str(), name.toStdU16String().c_str(), key.c_str(), market, 0);
    m_nRealFrameId = frameId;
    const QString type = TradeTypeOf(code);
    if ((code == m_strRealCode && type == m_strRealType) || !m_pDataWnd)
        return;
    UnregisterReal();
    const QByteArray wire = code.toLatin1();
    m_pDataWnd->DoRegister(m_hWnd, type.toLatin1().constData(), wire.constData(), 1);
    m_strRealCode = code;
    m_strRealType = type;
}

void CShChart::UnregisterReal()
{
    if (m_pClock)
        m_pClock->Stop();
    if (m_strRealCode.isEmpty() || !m_pDataWnd)
        return;
    const QByteArray wire = m_strRealCode.toLatin1();
    m_pDataWnd->DoUnRegister(m_hWnd, m_strRealType.toLatin1().constData(), wire.constData(), 1);
    m_strRealCode.clear();
    m_strRealType.clear();
}

void CShChart::OnRealRecord(const QString& realType, const char* bytes, int length)
{
    if (realType == QLatin1String("A") || realType == QLatin1String("M")) {
        if (m_pOrderFeed)
            m_pOrderFeed->OnNotice(realType, bytes, length);
        return;
    }
    const bool compared = m_pCompareFeed && !m_pCompareFeed->IsEmpty();
    if (!m_pChart || (m_strRealCode.isEmpty() && !compared))
        return;
    tagRealRecvData_NUM record;
    QString code;
    // A record without a date: each frame dates it by the server's day it was handed, or by
    // the day of its newest bar once that is later (this machine's date plays no part).
    if (!chartbox::RealRecordFromTrade(realType, bytes, length, QDate(), record, code))
        return;
    const bool main = code == m_strRealCode && realType == m_strRealType;
    if (!main && !(compared && m_pCompareFeed->Follows(code, realType)))
        return;
    // Every frame takes the record of its main item or of a compared item.
    const std::u16string key = code.toStdU16String();
    m_pChart->ReceiveReal(key.c_str(), &record, 1, 0, u"");
    if (main && m_pClock) {
        // The clock runs on the day the frame gave the trade.
        const QDate day = chartbox::LaterDay(m_serverDay, m_pChart->GetEndDateTime(m_nRealFrameId, 0, 0));
        m_pClock->OnRecord(day, int(RealTextNumber(record.szTime)));
    }
}

int CShChart::getTradeAlert(QString& out)
{
    return ReturnInt(out, m_bTradeAlert);
}

int CShChart::setTradeAlert(const QString& text)
{
    return SetSwitch("TradeAlert", text, m_bTradeAlert);
}

int CShChart::getFXOrderChart(QString& out)
{
    return ReturnInt(out, m_nFXOrderChart);
}

int CShChart::setFXOrderChart(const QString& text)
{
    bool number = false;
    const int given = text.trimmed().toInt(&number);
    if (!number || given < -1 || given > 1) {
        CLog::SetInfo(__LINE__, kChartBoxLogSource, CLog::LOG_WARNING);
        CLog::Log("ShChart %s: FXOrderChart \"%s\" is not -1, 0 or 1; %d stays", GetName(), text, m_nFXOrderChart);
        return 0;
    }
    m_nFXOrderChart = given;
    return 1;
}

int CShChart::getFrameType(QString& out)
{
    return ReturnInt(out, m_nFrameType);
}

int CShChart::setFrameType(const QString& text)
{
    bool number = false;
    const int given = text.trimmed().toInt(&number);
    if (!number || (given != 0 && given != 2)) {
        CLog::SetInfo(__LINE__, kChartBoxLogSource, CLog::LOG_WARNING);
        CLog::Log("ShChart %s: FrameType \"%s\" is not 0 or 2; %d stays", GetName(), text, m_nFrameType);
        return 0;
    }
    m_nFrameType = given;
    return 1;
}

int CShChart::getGraphCtrl(QString& out)
{
    return ReturnInt(out, m_bGraphCtrl);
}

int CShChart::setGraphCtrl(const QString& text)
{
    return SetSwitch("GraphCtrl", text, m_bGraphCtrl);
}

void CShChart::CreateGraph(IFormCtrl* form)
{
    const chartbox::ChartHostExports& host = chartbox::ChartHostLibrary();
    m_pGraph = host.IsGraphLoaded() ? host.makeGraph(this) : nullptr;
    if (!m_pGraph) {
        CLog::SetInfo(__LINE__, kChartBoxLogSource, CLog::LOG_ERROR);
        CLog::Log("ShChart %s has no graph control", GetName());
        return;
    }
    const chartbox::ChartFolders folders = chartbox::ChartFoldersFromMemory();
    m_pGraph->SetPathChtSys(folders.system);
    m_pGraph->SetPathChtCommon(folders.common);
    m_pGraph->SetPathChtUserRoot(folders.userRoot);
    m_pGraph->SetPathChtUser(folders.user);
    m_pGraph->SetPathMainExe(folders.mainExe);
    m_pGraph->SetChartTRNumber(form ? form->GetTrCode() : QString());
    m_pGraph->CreateDirectoryW();
    m_pGraph->InitGraphCtrl(0);
    if (!IsRunMode()) {
        m_pGraph->SetChartDesignMode(1);
        return;
    }
    m_pDataWnd = new COpenDataWnd;
    m_pDataWnd->Create(m_hWnd, form, kDataWndId);
    m_pGraphFeed = std::make_unique<chartbox::GraphFeed>(
        *m_pGraph, [this](const chartbox::ChartTrRequest& request) { return SendTr(request); });
}

int CShChart::StartGraphItem()
{
    const QString code = m_strCode.trimmed();
    const int frameId = m_pGraph->GetChartID(0);
    if (!m_pGraphFeed || code.isEmpty() || frameId < 0)
        return 0;
    IApplication* app = ApplicationOf(m_pFormCtrl);
    const QString name = app ? app->GetCodeName(code, 0) : code;
    // The frame takes the item and period of the properties; the box then feeds it.
    tagCommRequest record;
    record.strCode = code;
    record.strName = name;
    record.nMarket = m_nMarket;
    record.nPeriodType = m_nPeriodType;
    record.nPrdValue[m_nPeriodType] = m_nPeriodValue;
    record.nContinueState = 0;
    record.nQueryType = 0;
    m_pGraph->SetCommRequestByID(frameId, record, 0);
    // Fed by the box, the frame asks for nothing and so sets no title of its own.
    if (const auto changeTitle = chartbox::ChartHostLibrary().changeGraphTitle)
        changeTitle(m_pGraph, frameId, reinterpret_cast<const char16_t*>(name.utf16()),
                    reinterpret_cast<const char16_t*>(code.utf16()), m_nPeriodType, m_nPeriodValue);
    const int count = record.nTot[m_nPeriodType] > 0 ? record.nTot[m_nPeriodType] : chartbox::kChartTrMaxRows;
    return m_pGraphFeed->Start(frameId, code, name, app ? app->GetMarketCode(code) : QString(), m_nPeriodType,
                               m_nPeriodValue, count)
               ? 1
               : 0;
}
