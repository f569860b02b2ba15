/*
 * Tests where form controls end up after docking, anchoring, zooming, scrolling, design-time moves
 * and links to a neighbour, and what gets repainted on the way. A control has two rectangles:
 * m_rcDesign in unzoomed form coordinates and m_rcReal, kept in doubles, for its current place.
 * The window of a control that has one is normally placed from m_rcReal less the parent's scroll
 * position. FormSetup supplies the form, the engine and a form window, and its flag picks run time
 * or design mode, which changes repainting and linked positions. CRect is written as left, top,
 * right, bottom, but QRect as left, top, width, height.
 */
#include "TestControls.h"

#include "FakeFormCtrl.h"
#include "FakeGrapperWnd.h"
#include "FakeScript.h"
#include "platform/WinScroll.h"

#include <gtest/gtest.h>

#include <QApplication>

namespace {

using WindowedCtrl = TestWindowedCtrl<QWidget>;

// A run-time or design-time form with a window of its own.
struct FormSetup {
    // Run time is the default here; tests of the designer pass false.
    explicit FormSetup(bool running = true)
    {
        engine.enabled = running ? 1 : 0;
        form.script = &engine;
        form.formHwnd = formWindow.hwnd();
    }
    // Gives the control pointers to this object's members, so a FormSetup has to be declared
    // before the controls it serves and outlive them. The parent may also be a window inside the
    // form window.
    void Attach(CCtrlBase& ctrl, HWND parent)
    {
        ctrl.SetFormCtrl(&form);
        ctrl.SetScript(&engine);
        ctrl.SetParentWindow(parent);
    }

    FakeScript engine;
    FakeFormCtrl form;
    TestParentWindow formWindow{600, 500};
};

// Handling one event can post others, such as the paint that follows a move. The second round
// delivers those before a test looks at the painted region.
void settle()
{
    QApplication::processEvents();
    QApplication::processEvents();
}

// Works on a copy, so the caller's rectangle stays. For example, 10, 10, 60, 40 grown by 5 becomes
// 5, 5, 65, 45.
CRect inflated(CRect r, int by)
{
    r.InflateRect(by, by);
    return r;
}

} // namespace

TEST(CtrlGeometry, DockingInAParentOf400By300)
{
    // A docked control keeps its size across the docked edge and takes the parent's full length
    // along it. For docking 3, the right edge, the width of 100 stays: left is 400 - 100 = 300,
    // and the height becomes 300. The values 6 and -1 are outside the known range and leave the
    // rectangle alone.
    const struct {
        int docking;
        CRect expected;
    } cases[] = {
        {0, {10, 20, 110, 70}},   {1, {0, 0, 100, 300}},    {2, {0, 0, 400, 50}}, {3, {300, 0, 400, 300}},
        {4, {0, 250, 400, 300}}, {5, {0, 0, 400, 300}},    {6, {10, 20, 110, 70}}, {-1, {10, 20, 110, 70}},
    };
    TestParentWindow parent(400, 300);
    for (const auto& c : cases) {
        // A new control for each case, because docking overwrites the current rectangle that the
        // next case would start from.
        TestWindowlessCtrl ctrl;
        ctrl.SetParentWindow(parent.hwnd());
        ctrl.m_rcReal = CRealRect(10, 20, 110, 70);
        // Setting the property docks at once; no resize of the parent is needed.
        ASSERT_EQ(ctrl.GetTypeInfo(QStringLiteral("Docking"))->setPropAsString(&ctrl, QString::number(c.docking)), 1);
        EXPECT_EQ(ctrl.m_rcReal.GetRect(), c.expected) << "docking " << c.docking;
        EXPECT_EQ(ctrl.m_nDocking, c.docking);
    }

    // Without a parent window nothing docks.
    TestWindowlessCtrl loose;
    loose.m_rcReal = CRealRect(10, 20, 110, 70);
    // Assigned directly, which moves nothing by itself. AdjustDocking then works on the rectangle
    // passed to it.
    loose.m_nDocking = 5;
    CRect r(10, 20, 110, 70);
    loose.AdjustDocking(r);
    EXPECT_EQ(r, CRect(10, 20, 110, 70));

    // On the form window itself the form's rectangle is the parent rectangle.
    FormSetup setup;
    // Differs from the form window's 600 by 500 on purpose: the expected left edge of 540 is 640 -
    // 100, while the window's own width would give 500.
    setup.form.formRect = CRect(0, 0, 640, 480);
    TestWindowlessCtrl onForm;
    setup.Attach(onForm, setup.form.formHwnd);
    onForm.m_nDocking = 3;
    r = CRect(10, 20, 110, 70);
    onForm.AdjustDocking(r);
    EXPECT_EQ(r, CRect(540, 0, 640, 480));
}

