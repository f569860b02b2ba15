#pragma once

#include "platform/WinGeometry.h"

#include <QFont>
#include <QString>

class CFontRes;
class CPrintInfo;
class CRealRect;
class QPainter;
class QWidget;

// Text drawing and report placement shared by the standard controls (button, label,
// edit): their texts may hold the two characters backslash and n as a line break, they
// draw through the skin painter, and they print on the page of their rectangle's bottom.
namespace formcontrols {

// The item a field binds to in the edit and the label.
inline const QString kTextField = QStringLiteral("TextField");
// What AutoFit adds to the width of the text of a button or a label.
constexpr int kFitExtra = 20;

// True when the text holds the two characters backslash and n.
bool HasLineBreakPair(const QString& text);

// The DrawText alignment of an Align property: 0 left, 1 centre, 2 right (others left).
int AlignTextFormat(int align);

// Draws the pieces of a text split at each backslash-n through the skin painter's
// transparent text, each with `format`, moving the rectangle's top down by `step` after
// each piece. Nothing without a skin painter.
void DrawTextPieces(QPainter* dc, CRect rect, const QString& text, int format, int step, int state);

// The height of the text as one line in the painter's font.
int TextHeight(QPainter* dc, const QString& text);

// The width a window's font gives the text as one line (0 without a window).
int TextWidthOn(const QWidget* window, const QString& text);

// The font a report prints with: the font's height in screen pixels times the scale
// (printer pixels per screen pixel), plus 0.001, truncated.
QFont ScaledPrintFont(const CFontRes& font, double scale);

// The index (from 0) of the page that holds the rectangle's rounded bottom; a page height
// of 0 or less puts everything on the first page.
int PageOfBottom(const CRealRect& rect, int pageHeight);

// The rectangle's place on its page: each edge times the scale, moved by the drawing
// area's origin and up by the pages before it (left = d.left + int(r.left * s),
// top = d.top + int(r.top * s - pageHeight * s * page), ...), r rounded half away.
CRect ReportTarget(const CRealRect& rect, const CRect& drawArea, int pageHeight, double scale, int page);

// ---- combo box (report page rule shared with the edit and the label)
// Whether a shown control whose print rectangle is `rect` prints now: on the page of its
// bottom, or on every page when all pages print. When it does, `target` is its place on
// that page (ReportTarget).
bool ReportTargetOnPage(const CRealRect& rect, const CPrintInfo* info, int pageHeight, double scale, int printAll,
                        CRect& target);

} // namespace formcontrols
