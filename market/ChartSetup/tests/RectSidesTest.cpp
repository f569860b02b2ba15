// The rectangle sides dialog: its text, the regions a click hits (shared edges included),
// the arrow keys and the picture.
#include "RectBoolSetDlg.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QTest>

namespace {

TEST(RectSides, TextsAreReadAsFourNumbersAndWrittenAsFlags)
{
    const struct {
        const char* before;
        const char* text;
        const char* after;
    } cases[] = {
        {"0,0,0,0", "1,0,1,0", "1,0,1,0"},
        {"0,0,0,0", "", "0,0,0,0"},
        {"0,0,0,0", "garbage", "0,0,0,0"},
        {"0,0,0,0", "1,1", "1,1,0,0"},
        {"1,1,1,1", "0", "0,1,1,1"},        // sides the text does not give keep their values
        {"0,0,0,0", " 1, 1,0,1", "1,1,0,1"}, // blanks before a number are read over
        {"0,0,0,0", "1 ,1,1,1", "1,0,0,0"},  // but a number must be followed by ","
        {"0,0,0,0", "2,-1,0,7", "1,1,0,1"},  // any other number is a side on
        {"0,0,0,0", "0,99999999999999999999,-0,1", "0,1,0,1"},
    };
    for (const auto& c : cases) {
        CRectBoolSetDlg dialog;
        dialog.SetText(QString::fromLatin1(c.before));
        dialog.SetText(QString::fromLatin1(c.text));
        EXPECT_EQ(dialog.GetText(), QString::fromLatin1(c.after)) << '"' << c.text << '"';
    }
}

TEST(RectSides, ClicksToggleEveryRegionThatHoldsThePoint)
{
    const struct {
        QPoint at;
        const char* after; // from all sides off
    } cases[] = {
        {{30, 85}, "1,0,0,0"},   // left band
        {{135, 30}, "0,1,0,0"},  // top band
        {{240, 85}, "0,0,1,0"},  // right band
        {{135, 140}, "0,0,0,1"}, // bottom band
        {{135, 85}, "1,1,1,1"},  // centre
        {{30, 30}, "1,1,0,0"},   // top-left corner
        {{240, 30}, "0,1,1,0"},  // top-right corner
        {{30, 140}, "1,0,0,1"},  // bottom-left corner
        {{240, 140}, "0,0,1,1"}, // bottom-right corner
        // Shared edges: the left band and the top-left corner at y = 40 toggle left
        // twice; the top band and the corner at x = 60 toggle top twice.
        {{30, 40}, "0,1,0,0"},
        {{60, 30}, "1,0,0,0"},
        // The top band, the right band and the top-right corner share (209, 40).
        {{209, 40}, "0,0,0,0"},
        // The centre's first pixel belongs to no band.
        {{61, 41}, "1,1,1,1"},
        // Outside the picture (its right and bottom edges are outside too).
        {{10, 10}, "0,0,0,0"},
        {{250, 150}, "0,0,0,0"},
        {{249, 149}, "0,0,1,1"},
    };
    for (const auto& c : cases) {
        CRectBoolSetDlg dialog;
        dialog.show();
        QTest::mouseClick(&dialog, Qt::LeftButton, Qt::NoModifier, c.at);
        EXPECT_EQ(dialog.GetText(), QString::fromLatin1(c.after)) << c.at.x() << "," << c.at.y();
    }
}

TEST(RectSides, ArrowKeysToggleOneSideAndEscapeCancels)
{
    CRectBoolSetDlg dialog;
    dialog.SetText(QStringLiteral("1,0,0,0"));
    dialog.open();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    QTest::keyClick(&dialog, Qt::Key_Left);
    QTest::keyClick(&dialog, Qt::Key_Up);
    QTest::keyClick(&dialog, Qt::Key_Right);
    QTest::keyClick(&dialog, Qt::Key_Down);
    QTest::keyClick(&dialog, Qt::Key_Down);
    EXPECT_EQ(dialog.GetText(), "0,1,1,0");
    EXPECT_TRUE(dialog.isVisible());
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_FALSE(dialog.isVisible());
}

TEST(RectSides, SidesThatAreOnAreDrawnBlackWithWhiteCaptions)
{
    CRectBoolSetDlg dialog;
    dialog.SetText(QStringLiteral("1,0,1,0"));
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    const QImage picture = dialog.grab().toImage();
    // Counts the pixels of a band's inside by colour.
    auto count = [&](QRect band, QColor colour) {
        int n = 0;
        for (int y = band.top(); y <= band.bottom(); ++y)
            for (int x = band.left(); x <= band.right(); ++x)
                n += picture.pixelColor(x, y) == colour;
        return n;
    };
    const QRect left(22, 42, 37, 86);
    const QRect top(62, 22, 146, 17);
    const QRect right(211, 42, 37, 86);
    EXPECT_GT(count(left, Qt::black), left.width() * left.height() / 2);
    EXPECT_GT(count(left, Qt::white), 0) << "the white caption";
    EXPECT_GT(count(right, Qt::black), right.width() * right.height() / 2);
    EXPECT_GT(count(top, Qt::white), top.width() * top.height() / 2);
    EXPECT_GT(count(top, Qt::black), 0) << "the black caption";
}

} // namespace
