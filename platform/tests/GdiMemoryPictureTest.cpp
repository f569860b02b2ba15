// A memory picture kept from one repaint to the next gives what a fresh one gives: over a
// table of sizes (growing, shrinking, empty), fills and targets of two pixel ratios, each
// repaint on the kept picture copies out the pixels of the same repaint on a new one, and
// the picture is handed back for the next.
#include "platform/GdiMemoryDC.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

namespace {

// A repaint: a few shapes in the memory picture, copied out to a target of the ratio.
QImage Repaint(qreal ratio, QSize size, const QColor& fill, int step, QImage* keep)
{
    QImage target(QSize(90, 70) * ratio, QImage::Format_RGB32);
    target.setDevicePixelRatio(ratio);
    target.fill(Qt::black);
    QPainter p(&target);
    p.setPen(QPen(QColor(200, 40, 90)));
    {
        CCompatibleDC memory = keep ? CCompatibleDC(&p, size, fill, keep) : CCompatibleDC(&p, size, fill);
        memory->drawLine(0, step, size.width(), step * 2);
        memory->fillRect(QRect(step, 3, 7, 5), QColor(17, 130, 200));
        memory.CopyTo(&p, QPoint(2, 1));
    }
    p.end();
    return target;
}

} // namespace

TEST(GdiMemoryDC, AKeptPictureCopiesOutWhatAFreshOneDoes)
{
    const struct {
        QSize size;
        QColor fill;
    } steps[] = {{{40, 30}, QColor(240, 236, 200)}, {{40, 30}, QColor(Qt::white)}, {{64, 50}, QColor(20, 20, 30)},
                 {{12, 9}, QColor()},           {{0, 0}, QColor(1, 2, 3)},     {{64, 50}, QColor(240, 236, 200)}};
    for (const qreal ratio : {1.0, 2.0}) {
        QImage kept;
        for (int i = 0; i < int(std::size(steps)); ++i) {
            SCOPED_TRACE(testing::Message() << "ratio " << ratio << " step " << i);
            EXPECT_EQ(Repaint(ratio, steps[i].size, steps[i].fill, i, &kept),
                      Repaint(ratio, steps[i].size, steps[i].fill, i, nullptr));
            // The picture waits for the next repaint.
            EXPECT_FALSE(kept.isNull());
        }
    }
}
