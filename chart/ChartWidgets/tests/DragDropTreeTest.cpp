// The drag-and-drop tree: a drop copies the source tree's selected node with its subtree
// under the highlighted node (or at the root level), Shift makes it a move, a drop into the
// node's own subtree copies it once, and the copies show image 0. The drag runs as
// synthetic drag events on the target tree.
#include "ChartWidgets/DragDropTreeCtrl.h"
#include "WidgetTestSupport.h"

#include "platform/WinStyles.h"

#include <QDropEvent>
#include <QMimeData>

namespace {

// Runs its drags as the events a drop onto the target tree's point would bring.
class DraggingTree : public CDragDropTreeCtrl {
public:
    QTreeWidget* target = nullptr;
    QPoint at;
    Qt::KeyboardModifiers modifiers;
    bool overNothing = false;

protected:
    DWORD DoDragDrop(QMimeData* data, DWORD) override
    {
        QWidget* viewport = target->viewport();
        QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, data, Qt::LeftButton, modifiers);
        QApplication::sendEvent(viewport, &enter);
        QDragMoveEvent move(at, Qt::CopyAction | Qt::MoveAction, data, Qt::LeftButton, modifiers);
        QApplication::sendEvent(viewport, &move);
        QDropEvent drop(at, Qt::CopyAction | Qt::MoveAction, data, Qt::LeftButton, modifiers);
        QApplication::sendEvent(viewport, &drop);
        delete data;
        if (!drop.isAccepted())
            return DROPEFFECT_NONE;
        return drop.dropAction() == Qt::MoveAction ? DROPEFFECT_MOVE : DROPEFFECT_COPY;
    }
};

QString Shape(const QTreeWidgetItem* node)
{
    QString text = node->text(0);
    if (node->childCount() == 0)
        return text;
    QStringList children;
    for (int i = 0; i < node->childCount(); ++i)
        children << Shape(node->child(i));
    return text + QLatin1Char('(') + children.join(QLatin1Char(' ')) + QLatin1Char(')');
}

QString Shape(const QTreeWidget* tree)
{
    QStringList roots;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        roots << Shape(tree->topLevelItem(i));
    return roots.join(QLatin1Char(' '));
}

struct Trees {
    Trees()
    {
        host.resize(500, 300);
        source = new DraggingTree;
        source->setParent(&host);
        source->setGeometry(0, 0, 240, 300);
        target = new CDragDropTreeCtrl(&host);
        target->setGeometry(250, 0, 240, 300);
        source->SetImageList({QIcon(), QIcon()});
        node = source->AddItem(nullptr, "A", nullptr, 1, 1, 7);
        source->AddItem(node, "A1", nullptr, 1, 1, 0);
        HTREEITEM a2 = source->AddItem(node, "A2", nullptr, 1, 1, 0);
        source->AddItem(a2, "A21", nullptr, 1, 1, 0);
        source->AddItem(nullptr, "B", nullptr, 0, 0, 0);
        dropOn = target->AddItem(nullptr, "T", nullptr, 0, 0, 0);
        target->AddItem(nullptr, "U", dropOn, 0, 0, 0);
        source->expandAll();
        target->expandAll();
        target->DropTarget().SetShWndTreeCtrl(source->GetSafeHwnd());
        source->target = target;
    }
    QPoint PointOf(QTreeWidget* tree, QTreeWidgetItem* item) const { return tree->visualItemRect(item).center(); }

    QWidget host;
    DraggingTree* source = nullptr;
    CDragDropTreeCtrl* target = nullptr;
    HTREEITEM node = nullptr;
    HTREEITEM dropOn = nullptr;
};

