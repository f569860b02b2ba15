#pragma once

#include "platform/WinTypes.h"

// The controls of the replay panel "차트 데이터 복기" (CDataRepeatDlg): the speed a
// QComboBox, the interval a QLineEdit taking digits, the buttons QPushButton.
namespace data_repeat {

constexpr UINT IDD_DATA_REPEAT_DLG = 17144;

constexpr UINT IDC_REPEAT_SPEED = 25075;    // "0.1초" ... "5초", "User"
constexpr UINT IDC_REPEAT_INTERVAL = 17069; // milliseconds, for "User"
constexpr UINT IDC_REPEAT_PLAY = 25058;     // "▶"
constexpr UINT IDC_REPEAT_PAUSE = 25062;    // "||"
constexpr UINT IDC_REPEAT_STOP = 25064;     // "■"
constexpr UINT IDC_REPEAT_CLOSE = 25046;    // "종료"

} // namespace data_repeat
