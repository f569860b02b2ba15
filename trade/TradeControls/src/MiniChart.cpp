/*
 * Sets up the mini chart control in a form, requests price rows for one code and keeps the picture
 * current. InitChart stores the code, chart type and count, drops the earlier code's registration
 * and sends the TR that suits the type. The answer comes back through WindowProc to OnTrAnswer,
 * which fills the shared candle store, asks for a repaint and only then registers the code for
 * real-time records. Those records reach OnRealRecord, which updates the store. Requests go out
 * through the data window made in Create, so Create has to run before InitChart can load rows.
 */
#include "TradeControls/MiniChart.h"

#include "ChartControlsLog.h"
#include "ControlWindow.h"
#include "LiveDataHub/OpenDataWnd.h"
#include "LogService/Log.h"
#include "MiniChartRecords.h"
#include "RuntimeInterfaces/IApplication.h"
#include "RuntimeInterfaces/IFormCtrl.h"
#include "RuntimeInterfaces/IScript.h"
#include "platform/CodePage.h"

#include <QDate>

#include <cfloat>
#include <cmath>

namespace {

// The start of the value range before the first paint.
const double kNoMaximum = double(-1.0e30f);

IApplication* ApplicationOf(IFormCtrl* form)
{
    return form ? form->GetApplication() : nullptr;
}

} // namespace

CMiniChart::CMiniChart() : m_pStore(std::make_unique<minichart::CandleStore>()), m_dMax(kNoMaximum), m_dMin(DBL_MAX)
{
    LoadColors();
    m_DrawFont.FromID(0);
    DefineClass(QStringLiteral("{00B0C171-8AEC-40AA-8510-4DFBF0BF2112}"), QStringLiteral("QDMControls.MiniChartCtrl.1"));
    // Qt does not erase the background of an opaque widget, so paintEvent has to cover every pixel
    // itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Without tracking, Qt reports mouse moves only while a button is held, and the tooltip would
    // not follow the pointer.
    setMouseTracking(true);
}

CMiniChart::~CMiniChart()
{
    // The data window goes with the control; the code's registration is not released here.
    if (m_pDataWnd) {
        // Deleted before DetachWindow, because the data window was created on this control's
        // window handle.
        delete m_pDataWnd;
        m_pDataWnd = nullptr;
    }
    DetachWindow();
}

// Runs at construction and again on a theme change. The brushes are copies of the colours, so they
// are set last, after the fallbacks have been applied.
void CMiniChart::LoadColors()
{
    m_clrRise.FromID(190);
    m_clrFall.FromID(189);
    // A theme without the chart colours keeps the candles' own red and blue.
    if (m_clrRise.GetLogicalName().startsWith(u"Empty"))
        m_clrRise = COLORREF(0x0000FF);
    // A COLORREF keeps blue in its high byte and red in its low byte, so 0xFF0000 is blue.
    if (m_clrFall.GetLogicalName().startsWith(u"Empty"))
        m_clrFall = COLORREF(0xFF0000);
    m_clrPivot.FromID(292);
    m_clrDivider.FromID(29);
    m_clrZeroLine = 0xD3D3D3;
    m_brushHollow = m_BackColor.GetQColor();
    m_brushFall = m_clrFall.GetQColor();
    m_brushRise = m_clrRise.GetQColor();
}

void CMiniChart::InitTypeLibrary()
{
    CCtrlBase::InitTypeLibrary();
    // The numbers in the list are the values DrawCandles tests: 1 leaves rising bodies hollow, 2
    // falling ones.
    AddProperty("BrushType", "Combo", "i", 3,
                QStringLiteral("0.Original(Both)\n1.Null Brush(Up)\n2.Null Brush(Down)"), QString(),
                &CMiniChart::getBrushType, &CMiniChart::setBrushType, "Select Brush Type");
    AddProperty("ChartType", "Combo", "i", 3, QStringLiteral("0.Candle Chart\n1.Tick Chart\n2.Pivot Chart"),
                QString(), &CMiniChart::getChartType, &CMiniChart::setChartType, "Select Chart Type");
    AddProperty("Border", "Appearance", "b", 2, &CMiniChart::getBorder, &CMiniChart::setBorder, "Border");
    AddMethod("InitChart", "(strCode, nChartType, [nCount])", "si|i", &CMiniChart::fnInitChart,
              "Init chart - nCount(5)");
}

