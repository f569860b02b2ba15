// The flat date-time control's frames and button separator, and the flat splitter's bars
// that a lock keeps from being dragged.
#include "ChartWidgets/FlatDateTimeCtrl.h"
#include "ChartWidgets/FlatSplitterWnd.h"
#include "WidgetTestSupport.h"

#include "platform/GdiColor.h"

namespace {

TEST(FlatDateTime, FramesAndTheSeparatorOnlyWhileEnabled)
{
    CFlatDateTimeCtrl control;
    control.resize(160, 24);
    const QRgb green = ColorFromRef(RGB(58, 118, 88)).rgb() & 0xFFFFFF;
    const QRgb highlight = ColorFromRef(GetSysColor(COLOR_3DHILIGHT)).rgb() & 0xFFFFFF;
    QImage picture = control.grab().toImage();
    EXPECT_EQ(picture.pixel(0, 12) & 0xFFFFFF, green);
    EXPECT_EQ(picture.pixel(159, 12) & 0xFFFFFF, green);
    EXPECT_EQ(picture.pixel(1, 12) & 0xFFFFFF, highlight);
    const int separator = 159 - control.ButtonWidth() - 1;
    EXPECT_EQ(picture.pixel(separator, 12) & 0xFFFFFF, highlight);
    control.setEnabled(false);
    picture = control.grab().toImage();
    EXPECT_EQ(picture.pixel(0, 12) & 0xFFFFFF, green);
    EXPECT_NE(picture.pixel(separator, 12) & 0xFFFFFF, highlight);
}

TEST(FlatSplitter, ALockedBarCannotBeDragged)
{
    QWidget host;
    host.resize(300, 100);
    auto* splitter = new CFlatSplitterWnd(Qt::Horizontal, &host);
    splitter->setGeometry(0, 0, 300, 100);
    splitter->addWidget(new QWidget);
    splitter->addWidget(new QWidget);
    splitter->setSizes({150, 145});
    ShowActive(&host);
    EXPECT_EQ(splitter->handleWidth(), 5);
    QSplitterHandle* bar = splitter->handle(1);
    auto drag = [&](int dx) {
        const QPoint start(2, 50);
        QTest::mousePress(bar, Qt::LeftButton, {}, start);
        QMouseEvent move(QEvent::MouseMove, QPointF(start + QPoint(dx, 0)), bar->mapToGlobal(QPointF(start + QPoint(dx, 0))),
                         Qt::NoButton, Qt::LeftButton, {});
        QApplication::sendEvent(bar, &move);
        QTest::mouseRelease(bar, Qt::LeftButton, {}, start + QPoint(dx, 0));
    };
    splitter->SetLockWnd(TRUE);
    const QList<int> before = splitter->sizes();
    drag(-40);
    EXPECT_EQ(splitter->sizes(), before);
    EXPECT_EQ(splitter->PressedBar(), -1);
    splitter->SetLockWnd(FALSE);
    drag(-40);
    EXPECT_LT(splitter->sizes()[0], before[0]);
    EXPECT_EQ(splitter->PressedBar(), 1);
    splitter->SetColRowInit();
    EXPECT_EQ(splitter->PressedBar(), -1);
}

} // namespace
