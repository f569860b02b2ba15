#pragma once

// The technical indicators page: the favourites folder "즐겨찾기" and the category folders
// under which the shipped indicators of "New_indica.dat" are filed by their scale numbers,
// with the fixed comparison-analysis entries. A click or a drop adds an indicator to a
// chart; a right click registers or removes favourites through the chart control.

#include "TaskPage.h"

#include "ChartDialogs/ItemLibrary.h"

#include <QList>
#include <QString>

class QMenu;
class QTreeWidget;
class QTreeWidgetItem;

// What decides the folders: the FX-order value (0 or 1 is an FX chart), the sector and
// derivative folders the host asked for and the screen's TR number.
struct IndicaNamesOptions {
    int fxOrderChart = -1;
    int industry = 0;
    int derive = 0;
    int trNumber = 0;
};

struct IndicaNamesEntry {
    QString name;
    int number = -1;
};

// A shown folder: its index in the page's table, its text and its entries in filing order.
struct IndicaNamesFolder {
    int index = 0;
    QString text;
    QList<IndicaNamesEntry> entries;
};

// The shown folders with the shipped indicators filed into them and the fixed comparison
// entries (no favourites, unsorted); only the folders for an empty list.
KAVRA_EXPORT QList<IndicaNamesFolder> FileIndicaNames(const QList<ItemLibraryEntry>& system,
                                                      const IndicaNamesOptions& options);
// The same for a list whose "Count" is given: a list that counts entries but whose first
// name is empty still gets the fixed entries; a count of 0 or less gives the folders only.
KAVRA_EXPORT QList<IndicaNamesFolder> FileIndicaNames(const QList<ItemLibraryEntry>& system,
                                                      const IndicaNamesOptions& options, int count);

// The folders of the page an indicator's scale text files it under (its scale numbers'
// folders, none for a number no folder takes), as the page files it: the search list leaves
// out what these folders hide on the chart.
inline constexpr int kIndicaVolumeFolder = 8;
inline constexpr int kIndicaSectorFolder = 10;
inline constexpr int kIndicaDeriveFolder = 11;
KAVRA_EXPORT QList<int> IndicaFoldersOfScale(const QString& scale);

// The favourites of the shared file and then the screen's own lines that the shared file
// does not hold, in file order.
KAVRA_EXPORT QStringList MergeFavourites(const QStringList& shared, const QStringList& own);

class KAVRA_EXPORT CTaskIndicaNames : public CTaskPage {
    KAVRA_TASK_PAGE_MARGINS

public:
    // The favourites commands of the right-click menu.
    static constexpr int kCmdAddFavourite = 32771;
    static constexpr int kCmdRemoveFavourite = 32772;
    static constexpr int kCmdRemoveAll = 32773;

    explicit CTaskIndicaNames(QWidget* parent = nullptr);

    int m_bIndustryCate = 0;
    int m_bDeriveCate = 0;
    int m_nFXOrderChart = -1;
    int m_bGlobalDUVChart = 0;

    // Fills the tree when it is empty.
    void InitTaskPage(bool bFirst);
    void ReloadTaskPage();
    void AddFavorite(const QString& text);
    // The first favourite of that text (any case), or every one for "All" (any case).
    void RemoveFavorite(const QString& text);
    // The class code in the indicator's shipped file: -1 without it, 4 when it cannot be read.
    int ReadIndicaType(const QString& name) const;

    QTreeWidget* Tree() const { return m_pTree; }
    // test seam
    QTreeWidgetItem* FavoriteRoot() const { return m_hFavoriteRoot; }
    // The popup of a right click on an entry, its actions carrying their command ids; null
    // for a folder or a comparison entry. The entry becomes the menu target.
    QMenu* MakeItemMenu(QTreeWidgetItem* item);
    // A favourites command on the menu target; false when it is none of them or has no target.
    bool OnCmdMsg(int id);

protected:
    void OnClickItem(QTreeWidgetItem* item) override;
    void OnDropItem(QTreeWidgetItem* item, ChartFrameWindow* target) override;
    void OnRClickItem(QTreeWidgetItem* item, const QPoint& globalPos) override;

private:
    void SendCtrlEvent(int code, const QString& text);

    QTreeWidget* m_pTree = nullptr;
    QTreeWidgetItem* m_hFavoriteRoot = nullptr;
    QTreeWidgetItem* m_pMenuTarget = nullptr;
};
