// The host window with the ladder variants: every control type a screen may set, and the
// projected price of the current-price board reaching the script.
#include "LadderGrid/GridManBase.h"
#include "LadderOrder/LadderOrderVariants.h"
#include "WrapperFixture.h"

#include <QCoreApplication>

namespace {

using VariantWrapper = WrapperFixture;

TEST_F(VariantWrapper, SetControlTypeAcceptsEveryLadderType)
{
    ASSERT_NO_FATAL_FAILURE(Start());
    const struct { int type; int subType; int accepted; } cases[] = {
        {0, 0, 1}, {1, 0, 1}, {2, 3, 1}, {2, 1, 1}, {5, 5, 1}, {11, 5, 1}, {2, 4, 1}, {3, 0, 0}, {12, 0, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(Call("SetControlType", {c.type, c.subType}), c.accepted) << c.type << "/" << c.subType;
        QString type;
        Call("GetControlType", {}, &type);
        EXPECT_EQ(type, c.accepted ? QString::number(c.type) : QStringLiteral("-1")) << c.type;
        // The depth ladder of an argument without a layout stands without a grid.
        EXPECT_EQ(Grid() != nullptr, c.accepted && !(c.type == 2 && c.subType == 4)) << c.type << "/" << c.subType;
    }
}

TEST_F(VariantWrapper, AProjectedPriceOfTheBoardReachesOnOpenPrice)
{
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_EQ(Call("SetControlType", {5, 5}), 1);
    CGridManBase* grid = Grid();
    ASSERT_NE(grid, nullptr);
    SItemInfo* item = grid->GetItemInfo();
    item->m_strText0 = QStringLiteral("A");
    item->m_dProjectedPrice = 48250;
    script.calls.clear();
    grid->UpdateDepth(0);
    QCoreApplication::processEvents();
    QVariantList prices;
    for (const auto& call : script.calls)
        if (call.function == QLatin1String("OnOpenPrice"))
            prices << call.args;
    ASSERT_FALSE(prices.isEmpty());
    EXPECT_EQ(prices.last(), QVariant(QStringLiteral("48250")));
}

} // namespace
