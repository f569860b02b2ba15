#pragma once

// The lists of the user tool-bar wizard ([UserTool]: drawing and function tool ids) and the
// bottom-bar wizard ([UserScroll]: the scroll bar's item numbers) of "UserToolLists.utl":
// what each offers, what it reads back, the edits of the chosen list and the save. The
// dialogs show these lists; the strips and the scroll bar read the file.

#include "platform/Export.h"

#include <QList>
#include <QString>

namespace user_tools {

// The chosen rows moved one place up (-1) or down (+1) as a block keeping their order;
// nothing when the first selected row is at the top (up) or the last at the bottom (down).
// rows: the selected rows; returns their new places (the old ones when nothing moved).
KAVRA_EXPORT QList<int> MoveRows(QList<int>& chosen, QList<int> rows, int step);
// Writes the chosen list to section of file: the old "Index%d" keys go first (with
// "Count" = 0), then "Count" and the new keys. False when the file cannot be written.
KAVRA_EXPORT bool SaveChosen(const QString& file, const QString& section, const QList<int>& chosen);

class KAVRA_EXPORT ToolWizardLists {
public:
    QList<int> hidden;
    QList<int> chosen;

    bool IsHidden(int id) const { return hidden.contains(id); }
    // The drawing tools 0-68 less the hidden ones.
    QList<int> OfferedAnal() const;
    // The function tools from 100 in table order less 133, 140-152 and the hidden ones.
    QList<int> OfferedFunc() const;
    // The chosen list of the file (empty without it): hidden ids and ids of neither table
    // are skipped; 69 stays.
    void Load(const QString& file);
    // Appends the ids not chosen yet; the number of beeps (one for any duplicates).
    int Add(const QList<int>& ids);
    void Remove(const QList<int>& rows);
    void RemoveAll() { chosen.clear(); }
    // The default tools less the hidden ones.
    void Defaults();
    bool Save(const QString& file) const { return SaveChosen(file, QStringLiteral("UserTool"), chosen); }
};

class KAVRA_EXPORT ScrollWizardLists {
public:
    static constexpr int kScroll = 0;
    static constexpr int kSettings = 13;
    bool designMode = false;
    QList<int> chosen;

    static QString ItemName(int item);
    static int ItemBmp(int item);
    // Items 0-14 less 2, and less 14 outside design mode.
    QList<int> Offered() const;
    // The file's list, or the default set when the file is missing, "Count" is below 2 or
    // fewer than two items of it are read.
    void Load(const QString& file);
    // Appends in order up to the first item already chosen: that item's text, empty when
    // all were added.
    QString Add(const QList<int>& items);
    // Removes the rows; the messages of the mandatory items that stayed, in row order.
    QStringList Remove(const QList<int>& rows);
    void RemoveAll() { chosen = {kScroll, kSettings}; }
    void Defaults() { chosen = {0, 1, 3, 4, 5, 13}; }
    bool Save(const QString& file) const { return SaveChosen(file, QStringLiteral("UserScroll"), chosen); }
};

} // namespace user_tools
