#pragma once

#include "platform/Export.h"

#include <QList>
#include <QString>
#include <QStringList>

class CProfileFileReader;

// The name lists of the chart folders ("New_Function.dat", "New_indica.dat" and their
// kin): INI files whose sections ("System", "User") each hold "Count" and the keys
// "Name0", "Name1" ... up to Count - 1, and per name, where a list has them, more keys of the
// same number ("FName%d", "Scale%d"). Read through the platform's INI functions (names
// without regard to case, the file's encoding kept, the file found without regard to case).
struct NameListEntry {
    QString section; // the section it was read from, as the options name it
    int index = 0;   // its number in the key
    QString name;
    QStringList values; // the values of the options' further keys, in their order
};

struct NameListOptions {
    // What an empty (or missing) name means: the end of its section's list, a gap that is
    // left out while the section's later names are still read, or (for a name key that is
    // there with an empty value) an entry of its own with an empty name; with Kept a missing
    // key is left out, so that a count far beyond the section's keys gives no run of empty
    // entries.
    enum EmptyName { EndsSection, Skipped, Kept };

    QStringList sections{QStringLiteral("System"), QStringLiteral("User")};
    // The key format of the names ("Cate%d" for the category list of the market library).
    QString nameKey = QStringLiteral("Name%d");
    // Key formats read beside the name for each entry ("FName%d").
    QStringList furtherKeys;
    EmptyName emptyName = EndsSection;
    // Longer values are cut to this many characters (the readers' 100-character buffers
    // hold 99 and the end); 0 keeps them whole.
    int maxLength = 99;
};

// The entries of the sections in order. A missing file, section or "Count", or a count
// below 1, gives no entries from that section.
KAVRA_EXPORT QList<NameListEntry> ReadNameListFile(const QString& path, const NameListOptions& options = {});
// The same of a file read already (a reader that looks at other keys of it too).
KAVRA_EXPORT QList<NameListEntry> ReadNameListFile(const CProfileFileReader& file, const NameListOptions& options = {});
// Only the names, in the same order.
KAVRA_EXPORT QStringList ReadNameList(const QString& path, const NameListOptions& options = {});
// The number of a key that is the prefix (without regard to case) and a number as "%d"
// spells it ("Name7" of "Name": 7), or -1 for another key ("Name07", "Name+7", "Name 7",
// "Names7", a number beyond int).
KAVRA_EXPORT int NumberedKeyIndex(QStringView key, QStringView prefix);
