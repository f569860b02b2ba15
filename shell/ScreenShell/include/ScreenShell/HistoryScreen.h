#pragma once

#include "ScreenShell/BarPages.h"

#include "ResourceStore/FontRes.h"
#include "platform/WinGeometry.h"
#include "platform/Window.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QWidget>

#include <array>

class CHistoryScreen;
class CNButton;
class QPainter;

// One entry of the code history bar: a stock code, with its name as the tooltip. The id is
// a serial number of the bar, new every time the code is added.
class CHistoryPageScreen {
public:
    static constexpr int kActive = 2;
    static constexpr int kInactive = 0;

    CHistoryPageScreen(CHistoryScreen* owner, int id, const QString& code, const QString& name);

    int GetId() const { return m_nId; }
    int GetState() const { return m_nState; }
    void SetState(int state) { m_nState = state; }
    bool IsActive() const { return m_nState == kActive; }
    int GetHover() const { return m_nHover; }
    void SetHover(int hover) { m_nHover = hover; }
    const QString& GetCode() const { return m_strCode; }
    const QString& GetName() const { return m_strName; }
    CHistoryScreen* GetOwner() const { return m_pOwner; }

private:
    CHistoryScreen* m_pOwner;
    int m_nId;
    int m_nState = kInactive;
    int m_nHover = 0;
    QString m_strCode;
    QString m_strName;
};

// The strip of recently viewed stock codes, newest first, in two groups (group 1 the
// derivatives). A click on an entry moves it to the front, its close glyph removes it, the
// Page button lists the entries that do not fit, the group button switches the group and
// the Close button asks the owner to clear the group shown. Everything the user does goes
// to the owner window as WM_SHELL_CODE_LINK, a code passed as a pointer to a QString that
// lives during the call:
//   wParam 0, lParam the code: an entry was chosen (the owner reloads the history);
//   wParam 1, lParam the code: an entry was closed;
//   wParam 2, lParam the group: the group is to be cleared;
//   wParam the code, lParam 0: an entry of the overflow menu was chosen (linked to screens).
class CHistoryScreen : public QWidget, public IWindowProc {
public:
    static constexpr int kGroups = 2;
    static constexpr UINT kPageButton = 128;
    static constexpr UINT kGroupFirst = 233;  // group 0 shown
    static constexpr UINT kGroupSecond = 234; // group 1 shown
    static constexpr UINT kCloseButton = 235;
    // Requests of WM_SHELL_CODE_LINK below any code address.
    static constexpr WPARAM kReloadHistory = 0;
    static constexpr WPARAM kDeleteCode = 1;
    static constexpr WPARAM kDeleteGroup = 2;

    explicit CHistoryScreen(HWND owner, QWidget* parent = nullptr);
    ~CHistoryScreen() override;

    // Makes the window, a visible child of parent at rect, with its buttons and tooltips.
    BOOL Create(QWidget* parent, const QRect& rect);
    HWND GetSafeHwnd() const { return m_hWnd; }

    static int Scaled(int length);

    // ---- entries (group -1 is the current one)
    // Puts the code in front of the group (an entry of the same code is removed first); an
    // empty name adds nothing.
    void AddPage(const QString& code, const QString& name, int group);
    void DeletePage(const QString& code, int group);
    void DeletePagesByIndex(int group);
    // Frees the entries of both groups, without repainting.
    void DeleteAllPage();
    void SetActivePage(const QString& code);
    CHistoryPageScreen* GetActivePage() const;

    CHistoryPageScreen* GetPage(const QString& code, int group) const;
    CHistoryPageScreen* GetPageByIndex(int index) const;
    CHistoryPageScreen* GetPageByIndex2(int index, int group) const;
    int GetPageIndex(const CHistoryPageScreen* page) const;
    // 0 for a group other than 0 and 1.
    int GetPageCount(int group) const;
    int GetCurPageCount() const;
    void GetPageArray(QList<CHistoryPageScreen*>& out) const;
    // The entry after (before) the one whose id is *id, wrapping around; *id becomes its id.
    CHistoryPageScreen* GetNextPage(int* id, int group) const;
    CHistoryPageScreen* GetPrevPage(int* id, int group) const;
    // Nothing writes it: -1.
    int GetLastScreenKey() const;