TEST(CtrlGeometry, ParentResizeAppliesAnchorsThenDocking)
{
    // Anchor 0 keeps the place, 1 moves both edges and 2 moves only the far one. With the parent
    // 30 wider, hAnchor 1 turns 10..110 into 40..140 and hAnchor 2 turns it into 10..140. The
    // vertical anchor does the same with the 20 of extra height.
    const struct {
        int hAnchor, vAnchor, docking;
        CRect expected;
    } cases[] = {
        {0, 0, 0, {10, 20, 110, 70}},   {2, 0, 0, {10, 20, 140, 70}}, {1, 0, 0, {40, 20, 140, 70}},
        {0, 2, 0, {10, 20, 110, 90}},   {0, 1, 0, {10, 40, 110, 90}}, {1, 2, 0, {40, 20, 140, 90}},
        // Re-docked in the grown parent even without anchors.
        {0, 0, 3, {330, 0, 430, 320}}, {0, 0, 4, {0, 270, 430, 320}},
    };
    TestParentWindow parent(400, 300);
    // Docking reads the parent's size from the window, while OnParentSize gets only the growth, so
    // the window has to have its new size first. Docking 3 then gives 430 - 100 = 330 as the left
    // edge.
    parent.resize(430, 320);
    for (const auto& c : cases) {
        TestWindowlessCtrl ctrl;
        ctrl.SetParentWindow(parent.hwnd());
        ctrl.m_rcReal = CRealRect(10, 20, 110, 70);
        ctrl.m_nHAnchor = c.hAnchor;
        ctrl.m_nVAnchor = c.vAnchor;
        ctrl.m_nDocking = c.docking;
        ctrl.OnParentSize(30, 20);
        EXPECT_EQ(ctrl.m_rcReal.GetRect(), c.expected) << c.hAnchor << c.vAnchor << c.docking;
    }
}

TEST(CtrlGeometry, ZoomWorksInDoublesFromTheDesignRectangle)
{
    FormSetup setup;
    WindowedCtrl ctrl;
    ASSERT_TRUE(ctrl.Create(setup.formWindow.hwnd(), &setup.form, 3));
    setup.Attach(ctrl, setup.formWindow.hwnd());
    RECT design{8, 8, 108, 31};
    ctrl.SetDesignRect(&design);

    // The bottom edge is the one that needs doubles: 31 * 1.25 = 38.75. It is kept as such in
    // m_rcReal and rounded to 39 only for the window, whose height is then 39 - 10 = 29.
    CZoomRate zoom(1.25, 1.25);
    ctrl.OnParentZoom(zoom);
    EXPECT_DOUBLE_EQ(ctrl.m_rcReal.m_dLeft, 10);
    EXPECT_DOUBLE_EQ(ctrl.m_rcReal.m_dTop, 10);
    EXPECT_DOUBLE_EQ(ctrl.m_rcReal.m_dRight, 135);
    EXPECT_DOUBLE_EQ(ctrl.m_rcReal.m_dBottom, 38.75);
    EXPECT_EQ(ctrl.m_rcReal.GetRect(), CRect(10, 10, 135, 39));
    EXPECT_EQ(ctrl.geometry(), QRect(10, 10, 125, 29));
    EXPECT_EQ(ctrl.m_rcDesign, CRect(8, 8, 108, 31)) << "the design rectangle stays";

    // Zooming back returns exactly to the design rectangle: nothing drifts.
    CZoomRate back(1.0, 1.0);
    // The new place is worked out from the design rectangle and not from the last zoomed one.
    // Going back from the rounded 39 would give 39 / 1.25 = 31.2 and not 31.
    ctrl.OnParentZoom(back);
    EXPECT_TRUE(ctrl.m_rcReal.IsEqual(CRect(8, 8, 108, 31)));

    // The window takes the zoomed font.
    setup.form.zoom = CZoomRate(2.0);
    ctrl.m_Font.FromString(QStringLiteral("Arial,10,400,0,0,0"));
    CZoomRate twice(2.0);
    ctrl.OnParentZoom(twice);
    EXPECT_DOUBLE_EQ(ctrl.font().pointSizeF(), ctrl.m_ZoomFont.GetFont().pointSizeF());
    // Only a lower bound: the zoomed font must have grown from its 10 points, while the check
    // above ties the widget's font to it.
    EXPECT_GT(ctrl.m_ZoomFont.GetFont().pointSizeF(), 10.0);
}

