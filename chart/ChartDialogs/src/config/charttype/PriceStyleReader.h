#pragma once

#include <QString>

class CProperty_BASE;

namespace chart_type {

// The section of a kind in "PriceProperty.inf": the kind's name (the graph name of a graph
// kind); point and figure keeps one per market and code kind, "P&&F차트_<market>_<code kind>"
// from the chart's data part as it stands.
QString PriceStyleSection(const CProperty_BASE& chart, int priceKind);

// Reads the kind's saved style from the file into the chart's price part, each key with the
// kind's default when the file, section or key is missing. The period keys ("CalcSize_%d" ...)
// are those of the chart's period type. The comparison and cycle charts read nothing while
// they are drawn as lines; nothing but the kind's fields changes. A reversal ratio that is
// not above 0, and a period of the counter-clockwise curve below 1, take the defaults: the
// chart would divide by them.
void ReadPriceStyle(CProperty_BASE& chart, int priceKind, const QString& fileName);

} // namespace chart_type
