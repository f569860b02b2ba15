/*
 * Fills a combo box with chart draw types and shows each as a small painted sample instead of
 * text. An item holds just its type number as data, and the get and set methods work on that
 * number rather than on the index. The base class paints the row and calls DrawSample with its
 * colours; DrawSample stores them and DrawType picks the picture by number.
 */
#include "ChartWidgets/DrawTypeComboBox.h"

#include "SamplePictures.h"

#include "platform/GdiPen.h"
#include "platform/GdiShapes.h"

#include <QPainter>

namespace {

// Vertical offsets from the middle line. Y grows downwards, so negative values are peaks.
constexpr int kZigzag[5] = {+1, -2, +3, -4, +5};

void DrawZigzag(QPainter* dc, const SampleGeometry& g)
{
    POINT points[6];
    points[0] = {g.x0 + g.h, g.mid + 3};
    for (int k = 1; k <= 5; ++k)
        points[k] = {g.x0 + g.h + k * g.s, g.mid + kZigzag[k - 1]};
    Polyline(dc, points, 6);
}

// Draws a bar between the middle line and end. With mid 20 and end 16 it spans 16 to 20 in the up
// colour; an end equal to mid counts as down. It leaves its own pen and brush set on the painter.
void UpDownBar(QPainter* dc, int left, int right, int mid, int end, COLORREF up, COLORREF down)
{
    const COLORREF colour = end < mid ? up : down;
    dc->setPen(MakePen(PS_SOLID, 1, colour));
    dc->setBrush(MakeBrush(colour));
    Rectangle(dc, CRect(left, std::min(mid, end), right, std::max(mid, end)));
}

} // namespace

CDrawTypeComboBox::CDrawTypeComboBox(QWidget* parent) : CFlatComboBox(parent) {}

int CDrawTypeComboBox::AddDrawType(int type)
{
    return AddItemWithData(QString(), DWORD_PTR(type));
}

// Rebuilds the list and leaves nothing selected. m_bNews is tested before m_bCycle, and either one
// gives a fixed pair and ignores the arguments. Otherwise lastType 3 with withType9 1 gives 0, 1,
// 2, 3 and 9.
void CDrawTypeComboBox::SetDefaultDrawTypes(int lastType, int withType9)
{
    clear();
    if (m_bNews == 1) {
        AddDrawType(1);
        AddDrawType(7);
        return;
    }
    if (m_bCycle == 1) {
        AddDrawType(0);
        AddDrawType(6);
        return;
    }
    for (int type = 0; type <= lastType; ++type)
        AddDrawType(type);
    if (withType9 == 1)
        AddDrawType(9);
}

// Gives -1 when nothing is selected.
int CDrawTypeComboBox::GetCurDrawType() const
{
    return int(GetCurData());
}

// A type that is not in the list leaves the selection as it was.
void CDrawTypeComboBox::SetCurDrawType(int type)
{
    SelectByData(DWORD_PTR(type));
}

void CDrawTypeComboBox::DrawSample(LPDRAWITEMSTRUCT item, BOOL selected, COLORREF text, COLORREF background)
{
    m_crText = text;
    m_crBack = background;
    DrawType(item, selected);
}

