// The chart's title tip: placement inside a fake work area (right edge, news jump, bottom
// edge, top of the screen), the two-column layout of value lines and the "$" bands, and
// showing, keeping and hiding by text and input.
#include "ChartWidgets/TitleTipEx.h"
#include "WidgetTestSupport.h"

#include "platform/GdiText.h"

#include <QCursor>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>

namespace {

int TipTextWidth(const QString& text)
{
    QImage surface(1, 1, QImage::Format_RGB32);
    QPainter dc(&surface);
    dc.setFont(CTitleTipEx::TipFont());
    return GetTextExtent(&dc, text).cx;
}

// Puts every point's work area on one fake screen for the test's life.
class FakeWorkArea {
public:
    explicit FakeWorkArea(const CRect& area)
    {
        CTitleTipEx::SetDesktopRectSource([area](const POINT&) { return area; });
    }
    ~FakeWorkArea() { CTitleTipEx::SetDesktopRectSource({}); }
};

TEST(TitleTip, PlacedBesideTheMouseInsideTheWorkArea)
{
    const CRect area(0, 0, 1000, 700);
    struct Case {
        const char* what;
        CRect title;
        bool news;
        CRect tip;
    };
    // Width 100, 3 lines of 12 pixels: 112 wide and 44 high.
    const Case cases[] = {
        {"room enough", {100, 100, 103, 103}, false, {112, 142, 224, 186}},
        {"right edge", {950, 100, 953, 103}, false, {888, 142, 1000, 186}},
        {"news at the right edge", {950, 100, 953, 103}, true, {835, 142, 947, 186}},
        {"bottom edge", {100, 680, 103, 683}, false, {112, 628, 224, 672}},
        {"bottom of a short screen", {100, 20, 103, 23}, false, {112, 0, 224, 44}},
    };
    for (const Case& c : cases) {
        const CRect workArea = std::string(c.what) == "bottom of a short screen" ? CRect(0, 0, 1000, 60) : area;
        EXPECT_EQ(CTitleTipEx::PlaceTip(c.title, 100, 3, 12, c.news, workArea), c.tip) << c.what;
    }
    // The news jump puts the tip to the left of the mouse: 950 + 12 - 15 - 12 - 100.
    EXPECT_LT(CTitleTipEx::PlaceTip({950, 100, 953, 103}, 100, 3, 12, true, area).right, 950);
}

TEST(TitleTip, ValueLinesMakeTwoColumnsAndBandsHighlight)
{
    RecordingWindow owner;
    owner.resize(400, 300);
    ShowActive(&owner);
    QCursor::setPos(owner.mapToGlobal(QPoint(50, 50)));
    FakeWorkArea screen(CRect(0, 0, 4000, 4000));
    CTitleTipEx tip;
    tip.Create(&owner);
    tip.SetDelay(0);
    tip.SetToolTip(CRect(49, 49, 51, 51), QStringLiteral("매수$\n일자:2024/01/05\n종가:71,000\n"));
    ASSERT_TRUE(tip.IsShown());
    EXPECT_FALSE(tip.IsNewsMode());
    EXPECT_EQ(tip.LabelColumn(), QStringLiteral("매수\n일자\n종가\n"));
    EXPECT_EQ(tip.ValueColumn(), QStringLiteral("\n2024/01/05\n71,000\n"));
    EXPECT_EQ(tip.LabelWidth(), std::max(TipTextWidth(QStringLiteral("일자")), TipTextWidth(QStringLiteral("종가"))) + 20);
    ASSERT_EQ(tip.Bands().size(), 1);
    EXPECT_EQ(tip.Bands()[0].top, 0);
    // Three lines: the appended blank after the last line break adds none.
    const int lineHeight = tip.Bands()[0].bottom - 1;
    EXPECT_EQ(tip.WindowRect().Height(), 3 * lineHeight + 8);

    const QImage picture = tip.grab().toImage();
    EXPECT_EQ(picture.pixel(tip.width() - 3, 3) & 0xFFFFFF, 0xF3CFDAu); // the first band, across
    EXPECT_EQ(picture.pixel(tip.width() - 3, tip.height() - 3) & 0xFFFFFF, 0xFFFFFFu);

    tip.SetToolTip(CRect(49, 49, 51, 51), QStringLiteral("뉴스: 속보 하나\n"));
    EXPECT_TRUE(tip.IsShown());
    EXPECT_TRUE(tip.IsNewsMode());
}

TEST(TitleTip, SameTextKeepsTheTipAndInputHidesIt)
{
    RecordingWindow owner;
    owner.resize(400, 300);
    ShowActive(&owner);
    QCursor::setPos(owner.mapToGlobal(QPoint(60, 60)));
    FakeWorkArea screen(CRect(0, 0, 4000, 4000));
    CTitleTipEx tip;
    tip.Create(&owner);
    tip.SetDelay(0);
    const QString text = QStringLiteral("고가:100\n");
    tip.SetToolTip(CRect(59, 59, 61, 61), text);
    ASSERT_TRUE(tip.IsShown());
    const CRect placed = tip.WindowRect();
    tip.SetToolTip(CRect(80, 80, 82, 82), text); // same text: left in place
    EXPECT_TRUE(tip.IsShown());
    EXPECT_EQ(tip.WindowRect(), placed);
    tip.SetToolTip(CRect(80, 80, 82, 82), QStringLiteral("저가:90\n")); // hidden first, then shown anew
    EXPECT_TRUE(tip.IsShown());
    EXPECT_NE(tip.WindowRect(), placed);

    // A move over the tip hides it and reaches the window beneath.
    QMouseEvent move(QEvent::MouseMove, QPointF(3, 3), tip.mapToGlobal(QPointF(3, 3)), Qt::NoButton, Qt::NoButton, {});
    QApplication::sendEvent(&tip, &move);
    EXPECT_FALSE(tip.IsShown());
    EXPECT_FALSE(tip.isVisible());

    // With a delay nothing shows at once, and hiding before it ends shows nothing.
    tip.SetDelay(500);
    tip.SetToolTip(CRect(59, 59, 61, 61), QStringLiteral("시가:95\n"));
    EXPECT_FALSE(tip.IsShown());
    tip.Hide();
    EXPECT_FALSE(tip.IsShown());

    // The cursor outside the owner: nothing is shown.
    tip.SetDelay(0);
    QCursor::setPos(owner.mapToGlobal(QPoint(600, 600)));
    tip.SetToolTip(CRect(59, 59, 61, 61), QStringLiteral("거래량:5\n"));
    EXPECT_FALSE(tip.IsShown());
}

} // namespace
