#pragma once

#include <QString>
#include <QStringList>

class CSysTradeProp;
class QTreeWidget;
class QWidget;
class QTreeWidgetItem;

// The strategy files of the system-trading editor: shipped strategies under the data
// folder ("System"), the user's own under the user data folder ("User"), one file
// "<name>.xml" each, whose body is the strategy record's XML. The strategy tree lists
// both; the editor loads, saves, renames and deletes through here. A strategy name
// becomes a file name only when IsValidName takes it.
class CStrategyLibrary {
public:
    enum : int {
        // Item data: 1 for a user strategy (its label may be edited), else 0.
        DataRole = 0x0100,
        // The strategy's whole name (the label is cut to kLabelLength characters).
        NameRole = 0x0101,
    };
    static constexpr int kLabelLength = 59;

    static QString SystemFolder();
    static QString UserFolder();
    static QString StrategyPath(const QString& name, bool system);

    // Refuses an empty name and one that could leave its folder or is no file name:
    // "/", "\", "..", control characters and the characters Windows refuses in names.
    static bool IsValidName(const QString& name);

    // Creates each level of the path from the second part on (the first is the drive or
    // the root); 1 when every level exists at the end, 0 when one could not be made.
    static int CheckAndMakeFolder(const QString& path);
    // The folders the editor makes when it is constructed.
    static void MakeFolders();

    // The names of the strategy files of one branch, ordered without regard to case.
    static QStringList ListStrategies(bool system);

    // Empties the tree and fills it: "System" with the shipped strategies, then "User" with
    // the user's, both expanded; pictures from "/Chart/SystemTrading/SysTrade.bmp".
    static void AddToTree(QTreeWidget* tree);
    // The strategy's name of a strategy item (its whole name, not the cut label).
    static QString StrategyName(const QTreeWidgetItem* item);
    // Whether the item is a strategy of the "System" branch.
    static bool IsSystemItem(const QTreeWidgetItem* item);
    // Whether the item's label may be edited: a user strategy.
    static bool CanRename(const QTreeWidgetItem* item);
    // Walks the tree in pre-order from `start` (the first top-level item when null) and
    // selects the first strategy of that name under "System" (system) or "User"; null and
    // nothing selected when there is none.
    static QTreeWidgetItem* SelectSystemRec(QTreeWidget* tree, const QString& name, bool system,
                                            QTreeWidgetItem* start = nullptr);

    // Reads the strategy file into the record, which takes the file's name; false (record
    // unchanged) when it cannot be opened or holds no strategy.
    static bool LoadSystem(const QString& name, bool system, CSysTradeProp& record);
    // Writes the record as the user strategy of that name, created or replaced. False with
    // the message to show: "File name is empty", a refused name, or "Can't Open File.".
    static bool SaveSystem(const QString& name, const CSysTradeProp& record, QString* message);
    // Renames the user strategy file. False with the messages to show, in order, the last
    // always "Cannot change system name.!!".
    static bool RenameSystem(const QString& oldName, const QString& newName, QStringList* messages);
    // Renames a user strategy's item after RenameSystem succeeded: the new label and
    // name, its siblings sorted by label.
    static void RenameItem(QTreeWidgetItem* item, const QString& newName);
    // Removes the user strategy file; false with the message to show.
    static bool DeleteSystem(const QString& name, QString* message);
    // The editor's "Del": asks "Delete <name>?" (yes or no, titled "Confirm") and on yes
    // removes the user strategy, showing a failure. The editor then empties its name field
    // and rebuilds the tree, unless the removal failed.
    enum class DeleteAnswer { Removed, Declined, Failed };
    static DeleteAnswer AskAndDelete(QWidget* parent, const QString& name);
    // The editor's "Save" once its fields are in the record: writes the user strategy of
    // that name; on success the record takes the name as a user strategy and the tree is
    // rebuilt with it selected (returned). Null with the message to show otherwise.
    static QTreeWidgetItem* SaveAndSelect(QTreeWidget* tree, const QString& name, CSysTradeProp& record,
                                          QString* message);

    // What selecting a strategy item does to the editor's record.
    struct Switch {
        // False: the item is no strategy, or the record already is this strategy (same
        // name and branch).
        bool load = false;
        // The current user strategy is saved under the name field first.
        bool saveFirst = false;
        bool system = false;
        QString name;
    };
    static Switch SwitchTo(const QTreeWidgetItem* item, const QString& recordName, const QString& nameField,
                           bool recordSystem);
};