TEST(DragDropTree, DropCopiesTheNodeWithItsSubtreeAndShiftMovesIt)
{
    struct Case {
        const char* what;
        Qt::KeyboardModifiers modifiers;
        QString source;
        QString target;
    };
    const Case cases[] = {
        {"a copy", Qt::NoModifier, "A(A1 A2(A21)) B", "T(A(A1 A2(A21))) U"},
        {"a move with Shift", Qt::ShiftModifier, "B", "T(A(A1 A2(A21))) U"},
    };
    for (const Case& c : cases) {
        Trees trees;
        trees.host.show();
        trees.source->modifiers = c.modifiers;
        trees.source->at = trees.PointOf(trees.target, trees.dropOn);
        EXPECT_EQ(trees.source->OnBegindrag(trees.node), 0);
        EXPECT_EQ(Shape(trees.source), c.source) << c.what;
        EXPECT_EQ(Shape(trees.target), c.target) << c.what;
        const HTREEITEM copy = trees.dropOn->child(0);
        ASSERT_TRUE(copy);
        EXPECT_EQ(copy->data(0, CDragDropTreeCtrl::ImageRole).toInt(), 0) << "copies show image 0";
        EXPECT_EQ(copy->child(1)->data(0, CDragDropTreeCtrl::SelectedImageRole).toInt(), 0);
        EXPECT_EQ(trees.target->GetImageList().size(), 2) << "the target takes the source's images";
        EXPECT_EQ(trees.target->GetDropHilightItem(), nullptr);
        EXPECT_EQ(trees.source->GetDropHilightItem(), nullptr);
    }
}

TEST(DragDropTree, DropIntoItsOwnSubtreeCopiesOnceAndAPlaceWithoutANodeIsTheRootLevel)
{
    Trees trees;
    trees.host.show();
    // Into its own child A2, within the source tree itself.
    trees.source->target = trees.source;
    trees.source->DropTarget().SetShWndTreeCtrl(trees.source->GetSafeHwnd());
    HTREEITEM a2 = trees.node->child(1);
    trees.source->at = trees.PointOf(trees.source, a2);
    trees.source->OnBegindrag(trees.node);
    EXPECT_EQ(Shape(trees.source), "A(A1 A2(A21 A(A1 A2(A21)))) B");

    // Below every node of the other tree: a new root.
    Trees again;
    again.host.show();
    again.source->at = QPoint(20, 280);
    again.source->OnBegindrag(again.source->topLevelItem(1));
    EXPECT_EQ(Shape(again.target), "T U B");

    // Without a source tree named the drop copies nothing.
    Trees unnamed;
    unnamed.host.show();
    unnamed.target->DropTarget().SetShWndTreeCtrl(0);
    unnamed.source->at = unnamed.PointOf(unnamed.target, unnamed.dropOn);
    unnamed.source->modifiers = Qt::ShiftModifier;
    unnamed.source->OnBegindrag(unnamed.node);
    EXPECT_EQ(Shape(unnamed.target), "T U");
    EXPECT_EQ(Shape(unnamed.source), "A(A1 A2(A21)) B") << "a refused drop moves nothing";
}

TEST(DragDropTree, EnterAndOverAnswerMoveWithShiftAndHighlightTheNodeUnderThePoint)
{
    Trees trees;
    trees.host.show();
    CTreeDropTarget& target = trees.target->DropTarget();
    const QPoint on = trees.PointOf(trees.target, trees.dropOn);
    EXPECT_EQ(target.OnDragEnter(trees.target, nullptr, MK_SHIFT, CPoint(on.x(), on.y())), DROPEFFECT_MOVE);
    EXPECT_EQ(target.OnDragEnter(trees.target, nullptr, 0, CPoint(on.x(), on.y())), DROPEFFECT_COPY);
    EXPECT_EQ(target.OnDragOver(trees.target, nullptr, 0, CPoint(on.x(), on.y())), DROPEFFECT_COPY);
    EXPECT_EQ(trees.target->GetDropHilightItem(), trees.dropOn);
    target.OnDragLeave(trees.target);
    EXPECT_EQ(trees.target->GetDropHilightItem(), nullptr);
}

} // namespace
