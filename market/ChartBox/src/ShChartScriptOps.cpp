// What a form script can do to the chart of the box: add an indicator, overlay an item for
// comparison, arm the trend-line tool, size a pane and its value range, show the replay
// panel or open the base-line dialog (each on the chart control's focused frame), and give
// the chart the account and password of its orders.
#include "ChartBox/ShChart.h"

#include "ChartBoxLog.h"
#include "ChartObjectQuery.h"
#include "ChartOrderFeed.h"
#include "ChartOrders.h"

#include "ChartDialogs/PropertyYLAYER.h"
#include "ChartHost/ChartCtrlInterface.h"
#include "ChartHost/ChartHostTypes.h"

#include "LogService/Log.h"
#include "platform/DlgCtrlId.h"
#include "platform/Window.h"
#include "RuntimeInterfaces/IApplication.h"
#include "RuntimeInterfaces/IFormCtrl.h"

#include <QCursor>
#include <QTimer>
#include <QVariantList>

namespace {

constexpr int kIndicatorKind = 2;   // a formula object
constexpr int kOwnPaneScale = 4;    // an indicator in a pane of its own, on any market
constexpr int kCompareQuery = 2;    // the bars of a compared item
constexpr int kTrendLineTool = 4;
constexpr int kOrderLineTool = 69;
constexpr UINT kReplayCommand = 32901; // the chart window's replay panel on or off

} // namespace

int CShChart::fnAddIndicator(void* args, const QString& format, void*& result)
{
    QVariantList values;
    if (!ParseArgs(args, format, values, kChartBoxLogSource) || !m_pChart)
        return 0;
    const QString name = values.value(0).toString().trimmed();
    if (name.isEmpty()) {
        CLog::SetInfo(__LINE__, kChartBoxLogSource, CLog::LOG_ERROR);
        CLog::Log("AddIndicator without a name");
        return 0;
    }
    const int yScale = values.size() > 1 ? values.value(1).toInt() : kOwnPaneScale;
    m_pChart->AddFMChartObject(m_pChart->GetCurrentChartID(), kIndicatorKind, yScale, name, 0);
    return 1;
}

int CShChart::fnFindObject(void* args, const QString& format, void*& result)
{
    QVariantList values;
    if (!ParseArgs(args, format, values, kChartBoxLogSource) || !m_pChart)
        return 0;
    int block = -1;
    int object = -1;
    const int found = m_pChart->GetObjectBlockIndex(m_pChart->GetCurrentChartID(),
                                                    ENObjectKindType(values.value(0).toInt()),
                                                    values.value(1).toString().trimmed(), block, object);
    return SetResultText(found == 1 && block >= 0 ? QStringLiteral("%1,%2").arg(block).arg(object) : QString(), result);
}

int CShChart::fnObjectCount(void* args, const QString& format, void*& result)
{
    QVariantList values;
    if (!ParseArgs(args, format, values, kChartBoxLogSource) || !m_pChart)
        return 0;
    return SetResultText(
        QString::number(m_pChart->GetChartObjectCount(m_pChart->GetCurrentChartID(), values.value(0).toInt())), result);
}

int CShChart::fnPaneName(void* args, const QString& format, void*& result)
{
    QVariantList values;
    const int frameId = ScriptPaneFrame(args, format, values, 1);
    if (frameId < 0)
        return SetResultText(QString(), result);
    const int pane = values.value(0).toInt();
    // The frame's setting, refreshed from what it shows; the chart answers the price pane
    // for a pane past its last, which the box does not take for that pane.
    const CProperty_YLAYER* layer = m_pChart->GetChartGlobalProperty_YLayer(frameId, pane);
    return SetResultText(layer && layer->m_layerId == pane ? layer->GetName() : QString(), result);
}

