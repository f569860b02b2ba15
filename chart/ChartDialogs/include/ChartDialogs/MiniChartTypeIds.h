#pragma once

#include "ChartDialogs/ConfigSubChartTypeIds.h"

#include "platform/WinTypes.h"

// The templates and control ids of the mini chart's chart type dialog and its data binding
// dialog. The price controls keep the numbers (and the names) they have on the chart type
// page; the other names carry the dialogs' own prefix.
namespace mini_type_ids {

constexpr UINT IDD_CONFIG_MINI_CHART_TYPE = 28517;
constexpr UINT IDD_CONFIG_MINI_CHART_BIND = 29258;

// The price controls, as on the chart type page.
using chart_type_page::IDC_BASIS_CLOSE;
using chart_type_page::IDC_BASIS_OPEN;
using chart_type_page::IDC_DATA_TYPE;
using chart_type_page::IDC_DN_FILL;
using chart_type_page::IDC_DN_IN;
using chart_type_page::IDC_DN_OUT;
using chart_type_page::IDC_DNUP_FILL;
using chart_type_page::IDC_DNUP_IN;
using chart_type_page::IDC_DNUP_OUT;
using chart_type_page::IDC_GRADATION;
using chart_type_page::IDC_HC_RATIO;
using chart_type_page::IDC_KIND_TREE;
using chart_type_page::IDC_LC_RATIO;
using chart_type_page::IDC_LH_RATIO;
using chart_type_page::IDC_LINE_COLOUR;
using chart_type_page::IDC_LINE_STYLE;
using chart_type_page::IDC_LINE_WEIGHT;
using chart_type_page::IDC_OFF_FILL;
using chart_type_page::IDC_OFF_IN;
using chart_type_page::IDC_OFF_OUT;
using chart_type_page::IDC_UNCHANGED_COLOUR;
using chart_type_page::IDC_UNCHANGED_LABEL;
using chart_type_page::IDC_UNCHANGED_MODE;
using chart_type_page::IDC_UP_FILL;
using chart_type_page::IDC_UP_IN;
using chart_type_page::IDC_UP_OUT;
using chart_type_page::IDC_UPDN_FILL;
using chart_type_page::IDC_UPDN_IN;
using chart_type_page::IDC_UPDN_OUT;

// The volume-at-price bands: their count (edit and spin) and scale.
constexpr UINT IDC_MT_BAND_LABEL = 29145;      // the chart type dialog's "매물대 표시수"
constexpr UINT IDC_MB_BAND_LABEL = 25261;      // the data binding dialog's
constexpr UINT IDC_MT_BAND_SIZE = 1119;
constexpr UINT IDC_MT_BAND_SPIN = 1120;
constexpr UINT IDC_MT_MAX_BAND = 1145;
constexpr UINT IDC_MT_HIDDEN_FRAME = 25163;

constexpr UINT IDC_MT_APPLY = 1019;
constexpr UINT IDC_MT_OK = 1018;
constexpr UINT IDC_MT_CANCEL = 1021;

// The data binding dialog: the row labels of the price panel.
constexpr UINT IDC_MB_UP_LABEL = 25252;
constexpr UINT IDC_MB_UPDN_LABEL = 25254;
constexpr UINT IDC_MB_DNUP_LABEL = 25256;
constexpr UINT IDC_MB_DN_LABEL = 25258;
constexpr UINT IDC_MB_OFF_LABEL = 25259;
constexpr UINT IDC_MB_LINE_LABEL = 25260;

// The indicator panel.
constexpr UINT IDC_MB_INDICA_GROUP = 29132;    // "지표설정"
constexpr UINT IDC_MB_SHOW_TITLE = 25065;      // "이름"
constexpr UINT IDC_MB_DEFAULT_DECIMAL = 1199;  // "기본소수점"
constexpr UINT IDC_MB_DECIMAL = 25059;
constexpr UINT IDC_MB_DECIMAL_SPIN = 25063;
constexpr UINT IDC_MB_TITLE_DISPLAY = 1042;
constexpr UINT IDC_MB_LINE_COLOUR = 25056;
constexpr UINT IDC_MB_LINE_STYLE = 25053;
constexpr UINT IDC_MB_LINE_WEIGHT = 25049;
constexpr UINT IDC_MB_DRAW_TYPE = 17106;
constexpr UINT IDC_MB_COLOUR_LABEL = 29133;    // "색상"
constexpr UINT IDC_MB_STYLE_LABEL = 29134;     // "유형"
constexpr UINT IDC_MB_WEIGHT_LABEL = 29135;    // "굵기"
constexpr UINT IDC_MB_DRAW_LABEL = 29136;      // "표현"
constexpr UINT IDC_MB_OPTION_LABEL = 29119;    // "색상" or "형식"
constexpr UINT IDC_MB_BAR_FILL = 25086;        // "채움" of draw type 1
constexpr UINT IDC_MB_AREA_FILL = 25088;       // "채움" of draw type 4
constexpr UINT IDC_MB_UP_COLOUR = 25371;
constexpr UINT IDC_MB_DOWN_COLOUR = 25087;
constexpr UINT IDC_MB_MARK_FORM = 17273;
constexpr UINT IDC_MB_OSC_BASE = 1156;
constexpr UINT IDC_MB_BAR_BASE = 1157;
constexpr UINT IDC_MB_APPLY_OBJECT = 1015;     // "<변경저장", hidden
constexpr UINT IDC_MB_PREVIEW = 1000;

} // namespace mini_type_ids
