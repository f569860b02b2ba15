#pragma once

#include "platform/Export.h"
#include "platform/GdiFont.h"
#include "platform/WinGeometry.h"

#include <QLabel>

#include <memory>

// A label that paints itself: a fill in its background colour and its window text centred
// in its own font and text colour. The dialogs use it as the preview of a text or font
// setting and as coloured captions.
class KAVRA_EXPORT CHotStatic : public QLabel {
public:
    explicit CHotStatic(QWidget* parent = nullptr);
    ~CHotStatic() override;

    using QLabel::setFont;

    // Each stores the colour, repaints and answers the previous one. backColor keeps the
    // fill brush; InitStatic remakes it from the stored colour.
    COLORREF textColor(COLORREF colour);
    COLORREF textColor() const { return m_crText; }
    COLORREF backColor(COLORREF colour);
    COLORREF backColor() const { return m_crBack; }
    void InitStatic();
    // The label's own font, used by its painting only (the widget's font is not changed).
    void setFont(long height, long weight, const wchar_t* face);
    // A font of the point size on the painter's device (the screen for none).
    void setFont(QPainter* dc, long pointSize, long weight, int italic, const wchar_t* face);
    // Also made the widget's font; a null description changes nothing.
    void setFont(const LOGFONT* description);
    void GetClientRectPos(CRect& rect) const;
    // The colour the fill is painted in (the brush last made).
    COLORREF BrushColor() const { return m_crBrush; }
    bool HasOwnFont() const { return bool(m_font); }
    QFont OwnFont() const { return m_font ? *m_font : font(); }

    // Paints the whole control on the painter.
    virtual void DrawBorder(QPainter* dc);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void replaceFont(const LOGFONT& description);

    COLORREF m_crText = 0x000000;
    COLORREF m_crBack = 0xFFFFFF;
    std::unique_ptr<QFont> m_font;
    QString m_strText;
    COLORREF m_crBrush = 0xFFFFFF;
};