TEST(CtrlGeometry, AnImportedControlIgnoresParentResizeAndZoom)
{
    TestParentWindow parent(400, 300);
    TestWindowlessCtrl ctrl;
    ctrl.SetParentWindow(parent.hwnd());
    ctrl.SetImportCtrl(1);
    // Fill docking and a stretching anchor are both set, so either would visibly change the
    // rectangle if the import flag were not honoured.
    ctrl.m_nDocking = 5;
    ctrl.m_nHAnchor = 2;
    ctrl.m_rcDesign = CRect(8, 8, 108, 31);
    ctrl.m_rcReal = CRealRect(10, 20, 110, 70);
    ctrl.OnParentSize(30, 20);
    CZoomRate zoom(1.25);
    ctrl.OnParentZoom(zoom);
    EXPECT_EQ(ctrl.m_rcReal.GetRect(), CRect(10, 20, 110, 70));

    // Nor does it zoom its own moves.
    FakeFormCtrl form;
    form.zoom = CZoomRate(2.0);
    ctrl.SetFormCtrl(&form);
    // The size of 100 by 50 is kept and the point is taken as it is; with the form's zoom of 2 the
    // corner would land at 100, 120.
    ctrl.SetLeftTop(50, 60);
    EXPECT_EQ(ctrl.m_rcReal.GetRect(), CRect(50, 60, 150, 110));
}

TEST(CtrlGeometry, DesignMovesAreZoomedByTheForm)
{
    FormSetup setup;
    // Different factors for the two axes, so that mixing them up would show.
    setup.form.zoom = CZoomRate(1.5, 2.0);
    TestWindowlessCtrl ctrl;
    setup.Attach(ctrl, setup.formWindow.hwnd());

    RECT design{10, 10, 110, 40};
    ctrl.SetRect(&design);
    EXPECT_EQ(ctrl.m_rcDesign, CRect(10, 10, 110, 40));
    // Horizontally 10 * 1.5 = 15 and 110 * 1.5 = 165, vertically 10 * 2 = 20 and 40 * 2 = 80.
    EXPECT_EQ(ctrl.m_rcReal.GetRect(), CRect(15, 20, 165, 80));

    ctrl.SetLeftTop(CPoint(20, 5));
    EXPECT_EQ(ctrl.m_rcDesign, CRect(20, 5, 120, 35));
    // The new corner is zoomed to 20 * 1.5 = 30 and 5 * 2 = 10, then the current size of 150 by 60
    // is added.
    EXPECT_EQ(ctrl.m_rcReal.GetRect(), CRect(30, 10, 180, 70)) << "the current size is kept";

    ctrl.SetDesignRect(nullptr);
    // The current rectangle is copied as it stands, without being divided by the zoom.
    EXPECT_EQ(ctrl.m_rcDesign, CRect(30, 10, 180, 70)) << "null takes the current rectangle";
}

TEST(CtrlGeometry, AScrolledParentPlacesTheWindowHigherButKeepsTheCurrentRectangle)
{
    TestParentWindow parent(400, 300);
    WindowedCtrl ctrl;
    ASSERT_TRUE(ctrl.Create(parent.hwnd(), nullptr, 1));
    ctrl.SetParentWindow(parent.hwnd());
    SetScrollPos(parent.hwnd(), SB_VERT, 120);
    SetScrollPos(parent.hwnd(), SB_HORZ, 0);

    ctrl.ReposWindow(CRealRect(10, 200, 110, 230));
    EXPECT_EQ(ctrl.m_rcReal.GetRect(), CRect(10, 200, 110, 230));
    // Scrolling down by 120 moves the window up: 200 - 120 = 80. m_rcReal stays in unscrolled
    // coordinates, so the same call gives the right place at any scroll position.
    EXPECT_EQ(ctrl.geometry(), QRect(10, 80, 100, 30));

    SetScrollPos(parent.hwnd(), SB_HORZ, 7);
    ctrl.ReposWindow(CRealRect(10, 200, 110, 230));
    EXPECT_EQ(ctrl.geometry(), QRect(3, 80, 100, 30));
}

