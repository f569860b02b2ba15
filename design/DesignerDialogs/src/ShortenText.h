#pragma once

#include <QFontMetrics>
#include <QString>

// A text that fits `width` pixels with `offset` to spare: unchanged when it fits, else cut
// to at most 259 characters and then shortened from the end, with "..." appended, until it
// fits or one character is left. Each call works on its own copy.
QString ShortenText(const QFontMetrics& metrics, const QString& text, int width, int offset);
