/*
 * Drives CMyXTPDialogBar inside a shown QMainWindow. The fixture's AddBar docks or floats a bar
 * and gives it a client size, and At turns a point of the bar into the screen point the hit test
 * takes. The tests then compare hit codes, child geometry and sizes, or send mouse events to drag
 * edges and click the caption. Layout changes take effect through the event loop, so events are
 * processed before geometry is read.
 */
#include "ShellTestSupport.h"

#include "ScreenShell/MyXTPDialogBar.h"

#include "ResourceStore/ColorRes.h"
#include "platform/WinStyles.h"

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QPointer>
#include <QTest>

// The docking dialog bar: the resize frame's hit test, the hosted window's place, the
// docked and floating client sizes and the caption with its popup and hide button.

namespace {

// Floating has no dock area of its own: AddBar docks such a bar at the bottom first and then
// floats it.
enum class Where { Floating, Top, Bottom, Left, Right };

// Stretching is left out on purpose; AddBar adds that flag per bar.
constexpr DWORD kAllSides = CMyXTPDialogBar::kFlagAlignTop | CMyXTPDialogBar::kFlagAlignBottom
                            | CMyXTPDialogBar::kFlagAlignLeft | CMyXTPDialogBar::kFlagAlignRight
                            | CMyXTPDialogBar::kFlagFloating;

class DialogBarTest : public ShellTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first and its tear-down last, so the window lives entirely inside
        // the base fixture's lifetime.
        ShellTest::SetUp();
        main = std::make_unique<QMainWindow>();
        main->setGeometry(100, 100, 900, 700);
        main->setCentralWidget(new QWidget);
        main->show();
        QCoreApplication::processEvents();
    }
    void TearDown() override
    {
        main.reset();
        ShellTest::TearDown();
    }

    // The bar is a child of the main window, which deletes it at tear-down unless the test has
    // done so before. The client size excludes the caption, so a docked bar of client height 90 is
    // 90 plus the caption high.
    CMyXTPDialogBar* AddBar(Where where, bool stretched = false, QSize client = QSize(300, 120))
    {
        auto* bar = new CMyXTPDialogBar(QStringLiteral("Orders"), main.get());
        bar->EnableDocking(kAllSides | (stretched ? CMyXTPDialogBar::kFlagStretched : 0));
        const Qt::DockWidgetArea area = where == Where::Top     ? Qt::TopDockWidgetArea
                                        : where == Where::Left  ? Qt::LeftDockWidgetArea
                                        : where == Where::Right ? Qt::RightDockWidgetArea
                                                                : Qt::BottomDockWidgetArea;
        main->addDockWidget(area, bar);
        bar->show();
        if (where == Where::Floating)
            bar->setFloating(true);
        // Set after docking or floating. It gives both the docked and the floating size, as a bar
        // docked with 250 by 90 also floats with it.
        bar->SetClientSize(client.width(), client.height());
        QCoreApplication::processEvents();
        return bar;
    }

    // A point of the bar on the screen; negative coordinates count from the right or bottom
    // edge (-1 the last pixel).
    static QPoint At(const CMyXTPDialogBar* bar, QPoint p)
    {
        // On a bar 300 wide, x = -3 becomes 297 and x = -1 becomes 299, the last pixel.
        const int x = p.x() < 0 ? bar->width() + p.x() : p.x();
        const int y = p.y() < 0 ? bar->height() + p.y() : p.y();
        return bar->mapToGlobal(QPoint(x, y));
    }

    std::unique_ptr<QMainWindow> main;
};

} // namespace

