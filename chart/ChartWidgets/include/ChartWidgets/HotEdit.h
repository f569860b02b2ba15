#pragma once

#include "platform/Export.h"
#include "platform/GdiFont.h"

#include <QLineEdit>

#include <memory>

// An edit box with its own text and background colours, its own font and a highlight (the
// inside tinted in the highlight colour) shown at every paint or flashed once. The chart
// dialogs use it for large-font value boxes.
class KAVRA_EXPORT CHotEdit : public QLineEdit {
public:
    explicit CHotEdit(QWidget* parent = nullptr);
    ~CHotEdit() override;

    using QLineEdit::setFont;

    // Each stores the colour, repaints and answers the previous one. backColor keeps the
    // background brush; InitEdit remakes it from the stored colour.
    COLORREF textColor(COLORREF colour);
    COLORREF backColor(COLORREF colour);
    void InitEdit();
    void setFont(long height, long weight, const wchar_t* face);
    // A null description changes nothing.
    void setFont(const LOGFONT* description);
    void SetHighLight(bool on) { m_bHighLight = on; }
    bool GetHighLight() const { return m_bHighLight; }
    COLORREF HighLightColor() const { return m_crHighLight; }
    // The colour the highlight and a flash show (red until set).
    void SetHighLightColor(COLORREF colour) { m_crHighLight = colour; }
    // Shows the highlight for a moment (blocking the thread for 20 ms) when on is 1 and the
    // box is visible; the next paint restores the picture.
    void Changeflash(int on);
    // The colour the background is painted in (the brush last made).
    COLORREF BrushColor() const { return m_crBrush; }

    // Draws the highlight on the painter when show is true.
    virtual void DrawBorder(QPainter* dc, bool show);

protected:
    void paintEvent(QPaintEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    void applyColours();
    void replaceFont(const LOGFONT& description);

    COLORREF m_crHighLight = 0x0000FF;
    COLORREF m_crText = 0x000000;
    COLORREF m_crBack = 0xFFFFFF;
    COLORREF m_crBrush = 0xFFFFFF;
    std::unique_ptr<QFont> m_font;
    bool m_bHighLight = false;
    bool m_bFlashing = false;
};
