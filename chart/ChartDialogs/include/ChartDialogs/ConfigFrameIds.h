#pragma once

#include "platform/WinTypes.h"

// The templates of the chart configuration frame, its two inner dialogs and its pages, and
// the controls the frame's code addresses.
constexpr UINT IDD_CONFIG_MAIN_FRAME = 28505;
constexpr UINT IDD_CONFIG_MAIN = 25404;
constexpr UINT IDD_CONFIG_SOLO = 28506;

// The pages, in the order the frame saves them and collects their after-edit kinds.
constexpr UINT IDD_CONFIG_PAGE_SCREEN = 25600;
constexpr UINT IDD_CONFIG_PAGE_FUNCTION = 25601;
constexpr UINT IDD_CONFIG_PAGE_REGION = 25602;
constexpr UINT IDD_CONFIG_PAGE_XY = 25603;
constexpr UINT IDD_CONFIG_PAGE_TYPE = 25604;
constexpr UINT IDD_CONFIG_PAGE_OBJECTS = 25606;
constexpr UINT IDD_CONFIG_PAGE_BASELINE = 25607;
constexpr UINT IDD_CONFIG_PAGE_COMPOSITION = 25608;
constexpr UINT IDD_CONFIG_PAGE_FIRST = IDD_CONFIG_PAGE_SCREEN;
constexpr UINT IDD_CONFIG_PAGE_LAST = IDD_CONFIG_PAGE_COMPOSITION;

// Controls of the main dialog (and, where the solo dialog has them, of the solo dialog).
constexpr UINT IDC_CONFIG_PAGE_AREA = 25154;  // where the main dialog's pages lie
constexpr UINT IDC_CONFIG_SOLO_AREA = 29203;  // where the solo dialog's page lies
constexpr UINT IDC_CONFIG_TAB = 25233;
constexpr UINT IDC_CONFIG_PREVIEW_AREA = 25417;
constexpr UINT IDC_CONFIG_PREVIEW = 1000;     // the preview's own control id
constexpr UINT IDC_CONFIG_OK = 1018;          // "확인"
constexpr UINT IDC_CONFIG_APPLY = 1019;       // "적용"
constexpr UINT IDC_CONFIG_CLOSE = 1021;       // "종료"
constexpr UINT IDC_CONFIG_RESET = 1030;       // "설정초기화"
constexpr UINT IDC_CONFIG_CHART_COMBO = 29010;
constexpr UINT IDC_CONFIG_EACH_PERIOD = 29011; // "주기별 별도 저장"
constexpr UINT IDC_CONFIG_ALL_FRAME = 29012;   // "현재 화면의 복수차트 모두 적용"
// The hidden page buttons of the main dialog's template.
constexpr UINT IDC_CONFIG_BTN_SCREEN = 1020;
constexpr UINT IDC_CONFIG_BTN_FUNCTION = 1022;
constexpr UINT IDC_CONFIG_BTN_REGION = 1023;
constexpr UINT IDC_CONFIG_BTN_TYPE = 1024;
constexpr UINT IDC_CONFIG_BTN_XY = 1025;
constexpr UINT IDC_CONFIG_BTN_OBJECTS = 1026;
constexpr UINT IDC_CONFIG_BTN_BASELINE = 1027;
constexpr UINT IDC_CONFIG_BTN_FILES = 1028;
constexpr UINT IDC_CONFIG_BTN_COMPOSITION = 1029;