// A floating bar resizes from all its edges and corners, in a band of 3 pixels: on a width of 300
// the right one is 297 to 299, and -4, which is 296, is client area. A docked bar resizes from the
// edge facing the window's centre, where the band of a bottom bar reaches one pixel further, to y
// = 3. Unstretched bars at the top, bottom or left can also be resized at their right or lower
// end; stretching takes that away.
TEST_F(DialogBarTest, FrameHitTestByPosition)
{
    const struct {
        const char* name;
        Where where;
        bool stretched;
        QPoint point;
        int code;
    } rows[] = {
        {"floating top left corner", Where::Floating, false, {1, 1}, HTTOPLEFT},
        {"floating top right corner", Where::Floating, false, {-1, 2}, HTTOPRIGHT},
        {"floating bottom left corner", Where::Floating, false, {0, -1}, HTBOTTOMLEFT},
        {"floating bottom right corner", Where::Floating, false, {-3, -3}, HTBOTTOMRIGHT},
        {"floating top edge", Where::Floating, false, {60, 2}, HTTOP},
        {"floating bottom edge", Where::Floating, false, {60, -1}, HTBOTTOM},
        {"floating left edge", Where::Floating, false, {2, 60}, HTLEFT},
        {"floating right edge", Where::Floating, false, {-3, 60}, HTRIGHT},
        {"floating just inside", Where::Floating, false, {3, 3}, HTCLIENT},
        {"floating inside the right edge", Where::Floating, false, {-4, 60}, HTCLIENT},
        {"bottom bar: its top edge, at the shrunk top too", Where::Bottom, false, {60, 3}, HTTOP},
        {"bottom bar: below its top edge", Where::Bottom, false, {60, 4}, HTCLIENT},
        {"bottom bar: no bottom edge", Where::Bottom, false, {60, -1}, HTCLIENT},
        {"bottom bar: right edge", Where::Bottom, false, {-1, 60}, HTRIGHT},
        {"top bar: bottom edge", Where::Top, false, {60, -3}, HTBOTTOM},
        {"top bar: no top edge", Where::Top, false, {60, 1}, HTCLIENT},
        {"stretched top bar: bottom edge", Where::Top, true, {60, -1}, HTBOTTOM},
        {"stretched top bar: no right edge", Where::Top, true, {-1, 60}, HTCLIENT},
        {"left bar: bottom edge", Where::Left, false, {60, -1}, HTBOTTOM},
        {"stretched left bar: not from the bottom", Where::Left, true, {60, -1}, HTCLIENT},
        {"stretched left bar: wider from the right", Where::Left, true, {-1, 60}, HTRIGHT},
        {"right bar: left edge", Where::Right, false, {3, 60}, HTLEFT},
        {"right bar: no right edge", Where::Right, false, {-1, 60}, HTCLIENT},
        {"stretched right bar: left edge", Where::Right, true, {0, 60}, HTLEFT},
    };
    for (const auto& row : rows) {
        // Names the row in a failure message, since the rows share the same two expectations.
        SCOPED_TRACE(row.name);
        CMyXTPDialogBar* bar = AddBar(row.where, row.stretched);
        EXPECT_EQ(bar->OnNcHitTest(At(bar, row.point)), row.code);
        // Without the frame nothing resizes.
        bar->SetFramed(0);
        EXPECT_EQ(bar->OnNcHitTest(At(bar, row.point)), HTCLIENT);
        // Removed before the next row, so that each bar is alone in the main window and its size
        // is not affected by an earlier one.
        delete bar;
    }
}

