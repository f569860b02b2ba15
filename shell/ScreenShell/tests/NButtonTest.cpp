#include "ScreenBarFixture.h"

#include <QTest>

// The image button of the bars: a click is a press and a release over the button.

namespace screenbar {
struct NButtonCase {
    const char* name;
    int kind; // set_Image's kind before the click, 0 for no call
    int newId; // set_Image's new id
    QPoint release; // where the button is released, in its own coordinates
    QList<screenbar::ReceivedMessage> posted;
};

const NButtonCase kNButtonRows[] = {
    {"ReleasedOver", 0, 0, {30, 15}, {{kNButtonClicked, 7, 0}}},
    {"ReleasedOutside", 0, 0, {45, 15}, {}},
    {"ReleasedAbove", 0, 0, {5, -1}, {}},
    {"ImageGivesANewId", 2, 99, {30, 15}, {{kNButtonClicked, 99, 0}}},
    {"ImageKeepsTheIdWithMinusOne", 2, -1, {30, 15}, {{kNButtonClicked, 7, 0}}},
    {"OtherKindsDoNothing", 1, 99, {30, 15}, {{kNButtonClicked, 7, 0}}},
};
} // namespace screenbar

class ScreenBarNButton : public ::testing::TestWithParam<screenbar::NButtonCase> {};

TEST_P(ScreenBarNButton, PostsItsIdWhenReleasedOverIt)
{
    const screenbar::NButtonCase& c = GetParam();
    screenbar::MessageRecorder notify;
    QWidget host;
    host.resize(200, 100);
    auto* button = new CNButton(7, 0xD4D4D4, 1, true);
    ASSERT_TRUE(button->Create(&host, notify.GetSafeHwnd(), QRect(10, 10, 40, 20)));
    host.show();
    if (c.kind)
        button->set_Image(3, c.kind, c.newId);

    QTest::mousePress(button, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(button->IsPressed());
    QTest::mouseRelease(button, Qt::LeftButton, {}, c.release);
    EXPECT_FALSE(button->IsPressed());
    EXPECT_TRUE(notify.received.isEmpty()) << "the click is posted, not sent";
    screenbar::DeliverPosted();
    EXPECT_EQ(notify.received, c.posted);
}

INSTANTIATE_TEST_SUITE_P(Clicks, ScreenBarNButton, ::testing::ValuesIn(screenbar::kNButtonRows), screenbar::RowName());

TEST(ScreenBarNButtonState, FollowsTheMouseAndTakesATooltip)
{
    screenbar::MessageRecorder notify;
    QWidget host;
    host.resize(200, 100);
    auto* button = new CNButton(7, 0xD4D4D4, 1, true);
    EXPECT_FALSE(button->Create(nullptr, notify.GetSafeHwnd(), QRect(0, 0, 10, 10)));
    ASSERT_TRUE(button->Create(&host, notify.GetSafeHwnd(), QRect(10, 10, 40, 20)));
    host.show();
    EXPECT_EQ(button->GetImage(), -1);
    button->set_Image(50, 1, -1);
    EXPECT_EQ(button->GetImage(), -1) << "only kind 2 takes a theme bitmap";

    QTest::mouseMove(button, QPoint(20, 10));
    QCoreApplication::processEvents();
    EXPECT_TRUE(button->IsHover());
    // Dragged off while pressed: no longer over it.
    QTest::mousePress(button, Qt::LeftButton, {}, QPoint(20, 10));
    QTest::mouseMove(button, QPoint(60, 10));
    QCoreApplication::processEvents();
    EXPECT_FALSE(button->IsHover());
    EXPECT_TRUE(button->IsPressed());
    QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(60, 10));

    button->set_ToolTipText(QStringLiteral("Page"), TRUE);
    EXPECT_EQ(button->toolTip(), QStringLiteral("Page"));
    button->set_ToolTipText(QString(), TRUE);
    EXPECT_EQ(button->toolTip(), QStringLiteral("Page")) << "an empty text changes nothing";
    button->set_ToolTipText(QStringLiteral("Page"), FALSE);
    EXPECT_TRUE(button->toolTip().isEmpty());
}
