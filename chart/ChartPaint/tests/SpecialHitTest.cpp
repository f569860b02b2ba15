// What a click or a hover finds in a special-chart block: titles before objects, the objects
// from the top-most down with their pixel tolerances (bricks, volume bars, indicator lines,
// scatter dots, a polyline's segments), the price object selected whole, a market-map item
// let go by a second click, the host told of a selected bar, and the caption buttons.
#include "SpecialPassFixture.h"

#include "RecordingWindow.h"

#include "platform/DlgCtrlId.h"
#include "platform/WinStyles.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <string>

namespace {

constexpr int kWhole = 1000;

// A Renko block of ten bricks (brick i from 100 + i to 101 + i, volume 100 (i + 1)) over
// 40-pixel bars from x = 40, on the price range 120..90 (price y = 20 + int(300 r 0.9f + 15)) and
// the volume range 1000..0 (from the bottom): brick 4 spans rows 170-178, its volume bar
// rows 185 down to the block's bottom. An indicator of two lines, 95 (row 259) and 115
// (row 80), lies over them.
struct HitPane : SpecialPassPane {
    HitPane()
    {
        price = Add(OBJECT_KIND_PRICE, 0, QStringLiteral("가격차트"));
        Add(OBJECT_KIND_VOLUME, 1, QStringLiteral("거래량"));
        indicator = Indicator(0, {95, 95, 95, 95, 95, 95, 95, 95, 95, 95});
        indicator->AddObjElement(QStringLiteral("b"), PST_CLOSE);
        for (int i = 0; i < 10; ++i)
            indicator->AddObjLogicData(1, 115.0);
        block->m_dYMax = 120.0;
        block->m_dYMin = 90.0;
        block->m_dLeftYMax = 1000.0;
        block->m_dLeftYMin = 0.0;
    }
    struct Hit {
        int obj;
        int elm;
    };
    Hit Click(int x, int y, int select = 1)
    {
        Hit hit{-2, -2};
        block->CheckSelectObjPos(x, y, &hit.obj, &hit.elm, select);
        return hit;
    }
    CObjectIndex* price = nullptr;
    CObjectIndex* indicator = nullptr;
};

// The chart control's host: the X label of each price selection while it is valid.
class PriceSelectHost : public RecordingWindow {
public:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_CHART_HOST_EVENT && (wParam & 0xFFFF) == 16) {
            params.append(wParam);
            labels.append(QString::fromStdU16String(reinterpret_cast<const char16_t*>(lParam)));
        }
        return RecordingWindow::WindowProc(message, wParam, lParam);
    }
    QList<WPARAM> params;
    QStringList labels;
};

// Only dot 3 of ten is drawn: at (60, 100), its pixels in the high and low columns.
void DotAt3(SpecialPassPane& f)
{
    CPacketMemory* dots = f.pane.GetPacket(7);
    dots->ClearPacket();
    for (int i = 0; i < 10; ++i) {
        tagPacketCoreData bar;
        bar.dDateTime = i + 1.0;
        bar.dHigh = i == 3 ? 60.0 : DBL_MAX;
        bar.dLow = i == 3 ? 100.0 : DBL_MAX;
        dots->AddBasic(bar);
    }
}

} // namespace