TEST_F(DialogBarTest, ChildFillsTheClientAreaInsideTheFrame)
{
    CMyXTPDialogBar* bar = AddBar(Where::Bottom);
    auto* child = new QWidget;
    bar->SetChild(child);
    QCoreApplication::processEvents();
    const int caption = bar->GetCaptionHeight();
    // The caption must be high enough for its button.
    ASSERT_GE(caption, CMyXTPDialogBar::kCaptionButtonSize);
    // Measures anew on each call, in the bar's coordinates, so it also holds when the child is not
    // a direct child of the bar.
    const auto placed = [&] { return QRect(child->mapTo(bar, QPoint(0, 0)), child->size()); };
    // The frame takes 3 pixels on the left, right and bottom, hence the 6 off the width. At the
    // top the caption's height alone sets the start.
    EXPECT_EQ(placed(), QRect(3, caption, bar->width() - 6, bar->height() - caption - 3));
    EXPECT_EQ(placed(), bar->GetChildRect());

    // The frame's bars: no frame and no caption, the child at (0, 0) filling the bar.
    bar->SetFramed(0);
    bar->SetCaptionVisible(FALSE);
    QCoreApplication::processEvents();
    EXPECT_EQ(bar->GetCaptionHeight(), 0);
    EXPECT_EQ(placed(), QRect(QPoint(0, 0), bar->size()));
    // Without a caption the bar is exactly as high as AddBar's default client height of 120.
    EXPECT_EQ(bar->height(), 120);
    // A new size reaches the child.
    bar->SetClientSize(300, 30);
    QCoreApplication::processEvents();
    // Only the height of 30 is taken over; the width of a bar docked at the bottom follows the
    // main window, not the 300 asked for.
    EXPECT_EQ(placed(), QRect(0, 0, main->width(), 30));
}

TEST_F(DialogBarTest, DockedAndFloatingClientSizes)
{
    CMyXTPDialogBar* bar = AddBar(Where::Bottom, true, QSize(250, 90));
    const int caption = bar->GetCaptionHeight();
    EXPECT_EQ(bar->height(), 90 + caption) << "docked: the client height and the caption";
    EXPECT_EQ(bar->width(), main->width()) << "docked at the bottom: the frame's width";
    // The size calculation itself: stretched to the length along a horizontal side.
    EXPECT_EQ(bar->CalcDockingLayout(640, CMyXTPDialogBar::LM_STRETCH | CMyXTPDialogBar::LM_HORZ
                                              | CMyXTPDialogBar::LM_HORZDOCK),
              QSize(640, 90 + caption));
    // Along a vertical side the length becomes the height, with the caption inside the 640, and
    // the docked width of 250 stays. Without stretching, as in the next case, the length is
    // ignored.
    EXPECT_EQ(bar->CalcDockingLayout(640, CMyXTPDialogBar::LM_STRETCH | CMyXTPDialogBar::LM_VERTDOCK),
              QSize(250, 640));
    EXPECT_EQ(bar->CalcDockingLayout(640, CMyXTPDialogBar::LM_HORZ), QSize(250, 90 + caption));

    bar->setFloating(true);
    QCoreApplication::processEvents();
    EXPECT_EQ(bar->size(), QSize(250, 90 + caption)) << "floating: the floating client size";

    // Dragging the floating bar's right edge by 30 changes only the floating size.
    QWidget* area = bar->widget();
    // The last pixel column at half height, inside the right resize band and clear of both
    // corners.
    const QPoint edge(area->width() - 1, area->height() / 2);
    QTest::mousePress(area, Qt::LeftButton, {}, edge);
    QTest::mouseMove(area, edge + QPoint(30, 0));
    QTest::mouseRelease(area, Qt::LeftButton, {}, edge + QPoint(30, 0));
    // 250 + 30 = 280. The docked size is kept apart, so it stays at 250 by 90.
    EXPECT_EQ(bar->GetFloatingClientSize(), QSize(280, 90));
    EXPECT_EQ(bar->GetDockingClientSize(), QSize(250, 90));
    EXPECT_EQ(bar->width(), 280);
    // Never below the minimum of 50 by 50.
    const QPoint bottom(area->width() / 2, area->height() - 1);
    QTest::mousePress(area, Qt::LeftButton, {}, bottom);
    QTest::mouseMove(area, bottom - QPoint(0, 300));
    QTest::mouseRelease(area, Qt::LeftButton, {}, bottom - QPoint(0, 300));
    // 90 - 300 would be negative, so the height stops at 50; the width of 280 from the first drag
    // is untouched.
    EXPECT_EQ(bar->GetFloatingClientSize(), QSize(280, 50));

    bar->setFloating(false);
    QCoreApplication::processEvents();
    EXPECT_EQ(bar->height(), 90 + caption) << "docked again: the docked size";

    // A top bar made higher from its bottom edge.
    CMyXTPDialogBar* top = AddBar(Where::Top, false, QSize(250, 60));
    QWidget* topArea = top->widget();
    const QPoint lower(topArea->width() / 2, topArea->height() - 1);
    QTest::mousePress(topArea, Qt::LeftButton, {}, lower);
    QTest::mouseMove(topArea, lower + QPoint(0, 20));
    QTest::mouseRelease(topArea, Qt::LeftButton, {}, lower + QPoint(0, 20));
    QCoreApplication::processEvents();
    // 60 + 20 = 80. Dragging a docked bar changes the docked size, and only in the direction of
    // the drag.
    EXPECT_EQ(top->GetDockingClientSize(), QSize(250, 80));
    EXPECT_EQ(top->height(), 80 + top->GetCaptionHeight());
}

