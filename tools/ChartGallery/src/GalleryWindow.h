#pragma once

#include "platform/Window.h"

#include <QWidget>

#include <functional>
#include <memory>

class CChartPane;
class COutlookTLCtrl;
class CSplitterBar;
class CWidgetsPage;
class CTreeListPage;
class CControlsPage;
class CWorkspacePage;
class CFormulaPage;
class CPanePage;
class QPlainTextEdit;
class QStackedWidget;

// The right side: the chart (or an editor page) above, the message log below, a splitter
// between them.
class CGalleryPanel : public QWidget, public IWindowProc {
public:
    enum Page { ChartPage, FormulaPage, PatternPage, CandlePage, PanePage };
    explicit CGalleryPanel(QWidget* parent);

    CChartPane* Chart() const { return m_pChart; }
    CFormulaPage* Formula() const { return m_pFormula; }
    CPanePage* Pane() const { return m_pPane; }
    void ShowPage(Page page);
    CSplitterBar* Splitter() const { return m_pSplitter; }
    void Log(const QString& line);
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void layoutPanes();

    CWindowHandle m_hWnd;
    CChartPane* m_pChart = nullptr;
    CFormulaPage* m_pFormula = nullptr;
    CPanePage* m_pPane = nullptr;
    QStackedWidget* m_pPages = nullptr;
    QPlainTextEdit* m_pLog = nullptr;
    CSplitterBar* m_pSplitter = nullptr;
    int m_nSplit = 0; // the splitter's top, from the panel's top
};

// The gallery: the outlook-style bar docked on one side of the panel. It is the bar's
// parent window, parent task and parent control, and tells what the bar reports through
// its notice function (one line each: "FOLDER <index> <name>", "DROP <pane> <x>,<y> <text>").
class CGalleryWindow : public QWidget, public IWindowProc {
public:
    CGalleryWindow();
    ~CGalleryWindow() override;

    COutlookTLCtrl* Bar() const { return m_pBar; }
    CGalleryPanel* Panel() const { return m_pPanel; }
    HWND GetSafeHwnd() const { return m_hWnd; }
    void SetNoticeHandler(std::function<void(const QString&)> handler) { m_notice = std::move(handler); }
    // The window's client area as a BMP, or as a GIF by way of a BMP; false when it failed.
    bool SavePicture(const QString& path);
    // Opens the chart widgets page (once) and shows it; its notices go the gallery's way.
    CWidgetsPage* OpenWidgetsPage();
    // Opens the indicator tree page (once) over the library in that folder (empty: a sample
    // library of its own) and shows it; its notices go the gallery's way.
    CTreeListPage* OpenTreeListPage(const QString& libraryFolder = QString());
    // Opens the second widgets page (tips, buttons, grid, export, printing) once and shows it.
    CControlsPage* OpenControlsPage();
    // Opens a workspace file into the chart dialogs' page; null when it cannot be opened.
    CWorkspacePage* OpenWorkspace(const QString& path);

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void fillBar();
    void layoutSides();
    void notice(const QString& line);
    void onCommand(UINT id);
    void askAndSave(const QString& filter);

    CWindowHandle m_hWnd;
    COutlookTLCtrl* m_pBar = nullptr;
    CGalleryPanel* m_pPanel = nullptr;
    bool m_bBarOnRight = false;
    std::function<void(const QString&)> m_notice;
    std::unique_ptr<CWidgetsPage> m_pWidgetsPage;
    std::unique_ptr<CTreeListPage> m_pTreeListPage;
    std::unique_ptr<CControlsPage> m_pControlsPage;
    std::unique_ptr<CWorkspacePage> m_pWorkspace;
};