TEST(SpecialHit, ObjectsAreTriedTopMostFirstAndThePriceIsSelectedWhole)
{
    HitPane f;
    ASSERT_EQ(f.block->CalcYPosInRange(105.0, 120.0, 90.0, 0), 170);
    ASSERT_EQ(f.block->CalcYPosInRange(104.0, 120.0, 90.0, 0), 178);
    ASSERT_EQ(f.block->CalcYPosInRange(500.0, 1000.0, 0.0, 1), 185);
    ASSERT_EQ(f.block->CalcYPosInRange(100.0, 1000.0, 0.0, 1), 293);
    ASSERT_EQ(f.block->CalcYPosInRange(95.0, 120.0, 90.0, 0), 259);
    f.price->SetObjTitleRect(CRect(45, 75, 150, 90));

    struct Case {
        const char* what;
        int x, y;
        int obj, elm; // the outputs
        int selected; // the hit object's selection afterwards
    };
    const Case cases[] = {
        {"brick 4's body", 220, 175, 0, 0, kWhole},
        {"brick 4's top edge", 220, 170, 0, 0, kWhole},
        {"just above brick 4", 220, 169, -1, -1, -1},
        {"the volume bar under brick 4", 220, 300, 1, 0, kWhole},
        {"the indicator's second line within 4 rows", 220, 84, 2, 1, 1},
        {"the indicator's first line over the volume bar", 220, 256, 2, 0, 0},
        {"5 rows off the first line, above bar 0's volume", 60, 264, -1, -1, -1},
        {"4 rows off it", 60, 263, 2, 0, 0},
        {"past the last bar", 445, 175, -1, -1, -1},
        // Titles first; the objects after the hit one are not looked at.
        {"the price title over the second line", 100, 80, 0, -1, kWhole},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const HitPane::Hit hit = f.Click(c.x, c.y);
        EXPECT_EQ(hit.obj, c.obj);
        EXPECT_EQ(hit.elm, c.elm);
        for (int i = 0; i < f.block->m_arrObject.size(); ++i)
            EXPECT_EQ(f.block->m_arrObject.at(i)->GetElmSelectedIndex(), i == c.obj ? c.selected : -1) << i;
    }

    // A hover (select 0) finds the same but marks nothing; a hidden line is not there.
    f.Click(220, 175);
    EXPECT_EQ(f.Click(220, 84, 0).obj, 2);
    EXPECT_EQ(f.price->GetElmSelectedIndex(), kWhole) << "a hover keeps the selection";
    f.indicator->GetObjElement(1)->SetLineStyle(LINE_STYLE_HIDDEN);
    EXPECT_EQ(f.Click(220, 84).obj, -1);
}

TEST(SpecialHit, DotsAreHitWithinAToleranceOfTheBarWidth)
{
    struct Case {
        ENPriceKindType kind;
        int blockWidth; // ten bars
        double width;
        int tolerance;
    };
    const Case cases[] = {
        {15, 60, 6.0, 2},  // 6 / 3
        {15, 200, 20.0, 5}, // 20 / 4
        {12, 30, 3.0, 2},  // 3 / 2 is 1, at least 2
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.blockWidth);
        SpecialPassPane f(c.kind);
        f.block->m_rcBlock = CRect(40, 20, 40 + c.blockWidth, 320);
        ASSERT_EQ(f.block->CalcXWidth(0), c.width);
        CObjectIndex* price = f.Add(OBJECT_KIND_PRICE, 0, QStringLiteral("가격차트"));
        DotAt3(f);
        const int r = c.tolerance;
        EXPECT_EQ(f.block->CheckObjElementPos(60 + r, 100 - r, 0, price, 1), 3);
        EXPECT_EQ(f.block->CheckObjElementPos(60 - r, 100 + r, 7, price, 1), 3) << "whatever the bar";
        EXPECT_EQ(f.block->CheckObjElementPos(60 + r + 1, 100, 0, price, 1), -1);
        EXPECT_EQ(f.block->CheckObjElementPos(60, 100 - r - 1, 0, price, 1), -1);
    }
}

