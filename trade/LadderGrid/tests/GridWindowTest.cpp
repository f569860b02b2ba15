/*
 * Sends mouse, wheel, key and timer input to a grid window and checks what it reports and which
 * state it keeps. In the tests built on GridFixture the input goes to f.grid, which finds the
 * panel and cell under the point; the fake manager records callbacks as text lines in
 * f.manager.events, which the tests then compare. That list grows until it is cleared, so tests
 * clear it where earlier events would mix with the ones under test. Window points, panel points
 * and scrolled rows differ, and the expected texts depend on which one a callback carries.
 */
#include "GridFakes.h"

#include "LadderGrid/DNCellClass.h"
#include "LadderGrid/DNCellCombo.h"
#include "LadderGrid/ScrollBarMessages.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>
#include "TestMain/QtTry.h"

namespace {

// A positive delta is a turn away from the user, and 120 is one notch. The pixel delta is left
// empty, so the grid has to work from the angle. sendEvent delivers the event before it returns,
// so the result can be checked at once.
void Wheel(QWidget* widget, QPoint at, int delta)
{
    QWheelEvent wheel(at, widget->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &wheel);
}

// Panel 0 with a combo cell in column 1 that holds a typed text.
CDNCell_Combo* TypedCombo(GridFixture& f, const QString& typed)
{
    auto* combo = static_cast<CDNCell_Combo*>(
        f.Panel(0)->ReplaceCell(0, 1, CDNCellClass::FromName(QStringLiteral("CDNCell_Combo"))));
    // Editable must come first: setEditText has no effect on a combo box without a line edit. The
    // typed text sits in the box, and the cell's raw text does not follow until a commit.
    combo->SetEditable(1);
    combo->GetComboBox()->show();
    combo->GetComboBox()->setEditText(typed);
    f.manager.events.clear();
    return combo;
}

} // namespace

TEST(GridWindow, CreatesItsWindowAndFindsPanelsAndCells)
{
    GridFixture f;
    EXPECT_TRUE(f.grid.IsCreated());
    EXPECT_NE(f.grid.GetSafeHwnd(), 0u);
    EXPECT_EQ(f.grid.property("controlId").toUInt(), 1100u);
    // Panel -1 stands for no pressed cell.
    EXPECT_EQ(f.grid.GetPressedCell().m_nPanel, -1);

    struct Case {
        QPoint at;
        int panel;
        CCellXY cell;
    };
    // Addresses read row, column, panel. Panel 2 starts at y = 30 with rows of 20 pixels, so y =
    // 129 is panel y 99, the last pixel of row 4. The point (230, 50) shows that a panel can be
    // hit where it has no cell, and y = 25 falls in the gap above panel 2.
    const Case cases[] = {
        {{5, 5}, 0, {0, 0, 0}},     {{100, 35}, 2, {0, 2, 2}}, {{100, 129}, 2, {4, 2, 2}},
        {{100, 25}, -1, {}},        {{230, 50}, 2, {}},        {{45, 150}, 4, {0, 1, 4}},
        {{100, 300}, -1, {}},
    };
    for (const Case& c : cases) {
        const CGridPanelBase* panel = f.grid.PanelAt(c.at.x(), c.at.y());
        EXPECT_EQ(panel ? panel->GetPanelIndex() : -1, c.panel) << c.at.x() << "," << c.at.y();
        const CDNCell_Base* cell = f.grid.CellAt(c.at.x(), c.at.y());
        // A miss is compared as a default CCellXY, which is why the table leaves the cell empty
        // where none is expected.
        EXPECT_EQ(cell ? cell->GetAddress() : CCellXY{}, c.cell) << c.at.x() << "," << c.at.y();
    }
    // Scrolled by three rows the same point finds row 3.
    f.Panel(2)->ScrollToRow(3);
    // Panel y 5 plus three rows of 20 gives 65, which lies in row 3.
    EXPECT_EQ(f.grid.CellAt(100, 35)->GetAddress(), (CCellXY{3, 2, 2}));

    // Creating an existing panel again keeps it; a hidden panel is not found.
    CGridPanelBase* prices = f.Panel(2);
    f.grid.CreatePanel(2, CGridPanelMiche::Class());
    EXPECT_EQ(f.Panel(2), prices);
    f.grid.CreatePanel(3, CGridPanelMiche::Class());
    EXPECT_EQ(f.Panel(3)->GetClass(), CGridPanelMiche::Class());
    EXPECT_EQ(f.Panel(3)->GetPanelIndex(), 3);
    prices->SetPanelVisible(0);
    EXPECT_EQ(f.grid.PanelAt(100, 35), nullptr);
    f.grid.DeletePanel(2);
    EXPECT_EQ(f.Panel(2), nullptr);
    // After the deletion, lookups by index and by address both return null.
    EXPECT_EQ(f.grid.CellAtRef(0, 0, 2), nullptr);
}

