/*
 * Checks how a cell's stack of colour layers resolves to the one back and text colour it shows.
 * Each table case replays its writes in order on a fresh cell and then compares the top layer and
 * both colours. The second test covers emptying the stack and cells that have none.
 */
#include "LadderGrid/DNCellHoga.h"
#include "LadderGrid/Drawer.h"

#include <gtest/gtest.h>

namespace {

constexpr COLORREF E = CDrawer::EMPTY;
constexpr COLORREF P = CDrawer::PASS;

struct LayerWrite {
    int layer;
    // E also selects the call: the test then uses ClearLayer and ignores the text value.
    COLORREF back; // E clears the layer
    COLORREF text;
};

} // namespace

TEST(Layer, StacksShowTheHighestPaintedLayer)
{
    struct Case {
        const char* name;
        std::vector<LayerWrite> writes;
        // A PASS layer counts as painted and can be the top. 0 stands both for a painted layer 0
        // and for an empty stack, so only the back colour tells them apart.
        int top;
        // PASS looks down to the nearest layer with a real colour: with 7 and 5 both PASS over 3,
        // the back is 0x333333. With no real colour below, it stays E.
        COLORREF back;
        // PASS as text does not follow the back: it takes layer 1's text, even if the back comes
        // from layer 0. Only a cleared layer 1 hands over to layer 0, while an untouched one gives
        // 0.
        COLORREF text;
    } cases[] = {
        {"nothing painted", {}, 0, E, 0},
        {"layer 0 only", {{0, 0x111111, 0x010101}}, 0, 0x111111, 0x010101},
        {"the highest layer wins", {{2, 0x222222, 0x020202}, {5, 0x555555, 0x050505}}, 5, 0x555555, 0x050505},
        {"a lower layer painted later stays hidden",
         {{5, 0x555555, 0x050505}, {2, 0x222222, 0x020202}}, 5, 0x555555, 0x050505},
        {"clearing the top uncovers the next painted layer",
         {{2, 0x222222, 0x020202}, {5, 0x555555, 0x050505}, {5, E, E}}, 2, 0x222222, 0x020202},
        {"clearing every layer leaves EMPTY", {{2, 0x222222, 0x020202}, {2, E, E}}, 0, E, 0},
        {"clearing every layer keeps a painted layer 0",
         {{0, 0x111111, 0x010101}, {3, 0x333333, 0}, {3, E, E}}, 0, 0x111111, 0x010101},
        {"PASS over layer 2 keeps its back and takes its own text",
         {{2, 0x222222, 0x020202}, {4, P, 0x040404}}, 4, 0x222222, 0x040404},
        {"PASS text takes layer 1's text", {{1, 0x111111, 0x0A0A0A}, {6, P, P}}, 6, 0x111111, 0x0A0A0A},
        {"PASS text with layer 1 untouched takes its reset black",
         {{0, 0x101010, 0x0B0B0B}, {6, P, P}}, 6, 0x101010, 0},
        {"PASS text with layer 1 cleared takes layer 0's",
         {{0, 0x101010, 0x0B0B0B}, {1, E, E}, {6, P, P}}, 6, 0x101010, 0x0B0B0B},
        {"PASS over nothing real shows layer 0's back", {{6, P, 0x060606}}, 6, E, 0x060606},
        {"two PASS layers look through to the real one",
         {{3, 0x333333, 0}, {5, P, 0}, {7, P, 0x070707}}, 7, 0x333333, 0x070707},
        {"layer 8 is the highest", {{8, 0x888888, 0x080808}, {7, 0x777777, 0}}, 8, 0x888888, 0x080808},
        {"out-of-range layers are ignored", {{9, 0x999999, 0}, {-1, 0x999999, 0}}, 0, E, 0},
    };
    for (const Case& c : cases) {
        CDNCell_Hoga cell;
        for (const LayerWrite& w : c.writes) {
            if (w.back == E)
                cell.ClearLayer(w.layer);
            else
                cell.SetLayer(w.layer, w.back, w.text);
        }
        EXPECT_EQ(cell.GetDrawer()->GetTopLayer(), c.top) << c.name;
        EXPECT_EQ(cell.GetBackColor(), c.back) << c.name;
        EXPECT_EQ(cell.GetTextColor(), c.text) << c.name;
    }
}

TEST(Layer, ResetsAndCellsWithoutAStack)
{
    CDNCell_Hoga cell;
    cell.SetLayer(4, 0x444444, 0x040404);
    cell.ResetLayers();
    EXPECT_EQ(cell.GetBackColor(), E);
    EXPECT_EQ(cell.GetTextColor(), 0u);
    // Painted again so that ClearQuote has something to remove; after ResetLayers the checks below
    // would hold without it.
    cell.SetLayer(4, 0x444444, 0x040404);
    cell.ClearQuote();
    EXPECT_EQ(cell.GetDrawer()->GetTopLayer(), 0);
    EXPECT_EQ(cell.GetBackColor(), E);

    // A plain cell has no stack: layer calls change nothing and its own colours show.
    CDNCell_Base plain;
    plain.SetBackColor(0x123456);
    plain.SetLayer(3, 0x333333, 0x030303);
    plain.ClearLayer(3);
    // The drawer is null here, so code that handles cells of several classes must test it before
    // use.
    EXPECT_EQ(plain.GetDrawer(), nullptr);
    EXPECT_EQ(plain.GetBackColor(), 0x123456u);
}