TEST(CtrlGeometry, ActiveXWindowsSitAtTheOriginOfTheirHost)
{
    TestParentWindow parent(400, 300);
    WindowedCtrl ctrl;
    ctrl.SetControlType(ctrl.GetControlType() | CTL_TYPE_ACTIVEX);
    ASSERT_TRUE(ctrl.Create(parent.hwnd(), nullptr, 1));
    ctrl.SetParentWindow(parent.hwnd());
    SetScrollPos(parent.hwnd(), SB_VERT, 50);
    CRealRect place(30, 40, 130, 80);
    place.m_dRight = 130.4;
    place.m_dBottom = 80.6;
    ctrl.ReposWindow(place);
    // The host already stands at the control's place, so neither that place nor the scrolling of
    // 50 counts here. Only the size is used, rounded from the doubles: 100.4 to 100 and 40.6 to
    // 41.
    EXPECT_EQ(ctrl.geometry(), QRect(0, 0, 100, 41));
    EXPECT_EQ(ctrl.m_rcReal.GetRect(), CRect(30, 40, 130, 81));
}

TEST(CtrlGeometry, AnOuterWindowMovesTwoLevelsAboveTheControlsWindow)
{
    TestParentWindow parent(400, 300);
    // The windows are declared from the outside in, so the inner ones are destroyed first and no
    // Qt parent tries to delete a child that lives on the stack.
    QWidget outer(&parent);
    QWidget middle(&outer);
    WindowedCtrl ctrl;
    ASSERT_TRUE(ctrl.Create(0, nullptr, 1));
    ctrl.setParent(&middle);
    ctrl.m_pWrapWnd = &outer;
    ctrl.m_hParentWnd = parent.hwnd();
    // Taken after the change of parent, so the comparison at the end covers ReposWindow alone.
    const QRect before = ctrl.geometry();
    ctrl.ReposWindow(CRealRect(10, 20, 110, 70));
    EXPECT_EQ(outer.geometry(), QRect(10, 20, 100, 50));
    EXPECT_EQ(ctrl.geometry(), before);
}

TEST(CtrlGeometry, DesignModeRepaintsAMarginRoundTheOldAndNewPlaceAndTheHandles)
{
    FormSetup setup(false);
    TestParentWindow& parent = setup.formWindow;
    // A window of its own for the handles, so that its repaints can be told from those of the
    // parent.
    TestParentWindow handles(600, 500);
    FakeGrapperWnd grapper;
    grapper.window = &handles;
    setup.form.grapper = &grapper;
    // Hidden widgets get no paint events, so both windows have to be shown before painting can be
    // recorded.
    parent.show();
    handles.show();

    TestWindowlessCtrl label;
    setup.Attach(label, parent.hwnd());
    label.m_rcReal = CRealRect(10, 10, 60, 40);
    // The first paint after show covers the whole window. It has to be delivered before the
    // records are cleared, or it would be counted with the move.
    settle();
    parent.ClearPainted();
    handles.ClearPainted();

    label.ReposWindow(CRealRect(200, 100, 250, 130));
    settle();
    const QRegion margins = QRegion(inflated(CRect(10, 10, 60, 40), 5).ToQRect())
                          + QRegion(inflated(CRect(200, 100, 250, 130), 5).ToQRect());
    // Compared for equality, so repainting more than the two margins fails as well as repainting
    // less.
    EXPECT_EQ(parent.painted, margins);
    EXPECT_EQ(handles.painted, QRegion(handles.rect()));

    // At run time only the two places are repainted, and there are no handles.
    setup.engine.enabled = 1;
    setup.form.grapper = nullptr;
    settle();
    parent.ClearPainted();
    handles.ClearPainted();
    label.ReposWindow(CRealRect(10, 10, 60, 40));
    settle();
    EXPECT_EQ(parent.painted, QRegion(QRect(10, 10, 50, 30)) + QRegion(QRect(200, 100, 50, 30)));
    EXPECT_TRUE(handles.painted.isEmpty());
}

