// The ticker bar's life: its reload from the configuration, its layout in the host bar,
// its timers and the watch-list reload asked for by the libraries.
#include "ScreenShell/TickerBar.h"

#include "ScreenShell/MyXTPDialogBar.h"
#include "ScreenShell/NewsWnd.h"
#include "ScreenShell/ShellGlobals.h"
#include "ShellLog.h"

#include "Memory/MemoryImpl.h"
#include "RuntimeInterfaces/IApplication.h"
#include "RuntimeInterfaces/IComDialog.h"

#include <QResizeEvent>

namespace {

// While a watch-list ticker is busy its reload is tried again from this timer.
constexpr UINT_PTR kWatchReloadTimer = 8110;
// The period is in milliseconds, so a busy watch list is asked again about 20 times a second.
constexpr UINT kWatchReloadPeriod = 50;
constexpr int kBarPopupWidth = 800;
constexpr int kBarPopupHeight = 500;

// Looks only at the first character of the setting, with "1" passed as the default; a text that is
// empty or begins with another character hides the bar.
bool ShowConfigured()
{
    return CTickerBase::TickerConfig(QStringLiteral("Show"), QStringLiteral("1")).startsWith(QLatin1Char('1'));
}

} // namespace

CTickerBar::CTickerBar(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TckerBar"));
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_hWnd.Create(this, this, QStringLiteral("TckerBar"));
    m_dataCell.SetBar(this);
    m_configCell.SetBar(this);
}

CTickerBar::~CTickerBar()
{
    // Timers stop before the lines are cleared, because their ticks draw, step and reload the
    // cells.
    StopTimers();
    KillTimer(m_hWnd, kRefreshTimer);
    KillTimer(m_hWnd, kWatchReloadTimer);
    // The popup's parent is the main window, or none at all, so Qt would not delete it along with
    // the bar.
    delete m_pPopup;
    m_pPopup = nullptr;
    m_dataCell.ClearLines();
}

// The extra pixel is added to each line inside the product, and the result is truncated once at
// the end. If a scaled line with its pixel is 30.5 high, three lines give int(91.5) = 91, not 3 ×
// 30 = 90.
int CTickerBar::BarHeight(int lines)
{
    return int((CMemoryImpl::m_fdpi * kLineHeight + 1) * lines);
}

// Maps "0" to Slow and "1" to Normal; any other text, the empty one included, reads the High
// entry. A period that is missing, not a number or not positive becomes kMinimumPeriod, so
// SetTimer never gets 0 from here.
UINT CTickerBar::ScrollPeriod(const QString& speed)
{
    const QString key = speed == u"0" ? QStringLiteral("Slow")
                        : speed == u"1" ? QStringLiteral("Normal")
                                        : QStringLiteral("High");
    const int period = CMemoryImpl::GetValue2(QStringLiteral("MarqueeSpeed"), key).trimmed().toInt();
    return period > 0 ? UINT(period) : kMinimumPeriod;
}

// The configured term is in seconds: "5" gives 5000 ms. Empty or non-numeric text converts to 0
// and falls back to kMinimumPeriod.
UINT CTickerBar::TermPeriod(const QString& term)
{
    const int period = term.trimmed().toInt() * 1000;
    return period > 0 ? UINT(period) : kMinimumPeriod;
}

void CTickerBar::ApplyTheme()
{
    m_dataCell.ApplyThemeColors();
    m_configCell.ApplyThemeColors();
    // ComposeBuffer fills the background only when it makes a new buffer, so the old one must go
    // for the new back colour to show everywhere.
    DeleteBackBuffer();
    update();
}

void CTickerBar::ReleaseTickers()
{
    StopTimers();
    KillTimer(m_hWnd, kRefreshTimer);
    KillTimer(m_hWnd, kWatchReloadTimer);
    m_dataCell.ClearLines();
}

// Stops the scroll and term timers only; callers that also want the refresh and watch reload
// timers gone kill those themselves. The value -1 marks a timer that is not running, so a second
// call does nothing.
void CTickerBar::StopTimers()
{
    if (m_nScrollTimer != -1)
        KillTimer(m_hWnd, kScrollTimer);
    if (m_nTermTimer != -1)
        KillTimer(m_hWnd, kTermTimer);
    m_nScrollTimer = -1;
    m_nTermTimer = -1;
}

