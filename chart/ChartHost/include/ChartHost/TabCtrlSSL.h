#pragma once

// A tab control whose every tab owns a page: a child dialog made from a template (the
// control owns and deletes it) or a caller's page (kept when its tab goes). The selected
// tab's page is shown in the display area, the others hidden; each page remembers which of
// its controls had the focus; a change the user makes is posted to a notify window
// (WM_CHART_TASK_TAB_CHANGED, index, 0). Programs using the library derive from it and
// from its page class.

#include "ChartDialogs/Dialog.h"

#include "platform/Export.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

class QTabBar;

// A page of the tab control. Enter and Escape never end it.
class KAVRA_EXPORT CTabPageSSL : public CDialog {
public:
    explicit CTabPageSSL(UINT templateId = 0, QWidget* parent = nullptr);
    ~CTabPageSSL() override;

    void OnOK() override {}
    void OnCancel() override {}
    // A control's command: the dialog's own handling, then, with m_bRouteCommand, the tab
    // control's (which hands it on to the window holding the tabs).
    void OnCommand(UINT id) override;

    // Whether commands, control events and notifications are passed on to the tab control.
    bool m_bRouteCommand = false;
    bool m_bRouteCmdMsg = false;
    bool m_bRouteNotify = false;
};

class KAVRA_EXPORT CTabCtrlSSL : public QWidget {
public:
    // TCS_BOTTOM: the tabs along the bottom edge.
    explicit CTabCtrlSSL(QWidget* parent = nullptr, bool tabsAtBottom = false);
    ~CTabCtrlSSL() override;

    // The index of the new page, -1 when its window cannot be made or its tab not inserted
    // (a page the control made is then destroyed and deleted; a caller's page is left alone).
    int AddSSLPage(const QString& title, int pageId, const QString& templateName);
    int AddSSLPage(const QString& title, int pageId, int templateId);
    int AddSSLPage(const QString& title, int pageId, CTabPageSSL* page);

    BOOL RemoveSSLPage(int index);
    // A change made by the program: no hooks, nothing posted.
    BOOL ActivateSSLPage(int index);
    int GetSSLActivePage() const;
    int GetSSLPageCount() const;
    CTabPageSSL* GetSSLPage(int index) const;
    int GetSSLPageID(int index) const;
    int SetSSLPageID(int index, int pageId);
    int GetSSLPageIndex(int pageId) const;
    BOOL GetSSLPageTitle(int index, QString& title) const;
    BOOL SetSSLPageTitle(int index, const QString& title);
    // Places page index in a control of cx by cy pixels.
    void ResizeDialog(int index, int cx, int cy);
    void SetParentDlgBar(QWidget* notify) { m_pNotifyWnd = notify; }
    // A command that reaches the control goes on to the window holding it (WM_COMMAND with
    // the same id); that window's result.
    LRESULT OnCommand(UINT id);

    QTabBar* GetTabBar() const { return m_pTabs; }
    // The control that gets the focus when the page is shown again.
    QWidget* GetPageFocus(int index) const;
    // Destroys every page from the last to the first (OnDestroyPage for each); owned pages
    // are deleted, a caller's page is taken off the control and hidden. The destructor does
    // it too, where the hooks no longer reach a derived class.
    void DestroySSLPages();

protected:
    virtual BOOL OnInitPage(int index, int pageId) { return TRUE; }
    virtual void OnActivatePage(int index, int pageId) {}
    virtual void OnDeactivatePage(int index, int pageId) {}
    virtual void OnDestroyPage(int index, int pageId) {}
    // Inserts the tab item; its index, or -1 when it cannot be inserted.
    virtual int InsertTabItem(int index, const QString& title);

    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    struct TabDelete {
        // A caller's page may be deleted by its caller while it has its tab.
        QPointer<CTabPageSSL> page;
        bool owned = false;
    };
    int AddPage(const QString& title, int pageId, TabDelete entry);
    int AddTemplatePage(const QString& title, int pageId, UINT templateId, bool found);
    bool InRange(int index) const { return index >= 0 && index < m_pages.size(); }
    // A change the user makes: the page left is deactivated and hidden before the tab
    // moves, then the new one shown, the notify window told and the page activated.
    void OnSelChanging();
    void OnSelChange(int index);
    void KeepFocus(int index);
    void ShowPage(int index);
    void LayoutTabs();
    void ReleasePage(const TabDelete& entry);

    QTabBar* m_pTabs = nullptr;
    bool m_bBottom = false;
    QList<TabDelete> m_pages;
    QList<QPointer<QWidget>> m_focus;
    QList<int> m_ids;
    int m_nSelected = -1;
    QWidget* m_pNotifyWnd = nullptr;
};
