#pragma once

#include "ResourceStore/BitmapRes.h"
#include "ResourceStore/ColorRes.h"
#include "ResourceStore/FontRes.h"
#include "platform/Window.h"

#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QWidget>

#include <memory>
#include <vector>

// One screen of a quick-menu group.
struct _tag_QMenu_cfg {
    QString strLabel;
    int nValue1 = 1; // kept as read, not used
    int nValue2 = 1;
    QString strValue;    // the third field of the entry
    QString strScreenNo; // the screen a click opens
    QRect rect;          // not used
};

// A named group of quick-menu entries, in display order.
struct _tag_QMenuGrp_cfg {
    QString strName;
    std::vector<std::unique_ptr<_tag_QMenu_cfg>> arrMenu;
};

// The small floating panel of the quick menu: one group of screens at a time, a header
// that opens the group menu, a title strip that hides the panel, a caption strip and band
// to drag it by and a bottom strip that opens the quick-menu page of the configuration.
// The groups come from "MainConfig" / "QuickMenu". It is a tool window of the main frame:
// it stays above the frame (which is as near as Qt comes to "right after the frame in the
// Z order") and goes with it.
class CQuickMenuBar : public QWidget, public IWindowProc {
public:
    // Zone codes of the hit test; an entry's code is its index.
    static constexpr int kZoneNone = -1;
    static constexpr int kZoneHeader = 100;
    static constexpr int kZoneBottom = 200;
    static constexpr int kZoneDrag = 300;
    static constexpr int kZoneTitle = 400;
    static constexpr int kGroupCommandBase = 100;
    static constexpr int kChildId = 10002;

    explicit CQuickMenuBar(QWidget* parent = nullptr);
    ~CQuickMenuBar() override;

    // The frame the panel belongs to: the window entries send 1025 to, and the MDI area
    // the panel is first placed at. The panel becomes a tool window of the frame.
    void SetMainFrame(QWidget* frame, HWND frameWnd, QWidget* mdiClient);
    // The menu-bar screen whose quick-menu button the title strip acts as.
    void SetBarScreenWnd(HWND barScreen) { m_hBarScreen = barScreen; }
    HWND GetSafeHwnd() const { return m_hWnd; }

    // Rebuilds the groups from the configuration; a visible panel is laid out again.
    void LoadConfig();
    // The theme's colours, strips and font.
    void LoadColors();
    // 5 lays the panel out and shows it; anything else hides it.
    void ShowBar(int showCode);
    void RecalcLayout();
    // The group menu at the hot zone; a chosen group is shown.
    void ShowGroupMenu();

    // The zone code under a client point; its rectangle goes to rect when given.
    int HitTest(const QPoint& point, QRect* rect = nullptr) const;

    int GetGroupCount() const { return int(m_arrGroups.size()); }
    const _tag_QMenuGrp_cfg* GetGroup(int index) const;
    int GetCurGroup() const { return m_nCurGroup; }
    int GetHotCode() const { return m_nHotCode; }
    bool IsDragging() const { return m_bDragging; }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    int Scaled(double length) const;
    int EntryHeight() const { return Scaled(30); }
    // The rows below the band start here when painting.
    int RowsTop() const;
    void OnLButtonDown(const QPoint& point);
    void EndDragging();
    void UpdateCursor(int code);
    const _tag_QMenuGrp_cfg* CurrentGroup() const;

    std::vector<std::unique_ptr<_tag_QMenuGrp_cfg>> m_arrGroups;
    QWidget* m_pMainFrame = nullptr;
    HWND m_hMainFrame = 0;
    QWidget* m_pMDIClient = nullptr;
    HWND m_hBarScreen = 0;
    int m_nCurGroup = -1;
    CColorRes m_crBack;     // 263
    CColorRes m_crText;     // 264
    CColorRes m_crHotBack;  // 265, also the header
    CColorRes m_crHotText;  // 266
    CColorRes m_crLine;     // 268
    CColorRes m_crExtra;    // 267
    CColorRes m_crUnused;
    CBitmapRes m_bmpTitle;  // 119
    CBitmapRes m_bmpBottom; // 120, a strip of four
    CBitmapRes m_bmpBand;   // 118
    CFontRes m_font;        // 5
    bool m_bTracking = false;
    bool m_bDragging = false;
    QPoint m_ptDragStart;
    QPoint m_ptDragOrigin;
    QRect m_rcHot;
    QRect m_rcHit;
    int m_nHotCode = kZoneNone;
    CWindowHandle m_hWnd;
};
