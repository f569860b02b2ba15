#pragma once

#include "platform/WinTypes.h"

#include <QProxyStyle>

// The paint theme of the shell's command bars: the style's own look, with backgrounds in
// the colours of the active theme. Docked tool bars get a soft gradient in the bar colour
// (theme colour 31), floating ones a flat fill; the status bar takes colour 31 and the menu
// bar colour 32.
class CCustomTheme : public QProxyStyle {
public:
    // Where a bar is: a popup, floating, docked at a side, or anywhere else.
    enum class BarPosition { Popup, Floating, Top, Bottom, Left, Right, Other };

    // The two colours are taken from the theme now.
    CCustomTheme();

    // test seam
    COLORREF BarColor() const { return m_clrBar; }
    // test seam
    COLORREF SecondColor() const { return m_clrSecond; }

    // Each channel lighter or darker by 10 (of 255), rounded.
    static COLORREF LighterBy10(COLORREF color);
    static COLORREF DarkerBy10(COLORREF color);

    // The background of a command bar's client rectangle. A bar inside a parent window
    // keeps a 3-pixel strip along its leading edge and the corners in the frame colour.
    // FALSE when the position is one this theme leaves to the base style.
    BOOL FillCommandBarEntry(QPainter* dc, const QRect& client, BarPosition position, bool hasParent) const;
    void FillStatusBar(QPainter* dc, const QRect& client) const;
    void FillMenuBar(QPainter* dc, const QRect& client) const;

    // The position of a tool bar widget.
    static BarPosition PositionOf(const QWidget* bar, int toolBarArea);

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;

private:
    COLORREF m_clrBar = 0;
    COLORREF m_clrSecond = 0;
};
