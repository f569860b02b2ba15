/*
 * Sends clicks, drags and keys to the grapper through DesignFormTest and checks the selection, the
 * control rectangles and the listener's calls. Coordinates rely on the layout in kDesignForm, and
 * the control selected last is the primary one. A result of 1 means the grapper consumed the
 * message, 0 that it goes on to its target.
 */
#include "DesignFormFixture.h"

#include "CtrlRegistry/CtrlFactory.h"
#include "CtrlRegistry/CtrlInfo.h"
#include "platform/WinStyles.h"

namespace {

using Select = DesignFormTest;
using Track = DesignFormTest;
using Handle = DesignFormTest;

TEST_F(Select, ShiftAppendsOnceCtrlTogglesAndEachChangeIsReported)
{
    EXPECT_EQ(Click(20, 15), 1);
    EXPECT_EQ(SelectionNames(), QStringList{"edit1"});
    EXPECT_EQ(listener.calls, (QStringList{"Sel0", "Sel1"}));

    listener.calls.clear();
    Click(20, 60, MK_SHIFT);
    EXPECT_EQ(SelectionNames(), (QStringList{"edit1", "button1"}));
    EXPECT_EQ(listener.calls, (QStringList{"Sel0", "Sel1"}));

    // Shift on a selected control: nothing changes, nobody hears of it.
    listener.calls.clear();
    Click(20, 60, MK_SHIFT);
    EXPECT_EQ(SelectionNames(), (QStringList{"edit1", "button1"}));
    EXPECT_TRUE(listener.calls.isEmpty());

    // Ctrl takes the selected edit1 out; the next click puts it back at the end, so it comes after
    // button1 and is now the primary.
    Click(20, 15, MK_CONTROL);
    EXPECT_EQ(SelectionNames(), QStringList{"button1"});
    Click(20, 15, MK_CONTROL | MK_SHIFT);
    EXPECT_EQ(SelectionNames(), (QStringList{"button1", "edit1"}));

    // The topmost of overlapping controls is taken.
    Click(70, 20);
    // Both edit1 and over contain (70,20); over comes later in the form's XML and lies on top.
    EXPECT_EQ(SelectionNames(), QStringList{"over"});
}

TEST_F(Select, RubberBandStartsAtFivePixelsAndTakesTheControlsItMeets)
{
    // Four pixels: a click on the form, which selects the form itself.
    Mouse(WM_LBUTTONDOWN, 150, 200);
    Mouse(WM_MOUSEMOVE, 154, 200);
    Mouse(WM_LBUTTONUP, 154, 200);
    EXPECT_EQ(SelectionNames(), QStringList{"<form>"});

    listener.calls.clear();
    // The move of five pixels starts the band, which then runs from (150,80) to (5,5). It covers
    // edit1, over and button1; panel1 starts at x 200 and box1 at y 200, so both stay out.
    Mouse(WM_LBUTTONDOWN, 150, 80);
    Mouse(WM_MOUSEMOVE, 150, 85);
    Mouse(WM_MOUSEMOVE, 5, 5);
    Mouse(WM_LBUTTONUP, 5, 5);
    EXPECT_EQ(SelectionNames(), (QStringList{"edit1", "over", "button1"}));
    EXPECT_EQ(listener.calls.mid(listener.calls.size() - 2), (QStringList{"Sel0", "SetTool-1"}));
}

TEST_F(Select, WithoutListenerTheWindowActsAsThePointer)
{
    grapper->SetListener(nullptr);
    EXPECT_EQ(Click(20, 60), 1);
    EXPECT_EQ(SelectionNames(), QStringList{"button1"});
    // The band ends at y 90, above panel1 at y 100, so it meets nothing and clears the selection.
    Mouse(WM_LBUTTONDOWN, 300, 20);
    Mouse(WM_MOUSEMOVE, 390, 90);
    Mouse(WM_LBUTTONUP, 390, 90);
    EXPECT_EQ(grapper->GetSelection().size(), 0);
    EXPECT_EQ(grapper->HandleMessage(nullptr, form), 0);
    EXPECT_EQ(grapper->HandleMessage(nullptr, nullptr), 0);
}

TEST_F(Track, MovingWithTheGridShownSnapsTheLeftEdgeAndKeepsTheSize)
{
    grapper->SetGridVisible(1);
    Click(20, 15);
    listener.calls.clear();
    Mouse(WM_LBUTTONDOWN, 30, 15);
    // The distance counts from the press and not from the last snapped place: going step by step,
    // 13 would give 23, snapped to 16, then 26, snapped to 24, and not 32.
    Mouse(WM_MOUSEMOVE, 40, 15);
    Mouse(WM_MOUSEMOVE, 50, 15);
    Mouse(WM_LBUTTONUP, 50, 15);
    // 13 moved by 20 is 33, rounded down to the grid; the top, 8 after the grid, lies
    // within the snap distance of the form's top edge.
    EXPECT_EQ(Grap(QStringLiteral("edit1")), CRect(32, 0, 132, 20));
    EXPECT_EQ(listener.calls, (QStringList{"Modified", "Sel1"}));
}

TEST_F(Track, AllSelectedControlsFollowTheTrackedOne)
{
    Click(20, 15);
    Click(20, 60, MK_SHIFT);
    // A plain press on a control that is already selected keeps the whole selection. Both controls
    // then move by the same (20,30): button1 from (10,50) to (30,80), edit1 from (13,10) to
    // (33,40).
    Mouse(WM_LBUTTONDOWN, 20, 60);
    Mouse(WM_MOUSEMOVE, 40, 90);
    Mouse(WM_LBUTTONUP, 40, 90);
    EXPECT_EQ(Grap(QStringLiteral("button1")), CRect(30, 80, 110, 104));
    EXPECT_EQ(Grap(QStringLiteral("edit1")), CRect(33, 40, 133, 60));
}

TEST_F(Track, OnlyThePrimaryControlOffersResizeHandles)
{
    Click(20, 15);
    Click(20, 60, MK_SHIFT);
    // The press below falls on (116,20), a point inside over, so it can change the selection; both
    // controls are therefore clicked again afterwards.
    const CRect edit = Grap(QStringLiteral("edit1"));
    // Beyond edit1's right edge, where a handle would be: edit1 is not primary.
    Mouse(WM_LBUTTONDOWN, edit.right + 3, edit.top + 10);
    Mouse(WM_MOUSEMOVE, edit.right + 30, edit.top + 10);
    Mouse(WM_LBUTTONUP, edit.right + 30, edit.top + 10);
    EXPECT_EQ(Grap(QStringLiteral("edit1")), edit);

    // The primary's right handle resizes it.
    Click(20, 15);
    Click(20, 60, MK_SHIFT);
    const CRect button = Grap(QStringLiteral("button1"));
    // The handle lies just outside the right edge, halfway down the height of 24. The drag goes
    // from x 93 to 133, so the right edge moves by 40, from 90 to 130.
    Mouse(WM_LBUTTONDOWN, button.right + 3, button.top + 12);
    Mouse(WM_MOUSEMOVE, button.right + 43, button.top + 12);
    Mouse(WM_LBUTTONUP, button.right + 43, button.top + 12);
    EXPECT_EQ(Grap(QStringLiteral("button1")), CRect(button.left, button.top, button.right + 40, button.bottom));
}

TEST_F(Track, AMoveOntoAPanelPutsTheControlIntoIt)
{
    Click(20, 60);
    // The move is (210,110), taking the corner from (10,50) to (220,160), inside panel1 at
    // (200,100). GetGrapRect still answers in form coordinates, while GetRect gives (20,60), the
    // distance from the panel's corner.
    Mouse(WM_LBUTTONDOWN, 20, 60);
    Mouse(WM_MOUSEMOVE, 230, 170);
    Mouse(WM_LBUTTONUP, 230, 170);
    CCtrlBase* button = Control(QStringLiteral("button1"));
    ASSERT_TRUE(button);
    EXPECT_EQ(button->GetParentControl(), Control(QStringLiteral("panel1")));
    EXPECT_EQ(Grap(QStringLiteral("button1")), CRect(220, 160, 300, 184));
    // Its place in the panel is measured from the panel.
    CRect inPanel;
    button->GetRect(inPanel);
    EXPECT_EQ(inPanel.TopLeft(), CPoint(20, 60));
}

struct KeyCase {
    const char* name;
    UINT key;
    Qt::KeyboardModifiers keys;
    CRect expected;
};

TEST_F(Handle, ArrowKeysMoveByOneOrFiveAndShiftResizes)
{
    const KeyCase cases[] = {
        {"left", VK_LEFT, Qt::NoModifier, CRect(9, 50, 89, 74)},
        {"down", VK_DOWN, Qt::NoModifier, CRect(10, 51, 90, 75)},
        {"ctrl right", VK_RIGHT, Qt::ControlModifier, CRect(15, 50, 95, 74)},
        {"ctrl up", VK_UP, Qt::ControlModifier, CRect(10, 45, 90, 69)},
        {"shift right", VK_RIGHT, Qt::ShiftModifier, CRect(10, 50, 91, 74)},
        {"shift up", VK_UP, Qt::ShiftModifier, CRect(10, 50, 90, 73)},
        {"shift ctrl left", VK_LEFT, Qt::ShiftModifier | Qt::ControlModifier, CRect(10, 50, 85, 74)},
    };
    CCtrlBase* button = Control(QStringLiteral("button1"));
    for (const KeyCase& c : cases) {
        // Each case starts from the same rectangle, so the moves do not add up. With Shift the
        // right or bottom edge alone moves, as in shift ctrl left, where 90 becomes 85.
        CRect start(10, 50, 90, 74);
        button->SetGrapRect(start);
        Click(20, 60);
        listener.calls.clear();
        EXPECT_EQ(Key(c.key, c.keys), 1) << c.name;
        EXPECT_EQ(Grap(QStringLiteral("button1")), c.expected) << c.name;
        EXPECT_EQ(listener.calls, (QStringList{"Modified", "Sel1"})) << c.name;
    }
    // Other keys go on to their target.
    EXPECT_EQ(Key(VK_HOME), 0);
}

TEST_F(Handle, DeleteGoesThroughTheRegistryButNeverTakesTheForm)
{
    Click(20, 60);
    listener.calls.clear();
    EXPECT_EQ(Key(VK_DELETE), 1);
    EXPECT_EQ(Control(QStringLiteral("button1")), nullptr);
    EXPECT_TRUE(grapper->GetSelection().isEmpty());
    EXPECT_EQ(listener.calls, (QStringList{"Modified", "Controls", "Sel0"}));

    // Only the form selected: nothing happens.
    Click(150, 200);
    ASSERT_EQ(SelectionNames(), QStringList{"<form>"});
    listener.calls.clear();
    EXPECT_EQ(Key(VK_DELETE), 0);
    EXPECT_TRUE(listener.calls.isEmpty());
    EXPECT_TRUE(Control(QStringLiteral("edit1")));
    // Nothing selected: consumed, nothing happens.
    grapper->Select(nullptr, 0, 0, 0);
    EXPECT_EQ(Key(VK_DELETE), 1);
}

TEST_F(Handle, EnterAsksTheMainWindowToEditTheTextAndGoesOn)
{
    Click(20, 60);
    EXPECT_EQ(Key(VK_RETURN), 0);
    EXPECT_EQ(mainWindow->messages, QStringList{QStringLiteral("1040:Text")});
}

TEST_F(Handle, PalettePlacementNamesByTagAndNumberAndDropsTheToolUnlessShift)
{
    const QList<CCtrlInfo*>* factory = CCtrlFactory::GetCtrlFactoryArray();
    ASSERT_TRUE(factory);
    int buttonIndex = -1;
    // The tool is an index into this array, so it is looked up by type id and not assumed.
    for (int i = 0; i < factory->size(); ++i) {
        if (factory->at(i)->m_strTypeId == QLatin1String("Standard.ButtonCtrl.1"))
            buttonIndex = i;
    }
    ASSERT_GE(buttonIndex, 0);

    listener.tool = buttonIndex;
    Click(300, 20, MK_SHIFT);
    // The name is the type id with a number appended: Standard.ButtonCtrl.1 and 1 give
    // Standard.ButtonCtrl.11. Shift was held, so the tool stays chosen for the next placement.
    CCtrlBase* first = Control(QStringLiteral("Standard.ButtonCtrl.11"));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->GetControlId(), 1000);
    EXPECT_EQ(listener.tool, buttonIndex);
    EXPECT_EQ(grapper->GetSelection().constLast(), first);

