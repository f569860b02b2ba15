#include "platform/FramePacer.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QTest>
#include <QWidget>
#include "TestMain/QtTry.h"

namespace {

// A cell that shows a number and counts its paints.
class NumberCell : public QWidget {
public:
    using QWidget::QWidget;
    void Show(int number)
    {
        m_number = number;
        update();
    }
    int paints = 0;
    int painted = -1; // the number the last paint showed

protected:
    void paintEvent(QPaintEvent*) override
    {
        ++paints;
        painted = m_number;
        QPainter(this).drawText(rect(), QString::number(m_number));
    }

private:
    int m_number = -1;
};

struct Screen {
    Screen()
    {
        window.resize(200, 100);
        cell = new NumberCell(&window);
        cell->setGeometry(10, 10, 80, 20);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        EXPECT_TRUE(kavra_test::WaitUntilTrue([&] { return cell->paints > 0; }, 5000));
        cell->paints = 0;
    }
    // Shows the numbers one after the other, letting the event loop run after each, as
    // records arriving one by one do; the time it took.
    qint64 ShowEach(int count)
    {
        QElapsedTimer clock;
        clock.start();
        for (int i = 0; i < count; ++i) {
            cell->Show(i);
            QCoreApplication::processEvents();
        }
        return clock.elapsed();
    }
    QWidget window;
    NumberCell* cell = nullptr;
};

constexpr int kChanges = 400;

TEST(FramePacer, RepaintsCoalesceToOnePerFrameAndShowTheLastValue)
{
    Screen screen;
    CFramePacer pacer(60);
    const qint64 elapsedMs = screen.ShowEach(kChanges);
    QTRY_COMPARE_WITH_TIMEOUT(screen.cell->painted, kChanges - 1, 5000);
    // However slow the machine, never more than one paint a frame (and the one that
    // follows the last change).
    EXPECT_LE(screen.cell->paints, elapsedMs / 16 + 3) << elapsedMs << " ms";
    EXPECT_LT(screen.cell->paints, kChanges / 4);
    EXPECT_GT(pacer.Held(), 0);
}

TEST(FramePacer, EveryChangePaintsWithoutIt)
{
    // The case the pacer is for: Qt by itself paints after every turn of the event loop.
    Screen screen;
    screen.ShowEach(kChanges);
    EXPECT_EQ(screen.cell->painted, kChanges - 1);
    EXPECT_GE(screen.cell->paints, kChanges / 2);
}

TEST(FramePacer, RepaintAtOnceStillPaintsAtOnceAndHeldRepaintsFollowItsEnd)
{
    Screen screen;
    {
        CFramePacer pacer(60);
        screen.cell->Show(1);
        QCoreApplication::processEvents();
        const int before = screen.cell->paints;
        // Within the same frame: QWidget::repaint paints before it returns, every time.
        screen.cell->repaint();
        screen.cell->repaint();
        EXPECT_EQ(screen.cell->paints, before + 2);
        // A change held for the next frame when the pacer goes is painted all the same.
        screen.cell->Show(2);
        QCoreApplication::processEvents();
        screen.cell->Show(3);
        QCoreApplication::processEvents();
    }
    QTRY_COMPARE_WITH_TIMEOUT(screen.cell->painted, 3, 5000);
}

} // namespace
