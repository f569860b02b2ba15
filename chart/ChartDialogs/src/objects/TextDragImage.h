#pragma once

#include <QFont>
#include <QPixmap>
#include <QString>

namespace chart_dialogs {

// The picture a dragged item of the objects page shows: its text in white on black, on one
// line, 2 pixels inside a bitmap 4 pixels wider and higher than the text.
QPixmap TextDragImage(const QFont& font, const QString& text);

} // namespace chart_dialogs
