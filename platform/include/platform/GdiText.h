#pragma once

#include "platform/Export.h"
#include "platform/GdiTypes.h"

#include <QString>
#include <Qt>

// Text drawing with GDI's flags. The text colour is the painter's pen colour; in OPAQUE
// background mode the text's cells are filled with the painter's background first.

enum : UINT {
    DT_TOP = 0x00000000,
    DT_LEFT = 0x00000000,
    DT_CENTER = 0x00000001,
    DT_RIGHT = 0x00000002,
    DT_VCENTER = 0x00000004,
    DT_BOTTOM = 0x00000008,
    DT_WORDBREAK = 0x00000010,
    DT_SINGLELINE = 0x00000020,
    DT_EXPANDTABS = 0x00000040,
    DT_TABSTOP = 0x00000080,
    DT_NOCLIP = 0x00000100,
    DT_EXTERNALLEADING = 0x00000200,
    DT_CALCRECT = 0x00000400,
    DT_NOPREFIX = 0x00000800,
    DT_INTERNAL = 0x00001000,
    DT_EDITCONTROL = 0x00002000,
    DT_PATH_ELLIPSIS = 0x00004000,
    DT_END_ELLIPSIS = 0x00008000,
    DT_MODIFYSTRING = 0x00010000,
    DT_RTLREADING = 0x00020000,
    DT_WORD_ELLIPSIS = 0x00040000,
};

// Background modes.
enum : int {
    TRANSPARENT = 1,
    OPAQUE = 2,
};

// ExtTextOut options.
enum : UINT {
    ETO_OPAQUE = 0x0002,
    ETO_CLIPPED = 0x0004,
};

// Sets the background mode (TRANSPARENT or OPAQUE) and returns the previous one.
KAVRA_EXPORT int SetBkMode(QPainter* dc, int mode);
KAVRA_EXPORT int GetBkMode(QPainter* dc);
// Sets the background colour (used by OPAQUE text and ETO_OPAQUE) and returns the
// previous one.
KAVRA_EXPORT COLORREF SetBkColor(QPainter* dc, COLORREF color);
// Sets the text colour (the pen colour) and returns the previous one.
KAVRA_EXPORT COLORREF SetTextColor(QPainter* dc, COLORREF color);

// Qt's alignment and text flags for DrawText's format: horizontal alignment always,
// vertical alignment only with DT_SINGLELINE (GDI ignores it otherwise), word wrap,
// tab expansion, "&" prefixes shown as underlined mnemonics unless DT_NOPREFIX.
KAVRA_EXPORT int TextFlagsFromDrawText(UINT format);
// How DrawText shortens a line that does not fit: ElideRight for DT_END_ELLIPSIS and
// DT_WORD_ELLIPSIS, ElideMiddle for DT_PATH_ELLIPSIS, else ElideNone.
KAVRA_EXPORT Qt::TextElideMode ElideModeFromDrawText(UINT format);

// Draws the text into the rectangle by the format and answers the height of the text.
// Clipped to the rectangle unless DT_NOCLIP. With DT_CALCRECT nothing is drawn: the
// rectangle's right and bottom are set to fit the text (its width is kept for a
// DT_WORDBREAK text). Lines break at "\n" ("\r\n") unless DT_SINGLELINE.
KAVRA_EXPORT int DrawText(QPainter* dc, const QString& text, RECT* rect, UINT format);

// The width and height of the text in the painter's font, as one line.
KAVRA_EXPORT CSize GetTextExtent(QPainter* dc, const QString& text);

// Whether DrawText and GetTextExtent write and measure numbers in the painter's font from
// their glyphs (a font proven to give Qt's own pixels and widths that way) rather than by Qt's
// text layout. // test seam
KAVRA_EXPORT bool DrawsNumbersFromGlyphs(QPainter* dc);
// Whether DrawText writes this number in this rectangle by this format from its glyphs (in a
// font whose glyph edges are blended, over each value under it) rather than by Qt's text
// layout. // test seam
KAVRA_EXPORT bool DrawsNumberFromGlyphs(QPainter* dc, const QString& text, const RECT& rect, UINT format);

// Whether DrawText on this thread writes texts it drew before from the pixels it kept (the
// default) or leaves every text to the painter's own drawText (the plain drawing a kept
// text's pixels are compared with). // test seam
KAVRA_EXPORT void KeepDrawnTexts(bool keep);
// How many texts DrawText on this thread has written from the channel tables of a blended
// text (over pixels of more values than a few) rather than leaving them to the painter.
// // test seam
KAVRA_EXPORT long long TextsDrawnByChannels();
// The bytes the calling thread keeps for drawing texts and shapes again (their masks, blends,
// channel tables and pixels), and the one budget they are kept within.
KAVRA_EXPORT long long KeptDrawingBytes(); // for outside callers: TerminalSoakBench
KAVRA_EXPORT long long KeptDrawingBudget(); // test seam
// Sets the calling thread's budget (0: the default) and lets go what it keeps. // test seam
KAVRA_EXPORT void SetKeptDrawingBudget(long long bytes);

// Draws the text with the top left of its first cell at (x, y). With advances (one per
// character, counted as QString::size()) each character starts that many pixels after
// the previous one; without, at its natural place. ETO_CLIPPED clips to rect;
// ETO_OPAQUE fills rect with the background colour first. Always TRUE.
KAVRA_EXPORT BOOL ExtTextOut(QPainter* dc, int x, int y, UINT options, const RECT* rect, const QString& text,
                             const int* advances);
