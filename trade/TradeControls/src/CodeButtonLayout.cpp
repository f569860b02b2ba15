// The code combo's button rectangles.
#include "CodeButtonLayout.h"

CCodeButtonLayout LayoutCodeButtons(const QRect& client, int width, int margin, const CCodeButtonFlags& flags)
{
    CCodeButtonLayout layout;
    const int top = client.top();
    const int height = client.height();
    const int right = client.left() + client.width();
    if (flags.search)
        layout.search = QRect(client.left(), top, width, height);
    // The next button to the left starts one pixel inside its neighbour.
    int edge = right;
    const auto place = [&](QRect& area) {
        const int left = edge == right ? right - width : edge - width + 1;
        area = QRect(left, top, width, height);
        edge = left;
    };
    if (flags.favorite)
        place(layout.favorite);
    if (flags.list)
        place(layout.list);
    if (flags.history) {
        place(layout.history);
        if (flags.spinMode) {
            const int half = height / 2;
            layout.spinUp = QRect(layout.history.left(), top, width, half + 1);
            layout.spinDown = QRect(layout.history.left(), top + half, width, height - half);
        }
    }
    layout.editLeft = (flags.search ? layout.search.left() + width : client.left()) + margin;
    layout.editRight = edge - margin;
    return layout;
}
