#pragma once

#include "ChartKernel/GdiObjects.h"

#include "platform/Export.h"
#include "platform/GdiFont.h"
#include "platform/GdiTypes.h"
#include "platform/WinGeometry.h"

#include <QFont>
#include <QString>

#include <optional>

class CGlobalMemDC;
class QImage;
class QRegion;

// Text alignments of TextOutW (SetTextAlign).
enum : UINT {
    TA_LEFT = 0,
    TA_TOP = 0,
    TA_RIGHT = 2,
    TA_CENTER = 6,
    TA_BOTTOM = 8,
    TA_BASELINE = 24,
};

// Polygon fill modes.
enum : int {
    ALTERNATE = 1,
    WINDING = 2,
};

// The drawing base of every chart painter: GDI operations on a device context (a
// QPainter, CDC* in the design) or on the chart's memory DC, with the rules all chart
// drawing shares: degenerate shapes widen to one pixel instead of vanishing, lines extend
// far past their ends, arrows and X marks have fixed proportions, gradients come in four
// layouts, fonts are sized in points (a quarter smaller at 120 pixels per inch), and text
// can be laid over the picture by XOR so that drawing it twice removes it.
//
// Pens and brushes an operation makes live for that call; the DC's previous pen, brush,
// mix mode and fill mode are put back. The operations that draw "with the current pen and
// brush" use what the caller selected, and the memory-DC forms leave their pen, brush and
// mix mode in the memory DC. The object holds nothing but the chart font.
class KAVRA_EXPORT CDrawing {
public:
    CDrawing();
    virtual ~CDrawing();
    CDrawing(const CDrawing&) = delete;
    CDrawing& operator=(const CDrawing&) = delete;

    // Fonts. Character set 0; the italic form first releases a chart font still held;
    // the full form sets escapement and orientation to angle * 10, character set 129.
    void SetChtDCFont(QPainter* dc, const QString& face, int size, int weight);
    void SetChtDCFont(QPainter* dc, const QString& face, int size, int weight, int italic);
    void SetChtDCFont(QPainter* dc, const QString& face, int size, int weight, int angle, int italic, int underline,
                      int strikeOut);
    void SetChtDCOldFont(QPainter* dc);
    // The description the last SetChtDCFont made (heights in pixels).
    LOGFONT GetChtLogFont() const { return m_logFont; }
    void SetMemFont(CGlobalMemDC* memDC, LOGFONT font);
    void SetMemFont(CGlobalMemDC* memDC, const QString& face, int size, int weight, int angle, int underline);
    void SetMemFont(CGlobalMemDC* memDC, const QString& face, int size, int weight, int angle, int italic,
                    int underline, int strikeOut);

    // Text. The text colour and alignment are those SetTextColor and SetTextAlign set.
    int DrawTextW(QPainter* dc, const wchar_t* text, int length, RECT* rect, UINT format);
    int DrawTextW(QPainter* dc, const wchar_t* text, RECT* rect, UINT format);
    int DrawTextW(QPainter* dc, const QString& text, RECT* rect, UINT format);
    BOOL TextOutW(QPainter* dc, int x, int y, const QString& text);
    CSize GetTextExtent(QPainter* dc, const QString& text);
    int GetTextWidth(QPainter* dc, const QString& text);
    int GetTextHeight(QPainter* dc, const QString& text);
    // The text in a bitmap of the rectangle's size, XORed onto the picture.
    void DrawTranspText(QPainter* dc, CRect& rect, QString& text, UINT format, COLORREF textColor, COLORREF backColor,
                        int fill);
    void DrawTranspText(QPainter* dc, const QString& text, CRect& rect, COLORREF textColor);
    UINT SetTextAlign(QPainter* dc, UINT align);
    // The escapement (tenths of a degree) of the font just selected into the DC another way
    // than SetChtDCFont (the memory DC's font): TextOutW turns its text by it.
    void SetTextEscapement(QPainter* dc, int tenths);
    COLORREF SetTextColor(QPainter* dc, COLORREF color);
    COLORREF SetBkColor(QPainter* dc, COLORREF color);
    int SetBkMode(QPainter* dc, int mode);
    QString MakeHString(QPainter* dc, const QString& text);
    QString MakeVString(QPainter* dc, const QString& text);

