#pragma once

#include "FormContainers/ScrollWindow.h"
#include "platform/Export.h"
#include "platform/Window.h"

#include <QString>
#include <QWidget>

class CColorRes;
class CContainerPane;
class IFormCtrl;

// The page windows of containers whose panes are separate areas: the page holds the
// pane's controls, paints its background and windowless controls, and hands its size
// changes to the pane's controls. The owner sets the colour (the owner's BackColor, so
// later changes show), the pane and the caption, and deletes the page with the pane.

// What both pages keep of their owner: the colour, the pane, the caption, and the client
// area as of the last size change.
class KAVRA_EXPORT CPageWindowPart {
public:
    void SetBackColor(CColorRes* color) { m_pBackColor = color; }
    void SetPane(CContainerPane* pane) { m_pPane = pane; }

    CColorRes* m_pBackColor = nullptr;
    CContainerPane* m_pPane = nullptr;
    CRect m_rcLast;
    // The tab control shows it as the tab's text; a scrolling page does not use it.
    QString m_strText;
};

// A plain page ("Kavra.StdTabItem.1"): one per tab of a tab control, one per box side.
class KAVRA_EXPORT CStdTabItem : public QWidget, public CPageWindowPart, public IWindowProc {
public:
    explicit CStdTabItem(QWidget* parent = nullptr);
    ~CStdTabItem() override;

    void SetForm(IFormCtrl* form) { m_pFormCtrl = form; }
    HWND GetSafeHwnd() const { return m_handle.Get(); }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    QString m_strTransText;
    IFormCtrl* m_pFormCtrl = nullptr;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    CWindowHandle m_handle;
};

// A page with scroll bars ("Kavra.StdScrollTabItem.1"): draws a grey frame around its
// virtual area, shifted by the scroll position.
class KAVRA_EXPORT CStdScrollTabItem : public CScrollWindow, public CPageWindowPart, public IWindowProc {
public:
    explicit CStdScrollTabItem(QWidget* parent = nullptr);
    ~CStdScrollTabItem() override;

    HWND GetSafeHwnd() const { return m_handle.Get(); }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    CWindowHandle m_handle;
};

// The pane controls' part of a page's size change: the change against the last client
// rectangle (the whole size on the first change), handed to every control of the pane
// unless `zooming`. The last rectangle becomes (0, 0, width, height).
KAVRA_EXPORT void PageSizeChanged(CContainerPane* pane, CRect& last, int width, int height, bool zooming);