void CDrawTypeComboBox::DrawType(LPDRAWITEMSTRUCT item, int)
{
    // The value -1 is what GetItemData returns for an index outside the list, so there is nothing
    // to draw.
    if (count() == 0 || int(item->itemData) == -1)
        return;
    QPainter* dc = item->hDC;
    const CRect& r = item->rcItem;
    const SampleGeometry g(r);
    const QPen samplePen = MakePen(PS_SOLID, 2, m_crText);
    const COLORREF green = RGB(0, 128, 0);
    // Shared by the cases below: lines and outlines take the row's text colour unless a case sets
    // another pen.
    dc->setPen(samplePen);
    switch (int(item->itemData)) {
    case 0:
        DrawZigzag(dc, g);
        break;
    case 1: {
        constexpr int e[6] = {0, -1, +2, -3, +4, +5};
        dc->setBrush(MakeBrush(green));
        for (int i = 0; i < 6; ++i)
            Rectangle(dc, CRect(g.x0 + i * g.s, g.mid + e[i], g.x0 + (i + 1) * g.s, r.bottom));
        break;
    }
    case 2: {
        const int y[6] = {g.mid + 3, g.mid - 2, g.mid + 3, g.mid - 4, g.mid + 5, g.mid + 6};
        // The right edge stops one pixel short of the next bar's start, which leaves a gap. The
        // first bar ends at mid + 3 and is blue, the second at mid - 2 and is red.
        for (int i = 0; i < 6; ++i)
            UpDownBar(dc, g.x0 + i * g.s, g.x0 + (i + 1) * g.s - 1, g.mid, y[i], RGB(255, 0, 0), RGB(0, 0, 255));
        break;
    }
    case 3: {
        constexpr int f[6] = {+1, -2, +3, -4, +5, 0};
        // Filling with the row's own background makes the circles look hollow on a selected row
        // too.
        dc->setBrush(MakeBrush(m_crBack));
        for (int i = 0; i < 6; ++i) {
            const int cx = g.x0 + i * g.s + g.h;
            const int cy = g.mid + f[i];
            Ellipse(dc, CRect(cx - 2, cy - 2, cx + 2, cy + 2));
        }
        break;
    }
    case 4: {
        constexpr int gs[6] = {+1, -1, +1, -1, +1, -1};
        dc->setBrush(MakeBrush(green));
        // Five shapes join six positions. The swing grows with i: the first top edge is flat at
        // mid, while for i = 2 it runs from mid + 2 to mid - 2.
        for (int i = 0; i < 5; ++i) {
            const int xi = g.x0 + g.h + i * g.s;
            const POINT corners[4] = {
                {xi, r.bottom}, {xi, g.mid + gs[i] * i}, {xi + g.s, g.mid + gs[i + 1] * i}, {xi + g.s, r.bottom}};
            Polygon(dc, corners, 4);
        }
        break;
    }
    case 5: {
        const int levels[4] = {g.mid + 1, g.mid - 2, g.mid + 3, g.mid - 4};
        POINT points[11];
        int n = 0;
        int x = g.x0 + g.h;
        points[n++] = {x, g.mid - 3};
        points[n++] = {x, g.mid + 3};
        int y = g.mid + 3;
        // Builds a staircase: each level adds a horizontal run at the old height, then a vertical
        // jump to the new one. Two starting points, two for each of four levels and one closing
        // point fill the array of 11 exactly.
        for (int level : levels) {
            x += g.s;
            points[n++] = {x, y};
            y = level;
            points[n++] = {x, y};
        }
        points[n++] = {x + g.s, y};
        Polyline(dc, points, n);
        break;
    }
    case 6:
        DrawCandlePicture(dc, r);
        break;
    case 7: {
        dc->setBrush(MakeBrush(green));
        for (int slot : {0, 2, 4, 6, 7, 9, 11})
            Rectangle(dc, CRect(g.x0 + slot * g.h, r.top, g.x0 + (slot + 1) * g.h, r.bottom));
        break;
    }
    case 9: {
        const int tops[6] = {g.mid + 1, r.top + 2, g.mid + 3, g.mid - 4, g.mid + 5, g.mid + 6};
        for (int i = 0; i < 6; ++i) {
            // The second bar is one pixel narrower than the others.
            const int width = i == 1 ? g.s - 2 : g.s - 1;
            const int left = g.x0 + i * g.s;
            UpDownBar(dc, left, left + width, g.mid, tops[i], RGB(255, 165, 0), RGB(173, 216, 230));
        }
        // UpDownBar has replaced the pen, so the sample pen must be set again before the line is
        // drawn over the bars.
        dc->setPen(samplePen);
        DrawZigzag(dc, g);
        break;
    }
    default:
        break;
    }
}
