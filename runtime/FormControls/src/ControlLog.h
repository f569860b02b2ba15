#pragma once

// The log sources of the controls of this library, shared by the files of each class.
inline constexpr const char* kCtrlBaseLogSource = "CtrlBase";
inline constexpr const char* kBindableLogSource = "CtrlBindableBase";
inline constexpr const char* kEditLogSource = "StdEditCtrl";
inline constexpr const char* kButtonLogSource = "StdButtonCtrl";

// Push-button bar
inline constexpr const char* kPushBtnLogSource = "PushBtnCtrl";

// Masked edit and date picker
inline constexpr const char* kMaskEditLogSource = "StdMaskEditCtrl";
inline constexpr const char* kDateTimeLogSource = "StdDateTimeCtrl";
