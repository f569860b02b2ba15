#pragma once

#include "platform/GdiTypes.h"
#include "platform/WinGeometry.h"

#include <QString>
#include <QStringList>

class CLiveUpdatesImpl;
class CTickerBase;
class IDataSource;
class ITypeImpl;
class QPainter;

// What every content ticker does alike: its content bitmap, its label and its drop-down
// arrow, and the set-up of its real-time controls.
namespace tickercontent {

// Design widths (×s) of the arrow box, the label and the gap that are not content.
inline constexpr int kArrowWidth = 13;
inline constexpr int kLabelWidth = 58;
inline constexpr int kGapWidth = 26;

// The content width of a cell in vertical scrolling.
int ContentWidth(const CTickerBase& ticker);

// Redraws the ticker: dirty, invalidated at its scroll origin and over its whole cell.
void Redraw(CTickerBase& ticker);

// The width of content in the content font.
int ContentTextWidth(QPainter* dc, const CTickerBase& ticker, const QString& text);

// The content width of one line of text: the cell's content width, and in horizontal
// scrolling at least the text's width plus `pad`; a new width marks the content resized.
int LineContentWidth(QPainter* dc, CTickerBase& ticker, const QString& text, int pad);

// Makes the content bitmap W × H again when it has none, when the cell was resized or
// (with `sizeChanged`) when its size differs, and sets the scroll start by the direction;
// the ticker is then dirty. True when the bitmap was made again.
bool RenewContent(CTickerBase& ticker, int width, int height, bool sizeChanged = false);

// The translated label at (cell left + dx, cell top + 6) in the label font.
void DrawLabel(QPainter* dc, const CTickerBase& ticker, COLORREF titleColor, const QString& key, int dx);

// The drop-down arrow box at the cell's right end: a rounded frame and a triangle in the
// hot colour while the mouse is over it, else the triangle in the triangle colour.
void DrawDropDownArrow(QPainter* dc, const CTickerBase& ticker, COLORREF hotColor, COLORREF triangleColor);

// A line of content text drawn single-line, vertically centred, with an end ellipsis in
// vertical scrolling only.
void DrawContentLine(QPainter* dc, const CTickerBase& ticker, const QString& text, CRect rect, UINT align = 0);

// Opens the preferences at the ticker's own settings (a click beside its arrow).
void OpenTickerPreferences(const CTickerBase& ticker);

// The control as a real-time control of the LiveUpdates family; null for anything else.
CLiveUpdatesImpl* RealControl(ITypeImpl* control);

// Sets a real-time control's key ("SelectedKey") and, when given, its "RealType" and
// "MaxRows", then binds it to the data source.
void SetUpRealControl(ITypeImpl* control, const QString& selectedKey, const QString& realType,
                      const QString& maxRows, IDataSource* source);

// Registers the control for its type under every key ("*"), not sent at once.
void RegisterEveryKey(ITypeImpl* control, const QString& type);

// The formatted values of row 0 of the first record the control holds, one per field of
// the record's field list (a field that is not there reads as empty); empty before a record.
QStringList FirstRecordValues(ITypeImpl* control);

// A path in the data folder.
QString DataFile(const QString& name);

} // namespace tickercontent