    // A rubber band gives the rectangle.
    Mouse(WM_LBUTTONDOWN, 220, 200);
    Mouse(WM_MOUSEMOVE, 300, 240);
    Mouse(WM_LBUTTONUP, 300, 240);
    CCtrlBase* second = Control(QStringLiteral("Standard.ButtonCtrl.12"));
    ASSERT_TRUE(second);
    // The whole band lies inside panel1 (200,100 to 350,250), which makes the panel the parent.
    // Without Shift the tool goes back to -1.
    EXPECT_EQ(second->GetParentControl(), Control(QStringLiteral("panel1")));
    EXPECT_EQ(Grap(QStringLiteral("Standard.ButtonCtrl.12")), CRect(220, 200, 300, 240));
    EXPECT_EQ(listener.tool, -1);
    EXPECT_TRUE(listener.calls.contains(QStringLiteral("Controls")));

    // An index outside the registry places nothing.
    listener.tool = 1000;
    Click(300, 60);
    EXPECT_EQ(Control(QStringLiteral("Standard.ButtonCtrl.13")), nullptr);
}

TEST(HandleNames, PlacedNamesTakeTheFirstFreeNumberUpTo9999)
{
    const struct {
        const char* name;
        int takenUpTo;
        QString expected;
    } cases[] = {
        {"none taken", 0, QStringLiteral("Edit1")},
        {"three taken", 3, QStringLiteral("Edit4")},
        {"9998 taken", 9998, QStringLiteral("Edit9999")},
        {"all taken", 9999, QStringLiteral("Edit9999")},
        {"beyond", 20000, QStringLiteral("Edit9999")},
    };
    for (const auto& c : cases) {
        const int upTo = c.takenUpTo;
        const QString name = CControlGrapperWnd::PlacedControlName(QStringLiteral("Edit"), [upTo](const QString& n) {
            // Strips the four letters of Edit and calls every number up to the limit taken. From
            // 9999 on, the search ends at Edit9999 although that is taken, so the result is no
            // proof of a free name.
            return n.mid(4).toInt() <= upTo;
        });
        EXPECT_EQ(name, c.expected) << c.name;
    }
}

