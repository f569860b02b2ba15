#pragma once

#include <QFont>

class QPainter;
class QWidget;

// What the form's print steps share: the scale from the screen to the printer and the
// fonts they print with.
namespace formcontainers {

// Printer pixels per screen pixel on each axis: the printer's pixels per logical inch over
// the screen's, in single precision as the page layout has always computed them.
struct PrintScale {
    float x = 1.0f;
    float y = 1.0f;
    // A vertical length of n screen pixels in printer pixels.
    int Units(int n) const { return int(float(n) * y); }
};

// The scale from the screen of `screenWindow` (the primary screen without one) to the
// device the painter prints on.
PrintScale PrintScaleOf(QPainter* dc, QWidget* screenWindow);

// The character height of the font on the window's screen, in pixels: the height a
// logical font of the form has.
int ScreenFontHeight(const QFont& font, QWidget* screenWindow);

// The font with a character height in the printer's pixels.
QFont PrintFont(const QFont& font, int height);

// Selects a font into the painter while it lives; the painter's previous font comes back.
class CSelectedPrintFont {
public:
    CSelectedPrintFont(QPainter* dc, const QFont& font);
    ~CSelectedPrintFont();
    CSelectedPrintFont(const CSelectedPrintFont&) = delete;
    CSelectedPrintFont& operator=(const CSelectedPrintFont&) = delete;

private:
    QPainter* m_dc;
    QFont m_previous;
};

} // namespace formcontainers
