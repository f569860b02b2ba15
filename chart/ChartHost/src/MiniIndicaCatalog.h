#pragma once

// The system indicators of the mini-chart indicator dialog, read from the chart system
// folder's "New_indica.dat" through the item library: filed into the category folders
// (scale numbers 0, 4, 5, 6, 7, 8, 1, 9 in that order; 2 and 3 are not offered), searched by
// name, and looked up for the type number their ".ind" file holds. Every call reads the list
// afresh.

#include "ChartDialogs/ItemLibrary.h"

#include "platform/Export.h"

#include <QList>
#include <QString>
#include <QStringList>

struct MiniIndicaFolder {
    int scale = 0;
    QString name;
    // The indicators filed here, sorted.
    QStringList items;
};

class KAVRA_EXPORT MiniIndicaCatalog {
public:
    MiniIndicaCatalog(const QString& sysPath, const QString& userPath, int screen);

    // The folders in the order they stand in the tree, each with its indicators: a scale
    // text without a comma names one folder (empty: 0); with commas each number files the
    // indicator once more, and a negative number or one without a folder ends its filing.
    QList<MiniIndicaFolder> Folders() const;
    // The names holding the text (letter case ignored on both sides, blanks kept), sorted;
    // indicators whose scale text holds "10" or "11" are never found.
    QStringList Search(const QString& text) const;
    // The type number in the ".ind" file of the first indicator of that name (case ignored)
    // and user flag 0 (-1 when the file is missing); -1 and user flag 1 without the name.
    int FindIndicaType(const QString& name, int& userFlag) const;
    bool IsExcluded(const QString& name) const;

private:
    QList<ItemLibraryEntry> Entries() const { return m_library.ReadSystem(kIndicator); }

    static constexpr int kIndicator = 2;
    CItemLibrary m_library;
    bool m_bGlobal = false;
};