TEST_F(Handle, InPlaceModeLetsKeysAndClicksInsideThroughUntilAClickOutside)
{
    // A button takes no design focus.
    Click(20, 60);
    Mouse(WM_LBUTTONDBLCLK, 20, 60);
    EXPECT_FALSE(grapper->IsInPlace());

    Click(30, 210);
    Mouse(WM_LBUTTONDBLCLK, 30, 210);
    ASSERT_TRUE(grapper->IsInPlace());
    const CRect before = Grap(QStringLiteral("box1"));
    // In place, the arrow key and the press inside box1 return 0 and do not move it. The later
    // press on edit1 both ends the mode and selects, hence 1.
    EXPECT_EQ(Key(VK_LEFT), 0);
    EXPECT_EQ(Mouse(WM_LBUTTONDOWN, 30, 210), 0);
    EXPECT_EQ(Grap(QStringLiteral("box1")), before);
    EXPECT_EQ(Mouse(WM_LBUTTONDOWN, 20, 15), 1);
    Mouse(WM_LBUTTONUP, 20, 15);
    EXPECT_FALSE(grapper->IsInPlace());
    EXPECT_EQ(SelectionNames(), QStringList{"edit1"});
}

TEST_F(Handle, TabOrderModeNumbersClickedControls)
{
    grapper->SetTabOrderMode(1);
    grapper->SetNextTabOrder(3);
    // Each click assigns the next number and counts on: button1 gets 3, edit1 gets 4, and 5 is
    // left for the next one.
    Click(20, 60);
    Click(20, 15);
    EXPECT_EQ(Control(QStringLiteral("button1"))->GetTabOrder(), 3);
    EXPECT_EQ(Control(QStringLiteral("edit1"))->GetTabOrder(), 4);
    EXPECT_EQ(grapper->GetNextTabOrder(), 5);
    EXPECT_EQ(listener.calls.count(QStringLiteral("Modified")), 2);
    EXPECT_TRUE(grapper->GetSelection().isEmpty());
}

} // namespace