TEST(SpecialHit, PolylineSegmentIsHitLeftOfItsRightEnd)
{
    SpecialPassPane f(16);
    f.Add(OBJECT_KIND_PRICE, 0, QStringLiteral("가격차트"));
    f.block->m_dYMax = 120.0;
    f.block->m_dYMin = 90.0;
    // Bar 3 closes at 100 (centre (180, 215)), bar 4 at 110 (centre (220, 125)).
    CPacketMemory* series = f.pane.GetPacket(7);
    series->SetValue(PDT_CLOSE, 3, 100.0);
    series->SetValue(PDT_CLOSE, 4, 110.0);
    ASSERT_EQ(f.block->CalcXCenter(3), 180);
    ASSERT_EQ(f.block->CalcXCenter(4), 220);

    // At x = 210, bar 4's slot, the segment runs at 215 - 2.25 * 30 = 148 (truncated).
    struct Case {
        int y;
        int obj;
    };
    for (const Case& c : {Case{148, 0}, Case{144, 0}, Case{152, 0}, Case{143, -1}, Case{153, -1}, Case{125, 0}}) {
        int obj = -2;
        int elm = -2;
        f.block->CheckSelectObjPos(210, c.y, &obj, &elm, 1);
        EXPECT_EQ(obj, c.obj) << c.y;
    }
}

TEST(SpecialHit, SecondClickOnAMarketMapItemLetsItGo)
{
    SpecialPassPane f(42);
    CObjectIndex* price = f.Add(OBJECT_KIND_PRICE, 0, QStringLiteral("가격차트"));
    CObjectElement* tiles = price->AddObjElement(QStringLiteral("map"), PST_CLOSE);
    tiles->SetSignal(0, CRect(50, 50, 100, 100));
    tiles->SetPatternLine(0, {7});
    f.block->m_MMConfig.nSelectOutline = 1;

    int obj = -1;
    int elm = -1;
    for (int expected : {7, -1, 7}) {
        f.block->CheckSelectObjPos(60, 60, &obj, &elm, 1);
        EXPECT_EQ(f.block->m_nMarketMapSel, expected);
    }
    f.block->CheckSelectObjPos(200, 200, &obj, &elm, 1);
    EXPECT_EQ(f.block->m_nMarketMapSel, -1) << "outside every tile";
    f.block->m_MMConfig.nSelectOutline = 0;
    f.block->CheckSelectObjPos(60, 60, &obj, &elm, 1);
    EXPECT_EQ(f.block->m_nMarketMapSel, -1) << "no selection without its outline";
}

TEST(SpecialHit, SelectedPointGoesToTheHostAtOnce)
{
    PriceSelectHost host;
    RecordingWindow control(&host);
    RecordingWindow manager;
    SetDlgCtrlID(&manager, 0x1234);
    SpecialPassPane f(15);
    f.Add(OBJECT_KIND_PRICE, 0, QStringLiteral("가격차트"));
    DotAt3(f);
    f.pane.SetParentCtrl(control.hwnd);
    f.pane.SetParentMger(manager.hwnd);
    for (int i = 0; i < 10; ++i)
        f.pane.AddUserXDTString(QStringLiteral("2024/05/%1").arg(i + 1, 2, 10, QLatin1Char('0')));
    int obj = -1;
    int elm = -1;
    const auto click = [&](int x, int y, int select) { f.block->CheckSelectObjPos(x, y, &obj, &elm, select); };

    click(60, 100, 1);
    EXPECT_TRUE(host.labels.isEmpty()) << "the price-select event is off";
    f.pane.SetPriceSelectEvent(1);
    click(60, 100, 0);
    EXPECT_TRUE(host.labels.isEmpty()) << "a hover selects nothing";
    click(61, 101, 1);
    ASSERT_EQ(host.labels.size(), 1) << "sent, not posted";
    EXPECT_EQ(host.params.at(0), (WPARAM(0x1234) << 16) | 16);
    EXPECT_EQ(host.labels.at(0), QStringLiteral("2024/05/04")) << "the dot's own label";
    EXPECT_EQ(f.block->GetPriceObject()->GetElmSelectedIndex(), kWhole);
    click(300, 200, 1);
    EXPECT_EQ(host.labels.size(), 1) << "nothing hit";
}

