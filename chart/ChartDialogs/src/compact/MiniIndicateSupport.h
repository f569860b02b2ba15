#pragma once

#include "ChartDialogs/MiniIndicateIds.h"

#include <QString>
#include <QStringList>

#include <array>

class CDBSubRecord;

// What the sources of the single-page object dialog share: the object kinds and sub-kinds
// it tells apart, and the control groups its kinds show.
namespace mini_indicate {

using namespace mini_indicate_ids;

constexpr int kVolume = 1;
constexpr int kIndicator = 2;
constexpr int kCompare = 3;
constexpr int kCycle = 4;
constexpr int kMarket = 5;
constexpr int kCompareAnalysis = 6;
constexpr int kStrategy = 8;
constexpr int kSignal = 9;
constexpr int kPattern = 10;
constexpr int kRegion = 11;
constexpr int kFill = 12;

// The indicator's sub-kind: market data without an item file, the spread of two items.
constexpr int kMarketData = 7;
constexpr int kSpread = 9;
// The band kind whose band fill and period signal apply.
constexpr int kBandKind = 2;

constexpr int kVariableRows = 10;
constexpr int kComboItemHeight = 14;
constexpr COLORREF kBaseLineColour = 0x7F7F7F;
// The number edits' types: an unsigned whole number, an unsigned real.
constexpr int kWholeInput = 2;
constexpr int kRealInput = 3;

inline bool IsBoxIndicator(const QString& name)
{
    return name.compare(QStringLiteral("Box지표"), Qt::CaseInsensitive) == 0;
}

// The indicators whose band fill and period signal the dialog shows.
inline bool HasBand(const QString& name, int bandKind)
{
    return name == QStringLiteral("일목균형지표") || bandKind == kBandKind;
}

// How an item's definition was read: not found, found but not to be opened, damaged (the
// record left as it was), or read.
enum class DefinitionRead { Missing, Unopenable, Damaged, Ok };
// The definition of item name of kind, from the system chart folder, else the user's.
DefinitionRead ReadDefinition(int kind, const QString& sysFolder, const QString& userFolder, const QString& name,
                              CDBSubRecord& record);

inline QStringList PositionItems()
{
    return {QStringLiteral("Up"), QStringLiteral("Down"), QStringLiteral("Bottom")};
}

// The signal line's controls in the conditions.
inline constexpr std::array<UINT, 5> kSignalLine = {IDC_SIGNAL_CALC_LABEL, IDC_SIGNAL_CALC, IDC_SIGNAL_PERIOD,
                                                    IDC_SIGNAL_PERIOD_SPIN, IDC_SIGNAL_PERIOD_LABEL};
// The draw types' options.
inline constexpr std::array<UINT, 6> kDrawOptions = {IDC_OPTION_COLOUR1, IDC_OPTION_COLOUR2, IDC_MARKER,
                                                     IDC_DRAW_FORM_LABEL, IDC_DRAW_FILL,     IDC_DRAW_FILL2};
inline constexpr std::array<UINT, 11> kVolumeControls = {
    IDC_VOLUME_3D,        IDC_VOLUME_LAST_VALUE, IDC_VOLUME_TYPE,  IDC_VOLUME_CONDITION,
    IDC_VOLUME_UP_FILL,   IDC_VOLUME_DOWN_FILL,  IDC_VOLUME_SAME_FILL, IDC_VOLUME_UP1,
    IDC_VOLUME_UP2,       IDC_VOLUME_DOWN1,      IDC_VOLUME_DOWN2};
inline constexpr std::array<UINT, 2> kVolumeSameColours = {IDC_VOLUME_SAME1, IDC_VOLUME_SAME2};
// The other kinds' own controls.
inline constexpr std::array<UINT, 8> kLogicControls = {IDC_SIGNAL_POSITION, IDC_SIGNAL_TYPE, IDC_RECT_STYLE,
                                                       IDC_REGION_DRAW,     IDC_CANDLE_PATTERN, IDC_PATTERN_SYMBOL,
                                                       IDC_REGION_DRAW_LABEL, IDC_DESCRIPTION};
inline constexpr std::array<UINT, 5> kSpreadControls = {IDC_SPREAD_ITEM_LABEL, IDC_SPREAD_OTHER_LABEL, IDC_SPREAD1,
                                                        IDC_SPREAD2, IDC_SPREAD_OPERATOR};
// The usual title and decimals set, and the one of the two ten-row averages.
inline constexpr std::array<UINT, 5> kTitleSet = {IDC_TITLE, IDC_DEFAULT_DECIMALS, IDC_TITLE_DISPLAY,
                                                  IDC_DECIMALS_SPIN, IDC_DECIMALS};
inline constexpr std::array<UINT, 5> kAverageTitleSet = {IDC_NAME, IDC_NAME_DEFAULT_DECIMALS, IDC_NAME_DISPLAY,
                                                         IDC_NAME_DECIMALS_SPIN, IDC_NAME_DECIMALS};
// The period list's presets and the net.
inline constexpr std::array<UINT, 10> kNetControls = {IDC_MA_START_LABEL, IDC_MA_END_LABEL, IDC_MA_STEP_LABEL,
                                                      IDC_MA_START,       IDC_MA_END,       IDC_MA_STEP,
                                                      IDC_MA_START_SPIN,  IDC_MA_END_SPIN,  IDC_MA_STEP_SPIN,
                                                      IDC_MA_RENEW};
inline constexpr std::array<UINT, 8> kLineControls = {IDC_LINE_COLOUR_LABEL, IDC_LINE_STYLE_LABEL, IDC_LINE_WEIGHT_LABEL,
                                                      IDC_DRAW_TYPE_LABEL,   IDC_LINE_COLOUR,      IDC_LINE_STYLE,
                                                      IDC_LINE_WEIGHT,       IDC_DRAW_TYPE};
inline constexpr std::array<UINT, 12> kBasePane = {IDC_BASE_LIST,  IDC_BASE_COLOUR, IDC_BASE_STYLE,  IDC_BASE_WEIGHT,
                                                   IDC_BASE_VALUE, IDC_BASE_CALC,   IDC_BASE_LINE,   IDC_BASE_UPPER,
                                                   IDC_BASE_LOWER, IDC_BASE_ADD,    IDC_BASE_DELETE, IDC_BASE_DELETE_ALL};
inline constexpr std::array<UINT, 3> kBaseRadios = {IDC_BASE_LINE, IDC_BASE_UPPER, IDC_BASE_LOWER};

} // namespace mini_indicate
