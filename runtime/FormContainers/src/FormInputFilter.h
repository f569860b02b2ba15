#pragma once

#include "platform/WinTypes.h"

class QWidget;

// The input of a running form: keys, characters and mouse buttons of every widget inside
// the form window reach the form's pre-translation (and that of every form around it,
// innermost first) as window messages before the widget sees them, and the form window's
// focus changes reach the form.
namespace formcontainers {

// Virtual keys of the numeric keypad that the form's keys use.
inline constexpr UINT kVkMultiply = 0x6A;
inline constexpr UINT kVkDivide = 0x6F;

// Watches the form window and every widget that is or comes to be inside it.
void WatchFormInput(QWidget* formWindow);

} // namespace formcontainers
