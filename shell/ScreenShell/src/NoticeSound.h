#pragma once

#include <QString>

// Plays a sound file of a notice without waiting for it; silent when the file is missing,
// the name is empty, or the machine has no audio output.
void PlayNoticeSound(const QString& file);
