#pragma once

#include "platform/WinTypes.h"

// The controls of the trend-line manager "추세선 관리 마법사" (CAnalysisManagerDlg): the
// market a QComboBox, the search a QLineEdit, the sets a COddColorListCtrl, the buttons
// QPushButton.
namespace analysis_manager {

constexpr UINT IDD_ANALYSIS_MANAGER_DLG = 25403;

constexpr UINT IDC_MANAGER_MARKET = 29010;
constexpr UINT IDC_MANAGER_SEARCH = 25180;     // "코드/명 찾기"
constexpr UINT IDC_MANAGER_DELETE_ALL = 25182; // "현재시장 전체삭제"
constexpr UINT IDC_MANAGER_LIST = 5042;
constexpr UINT IDC_MANAGER_SAVE = 25183;       // "현재화면추세선저장"
constexpr UINT IDC_MANAGER_DELETE = 25181;     // "삭제"
constexpr UINT IDC_MANAGER_APPLY = 25174;      // "적용"
constexpr UINT IDC_MANAGER_OK = 25173;         // "확인"
constexpr UINT IDC_MANAGER_CLOSE = 25175;      // "종료"

} // namespace analysis_manager
