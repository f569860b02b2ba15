#pragma once

#include "platform/WinTypes.h"

// The controls of the chart type page's panes, one namespace per pane: the panes are dialogs
// of their own and reuse ids for different controls.
namespace chart_type_pane {

// The comparison and cycle charts (dialog 25121).
namespace comp {
constexpr UINT IDC_GROUP = 25252;           // caption: the kind's name
constexpr UINT IDC_BASIS_RATE = 6236;       // "등락률비교"
constexpr UINT IDC_BASIS_RELATIVE = 6237;   // "상대비교"
constexpr UINT IDC_BASIS_CLOSE = 6238;      // "종가비교"
constexpr UINT IDC_START_WHOLE = 6239;      // "전체시작"
constexpr UINT IDC_START_SECTION = 6240;    // "구간시작"
constexpr UINT IDC_START_DATE = 6241;       // "지정"
constexpr UINT IDC_DATE_PICKER = 25023;     // the start day of daily and longer charts
constexpr UINT IDC_DATE_TEXT = 25005;       // the start date-time of intraday charts, read-only
constexpr UINT IDC_POS_LABEL = 25260;       // "X위치"
constexpr UINT IDC_POS_EDIT = 25013;        // hidden
constexpr UINT IDC_POS_SPIN = 25011;
constexpr UINT IDC_ZERO_LINE = 17115;       // "0선표시"
constexpr UINT IDC_DATE_LINE_EXT = 17119;   // "날짜선확장"
constexpr UINT IDC_CANDLE = 17124;          // "Candle차트"
constexpr UINT IDC_MARK_DATE_LINE = 25007;  // "날짜선"
constexpr UINT IDC_MARK_AT_VALUE = 25008;   // "해당값심볼"
constexpr UINT IDC_MARK_AT_BOTTOM = 25009;  // "차트바닥심볼"
constexpr UINT IDC_SYMBOL = 1029;
constexpr UINT IDC_COLOUR_LABEL = 25256;    // "색상"
constexpr UINT IDC_MARK_COLOUR = 29143;
constexpr UINT IDC_STYLE_LABEL = 25258;     // "유형"
constexpr UINT IDC_LINE_STYLE = 17087;
constexpr UINT IDC_WEIGHT_LABEL = 25259;    // "굵기"
constexpr UINT IDC_LINE_WEIGHT = 17094;
} // namespace comp

// The other special charts (dialog 25251).
namespace etc {
constexpr UINT IDC_GROUP = 25252;           // caption: the kind's name
constexpr UINT IDC_MAX_BAND = 1145;         // the largest band is 100, else all sum to 100
constexpr UINT IDC_VALUE_SHOW = 1146;       // "매물대 수치 표현"
constexpr UINT IDC_BAND_LABEL = 29145;      // "매물대 표시수"
constexpr UINT IDC_BAND_SIZE = 1106;
constexpr UINT IDC_BAND_SPIN = 1107;
constexpr UINT IDC_AUTO_BAND = 1105;        // " 자동매물", never shown
constexpr UINT IDC_AMOUNT = 1143;           // the ratio or step
constexpr UINT IDC_AMOUNT_LABEL = 25260;    // "비율"
constexpr UINT IDC_METHOD_LABEL = 25254;
constexpr UINT IDC_METHOD = 17273;          // value or ratio; symbol; lines
constexpr UINT IDC_KAGI = 29142;            // "카기차트"
constexpr UINT IDC_SWING = 29143;           // "스윙차트"
constexpr UINT IDC_PRESETS = 25117;
constexpr UINT IDC_KAGI_DRAWING = 25119;    // hidden
} // namespace etc

// Point and figure (dialog 25235).
namespace pnf {
constexpr UINT IDC_TITLE = 25261;           // "전환비율", one character a line
constexpr UINT IDC_PRESETS = 25117;
constexpr UINT IDC_BOX_SIZE_LABEL = 25262;  // "비율"
constexpr UINT IDC_BOX_SIZE = 1141;
constexpr UINT IDC_REVERSAL_LABEL = 25263;  // "칸수"
constexpr UINT IDC_REVERSAL = 1143;
constexpr UINT IDC_ANGLE_SQUARE = 25118;    // "상하정각유지", hidden
constexpr UINT IDC_SHOW_DATE = 25120;       // "날짜표시", hidden
} // namespace pnf

// The counter-clockwise curve (dialog 25250).
namespace rt {
constexpr UINT IDC_TITLE = 25261;           // "계산방식", one character a line
constexpr UINT IDC_METHODS = 25117;
constexpr UINT IDC_PERIOD = 1143;
} // namespace rt

// The market profile (dialog 25234).
namespace mp {
constexpr UINT IDC_AUTO_BAND = 1105;        // " 자동매물"
constexpr UINT IDC_BAND_SIZE = 1106;
constexpr UINT IDC_BAND_SPIN = 1107;
constexpr UINT IDC_TPO = 1109;              // "TPO표시"
constexpr UINT IDC_VALUE_BAND = 1111;       // "매물대표시"
constexpr UINT IDC_TIME_LABEL = 25254;      // "시간"
constexpr UINT IDC_TIME = 17274;            // "20분" ... "120분"
constexpr UINT IDC_START_END = 1113;        // "시가종가표시"
constexpr UINT IDC_TIME_RATIO = 1115;       // "시간대별매물비율표시"
constexpr UINT IDC_TPO_COLOUR = 1117;       // "TPO색상표시"
constexpr UINT IDC_TPO_LEFT = 1119;         // "TPO좌측표시"
constexpr UINT IDC_TICK_CHART = 1122;       // "가격차트중복표시"
} // namespace mp

} // namespace chart_type_pane
