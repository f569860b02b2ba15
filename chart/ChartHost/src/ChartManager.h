#pragma once

#include "ChartFrameBars.h"

#include "ChartHost/ChartFrame.h"

#include "ChartKernel/ChartMessages.h"

#include "platform/Export.h"
#include "platform/Window.h"

#include <QString>
#include <QWidget>

#include <cfloat>

class CChartWnd;

// The quote window's state asked for (wParam).
constexpr UINT WM_CHART_QUOTE_INFO = 0x82D;
// The height of a title bar and of a scroll bar.
constexpr int CHART_BAR_HEIGHT = 19;

// One chart frame: a child window of the control holding a title bar, the chart window and
// a scroll bar from top to bottom. It passes the control's folders down, lays its children
// out and tells the host the range in view.
class KAVRA_EXPORT CChartManager : public QWidget, public IWindowProc, public ChartFrame {
public:
    CChartManager();
    ~CChartManager() override;

    // ChartFrame
    BOOL Create(DWORD style, const CRect& rect, QWidget* parent, UINT id, ChartFrameOwner owner) override;
    HWND GetSafeHwnd() const override { return m_hWnd.Get(); }
    int GetDlgCtrlID() const override;
    BOOL DestroyWindow() override;
    ChartFrameWindow* GetChartWnd() override;
    void SetShowBars(int scrollBar, int titleBar) override;
    int GetShowScrollBar() const override { return m_nShowScrollBar; }
    // Frame skins: the title bar reads its skin again.
    void ChangeTitleSkin(int redraw) override;
    int GetShowTitleBar() const override { return m_nShowTitleBar; }
    void SetPathChtSys(const QString& path) override { m_strPathChtSys = path; }
    void SetPathChtUser(const QString& path) override { m_strPathChtUser = path; }
    void SetChtTRNumber(const QString& number) override { m_strChtTRNumber = number; }
    void CreateDlgBars(QWidget* owner, int unused) override;
    void CreateGraphDlgBars(QWidget* owner, int unused) override;
    void InitChartManager(const QString& system, const QString& user, const QString& number, int mode) override;
    void SetFrameFocus(int focus) override;
    void SetFrameIndex(int index) override;
    void SetFrameCount(int count) override;
    void SetFrameSync(int sync) override;
    void SetFrameMaxStatus(int maximised) override;
    void RedrawBars(int titleBar, int scrollBar) override;
    void SetAutoScroll(int autoScroll) override { m_bOneScrollBar = autoScroll; }
    int GetAutoScroll() const override { return m_bOneScrollBar; }
    void SetScrollBarHolder(int holder) override { m_bScrollBarOwner = holder; }
    int IsScrollBarHolder() const override { return m_bScrollBarOwner; }
    void ChangeANALToolImage(int kind, int param) override;

    // The same for the frame's own callers.
    CChartWnd* GetChartWindow() const { return m_pChartWnd; }
    CChartTitleBar* GetTitleBar() const { return m_pTitleBar; }
    // The title's price-limit mark (1 upper, -1 lower, 0 none); nothing without a title bar.
    void SetChartTitleHighLowest(int state, int redraw);
    int GetChartTitleHighLowest() const;
    // Time zones: the zone name the title bar shows, repainted; nothing without a title bar.
    void SetGMTTimeName(const QString& name);
    // The title bar's real-time state: 1 when it changed, -1 without a title bar.
    int SetRealCommStatus(int status);
    CChartScrollBar* GetScrollBar() const { return m_pScrollBar; }
    void ChangeMainTheme(int) override;
    void SetControlTools(ToolBarOwner* control) override { m_pControlTools = control; }
    int GetScrollBtnLayout() const override;
    void SetScrollBtnLayout(int moreData) override;
    ChartFrameOwner GetOwnerType() const { return m_eOwner; }
    QWidget* GetOwnerCtrl() const { return m_pOwner; }
    void ReShowScrollBar(int state, int recalc);
    void ReShowTitleBar(int state, int recalc);
    void HideBars() override;
    // Title bar at the top, scroll bar at the bottom (19 pixels each), the chart window between.
    void PlaceChildWindows(const CRect& rect);
    int GetScrollBarWidth() const;
    // Tells the scroll bar (and, as asked, the host with code 12) the records in all and in view.
    void SetScrollBoundary(int type, int total, int view, int unused, int notify) override;
    int IsFrameSync() override;
    void SetChartTitle(const QString& title) override;
    QString GetChartTitle() const override;
    // The title bar's item and period ("%d%s", the unit alone for a negative value).
    void SetCodePeriodValue(const QString& code, const QString& name, int periodType, int periodValue);
    void ShowWarningStatus(const QString& text);
    // The title bar's event-watch state; the bar repaints when it changed (result 1), -1
    // without a title bar.
    int SetEventObserveStatus(int status) override;
    // "%d - %s[%s]" from the frame's index, item and period; empty without a title bar.
    QString MakeChartTitle() override;
    void ShowHideCloseBtn(int show);
    // The scroll bar's row read again after the user changed it; nothing without a scroll bar.
    void ReloadBtnList();
    void SetShowAllStatus(int showAll);
    void SetSliderPos(int unused, int max, int pos);
    // The quote window shown (1) or hidden (0); nothing while the quote function is off.
    void ChangeShowQuoteWnd(int show);
    void SetQuoteWndSwitch(int on) { m_bQuoteWndSwitch = on; }

    // Property apply: the price text at the title bar's right end (empty: none), repainted;
    // nothing without a title bar (ChartWndPropertyApply.cpp).
    void SetTitlePriceText(const QString& text);
    int IsShowQuoteWnd() const { return m_bShowQuoteWnd; }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    LRESULT OnMsgBarResize(WPARAM wParam, LPARAM lParam);
    LRESULT OnFrameSync(WPARAM wParam, LPARAM lParam);
    // The pane asks for the quote window (wParam 1) as the mouse moves over it.
    LRESULT OnMsgQuoteInfo(WPARAM wParam, LPARAM lParam);

    // Chart pictures: the frame was made smaller for a capture and is to be laid out again.
    int IsCaptureResized() const { return m_bCaptureResized; }
    void SetCaptureResized(int resized) { m_bCaptureResized = resized; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void OnSize(int cx, int cy);
    void MakeScrollBar();
    void MakeTitleBar();
    void OnDestroy();

    CWindowHandle m_hWnd;
    CChartScrollBar* m_pScrollBar = nullptr;
    CChartTitleBar* m_pTitleBar = nullptr;
    int m_bScrollBarOwner = 1;
    int m_bOneScrollBar = 0;
    int m_bCaptureResized = 0;
    // The owning control and whether it is a chart or a graph control.
    QWidget* m_pOwner = nullptr;
    ToolBarOwner* m_pControlTools = nullptr;
    ChartFrameOwner m_eOwner = ChartFrameOwner::Chart;
    QString m_strChtTRNumber, m_strPathChtUser, m_strPathChtSys;
    int m_bFrameSync = 0;
    int m_bShowQuoteWnd = 0;
    int m_bQuoteWndSwitch = 0;
    int m_nShowTitleBar = 1;
    int m_nShowScrollBar = 1;
    int m_nFrameCount = -1;
    CChartWnd* m_pChartWnd = nullptr;
};

// Makes frames with chart windows for every control (the library does it when loaded).
KAVRA_EXPORT void InstallChartManagerFactory();
