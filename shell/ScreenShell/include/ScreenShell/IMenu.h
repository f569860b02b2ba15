#pragma once

#include "ResourceStore/BitmapRes.h"
#include "ResourceStore/ColorRes.h"
#include "ResourceStore/FontRes.h"
#include "platform/Window.h"

#include <QList>
#include <QMenu>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QStringList>
#include <QWidget>

class CMenuXP;
class IApplication;

// The main menu drawn as a row of captions inside the top menu bar. A click on a caption
// opens its popup under it; captions that do not fit sit behind a chevron at the right
// end, whose popup holds their menus. While a popup is open, moving onto another caption
// or pressing Left / Right switches to the neighbouring menu. The popups' commands reach
// the owner window as WM_COMMAND.
class CIMenu : public QWidget, public IWindowProc {
public:
    // The chevron's index among the hot / open / pending items.
    static constexpr int kChevron = 9999;
    // wParam 1 opens the pending item, 0 the open one.
    static constexpr UINT WM_OPENPOPUP = WM_USER + 600;

    CIMenu(QWidget* parent, HWND owner);
    ~CIMenu() override;

    HWND GetSafeHwnd() const { return m_hWnd; }
    HWND GetOwner() const { return m_hOwner; }
    void SetApplication(IApplication* application) { m_pApplication = application; }
    IApplication* GetApplication() const { return m_pApplication; }

    // Rebuilds the captions and popups from the menu (its top-level entries are the
    // captions); a null menu leaves the bar empty.
    void LoadFromMenu(QMenu* source);
    // Checks or unchecks the command's entry in every popup that has it.
    void CheckCommand(UINT id, bool checked);
    void ApplyTheme();
    // Forgets the hot, open and pending items, e.g. after a command was chosen.
    void ResetTracking();
    bool PreTranslateMsg(MSG* message);
    void ClearMenus();

    QStringList GetCaptions() const { return m_arrCaptions; }
    // The popup of a caption, or null.
    CMenuXP* GetPopup(int index) const;
    QRect GetItemRect(int index) const { return m_arrRects.value(index); }
    // The first caption that does not fit, -1 when all do.
    int GetFirstHidden() const { return m_nFirstHidden; }
    // Empty while every caption fits.
    QRect GetChevronRect() const { return m_rcChevron; }
    int GetHotItem() const { return m_nHot; }
    int GetOpenItem() const { return m_nOpen; }
    bool IsPopupOpen() const { return m_bPopupOpen; }
    // How many application-wide event filters the menu bars hold (at most one).
    static int GetHookCount();

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    friend class CIMenuHook;

    // Loading and layout (IMenu.cpp).
    void LoadResources();
    CMenuXP* NewPopup();
    void FillPopup(CMenuXP* target, QMenu* source, bool withSubmenus);
    void ApplyPopupColors(CMenuXP* popup) const;
    void LayoutItems();
    void RecalcFit();
    bool Fits(int index) const;
    int ItemFromPoint(const QPoint& point) const;
    int ChevronWidth() const;

    // Painting (IMenuPaint.cpp).
    void DrawItems(QPainter& painter) const;
    void DrawItem(QPainter& painter, int index) const;
    void DrawMoreButton(QPainter& painter, int state) const;
    // The open (or hot) item while its popup is shown.
    void DrawHotItem(QPainter& painter) const;
    // The hot item under the mouse while no popup is shown.
    void DrawHotOutline(QPainter& painter) const;
    COLORREF Slot(int slot) const { return m_colors[slot].GetColor(); }

    // Popups and tracking (IMenuTracking.cpp).
    bool HandleClick(const QPoint& point);
    void HotTrack(const QPoint& point);
    void OpenPopup(WPARAM wParam);
    void TrackOpenItem(bool selectFirst);
    CMenuXP* BuildChevronMenu();
    QPoint PopupOrigin(const QRect& itemRect) const;
    static int GetWorkAreaEdge(int side);
    void ClosePopups();
    QMenu* InnermostMenu() const;
    bool IsOwnPopup(const QWidget* widget) const;
    // Closes the shown popup; `item` opens after it (as the pending item when openPending).
    void SwitchTo(int item, WPARAM openPending);

    // Served by the application-wide event filter (IMenuHook.cpp).
    void InstallHook();
    void RemoveHook();
    void OnHookMouseMove(const QPoint& globalPoint);
    bool OnHookMousePress(const QPoint& globalPoint);
    bool OnNavigateKey(int key);
    bool SwitchPopup(int key);

    CWindowHandle m_hWnd;
    HWND m_hOwner = 0;
    IApplication* m_pApplication = nullptr;

    QStringList m_arrCaptions;
    QList<CMenuXP*> m_arrPopups;    // one per caption
    QList<CMenuXP*> m_arrAllPopups; // every popup made, submenus included
    QList<QRect> m_arrRects;
    int m_nFirstHidden = -1;
    QRect m_rcChevron;
    QSize m_szChevron;

    int m_nHot = -1;
    int m_nOpen = -1;
    int m_nPending = -1;
    bool m_bPopupOpen = false;
    bool m_bMenuMode = false;
    // A switch to another item is due: when the shown popup has closed, WM_OPENPOPUP
    // with m_wReopen opens the next one.
    bool m_bReopen = false;
    WPARAM m_wReopen = 0;
    QPointer<QMenu> m_pShown; // the popup being shown (a caption's or the chevron's)
    QPoint m_ptLastHook{-1, -1};

    CColorRes m_clrText;
    CColorRes m_colors[9];
    CBitmapRes m_bmpChevron;
    CFontRes m_font;
};