int CMiniChart::Create(HWND parent, IFormCtrl* form, int id)
{
    if (m_hWnd)
        DetachWindow();
    if (!PlaceControlWindow(this, *this, parent, form, id, kMiniChartLogSource, "Cannot Create CMiniChart"))
        return 0;
    setEnabled(m_bEnable);
    AttachWindow(this, this, GetClassNameW());
    QWidget::setFont(m_DrawFont.GetFont());
    // A control whose show flag is off is hidden only in run mode.
    setVisible(m_bShow || !IsRunMode());
    m_pDataWnd = new COpenDataWnd;
    m_pDataWnd->Create(m_hWnd, form, 9999);
    return 1;
}

LRESULT CMiniChart::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_HUB_RQ_DATA: {
        if (!wParam)
            return 0;
        const QByteArray record(reinterpret_cast<const char*>(wParam), lParam > 0 ? qsizetype(lParam) : 0);
        // The message carries only the record, so the TR code is asked of the data window. Without
        // one the code is empty and OnTrAnswer ignores the record.
        OnTrAnswer(m_pDataWnd ? m_pDataWnd->GetReceiveRQTrCode() : QString(), record);
        return 0;
    }
    case WM_HUB_REAL_DATA:
        if (!wParam)
            return 0;
        OnRealRecord(m_pDataWnd ? m_pDataWnd->GetReceiveRTTrCode() : QString(),
                     reinterpret_cast<const char*>(wParam), lParam > 0 ? int(lParam) : 0);
        return 0;
    case WM_ERASEBKGND:
        // Non-zero tells the system that the background is done, which avoids flicker before the
        // paint.
        return 1;
    default:
        return DefWindowProc(m_hWnd, message, wParam, lParam);
    }
}

void CMiniChart::OnParentZoom(CZoomRate& zoom)
{
    CCtrlBase::OnParentZoom(zoom);
    // The smaller scale decides, so text does not outgrow the tighter direction: 2.0 by 1.5 gives
    // a font zoom of 150.
    m_Font.GetZoomFont(m_DrawFont, std::min(zoom.m_dX, zoom.m_dY) * 100.0);
    LayoutPlot();
}

void CMiniChart::OnThemeChanged()
{
    LoadColors();
    m_DrawFont.FromID(0);
    CCtrlBase::OnThemeChanged();
}

int CMiniChart::setBackColor(const QString& text)
{
    m_BackColor.FromPropertyString(text);
    // The hollow brush is a copy of the background and has to follow it, or hollow candles would
    // show the old colour.
    m_brushHollow = m_BackColor.GetQColor();
    update();
    return 1;
}

int CMiniChart::OnLoadKeepValue(const QString&, const QString&, int)
{
    return 1;
}

int CMiniChart::OnSaveKeepValue(const QString&, QString&, int)
{
    return 1;
}

int CMiniChart::getBrushType(QString& out) { return ReturnInt(out, m_nBrushType); }
int CMiniChart::setBrushType(const QString& text)
{
    m_nBrushType = text.trimmed().toInt();
    return 1;
}
int CMiniChart::getChartType(QString& out) { return ReturnInt(out, m_nChartType); }
int CMiniChart::setChartType(const QString& text)
{
    m_nChartType = text.trimmed().toInt();
    return 1;
}
int CMiniChart::getBorder(QString& out) { return ReturnBool(out, m_bBorder); }
int CMiniChart::setBorder(const QString& text)
{
    m_bBorder = text.trimmed().toInt() != 0;
    update();
    return 1;
}

int CMiniChart::fnInitChart(void* args, const QString& format, void*&)
{
    QVariantList values;
    if (!ParseArgs(args, format, values, kMiniChartLogSource))
        return 0;
    // A missing or null third argument means 5 entries.
    const int count = values.size() > 2 && !values.at(2).isNull() ? values.at(2).toInt() : 5;
    return InitChart(values.value(0).toString(), values.value(1).toInt(), count);
}

