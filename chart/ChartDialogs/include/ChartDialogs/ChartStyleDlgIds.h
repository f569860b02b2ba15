#pragma once

#include "platform/WinTypes.h"

// The controls of the chart style dialog "차트 스타일 설정" (CChartStyleDlg). The dialog
// finds each by GetDlgItem(id): the list is a CReportListCtrl with check boxes, the combo
// boxes QComboBox, the name a QLineEdit, the comment a QPlainTextEdit, the buttons
// QPushButton and the mode radios QRadioButton.
namespace chart_style {

constexpr UINT IDD_CHART_STYLE_DLG = 25089;

// The mode: the system's styles or the user's.
constexpr UINT IDC_STYLE_SYSTEM = 29286;
constexpr UINT IDC_STYLE_USER = 29287;

// The styles, one column "항목".
constexpr UINT IDC_STYLE_LIST = 17138;
constexpr UINT IDC_STYLE_NAME = 25135;
constexpr UINT IDC_STYLE_COMMENT = 25129;

constexpr UINT IDC_STYLE_ADD = 25131;    // "추가"
constexpr UINT IDC_STYLE_DELETE = 25133; // "삭제"
constexpr UINT IDC_STYLE_RENAME = 25137; // "새이름"
constexpr UINT IDC_STYLE_APPLY = 25018;  // "적용"
constexpr UINT IDC_STYLE_CLOSE = 25015;  // "종료"

// The group "차트생성연동스타일" (the style new charts of a market start with), kept
// hidden: the market (entries 0-8), the market's style ("None" first) and its buttons.
constexpr UINT IDC_STYLE_MARKET = 25139;
constexpr UINT IDC_STYLE_MARKET_STYLE = 25144;
constexpr UINT IDC_STYLE_MARKET_SELECT = 25148;
constexpr UINT IDC_STYLE_MARKET_DELETE = 25157;

} // namespace chart_style