int CShChart::fnAddCompareItem(void* args, const QString& format, void*& result)
{
    QVariantList values;
    if (!ParseArgs(args, format, values, kChartBoxLogSource) || !m_pChart || !m_pObjects)
        return 0;
    const QString code = values.value(0).toString().trimmed();
    const QString name = values.value(1).toString().trimmed();
    const int market = values.size() > 2 ? values.value(2).toInt() : m_nMarket;
    const int frameId = m_pChart->GetCurrentChartID();
    if (code.isEmpty() || frameId < 0) {
        CLog::SetInfo(__LINE__, kChartBoxLogSource, CLog::LOG_ERROR);
        CLog::Log("AddCompareItem without a code or a chart frame");
        return 0;
    }
    if (m_pChart->AddChartCompareObject(frameId, name.isEmpty() ? code : name, -1, code, market, 0) != 1)
        return 0;
    // The compared item's bars in the frame's period, asked for as the frame would.
    tagCommRequest request = m_pChart->GetChartCommInfoByID(frameId);
    request.strCode = code;
    request.strName = name.isEmpty() ? code : name;
    request.nMarket = market;
    request.nQueryType = kCompareQuery;
    IApplication* app = m_pFormCtrl ? m_pFormCtrl->GetApplication() : nullptr;
    m_pObjects->OnCompareRequest(frameId, request, app ? app->GetMarketCode(code) : QString());
    return 1;
}

int CShChart::fnRemoveCompareItem(void* args, const QString& format, void*& result)
{
    QVariantList values;
    if (!ParseArgs(args, format, values, kChartBoxLogSource) || !m_pChart)
        return 0;
    const QString code = values.value(0).toString().trimmed();
    const int market = values.size() > 1 ? values.value(1).toInt() : m_nMarket;
    const int frameId = m_pChart->GetCurrentChartID();
    const int removed = code.isEmpty() || frameId < 0 ? 0 : m_pChart->DelChartCompareObject(frameId, code, market);
    if (removed)
        m_pChart->RedrawChart();
    return SetResultText(removed ? QStringLiteral("1") : QStringLiteral("0"), result);
}

int CShChart::fnRemoveCompareAt(void* args, const QString& format, void*& result)
{
    QVariantList values;
    if (!ParseArgs(args, format, values, kChartBoxLogSource) || !m_pChart || values.size() < 2)
        return 0;
    const int frameId = m_pChart->GetCurrentChartID();
    const int ordinal = values.value(1).toInt();
    const int removed =
        frameId < 0 || ordinal < 0 ? 0 : m_pChart->DelCompareChartIndex(frameId, values.value(0).toInt(), ordinal);
    if (removed)
        m_pChart->RedrawChart();
    return SetResultText(removed ? QStringLiteral("1") : QStringLiteral("0"), result);
}

int CShChart::fnAddTrendLine(void* args, const QString& format, void*& result)
{
    if (!m_pChart)
        return 0;
    m_pChart->ChangeANALToolType(ENANALToolType(kTrendLineTool), 1, 0);
    return 1;
}

int CShChart::fnShowFormMenu(void* args, const QString& format, void*& result)
{
    QVariantList values;
    if (!ParseArgs(args, format, values, kChartBoxLogSource) || !m_pChart)
        return 0;
    const int kind = values.value(0).toInt();
    if (kind != 0 && kind != 1) {
        CLog::SetInfo(__LINE__, kChartBoxLogSource, CLog::LOG_ERROR);
        CLog::Log("ShowFormMenu knows the menus 0 and 1 only");
        return 0;
    }
    // The control takes the point in its host's client coordinates: the box's.
    const QPoint at = mapFromGlobal(QCursor::pos());
    m_pChart->ShowFormMenu(kind, CPoint(at.x(), at.y()));
    return 1;
}

int CShChart::ScriptPaneFrame(void* args, const QString& format, QVariantList& values, int count)
{
    if (!ParseArgs(args, format, values, kChartBoxLogSource) || !m_pChart || values.size() < count)
        return -1;
    const int frameId = m_pChart->GetCurrentChartID();
    if (frameId < 0 || values.value(0).toInt() < 0) {
        CLog::SetInfo(__LINE__, kChartBoxLogSource, CLog::LOG_ERROR);
        CLog::Log("ShChart %s: a pane method needs a pane and a chart frame", GetName());
        return -1;
    }
    return frameId;
}

