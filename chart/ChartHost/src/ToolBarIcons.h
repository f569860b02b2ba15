#pragma once

// The pictures of the chart tool strips' buttons, drawn in code as 16 x 16 line icons: one
// per drawing tool (0-69), per function tool (100-155) and for the two paging arrows
// (kNextArrowId, kPrevArrowId), and the faces of the bar's own buttons by their bitmap numbers
// (kTrendStripFace .. kWizardFace). The pressed picture is the same drawing on a pressed face.

#include "platform/Export.h"

#include <QIcon>
#include <QPixmap>

class QPainter;

namespace tool_strip {

constexpr int kIconSize = 16;
// The strip switch's face for the trend-line, function and user strips, and the wizard's.
constexpr int kTrendStripFace = 28478;
constexpr int kFuncStripFace = 28479;
constexpr int kUserStripFace = 28480;
constexpr int kWizardFace = 28481;

// Whether a picture is drawn for that tool (or arrow id, or bar face).
KAVRA_EXPORT bool HasToolPicture(int tool);
// The picture at that device pixel ratio (a 16 x 16 logical pixmap); null when none.
KAVRA_EXPORT QPixmap ToolPicture(int tool, bool pressed, qreal devicePixelRatio = 1.0);
// The picture at ratios 1 and 2, so the button stays sharp on high-density screens.
KAVRA_EXPORT QIcon ToolIcon(int tool, bool pressed);

} // namespace tool_strip
