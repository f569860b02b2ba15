#pragma once

#include "platform/WinTypes.h"

// The dialog templates of ChartDialogs and their controls.
constexpr UINT IDD_MESSAGE_DLG = 1264;
constexpr UINT IDC_MESSAGE_LABEL = 25252;
constexpr UINT IDC_MESSAGE_STOP = 25015;
constexpr UINT IDD_STATUS_PROGRESS_DLG = 17073;
constexpr UINT IDC_PROGRESS_BAR = 17503;
constexpr UINT IDC_PROGRESS_COUNT = 17504;

// Style bits of the template controls.
constexpr DWORD SS_CENTER = 0x00000001;
constexpr DWORD SS_CENTERIMAGE = 0x00000200;
constexpr DWORD BS_PUSHBUTTON = 0x00000000;
constexpr DWORD BS_DEFPUSHBUTTON = 0x00000001;
constexpr DWORD BS_AUTOCHECKBOX = 0x00000003;
constexpr DWORD BS_AUTORADIOBUTTON = 0x00000009;
constexpr DWORD BS_GROUPBOX = 0x00000007;
constexpr DWORD BS_TYPEMASK = 0x0000000F;
constexpr DWORD BS_MULTILINE = 0x00002000;

// The hit-test answer outside every part of a window.
constexpr int HTNOWHERE = 0;
