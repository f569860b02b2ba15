#pragma once

// The log sources of the controls of this library, shared by the files of each class.
inline constexpr const char* kCtrlBaseLogSource = "CtrlBase";
inline constexpr const char* kBindableLogSource = "CtrlBindableBase";
inline constexpr const char* kEditLogSource = "StdEditCtrl";
inline constexpr const char* kButtonLogSource = "StdButtonCtrl";

inline constexpr const char* kPushBtnLogSource = "PushBtnCtrl";
inline constexpr const char* kCheckBoxLogSource = "StdCheckBoxCtrl";
inline constexpr const char* kRadioButtonLogSource = "StdRadioButtonCtrl";
inline constexpr const char* kColorPickerLogSource = "StdColorPickerCtrl";
inline constexpr const char* kComboLogSource = "StdComboCtrl";
inline constexpr const char* kSimplePrintLogSource = "StdSimplePrint";

// Masked edit and date picker
inline constexpr const char* kMaskEditLogSource = "StdMaskEditCtrl";
inline constexpr const char* kDateTimeLogSource = "StdDateTimeCtrl";

// Menu bar and tree
inline constexpr const char* kMenuBarLogSource = "StdMenuBarCtrl";
inline constexpr const char* kTreeLogSource = "StdTreeCtrl";