// Answers for the scroll, term and refresh timers. Any other id gives false, the watch reload
// timer included, even while that one is running.
bool CTickerBar::IsTimerRunning(UINT_PTR id) const
{
    if (id == kScrollTimer)
        return m_nScrollTimer != -1;
    if (id == kTermTimer)
        return m_nTermTimer != -1;
    if (id == kRefreshTimer)
        return m_bRefreshTimer != 0;
    return false;
}

void CTickerBar::CreatePopup()
{
    IApplication* app = m_pApp ? m_pApp : g_pApplication;
    QWidget* main = app ? app->GetMainWnd() : nullptr;
    auto* popup = new CNewsWnd(main);
    popup->setObjectName(QStringLiteral("TickerWindow"));
    popup->setWindowTitle(QStringLiteral("TickerWindow"));
    popup->setGeometry(0, 0, kBarPopupWidth, kBarPopupHeight);
    // Asking for winId() makes Qt create the native window now, so a failure shows up here and not
    // at the first drop-down.
    if (!popup->winId()) {
        ShellLogFrom("TickerBar", __LINE__, CLog::LOG_WARNING, "Failed to create popup window for ticker.(err: %d)", 0);
        delete popup;
        return;
    }
    // Set only on success: after a failure the pointer stays null, clicks open no drop-down, and
    // the next Reload tries again.
    m_pPopup = popup;
}

// Rebuilds the bar from the configuration in a fixed order: stop the ticks, drop the old cells,
// count and build the lines, size the host, lay out, and only then start the timers again. Ticks
// thus find cells that are already built and placed.
void CTickerBar::Reload()
{
    StopTimers();
    // The hot ticker may belong to the lines cleared below, so the pointer must not outlive them.
    m_pHotTicker = nullptr;
    if (!m_pPopup)
        CreatePopup();
    m_dataCell.ClearLines();

    int count = 0;
    // A line counts when its text begins with "1". With Line1 and Line3 on and Line2 off the count
    // is 2; the height and both cells get this count, while the texts stay in m_strLine by their
    // configured position.
    for (int i = 0; i < 3; ++i) {
        m_strLine[i] = CTickerBase::TickerConfig(QStringLiteral("Line%1").arg(i + 1));
        if (m_strLine[i].startsWith(QLatin1Char('1')))
            ++count;
    }
    m_nBarHeight = BarHeight(count);
    m_nLineCount = count;
    m_dataCell.BuildLines(count);
    m_configCell.SetLineCount(count);

    resize(width(), m_nBarHeight);
    raise();
    const bool shown = ShowConfigured();
    // A hidden bar leaves its host one pixel high as well as invisible.
    ResizeHost(width(), shown ? m_nBarHeight : 1, shown);
    // Called directly because resize() brings no resize event when the size is unchanged, and the
    // newly built cells need a layout in that case too.
    RecalcLayout(width(), m_nBarHeight);

    m_nDirection = CTickerBase::TickerConfig(QStringLiteral("Dir")).trimmed().toInt();
    const UINT period = ScrollPeriod(CTickerBase::TickerConfig(QStringLiteral("Speed")));
    // Direction 0 gets no scroll timer, so m_nScrollTimer keeps the -1 set by StopTimers. The term
    // timer below is started for every direction.
    if (m_nDirection > 0 && SetTimer(m_hWnd, kScrollTimer, period))
        m_nScrollTimer = int(kScrollTimer);
    if (SetTimer(m_hWnd, kTermTimer, TermPeriod(CTickerBase::TickerConfig(QStringLiteral("Term")))))
        m_nTermTimer = int(kTermTimer);

    // RecalcLayout returns early without a host and then keeps the buffer, so it is dropped here
    // in any case.
    DeleteBackBuffer();
    m_dataCell.SetAllDirty(1);
    update();
}

void CTickerBar::ResizeHost(int width, int height, bool shown)
{
    if (!m_pHost)
        return;
    if (auto* bar = dynamic_cast<CMyXTPDialogBar*>(m_pHost))
        bar->SetClientSize(width, height);
    else
        m_pHost->resize(width, height);
    m_pHost->setVisible(shown);
}

