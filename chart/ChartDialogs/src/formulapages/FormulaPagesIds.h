#pragma once

#include "platform/WinTypes.h"

// The controls of the strategy, signal, pattern, region and fill pages of the formula
// manager. The pages share the ids of the controls they have in common.
namespace formula_page_ids {

// Page templates.
inline constexpr UINT IDD_STRATEGY_PAGE = 25381;
inline constexpr UINT IDD_SIGNAL_PAGE = 25382;
inline constexpr UINT IDD_PATTERN_PAGE = 25383;
inline constexpr UINT IDD_REGION_PAGE = 25384;
inline constexpr UINT IDD_FILL_PAGE = 25385;

// Shared by the pages.
inline constexpr UINT IDC_EDIT_NAME = 25391;
inline constexpr UINT IDC_EDIT_PASSWORD = 25395;
inline constexpr UINT IDC_BUTTON_DESCRIPTION = 25397;
inline constexpr UINT IDC_EDIT_DESCRIPTION = 25411;
inline constexpr UINT IDC_LIST_VARIABLE = 17064;
inline constexpr UINT IDC_CHECK_TITLE = 25065;
inline constexpr UINT IDC_CHECK_NAME = 17105;
inline constexpr UINT IDC_COLOUR = 17077;
inline constexpr UINT IDC_COMBO_SHAPE = 17079;     // signal shape; pattern symbol; region draw type
inline constexpr UINT IDC_COMBO_POSITION = 17081;
inline constexpr UINT IDC_COMBO_LINE_STYLE = 25053;
inline constexpr UINT IDC_COMBO_LINE_THICK = 25049;
inline constexpr UINT IDC_COMBO_AREA = 25061;      // region and fill area style
inline constexpr UINT IDC_RADIO_FIRST = 25007;     // strategy entries 25007-25010; fill lines 25007-25008
inline constexpr UINT IDC_BUTTON_STORE_LINE = 25406;
inline constexpr UINT IDC_BUTTON_RESET_ENTRY = 25408;

// Strategy.
inline constexpr UINT IDC_STRATEGY_CHECK_LINES = 17098;
inline constexpr UINT IDC_STRATEGY_RISE_COLOUR = 17078;
inline constexpr UINT IDC_STRATEGY_FALL_COLOUR = 17096;
inline constexpr UINT IDC_STRATEGY_CHECK_PROFIT = 17097;
inline constexpr UINT IDC_STRATEGY_COMBO_REFERENCE = 1011;
inline constexpr UINT IDC_STRATEGY_GROUP = 29262;

// Signal.
inline constexpr UINT IDC_SIGNAL_GROUP = 29263;

// Pattern.
inline constexpr UINT IDC_PATTERN_COMBO_CLASS = 25393;
inline constexpr UINT IDC_PATTERN_COUNT_LABEL = 25252;
inline constexpr UINT IDC_PATTERN_EDIT_CANDLES = 25059;
inline constexpr UINT IDC_PATTERN_SPIN_CANDLES = 25063;
inline constexpr UINT IDC_PATTERN_EDIT_POINTS = 25060;
inline constexpr UINT IDC_PATTERN_SPIN_POINTS = 25064;
inline constexpr UINT IDC_PATTERN_FIRST_LABEL = 25254;
inline constexpr UINT IDC_PATTERN_SECOND_LABEL = 25256;
inline constexpr UINT IDC_PATTERN_RADIO_SHAPE = 17025;
inline constexpr UINT IDC_PATTERN_RADIO_FORMULA = 17026;
inline constexpr UINT IDC_PATTERN_RADIO_BOTH = 17027;
inline constexpr UINT IDC_PATTERN_CANDLES = 17528;
inline constexpr UINT IDC_PATTERN_POINTS = 17529;
inline constexpr UINT IDC_PATTERN_GROUP = 29273;

// Region and fill.
inline constexpr UINT IDC_REGION_GROUP = 29264;   // the fill page's line group has the same id
inline constexpr UINT IDC_FILL_CHECK_DECIMALS = 29270;
inline constexpr UINT IDC_FILL_EDIT_DECIMALS = 29271;
inline constexpr UINT IDC_FILL_SPIN_DECIMALS = 29272;
inline constexpr UINT IDC_FILL_COMBO_CLASS = 25394;

// The formula editors the pages make themselves.
inline constexpr UINT IDC_STRATEGY_EDITOR = 1003;
inline constexpr UINT IDC_SIGNAL_EDITOR = 1004;
inline constexpr UINT IDC_PATTERN_EDITOR = 1005;
inline constexpr UINT IDC_REGION_EDITOR = 1005;
inline constexpr UINT IDC_FILL_EDITOR = 1005;

} // namespace formula_page_ids
