// The labels of a time axis whose layer does not start at the pane's left edge: the first
// label is drawn from the layer's left, and the next one is left out when it would run into it.
#include "TimeAxisSupport.h"

#include <gtest/gtest.h>

#include <QDate>

namespace {

QList<double> WeekdaysFrom(QDate from, QDate to)
{
    QList<double> dates;
    for (QDate d = from; d <= to; d = d.addDays(1))
        if (d.dayOfWeek() <= 5)
            dates << d.year() * 10000.0 + d.month() * 100 + d.day();
    return dates;
}

struct GapCase {
    int layerLeft;
    QDate first;
    bool monthShown;
};

} // namespace

TEST(TimeAxisLabels, LabelsOfAnOffsetLayerNeverRunIntoEachOther)
{
    // Six-pixel bars; each character of the fixed-metrics font is 6 pixels wide.
    const GapCase cases[] = {
        {0, QDate(2024, 1, 22), false},  // February's first bar at 48: under the first label
        {20, QDate(2024, 1, 22), false}, // at 68, still under the first label (ends at 81)
        {40, QDate(2024, 1, 18), false}, // at 100, one pixel short of the gap (ends at 101)
        {20, QDate(2024, 1, 10), true},  // at 116: clear of it
        {0, QDate(2024, 1, 10), true},
    };
    for (const GapCase& c : cases) {
        SCOPED_TRACE(c.layerLeft);
        SCOPED_TRACE(c.first.toString().toStdString());
        XAxis x;
        x.axis.m_rcLayer = CRect(c.layerLeft, 300, c.layerLeft + 400, 320);
        x.pane.region = CRect(c.layerLeft, 0, c.layerLeft + 400, 300);
        x.pane.period = 4;
        x.pane.SetBars(WeekdaysFrom(c.first, QDate(2024, 2, 9)), 6.0);
        const QStringList texts = x.Draw();
        EXPECT_EQ(texts.contains(QStringLiteral("02")), c.monthShown) << texts.join(' ').toStdString();
        const QList<PaintRecord> drawn = x.device.Of(PaintRecord::Text);
        ASSERT_FALSE(drawn.isEmpty());
        EXPECT_EQ(drawn.first().rect.left(), c.layerLeft + 1);
        int previousEnd = -1;
        for (const PaintRecord& text : drawn) {
            const int left = text.rect.left();
            const int right = left + 6 * int(text.text.size());
            EXPECT_GT(left, previousEnd) << text.text.toStdString();
            EXPECT_GE(left, c.layerLeft);
            EXPECT_LE(right, c.layerLeft + 400);
            previousEnd = right;
        }
    }
}
