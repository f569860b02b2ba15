#pragma once

#include "CustomizeDlg.h"

#include <QIcon>
#include <QMainWindow>
#include <QPrinter>

class CLogBrowserView;
class QAction;
class QMenu;
class QToolBar;
class QMdiArea;

// The log viewer's main window: tabbed documents, each a log view, with the File, View,
// Window and Help menus; raw mode ("Normal Text"), the filter list ("Filter Text") and the
// filter ("Filter 적용") belong to the active view.
class CLogBrowserFrame : public QMainWindow {
public:
    CLogBrowserFrame();

    // A new document, empty or with the file loaded; null when the file was refused.
    CLogBrowserView* OpenDocument(const QString& path = {});
    CLogBrowserView* ActiveView() const;
    QMdiArea* Area() const { return m_area; }

    void OnOpen();
    void OnSave(bool choosePath);
    void OnRawMode();
    void OnFilterText();
    void OnFilterOn();
    void OnPrint();
    void OnPrintPreview();
    // Find (or find and replace) in the active view; find next repeats the last search.
    void OnFind(bool replace);
    void OnFindNext();
    // Another view of the active view's file, or an empty document.
    void OnNewWindow();
    // Chooses the commands of the tool bars and makes or removes the user's own bars; the
    // choice is kept in the user's settings.
    void OnCustomize();
    // The user's own tool bars, in the order they were made.
    QList<QToolBar*> UserToolbars() const { return m_userBars; } // test seam
    QPrinter& Printer() { return m_printer; } // test seam
    // Loads a file into the active view (a new one when there is none) and lists it first
    // among the recent files.
    bool OpenInView(const QString& path);
    QStringList RecentFiles() const;

protected:
    // Keeps where the bars are docked, floated or hidden for the next start.
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void UpdateChecks();
    void AddDocument(CLogBrowserView* view, const QString& title);
    void FillToolbar(const QList<QAction*>& commands);
    void FillUserToolbars(const QList<CToolbarCommands>& bars);
    void FillToolbarsMenu();
    QToolBar* MakeToolbar(const QString& title, const QString& name);
    void RememberFile(const QString& path);
    void FillRecentMenu();

    QMdiArea* m_area;
    QAction* m_rawMode = nullptr;
    QAction* m_filterOn = nullptr;
    QMenu* m_recent = nullptr;
    QToolBar* m_bar = nullptr;
    QAction* m_customize = nullptr;
    QMenu* m_bars = nullptr;
    QList<QToolBar*> m_userBars;
    QList<CToolbarCommands> m_userCommands;
    // The 16 by 16 images of "UserImages.bmp" in the working folder, when it is there: the
    // n-th shows on the user's bars for the n-th menu command.
    QList<QIcon> m_userImages;
    QList<QAction*> m_commands;
    QPrinter m_printer;
    QString m_findText;
    bool m_findMatchCase = false;
};
