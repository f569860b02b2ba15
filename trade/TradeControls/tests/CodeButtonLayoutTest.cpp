// Where the code combo's buttons and edit lie.
#include "CodeButtonLayout.h"

#include <gtest/gtest.h>

namespace {

// One set of button flags with the places expected for it. An empty rectangle stands for a button
// that is not shown.
struct LayoutCase {
    const char* name;
    // The flags run search, history, list, favorite, spin. Left at their defaults they show the
    // first four and no spin.
    CCodeButtonFlags flags;
    QRect search, history, list, favorite, spinUp, spinDown;
    // The edit keeps the margin from its neighbours: with all buttons it runs from 23 + 3 = 26 to
    // 103 - 3 = 100.
    int editLeft, editRight;
};

// A 170 x 23 client with 23-pixel buttons and 3-pixel margins.
const LayoutCase kLayoutCases[] = {
    {"AllButtons", {}, {0, 0, 23, 23}, {103, 0, 23, 23}, {125, 0, 23, 23}, {147, 0, 23, 23}, {}, {}, 26, 100},
    {"NoButtons", {false, false, false, false, false}, {}, {}, {}, {}, {}, {}, 3, 167},
    {"OnlyHistoryAtRightEdge", {false, true, false, false, false}, {}, {147, 0, 23, 23}, {}, {}, {}, {}, 3, 144},
    {"HistoryBesideFavorite", {true, true, false, true, false}, {0, 0, 23, 23}, {125, 0, 23, 23}, {}, {147, 0, 23, 23},
     {}, {}, 26, 122},
    {"SpinHalvesOverlapByOnePixel", {false, true, true, false, true}, {}, {125, 0, 23, 23}, {147, 0, 23, 23}, {},
     {125, 0, 23, 12}, {125, 11, 23, 12}, 3, 122},
};

class CodeButtonLayoutTest : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(CodeButtonLayoutTest, Places)
{
    const LayoutCase& c = GetParam();
    // Buttons are packed from the right edge and share one pixel column, so they start at 147, 125
    // and 103, 22 apart.
    const CCodeButtonLayout layout = LayoutCodeButtons(QRect(0, 0, 170, 23), 23, 3, c.flags);
    EXPECT_EQ(layout.search, c.search);
    EXPECT_EQ(layout.history, c.history);
    EXPECT_EQ(layout.list, c.list);
    EXPECT_EQ(layout.favorite, c.favorite);
    EXPECT_EQ(layout.spinUp, c.spinUp);
    EXPECT_EQ(layout.spinDown, c.spinDown);
    EXPECT_EQ(layout.editLeft, c.editLeft);
    EXPECT_EQ(layout.editRight, c.editRight);
}

// The case name becomes part of the test name, so it must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Cases, CodeButtonLayoutTest, ::testing::ValuesIn(kLayoutCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
