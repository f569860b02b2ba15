// Rows dragged with the mouse: onto another page (a move), onto their own row (nothing)
// and out of every grid (a delete). The platform's drag loop does not run under the
// offscreen platform, so the test's loop carries the drag to the target grid's window as
// Qt's drag events.
#include "WatchListFixture.h"

#include <QDrag>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QTest>

namespace {

class Drag : public WatchListFixture {
protected:
    void SetUp() override
    {
        WatchListFixture::SetUp();
        SetProperty("RowCount", QStringLiteral("3"));
        SetProperty("GridCount", QStringLiteral("2"));
        Call("SetItems", {5, QStringLiteral("AAA|BBB|CCC|DDD|EEE")});
        // Rows are dragged by their texts; the snapshot would have written them.
        for (int page = 0; page < 2; ++page)
            for (int row = 0; row < 3; ++row)
                if (page * 3 + row < 5)
                    ctrl->GetPage(page)->GetGrid()->QuickSetText(1, row, ctrl->GetCodes().at(page * 3 + row));
        QApplication::processEvents();
        previousRunner = CInterestGrid::SetDragRunner([this](QDrag* drag) { return RunDrag(drag); });
        script.calls.clear();
    }
    void TearDown() override
    {
        CInterestGrid::SetDragRunner(previousRunner);
        WatchListFixture::TearDown();
    }
    Qt::DropAction RunDrag(QDrag* drag)
    {
        dragged = drag->mimeData()->text();
        // Over the source grid, out of it, then over the target row and dropped there.
        QWidget* source = ctrl->GetPage(0)->GetGrid()->GetDataWindow();
        const Qt::DropActions actions = Qt::MoveAction;
        QDragEnterEvent sourceEnter(QPoint(5, 5), actions, drag->mimeData(), Qt::LeftButton, {});
        QApplication::sendEvent(source, &sourceEnter);
        QDragMoveEvent sourceMove(QPoint(5, 5), actions, drag->mimeData(), Qt::LeftButton, {});
        QApplication::sendEvent(source, &sourceMove);
        QDragLeaveEvent leave;
        QApplication::sendEvent(source, &leave);
        if (!target)
            return Qt::IgnoreAction;
        QWidget* window = target->GetDataWindow();
        QDragEnterEvent enter(at, actions, drag->mimeData(), Qt::LeftButton, {});
        QApplication::sendEvent(window, &enter);
        QDragMoveEvent move(at, actions, drag->mimeData(), Qt::LeftButton, {});
        QApplication::sendEvent(window, &move);
        if (!move.isAccepted())
            return Qt::IgnoreAction;
        QDropEvent drop(QPointF(at), actions, drag->mimeData(), Qt::LeftButton, {});
        QApplication::sendEvent(window, &drop);
        return drop.isAccepted() ? drop.dropAction() : Qt::IgnoreAction;
    }
    // Presses on a row of page 0 and moves the mouse until the grid starts the drag.
    void DragRow(int row)
    {
        CInterestGrid* grid = ctrl->GetPage(0)->GetGrid();
        QWidget* data = grid->GetDataWindow();
        QRect rect;
        grid->GetCellRect(1, row, &rect);
        // A second press soon after the first would be a double click.
        QTest::qWait(QApplication::doubleClickInterval() + 50);
        QTest::mousePress(data, Qt::LeftButton, {}, rect.center());
        for (int step = 1; step <= 3; ++step) {
            const QPoint to = rect.center() + QPoint(0, 12 * step);
            QMouseEvent moveEvent(QEvent::MouseMove, to, data->mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
                                  Qt::NoModifier);
            QApplication::sendEvent(data, &moveEvent);
        }
        QTest::mouseRelease(data, Qt::LeftButton, {}, rect.center() + QPoint(0, 36));
    }
    void Over(int page, int row)
    {
        target = ctrl->GetPage(page)->GetGrid();
        QRect rect;
        target->GetCellRect(1, row, &rect);
        at = rect.center();
    }

    CInterestGrid::DragRunner previousRunner;
    CUGCtrl* target = nullptr;
    QPoint at;
    QString dragged;
};

TEST_F(Drag, ARowDroppedOnAnotherPageMovesThere)
{
    Over(1, 1);
    Answer({IDYES});
    DragRow(0);
    EXPECT_TRUE(dragged.contains(QStringLiteral("AAA"))) << dragged.toStdString();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0].text, QStringLiteral("Do you want to move [Alpha Corp] to [EEE]?"));
    EXPECT_EQ(boxes[0].caption, QStringLiteral("Stock Move"));
    EXPECT_TRUE(Events().contains(QStringLiteral("OnMoveItem(0,5)"))) << Events().join(' ').toStdString();
    EXPECT_FALSE(ctrl->IsDragging());
    Call("ItemChanged", {0, QString()});
    EXPECT_EQ(ctrl->GetCodes(), (QStringList{"BBB", "CCC", "DDD", "EEE", "AAA"}));
    // The moved row is the current row of the page it went to.
    EXPECT_EQ(ctrl->GetPage(1)->GetGrid()->GetCurrentRow(), 1);
}

TEST_F(Drag, ARowDroppedOnItselfDoesNothingAndOutsideOffersItsDeletion)
{
    Over(0, 2);
    Answer({IDYES});
    DragRow(2);
    EXPECT_TRUE(boxes.isEmpty());
    EXPECT_TRUE(Events().filter(QStringLiteral("Item")).isEmpty());

    // Dropped where no grid takes it.
    target = nullptr;
    Answer({IDYES});
    DragRow(1);
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0].text, QStringLiteral("Do you want to delete [BBB]?"));
    EXPECT_EQ(boxes[0].type, UINT(MB_YESNO | MB_ICONQUESTION));
    EXPECT_TRUE(Events().contains(QStringLiteral("OnDeleteItem(1)")));
    Call("ItemChanged", {0, QString()});
    EXPECT_EQ(ctrl->GetCodes(), (QStringList{"AAA", "CCC", "DDD", "EEE"}));
}

} // namespace
