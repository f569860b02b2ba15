#include "CommonKit/DropTarget.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QWidget>

namespace {

// Answers with fixed effects and records what reached it.
class RecordingSupport : public IDragSupport {
public:
    DWORD OnDragEnter(QWidget*, const QMimeData*, DWORD keyState, CPoint point) override
    {
        keyStates.append(keyState);
        points.append(point);
        return enterEffect;
    }
    DWORD OnDragOver(QWidget*, const QMimeData*, DWORD keyState, CPoint) override
    {
        keyStates.append(keyState);
        return enterEffect;
    }
    void OnDragLeave(QWidget*) override { ++leaves; }
    BOOL OnDrop(QWidget*, const QMimeData* data, DWORD, CPoint) override
    {
        dropped.append(data ? data->text() : QString());
        return dropAnswer;
    }

    DWORD enterEffect = DROPEFFECT_MOVE;
    BOOL dropAnswer = TRUE;
    QList<DWORD> keyStates;
    QList<CPoint> points;
    QStringList dropped;
    int leaves = 0;
};

bool SendEnter(QWidget& window, const QMimeData& data, Qt::KeyboardModifiers modifiers)
{
    QDragEnterEvent enter(QPoint(4, 5), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, modifiers);
    QApplication::sendEvent(&window, &enter);
    return enter.isAccepted();
}

// A drop reaches the window whose drag enter was accepted, as in a real drag.
bool SendDrop(QWidget& window, const QMimeData& data)
{
    if (!SendEnter(window, data, Qt::NoModifier))
        return false;
    QDropEvent drop(QPointF(4, 5), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &drop);
    return drop.isAccepted();
}

} // namespace

TEST(DropTarget, HandsDragsToTheSupportAndFollowsItsAnswers)
{
    QWidget window;
    RecordingSupport support;
    CDropTarget target;
    EXPECT_FALSE(target.Initialize(nullptr, &support));
    EXPECT_FALSE(target.Initialize(&window, nullptr));
    ASSERT_TRUE(target.Initialize(&window, &support));
    EXPECT_TRUE(window.acceptDrops());

    QMimeData data;
    data.setText(QStringLiteral("payload"));
    EXPECT_TRUE(SendEnter(window, data, Qt::ControlModifier | Qt::ShiftModifier));
    EXPECT_EQ(support.keyStates.value(0), MK_LBUTTON | MK_CONTROL | MK_SHIFT);
    EXPECT_EQ(support.points.value(0), CPoint(4, 5));
    support.enterEffect = DROPEFFECT_NONE;
    EXPECT_FALSE(SendEnter(window, data, Qt::NoModifier)) << "no effect refuses the drag";
    EXPECT_FALSE(SendDrop(window, data));
    EXPECT_TRUE(support.dropped.isEmpty());

    support.enterEffect = DROPEFFECT_COPY;
    EXPECT_TRUE(SendDrop(window, data));
    support.dropAnswer = FALSE;
    EXPECT_FALSE(SendDrop(window, data)) << "a drop the support did not take";
    EXPECT_EQ(support.dropped, QStringList({"payload", "payload"}));

    target.Revoke();
    EXPECT_FALSE(window.acceptDrops());
    EXPECT_FALSE(SendDrop(window, data));
    EXPECT_EQ(support.dropped.size(), 2) << "nothing after Revoke";
}

TEST(DropTarget, OutlivesItsWindow)
{
    RecordingSupport support;
    CDropTarget target;
    {
        QWidget window;
        target.Initialize(&window, &support);
    }
    EXPECT_EQ(target.GetWindow(), nullptr);
    target.Revoke();
}
