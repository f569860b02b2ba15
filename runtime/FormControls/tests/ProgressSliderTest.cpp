/*
 * Checks how a slider and a progress bar map a script's position value to what the window shows,
 * and how a user's move comes back. Properties are set as text through SetProp before Create, then
 * the Qt window is read or sent keys, and the events that reach the fixture's script are compared.
 * The slider tests need an active, focused window, since keys drive them; the progress test
 * samples pixels from a grab. Both controls list CurPos as the value they keep.
 */
#include "FormControls/StdProgressCtrl.h"
#include "FormControls/StdSliderCtrl.h"

#include "PropertyAccess.h"
#include "StdControlFixture.h"
#include "platform/GdiColor.h"

#include <QImage>
#include <QProgressBar>
#include <QSlider>

namespace {

using ProgressSliderTest = StdControlFixture;

// For a reversed slider the window position is minimum + maximum - value. With 10 to 20 and a
// value of 12 the thumb stands at 18; with -50 to 50 and 20 it stands at -20. Subtracting from the
// maximum alone would give 8 in the first case, outside the range.
struct ReverseCase {
    const char* name;
    int minimum;
    int maximum;
    int reverse;
    int curPos;
    // Where the thumb stands for that value.
    int windowPos;
};

} // namespace

TEST_F(ProgressSliderTest, ASliderReportsEveryKeyMoveAndAReversedOneCountsFromTheFarEnd)
{
    const ReverseCase cases[] = {
        {"plain", 0, 100, 0, 30, 30},
        {"reversed from 0", 0, 100, 1, 30, 70},
        {"reversed with a minimum keeps inside the range", 10, 20, 1, 12, 18},
        {"reversed with a negative minimum", -50, 50, 1, 20, -20},
    };
    // Has to come before the loop, since a window gets the keyboard focus only when its top-level
    // window is active.
    ShowActive();
    for (const ReverseCase& c : cases) {
        // The fixture's call record spans all cases; without clearing it the count of 2 below
        // would include earlier sliders.
        script.calls.clear();
        CStdSliderCtrl slider;
        slider.SetName(QStringLiteral("slider"));
        slider.m_rcReal = CRealRect(10, 10, 160, 32);
        SetProp(slider, "MinPos", QString::number(c.minimum));
        SetProp(slider, "MaxPos", QString::number(c.maximum));
        SetProp(slider, "ReverseType", QString::number(c.reverse));
        SetProp(slider, "CurPos", QString::number(c.curPos));
        ASSERT_EQ(slider.Create(parent.hwnd(), &form, 1), 1) << c.name;
        QSlider* window = slider.Window();
        EXPECT_EQ(window->value(), c.windowPos) << c.name << ": the thumb of the value set";
        // The script reads back the value it set, not the mirrored thumb position.
        EXPECT_EQ(PropOf(slider, "CurPos"), QString::number(c.curPos)) << c.name;

        window->setFocus();
        ASSERT_TRUE(QTest::qWaitFor([&] { return window->hasFocus(); })) << c.name;
        QTest::keyClick(window, Qt::Key_Home);
        // Home sends the thumb to the window's minimum. Reversed, that end stands for the maximum:
        // in the 10 to 20 case the script hears 20 while the window holds 10.
        const int value = c.reverse ? c.maximum : c.minimum;
        EXPECT_EQ(window->value(), c.minimum) << c.name << ": Home moves the thumb to the near end";
        EXPECT_EQ(ArgsOf(QStringLiteral("OnPosChanged")), QVariantList{value}) << c.name;
        EXPECT_EQ(PropOf(slider, "CurPos"), QString::number(value)) << c.name;

        QTest::keyClick(window, Qt::Key_PageDown);
        // The page step is not fixed here. The new thumb position is read from the window and
        // mirrored back, so the check holds whatever the step is.
        const int windowPos = window->value();
        const int moved = c.reverse ? c.minimum + c.maximum - windowPos : windowPos;
        EXPECT_EQ(ArgsOf(QStringLiteral("OnPosChanged")), QVariantList{moved}) << c.name;
        // One event for Home and one for Page Down; setting the properties and creating the window
        // added none.
        EXPECT_EQ(Events().count(QStringLiteral("OnPosChanged")), 2) << c.name;
        EXPECT_GE(moved, c.minimum) << c.name;
        EXPECT_LE(moved, c.maximum) << c.name;
    }
}

