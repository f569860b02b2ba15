#pragma once

// The analysis pages of the task bar: the system's signals and candle patterns (folder
// "기술적신호"), regions and fills ("기술적구간") and trading strategies ("시스템트레이딩"),
// read from the system chart folder's lists. An FX order chart leaves out the volume
// definitions of its lists.

#include "TaskPage.h"

#include <QList>
#include <QString>

class QListWidget;
class QTreeWidget;
class QTreeWidgetItem;

// The folders (0 .. folderCount - 1) a signal's or pattern's "Scale%d" files it under: one
// number, or comma pieces in turn until one is no folder (pieces before it stay).
KAVRA_EXPORT QList<int> AnalysisScaleFolders(const QString& scale, int folderCount);
// The fill folder's number (0, 1 or 4) of a fill's "Scale%d" (its first number); -1 none.
KAVRA_EXPORT int FillScaleFolder(const QString& scale);

class KAVRA_EXPORT CTaskSubAnalyTree : public CTaskPage {
public:
    explicit CTaskSubAnalyTree(QWidget* parent = nullptr);
    // -1 a normal chart, 0 or 1 an FX order chart (set by the host before the page fills).
    int m_nFXOrderChart = -1;

    // Fills the tree when it is empty.
    void InitTaskPage(bool bFirst);
    void ReloadTaskPage();
    QTreeWidget* Tree() const { return m_pTree; }

protected:
    // The tree placed by the page class (its margins are the class's own).
    void PlaceTree();
    virtual void FillTree() = 0;
    // The definitions of a kind's "System" section that the page keeps, with their scales.
    QList<QPair<QString, QString>> ReadKept(int kind, bool fxFiltered) const;
    // A fill carries its folder's number; the other entries -1.
    static int EntryNumber(const QTreeWidgetItem* item);
    void OnClickItem(QTreeWidgetItem* item) override;
    void OnDropItem(QTreeWidgetItem* item, ChartFrameWindow* target) override;
    // Every mouse move over the tree asks the focused chart window to hide its trace.
    bool eventFilter(QObject* watched, QEvent* event) override;

    QTreeWidget* m_pTree = nullptr;
};

class KAVRA_EXPORT CTaskSubAnalySignal : public CTaskSubAnalyTree {
    KAVRA_TASK_PAGE_MARGINS

public:
    explicit CTaskSubAnalySignal(QWidget* parent = nullptr);

protected:
    // Signals, then patterns.
    void FillTree() override;

private:
    // The two signal folders and the signals their scales file under them.
    void AddSignalTree();
    // The seven pattern folders after them and the patterns.
    void AddPatternTree();
};

class KAVRA_EXPORT CTaskSubAnalyRegion : public CTaskSubAnalyTree {
    KAVRA_TASK_PAGE_MARGINS

public:
    explicit CTaskSubAnalyRegion(QWidget* parent = nullptr);

protected:
    // Regions, then fills.
    void FillTree() override;

private:
    // The folder of regions with every region kept.
    void AddRegionTree();
    // The three fill folders after it and the fills their scale numbers name.
    void AddFillTree();
};

class KAVRA_EXPORT CTaskSubAnalyOptimize : public CTaskPage {
    KAVRA_TASK_PAGE_MARGINS

public:
    explicit CTaskSubAnalyOptimize(QWidget* parent = nullptr);
    int m_nFXOrderChart = -1;

    // Fills the list when it has no rows; the list keeps its rows sorted.
    void InitTaskPage();
    void ReloadTaskPage();
    // Inserts a row with that text (the list sorts it into place).
    void SetListItem(int row, const QString& text);
    QListWidget* List() const { return m_pList; }

protected:
    void OnClickRow(int row) override;
    void OnDropRow(int row, ChartFrameWindow* target) override;

private:
    QListWidget* m_pList = nullptr;
};
