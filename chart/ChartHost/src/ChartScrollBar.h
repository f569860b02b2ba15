#pragma once

#include "platform/Export.h"
#include "platform/WinTypes.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <functional>

class CQuoteWnd;
class QLineEdit;
class QPushButton;
class QScrollBar;
class QSlider;

// Control ids of the scroll bar's controls; a tool button's id is 1400 + its code.
constexpr int SCROLL_BAR_SCROLL_ID = 9102;
constexpr int SCROLL_BAR_SLIDER_ID = 28002;
constexpr int SCROLL_BAR_EDIT_ID = 23073;
constexpr int SCROLL_TOOL_ID_BASE = 1400;

// The 19-pixel bar at the bottom of a chart frame: a row of controls read from the user's
// "UserToolLists.utl" (or the built-in rows): the scroll bar, a slider and a box for the
// number of bars in view, and tool buttons (zoom, show all, trend-line tools, export,
// settings, more data). It scrolls and zooms nothing itself: it tells the frame's chart
// window (WM_CHART_HSCROLL: the scroll code and position; WM_CHART_ZOOM: 1 in, -1 out, 0
// show all with the state, 2 a typed and 5 a slider view count), and the owning control
// for the tools that are the control's.
class KAVRA_EXPORT CChartScrollBar : public QWidget {
public:
    // Makes the bar's controls. CreateScrollDlg builds the button row, after the frame has
    // given the bar its folders and frame type, so that the row is built once.
    explicit CChartScrollBar(QWidget* frame);
    ~CChartScrollBar() override;

    // The frame takes the focus back after a tool button; builds the row from the tool list.
    BOOL CreateScrollDlg(QWidget* frame);

    // What the bar asks of its frame and owner. frameCount and frameType default to 1 and 0.
    std::function<int()> frameCount;
    std::function<int()> frameType;
    // The owning control's tools: (ANAL tool 4/5/6, on 1 or off 0) and function tools
    // (132 settings, 144 more data); the chart window's own tools (delete 3/2, export
    // 122/120) go through onWindowTool.
    std::function<void(int tool, int on)> onControlAnalTool;
    std::function<void(int tool)> onControlFuncTool;
    std::function<void(int code)> onWindowTool;
    // The chart window's current drawing tool.
    std::function<int()> currentAnalTool;

    void SetParentCtrl(QWidget* control) { m_pParentCtrl = control; }
    void SetParentWnd(QWidget* chartWindow) { m_pParentWnd = chartWindow; }
    void SetPathChtSys(const QString& path) { m_strPathChtSys = path; }
    void SetPathChtUser(const QString& path) { m_strPathChtUser = path; }
    const QString& GetPathChtSys() const { return m_strPathChtSys; }
    const QString& GetPathChtUser() const { return m_strPathChtUser; }
    void SetChtTRNumber(const QString& number) { m_strChtTRNumber = number; }
    void SetMoreDataBtn(int on) { m_bMoreDataBtn = on; }
    int IsMoreDataBtn() const { return m_bMoreDataBtn; }

    // Builds the row from the tool list (after UnLoadBtnList_ToolTip) and lays it out.
    void ReloadBtnList();
    // The window scroll code (SB_LINELEFT ...) of a slider action, -1 for none.
    static int ScrollCodeOf(int action);
    void UnLoadBtnList_ToolTip();
    // Lays the row out from the left; the x after the last control, -1 with nothing to place.
    int RePositionBtnList();
    // The records in all and in view (kind 4 as the frame passes it; 0 and 2 as well).
    void SetScrollBoundary(int kind, int total, int view);
    void SetSliderPos(int unused, int max, int pos);
    void SetShowAllStatus(int showAll);
    void ChangeANALToolImage(int tool, int state);
    void ChangeShowQuoteWnd(int show);
    int IsShowQuoteWnd() const { return m_bShowQuoteWnd; }
    void SetShowQuoteWnd(int show) { m_bShowQuoteWnd = show; }
    // The quote window (made on its first show): the pane writes the values under the
    // mouse into it; null before.
    CQuoteWnd* GetQuoteWndCtrl() const { return m_pQuoteWnd; }
    void RedrawControls();

    int GetBoundaryType() const { return m_nBoundaryKind; }
    int GetTotal() const { return m_nTotalCount; }
    int GetView() const { return m_nScrollViewCount; }
    int IsShowAll() const { return m_bShowAll; }
    // The tick step of the slider for a record count.
    static int TickStep(int total);
    QScrollBar* GetScrollBarCtrl() const { return m_pScroll; }
    QSlider* GetSlider() const { return m_pSlider; }
    // The view-count box, made by the first row that places it (null before).
    QLineEdit* GetEdit() const { return m_pEdit; }
    // The buttons in row order, and the one of a tool code (null when not on the bar).
    const QList<QPushButton*>& GetButtons() const { return m_arBtnList; }
    QPushButton* GetButton(int code) const;
    int GetScrollSlot() const { return m_nScrollSlot; }
    int GetSliderSlot() const { return m_nSliderSlot; }
    int GetEditSlot() const { return m_nEditSlot; }
    // The skin (bitmap id) the show-all button shows: 28600 off, 28601 on.
    int GetShowAllSkin() const { return m_nShowAllSkin; }

    // The typed view count (Return in the box).
    void ApplyTypedViewCount();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void OnSliderMoved();
    void OnScrolled(int code, int position);
    // A tool button's command (1400 + its code); nothing for an id the bar has no button of.
    void OnScrollToolButtonList(int id);
    void SetShowAllSkin(int skin);
    void TellControlOfFocus(bool testRect);
    void SendToChart(UINT message, WPARAM wParam, LPARAM lParam);
    int FrameCount() const { return frameCount ? frameCount() : 1; }
    QLineEdit* MakeEdit();

    QString m_strPathChtSys, m_strPathChtUser, m_strChtTRNumber;
    int m_bShowAll = 0;
    QWidget* m_pParentCtrl = nullptr;
    QWidget* m_pFrameWnd = nullptr;
    QWidget* m_pParentWnd = nullptr;
    int m_nTotalCount = 0;
    int m_nScrollViewCount = -1;
    int m_nBoundaryKind = -1;
    int m_nSliderWidth = 90;
    int m_nEditWidth = 38;
    int m_nShowAllBtn = -1;
    int m_nShowAllSkin = 28600;
    int m_nScrollSlot = -1, m_nSliderSlot = -1, m_nEditSlot = -1;
    QList<QPushButton*> m_arBtnList;
    int m_bMoreDataBtn = 0;
    int m_bShowQuoteWnd = 0;
    CQuoteWnd* m_pQuoteWnd = nullptr;
    QSlider* m_pSlider = nullptr;
    QScrollBar* m_pScroll = nullptr;
    QLineEdit* m_pEdit = nullptr;
};
