#pragma once

#include "platform/WinTypes.h"

// The controls of the chart composition page "차트 구성/데이터 설정" (template 25608). The page
// finds each by GetDlgItem(id): the tree is a QTreeWidget, the two check lists and the base-
// line list COddColorListCtrl, the combo boxes QComboBox (the pen pickers CLineStyleComboBox
// and CLineThickComboBox, the draw types CDrawTypeComboBox), the colour buttons
// CColourPicker, the spin CNumberSpinCtrl, the fields QLineEdit, the checks QCheckBox and
// the radios QRadioButton.
namespace composition_page {

// The page's template (and page id).
constexpr UINT IDD_COMPOSITION_PAGE = 25608;

// The panes and their objects, and the buttons that change them.
constexpr UINT IDC_OBJECT_TREE = 29009;
constexpr UINT IDC_OBJECT_NAME = 25391;      // "이름"
constexpr UINT IDC_NEW_OBJECT = 29169;       // "새지표"
constexpr UINT IDC_OBJECT_KIND = 7002;       // "User", "Price", "Overlap", "Volume"
constexpr UINT IDC_ADD_EXISTING = 1013;      // "<기존영역추가"
constexpr UINT IDC_ADD_NEW_PANE = 1014;      // "<새영역추가"
constexpr UINT IDC_DELETE_OBJECT = 1129;     // ">삭제"
constexpr UINT IDC_SAVE_CHANGE = 1015;       // "<변경저장"
constexpr UINT IDC_COPY_OBJECT = 1130;       // "<>복사"

// The editor of the current object.
constexpr UINT IDC_SHOW_NAME = 25065;        // "이름"
constexpr UINT IDC_TITLE_FORM = 1042;
constexpr UINT IDC_DECIMALS = 25059;
constexpr UINT IDC_DECIMALS_SPIN = 25063;
constexpr UINT IDC_DEFAULT_DECIMALS = 1199;  // "기본소수점"
constexpr UINT IDC_LINE_COLOUR = 25056;
constexpr UINT IDC_LINE_STYLE = 25053;
constexpr UINT IDC_LINE_WIDTH = 25049;
constexpr UINT IDC_DRAW_TYPE = 17106;
constexpr UINT IDC_LAST_PRICE = 1158;        // "최종가표시"
// The options of the draw type: the label ("색상" or "형식"), the fills of types 1 and 4,
// "비움" of type 2, the marker of type 3, the two colours and the two bases.
constexpr UINT IDC_OPTION_LABEL = 29119;
constexpr UINT IDC_CANDLE_FILL = 25086;      // "채움", draw type 1
constexpr UINT IDC_AREA_FILL = 25088;        // "채움", draw type 4
constexpr UINT IDC_BAR_EMPTY = 25089;        // "비움", draw type 2
constexpr UINT IDC_MARKER_SHAPE = 17273;     // "○", "□", "Χ", "┼", "◇"
constexpr UINT IDC_FIRST_COLOUR = 25371;
constexpr UINT IDC_SECOND_COLOUR = 25087;
constexpr UINT IDC_BAR_BASE = 1156;          // the base of draw type 2
constexpr UINT IDC_CANDLE_BASE = 1157;       // the base of draw type 1

// The base lines of the current object.
constexpr UINT IDC_BASE_LIST = 17137;        // column "Name"
constexpr UINT IDC_BASE_LINE = 17025;        // "선"
constexpr UINT IDC_BASE_OVERBOUGHT = 17026;  // "과열"
constexpr UINT IDC_BASE_OVERSOLD = 17027;    // "침체"
constexpr UINT IDC_BASE_VALUE = 17034;       // "값"
constexpr UINT IDC_BASE_COLOUR = 17136;
constexpr UINT IDC_BASE_STYLE = 25084;
constexpr UINT IDC_BASE_WIDTH = 17040;
constexpr UINT IDC_BASE_ADD = 17041;         // "◀"
constexpr UINT IDC_BASE_REMOVE = 17063;      // "▶"
constexpr UINT IDC_BASE_CLEAR = 17064;       // "모두삭제"

// The data binding of the current object.
constexpr UINT IDC_DATA_LIST = 17070;        // column "이름"
constexpr UINT IDC_BINDING_ITEM = 7003;      // "이름:TRName.Fileld"
constexpr UINT IDC_INPUT_TYPE = 7001;        // "DateTime", "Date", "Time", "String"
constexpr UINT IDC_DATA_INPUT = 29172;       // "◁ 데이터입력"
constexpr UINT IDC_DSO_NAME = 7019;          // outside the page area; only emptied
constexpr UINT IDC_AUTO_NAME = 7028;

// The chart's disabled events and its other settings.
constexpr UINT IDC_EVENT_LIST = 17071;       // column "이름"
constexpr UINT IDC_MAX_DATA_COUNT = 29171;   // "최대데이터수"
constexpr UINT IDC_TOP_QUERY_AREA = 17119;   // "상단 기본 조회 영역 보기"
constexpr UINT IDC_TOP_CODE_COMBO = 17141;   // "코드콤보"
constexpr UINT IDC_TOP_DAY = 17123;          // "일"
constexpr UINT IDC_TOP_WEEK = 17139;         // "주"
constexpr UINT IDC_TOP_MONTH = 17126;        // "월"
constexpr UINT IDC_TOP_YEAR = 29161;         // "년"
constexpr UINT IDC_TOP_MINUTE = 29162;       // "분"
constexpr UINT IDC_TOP_SECOND = 29163;       // "초"
constexpr UINT IDC_TOP_TICK = 29164;         // "틱"
constexpr UINT IDC_TOP_PERIOD_COMBO = 29165; // "주기콤보"
constexpr UINT IDC_TOP_COUNT_SET = 29166;    // "갯수설정"
constexpr UINT IDC_TOP_OVERLAP = 29167;      // "영역중첩"
constexpr UINT IDC_TOP_PROPERTY = 29168;     // "속성설정"
constexpr UINT IDC_BOTTOM_DATA_BUTTON = 17115; // "하단 영역 추가데이터 버튼"

// The work chart, a child of the page.
constexpr UINT IDC_WORK_CHART = 1000;

} // namespace composition_page
