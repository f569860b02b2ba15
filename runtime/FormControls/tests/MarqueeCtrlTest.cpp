#include "FormControls/StdMarqueeCtrl.h"

#include "FakeField.h"
#include "ManualTimerClock.h"
#include "PropertyAccess.h"
#include "StdControlFixture.h"
#include "platform/GdiColor.h"

#include <QFontMetrics>
#include <QImage>

namespace {

// Three texts of 30 x 10 pixels on a strip 100 pixels wide and 20 high: with the 20-pixel
// gaps the strip is 130 pixels long.
const CRect kStrip(0, 0, 100, 20);
const QList<QSize> kThree{{30, 10}, {30, 10}, {30, 10}};

struct WalkCase {
    const char* name;
    int ticks;
    int delta;
    // Indexes and left edges of the texts shown, in order.
    QList<QPair<int, int>> shown;
    bool restart;
    bool reload;
};

} // namespace

TEST(MarqueeGeometry, TicksMoveTheStripLeftWithGapsAndStartItAgain)
{
    const WalkCase cases[] = {
        {"before the first tick the first text waits at the right edge", 0, 2, {{0, 100}}, false, false},
        {"the second text follows after a 20-pixel gap", 25, 2, {{0, 50}, {1, 100}}, false, false},
        {"a text partly out at the left is still drawn", 75, 2, {{0, -50}, {1, 0}, {2, 50}}, false, false},
        {"a text more than a gap beyond the left edge is skipped", 100, 2, {{1, -50}, {2, 0}}, false, false},
        {"the last text ending exactly at x = 0 restarts and reloads", 115, 2, {}, true, true},
        {"a strip that left the control without ending at 0 restarts", 84, 3, {}, true, false},
    };
    for (const WalkCase& c : cases) {
        const MarqueeWalk walk = WalkMarquee(kStrip, c.ticks * c.delta, kThree);
        QList<QPair<int, int>> shown;
        for (const MarqueeWalk::Place& place : walk.shown) {
            shown.append({place.index, place.rect.left});
            EXPECT_EQ(place.rect.top, 5) << c.name << ": centred vertically";
            EXPECT_EQ(place.rect.Width(), 30) << c.name;
        }
        EXPECT_EQ(shown, c.shown) << c.name;
        EXPECT_EQ(walk.restart, c.restart) << c.name;
        EXPECT_EQ(walk.reload, c.reload) << c.name;
    }
    EXPECT_TRUE(WalkMarquee(kStrip, 0, {}).restart) << "no texts: the strip stays at the right edge";
}

namespace {

class MarqueeTest : public StdControlFixture {
protected:
    MarqueeTest()
    {
        marquee.m_rcReal = CRealRect(10, 10, 210, 40);
        marquee.m_BackColor = RGB(0, 0, 0);
        marquee.m_ForeColor = RGB(255, 255, 255);
        marquee.m_clrHover = RGB(255, 0, 0);
        marquee.SetName(QStringLiteral("news"));
    }

    bool Create() { return marquee.Create(parent.hwnd(), &form, 1) == 1; }
    QWidget* Window() { return marquee.Window(); }
    UINT Elapse() { return clock.ElapseOf(marquee.m_hWnd, CStdMarqueeCtrl::kScrollTimer); }
    // Advances the clock until the strip has moved by `pixels`.
    void ScrollBy(int pixels) { clock.Advance(qint64(pixels / marquee.m_nDelta) * marquee.m_nSpeed); }

    ManualTimerClock clock;
    FakeField field{QStringLiteral("news")};
    CStdMarqueeCtrl marquee;
};

} // namespace

TEST_F(MarqueeTest, TheTimerScrollsByDeltaAndStopsAndRestartsWithTheCurrentSpeed)
{
    EXPECT_FALSE(marquee.AddText(QStringLiteral("early"))) << "no window yet";
    ASSERT_TRUE(Create());
    EXPECT_EQ(Elapse(), 20u) << "the scroll timer starts with the window";
    ASSERT_TRUE(marquee.AddText(QStringLiteral("VNM +1.2%")));
    clock.Advance(100);
    EXPECT_EQ(marquee.m_nOffset, 10) << "5 ticks of 2 pixels";

    SetProp(marquee, "Speed", QStringLiteral("50"));
    SetProp(marquee, "Delta", QStringLiteral("5"));
    EXPECT_EQ(Elapse(), 20u) << "a new Speed waits for the next start";
    clock.Advance(40);
    EXPECT_EQ(marquee.m_nOffset, 20) << "a new Delta counts at once";

    marquee.RemoveAll();
    EXPECT_EQ(Elapse(), 0u);
    EXPECT_TRUE(marquee.m_arrTexts.isEmpty());
    ASSERT_TRUE(marquee.AddText(QStringLiteral("FPT -0.5%")));
    EXPECT_EQ(Elapse(), 50u);
}