    // Lines and marks, with the current pen.
    void Line(QPainter* dc, int x1, int y1, int x2, int y2);
    // The current position Line(dc, x1, y1, x2, y2) leaves, without drawing (a line that
    // nothing of a partial redraw's part lies under).
    void MovePastLine(QPainter* dc, int x1, int y1, int x2, int y2);
    void Line(QPainter* dc, CPoint p1, CPoint p2);
    void Line(QPainter* dc, const CRect& rect);
    void LineExtBoth(QPainter* dc, int x1, int y1, int x2, int y2);
    void LineExtBoth(QPainter* dc, CPoint p1, CPoint p2);
    void LineExtEnd(QPainter* dc, int x1, int y1, int x2, int y2);
    void LineExtEnd(QPainter* dc, CPoint p1, CPoint p2);
    void LineExtStart(QPainter* dc, int x1, int y1, int x2, int y2);
    void LineExtStart(QPainter* dc, CPoint p1, CPoint p2);
    void LineToLine(QPainter* dc, int x, int y);
    void LineToLine(QPainter* dc, CPoint p);
    void LineToMove(QPainter* dc, int x, int y);
    void LineToMove(QPainter* dc, CPoint p);
    void Cross(QPainter* dc, int x1, int y1, int x2, int y2);
    void DrawCross(QPainter* dc, int x, int y, int size);
    void DrawXMarkSymbol(QPainter* dc, CPoint centre, int ropMode, COLORREF color, int halfSize);
    void ArrowTo(QPainter* dc, CPoint from, CPoint tip, int headWidth, double angle, int style);
    void ArrowTo(QPainter* dc, int x1, int y1, int x2, int y2, int headWidth, double angle, int style);
    void Arc(QPainter* dc, const CRect& rect, CPoint start, CPoint end);
    void Pie(QPainter* dc, int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
    void Pie(QPainter* dc, const CRect& rect, CPoint start, CPoint end);
    BOOL Polyline(QPainter* dc, const POINT* points, int count);

    // Areas, with the current pen and brush unless said otherwise.
    void Rectangle(QPainter* dc, int x1, int y1, int x2, int y2);
    void Rectangle(QPainter* dc, CPoint p1, CPoint p2);
    void Rectangle(QPainter* dc, CRect rect);
    void FillRect(QPainter* dc, int x1, int y1, int x2, int y2);
    void FillRect(QPainter* dc, const CRect& rect);
    void FrameRect(QPainter* dc, int x1, int y1, int x2, int y2);
    void FrameRect(QPainter* dc, const CRect& rect);
    void Ellipse(QPainter* dc, int x1, int y1, int x2, int y2);
    void Ellipse(QPainter* dc, CPoint p1, CPoint p2);
    void Ellipse(QPainter* dc, const CRect& rect);
    // With repair 1 and four points a flat quadrilateral is made two pixels high, in the
    // caller's array.
    void Polygon(QPainter* dc, POINT* points, int count, int repair);
    BOOL DrawPolygon(QPainter* dc, const POINT* points, int count, CBrush* brush, CPen* pen, int fillMode);
    BOOL DrawTriangle(QPainter* dc, const POINT* points, CBrush* brush, CPen* pen, int fillMode);
    BOOL DrawBox(QPainter* dc, const RECT& rect, COLORREF color, int penWidth, int unused);
    BOOL DrawBoxCrossLine(QPainter* dc, const RECT& rect, COLORREF color, int penWidth, int unused);
    BOOL DrawFillBox(QPainter* dc, const RECT& rect, COLORREF fillColor, COLORREF lineColor, int penWidth, int unused);
    BOOL DrawButton(QPainter* dc, const RECT& rect, int unused);
    BOOL DrawHalftoneRect(QPainter* dc, const RECT* rect, SIZE thickness);
    // Modes 1 left to right, 2 mirrored about the middle column, 3 top to bottom, 4
    // mirrored about the middle row; colors[0] is the start (the middle when mirrored).
    void FillGradientRect(QPainter* dc, int mode, const RECT* rect, const COLORREF* colors);
    void ClearScreen(QPainter* dc, CRect rect, COLORREF outline, COLORREF fill);
    void ClearScreen(CGlobalMemDC* memDC, CRect rect, COLORREF outline, COLORREF fill);
    void DrawFrameLine(QPainter* dc, CRect rect, COLORREF color);
    void DrawFrameLine(CGlobalMemDC* memDC, CRect rect, COLORREF color);
    // Block arrows with the tip at (x, y); the rectangle they cover.
    CRect ArrowUp(QPainter* dc, int x, int y, int size, double shaftRatio, double headRatio);
    CRect ArrowDown(QPainter* dc, int x, int y, int size, double shaftRatio, double headRatio);
    CRect ArrowLeft(QPainter* dc, int x, int y, int size, double shaftRatio, double headRatio);
    CRect ArrowRight(QPainter* dc, int x, int y, int size, double shaftRatio, double headRatio);

    // Bitmaps and blits. A null source DC copies nothing but what the operation makes
    // without a source.
    BOOL BitBlt(QPainter* dc, int x, int y, int width, int height, QPainter* source, int sx, int sy, DWORD rop);
    BOOL StretchBlt(QPainter* dc, int x, int y, int width, int height, QPainter* source, int sx, int sy, int sw,
                    int sh, DWORD rop);
    // Bitmap files; a missing or unreadable file draws nothing.
    void DrawBitmapNormal(QPainter* dc, const QString& path, const CRect& rect);
    void DrawBitmapStretch(QPainter* dc, const QString& path, const CRect& rect);
    void DrawBitmapTiled(QPainter* dc, const QString& path, const CRect& rect);
    void DrawTransparnetBitmap(QPainter* dc, const QString& path, const CRect& rect, COLORREF transparent);
    int GetBitmapWidth(const QImage* bitmap);
    int GetBitmapHeight(const QImage* bitmap);

    // Device-context state.
    int SetPenMode(QPainter* dc, int ropMode);
    int SetMapMode(QPainter* dc, int mode);
    CSize SetViewportExt(QPainter* dc, CSize extent);
    CSize SetWindowExt(QPainter* dc, CSize extent);
    CPoint SetViewportOrg(QPainter* dc, CPoint origin);
    CPoint SetWindowOrg(QPainter* dc, CPoint origin);
    int SelectClipRgn(QPainter* dc, const QRegion* region);
    void DPtoLP(QPainter* dc, POINT* point);
    void LPtoDP(QPainter* dc, POINT* point);
    void DrawSignal(QPainter* dc, CPoint point, CRect rect, int kind);

private:
    CFont m_font;
    LOGFONT m_logFont{};
    // The font the DC held before the chart font.
    std::optional<QFont> m_oldFont;
};

// The library's shared drawing object, alive while the library is loaded.
KAVRA_EXPORT CDrawing* GetDefaultDrawing();
