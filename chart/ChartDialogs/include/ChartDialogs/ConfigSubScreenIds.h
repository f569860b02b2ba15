#pragma once

#include "platform/WinTypes.h"

// The template of the page "화면표시" (the page's id) and its controls.
namespace screen_page {

constexpr UINT IDD_CONFIG_SUB_SCREEN = 25600;

// 가격표시방법
constexpr UINT IDC_SHOW_CURRENT_PRICE = 1129;   // "현재가표시"
constexpr UINT IDC_SHOW_CHANGE_RATE = 1137;     // "등락률"
constexpr UINT IDC_SHOW_PREV_DIFF = 1139;       // "전일대비"
constexpr UINT IDC_PREV_CLOSE_BASE = 1131;      // "전일종가대비계산": checked = the field off
constexpr UINT IDC_LAST_PRICE_3D = 26000;       // "최종가 입체 효과"
constexpr UINT IDC_SCROLL_POS_VALUE = 1132;     // "스크롤위치 수치표현"
// 최고/저가표시
constexpr UINT IDC_SHOW_HIGH_LOW = 1084;        // "최고/최저가 표시"
constexpr UINT IDC_HIGH_LOW_LINES = 1085;       // "최고/최저가 선긋기"
constexpr UINT IDC_LIMIT_AREA = 1088;           // "상/하한가 영역 표시", never enabled
// 라인차트 효과설정: the radios in the order of the effect type + 1
constexpr UINT IDC_EFFECT_NONE = 25030;
constexpr UINT IDC_EFFECT_GLOW = 25036;
constexpr UINT IDC_EFFECT_SHADOW = 25044;
constexpr UINT IDC_EFFECT_STROKE = 25045;
constexpr UINT IDC_EFFECT_COLOUR = 17076;       // the effect's colour picker
// 지표정보
constexpr UINT IDC_SHOW_PRICE_TITLE = 1124;     // "가격 차트 타이틀 보기"
constexpr UINT IDC_TITLE_CODE_NAME = 25145;     // "종목명"
constexpr UINT IDC_TITLE_PERIOD = 25151;        // "주기값"
constexpr UINT IDC_TITLE_SHOWN = 25589;         // "타이틀 표시"
// The title radios in the order of the title display kind (0..4).
constexpr UINT IDC_TITLE_ONLY = 26001;
constexpr UINT IDC_TITLE_VARIABLES = 26002;
constexpr UINT IDC_TITLE_VALUES = 26003;
constexpr UINT IDC_TITLE_VARIABLES_VALUES = 26004;
constexpr UINT IDC_VALUES_ONLY = 26005;
constexpr UINT IDC_VARIABLES_ONLY = 26006;      // in the template, never shown
// "수치 표시 방식": the radios in the order of the value display kind (0..4).
constexpr UINT IDC_VALUE_MOUSE_REAL = 25582;
constexpr UINT IDC_VALUE_MOUSE = 25583;
constexpr UINT IDC_VALUE_REAL = 25585;
constexpr UINT IDC_VALUE_MOUSE_REAL_TITLE = 25586;
constexpr UINT IDC_VALUE_AUTO_TITLE = 25587;
// "연속 타이틀 표시 방법": the radios in the order of the title line mode (0..2).
constexpr UINT IDC_TITLE_LINES_AUTO = 25581;
constexpr UINT IDC_TITLE_LINES_MANY = 25584;
constexpr UINT IDC_TITLE_LINES_ONE = 25588;
// 가격보정: the chart's data options
constexpr UINT IDC_ADJUSTED_PRICE = 1015;       // "수정주가(국내연결-일/주/월/분)"
constexpr UINT IDC_CONTINUOUS_FUTURES = 1016;   // "연결선물지수(일주월분)"
constexpr UINT IDC_GAP_ADJUST = 1017;           // "갭보정(분/틱)"
constexpr UINT IDC_NO_VOLUME_BARS = 1018;       // "체결량 없는 분봉 표시", out of sight, disabled
constexpr UINT IDC_EXPECTED_PRICE = 1130;       // "동시호가시 예상가 표시", hidden, disabled
// 스킨설정
constexpr UINT IDC_CHART_SKIN_LIST = 1010;      // "배경/글꼴"
constexpr UINT IDC_FRAME_SKIN_LIST = 1011;      // "프레임"
constexpr UINT IDC_SKIN_NAME = 25180;           // the name of a skin being added
constexpr UINT IDC_SKIN_SAVE = 25171;           // "저장"
constexpr UINT IDC_SKIN_DELETE = 25174;         // "삭제"
constexpr UINT IDC_SKIN_ADD = 25178;            // "추가"
constexpr UINT IDC_FRAME_APPLY = 25175;         // "적용"

} // namespace screen_page