TEST(CtrlGeometry, DesignModeMarginsOfAWindowedControlFollowTheScrolling)
{
    FormSetup setup(false);
    TestParentWindow& parent = setup.formWindow;
    parent.show();
    WindowedCtrl ctrl;
    ASSERT_TRUE(ctrl.Create(parent.hwnd(), &setup.form, 1));
    setup.Attach(ctrl, parent.hwnd());
    ctrl.show();
    SetScrollPos(parent.hwnd(), SB_VERT, 100);
    ctrl.ReposWindow(CRealRect(10, 150, 60, 180));
    settle();
    parent.ClearPainted();

    ctrl.ReposWindow(CRealRect(300, 350, 350, 380));
    settle();
    // The painted areas are in window coordinates, so the scroll position of 100 comes off: the
    // old top of 150 becomes 50 and the new one 250. The test asks only that the margins are
    // contained, since moving a real child window can repaint more.
    EXPECT_TRUE(parent.painted.contains(inflated(CRect(10, 50, 60, 80), 5).ToQRect()));
    EXPECT_TRUE(parent.painted.contains(inflated(CRect(300, 250, 350, 280), 5).ToQRect()));
    EXPECT_EQ(ctrl.geometry(), QRect(300, 250, 50, 30));
    SetScrollPos(parent.hwnd(), SB_VERT, 0);
}

TEST(CtrlGeometry, WindowlessTooltipsFollowTheControlAtRunTime)
{
    FormSetup setup;
    TestWindowlessCtrl label;
    setup.Attach(label, setup.formWindow.hwnd());
    label.SetControlId(9);
    label.m_strTooltip = QStringLiteral("Bid^Ask");
    label.ReposWindow(CRealRect(5, 6, 55, 26));
    ASSERT_EQ(setup.form.tooltips.size(), 1);
    // The caret in the tooltip text stands for a line break.
    EXPECT_EQ(setup.form.tooltips.last().text, QStringLiteral("Bid\nAsk"));
    EXPECT_EQ(setup.form.tooltips.last().rect, CRect(5, 6, 55, 26));
    EXPECT_EQ(setup.form.tooltips.last().id, 9);

    label.m_bShow = 0;
    // The form is still told about the move, but with an empty text, which clears the tip
    // registered before. A control without any tooltip text makes no call at all, as the last step
    // shows.
    label.ReposWindow(CRealRect(15, 6, 65, 26));
    ASSERT_EQ(setup.form.tooltips.size(), 2);
    EXPECT_EQ(setup.form.tooltips.last().text, QString()) << "a hidden control shows no tip";

    label.m_strTooltip.clear();
    label.ReposWindow(CRealRect(25, 6, 75, 26));
    EXPECT_EQ(setup.form.tooltips.size(), 2) << "no tip, nothing registered";
}

TEST(CtrlGeometry, GrapperRectangleIsTheCurrentPlaceInFormWindowCoordinates)
{
    FormSetup setup;
    setup.formWindow.show();
    TestParentWindow panel(300, 200, &setup.formWindow);
    panel.move(20, 30);
    TestWindowlessCtrl ctrl;
    setup.Attach(ctrl, panel.hwnd());
    ctrl.m_rcReal = CRealRect(10, 10, 60, 40);

    CRect grap;
    ctrl.GetGrapRect(grap);
    // The panel stands at 20, 30 in the form window, so 10 + 20 = 30 and 10 + 30 = 40. After
    // scrolling by 15 the top drops to 40 - 15 = 25.
    EXPECT_EQ(grap, CRect(30, 40, 80, 70));
    CRect hit;
    ctrl.GetGrapRectForHitTest(hit);
    EXPECT_EQ(hit, grap);

    SetScrollPos(panel.hwnd(), SB_VERT, 15);
    ctrl.GetGrapRect(grap);
    EXPECT_EQ(grap, CRect(30, 25, 80, 55));

    // The inverse: from form window coordinates back to the panel's, scrolling added, and
    // the design rectangle unzoomed.
    setup.form.zoom = CZoomRate(2.0);
    CRect moved(40, 25, 90, 55);
    ctrl.SetGrapRect(moved);
    // Horizontally 40 - 20 = 20, vertically 25 - 30 + 15 = 10. The design rectangle is this one
    // divided by the zoom of 2.
    EXPECT_EQ(ctrl.m_rcReal.GetRect(), CRect(20, 10, 70, 40));
    EXPECT_EQ(ctrl.m_rcDesign, CRect(10, 5, 35, 20));
    SetScrollPos(panel.hwnd(), SB_VERT, 0);

    // Docked controls stay docked when the designer moves them.
    ctrl.m_nDocking = 2;
    CRect dragged(100, 100, 150, 130);
    ctrl.SetGrapRect(dragged);
    // Only the dragged height of 30 survives; position and width come from docking at the top of
    // the 300 wide panel.
    EXPECT_EQ(ctrl.m_rcReal.GetRect(), CRect(0, 0, 300, 30));
}

