// The outlook-style bar's layout rules as functions: folder buttons in both modes, rows of
// items and sub-items, embedded windows, the scroll table and the slide-in's steps.
#include "ChartKernel/OutlookLayout.h"
#include "GdiTestSupport.h"

#include <gtest/gtest.h>

#include <QWidget>

#include <memory>

namespace {

// A folder of items, each with text sub-items, numbered in scroll order.
std::unique_ptr<COLTLFolder> FolderOf(const QStringList& itemNames, int subItemsEach)
{
    // Headers and sub-items share one running row count, so a scroll position can name either.
    // With three items of 4 sub-items the headers take rows 0, 5 and 10 and the last row is 14.
    auto folder = std::make_unique<COLTLFolder>();
    int row = 0;
    for (const QString& name : itemNames) {
        auto* item = new COLTLItem;
        item->m_strName = name;
        item->m_nRowNumber = row++;
        for (int s = 0; s < subItemsEach; ++s) {
            auto* sub = new COLTLSubItem;
            sub->m_strName = QStringLiteral("%1.%2").arg(name).arg(s);
            sub->m_nRowNumber = row++;
            item->m_arSubItems << sub;
        }
        folder->m_arItems << item;
    }
    return folder;
}

} // namespace

TEST(OutlookLayout, ButtonsStackByModeAroundTheCurrentFolder)
{
    // Rectangles are left, top, right, bottom. Buttons are 19 high and repeat every 20 pixels,
    // leaving one pixel between them. In mode 1 the buttons up to and including the current one
    // stack from the top and the rest from the bottom: with the middle one current, two end at 39,
    // the third starts at 280, and the items get 40 to 280. In mode 0 all stack against the bottom
    // edge and the current folder changes nothing.
    const struct {
        const char* name;
        int mode, current;
        CRect buttons[3];
        CRect items;
    } cases[] = {
        {"mode 1, first current", 1, 0, {{0, 0, 200, 19}, {0, 260, 200, 279}, {0, 280, 200, 299}}, {0, 20, 200, 260}},
        {"mode 1, middle current", 1, 1, {{0, 0, 200, 19}, {0, 20, 200, 39}, {0, 280, 200, 299}}, {0, 40, 200, 280}},
        {"mode 1, last current", 1, 2, {{0, 0, 200, 19}, {0, 20, 200, 39}, {0, 40, 200, 59}}, {0, 60, 200, 300}},
        {"mode 0", 0, 0, {{0, 241, 200, 260}, {0, 261, 200, 280}, {0, 281, 200, 300}}, {0, 0, 200, 240}},
        {"mode 0, another current", 0, 2, {{0, 241, 200, 260}, {0, 261, 200, 280}, {0, 281, 200, 300}}, {0, 0, 200, 240}},
    };
    for (const auto& c : cases) {
        const OutlookButtonLayout layout = LayoutOutlookButtons(c.mode, 3, c.current, 19, CRect(0, 0, 200, 300));
        // The size is asserted, not just expected, because the loop below indexes all three
        // buttons.
        ASSERT_EQ(layout.buttons.size(), 3) << c.name;
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(layout.buttons[i], c.buttons[i]) << c.name << " button " << i;
        EXPECT_EQ(layout.itemsArea, c.items) << c.name;
    }
    // Mode 0 stops stacking where the area ends; an area lower than a button gets none.
    const OutlookButtonLayout low = LayoutOutlookButtons(0, 3, 0, 19, CRect(0, 0, 200, 45));
    // Stacking runs from the last button upwards: 45 - 19 = 26, then 25 - 19 = 6. The first button
    // would need to start at 5 - 19 = -14, above the area, so its rectangle stays empty.
    EXPECT_EQ(low.buttons[2], CRect(0, 26, 200, 45));
    EXPECT_EQ(low.buttons[1], CRect(0, 6, 200, 25));
    EXPECT_TRUE(low.buttons[0].IsRectEmpty());
    const OutlookButtonLayout none = LayoutOutlookButtons(1, 3, 0, 19, CRect(0, 0, 200, 10));
    EXPECT_TRUE(none.buttons[0].IsRectEmpty());
    // With no button placed, the items keep the whole area.
    EXPECT_EQ(none.itemsArea, CRect(0, 0, 200, 10));
}