TEST_F(DialogBarTest, CaptionShowsTheTitleAndOpensItsPopupOnlyWithEntries)
{
    CMyXTPDialogBar* bar = AddBar(Where::Bottom);
    auto* caption = bar->GetCaptionPopupControl();
    ASSERT_TRUE(caption && caption->isVisible());
    EXPECT_EQ(caption->GetCaption(), QStringLiteral("Orders")) << "an empty caption shows the bar's title";
    bar->SetCaption(QStringLiteral("Order Book"));
    EXPECT_EQ(caption->GetCaption(), QStringLiteral("Order Book"));

    // The caption and the hide button share one 16-pixel band; the title ends at the button.
    auto* hide = bar->GetHideButton();
    ASSERT_TRUE(hide && hide->isVisible());
    const int h = bar->GetCaptionHeight();
    // The button sits at the right end, centred on the caption's height: with a height of 20 it
    // would start at y = 2.
    EXPECT_EQ(hide->geometry(), QRect(bar->width() - 16, h / 2 - 8, 16, 16));
    // QRect::right() is the last column inside the rectangle, so one more is the first column of
    // the button.
    EXPECT_EQ(caption->geometry().right() + 1, hide->x());
    EXPECT_EQ(caption->y(), hide->y());

    // No entries: a click opens nothing.
    QTest::mouseClick(caption, Qt::LeftButton, {}, QPoint(10, 8));
    // The flag follows the popup bar's entries: none yet, so it is off, and adding an action below
    // turns it on without another call.
    EXPECT_FALSE(caption->GetEnabledFlag());
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);

    // With an entry the caption drops its popup bar below itself.
    bar->GetCaptionPopupBar()->addAction(QStringLiteral("Dock left"));
    EXPECT_TRUE(caption->GetEnabledFlag());
    QTest::mouseClick(caption, Qt::LeftButton, {}, QPoint(10, 8));
    QCoreApplication::processEvents();
    ASSERT_EQ(QApplication::activePopupWidget(), bar->GetCaptionPopupBar());
    // The popup's upper left corner meets the caption's lower left corner, both in screen
    // coordinates.
    EXPECT_EQ(bar->GetCaptionPopupBar()->pos(), caption->mapToGlobal(QPoint(0, caption->height())));
    // Closed here, as the later checks for no active popup would otherwise find this one.
    bar->GetCaptionPopupBar()->close();

    // Popups switched off: the entry stays, the click opens nothing.
    bar->SetCaptionPopup(FALSE);
    EXPECT_FALSE(caption->GetEnabledFlag());
    QTest::mouseClick(caption, Qt::LeftButton, {}, QPoint(10, 8));
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);

    // A right click on the bar opens no menu of the main window.
    QTest::mouseClick(bar->widget(), Qt::RightButton, {}, QPoint(40, 40));
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);

    // The hide button draws a cross and hides the bar.
    const QImage cross = hide->grab().toImage();
    CColorRes text;
    text.FromID(35);
    EXPECT_EQ(cross.pixelColor(8, 8), text.GetQColor());
    QTest::mouseClick(hide, Qt::LeftButton, {}, QPoint(8, 8));
    EXPECT_FALSE(bar->isVisible());
}
