#pragma once

#include "platform/Export.h"

#include <QList>
#include <QString>
#include <QStringList>

// The item libraries of the chart folders: the lists ("New_indica.dat", "New_Optimize.dat",
// "New_Signal.dat", "New_Pattern.dat", "New_Region.dat", "New_Fill.dat", "New_Markets.dat")
// that name the items a user can add to a chart, read through the kernel's list reader.
// Shipped items stand in the section "System" of the system chart folder's library, the
// user's own in the section "User" of the user chart folder's; the markets library is read
// from the system chart folder only. Every call reads the files afresh. Item names are
// compared without regard to case and file names are resolved without regard to case; a
// name that would leave its folder ("\", "/", "..", a drive) names no file.
//
// Kinds are the chart object kinds that have a library: 2 indicators, 8 strategies,
// 9 signals, 10 patterns, 11 regions, 12 fills.

// One entry of a library section.
struct ItemLibraryEntry {
    int index = 0;    // its number in the keys ("Name%d")
    QString name;     // the display name, at most 99 characters
    QString fileName; // "FName%d" where the section has it: the item file's name when it differs
    QString scale;    // "Scale%d": the groups the item is filed under ("4,7"), see ScaleGroups
};

// One category of the markets library and its items (whose names may be empty).
struct MarketCategory {
    QString name;     // "Cate%d"
    QString fileName; // "FCate%d", empty when the name is the file form
    QList<ItemLibraryEntry> items;
};

class KAVRA_EXPORT CItemLibrary {
public:
    // The markets library gives at most this many categories; the later ones are left out.
    static constexpr int kMarketCategoryRoom = 20;

    CItemLibrary(QString sysFolder, QString userFolder);

    const QString& SysFolder() const { return m_sysFolder; } // test seam
    const QString& UserFolder() const { return m_userFolder; }

    // The library of a kind in the system (user 0) or the user chart folder ("%sNew_indica.dat");
    // empty for a kind without a library.
    QString LibraryFile(int kind, int user) const;
    // The item file of a kind in the system (user 0) or the user chart folder ("%s%s.ind",
    // "%s%s.fll" ...); empty for a kind without a library or a file name that is refused.
    QString ItemFile(int kind, const QString& fileName, int user) const;

    // The entries of "System" (with their "FName%d" and "Scale%d") or of "User" (with their
    // "Scale%d"), up to the first empty name.
    QList<ItemLibraryEntry> ReadSystem(int kind) const;
    QList<ItemLibraryEntry> ReadUser(int kind) const;
    // The categories of "Category" up to the first empty name, at most kMarketCategoryRoom, each
    // with the names of its own section (an empty name is an item; a missing key is none).
    QList<MarketCategory> ReadMarkets() const;
    // Task pages: the same from another markets library of the system chart folder's Market
    // folder ("New_Global_Markets.dat"), with room for that many categories (negative: all).
    QList<MarketCategory> ReadMarkets(const QString& libraryName, int room) const;

    // The item file's name of a shipped item: its "FName%d" when not empty, else the name (also
    // for a kind without a library and for a name "System" does not list).
    QString GetObjFileNameFromDBName(int kind, const QString& name) const;
    // The file name of a market item named "<category>_<item>": the category's "FCate%d" (or
    // its name) and the item's "FName%d" as "%s_%s", the first category of that name
    // deciding; the name itself when a step finds nothing (without a category match the
    // items are looked for in the section "Category").
    QString GetObjMarkFileNameFromDBName(const QString& name) const;
    // Whether a name of a kind is a shipped item or built in (user 0) or the user's (user 1);
    // for indicators and fills also their class code (else -1). A strategy, signal, pattern
    // or region listed in both sections or in neither counts as the user's; an indicator or
    // fill whose shipped item file is missing counts as the user's when "User" lists it.
    int GetObjLibraryInfo(const QString& name, int kind, int& user) const;
    // The class code of an indicator or fill found by name and where it was found (user 1 for
    // the user's library); -1 when neither section gives one.
    int FindIndicaClassCode(const QString& name, int& user) const;
    int FindFillClassCode(const QString& name, int& user) const;
    // The class code stored in one item file of the system (user 0) or the user chart folder:
    // -1 without the file (or for a refused name), a new record's 4 when it cannot be read.
    int GetIndicaClassCode(const QString& fileName, int user) const;
    int GetFillClassCode(const QString& fileName, int user) const;

    // The comparison indicators, which stand in no library: "Spread" (class code 9) to
    // "CrossRate" (15), compared exactly (letter case included).
    static const QStringList& CompareIndicatorNames();
    // Their class code, or -1.
    static int CompareIndicatorClassCode(const QString& name);
    // The group numbers of a "Scale%d" text, left to right: each piece between commas read as
    // an integer from its start (a piece that is no number gives 0); empty pieces give none.
    static QList<int> ScaleGroups(const QString& scale);

private:
    QList<ItemLibraryEntry> Read(int kind, int user) const;
    int ClassCode(int kind, const QString& fileName, int user) const;

    QString m_sysFolder;
    QString m_userFolder;
};
