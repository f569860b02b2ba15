#pragma once

#include "ScreenShell/TickerCells.h"

#include "platform/Window.h"

#include <QImage>
#include <QString>
#include <QWidget>

class CNewsWnd;
class IApplication;
class IFormCtrl;
class QMouseEvent;

// The strip of up to three ticker lines along the main frame ("TckerBar", child id 10003
// of the "Ticker" bar): the data container with the content tickers and, at the right
// edge, the configuration cell. The cells draw into a back buffer that is copied to the
// window; a scroll timer moves the content, a term timer steps items, a one-shot timer
// repaints after the window is shown.
class CTickerBar : public QWidget, public IWindowProc {
public:
    static constexpr int kChildId = 10003;
    static constexpr UINT_PTR kScrollTimer = 8080;
    static constexpr UINT_PTR kTermTimer = 8090;
    static constexpr UINT_PTR kRefreshTimer = 100;
    // A timer period of 0 ms would be a busy timer; such a value runs at this period.
    static constexpr UINT kMinimumPeriod = 10;
    // Design height of a line (×s); the bar is (23 × s + 1) × lines high.
    static constexpr int kLineHeight = 23;

    // Hit codes of HitTest.
    enum Hit {
        HitNone = 0,
        HitTradeSession = 2,
        HitIndex = 3,
        HitWatch = 4,
        HitNews = 5,
        HitOrder = 6,
        HitMessage = 7,
        HitSettings = 8,
        HitAlarm = 9,
        HitPending = 10,
    };
    static bool IsClickable(int hit) { return hit == HitTradeSession || (hit >= HitSettings && hit <= HitPending); }

    explicit CTickerBar(QWidget* parent = nullptr);
    ~CTickerBar() override;

    HWND GetSafeHwnd() const { return m_hWnd.Get(); }

    // Theme colours of both cells again; the back buffer is made anew.
    virtual void ApplyTheme();
    // Builds the lines, the size, the host's size and the timers from the configuration.
    void Reload();
    // Repaints everything once, 100 ms from now.
    void StartRefreshTimer();
    // 0 no pending orders, 1 only the first counter, 2 only the second, 3 both.
    int GetPendingOrderState() const;
    // What a library tells the main frame for the tickers: "RLWL" reloads every watch-list
    // ticker once it is no longer busy (checked from a timer, no nested message loop).
    void NotifyTickers(int flag, const QString& key, const QString& text1 = {}, const QString& text2 = {});
    // The preferences dialog on the form with the arguments.
    void OpenPreferences(const QString& form, const QString& args);
    void RecalcLayout(int cx, int cy);

    // The height the shown lines need.
    static int BarHeight(int lines);
    // The scroll period in ms of a "Speed" value ("0" Slow, "1" Normal, else High).
    static UINT ScrollPeriod(const QString& speed);
    // "Term" in seconds as a timer period.
    static UINT TermPeriod(const QString& term);

    // test seam
    CTBDataTicker& DataCell() { return m_dataCell; }
    // test seam
    CTBConfigTicker& ConfigCell() { return m_configCell; }
    CNewsWnd* GetPopup() const { return m_pPopup; }
    int GetHit() const { return m_nHit; }
    int GetMouseState() const { return m_nMouseState; }
    CTickerBase* GetHotTicker() const { return m_pHotTicker; }
    void SetHotTicker(CTickerBase* ticker) { m_pHotTicker = ticker; }
    int GetBarHeight() const { return m_nBarHeight; }
    int GetLineCount() const { return m_nLineCount; }
    int GetDirection() const { return m_nDirection; }
    bool IsTimerRunning(UINT_PTR id) const;
    // Draws the composed bar into an image (what WM_PAINT copies to the window).
    QImage RenderBuffer();
    // A watch-list reload is waiting for a busy ticker.
    bool IsReloadPending() const { return m_bWatchReloadPending; }
    // The tickers and their controls go now, before the frame closes the form they belong to.
    void ReleaseTickers();

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // Written by the main frame.
    QWidget* m_pHost = nullptr;
    IApplication* m_pApp = nullptr;
    // The form the tickers' controls belong to: the frame's hidden form (null: the
    // application's first form).
    IFormCtrl* m_pHostForm = nullptr;
    int m_bMasterReady = 0;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    friend class CTickerBase;
    void StopTimers();
    void OnScrollTick();
    void OnLButtonDown(const QPoint& point);
    void ComposeBuffer();
    void DeleteBackBuffer();
    void CreatePopup();
    void ReloadWatchTickers();
    void ResizeHost(int width, int height, bool shown);

    CWindowHandle m_hWnd;
    QImage m_bmpBack;
    CTBDataTicker m_dataCell;
    CTBConfigTicker m_configCell;
    int m_bTracking = 0;
    int m_nBarHeight = 0;
    int m_nLineCount = 0;
    QString m_strLine[3];
    int m_nScrollTimer = -1;
    int m_nTermTimer = -1;
    int m_bRefreshTimer = 0;
    int m_bPainting = 0;
    int m_nDirection = 0;
    CTickerBase* m_pHotTicker = nullptr;
    int m_nHit = 0;
    int m_nMouseState = 0;
    CNewsWnd* m_pPopup = nullptr;
    // The scroll tick drew into the buffer; the next paint only copies it.
    bool m_bBlitOnly = false;
    bool m_bWatchReloadPending = false;
};