TEST(OutlookLayout, RowsOfItemsAndSubItemsFromTheTopRow)
{
    // 3 items of 4 sub-items: 15 rows; all fit in a tall area.
    auto folder = FolderOf({"A", "B", "C"}, 4);
    // The last three arguments are the top row, the header height and the sub-item height. The
    // layout writes each rectangle into the folder's own items, so the checks read them from
    // there.
    OutlookItemsLayout all = LayoutOutlookItems(*folder, CRect(0, 0, 180, 400), 0, 15, 14);
    EXPECT_EQ(all.rowsDrawn, 15);
    EXPECT_EQ(folder->m_arItems[0]->m_rcRect, CRect(1, 0, 179, 15));
    EXPECT_EQ(folder->m_arItems[0]->m_arSubItems[0]->m_rcRect, CRect(1, 15, 179, 29));
    // The first item ends at 15 + 4 * 14 = 71, and the gap puts the next header at 72.
    EXPECT_EQ(folder->m_arItems[1]->m_rcRect, CRect(1, 72, 179, 87)) << "one pixel between items";

    // An area of 150 pixels holds 10 rows.
    folder = FolderOf({"A", "B", "C"}, 4);
    const OutlookItemsLayout ten = LayoutOutlookItems(*folder, CRect(0, 0, 180, 150), 0, 15, 14);
    // The second item's last sub-item ends at 143. The third header would run from 144 to 159,
    // past 150, so only the first two groups of five rows count.
    EXPECT_EQ(ten.rowsDrawn, 10);
    EXPECT_TRUE(folder->m_arItems[2]->m_rcRect.IsRectEmpty());

    // From row 5 on: the first item and its sub-items are left out.
    folder = FolderOf({"A", "B", "C"}, 4);
    const OutlookItemsLayout scrolled = LayoutOutlookItems(*folder, CRect(0, 0, 180, 400), 5, 15, 14);
    // The count covers rows 5 to 14 only. Rows above the top row get empty rectangles, so a fresh
    // folder is built for each case to keep earlier results out.
    EXPECT_EQ(scrolled.rowsDrawn, 10);
    EXPECT_TRUE(folder->m_arItems[0]->m_rcRect.IsRectEmpty());
    EXPECT_TRUE(folder->m_arItems[0]->m_arSubItems[3]->m_rcRect.IsRectEmpty());
    // The gap between items is kept even when the item before is scrolled away, so this header
    // starts at 1, not 0.
    EXPECT_EQ(folder->m_arItems[1]->m_rcRect, CRect(1, 1, 179, 16));

    // An empty name: no header, the rest of the folder wider by 3 on the left and 2 on the
    // right; "@": no header either, nothing wider.
    folder = FolderOf({"", "@", "C"}, 1);
    LayoutOutlookItems(*folder, CRect(10, 0, 180, 400), 0, 15, 14);
    EXPECT_TRUE(folder->m_arItems[0]->m_rcRect.IsRectEmpty());
    // The usual inset would give 11 to 179; widening makes it 8 to 181, beyond the area on both
    // sides. The sub-item starts at 0 because the missing header takes no height.
    EXPECT_EQ(folder->m_arItems[0]->m_arSubItems[0]->m_rcRect, CRect(8, 0, 181, 14));
    EXPECT_TRUE(folder->m_arItems[1]->m_rcRect.IsRectEmpty());
    EXPECT_EQ(folder->m_arItems[1]->m_arSubItems[0]->m_rcRect, CRect(8, 15, 181, 29));
    // The widening set off by the first item still holds here, two items later.
    EXPECT_EQ(folder->m_arItems[2]->m_rcRect, CRect(8, 30, 181, 45));
}

TEST(OutlookLayout, EmbeddedWindowsShowFromThirtyPixels)
{
    // One widget serves all the cases: the checks read the visibility and geometry the layout
    // returns, not the widget's own state.
    QWidget page;
    const struct {
        int areaHeight;
        bool visible;
        // QRect takes x, y, width and height, unlike CRect's edges. The window starts at 14, one
        // pixel over the 15-pixel header, and reaches the area's bottom: 60 - 14 = 46. The limit
        // counts the space below the header: 45 - 15 = 30 shows the window, 44 - 15 = 29 hides it,
        // yet its geometry is still reported.
        QRect geometry;
    } cases[] = {{60, true, QRect(1, 14, 177, 46)}, {45, true, QRect(1, 14, 177, 31)}, {44, false, QRect(1, 14, 177, 30)}};
    for (const auto& c : cases) {
        auto folder = FolderOf({"Page"}, 0);
        auto* sub = new COLTLSubItem;
        sub->m_nKind = OLTL_WINDOW;
        sub->m_hWnd = &page;
        sub->m_nCmdID = -1; // fills the rest of the folder
        sub->m_nRowNumber = 1;
        folder->m_arItems[0]->m_arSubItems << sub;
        const OutlookItemsLayout layout = LayoutOutlookItems(*folder, CRect(0, 0, 180, c.areaHeight), 0, 15, 14);
        ASSERT_EQ(layout.windows.size(), 1) << c.areaHeight;
        EXPECT_EQ(layout.windows[0].visible, c.visible) << c.areaHeight;
        EXPECT_EQ(layout.windows[0].geometry, c.geometry) << c.areaHeight;
        // The header and the window are one row each, and a hidden window still counts as drawn.
        EXPECT_EQ(layout.rowsDrawn, 2);
    }
    // A fixed height counts as it is; a window before the top row is not touched.
    auto folder = FolderOf({"Page"}, 0);
    auto* fixed = new COLTLSubItem;
    fixed->m_nKind = OLTL_WINDOW;
    fixed->m_hWnd = &page;
    // For a window sub-item this field carries the height, with -1 meaning the remaining space. At
    // 25 it is under the limit, so the window stays hidden although the area has plenty of room.
    fixed->m_nCmdID = 25;
    fixed->m_nRowNumber = 1;
    folder->m_arItems[0]->m_arSubItems << fixed;
    EXPECT_FALSE(LayoutOutlookItems(*folder, CRect(0, 0, 180, 200), 0, 15, 14).windows.value(0).visible);
    // The window is row 1 and the top row is 2, so no entry is returned for it.
    EXPECT_TRUE(LayoutOutlookItems(*folder, CRect(0, 0, 180, 200), 2, 15, 14).windows.isEmpty());
}

