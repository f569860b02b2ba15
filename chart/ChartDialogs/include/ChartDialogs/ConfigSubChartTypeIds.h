#pragma once

#include "platform/WinTypes.h"

// The template of the chart type page "차트유형", its controls, and the panes it shows.
namespace chart_type_page {

constexpr UINT IDD_CONFIG_SUB_CHART_TYPE = 25604;

// The panes, each its own dialog: comparison, market profile, point and figure,
// counter-clockwise curve, the other special charts.
constexpr UINT IDD_CHART_TYPE_COMP = 25121;
constexpr UINT IDD_CHART_TYPE_MP = 25234;
constexpr UINT IDD_CHART_TYPE_PNF = 25235;
constexpr UINT IDD_CHART_TYPE_RT = 25250;
constexpr UINT IDD_CHART_TYPE_ETC = 25251;
// The window the panes lie in, made over the pane area.
constexpr UINT IDD_CHART_TYPE_PANE_AREA = 25163;

constexpr UINT IDC_KIND_TREE = 29009;
constexpr UINT IDC_PANE_GROUP = 25254;  // "세부속성"
constexpr UINT IDC_PANE_AREA = 25163;   // hidden; its rectangle places the panes
constexpr UINT IDC_GRAPH_NOTE = 29292;  // hidden unless a graph binding of design mode

// Colour buttons, by the key of their field in "PriceProperty.inf".
constexpr UINT IDC_UP_OUT = 1096;
constexpr UINT IDC_UP_IN = 1097;
constexpr UINT IDC_UPDN_OUT = 1105;
constexpr UINT IDC_UPDN_IN = 1106;
constexpr UINT IDC_DNUP_OUT = 1107;
constexpr UINT IDC_DNUP_IN = 1109;
constexpr UINT IDC_DN_OUT = 1098;
constexpr UINT IDC_DN_IN = 1100;
constexpr UINT IDC_OFF_OUT = 1102;
constexpr UINT IDC_OFF_IN = 1104;
constexpr UINT IDC_LINE_COLOUR = 1112;
constexpr UINT IDC_UNCHANGED_COLOUR = 1101;

// Fill checks "채우기".
constexpr UINT IDC_UP_FILL = 1090;
constexpr UINT IDC_UPDN_FILL = 1091;
constexpr UINT IDC_DNUP_FILL = 1108;
constexpr UINT IDC_DN_FILL = 1099;
constexpr UINT IDC_OFF_FILL = 1103;

constexpr UINT IDC_LINE_STYLE = 1114;
constexpr UINT IDC_LINE_WEIGHT = 1116;
constexpr UINT IDC_GRADATION = 1110;       // "봉 입체효과"
constexpr UINT IDC_DATA_TYPE = 1117;       // hidden, with its label "데이터구성"
constexpr UINT IDC_UNCHANGED_LABEL = 25253;
constexpr UINT IDC_UNCHANGED_MODE = 29112; // "전봉색상", "전값대비", "보합색"
constexpr UINT IDC_BASIS_OPEN = 1113;      // "시가기준"
constexpr UINT IDC_BASIS_CLOSE = 1115;     // "종가기준"

// "기타화면설정".
constexpr UINT IDC_LH_RATIO = 1089;
constexpr UINT IDC_LC_RATIO = 1093;
constexpr UINT IDC_HC_RATIO = 1111;
constexpr UINT IDC_MA_BOX = 1118;
constexpr UINT IDC_MULTI_PERIOD = 1119;
constexpr UINT IDC_RATIO_CHART = 29175;
constexpr UINT IDC_RATIO_CHART_BASIS = 29174;

} // namespace chart_type_page
