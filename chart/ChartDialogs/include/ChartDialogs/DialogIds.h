#pragma once

#include "platform/WinTypes.h"

// The dialog templates of ChartDialogs and their controls.
constexpr UINT IDD_MESSAGE_DLG = 1264;
constexpr UINT IDC_MESSAGE_LABEL = 25252;
constexpr UINT IDC_MESSAGE_STOP = 25015;
constexpr UINT IDD_STATUS_PROGRESS_DLG = 17073;
constexpr UINT IDC_PROGRESS_BAR = 17503;
constexpr UINT IDC_PROGRESS_COUNT = 17504;
constexpr UINT IDD_ANALYSIS_ADJUST_DLG = 25092;
constexpr UINT IDC_ADJUST_LIST = 4016;
// The radios "선택", "시가", "종가", "고가", "저가", in the order of the stored index.
constexpr UINT IDC_ADJUST_SNAP_SELECT = 25172;
constexpr UINT IDC_ADJUST_SNAP_OPEN = 25186;
constexpr UINT IDC_ADJUST_SNAP_CLOSE = 25176;
constexpr UINT IDC_ADJUST_SNAP_HIGH = 25177;
constexpr UINT IDC_ADJUST_SNAP_LOW = 25178;

// The id of template controls nothing addresses (group boxes, fixed texts).
constexpr UINT IDC_STATIC = 0xFFFF;

// Style bits of the template controls.
constexpr DWORD SS_CENTER = 0x00000001;
constexpr DWORD SS_CENTERIMAGE = 0x00000200;
constexpr DWORD SS_SUNKEN = 0x00001000;
constexpr DWORD BS_PUSHBUTTON = 0x00000000;
constexpr DWORD BS_DEFPUSHBUTTON = 0x00000001;
constexpr DWORD BS_AUTOCHECKBOX = 0x00000003;
constexpr DWORD BS_AUTORADIOBUTTON = 0x00000009;
constexpr DWORD BS_GROUPBOX = 0x00000007;
constexpr DWORD BS_TYPEMASK = 0x0000000F;
constexpr DWORD BS_MULTILINE = 0x00002000;

// The hit-test answer outside every part of a window.
constexpr int HTNOWHERE = 0;