int CShChart::fnSetBlockRatio(void* args, const QString& format, void*& result)
{
    QVariantList values;
    const int frameId = ScriptPaneFrame(args, format, values, 3);
    const double top = values.value(1).toDouble();
    const double bottom = values.value(2).toDouble();
    if (frameId < 0 || !(top >= 0.0 && top < bottom && bottom <= 1.0)) {
        CLog::SetInfo(__LINE__, kChartBoxLogSource, CLog::LOG_ERROR);
        CLog::Log("SetBlockRatio needs 0 <= top < bottom <= 1");
        return 0;
    }
    // The panes are laid out again at once; the picture follows.
    m_pChart->SetChartBlockRatio(frameId, values.value(0).toInt(), top, bottom, 1);
    m_pChart->RedrawChart();
    return 1;
}

int CShChart::fnSetYScaleRatio(void* args, const QString& format, void*& result)
{
    QVariantList values;
    const int frameId = ScriptPaneFrame(args, format, values, 2);
    const double ratio = values.value(1).toDouble();
    if (frameId < 0 || !(ratio > 0.0 && ratio <= 1.0)) {
        CLog::SetInfo(__LINE__, kChartBoxLogSource, CLog::LOG_ERROR);
        CLog::Log("SetYScaleRatio needs a ratio above 0 up to 1");
        return 0;
    }
    // The control only stores the ratio: the box redraws.
    m_pChart->SetChartYScaleRatio(frameId, values.value(0).toInt(), ratio);
    m_pChart->RedrawChart();
    return 1;
}

int CShChart::fnAddOrderLine(void* args, const QString& format, void*& result)
{
    if (!m_pChart)
        return 0;
    m_pChart->ChangeANALToolType(ENANALToolType(kOrderLineTool), 1, 0);
    return 1;
}

HWND CShChart::FocusedChartWindow() const
{
    QWidget* control = ControlWindow();
    if (!m_pChart || !control)
        return 0;
    const int frameId = m_pChart->GetCurrentChartID();
    for (QWidget* frame : control->findChildren<QWidget*>())
        if (GetDlgCtrlID(frame) == frameId)
            for (QWidget* window : frame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                if (GetDlgCtrlID(window) == int(CHART_WND_ID))
                    return WindowFromObject(window);
    return 0;
}

int CShChart::fnShowReplay(void* args, const QString& format, void*& result)
{
    // The replay command goes to the chart window of the focused frame, as its menu would.
    const HWND window = FocusedChartWindow();
    if (!window)
        return 0;
    ::SendMessage(window, WM_COMMAND, kReplayCommand, 0);
    return 1;
}

int CShChart::fnShowBaseLineDlg(void* args, const QString& format, void*& result)
{
    const HWND window = FocusedChartWindow();
    return window ? int(::SendMessage(window, WM_CHART_BASELINE_DLG, 0, 0)) : 0;
}

int CShChart::ApplyOrderSetting(void* args, const QString& format, void (chartbox::ChartOrders::*set)(const QString&))
{
    QVariantList values;
    if (!ParseArgs(args, format, values, kChartBoxLogSource) || !m_pChart || !m_pOrders)
        return 0;
    const int frameId = values.size() > 1 ? values.value(1).toInt() : -1;
    (m_pOrders.get()->*set)(values.value(0).toString());
    m_pOrders->ApplyTo(*m_pChart, frameId);
    // The account's open orders with the new account or password, once the typing pauses.
    if (m_pOpenOrdersPause)
        m_pOpenOrdersPause->start();
    return 1;
}

int CShChart::fnSetOrderAccount(void* args, const QString& format, void*& result)
{
    const int set = ApplyOrderSetting(args, format, &chartbox::ChartOrders::SetAccount);
    // The chart follows the orders of the account it places them for.
    if (set && m_pOrderFeed)
        m_pOrderFeed->SetAccount(m_pOrders->Account());
    return set;
}

int CShChart::fnSetOrderPassword(void* args, const QString& format, void*& result)
{
    return ApplyOrderSetting(args, format, &chartbox::ChartOrders::SetPassword);
}
