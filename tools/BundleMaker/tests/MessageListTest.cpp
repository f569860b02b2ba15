/*
 * Checks the message list through the log that writes into it: levels, colours, scroll width and
 * line limit, then the drawn pixels of a selected line. A last test covers the version number that
 * follows a given one. The widget tests need a running QApplication and stop at once without it.
 */
#include "BundleMaker/MessageListLog.h"
#include "BundleMaker/VersionNumber.h"
#include "BundleMaker/XListBox.h"

#include <QApplication>
#include <QImage>
#include <QScrollBar>

#include <gtest/gtest.h>

namespace {
// The test program's application (made by the common test main).
QApplication* App()
{
    // Null when there is no application or it is not a widget application.
    return qobject_cast<QApplication*>(qApp);
}
} // namespace

TEST(BundleMakerMessageList, LevelsColoursAndTheLimit)
{
    ASSERT_TRUE(App());
    CXListBox list;
    CMessageListLog log(&list);
    log.AddLog(1, QStringLiteral("error"));
    log.AddLog(0, QStringLiteral("detail"));
    // Switching off affects later level 0 lines only: "detail" stays, "hidden detail" is dropped,
    // so four calls leave three rows.
    log.SetAllMessages(false);
    log.AddLog(0, QStringLiteral("hidden detail"));
    log.AddLog(3, QStringLiteral("progress"));
    ASSERT_EQ(list.count(), 3);
    EXPECT_EQ(list.item(2)->text(), QStringLiteral("progress"));
    EXPECT_EQ(list.LevelOf(0), 1);
    EXPECT_EQ(list.LevelOf(2), 3);

    // Levels 0 and 7 stand for those without a colour of their own, which are black.
    const struct { int level; QRgb colour; } colours[] = {
        {1, qRgb(255, 0, 0)}, {3, qRgb(0, 0, 255)}, {4, qRgb(255, 0, 255)}, {5, qRgb(255, 255, 0)}, {0, qRgb(0, 0, 0)}, {7, qRgb(0, 0, 0)}};
    for (const auto& c : colours)
        EXPECT_EQ(CXListBox::LevelColor(c.level).rgb(), c.colour) << c.level;

    // A wide line widens the scroll range; clearing resets it.
    list.SetNextLevel(0);
    list.resize(200, 100);
    list.AddLine(QString(400, QLatin1Char('W')));
    // The view is at most 200 pixels wide, so the scroll maximum must come within 250 of the
    // widest line. Events are processed first because the list lays out its items later.
    EXPECT_GT(list.Widest(), 400);
    // The scroll range reaches the widest line.
    QApplication::processEvents();
    EXPECT_GT(list.horizontalScrollBar()->maximum(), list.Widest() - 250);
    list.ClearLines();
    EXPECT_EQ(list.Widest(), 0);
    // A row that does not exist has level -1.
    EXPECT_EQ(list.LevelOf(0), -1);

    // The 5001st line empties the list and becomes its first line.
    for (int i = 0; i < CMessageListLog::kMaxLines; ++i)
        log.AddLog(3, QString::number(i));
    ASSERT_EQ(list.count(), CMessageListLog::kMaxLines);
    log.AddLog(1, QStringLiteral("after"));
    ASSERT_EQ(list.count(), 1);
    EXPECT_EQ(list.item(0)->text(), QStringLiteral("after"));
    EXPECT_EQ(list.LevelOf(0), 1);
}

TEST(BundleMakerMessageList, SelectedRedLineIsCyanOnBlack)
{
    ASSERT_TRUE(App());
    CXListBox list;
    list.resize(200, 60);
    list.SetNextLevel(1);
    // Full-block characters fill their cells, so a scan through the row's middle is sure to cross
    // the text colour, and then the background to their right.
    list.AddLine(QStringLiteral("██████████"));
    list.item(0)->setSelected(true);
    const QImage image = list.grab().toImage();
    // The item's rectangle is relative to the viewport but the image shows the whole list, hence
    // the shift.
    const QRect row = list.visualItemRect(list.item(0)).translated(list.viewport()->pos());
    bool cyan = false, black = false;
    for (int x = row.left(); x < row.right(); ++x) {
        const QRgb pixel = image.pixel(x, row.center().y());
        cyan |= pixel == qRgb(0, 255, 255);
        black |= pixel == qRgb(0, 0, 0);
    }
    EXPECT_TRUE(cyan);
    EXPECT_TRUE(black);
}

TEST(BundleMakerVersion, NumbersOfADay)
{
    const QDate day(2026, 12, 19);
    // A null next means that no number is left. "09" to "10" checks the carry, and an older date
    // or an empty version restarts at 01.
    const struct { const char* major; const char* minor; QDate today; const char* next; } cases[] = {
        {"20261219", "01", day, "2026121902"},
        {"20261219", "09", day, "2026121910"},
        {"20261218", "07", day, "2026121901"},
        {"", "", day, "2026121901"},
        {"20261219", "99", day, nullptr},
    };
    for (const auto& c : cases) {
        const auto next = ComputeVersionNumber({QLatin1String(c.major), QLatin1String(c.minor)}, c.today);
        if (!c.next) {
            EXPECT_FALSE(next.has_value()) << c.minor;
            continue;
        }
        ASSERT_TRUE(next.has_value()) << c.minor;
        EXPECT_EQ(next->Text(), QLatin1String(c.next));
        EXPECT_TRUE(IsVersionNumber(*next));
    }
}
