// Dragging an item out of the indicator tree list: the window under the cursor gets
// WM_TREELIST_DROP with the screen position and the item's record; released over the
// control itself, or started on a root or with dragging off, nothing is sent.
#include "TreeListTestSupport.h"

#include <QMouseEvent>

namespace {

// The event carries the point twice: widget coordinates as given and the matching screen position
// from mapToGlobal. button is the one that changed and buttons the ones held afterwards, so a move
// passes NoButton with LeftButton held and a release the reverse. sendEvent delivers before it
// returns, so a test can check the result on its next line.
void SendTreeMouse(QWidget* widget, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, QPointF(at), QPointF(widget->mapToGlobal(at)), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// Presses on the node, moves past the drag distance and releases at the global point.
void DragNode(QTreeWidget* tree, QTreeWidgetItem* node, QPoint releaseGlobal)
{
    // Item rectangles are in viewport coordinates and an item view takes its mouse input there, so
    // every event goes to the viewport, not to the tree.
    QWidget* viewport = tree->viewport();
    const QPoint from = tree->visualItemRect(node).center();
    SendTreeMouse(viewport, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    // Two pixels beyond the drag distance: with a distance of 10 the cursor moves 12 to the right.
    SendTreeMouse(viewport, QEvent::MouseMove, from + QPoint(QApplication::startDragDistance() + 2, 0), Qt::NoButton,
              Qt::LeftButton);
    // This may lie outside the viewport. Sent directly, the events still reach it, as they do
    // while a pressed button holds the mouse.
    const QPoint to = viewport->mapFromGlobal(releaseGlobal);
    SendTreeMouse(viewport, QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
    SendTreeMouse(viewport, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
}

TEST(TreeList, DragOutSendsTheDropWithTheScreenPointToTheWindowUnderTheCursor)
{
    TreeLibrary library;
    WriteListFile(library.systemFile("New_signal.dat"), {"[System]", "Count=1", "Name0=Cross", "Scale0=0"},
                  ListEncoding::Cp949);
    // Both lists hold a Cross, so a lookup by name alone could give the system item; the checks of
    // hItem and nSection below tell the two apart.
    WriteListFile(library.userFile("New_signal.dat"), {"[User]", "Count=1", "Name0=Cross"}, ListEncoding::Cp949);
    RecordingWindow host;
    host.resize(600, 400);
    // The host owns the list and the chart. It is declared after the library, so both are
    // destroyed before the library is.
    auto* list = new CTreeListCtrl(&host);
    list->setGeometry(0, 0, 250, 400);
    auto* chart = new RecordingWindow(&host);
    chart->setGeometry(300, 0, 300, 400);
    list->AddTree(QStringLiteral("시그널"), library.system(), library.user(), 9, -1, 0);
    list->InitializeOutBar();
    ShowActive(&host);
    QTreeWidget* tree = list->GetTreeCtrl(0);
    QTreeWidgetItem* userRoot = RootNamed(tree, "User");
    // An item under a closed root has an empty rectangle, which would give DragNode no place to
    // press.
    userRoot->setExpanded(true);
    QTreeWidgetItem* mine = userRoot->child(0);
    // Taken after the window is shown, since showing can move it. In the host this is (420, 200),
    // clear of the list, which ends at 250.
    const QPoint onChart = chart->mapToGlobal(QPoint(120, 200));

    DragNode(tree, mine, onChart);
    EXPECT_FALSE(list->IsDragging());
    ASSERT_EQ(chart->Count(WM_TREELIST_DROP), 1);
    const RecordingWindow::Message* drop = chart->Last(WM_TREELIST_DROP);
    EXPECT_EQ(LOWORD(drop->wParam), onChart.x());
    EXPECT_EQ(HIWORD(drop->wParam), onChart.y());
    const auto* record = reinterpret_cast<const tagOUTBARTREEINFO*>(drop->lParam);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->hItem, mine) << "the dragged node's own record, not the system item of that name";
    EXPECT_EQ(record->nSection, 1);
    EXPECT_EQ(tree->currentItem(), mine) << "the dragged node is selected";
    // The chart is a child of the host, so this shows that the innermost window gets the message
    // and its parent does not.
    EXPECT_EQ(host.Count(WM_TREELIST_DROP), 0);

    // Released over the control itself, started on a root, or with dragging off: nothing.
    DragNode(tree, RootNamed(tree, "기술적분석신호")->child(0), tree->mapToGlobal(QPoint(20, 100)));
    DragNode(tree, userRoot, onChart);
    EXPECT_FALSE(list->IsDragging());
    list->EnableDrag(0);
    // The same gesture that sent the drop above, so only the switch can account for the
    // difference. The count of 1 below is still that first drop.
    DragNode(tree, mine, onChart);
    EXPECT_EQ(chart->Count(WM_TREELIST_DROP), 1);
}

TEST(TreeList, DragImageIsTheItemsTextInWhiteOnBlackWhileTheDragLasts)
{
    TreeLibrary library;
    WriteListFile(library.userFile("New_fill.dat"), {"[User]", "Count=1", "Name0=Filled"}, ListEncoding::Utf16);
    RecordingWindow host;
    host.resize(300, 300);
    auto* list = new CTreeListCtrl(&host);
    list->setGeometry(0, 0, 250, 300);
    list->AddTree(QStringLiteral("채움"), library.system(), library.user(), 12, -1, 0);
    list->InitializeOutBar();
    ShowActive(&host);
    QTreeWidget* tree = list->GetTreeCtrl(0);
    RootNamed(tree, "User")->setExpanded(true);
    QTreeWidgetItem* item = RootNamed(tree, "User")->child(0);
    QWidget* viewport = tree->viewport();
    const QPoint from = tree->visualItemRect(item).center();
    SendTreeMouse(viewport, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    // DragNode would also release, and the bitmap exists only during the drag, so the press and
    // the move are sent by hand.
    SendTreeMouse(viewport, QEvent::MouseMove, from + QPoint(20, 0), Qt::NoButton, Qt::LeftButton);
    ASSERT_TRUE(list->IsDragging());
    const QImage image = list->DragBitmap().toImage();
    const QSize text = QFontMetrics(list->font()).size(Qt::TextSingleLine, QStringLiteral("Filled"));
    // A text measuring 36 by 14 gives an image of 40 by 18.
    EXPECT_EQ(image.size(), text + QSize(4, 4));
    EXPECT_EQ(image.pixelColor(0, 0), QColor(Qt::black));
    // Smoothed glyph edges may be grey, so one pure white pixel anywhere is enough, and both loops
    // stop at it.
    bool white = false;
    for (int y = 0; y < image.height() && !white; ++y)
        for (int x = 0; x < image.width() && !white; ++x)
            white = image.pixelColor(x, y) == QColor(Qt::white);
    EXPECT_TRUE(white) << "the text is drawn in white";
    SendTreeMouse(viewport, QEvent::MouseButtonRelease, from + QPoint(20, 0), Qt::LeftButton, Qt::NoButton);
    EXPECT_FALSE(list->IsDragging());
    EXPECT_TRUE(list->DragBitmap().isNull()) << "freed at the end of the drag";
}

} // namespace
