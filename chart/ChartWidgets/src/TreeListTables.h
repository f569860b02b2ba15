#pragma once

#include <QString>
#include <QStringList>

// The fixed tables of the indicator tree list: the item kinds with their list files, folder
// captions and record lists, the root nodes of each kind, and the names the filters hide.
namespace TreeListTables {

enum Kind : int { Indicators = 2, Strategies = 8, Signals = 9, Patterns = 10, Regions = 11, Fills = 12, Functions = 13 };

struct KindInfo {
    int kind;
    const char16_t* file;
    const char16_t* caption;
    int list; // the record list: indicators, strategies, signals, regions, fills, patterns, functions
};

// The kind's row, or null for a kind outside the table.
const KindInfo* KindOf(int kind);
// The kind's list file name.
const QString& KindFileName(const KindInfo& info);
// The kind whose folder caption this is, or -1.
int KindOfCaption(const QString& caption);

// A root node of a section: its text and its scale (-1 takes the folder's root scale).
struct Root {
    QString name;
    int scale;
};
// The roots of the system section of a kind (indicators: the categories built for the TR
// number's screen and the order-chart mode), in order.
QList<Root> SystemRoots(int kind, bool globalScreen, int fxOrderChart);
// The user section's single root.
QList<Root> UserRoots(int kind);

// The category an indicator's scale code names (codes 0-9 the group names, 10 "User"), or
// empty.
QString IndicatorGroupName(int code);

// Whether a filter hides the entry from the section's load.
bool IsFiltered(int kind, int section, const QString& name, int listMode, int fxOrderChart, bool globalScreen);

// The codes a "Scale%d" value gives: one for a value without a comma (0 when empty), else
// the codes from the left up to the first below 0.
QList<int> ScaleCodes(const QString& value);
// A code as the C library reads it: blanks, a sign, digits up to the first other character.
int CodeOf(const QString& text);

} // namespace TreeListTables
