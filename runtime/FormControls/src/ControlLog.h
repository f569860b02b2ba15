/*
 * Names the log source of each control class as a constant, so that the files of one class log
 * under the same text; inline constexpr lets several source files include the header without
 * clashing definitions.
 */
#pragma once

// The log sources of the controls of this library, shared by the files of each class.
inline constexpr const char* kCtrlBaseLogSource = "CtrlBase";
// The text can differ from the constant's name, as here, so search a log for the quoted text.
inline constexpr const char* kBindableLogSource = "CtrlBindableBase";
inline constexpr const char* kEditLogSource = "StdEditCtrl";
inline constexpr const char* kButtonLogSource = "StdButtonCtrl";
inline constexpr const char* kPushBtnLogSource = "PushBtnCtrl";
inline constexpr const char* kCheckBoxLogSource = "StdCheckBoxCtrl";
inline constexpr const char* kRadioButtonLogSource = "StdRadioButtonCtrl";
inline constexpr const char* kColorPickerLogSource = "StdColorPickerCtrl";
inline constexpr const char* kComboLogSource = "StdComboCtrl";
inline constexpr const char* kSimplePrintLogSource = "StdSimplePrint";
inline constexpr const char* kMaskEditLogSource = "StdMaskEditCtrl";
inline constexpr const char* kDateTimeLogSource = "StdDateTimeCtrl";
inline constexpr const char* kMarqueeLogSource = "StdMarqueeCtrl";
inline constexpr const char* kImageLogSource = "StdImageCtrl";
inline constexpr const char* kProgressLogSource = "StdProgressCtrl";
inline constexpr const char* kSliderLogSource = "StdSliderCtrl";
inline constexpr const char* kTimerLogSource = "StdTimerCtrl";
// The three web controls log under three separate texts; a log filter set to one of them does not
// show the other two.
inline constexpr const char* kWebBrowserLogSource = "WebBrowser";
inline constexpr const char* kNewWebLogSource = "StdNewWebCtrl";
inline constexpr const char* kWebLogSource = "StdWebCtrl";
inline constexpr const char* kMenuBarLogSource = "StdMenuBarCtrl";
inline constexpr const char* kTreeLogSource = "StdTreeCtrl";
