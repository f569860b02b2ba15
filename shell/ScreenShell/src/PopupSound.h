#pragma once

#include <QString>

// Plays a wave file asynchronously (a path in the installation's form, "\" separators
// allowed); silent where the terminal has no sound support or no audio device.
void PlayPopupSound(const QString& path);
