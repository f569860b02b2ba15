// Formula objects named by the chart window: indicators removed by name and scale.
#include "PaneFixture.h"

#include <gtest/gtest.h>

namespace {

TEST(FormulaObjectsByName, IndicatorsAreRemovedByNameAndScale)
{
    struct Case {
        const char* name;
        ENObjectKindType kind;
        int yScale;
        int priceBlockOnly;
        int result;
        QList<int> objectsLeft; // per remaining block
    };
    const Case cases[] = {
        // Block 1 holds only the indicator and goes; block 0 loses its copy.
        {"every block", OBJECT_KIND_INDICATOR, 4, 0, 1, {2, 2}},
        {"another scale", OBJECT_KIND_INDICATOR, 0, 0, 0, {3, 1, 2}},
        {"the price block only", OBJECT_KIND_INDICATOR, 4, 1, 0, {2, 1, 2}},
        {"not an indicator", OBJECT_KIND_SIGNAL, 4, 0, 0, {3, 1, 2}},
    };
    for (const Case& c : cases) {
        PaneFixture f(3);
        f.Block(0).AddBasicChartObj(OBJECT_KIND_PRICE);
        f.Add(0, OBJECT_KIND_INDICATOR, 4, QStringLiteral("MACD"));
        f.Add(0, OBJECT_KIND_SIGNAL, 4, QStringLiteral("MACD"));
        f.Add(1, OBJECT_KIND_INDICATOR, 4, QStringLiteral("MACD"));
        f.Add(2, OBJECT_KIND_INDICATOR, 4, QStringLiteral("macd")); // names compared exactly
        f.Add(2, OBJECT_KIND_INDICATOR, 2, QStringLiteral("MACD"));
        EXPECT_EQ(f.pane.DelFMChartObj(c.kind, ENObjectYScaleType(c.yScale), QStringLiteral("MACD"), c.priceBlockOnly),
                  c.result)
            << c.name;
        ASSERT_EQ(f.pane.GetBlockCount(), c.objectsLeft.size()) << c.name;
        for (int b = 0; b < c.objectsLeft.size(); ++b)
            EXPECT_EQ(f.Block(b).m_arrObject.size(), c.objectsLeft.at(b)) << c.name << " block " << b;
    }
}

} // namespace
