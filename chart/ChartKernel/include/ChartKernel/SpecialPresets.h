#pragma once

#include "platform/Export.h"

#include <QString>
#include <QStringList>

#include <array>

// The preset amounts of the special charts, shared by the chart's calculations and by the
// dialogs that list them, so that a row the user picks is the amount the chart then uses.
//
// Both tables are chosen by the decade of a price level: nine decades [L, 10 L) with
// L = 0.001 ... 100000; a level below 0.001 or from 1000000 on has no presets.
//
// Point and figure: the decade of the level itself. Entry i (0-14) is the box size
// L x 0.05 x {1, 2, 3, 4, 6}[i / 3] with the reversal count 2 + i mod 3, written as box,
// "x", count ("0.00015x2", "1.5x4", "30000x3"); entry 15 is "User".
//
// Reversal (Kagi swing, Renko, polyline): the decade of a tenth of the level. Entry p
// (0-11) is L x {0.05, 0.1, 0.15, 0.2, 0.3, 0.4 ... 1.0}[p], written with the fewest
// decimals and at least one ("0.05", "1.0", "500.0"); entry 12 is "User".

constexpr int PNF_USER_PRESET = 15;
constexpr int REVERSE_USER_PRESET = 12;
// The text of the row of a user-typed amount.
inline const QString SPECIAL_PRESET_USER = QStringLiteral("User");

// The sixteen point-and-figure rows of the level's decade; empty outside the decades.
KAVRA_EXPORT QStringList GetPNFPresetTexts(double level);
// The box size of a preset (0-14) for the level and its reversal count in reversal. A preset
// of 15 or more, or a negative one, gives DBL_MAX and leaves reversal alone; a level outside
// the decades gives DBL_MAX with reversal -1.
KAVRA_EXPORT double GetPNFAutoBoxSize(double level, int preset, int& reversal);
// The box size of a preset (0-14) for the decade of a price range; DBL_MAX for "User", a
// preset outside 0-15 or a range outside the decades.
KAVRA_EXPORT double GetPNFRangeBoxSize(double range, int preset);

// The thirteen reversal rows of the level (its tenth's decade); empty outside the decades.
KAVRA_EXPORT QStringList GetReversePresetTexts(double level);
// The reversal amount of a preset (0-11) for the level; 0 for "User", a preset outside the
// table or a level outside the decades.
KAVRA_EXPORT double GetAutoReverseValue(double level, int preset);

// The market map's fifteen drawing settings of a new map, in their record's order: show the
// selection, values of the top level only, ellipses, the border colours (COLORREF), widths
// and line styles of depths 1-3, and the selection's colour, width and line style.
constexpr std::array<int, 15> MARKET_MAP_CONFIG_DEFAULTS{1, 0, 0, 0x00FFFF, 0xD3D3D3, 0x8EE695, 2, 1, 1,
                                                          0, 0, 0, 0, 2, 0};
