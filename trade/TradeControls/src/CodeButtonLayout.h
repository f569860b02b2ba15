#pragma once

#include <QRect>

// Where the code combo's buttons lie in its client rectangle: the search button at the
// left edge, favourite, list and history from the right edge leftwards, neighbours sharing
// one pixel column; in spin mode the history area splits into an up and a down half that
// overlap by one pixel. An unused button has an empty rectangle.
struct CCodeButtonLayout {
    QRect search;
    QRect history;
    QRect list;
    QRect favorite;
    QRect spinUp;
    QRect spinDown;
    // The horizontal extent of the edit, margins included.
    int editLeft = 0;
    int editRight = 0;
};

struct CCodeButtonFlags {
    bool search = true;
    bool history = true;
    bool list = true;
    bool favorite = true;
    bool spinMode = false;
};

// `client` in client coordinates (right and bottom exclusive), `width` the button width
// and `margin` the zoomed 3-pixel edit margin.
CCodeButtonLayout LayoutCodeButtons(const QRect& client, int width, int margin, const CCodeButtonFlags& flags);
