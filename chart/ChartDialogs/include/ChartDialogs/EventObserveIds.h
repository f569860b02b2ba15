#pragma once

#include "platform/WinTypes.h"

// The controls of the event rule dialog "이벤트 설정" (CEventObserveDlg). Buttons are
// QPushButton, combo boxes QComboBox, the rule list a CColorListCtrl with check boxes, the
// line lists CReportListCtrl, the object tree (made at run time) a CTreeListCtrl.
namespace event_observe {

constexpr UINT IDD_EVENT_OBSERVE_DLG = 17071;

constexpr UINT IDC_OBS_TREE = 1001;
constexpr UINT IDC_OBS_CHART_FRAME = 29010; // the chart frames; position = chart index
constexpr UINT IDC_OBS_LIST_NAME = 1010;    // "현재이벤트설정", "<Sys>..." and "<User>..." lists
constexpr UINT IDC_OBS_NEW_NAME = 25180;    // a new list's name, over the list-name combo
constexpr UINT IDC_OBS_ADD = 1004;          // "추가"
constexpr UINT IDC_OBS_CANCEL = 1007;       // "취소"
constexpr UINT IDC_OBS_SAVE = 1002;         // "저장"
constexpr UINT IDC_OBS_DELETE = 1006;       // "삭제"
constexpr UINT IDC_OBS_ALL = 1008;          // "전체차트적용"
constexpr UINT IDC_OBS_ALL_DELETE = 1009;   // "전체차트지움"
constexpr UINT IDC_OBS_ORDER = 25084;       // the action when the ticked rules occur

// "로직이벤트": the chosen object's events, what they compare with, its lines and a value.
constexpr UINT IDC_OBS_LOGIC_EVENT = 29011;
constexpr UINT IDC_OBS_VALUE_TYPE = 25089;
constexpr UINT IDC_OBS_VALUE_TYPE_LABEL = 25255;
constexpr UINT IDC_OBS_LINE_A = 29159;
constexpr UINT IDC_OBS_LINE_A_LABEL = 25254;
constexpr UINT IDC_OBS_LINE_B = 29160;
constexpr UINT IDC_OBS_LINE_B_LABEL = 25256;
constexpr UINT IDC_OBS_LOGIC_VALUE = 29113;
constexpr UINT IDC_OBS_LOGIC_VALUE_LABEL = 25252;
constexpr UINT IDC_OBS_FORMULA = 1003; // "수식보기": no action, hidden
constexpr UINT IDC_OBS_LOGIC_IN = 1129;

// "공통이벤트": the price events 26-71 and their value, or hour and minutes.
constexpr UINT IDC_OBS_COMMON_EVENT = 29012;
constexpr UINT IDC_OBS_COMMON_VALUE = 29114;
constexpr UINT IDC_OBS_COMMON_VALUE_LABEL = 25258;
constexpr UINT IDC_OBS_COMMON_MINUTE = 29115;
constexpr UINT IDC_OBS_COMMON_MINUTE_LABEL = 25259;
constexpr UINT IDC_OBS_COMMON_IN = 1130;

// "등록된 이벤트 목록": the chart's rules.
constexpr UINT IDC_OBS_RULES = 1206;
constexpr UINT IDC_OBS_OUT = 1013;     // "<"
constexpr UINT IDC_OBS_OUT_ALL = 1014; // "<<"

constexpr UINT IDC_OBS_APPLY = 1190; // "확인"
constexpr UINT IDC_OBS_EXIT = 1189;  // "닫기"
constexpr UINT IDC_OBS_LINK = 1131;  // the web page

} // namespace event_observe