TEST(GridWindow, PressAndReleaseReportTheCellAction)
{
    GridFixture f;
    f.Panel(2)->ScrollToRow(2);
    f.manager.events.clear();
    // Row 3 (scrolled by 2) in column 2: panel point (110, 65).
    QTest::mousePress(&f.grid, Qt::LeftButton, {}, QPoint(110, 55));
    EXPECT_TRUE(f.grid.IsLeftPressed());
    EXPECT_EQ(f.grid.GetPressedCell(), (CCellXY{3, 2, 2}));
    EXPECT_TRUE(f.grid.CellAtRef(3, 2, 2)->IsPressed());
    // The report carries the release point, not the press point, in scrolled panel coordinates: 57
    // - 30 + 40 = 67. The last two fields are the cell's line type, 0 here, and 1 for a release.
    QTest::mouseRelease(&f.grid, Qt::LeftButton, {}, QPoint(112, 57));
    EXPECT_FALSE(f.grid.CellAtRef(3, 2, 2)->IsPressed());
    EXPECT_FALSE(f.grid.IsLeftPressed());
    EXPECT_EQ(f.manager.Events(u"OnCellAction"_qs), QStringList{u"OnCellAction 0 (3,2,2) 112,67 0 1"_qs});

    f.manager.events.clear();
    // Panel 4 starts at y = 140, so window y 150 is reported as 10. The leading 1 in the report is
    // the right button.
    QTest::mousePress(&f.grid, Qt::RightButton, {}, QPoint(45, 150));
    QTest::mouseRelease(&f.grid, Qt::RightButton, {}, QPoint(45, 150));
    EXPECT_EQ(f.manager.Events(u"OnCellAction"_qs), QStringList{u"OnCellAction 1 (0,1,4) 45,10 0 1"_qs});

    // A double click (after its first click) reports the cell without a release flag.
    QTest::mouseClick(&f.grid, Qt::LeftButton, {}, QPoint(5, 5));
    f.manager.events.clear();
    QTest::mouseDClick(&f.grid, Qt::LeftButton, {}, QPoint(5, 5));
    // value(0) gives an empty string when nothing was reported, so the check fails instead of
    // reading past the end of the list.
    EXPECT_EQ(f.manager.Events(u"OnCellAction"_qs).value(0), u"OnCellAction 0 (0,0,0) 5,5 0 0"_qs);
    EXPECT_FALSE(f.grid.IsLeftPressed());
}