TEST(SpecialHit, CaptionButtonsOfBothSets)
{
    SpecialPassPane f;
    CCalcBlock& b = *f.block;
    for (int i = 0; i < 6; ++i)
        b.m_rcCaptionBtn[size_t(i)] = CRect(100 + 20 * i, 0, 112 + 20 * i, 12);
    const auto centre = [](int rect) { return CPoint(106 + 20 * rect, 6); };

    struct Case {
        int set2;
        int rect;
        int click;   // press and release
        int pressed; // m_nPressedBtn after the press
        int hover;
        int pos;
        const char* toggles; // what the release toggles: "max", "log", "invert" or ""
    };
    const Case cases[] = {
        {0, 0, 1, 1, 1, 1, "max"},   {0, 1, 0, 0, 0, 1, ""},    {0, 2, 2, 2, 2, 1, "log"},
        {0, 3, 3, 3, 3, 1, "invert"}, {0, 4, -1, -1, -1, 0, ""}, {0, 5, -1, -1, -1, 0, ""},
        {1, 1, -1, -1, -1, 1, ""},   {1, 4, 3, 3, 4, 0, ""},    {1, 5, 4, 4, 5, 0, ""},
        {1, 0, 1, 1, 1, 1, "max"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "set2 " << c.set2 << " rect " << c.rect);
        b.m_bTitleBtnSet2 = c.set2;
        b.m_bCaptionToggle1 = b.m_bLogScale = b.m_bInvertScale = 0;
        const CPoint p = centre(c.rect);
        EXPECT_EQ(b.CheckBlockButtons(p.x, p.y, 1), c.click);
        EXPECT_EQ(b.m_nPressedBtn, c.pressed);
        EXPECT_EQ(b.m_bCaptionToggle1 + b.m_bLogScale + b.m_bInvertScale, 0) << "the press toggles nothing";
        EXPECT_EQ(b.CheckBlockButtons(p.x, p.y, 0), c.click);
        EXPECT_EQ(b.m_nPressedBtn, -1);
        const std::string toggled = c.toggles;
        EXPECT_EQ(b.m_bCaptionToggle1, toggled == "max" ? 1 : 0);
        EXPECT_EQ(b.m_bLogScale, toggled == "log" ? 1 : 0);
        EXPECT_EQ(b.m_bInvertScale, toggled == "invert" ? 1 : 0);
        EXPECT_EQ(b.CheckBlockButtonOver(p.x, p.y), c.hover);
        EXPECT_EQ(b.CheckBlockButtonPos(p.x, p.y), c.pos);
    }
    EXPECT_EQ(b.CheckBlockButtons(300, 6, 1), -1);
    EXPECT_EQ(b.CheckBlockButtonOver(111, 6), 1) << "the right edge is inside";
    EXPECT_EQ(b.CheckBlockButtonOver(112, 6), -1);
}

TEST(SpecialHit, PaneCarriesOutTheBlocksCaptionButtons)
{
    SpecialPassPane f;
    f.pane.ChangePriceKindType(13);
    CCalcBlock& b = *f.block;
    b.m_rcCaptionBtn[2] = CRect(300, 22, 312, 34); // log scale
    b.m_rcCaptionBtn[3] = CRect(313, 22, 325, 34); // inverted scale
    const CPoint log(306, 28);

    f.pane.OnMouseMove(0, log);
    EXPECT_EQ(f.pane.GetRBlockCursor(), 19);
    f.pane.OnLButtonDown(MK_LBUTTON, log);
    EXPECT_EQ(b.m_nPressedBtn, 2) << "shown pressed";
    EXPECT_EQ(b.m_bLogScale, 0);
    f.pane.OnLButtonUp(0, log);
    EXPECT_EQ(b.m_nPressedBtn, -1);
    EXPECT_EQ(b.m_bLogScale, 1) << "the release carries it out";
    f.pane.OnLButtonDown(MK_LBUTTON, CPoint(319, 28));
    f.pane.OnLButtonUp(0, CPoint(319, 28));
    EXPECT_EQ(b.m_bInvertScale, 1);
    EXPECT_EQ(b.m_bLogScale, 1);
}
