#pragma once

#include "ChartKernel/DBSubRecord.h"

#include "platform/Export.h"

#include <QList>
#include <QString>
#include <QStringList>

// What the event rule dialog reads of the chart objects' saved definitions.
namespace event_rules {

// A listed line name holds at most this many characters.
constexpr int kMostLineNameLength = 99;

// The lines of an indicator for the rule editor: the definition is the user's "New_<name>
// .ind", else the system's "<name>.ind", else the user's "<name>.ind" (indicator folders of
// the chart folders). Each line's name has its %variable% tokens put in (ExpandLineName) and
// is cut to kMostLineNameLength. *priceCompare is 1 when the indicator may be compared with
// a price series. The number of lines, or -1 (with a beep) when no definition is found or
// read.
KAVRA_EXPORT int ReadIndicaLines(const QString& systemFolder, const QString& userFolder, const QString& name,
                                 QStringList* lines, int* priceCompare);

// A line name with each token between a pair of "%" (paired from the left) replaced by the
// variable of that name (without regard to case): a whole number for kind 0, two decimals
// for kind 1, the moving-average name for kind 2, the price-type name for kind 3; "%%" is
// one "%"; a token no variable names (or with no text for its value) stays. A name of
// fewer than two characters or with an odd number of "%" stays as it is.
KAVRA_EXPORT QString ExpandLineName(const QString& name, const QList<CDBSubINDICA_VAR>& variables);

// The file name of a chart object by its name, from the kind's library in the system chart
// folder ("FName%d" beside the matching "Name%d" of [System], the name when that is empty);
// the name itself when the library does not list it or the kind has none.
KAVRA_EXPORT QString GetObjFileNameFromDBName(const QString& systemFolder, int objectKind, const QString& name);

} // namespace event_rules