// Takes only the width from the caller; the height follows from the number of lines in the data
// cell. Without a host nothing is laid out.
void CTickerBar::RecalcLayout(int cx, int cy)
{
    Q_UNUSED(cy);
    if (!m_pHost)
        return;
    const int h = BarHeight(m_dataCell.GetLineCount());
    const bool shown = ShowConfigured();
    ResizeHost(cx, shown ? h : 1, shown);
    // The configuration cell is laid out first, since its resulting width decides what is left for
    // the data cell. With cx = 1000 and a width of 120, the data cell gets 880 pixels and the
    // configuration cell starts at x = 880.
    m_configCell.Layout(QSize(cx, h));
    // The configuration cell sits at the right edge; the container fills the rest.
    const int configWidth = m_configCell.GetCellSize().width();
    m_dataCell.SetScrollOrigin(0);
    m_configCell.SetScrollOrigin(cx - configWidth);
    m_dataCell.Layout(QSize(cx - configWidth, h));
    DeleteBackBuffer();
}

void CTickerBar::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    RecalcLayout(event->size().width(), event->size().height());
}

// Works as a one-shot delay of 100 ms: the tick in WindowProc kills the timer and clears the flag.
void CTickerBar::StartRefreshTimer()
{
    if (SetTimer(m_hWnd, kRefreshTimer, 100))
        m_bRefreshTimer = 1;
}

// Packs the two pending marks into bits: 1 for the first, 2 for the second, 3 for both, 0 for
// none.
int CTickerBar::GetPendingOrderState() const
{
    return (m_configCell.m_nPending1 ? 1 : 0) | (m_configCell.m_nPending2 ? 2 : 0);
}

// Only the key "RLWL" has an effect; the other arguments are ignored.
void CTickerBar::NotifyTickers(int, const QString& key, const QString&, const QString&)
{
    if (key != u"RLWL")
        return;
    m_bWatchReloadPending = true;
    ReloadWatchTickers();
}

void CTickerBar::ReloadWatchTickers()
{
    // A busy ticker is asked again from a timer: the reload runs once every watch list
    // has finished loading, and no message loop runs inside this call.
    const QList<CTickerBase*> watches = m_dataCell.TickersOfKind(CTickerBase::KindWatch);
    // Every ticker is checked before the first one is loaded, so a single busy ticker holds back
    // the reload of all of them.
    for (CTickerBase* ticker : watches) {
        if (ticker->IsBusy()) {
            SetTimer(m_hWnd, kWatchReloadTimer, kWatchReloadPeriod);
            return;
        }
    }
    // A timer from an earlier try may still be running when the call comes from NotifyTickers, so
    // it is stopped on this path whoever called.
    KillTimer(m_hWnd, kWatchReloadTimer);
    m_bWatchReloadPending = false;
    for (CTickerBase* ticker : watches)
        ticker->LoadConfig(ticker->GetConfigText());
}

void CTickerBar::OpenPreferences(const QString& form, const QString& args)
{
    IApplication* app = m_pApp ? m_pApp : g_pApplication;
    if (!app)
        return;
    IComDialog* dialog =
        app->RunDialog(form, args, CMemoryImpl::I18NScreen(QStringLiteral("Configuration")), 0, -1, -1);
    if (!dialog)
        return;
    // The dialog is modal, so it is handed back to the application only after the user has closed
    // it.
    dialog->DoModalDlg(nullptr);
    app->DestroyDialogByType(QStringLiteral("Runtime.FormDialog.1"), dialog, 0);
}

LRESULT CTickerBar::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_TIMER) {
        switch (wParam) {
        case kScrollTimer:
            OnScrollTick();
            break;
        // The term tick starts a step; scroll ticks then carry it on. A stepping ticker moves one
        // pixel per Draw until its offset reaches a boundary, then rests until the next term tick.
        case kTermTimer:
            m_dataCell.StartStep();
            break;
        case kRefreshTimer:
            // update() only queues a paint, so cells marked dirty on the next line are still
            // redrawn by it.
            update();
            m_dataCell.SetAllDirty(1);
            KillTimer(m_hWnd, kRefreshTimer);
            m_bRefreshTimer = 0;
            break;
        case kWatchReloadTimer:
            ReloadWatchTickers();
            break;
        default:
            break;
        }
    }
    return DefWindowProc(m_hWnd, message, wParam, lParam);
}
