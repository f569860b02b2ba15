#pragma once

#include "platform/Export.h"
#include "platform/GdiFont.h"
#include "platform/GdiTypes.h"

#include <QBrush>
#include <QFont>
#include <QPen>

// The objects a chart's device context selects: pens, brushes and fonts, each made from
// plain values as GDI makes them (the platform's MakePen, MakeBrush and CreateFontIndirect),
// and the stock objects every device context starts with.

// Object types, as GetObjectType answers them.
enum : int {
    OBJ_PEN = 1,
    OBJ_BRUSH = 2,
    OBJ_FONT = 6,
};

// Stock objects, by their Windows numbers.
enum : int {
    WHITE_BRUSH = 0,
    LTGRAY_BRUSH = 1,
    GRAY_BRUSH = 2,
    DKGRAY_BRUSH = 3,
    BLACK_BRUSH = 4,
    NULL_BRUSH = 5,
    HOLLOW_BRUSH = NULL_BRUSH,
    WHITE_PEN = 6,
    BLACK_PEN = 7,
    NULL_PEN = 8,
    OEM_FIXED_FONT = 10,
    ANSI_FIXED_FONT = 11,
    ANSI_VAR_FONT = 12,
    SYSTEM_FONT = 13,
    DEVICE_DEFAULT_FONT = 14,
    SYSTEM_FIXED_FONT = 16,
    DEFAULT_GUI_FONT = 17,
};

// A pen, brush or font. An object is "made" once one of its Create functions succeeded;
// only a made object can be selected.
class KAVRA_EXPORT CGdiObject {
public:
    virtual ~CGdiObject();
    CGdiObject(const CGdiObject&) = delete;
    CGdiObject& operator=(const CGdiObject&) = delete;

    int GetObjectType() const { return m_nType; }
    bool IsMade() const { return m_bMade; }
    // Forgets what the object was made from; it can be made again.
    void DeleteObject() { m_bMade = false; }

    // The objects of a type (OBJ_PEN ...; 0 for all) alive in the process: an owner that
    // forgets to delete what it made shows as a count that grows.
    static int GetLiveCount(int type = 0);

protected:
    explicit CGdiObject(int type);
    void SetMade() { m_bMade = true; }

private:
    int m_nType;
    bool m_bMade = false;
};

class KAVRA_EXPORT CPen : public CGdiObject {
public:
    CPen();
    CPen(int style, int width, COLORREF color);
    BOOL CreatePen(int style, int width, COLORREF color);
    const QPen& GetPen() const { return m_pen; }
    COLORREF GetColor() const { return m_color; }
    // Whether the pen is made, and made of these values.
    bool IsMadeOf(int style, int width, COLORREF color) const
    {
        return IsMade() && m_style == style && m_width == width && m_color == color;
    }

private:
    QPen m_pen;
    COLORREF m_color = 0;
    int m_style = 0, m_width = 0;
};

class KAVRA_EXPORT CBrush : public CGdiObject {
public:
    CBrush();
    explicit CBrush(COLORREF color);
    BOOL CreateSolidBrush(COLORREF color);
    // A brush of the Qt brush as it is (the null brush is Qt::NoBrush).
    BOOL CreateFromQBrush(const QBrush& brush);
    const QBrush& GetBrush() const { return m_brush; }
    // Whether the brush is made, as a solid brush of this colour (CreateSolidBrush).
    bool IsSolidOf(COLORREF color) const { return IsMade() && m_solid && m_color == color; }

private:
    QBrush m_brush;
    COLORREF m_color = 0;
    bool m_solid = false;
};

class KAVRA_EXPORT CFont : public CGdiObject {
public:
    CFont();
    // Made again from the description it was made from, a font of a pixel height (its font
    // follows from the description's fields alone) stays as it is.
    BOOL CreateFontIndirect(const LOGFONT* description);
    const QFont& GetFont() const { return m_font; }
    // The description the font was made from; FALSE for a font not made.
    BOOL GetLogFont(LOGFONT* description) const;

private:
    QFont m_font;
    LOGFONT m_logFont{};
};

// The stock object of that number, alive for the whole process (never deleted by its
// users); null for an unknown number.
KAVRA_EXPORT CGdiObject* GetStockObject(int index);
