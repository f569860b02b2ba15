#pragma once

#include "ChartDialogs/AxisFont.h"

#include <QString>
#include <QStringList>

class QComboBox;

// The font rows of the axis pages: a face list of the installed fonts, a style list of four
// weight and slant pairs and an editable size list. What a row shows is the stored font;
// what it cannot show (a face not installed, a pair not in the style list) stays as stored.
namespace chart_dialogs {

constexpr int kMinAxisFontSize = 1;
constexpr int kMaxAxisFontSize = 120;

// The faces of the installed families that write Latin text, sorted ignoring case, each once.
QStringList InstalledFontFaces();

// The style list's index of a weight and slant: "보통", "굵게", "기울임", "굵게기울임"; -1 for
// any other pair.
int FontStyleIndex(int weight, int italic);

// The first item that starts with text, ignoring case (as a list box's string search
// does); -1 for none or an empty text.
int FindItemPrefix(const QComboBox* combo, const QString& text);

// Fills the three lists of a row.
void FillFontRow(QComboBox* face, QComboBox* style, QComboBox* size);
// Shows a font: the face found by its name's prefix (nothing selected when none starts so),
// the style of the pair, the size's own item or else its number typed in.
void ShowFontRow(QComboBox* face, QComboBox* style, QComboBox* size, const AxisFont& font);
// Reads the style and the size into font (the face is chosen only in its list): a style
// that is not selected and a size that is not a number from 1 up leave the stored ones; a
// size is kept within kMinAxisFontSize..kMaxAxisFontSize.
void ReadFontRow(const QComboBox* style, const QComboBox* size, AxisFont& font);
// The size a size text gives, within the range; 0 when the text is not a number from 1 up.
int FontSizeOfText(const QString& text);
// The weight and slant of a style index into font; false (font unchanged) for no style.
bool ApplyFontStyle(int index, AxisFont& font);

} // namespace chart_dialogs
