#pragma once

#include "platform/Export.h"
#include "platform/WinGeometry.h"

#include <QBasicTimer>
#include <QList>
#include <QTabBar>

// Tabs that each carry a page window (not owned; a sibling of the tabs, placed at the page
// corner in the parent's coordinates): the selected tab's page shows, the others hide.
// Disabled tabs cannot be selected; captions take the selected, normal, disabled and hover
// colours when set. A user's selection reaches the parent as WM_XTABCTRL_SELCHANGE.
class KAVRA_EXPORT CXTabCtrl : public QTabBar {
public:
    explicit CXTabCtrl(QWidget* parent = nullptr);
    ~CXTabCtrl() override;

    void AddTab(QWidget* page, const QString& caption, int image = -1);
    void ChangeTab(int index, QWidget* page, const QString& caption, int image = -1);
    void DeleteTab(int index);
    void DeleteAllTabs();
    // Both throw std::invalid_argument for an index outside the tabs.
    void EnableTab(int index, BOOL enable);
    BOOL IsTabEnabled(int index) const;
    BOOL SelectTab(int index);
    BOOL SelectNextTab(BOOL forward);
    // Case-sensitive.
    BOOL SelectTabByName(const QString& caption);
    void SetSelectedColor(COLORREF colour);
    void SetNormalColor(COLORREF colour);
    void SetDisabledColor(COLORREF colour);
    void SetMouseOverColor(COLORREF colour);
    void SetTopLeftCorner(const CPoint& corner) { m_ptTabs = corner; }
    void ResizeDialog(int index, int cx, int cy);

    QWidget* GetPage(int index) const;
    int GetHotTab() const { return m_iIndexMouseOver; }
    // The colour a tab's caption is drawn in now.
    COLORREF CaptionColour(int index) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void DrawItem(QPainter* dc, int index);

private:
    void OnSelChange(int index);
    void PlacePage(QWidget* page);
    void CheckIndex(int index) const;

    QList<BOOL> m_arrayStatusTab;
    int m_iSelectedTab = 0;
    CPoint m_ptTabs{4, 28};
    COLORREF m_crSelected = 0;
    COLORREF m_crDisabled = 0;
    COLORREF m_crNormal = 0;
    COLORREF m_crMouseOver = 0;
    int m_iIndexMouseOver = -1;
    bool m_bMouseOver = false;
    bool m_bColorMouseOver = false;
    bool m_bColorNormal = false;
    bool m_bColorDisabled = false;
    bool m_bColorSelected = false;
    bool m_bChanging = false;
    QBasicTimer m_hoverTimer;
};