TEST_F(MarqueeTest, TheMouseOverATextPausesTheStripPaintsItInTheHoverColourAndClicksIt)
{
    ASSERT_TRUE(Create());
    ShowActive();
    for (const char* text : {"AAAA", "BBBB", "CCCC"})
        marquee.AddText(QString::fromLatin1(text));
    // Scrolled until the first text starts at x = 40.
    ScrollBy(Window()->contentsRect().width() - 40);
    ASSERT_EQ(marquee.Walk().shown.value(0).rect.left, 40);
    const int offset = marquee.m_nOffset;
    ASSERT_EQ(marquee.Walk().shown.size(), 3);
    const CRect second = marquee.Walk().shown.value(1).rect;
    const CRect first = marquee.Walk().shown.value(0).rect;
    const QPoint over = Window()->contentsRect().topLeft() + QPoint((second.left + second.right) / 2, (second.top + second.bottom) / 2);
    QTest::mouseMove(Window(), over);
    ASSERT_TRUE(QTest::qWaitFor([&] { return marquee.m_bMouseOver != 0; }));
    clock.Advance(200);
    EXPECT_EQ(marquee.m_nOffset, offset) << "the strip rests under the mouse";

    const QImage shot = Window()->grab().toImage();
    auto inkOf = [&](const CRect& r, COLORREF color) {
        int n = 0;
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = std::max(0, r.left); x < r.right; ++x)
                n += RefFromColor(shot.pixelColor(x + 1, y + 1)) == color;
        return n;
    };
    EXPECT_GT(inkOf(second, RGB(255, 0, 0)), 5) << "the text under the mouse in the hover colour";
    EXPECT_EQ(inkOf(first, RGB(255, 0, 0)), 0) << "the others in ForeColor";
    EXPECT_GT(inkOf(first, RGB(255, 255, 255)), 5);

    QTest::mouseClick(Window(), Qt::LeftButton, {}, over);
    EXPECT_EQ(Events(), QStringList{QStringLiteral("OnClick")});
    EXPECT_EQ(ArgsOf(QStringLiteral("OnClick")), (QVariantList{1, QStringLiteral("BBBB")}));

    QTest::mouseClick(Window(), Qt::LeftButton, {}, QPoint(Window()->width() - 3, 2));
    EXPECT_EQ(Events().size(), 1) << "a click beside the texts fires nothing";

    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(Window(), &leave);
    clock.Advance(20);
    EXPECT_EQ(marquee.m_nOffset, offset + 2) << "scrolling goes on once the mouse has left";
}

TEST_F(MarqueeTest, BoundTextsComeFromTheFieldAtMostElevenAndScriptTextsSurviveTheRestart)
{
    for (int i = 0; i < 12; ++i)
        field.values << QStringLiteral("row %1").arg(i);

    // Unbound: the texts a script added stay when the last one ends at the left edge.
    ASSERT_TRUE(Create());
    ShowActive();
    marquee.m_nDelta = 1;
    marquee.AddText(QStringLiteral("script"));
    const int width = QFontMetrics(Window()->font()).horizontalAdvance(QStringLiteral("script"));
    ScrollBy(Window()->contentsRect().width() + width);
    Window()->repaint();
    EXPECT_EQ(marquee.m_nOffset, 0) << "the strip starts again";
    EXPECT_EQ(marquee.m_arrTexts, QStringList{QStringLiteral("script")});

    ASSERT_EQ(marquee.SetBind(QStringLiteral("TextField"), &field), 1);
    marquee.FindBindables();
    ASSERT_EQ(marquee.m_pTextField, &field);
    marquee.Update();
    ASSERT_EQ(marquee.m_arrTexts.size(), 11) << "rows 0 to 10";
    EXPECT_EQ(marquee.m_arrTexts.first(), QStringLiteral("row 0"));
    EXPECT_EQ(marquee.m_arrTexts.last(), QStringLiteral("row 10"));

    // Real-time updates: the newest first while fewer than 11, then rebuilt from the field.
    marquee.RemoveAll();
    for (int update = 0; update < 12; ++update) {
        field.values.prepend(QStringLiteral("live %1").arg(update));
        marquee.LiveUpdates(0, nullptr, 0);
        EXPECT_LE(marquee.m_arrTexts.size(), 11) << "update " << update;
        EXPECT_EQ(marquee.m_arrTexts.first(), QStringLiteral("live %1").arg(update)) << "update " << update;
    }
    EXPECT_EQ(marquee.m_arrTexts.value(1), QStringLiteral("live 10"));

    // Bound, the restart at the left edge reloads the field's rows.
    marquee.RemoveAll();
    marquee.AddText(QStringLiteral("x"));
    const int xWidth = QFontMetrics(Window()->font()).horizontalAdvance(QStringLiteral("x"));
    marquee.m_nOffset = 0;
    ScrollBy(Window()->contentsRect().width() + xWidth);
    Window()->repaint();
    EXPECT_EQ(marquee.m_arrTexts.size(), 11);
    EXPECT_EQ(marquee.m_arrTexts.first(), QStringLiteral("live 11"));
}
