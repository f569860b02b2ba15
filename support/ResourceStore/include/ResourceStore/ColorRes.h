#pragma once

#include "platform/Export.h"
#include "platform/GdiColor.h"
#include "platform/WinTypes.h"

#include <QColor>
#include <QString>

// A colour that is either a palette colour of the current theme (by number) or a free
// RGB colour. A palette colour follows theme changes: its value is looked up when used.
//
// Property text: "#RRGGBB" for a free colour, "res:" and the decimal palette number for
// a palette colour ("res:12"). ToPropertyString and FromPropertyString are inverse.
class KAVRA_EXPORT CColorRes {
public:
    CColorRes() = default;
    CColorRes(COLORREF color) { *this = color; }
    CColorRes(const CColorRes&) = default;
    CColorRes& operator=(const CColorRes&) = default;
    CColorRes& operator=(COLORREF color);

    // Selects palette colour id; FALSE (and nothing changed) for a negative id.
    BOOL FromID(int id);
    // "#RRGGBB", "res:N", "R,G,B", "RGB(R,G,B)" or a decimal COLORREF; FALSE and
    // nothing changed for any other text.
    BOOL FromString(const QString& text);
    BOOL FromPropertyString(const QString& text) { return FromString(text); }
    QString ToPropertyString() const;
    void ToPropertyString(QString& text) const { text = ToPropertyString(); }
    void FromQColor(const QColor& color);

    // The palette number, or -1 for a free colour or none.
    int GetID() const { return m_id; }
    bool IsEmpty() const { return m_id < 0 && !m_free.isValid(); }
    // The palette colour's name; a text containing "Empty" when the theme has no colour
    // of that number or nothing is set; the property text for a free colour.
    QString GetLogicalName() const;

    // The current colour (black when the palette has no colour of the number).
    COLORREF GetColor() const;
    QColor GetQColor() const;
    operator COLORREF() const { return GetColor(); }

private:
    int m_id = -1;
    QColor m_free;
};
