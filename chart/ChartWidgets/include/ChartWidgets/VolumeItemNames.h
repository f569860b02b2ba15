#pragma once

#include "platform/Export.h"

#include <QStringList>

// The shipped items that rest on the traded volume, by the names their libraries give them:
// charts of FX orders, which have no volume, leave them out of the lists that offer items
// (compare the names ignoring letter case). The indicators include the trade value
// ("거래대금"); two of their names are kept as the shipped libraries spell them
// ("Volume&PriceiceInSync", "Volume&&PriceAccum").
KAVRA_EXPORT const QStringList& VolumeIndicatorNames();
KAVRA_EXPORT const QStringList& VolumeSignalNames();
KAVRA_EXPORT const QStringList& VolumeRegionNames();
KAVRA_EXPORT const QStringList& VolumeStrategyNames();