TEST(GridWindow, OneButtonAtATime)
{
    struct Case {
        const char* name;
        Qt::MouseButton first, second;
        const char* action;
    };
    const Case cases[] = {
        {"right during left", Qt::LeftButton, Qt::RightButton, "OnCellAction 0 (1,0,2) 10,20 0 1"},
        {"left during right", Qt::RightButton, Qt::LeftButton, "OnCellAction 1 (1,0,2) 10,20 0 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new fixture for each case keeps a pressed button or an old event from reaching the
        // next one.
        GridFixture f;
        // Window y 50 is panel y 20, the first pixel of row 1 in panel 2. The second button goes
        // to cell (0, 2, 4) instead, so a press wrongly taken over would show in the address.
        QTest::mousePress(&f.grid, c.first, {}, QPoint(10, 50));
        // The other button's press is ignored: the pressed cell stays.
        QTest::mousePress(&f.grid, c.second, {}, QPoint(100, 150), 10);
        EXPECT_EQ(f.grid.GetPressedCell(), (CCellXY{1, 0, 2}));
        EXPECT_FALSE(f.grid.CellAtRef(0, 2, 4)->IsPressed());
        // Its release finds no flag of its own and reports nothing.
        QTest::mouseRelease(&f.grid, c.second, {}, QPoint(100, 150), 10);
        EXPECT_TRUE(f.manager.Events(u"OnCellAction"_qs).isEmpty());
        QTest::mouseRelease(&f.grid, c.first, {}, QPoint(10, 50), 10);
        EXPECT_EQ(f.manager.Events(u"OnCellAction"_qs), QStringList{QString::fromLatin1(c.action)});
    }
}

TEST(GridWindow, DragTracksAndReleaseRemovesTheDragLine)
{
    GridFixture f;
    // Window y 75 is panel y 45, which is row 2. The drag stays with this cell even when the mouse
    // is far below it at y = 380.
    QTest::mousePress(&f.grid, Qt::LeftButton, {}, QPoint(100, 75));
    QTest::mouseMove(&f.grid, QPoint(100, 95));
    QTest::mouseMove(&f.grid, QPoint(100, 380));
    EXPECT_TRUE(f.grid.IsLeftDragging());
    // TrackDrag gets window points, whereas OnCellAction gets panel points: the release at y = 450
    // is reported as 450 - 30 = 420.
    EXPECT_EQ(f.manager.Events(u"TrackDrag"_qs),
              (QStringList{u"TrackDrag 0 (2,2,2) 100,95"_qs, u"TrackDrag 0 (2,2,2) 100,380"_qs}));
    CDNCell_Base* pressed = f.grid.CellAtRef(2, 2, 2);
    EXPECT_EQ(pressed->GetLineType(), 2);
    // Released outside the window: the line goes all the same.
    QTest::mouseRelease(&f.grid, Qt::LeftButton, {}, QPoint(100, 450));
    // The line type has to be reported before it is set back to 0; the other order would report 0
    // instead of 2.
    EXPECT_EQ(pressed->GetLineType(), 0);
    EXPECT_FALSE(f.grid.IsLeftDragging());
    // The release reported the line the cell still had.
    EXPECT_EQ(f.manager.Events(u"OnCellAction"_qs), QStringList{u"OnCellAction 0 (2,2,2) 100,420 2 1"_qs});

    // Right-button drags track with button 1.
    f.manager.events.clear();
    QTest::mousePress(&f.grid, Qt::RightButton, {}, QPoint(5, 5));
    QTest::mouseMove(&f.grid, QPoint(50, 5));
    QTest::mouseRelease(&f.grid, Qt::RightButton, {}, QPoint(50, 5));
    EXPECT_EQ(f.manager.Events(u"TrackDrag"_qs), QStringList{u"TrackDrag 1 (0,0,0) 50,5"_qs});
    EXPECT_EQ(f.grid.CellAtRef(0, 0, 0)->GetLineType(), 0);
}

TEST(GridWindow, ReleaseOffEveryCellCommitsTheComboEdits)
{
    struct Case {
        const char* name;
        QPoint release;
        bool commits;
    };
    // The release point is taken without the panel's offset: (100, 35) lies on no cell of
    // the 1-row panel 0, while (100, 10) does.
    const Case cases[] = {
        {"off every cell", {100, 35}, true},
        {"outside the window", {500, 500}, true},
        {"on a cell", {100, 10}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GridFixture f;
        CDNCell_Combo* combo = TypedCombo(f, u"250"_qs);
        // The press lands on column 0 and not on the combo in column 1, so the outcome depends on
        // the release point alone.
        QTest::mousePress(&f.grid, Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseRelease(&f.grid, Qt::LeftButton, {}, c.release);
        // Without a commit the 250 stays in the box: the cell's raw text is still empty and no
        // change is reported.
        EXPECT_EQ(combo->GetRawText(), c.commits ? u"250"_qs : QString());
        EXPECT_EQ(f.manager.Events(u"OnInputCellChanged"_qs).size(), c.commits ? 1 : 0);
    }
}

TEST(GridWindow, ComboNotificationsAndEnterCommit)
{
    GridFixture f;
    CDNCell_Combo* combo = TypedCombo(f, u"300"_qs);
    QComboBox* box = combo->GetComboBox();
    // A focus-lost notice of the box commits what was typed and hides it.
    SendMessage(f.grid.GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(0, 4), 0);
    // A WM_COMMAND for control id 0 with a null lParam commits nothing, so the typed 300 is still
    // waiting in the box.
    EXPECT_TRUE(combo->GetRawText().isEmpty());
    QWidget* other = new QLineEdit(&f.host);
    other->show();
    other->activateWindow();
    // The box must hold the focus before it can lose it. Events are therefore processed once after
    // it gains the focus and again after the line edit takes it.
    box->setFocus();
    QApplication::processEvents();
    other->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(combo->GetRawText(), u"300"_qs);
    EXPECT_TRUE(box->isHidden());
    EXPECT_EQ(f.manager.Events(u"OnInputCellChanged"_qs), QStringList{u"OnInputCellChanged (0,1,0)"_qs});

    // Enter in the box commits before the box handles the key.
    f.manager.events.clear();
    box->show();
    box->setEditText(u"70"_qs);
    // The commit before this hid the box, so it was shown again for the key. The check asks for at
    // least one report and leaves the number open.
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(combo->GetRawText(), u"70"_qs);
    EXPECT_FALSE(f.manager.Events(u"OnInputCellChanged"_qs).isEmpty());

    // Picking a list entry commits the selection.
    f.manager.events.clear();
    combo->AddItem(u"10"_qs);
    combo->AddItem(u"20"_qs);
    box->show();
    box->setCurrentIndex(box->findText(u"20"_qs));
    // Qt sends activated for a user's choice and not for setCurrentIndex, so the signal is emitted
    // by hand. The single report below shows that the index change adds none of its own.
    emit box->activated(box->currentIndex());
    EXPECT_EQ(combo->GetRawText(), u"20"_qs);
    EXPECT_EQ(f.manager.Events(u"OnInputCellChanged"_qs).size(), 1);
}

TEST(GridWindow, WheelScrollsOneRowInThePanelUnderTheMouse)
{
    struct Case {
        const char* name;
        QPoint at;
        int delta;
        int first;
    };
    // Each case starts with row 3 at the top. The sign of the delta picks the direction and its
    // size does not count: -360 moves one row, just as -120 does. Over the gap or over a panel
    // without a bar, panel 2 stays where it is.
    const Case cases[] = {
        {"down one notch", {50, 60}, -120, 4},  {"down three notches", {50, 60}, -360, 4},
        {"up", {50, 60}, 120, 2},               {"between panels", {50, 25}, -120, 3},
        {"panel without a bar", {50, 5}, -120, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GridFixture f;
        f.Panel(2)->ScrollToRow(3);
        f.manager.events.clear();
        Wheel(&f.grid, c.at, c.delta);
        EXPECT_EQ(f.Panel(2)->GetFirstRow(), c.first);
        // Hover is tracked again after the wheel even where nothing scrolled; a scroll can bring
        // another cell under a mouse that stands still. The trailing 1 sets this call apart from a
        // plain move, which sends 0.
        EXPECT_EQ(f.manager.events.last(), QStringLiteral("TrackHover %1,%2 1").arg(c.at.x()).arg(c.at.y()));
    }
}

TEST(GridWindow, HoverAndLeave)
{
    GridFixture f;
    // With no button held, the move counts as hover and not as a drag.
    QMouseEvent move(QEvent::MouseMove, QPointF(30, 40), f.grid.mapToGlobal(QPointF(30, 40)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&f.grid, &move);
    EXPECT_EQ(f.manager.events, QStringList{u"TrackHover 30,40 0"_qs});
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&f.grid, &leave);
    EXPECT_EQ(f.manager.events.last(), u"ClearHover"_qs);
}

TEST(GridWindow, BlinkTicksPerChange)
{
    GridFixture f;
    CDNCell_Base* cell = f.grid.CellAtRef(5, 2, 2);
    const HWND grid = f.grid.GetSafeHwnd();
    // Sending the timer message by hand gives exact tick counts without waiting for real time.
    auto tick = [&] { SendMessage(grid, WM_TIMER, CHOGridBase::kBlinkTimer); };

    cell->SetText(u"100"_qs, 1);
    // A change is worth 3 ticks and enters the cell in the blink list; each tick takes one off.
    EXPECT_EQ(cell->GetBlink(), 3);
    EXPECT_EQ(f.grid.GetBlinkList().size(), 1);
    tick();
    tick();
    EXPECT_EQ(cell->GetBlink(), 1);
    // A second change while blinking adds 3 ticks to the one left: 4 more ticks.
    cell->SetText(u"200"_qs, 1);
    // The cell is already listed, so its count grows from 1 to 4 and no second entry is made.
    EXPECT_EQ(cell->GetBlink(), 4);
    EXPECT_EQ(f.grid.GetBlinkList().size(), 1);
    for (int i = 0; i < 3; ++i)
        tick();
    EXPECT_EQ(cell->GetBlink(), 1);
    EXPECT_EQ(f.grid.GetBlinkList().size(), 1);
    // The entry leaves the list on the same tick that brings its count to 0.
    tick();
    EXPECT_EQ(cell->GetBlink(), 0);
    EXPECT_TRUE(f.grid.GetBlinkList().isEmpty());

    // Off or suppressed, changes do not blink.
    f.manager.blinkEnabled = 0;
    cell->SetText(u"300"_qs, 1);
    // Blinking is enabled again before it is suppressed, so each switch is tried on its own.
    f.manager.blinkEnabled = 1;
    f.manager.blinkSuppressed = 1;
    cell->SetText(u"400"_qs, 1);
    EXPECT_EQ(cell->GetBlink(), 0);
    EXPECT_TRUE(f.grid.GetBlinkList().isEmpty());
    f.manager.blinkSuppressed = 0;

    // An entry whose cell went with its row is dropped on the next tick.
    f.grid.CellAtRef(59, 0, 2)->SetText(u"1"_qs, 1);
    // Row 59 comes after row 5, so removing it does not shift the cell used above. The list keeps
    // its entry until the tick, which has to notice that the cell is gone before using it.
    f.Panel(2)->DeleteRow(59);
    tick();
    EXPECT_TRUE(f.grid.GetBlinkList().isEmpty());

    // The window's own timer runs the ticks.
    cell->SetText(u"500"_qs, 1);
    // Runs the event loop until the list is empty or 5 seconds have passed; the timer needs that
    // loop to fire.
    QTRY_VERIFY_WITH_TIMEOUT(f.grid.GetBlinkList().isEmpty(), 5000);
    EXPECT_EQ(cell->GetBlink(), 0);
}

TEST(GridWindow, RowHeightWidthAndFrameColoursReachEveryPanel)
{
    GridFixture f;
    f.grid.CreatePanel(1, CGridPanelBase::Class());
    f.grid.CreatePanel(3, CGridPanelBase::Class());
    // Panel 3 is hidden to show that a panel nobody sees is given no height.
    f.Panel(3)->SetPanelVisible(0);
    f.Panel(2)->ScrollToRow(4);
    f.manager.events.clear();

    f.grid.SetGridRowHeight(16);
    // Heights are rows times 16: one row in panels 0 and 4, three in panel 1. The scrolling panel
    // 2 gets no call, so its height does not follow its row count.
    EXPECT_EQ(f.manager.Events(u"SetPanelHeight"_qs),
              (QStringList{u"SetPanelHeight 0 16"_qs, u"SetPanelHeight 1 48"_qs, u"SetPanelHeight 4 16"_qs}));
    EXPECT_EQ(f.grid.CellAtRef(10, 0, 2)->GetRect(), CRect(0, 160, 40, 176));
    // The scroll position is kept as a row and not as pixels: row 4 stays on top and its offset
    // becomes 4 * 16 = 64.
    EXPECT_EQ(f.Panel(2)->GetFirstRow(), 4);
    EXPECT_EQ(f.Panel(2)->GetScrollY(), 64);

    f.grid.SetGridColumnWidth(0, 55);
    // Column -1 is ignored. Width 55 for column 0 moves column 1 to x = 55 in panels 0 and 2
    // alike, which keeps the columns aligned across panels.
    f.grid.SetGridColumnWidth(-1, 5);
    EXPECT_EQ(f.grid.CellAtRef(0, 1, 0)->GetRect().left, 55);
    EXPECT_EQ(f.grid.CellAtRef(7, 1, 2)->GetRect().left, 55);

    // The five colours land in the cells' colour slots 4 to 8, in the order given.
    f.grid.SetFrameColors(1, 2, 3, 4, 5);
    for (const CCellXY& a : {CCellXY{0, 0, 0}, CCellXY{59, 5, 2}, CCellXY{0, 3, 4}})
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(f.grid.CellAtRef(a.m_nRow, a.m_nCol, a.m_nPanel)->GetColorAt(4 + i), COLORREF(i + 1));
}

TEST(GridWindow, WithoutGridManagerNothingIsReported)
{
    QWidget host;
    host.resize(200, 200);
    // With a null manager, blink start, mouse input, wheel and timer all have to do without it.
    // Apart from one pixel, the test checks only that these calls return normally.
    CHOGridBase grid(nullptr);
    grid.Create(&host);
    grid.setGeometry(0, 0, 200, 200);
    host.show();
    grid.CreatePanel(0, CGridPanelBase::Class());
    grid.GridPanel(0)->SetRect(CRect(0, 0, 200, 50));
    grid.StartBlink(nullptr);
    QTest::mousePress(&grid, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseMove(&grid, QPoint(8, 8));
    QTest::mouseRelease(&grid, Qt::LeftButton, {}, QPoint(8, 8));
    Wheel(&grid, QPoint(5, 5), -120);
    SendMessage(grid.GetSafeHwnd(), WM_TIMER, CHOGridBase::kBlinkTimer);
    const QImage shot = grid.grab().toImage();
    // The panel covers y 0 to 49, so (100, 100) lies on bare window, which is painted white.
    EXPECT_EQ(shot.pixelColor(100, 100), QColor(Qt::white));
}

TEST(GridWindow, AComboCellMakesItsBoxWhenFirstOpenedWhereTheCellLiesThen)
{
    GridFixture f;
    auto* combo = static_cast<CDNCell_Combo*>(
        f.Panel(0)->ReplaceCell(0, 1, CDNCellClass::FromName(QStringLiteral("CDNCell_Combo"))));
    // Placing the cell makes no box: a ladder's start-up opens none.
    EXPECT_TRUE(f.grid.findChildren<QComboBox*>().isEmpty());

    // A box never made commits as a new one does: no item, an empty text.
    combo->SetText(QStringLiteral("5"), 0);
    // The commit reaches the cell although it has no box: the text 5 becomes empty, one change is
    // reported, and no box is made on the way.
    f.grid.CommitEdits();
    EXPECT_TRUE(combo->GetRawText().isEmpty());
    EXPECT_EQ(f.manager.Events(u"OnInputCellChanged"_qs), QStringList{u"OnInputCellChanged (0,1,0)"_qs});
    EXPECT_TRUE(f.grid.findChildren<QComboBox*>().isEmpty());

    // The column before it widens: the box, made at the press, lies over the cell's new
    // place, named by the cell's column.
    f.grid.SetGridColumnWidth(0, 60);
    ASSERT_EQ(combo->GetRect().left, 60);
    combo->SetEditable(1);
    combo->Press();
    combo->Unpress();
    const QList<QComboBox*> boxes = f.grid.findChildren<QComboBox*>();
    // front() needs a list that is not empty, so a wrong count has to end the test here.
    ASSERT_EQ(boxes.size(), 1);
    QComboBox* box = boxes.front();
    EXPECT_EQ(box, combo->GetComboBox());
    // isVisibleTo looks at the box relative to the grid, so the result does not depend on whether
    // the host window is showing.
    EXPECT_TRUE(box->isVisibleTo(&f.grid));
    EXPECT_TRUE(box->isEditable());
    const CRect at = f.Panel(0)->PanelToWindow(combo->GetRect());
    // The cell's rectangle is in panel coordinates and the box is placed in window coordinates,
    // hence the conversion. The box takes the cell's width but has a height of 15.
    EXPECT_EQ(box->geometry(), QRect(at.left, at.top, at.Width(), 15));
    EXPECT_EQ(box->property("controlId").toInt(), 1001);
    EXPECT_EQ(box->objectName(), QStringLiteral("1001"));
    // Opened again, the same box.
    combo->Press();
    combo->Unpress();
    EXPECT_EQ(f.grid.findChildren<QComboBox*>().size(), 1);
}
