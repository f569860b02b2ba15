#pragma once

#include "ScreenShell/BarPages.h"

#include "ResourceStore/BitmapRes.h"
#include "ResourceStore/FontRes.h"
#include "RuntimeInterfaces/CaptionCommands.h"
#include "platform/WinGeometry.h"
#include "platform/Window.h"

#include <QHash>
#include <QList>
#include <QSize>
#include <QString>
#include <QWidget>

#include <array>

class CBarScreen;
class CNButton;
class QPainter;

// One page of the screen bar: one open screen, known by its key (the main frame passes
// the screen frame's window handle). Its three captions are fixed when it is added.
class CPageScreen {
public:
    static constexpr int kActive = 2;
    static constexpr int kInactive = 0;

    CPageScreen(CBarScreen* owner, int key, const QString& number, const QString& title);

    int GetKey() const { return m_nKey; }
    void SetKey(int key) { m_nKey = key; }
    int GetState() const { return m_nState; }
    void SetState(int state) { m_nState = state; }
    bool IsActive() const { return m_nState == kActive; }
    int GetHover() const { return m_nHover; }
    void SetHover(int hover) { m_nHover = hover; }
    // The caption of a caption mode: 0 "[N]", 1 the title, 2 "[N] title"; empty for
    // another mode.
    QString GetCaption(int mode) const;
    // The caption of the owner's current caption mode.
    QString GetCaption() const;

private:
    CBarScreen* m_pOwner;
    int m_nKey;
    int m_nState = kActive;
    int m_nHover = 0;
    std::array<QString, 3> m_strCaptions;
};

// The strip that shows one tab-like page for every open screen of the current virtual
// screen, with its Toolbar, Quick, Page, Restore and Minimize buttons. Every virtual screen
// keeps its own list of pages; the bar shows the current one's. What the user does on it
// goes to the owner window (the main frame) as messages.
class CBarScreen : public QWidget, public IWindowProc {
public:
    static constexpr int kMaxVirtualScreens = 10;
    // Ids, which are also the first images, of the buttons; a click on Toolbar or Quick
    // swaps the button to the other id of its pair.
    static constexpr UINT kToolbarShown = 50;
    static constexpr UINT kToolbarHidden = 51;
    static constexpr UINT kQuickHide = 114;
    static constexpr UINT kQuickShow = 115;
    static constexpr UINT kPageButton = 21;
    static constexpr UINT kRestoreButton = 130;
    static constexpr UINT kMinimizeButton = 131;
    // The system commands the buttons send to the owner.
    static constexpr WPARAM kSysCmdToolbar = caption::kToggleToolBar;
    static constexpr WPARAM kSysCmdQuickMenu = caption::kQuickMenuBar;
    static constexpr WPARAM kSysCmdMaxScreen = caption::kMaximizedChild;

    explicit CBarScreen(HWND owner, QWidget* parent = nullptr);
    ~CBarScreen() override;

    // Makes the window, a visible child of parent at rect, with its buttons and tooltips.
    BOOL Create(QWidget* parent, const QRect& rect);
    HWND GetSafeHwnd() const { return m_hWnd; }
    HWND GetOwner() const { return m_hOwner; }

    // A length in pixels at the display scale, truncated.
    static int Scaled(int length);

    // ---- pages (virtualScreen -1 is the current one)
    void AddPage(int key, const QString& number, const QString& title, int virtualScreen);
    void DeletePage(int key, int virtualScreen);
    // Frees every page of one virtual screen, without repainting.
    void DeletePagesByIndex(int virtualScreen);
    void DeleteAllPage();
    void SetActivePage(int key);
    CPageScreen* GetActivePage() const;
    // Changes the key of a page of the current virtual screen.
    void SetPageKey(int oldKey, int newKey);

    CPageScreen* GetPage(int key, int virtualScreen) const;
    CPageScreen* GetPageByIndex(int index) const;
    CPageScreen* GetPageByIndex2(int index, int virtualScreen) const;
    int GetPageIndex(const CPageScreen* page) const;
    // 0 for a virtual screen outside 0 to 9.
    int GetPageCount(int virtualScreen) const;
    int GetCurPageCount() const;
    void GetPageArray(QList<CPageScreen*>& out) const;

    // The page after (before) the one with *key, wrapping around; *key becomes its key.
    // Null when the key is not in the list.
    CPageScreen* GetNextPage(int* key, int virtualScreen) const;
    CPageScreen* GetPrevPage(int* key, int virtualScreen) const;
    // Steps from key in the current virtual screen, brings the page found and selects it.
    void SetNextPage(int key, int unused);
    void SetPrevPage(int key, int unused);
    // The key of the page last selected in the current virtual screen, or -1.
    int GetLastScreenKey() const;

    // ---- modes
    void SetVirtualScreen(int virtualScreen);
    int GetVirtualScreen() const { return m_nVirtualScreen; }
    // Caption mode 0 (number), 1 (title) or 2 (both).
    void SetDisplayMode(int mode);
    int GetDisplayMode() const { return m_nDisplayMode; }
    // 1 while the screens are maximized: Restore and Minimize are shown.
    void SetMaxMode(int mode) { m_nMaxMode = mode; }
    int GetMaxMode() const { return m_nMaxMode; }
    void SetMaxVirtualScreen(int count) { m_nMaxVirtualScreen = count; }
    // 114 or 115: the image the Quick button shows.
    int GetQuickMenuStatus() const { return m_nQuickStatus; }

