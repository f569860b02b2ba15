// The current-price board hands the opening auction's projected price to the screen: the
// session mark may come in the first item string or, as the quote records bring it, in
// the marker text; without a mark or without a price the screen hears -1.
#include "LadderGrid/GridManBase.h"
#include "WrapperFixture.h"

#include <QCoreApplication>

namespace {

using CurPriceAuctionMark = WrapperFixture;

TEST_F(CurPriceAuctionMark, TheMarkInTheNameOrTheMarkerTextPassesTheProjectedPrice)
{
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_EQ(Call("SetControlType", {5, 5}), 1);
    CGridManBase* grid = Grid();
    ASSERT_NE(grid, nullptr);
    const struct {
        const char* name;
        const char* marker;
        double projected;
        const char* passed;
    } cases[] = {
        {"Vingroup", "A", 42100, "42100"}, {"Vingroup", " P", 42100, "42100"}, {"A", "", 41900, "41900"},
        {"Vingroup", "", 42100, "-1"},     {"Vingroup", "A", 0, "-1"},         {"Vingroup", "X", 42100, "-1"},
    };
    for (const auto& c : cases) {
        SItemInfo* item = grid->GetItemInfo();
        item->m_strText0 = QString::fromLatin1(c.name);
        item->m_strText4 = QString::fromLatin1(c.marker);
        item->m_dProjectedPrice = c.projected;
        script.calls.clear();
        grid->UpdateDepth(0);
        QCoreApplication::processEvents();
        QVariantList prices;
        for (const auto& call : script.calls)
            if (call.function == QLatin1String("OnOpenPrice"))
                prices << call.args;
        ASSERT_FALSE(prices.isEmpty()) << c.name << "/" << c.marker;
        EXPECT_EQ(prices.last(), QVariant(QString::fromLatin1(c.passed))) << c.name << "/" << c.marker;
    }
}

} // namespace
