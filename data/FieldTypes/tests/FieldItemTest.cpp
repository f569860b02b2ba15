#include "FieldTypes/FieldItem.h"

#include "PinnedLocale.h"

#include <gtest/gtest.h>

namespace {

CFieldItem FormattedItem(const QString& value, const QString& cached)
{
    CFieldItem item;
    item = value;
    item.SetCachedValue(cached);
    return item;
}

TEST(FieldItemTest, AnEqualTextLeavesTheCachedTextCurrent)
{
    CFieldItem item = FormattedItem("100", "1,00");
    item = QStringLiteral("100");
    EXPECT_EQ(item.IsChanged(), 0);
    EXPECT_EQ(item.GetCachedValue(), QStringLiteral("1,00"));
    item = 100;
    EXPECT_EQ(item.IsChanged(), 0);

    item = QStringLiteral("0100");
    EXPECT_EQ(item.IsChanged(), 1);
    EXPECT_EQ(item.GetValue(), QStringLiteral("0100"));
}

TEST(FieldItemTest, CopyTakesEverythingAssignmentOnlyTheValue)
{
    CFieldItem source = FormattedItem("7", "seven");
    source.SetChangedReal(1);

    const CFieldItem copy(source);
    EXPECT_EQ(copy.GetValue(), QStringLiteral("7"));
    EXPECT_EQ(copy.GetCachedValue(), QStringLiteral("seven"));
    EXPECT_EQ(copy.IsChanged(), 0);
    EXPECT_EQ(copy.IsChangedReal(), 1);

    CFieldItem target = FormattedItem("7", "old");
    target = source;
    EXPECT_EQ(target.GetValue(), QStringLiteral("7"));
    EXPECT_EQ(target.GetCachedValue(), QStringLiteral("old"));
    EXPECT_EQ(target.IsChanged(), 1) << "an item assignment always marks the value";
    EXPECT_EQ(target.IsChangedReal(), 0);
}

TEST(FieldItemTest, NumbersBecomeTextAndTextsReadAsNumbers)
{
    PinnedLocale locale(UnitedStates());
    CFieldItem item;
    item = -42;
    EXPECT_EQ(item.GetValue(), QStringLiteral("-42"));
    item = 9000000000L;
    EXPECT_EQ(item.GetValue(), QStringLiteral("9000000000"));
    item = 1.5;
    EXPECT_EQ(item.GetValue(), QStringLiteral("1.5"));
    item = 0.1f;
    EXPECT_EQ(item.GetValue(), QStringLiteral("0.1"));
    item = 1e20;
    EXPECT_EQ(item.GetValue(), QStringLiteral("1E+20"));
    {
        PinnedLocale german(QLocale(QLocale::German, QLocale::Germany));
        item = 2.25;
        EXPECT_EQ(item.GetValue(), QStringLiteral("2,25"));
    }

    const struct {
        QString text;
        int asInt;
        double asDouble;
    } cases[] = {
        {"  -12abc", -12, -12.0},
        {" 1.5e2x", 1, 150.0},
        {"+7", 7, 7.0},
        {"abc", 0, 0.0},
        {"", 0, 0.0},
        {"1,234", 1, 1.0},
        {"99999999999", 2147483647, 99999999999.0},
        {".5", 0, 0.5},
        {"1e", 1, 1.0},
    };
    for (const auto& c : cases) {
        item = c.text;
        EXPECT_EQ(int(item), c.asInt) << c.text.toStdString();
        EXPECT_DOUBLE_EQ(double(item), c.asDouble) << c.text.toStdString();
        EXPECT_FLOAT_EQ(float(item), float(c.asDouble)) << c.text.toStdString();
    }
}

TEST(FieldItemTest, SwapLeavesTheRealTimeFlags)
{
    CFieldItem a = FormattedItem("1", "one");
    CFieldItem b;
    b = QStringLiteral("2");
    a.SetChangedReal(1);
    a.Swap(b);
    EXPECT_EQ(a.GetValue(), QStringLiteral("2"));
    EXPECT_EQ(a.IsChanged(), 1);
    EXPECT_EQ(a.IsChangedReal(), 1);
    EXPECT_EQ(b.GetValue(), QStringLiteral("1"));
    EXPECT_EQ(b.GetCachedValue(), QStringLiteral("one"));
    EXPECT_EQ(b.IsChanged(), 0);
    EXPECT_EQ(b.IsChangedReal(), 0);
}

} // namespace
