#pragma once

#include "LadderGrid/ScrollBarMessages.h"
#include "platform/Export.h"
#include "platform/Window.h"

#include <QPointer>
#include <QWidget>

class QMenu;
class QPainter;

// Where the parts of a scroll bar lie for one state of the bar.
struct XeScrollLayout {
    CRect thumb;
    CRect arrow1;
    CRect arrow2;
    // Between the first arrow and the thumb (arrow to arrow without a thumb).
    CRect channel1;
    // Between the thumb and the second arrow (empty without a thumb).
    CRect channel2;
    // Pixels per scroll unit; 0 when the page covers the range.
    double ratio = 0.0;
};

// The layout of a bar in `client`: arrows as long as the bar is thick (half the length
// each when the bar is shorter than two arrows), and a thumb only when the bar is enabled,
// the range is not empty, the page leaves room to scroll and the channel is longer than
// `minThumb`.
KAVRA_EXPORT XeScrollLayout ComputeXeScrollLayout(const CRect& client, bool horizontal, bool enabled, int minimum,
                                                  int maximum, int page, int position, int minThumb);

// A scroll bar that does all of its behaviour itself (geometry, mouse, keys, wheel,
// timers, context menu, the SBM_* messages) and leaves the painting to DrawScrollBar.
// Scrolling is only reported to the parent (SendScrollMsg); the parent sets the new
// position with SBM_SETPOS, as with a system scroll bar.
class KAVRA_EXPORT CXeScrollBarBase : public QWidget, public IWindowProc {
public:
    // Hit-test codes of the parts.
    enum Part { PartNone = 0, PartArrow1 = 1, PartArrow2 = 2, PartChannel1 = 3, PartChannel2 = 4, PartThumb = 5 };

    // Window timers: first auto-repeat delay, auto-repeat, focus blink.
    static constexpr UINT_PTR kTimerDelay = 1001;
    static constexpr UINT_PTR kTimerRepeat = 1002;
    static constexpr UINT_PTR kTimerBlink = 1003;

    // Context-menu commands.
    enum MenuCommand {
        CmdScrollUp = 4096, CmdScrollDown = 4097, CmdPageUp = 4098, CmdPageDown = 4099,
        CmdScrollHere = 4100, CmdTop = 4102, CmdBottom = 4103,
    };

    CXeScrollBarBase();
    ~CXeScrollBarBase() override;

    // ---- virtual operations, in their fixed order
    // Creates the window as a child of `parent` at `rect` (parent coordinates); the style
    // gives the orientation (SBS_VERT), WS_DISABLED, WS_VISIBLE and WS_TABSTOP.
    virtual int Create(DWORD style, const CRect& rect, QWidget* parent, UINT id);
    virtual void DrawScrollBar(QPainter* dc);
    // Tells the parent about scrolling: WM_HSCROLL or WM_VSCROLL with wParam
    // (position << 16) | code | 0x8000 and lParam the position.
    virtual void SendScrollMsg(int code, int position);

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    HWND GetSafeHwnd() const { return m_hWnd.Get(); }
    HWND GetParentHwnd() const { return m_hWndParent; }
    UINT GetDlgCtrlID() const { return m_nId; }
    bool IsHorizontal() const { return m_bHorizontal != 0; }
    int GetPos() const { return m_nPos; }
    int GetTrackPos() const { return m_nTrackPos; }
    int GetPage() const { return m_nPage; }
    int GetMin() const { return m_nMinPos; }
    int GetMax() const { return m_nMaxPos; }
    int GetMaxReportedPos() const { return m_nMaxReportedPos; }
    int GetMinThumbLength() const { return m_nThumbLenMin; }
    int GetHotPart() const { return m_nHotPart; }
    int GetPressedPart() const { return m_nPressedPart; }
    bool IsBarEnabled() const { return m_bEnabled != 0; }
    bool HasBarFocus() const { return m_bHasFocus != 0; }
    int GetBlinkPhase() const { return m_bFocusPhase; }
    const XeScrollLayout& GetLayout() const { return m_layout; }
    CRect GetClientRect() const { return m_rectClient; }
    int HitTest(CPoint point) const;

    // The menu of WM_CONTEXTMENU, built afresh (the caller owns it); its actions carry
    // their command ids as data.
    QMenu* BuildContextMenu();

protected:
    void RecalcLayout();
    void Repaint() { update(); }
    // State image of a part for painting: 0 empty, 1 disabled, 2 normal, 3 pressed, 4 hot.
    int PartState(int part) const;

    // Qt input and window changes, handed to WindowProc as the messages they stand for.
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

    QPointer<QWidget> m_pParent;
    HWND m_hWndParent = 0;
    int m_bEnabled = 1;
    int m_bHasFocus = 0;
    int m_bFocusPhase = 1;
    int m_bHorizontal = 0;

    int m_nPos = 0;
    int m_nTrackPos = 0;
    int m_nPage = 1;
    int m_nMinPos = 0;
    int m_nMaxPos = 0;
    int m_nMaxReportedPos = 0;
    int m_bDisabledByRange = 0;

    int m_bTrackMouseLeave = 0;
    int m_bKeyScrolling = 0;
    int m_bDragging = 0;

    int m_nHotPart = PartNone;
    int m_nPressedPart = PartNone;

    CRect m_rectClient;
    XeScrollLayout m_layout;
    int m_nThumbLenMin = 24;
    int m_nGrabOffset = 0;

private:
    LRESULT OnSetPos(int position, BOOL redraw);
    LRESULT OnSetRange(int minimum, int maximum, BOOL redraw);
    LRESULT OnSetScrollInfo(const SCROLLINFO* info, BOOL redraw);
    LRESULT OnGetScrollInfo(SCROLLINFO* info) const;
    LRESULT OnGetScrollBarInfo(SCROLLBARINFO* info) const;
    void Normalize();
    void OnKeyDown(UINT key);
    void OnKeyUp();
    void OnButtonDown(CPoint point);
    void OnMouseMove(CPoint point);
    void OnButtonUp();
    void OnMouseLeave();
    void OnWheel(int delta);
    void OnTimer(UINT_PTR id);
    void OnContextMenu(CPoint screenPoint);
    void OnCommand(UINT id);
    void SendPartCode(int part);
    void StopRepeat();
    // The position whose thumb would start `offset` pixels into the channel, clamped.
    int PositionAtThumbOffset(int offset) const;
    int AxisOf(CPoint point) const { return m_bHorizontal ? point.x : point.y; }

    CWindowHandle m_hWnd;
    UINT m_nId = 0;
    DWORD m_dwStyle = 0;
    CPoint m_ptCursor;
    CPoint m_ptMenu;
    bool m_bTracked = false;
};
