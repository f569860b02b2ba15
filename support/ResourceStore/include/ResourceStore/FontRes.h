#pragma once

#include "platform/Export.h"
#include "platform/WinTypes.h"

#include <QFont>
#include <QSize>
#include <QString>

class QPainter;

// A font of the current theme (by number; 0 is the standard font) or a font given by its
// description. QFont stands for the Windows logical font and font handle.
//
// Property text: "res:" and the font number, or "face,points,weight,italic,underline,
// strikeout" ("굴림체,9,400,0,0,0").
class KAVRA_EXPORT CFontRes {
public:
    CFontRes() = default;

    // The theme font of that number, scaled to zoomPercent per cent; FALSE (nothing
    // changed) when the theme has no such font.
    BOOL FromID(int id, double zoomPercent = 100.0);
    BOOL FromString(const QString& text);
    BOOL FromPropertyString(const QString& text) { return FromString(text); }
    QString ToPropertyString() const;
    void ToPropertyString(QString& text) const { text = ToPropertyString(); }
    void FromLogFont(const QFont& font);

    // out becomes this font scaled by percent / 100 (controls pass the form's font zoom
    // times the display scale); a percent of 0 or less copies the font unscaled.
    void GetZoomFont(CFontRes& out, double percent) const;
    // The size the text takes in this font (the painter's device when given).
    void GetFontSize(QSize& size, const QString& text, QPainter* painter = nullptr) const;

    bool IsEmpty() const { return !m_set; }
    int GetID() const { return m_id; }
    const QFont& GetFont() const { return m_font; }
    operator const QFont&() const { return m_font; }

private:
    QFont m_font;
    int m_id = -1;
    double m_zoom = 100.0;
    bool m_set = false;
};
