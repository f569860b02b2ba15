#pragma once

#include "platform/Window.h"

#include <QString>
#include <QTemporaryDir>
#include <QWidget>

#include <functional>
#include <memory>

// The chart widgets' tree list keeps its symbols in an inline namespace of their own.
inline namespace ChartWidgetsTree {
class CTreeListCtrl;
}
class QPushButton;

// The indicator tree page: the formula manager's seven folders of the indicator tree list
// over a sample formula library (a system and a user folder of item lists, written when the
// folder has none yet), with a "Copy" and a "Delete" button for the selected item. It is the
// tree list's message target and tells what it hears through its notice function, one line
// each: "TREE SELECT <name>", "TREE FOLDER <index>", "TREE OPEN <name>", "TREE RENAMED
// <name>", "TREE DELETED <name>" ("-" for no record), "COPIED <name>" or "COPY FAILED".
class CTreeListPage : public QWidget, public IWindowProc {
public:
    // The library's folder; empty for a temporary one made for the page.
    explicit CTreeListPage(const QString& libraryFolder);
    ~CTreeListPage() override;

    CTreeListCtrl* TreeList() const { return m_pTreeList; }
    QPushButton* CopyButton() const { return m_pCopy; }
    QString LibraryFolder() const { return m_strFolder; }
    void SetNoticeHandler(std::function<void(const QString&)> handler) { m_notice = std::move(handler); }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void notice(const QString& line);
    void copySelected();
    void deleteSelected();

    CWindowHandle m_hWnd;
    std::unique_ptr<QTemporaryDir> m_pTemporary;
    QString m_strFolder;
    CTreeListCtrl* m_pTreeList = nullptr;
    QPushButton* m_pCopy = nullptr;
    QPushButton* m_pDelete = nullptr;
    std::function<void(const QString&)> m_notice;
};

// Writes the sample library's lists into the folder's "System" and "User" folders when its
// system indicator list is missing.
void WriteSampleFormulaLibrary(const QString& folder);