    // ---- geometry, in the bar's client coordinates (right and bottom edges outside)
    CRect GetPageRect(int index) const;
    CRect GetPageRect(const CPageScreen* page) const;
    // The area of the close glyph; a click counts within 3 pixels around it.
    CRect GetPageCloseRect(int index) const;
    CRect GetPageCloseRect(const CPageScreen* page) const;
    // The part of the bar where pages may show.
    CRect GetUpdateRect() const;
    CPageScreen* GetPageFromPoint(const CPoint& point) const;
    // How many pages of the current virtual screen fit.
    int GetCountVisiblePage() const;
    int GetVisibleCount() const { return m_nVisibleCount; }

    // ---- buttons, theme, tooltips
    CNButton* GetToolbarButton() const { return m_pBtnToolbar; }
    CNButton* GetQuickButton() const { return m_pBtnQuick; }
    CNButton* GetPageButton() const { return m_pBtnPage; }
    CNButton* GetRestoreButton() const { return m_pBtnRestore; }
    CNButton* GetMinimizeButton() const { return m_pBtnMinimize; }
    void ChangeTheme();
    void CheckBtnState();
    void RepositionCtrls();
    void UpdateToolTipText();
    void AddToolTipText(const QString& text, int activate, int id, const CRect& rect);
    void DeleteToolTipText(int id);
    // The text of tooltip tool id, or empty when there is none.
    QString GetToolTipText(int id) const;
    // The menu of the pages that do not fit, below the Page button.
    void ShowPopupMenu();
    void SetTrack(int track) { m_bTrack = track; }
    void DrawPage(QPainter* painter);
    // A button's click (its id).
    void OnXMSG(WPARAM id);

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:

    using PageList = QList<CPageScreen*>;
    PageList* pageList(int virtualScreen);
    const PageList* pageList(int virtualScreen) const;
    QSize pageSize() const;
    void recountVisible();
    CNButton* CreateNButton(const CRect& rect, UINT id, const char* name);
    void OnLButtonDown(const CPoint& point);
    void OnMouseMove(const CPoint& point);
    void OnMouseLeave();
    void sendToOwner(UINT message, WPARAM wParam, LPARAM lParam = 0) const;
    void bringPage(CPageScreen* page);
    // The button takes the image (and id) of its other state; the owner shows or hides
    // what the button stands for.
    void swapButton(CNButton* button, UINT image, WPARAM command, bool show);
    void drawPlainPage(QPainter* painter, const CRect& rect, const CPageScreen* page) const;
    COLORREF themeColor(int slot) const;

    HWND m_hOwner;
    CWindowHandle m_hWnd;
    CNButton* m_pBtnToolbar = nullptr;
    CNButton* m_pBtnQuick = nullptr;
    CNButton* m_pBtnPage = nullptr;
    CNButton* m_pBtnRestore = nullptr;
    CNButton* m_pBtnMinimize = nullptr;
    int m_nQuickStatus = int(kQuickHide);
    int m_nMaxMode = 0;
    int m_nVirtualScreen = 0;
    int m_nVisibleCount = 0;
    int m_nMaxVirtualScreen = 0;
    int m_nDisplayMode = 2;
    bool m_bTrack = false;
    CPageScreen* m_pHoverPage = nullptr;
    std::array<PageList, kMaxVirtualScreens> m_arrPages;
    std::array<int, kMaxVirtualScreens> m_nLastScreenKey;
    std::array<COLORREF, 9> m_crColors{};
    std::array<bool, 9> m_bHasColor{};
    std::array<CBitmapRes, 6> m_bitmaps;
    CFontRes m_font;
    barpages::ToolTips m_toolTips;
};

// The docked strip of the main frame that holds the screen bar: it owns the CBarScreen,
// keeps it filling its client area, and passes the main frame's calls on to it.
class CDBarScreen : public QWidget {
public:
    // The edge of the main frame the strip is docked at.
    static constexpr DWORD kAlignTop = 0x2000;
    static constexpr DWORD kAlignBottom = 0x8000;

    // owner receives the bar's messages.
    CDBarScreen(QWidget* parent, HWND owner);
    ~CDBarScreen() override;

    // Makes the screen bar's window and themes it: 0, or -1 when it cannot be made.
    int OnCreate();
    // The parent frame's client width by 27 (scaled) pixels.
    QSize CalcFixedLayout(BOOL stretch, BOOL horizontal) const;
    QSize sizeHint() const override;
    // Moves the strip between the top and the bottom edge of the frame. When the strip
    // sits in a tool bar of a main window, that tool bar moves to the matching edge.
    void MoveBarHorz();
    DWORD GetBarStyle() const { return m_dwAlign; }

    void AddPage(int key, const QString& number, const QString& title, int virtualScreen);
    void DeletePage(int key, int virtualScreen);
    void DeletePagesByIndex(int virtualScreen);
    void DeleteAllPage();
    // 0 without a bar.
    int GetPageCount(int virtualScreen);
    void SetActivePage(int key);
    void SetVirtualScreen(int virtualScreen);
    void ChangeTheme();
    void Change_ButtonKey(int oldKey, int newKey);
    // Steps from the page last selected in the current virtual screen; the argument is
    // not used.
    void SetNextPage(int unused);
    void SetPrevPage(int unused);
    CBarScreen* GetBarScreen() { return m_pBar; }
    int GetLastScreenKey();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* m_pParentFrame;
    CBarScreen* m_pBar;
    DWORD m_dwAlign = kAlignTop;
};
