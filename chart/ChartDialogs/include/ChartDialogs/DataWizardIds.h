#pragma once

#include "platform/WinTypes.h"

// The controls of the data import wizard "데이터 관리 마법사" (CDataWizardDlg): the kinds
// radio buttons, the lists QComboBox, the preview a CReportListCtrl, the three lines of the
// file QLabel.
namespace data_wizard {

constexpr UINT IDD_DATA_WIZARD_DLG = 25087;

constexpr UINT IDC_WIZARD_BASIC = 1089;      // "기본(DTOHLC)"
constexpr UINT IDC_WIZARD_ALL = 1091;        // "전체"
constexpr UINT IDC_WIZARD_INDIVIDUAL = 1093; // "개별"
constexpr UINT IDC_WIZARD_OVERLAY = 1094;    // "중복"
constexpr UINT IDC_WIZARD_NAME = 25159;
constexpr UINT IDC_WIZARD_LINE1 = 25268;
constexpr UINT IDC_WIZARD_LINE2 = 25252;
constexpr UINT IDC_WIZARD_LINE3 = 25254;
constexpr UINT IDC_WIZARD_DELIMITER = 25147;
constexpr UINT IDC_WIZARD_USER_DELIMITER = 25153;
constexpr UINT IDC_WIZARD_PREVIEW = 25150;
constexpr UINT IDC_WIZARD_DATE_CHECK = 25162;
constexpr UINT IDC_WIZARD_DATE_FIELD = 25173;
constexpr UINT IDC_WIZARD_TIME_CHECK = 25170;
constexpr UINT IDC_WIZARD_TIME_FIELD = 25177;
constexpr UINT IDC_WIZARD_INPUT_FIELD = 25179;
constexpr UINT IDC_WIZARD_RECENT_ON_TOP = 25156; // "최근일이상단으로"
constexpr UINT IDC_WIZARD_OK = 25033;            // "확인"
constexpr UINT IDC_WIZARD_CLOSE = 25046;         // "종료"

} // namespace data_wizard