TEST_F(ProgressSliderTest, ASliderIsQuietWhileTheFormLoadsAndItsStyleWaitsForANewWindow)
{
    CStdSliderCtrl slider;
    slider.m_rcReal = CRealRect(10, 10, 160, 32);
    ASSERT_EQ(slider.Create(parent.hwnd(), &form, 1), 1);
    ShowActive();
    slider.Window()->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return slider.Window()->hasFocus(); }));
    // While the flag is set the key still moves the thumb and updates CurPos, but no event reaches
    // the script.
    form.loading = 1;
    QTest::keyClick(slider.Window(), Qt::Key_Right);
    EXPECT_TRUE(Events().isEmpty());
    // An untouched slider starts at 50, and the right arrow moves it by one.
    EXPECT_EQ(PropOf(slider, "CurPos"), QStringLiteral("51")) << "the position still follows the thumb";
    form.loading = 0;
    SetProp(slider, "CurPos", QStringLiteral("20"));
    EXPECT_TRUE(Events().isEmpty()) << "a script placing the thumb is no user move";
    EXPECT_EQ(slider.Window()->value(), 20);

    // The style is stored at once, but the live window keeps its orientation until Create builds a
    // new one.
    SetProp(slider, "Style", QStringLiteral("1"));
    EXPECT_EQ(slider.Window()->orientation(), Qt::Horizontal);
    // Create on the same object replaces the window, so slider.Window() is asked again each time
    // instead of being held in a variable.
    ASSERT_EQ(slider.Create(parent.hwnd(), &form, 1), 1);
    EXPECT_EQ(slider.Window()->orientation(), Qt::Vertical);
    EXPECT_EQ(slider.Window()->value(), 20) << "the kept position in the new window";
    // One entry even after two Create calls; the name must not be added again with each window.
    EXPECT_EQ(slider.m_arrKeepValue, QStringList{QStringLiteral("CurPos")});
}

TEST_F(ProgressSliderTest, AProgressBarFillsItsShareOfTheRangeInItsColours)
{
    // The filled share is counted from the minimum: (15 - 10) / (20 - 10) is one half, so a
    // quarter of the way along is filled and three quarters is not.
    CStdProgressCtrl progress;
    progress.m_rcReal = CRealRect(10, 10, 210, 33);
    SetProp(progress, "MinPos", QStringLiteral("10"));
    SetProp(progress, "MaxPos", QStringLiteral("20"));
    SetProp(progress, "CurPos", QStringLiteral("15"));
    SetProp(progress, "BarSelColor", QStringLiteral("#FF0000"));
    SetProp(progress, "BarBackColor", QStringLiteral("#00FF00"));
    ASSERT_EQ(progress.Create(parent.hwnd(), &form, 1), 1);
    ShowActive();

    // Grabs the window anew at each call, so a colour reflects the properties as they are now. The
    // column comes from the picture's own width, which keeps the share right when the grab is
    // larger than the widget.
    auto colourAt = [&](double share) {
        const QImage shot = progress.Window()->grab().toImage();
        return RefFromColor(shot.pixelColor(int(shot.width() * share), shot.height() / 2));
    };
    EXPECT_EQ(colourAt(0.25), RGB(255, 0, 0)) << "half the bar is filled";
    EXPECT_EQ(colourAt(0.75), RGB(0, 255, 0));

    SetProp(progress, "BarSelColor", QStringLiteral("#0000FF"));
    EXPECT_EQ(colourAt(0.25), RGB(0, 0, 255)) << "a new bar colour shows at once";
    SetProp(progress, "CurPos", QStringLiteral("20"));
    // At the maximum the fill reaches the point that showed the background before.
    EXPECT_EQ(colourAt(0.75), RGB(0, 0, 255));
    EXPECT_EQ(PropOf(progress, "CurPos"), QStringLiteral("20"));
    EXPECT_EQ(progress.m_arrKeepValue, QStringList{QStringLiteral("CurPos")});
}