int CMiniChart::InitChart(const QString& code, int chartType, int count)
{
    IApplication* app = ApplicationOf(m_pFormCtrl);
    if (code.isEmpty()) {
        // An empty code only stops the real-time feed; the stored code, the rows and the picture
        // stay.
        if (!m_strCode.isEmpty())
            RegisterCode(m_strCode, m_bProduct0005, false);
        return 1;
    }
    // For example, 250 becomes 100 and -3 becomes 0. With a count of 0, Draw stops after the
    // background.
    if (count < 0 || count > minichart::kStoreCapacity) {
        // The store holds 100 entries.
        const int clamped = std::clamp(count, 0, minichart::kStoreCapacity);
        CLog::SetInfo(__LINE__, kMiniChartLogSource, CLog::LOG_WARNING);
        CLog::Log("InitChart count %d outside 0-%d, %d is used", count, minichart::kStoreCapacity, clamped);
        count = clamped;
    }
    // Saved before the fields are overwritten, because the old code must be unregistered under the
    // type it was registered with.
    const QString previous = m_strCode;
    const int previousFutures = m_bProduct0005;
    m_bPivot = chartType == PivotChart ? 1 : 0;
    m_strCode = code;
    m_strName = app ? app->GetCodeName(code, 0) : QString();
    m_bProduct0005 = app && app->IsFuturesCode(code) ? 1 : 0;
    m_nChartType = chartType;
    m_nCount = count;
    if (!m_pDataWnd)
        return 0;
    if (!previous.isEmpty())
        RegisterCode(previous, previousFutures, false);
    // Needs the new m_nChartType, which decides the plot rectangle and whether the range is built
    // from closes.
    LayoutPlot();
    const QString marketCode = app ? app->GetMarketCode(code) : QString();
    if (chartType == CandleChart || chartType == PivotChart) {
        const QDate today = QDate::currentDate();
        // Packs the date into one number: 15 March 2024 gives 20240000 + 300 + 15 = 20240315.
        const int date = today.year() * 10000 + today.month() * 100 + today.day();
        SendTr("420001", minichart::DayCandleRequest(marketCode, code, date, count));
    } else if (chartType == TickChart) {
        SendTr("420004", minichart::TickRequest(marketCode, code, count));
    }
    return 1;
}

int CMiniChart::SendTr(const char* trCode, const QByteArray& record)
{
    if (!m_pDataWnd || !m_hWnd)
        return -1;
    return m_pDataWnd->DoRequest(m_hWnd, 1, trCode, record.constData(), int(record.size()), nullptr, nullptr);
}

// Futures codes use real type "40", others "17". Unregistering must pass the same flag as
// registering did, or it would name a different type.
void CMiniChart::RegisterCode(const QString& code, bool futures, bool registering)
{
    if (!m_pDataWnd)
        return;
    const QByteArray key = ToAnsi(code);
    const char* type = futures ? "40" : "17";
    if (registering)
        m_pDataWnd->DoRegister(m_hWnd, type, key.constData(), 1);
    else
        m_pDataWnd->DoUnRegister(m_hWnd, type, key.constData(), 1);
}

void CMiniChart::OnTrAnswer(const QString& trCode, const QByteArray& record)
{
    if (trCode == u"420001") {
        minichart::LoadDayCandles(*m_pStore, record.constData(), long(record.size()), m_nCount);
        // The levels are computed from the rows just loaded, so this has to follow LoadDayCandles.
        if (m_nChartType == PivotChart && m_bPivot)
            m_dPivot = minichart::PivotLevels(*m_pStore);
    } else if (trCode == u"420004") {
        const QDate today = QDate::currentDate();
        minichart::LoadTicks(*m_pStore, record.constData(), long(record.size()), m_nCount,
                             QString::asprintf("%04d%02d%02d", today.year(), today.month(), today.day()));
    } else {
        return;
    }
    update();
    // Registered only after the rows are in, so that real-time records change a loaded newest
    // entry. A code set again by InitChart gets its registration back here.
    RegisterCode(m_strCode, m_bProduct0005, true);
}

void CMiniChart::OnRealRecord(const QString& realType, const char* record, int length)
{
    // The old values are kept because ApplyRealRecord overwrites them; a candle chart repaints
    // only when one of the three differs.
    const double close = m_pStore->close[0];
    const double high = m_pStore->high[0];
    const double low = m_pStore->low[0];
    minichart::ApplyRealRecord(*m_pStore, realType, record, length, m_nChartType == TickChart);
    if (m_nChartType == CandleChart) {
        if (m_pStore->close[0] != close || m_pStore->high[0] != high || m_pStore->low[0] != low)
            update();
    } else if (m_nChartType == TickChart) {
        // Repaints even at an unchanged price, since a type "17" record has moved the whole line
        // one place.
        update();
    }
}