TEST(OutlookLayout, ScrollCodesMoveTheTopRowWithinTheLastPage)
{
    // 15 rows (last row 14), 10 drawn: the last top row is 5.
    const struct {
        // lastRow is an index, not a count, so the last top row is 14 - 10 + 1 = 5. The position
        // matters only to the thumb codes; the other cases pass 0.
        const char* name;
        int code, position, topRow, lastRow, rowsDrawn;
        int newTop;
        bool repaint;
    } cases[] = {
        {"line down", OLTL_SB_LINEDOWN, 0, 4, 14, 10, 5, true},
        {"line down at the end", OLTL_SB_LINEDOWN, 0, 5, 14, 10, 5, false},
        {"line up", OLTL_SB_LINEUP, 0, 3, 14, 10, 2, true},
        {"line up at the top", OLTL_SB_LINEUP, 0, 0, 14, 10, 0, false},
        {"page down", OLTL_SB_PAGEDOWN, 0, 0, 14, 10, 5, true},
        {"page down at the end", OLTL_SB_PAGEDOWN, 0, 5, 14, 10, 5, false},
        {"page up", OLTL_SB_PAGEUP, 0, 5, 14, 10, 0, true},
        {"page up at the top", OLTL_SB_PAGEUP, 0, 0, 14, 10, 0, false},
        {"thumb", OLTL_SB_THUMBTRACK, 3, 0, 14, 10, 3, true},
        {"thumb on the same row", OLTL_SB_THUMBPOSITION, 3, 3, 14, 10, 3, false},
        {"one row", OLTL_SB_LINEDOWN, 0, 0, 0, 1, 0, false},
        {"nothing drawn", OLTL_SB_PAGEDOWN, 0, 0, 14, 0, 0, false},
        {"other code", 8, 0, 2, 14, 10, 2, false},
    };
    for (const auto& c : cases) {
        const OutlookScrollStep step = OutlookScrollTo(c.code, c.position, c.topRow, c.lastRow, c.rowsDrawn);
        EXPECT_EQ(step.topRow, c.newTop) << c.name;
        // A repaint is expected exactly when the top row changes, so a scroll against either end
        // costs no drawing.
        EXPECT_EQ(step.repaint, c.repaint) << c.name;
    }

    // The arguments are whether the bar is shown, the last row, the rows drawn, and then the page
    // and last row the bar was given before. A shown bar is kept only while both still match.
    EXPECT_EQ(DecideOutlookScrollBar(false, 14, 10, 0, 0), OutlookScrollAction::Show);
    EXPECT_EQ(DecideOutlookScrollBar(true, 14, 10, 10, 14), OutlookScrollAction::Keep);
    EXPECT_EQ(DecideOutlookScrollBar(true, 14, 9, 10, 14), OutlookScrollAction::Show) << "a new page";
    // A bar already shown is updated to the new page even though all 15 rows fit; a hidden one in
    // the same state, as in the next check, stays hidden.
    EXPECT_EQ(DecideOutlookScrollBar(true, 14, 15, 10, 14), OutlookScrollAction::Show);
    EXPECT_EQ(DecideOutlookScrollBar(false, 14, 15, 0, 0), OutlookScrollAction::Keep) << "everything fits";
    EXPECT_EQ(DecideOutlookScrollBar(true, -1, 0, 10, 14), OutlookScrollAction::Hide) << "no rows";
    EXPECT_EQ(DecideOutlookScrollBar(false, -1, 0, 0, 0), OutlookScrollAction::Keep);

    // The slide-in: about eight steps up from the items area's bottom.
    const QList<QPair<int, int>> steps = OutlookAnimationSteps(240);
    // Each pair is a top and a height that add up to the area's 240. The height starts at 10 and
    // grows by 240 / 8 = 30; the next would be 250, which no longer fits.
    const QList<QPair<int, int>> expected = {{230, 10}, {200, 40}, {170, 70}, {140, 100},
                                             {110, 130}, {80, 160}, {50, 190}, {20, 220}};
    EXPECT_EQ(steps, expected);
    // Here the heights grow by 100 / 8 = 12, from 10 to 94, again eight steps.
    EXPECT_EQ(OutlookAnimationSteps(100).size(), 8);
    // The starting height of 10 already fills this area, so there is nothing to slide.
    EXPECT_TRUE(OutlookAnimationSteps(10).isEmpty());
}
