/*
 * Checks the grapper by its pixels and its guide lines: Paint renders OnPaint into an off-screen
 * image, and the drag test sends mouse messages and reads the tracker's line lists.
 */
#include "DesignFormFixture.h"

#include <QImage>
#include <QPainter>

namespace {

using Handle = DesignFormTest;
using GuideDrag = DesignFormTest;

QImage Paint(CControlGrapperWnd* grapper, QSize size)
{
    QImage image(size, QImage::Format_ARGB32);
    // Pixels that OnPaint leaves alone keep alpha 0, which is how the test below sees that edit1
    // has no handle.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    grapper->OnPaint(&painter);
    return image;
}

TEST_F(Handle, OnlyThePrimaryIsDrawnWithHandlesAndTabOrderBoxesAreRedFramed)
{
    // The control selected last is the primary, here button1 at (10,50), so a handle is expected
    // at (7,47).
    Click(20, 15);
    Click(20, 60, MK_SHIFT);
    const QImage image = Paint(grapper, QSize(400, 300));
    const CRect edit = Grap(QStringLiteral("edit1"));
    const CRect button = Grap(QStringLiteral("button1"));
    // A handle outside the primary's top-left corner; none outside the other's.
    EXPECT_EQ(image.pixelColor(button.left - 3, button.top - 3), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(edit.left - 3, edit.top - 3).alpha(), 0);

    grapper->Select(nullptr, 0, 0, 0);
    grapper->SetTabOrderMode(1);
    const QImage numbered = Paint(grapper, QSize(400, 300));
    // The box starts two pixels inside the control's corner.
    EXPECT_EQ(numbered.pixelColor(button.left + 2, button.top + 2), QColor(255, 0, 0));
    EXPECT_EQ(numbered.pixelColor(button.left + 3, button.top + 3), QColor(Qt::white));
}

TEST_F(GuideDrag, APressOnAGuideLineOfTheEmptyFormDragsIt)
{
    grapper->Select(nullptr, 0, 0, 0);
    CMRectTracker& tracker = grapper->GetTracker();
    tracker.m_arrVLines = {150};
    tracker.m_arrHLines.clear();
    listener.calls.clear();
    // The press is one pixel right of the line and that offset is kept: released at 171, the line
    // lands on 170. At y 280 no control is in the way.
    EXPECT_EQ(Mouse(WM_LBUTTONDOWN, 151, 280), 1);
    Mouse(WM_MOUSEMOVE, 171, 280);
    Mouse(WM_LBUTTONUP, 171, 280);
    EXPECT_EQ(tracker.m_arrVLines, QList<int>{170});
    // A guide-line drag selects nothing and no rubber band follows.
    EXPECT_TRUE(grapper->GetSelection().isEmpty());
    EXPECT_TRUE(listener.calls.isEmpty());

    // Shift copies the line.
    Mouse(WM_LBUTTONDOWN, 170, 280, MK_SHIFT);
    Mouse(WM_MOUSEMOVE, 100, 280, MK_SHIFT);
    Mouse(WM_LBUTTONUP, 100, 280, MK_SHIFT);
    EXPECT_EQ(tracker.m_arrVLines, (QList<int>{170, 100}));
}

} // namespace