    // ---- modes
    void SetVirtualScreen(int group);
    int GetVirtualScreen() const { return m_nGroup; }
    // Only mode 0 (the code) is in use.
    void SetDisplayMode(int mode) { m_nDisplayMode = mode; }
    int GetDisplayMode() const { return m_nDisplayMode; }

    // ---- geometry, in client coordinates (right and bottom edges outside)
    CRect GetPageRect(int index) const;
    CRect GetPageRect(const CHistoryPageScreen* page) const;
    // The close glyph's square; a click counts within 3 pixels around it.
    CRect GetPageCloseRect(int index) const;
    CRect GetPageCloseRect(const CHistoryPageScreen* page) const;
    CRect GetUpdateRect() const;
    CHistoryPageScreen* GetPageFromPoint(const CPoint& point) const;
    int GetCountVisiblePage() const;
    int GetVisibleCount() const { return m_nVisibleCount; }

    // ---- buttons, theme, tooltips
    CNButton* GetGroupButton() const { return m_pBtnGroup; }
    CNButton* GetCloseButton() const { return m_pBtnClose; }
    CNButton* GetPageButton() const { return m_pBtnPage; }
    void ChangeTheme();
    void CheckBtnState();
    void RepositionCtrls();
    void UpdateToolTipText();
    void AddToolTipText(const QString& text, int activate, int id, const CRect& rect);
    void DeleteToolTipText(int id);
    // The text of tool id, or empty when there is none.
    QString GetToolTipText(int id) const;
    bool HasToolTip(int id) const { return m_toolTips.Contains(id); }
    void ShowPopupMenu();
    void SetTrack(int track) { m_bTrack = track; }
    void DrawPage(QPainter* painter);
    void DrawCloseButton(QPainter* painter, const CRect& close, bool hover);
    void OnXMSG(WPARAM id);
    COLORREF GetThemeColor(int slot) const;

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    using PageList = QList<CHistoryPageScreen*>;

    PageList* pageList(int group);
    const PageList* pageList(int group) const;
    void recountVisible();
    CNButton* CreateNButton(const CRect& rect, UINT id, const char* name);
    void OnLButtonDown(const CPoint& point);
    void OnMouseMove(const CPoint& point);
    void OnMouseLeave();
    void sendCode(WPARAM request, const QString& code) const;
    void freePage(CHistoryPageScreen* page);

    HWND m_hOwner;
    CWindowHandle m_hWnd;
    CNButton* m_pBtnGroup = nullptr;
    CNButton* m_pBtnClose = nullptr;
    CNButton* m_pBtnPage = nullptr;
    int m_nGroup = 0;
    int m_nVisibleCount = 0;
    int m_nNextId = 1;
    int m_nDisplayMode = 0;
    bool m_bTrack = false;
    CHistoryPageScreen* m_pHoverPage = nullptr;
    std::array<PageList, kGroups> m_arrPages;
    std::array<int, kGroups> m_nLastScreenKey{-1, -1};
    std::array<COLORREF, 9> m_crColors{};
    std::array<bool, 9> m_bHasColor{};
    CFontRes m_font;
    barpages::ToolTips m_toolTips;
};

// The docked strip of the main frame that holds the code history bar, owns it and keeps it
// filling its client area.
class CDHistoryScreen : public QWidget {
public:
    static constexpr DWORD kAlignTop = 0x2000;
    static constexpr DWORD kAlignBottom = 0x8000;

    CDHistoryScreen(QWidget* parent, HWND owner);
    ~CDHistoryScreen() override;

    // Makes the code history bar's window and themes it: 0, or -1 when it cannot be made.
    int OnCreate();
    // The parent frame's client width by 27 (scaled) pixels.
    QSize CalcFixedLayout(BOOL stretch, BOOL horizontal) const;
    QSize sizeHint() const override;
    void MoveBarHorz();
    DWORD GetBarStyle() const { return m_dwAlign; }

    void AddPage(const QString& code, const QString& name, int group);
    void DeletePage(const QString& code, int group);
    void DeletePagesByIndex(int group);
    void DeleteAllPage();
    // 0 without a bar.
    int GetPageCount(int group);
    void SetActivePage(const QString& code);
    void ChangeTheme();
    CHistoryScreen* GetHistoryScreen() { return m_pBar; }
    int GetLastScreenKey();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* m_pParentFrame;
    CHistoryScreen* m_pBar;
    DWORD m_dwAlign = kAlignBottom;
};