TEST(CtrlGeometry, LinkedPositionsApplyOnlyAtRunTime)
{
    FormSetup setup(false);
    TestWindowlessCtrl anchor;
    anchor.m_rcDesign = CRect(100, 10, 200, 30);
    setup.form.controls.insert(QStringLiteral("edtCode"), &anchor);
    setup.form.designRect = CRect(0, 0, 800, 600);

    TestWindowlessCtrl ctrl;
    setup.Attach(ctrl, setup.formWindow.hwnd());
    ctrl.m_rcDesign = CRect(0, 50, 60, 70);
    ctrl.m_rcReal = CRealRect(0, 50, 60, 70);
    CTypeInfo* leftName = ctrl.GetTypeInfo(QStringLiteral("LeftControlName"));
    ASSERT_NE(leftName, nullptr);

    // In design mode the name is stored but not applied, so the explicit call further down has
    // something to work with once the engine runs.
    ASSERT_EQ(leftName->setPropAsString(&ctrl, QStringLiteral("edtCode")), 1);
    EXPECT_EQ(ctrl.m_rcDesign, CRect(0, 50, 60, 70)) << "design mode: nothing moves";

    setup.engine.enabled = 1;
    ctrl.SetLinkControlPosition();
    // The control goes to the right of its neighbour: 200 plus a gap of 4, which is in force
    // before ControlGap is set. Its width of 60 and its vertical place stay.
    EXPECT_EQ(ctrl.m_rcDesign, CRect(204, 50, 264, 70));
    EXPECT_EQ(ctrl.m_rcReal.GetRect(), CRect(204, 50, 264, 70));

    // Standing to the left of the named control, with the zoomed place.
    setup.form.zoom = CZoomRate(2.0);
    ctrl.GetTypeInfo(QStringLiteral("ControlGap"))->setPropAsString(&ctrl, QStringLiteral("6"));
    ctrl.GetTypeInfo(QStringLiteral("RightControlName"))->setPropAsString(&ctrl, QStringLiteral("edtCode"));
    EXPECT_TRUE(ctrl.m_strLeftCtrlName.isEmpty()) << "one side at a time";
    // A saved form writes both names; the empty one read after the other keeps it.
    ctrl.GetTypeInfo(QStringLiteral("LeftControlName"))->setPropAsString(&ctrl, QString());
    EXPECT_EQ(ctrl.m_strRightCtrlName, QStringLiteral("edtCode"));
    // Counted back from the neighbour's left edge: 100 - 6 - 60 = 34. For the current place only
    // the left edge is zoomed, 34 * 2 = 68; the size and the top are kept.
    EXPECT_EQ(ctrl.m_rcDesign, CRect(34, 50, 94, 70));
    EXPECT_EQ(ctrl.m_rcReal.GetRect(), CRect(68, 50, 128, 70));

    // A neighbour as wide as the form: counted from its width.
    anchor.m_rcDesign = CRect(100, 10, 900, 30);
    // Changing the neighbour's rectangle directly tells nobody, so the position has to be worked
    // out again by hand.
    ctrl.SetLinkControlPosition();
    EXPECT_EQ(ctrl.m_rcDesign.left, 800 - 6 - 60);

    // A name the form does not know changes nothing.
    const CRect before = ctrl.m_rcDesign;
    ctrl.GetTypeInfo(QStringLiteral("LeftControlName"))->setPropAsString(&ctrl, QStringLiteral("nobody"));
    EXPECT_EQ(ctrl.m_rcDesign, before);
}
