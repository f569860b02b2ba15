#include "ScreenPageTestSupport.h"

#include "ChartWidgets/WidgetMessages.h"

#include <vector>

class ScreenPage : public ScreenPageTestBase {
protected:
    // One page with its chart, owner and preview.
    struct Harness {
    explicit Harness(const Change& prepare = {}, int fxOrderChart = -1)
    {
        if (prepare)
            prepare(chart);
        page = MakePage(chart, &owner, {}, {}, {}, fxOrderChart);
    }
    // The chart as it was before the test's clicks, with the changes the test expects.
    std::unique_ptr<CProperty_BASE> Expect(const Change& change) const
    {
        auto expected = CopyOf(before);
        if (change)
            change(*expected);
        return expected;
    }
    void Snapshot() { before.CopyProperty(&chart, 0, 1); }

    CProperty_BASE chart;
    CProperty_BASE before;
    CountingPreview preview;
    OwnerWithPreview owner{&preview, 0};
    std::unique_ptr<CConfigSubScreen> page;
    };
};

TEST_F(ScreenPage, EachControlWritesItsOwnFieldAtOnceAndShowsItInThePreview)
{
    using namespace screen_page;
    struct Case {
        UINT id;
        Change expect;  // empty: the chart stays as it was
    };
    const std::vector<Case> cases = {
        {IDC_SHOW_CURRENT_PRICE, [](CProperty_BASE& p) { ShowCurrentPrice(p) = 0; }},
        {IDC_SHOW_CHANGE_RATE, [](CProperty_BASE& p) { ShowChangeRate(p) = 0; }},
        {IDC_SHOW_PREV_DIFF, [](CProperty_BASE& p) { ShowPrevDiff(p) = 0; }},
        // Shown inverted: checking it turns the field off.
        {IDC_PREV_CLOSE_BASE, [](CProperty_BASE& p) { NoPrevCloseBase(p) = 0; }},
        {IDC_LAST_PRICE_3D, [](CProperty_BASE& p) { LastPrice3D(p) = 1; }},
        {IDC_SCROLL_POS_VALUE, [](CProperty_BASE& p) { ScrollPosValue(p) = 1; }},
        {IDC_SHOW_HIGH_LOW, [](CProperty_BASE& p) { ShowHighLow(p) = 0; }},
        {IDC_HIGH_LOW_LINES, [](CProperty_BASE& p) { HighLowLines(p) = 1; }},
        {IDC_EFFECT_GLOW, [](CProperty_BASE& p) { LineEffectType(p) = 0; }},
        {IDC_EFFECT_STROKE, [](CProperty_BASE& p) { LineEffectType(p) = 2; }},
        {IDC_TITLE_CODE_NAME, [](CProperty_BASE& p) { TitleShowCodeName(p) = 0; }},
        {IDC_TITLE_PERIOD, [](CProperty_BASE& p) { TitleShowPeriod(p) = 1; }},
        {IDC_VALUES_ONLY, [](CProperty_BASE& p) { TitleDisplayKind(p) = 4; }},
        {IDC_VALUE_MOUSE, [](CProperty_BASE& p) { ValueDisplayKind(p) = 1; }},
        {IDC_TITLE_LINES_ONE, [](CProperty_BASE& p) { TitleLineMode(p) = 2; }},
        // Never enabled.
        {IDC_LIMIT_AREA, {}},
        // Taken only by the next save: the two title-bar value modes and the data options.
        {IDC_VALUE_AUTO_TITLE, {}},
        {IDC_ADJUSTED_PRICE, {}},
        {IDC_CONTINUOUS_FUTURES, {}},
        {IDC_GAP_ADJUST, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        Harness h;
        h.Snapshot();
        Click(*h.page, c.id);
        EXPECT_EQ(Diff(*h.Expect(c.expect), h.chart), "");
        EXPECT_EQ(h.preview.pushes, c.expect ? 1 : 0);
        if (c.expect) {
            EXPECT_EQ(h.preview.last, &h.chart);
            EXPECT_NE(Diff(h.before, h.chart), "");
        }
        // Only a save sets the after-edit kind.
        EXPECT_EQ(h.page->GetPropertyAfterEvent(), -1);
    }

    // "타이틀 표시": off stores -1 and disables the five title radios; on again starts with
    // "제목 수치 표시" (2), not the choice before.
    Harness h;
    Click(*h.page, IDC_VALUES_ONLY);
    Click(*h.page, IDC_TITLE_SHOWN);
    EXPECT_EQ(TitleDisplayKind(h.chart), -1);
    EXPECT_FALSE(Enabled(*h.page, IDC_TITLE_ONLY));
    EXPECT_FALSE(Checked(*h.page, IDC_VALUES_ONLY));
    Click(*h.page, IDC_TITLE_SHOWN);
    EXPECT_EQ(TitleDisplayKind(h.chart), 2);
    EXPECT_TRUE(Enabled(*h.page, IDC_VALUES_ONLY));
    EXPECT_TRUE(Checked(*h.page, IDC_TITLE_VALUES));

    // "가격 차트 타이틀 보기" off disables "종목명" and "주기값" and keeps their values.
    Click(*h.page, IDC_SHOW_PRICE_TITLE);
    EXPECT_EQ(ShowPriceTitle(h.chart), 0);
    EXPECT_FALSE(Enabled(*h.page, IDC_TITLE_CODE_NAME));
    EXPECT_FALSE(Enabled(*h.page, IDC_TITLE_PERIOD));
    EXPECT_TRUE(Checked(*h.page, IDC_TITLE_CODE_NAME));
    EXPECT_EQ(TitleShowCodeName(h.chart), 1);
    EXPECT_EQ(h.preview.pushes, 4);

    // The market decides the data options: global markets have no adjusted price; market 54
    // never computes against the previous close; a code that is no number is neither.
    struct Market {
        const char* code;
        bool adjustedEnabled;
        bool prevCloseEnabled;
    };
    for (const Market& m : {Market{"111", false, true}, Market{"112", false, true}, Market{"54", true, false},
                            Market{"1193", true, true}, Market{"x54", true, true}}) {
        SCOPED_TRACE(m.code);
        Harness market([&](CProperty_BASE& p) {
            p.m_data.m_itemText3 = QString::fromLatin1(m.code);
            NoPrevCloseBase(p) = 0;
        });
        EXPECT_EQ(Enabled(*market.page, IDC_ADJUSTED_PRICE), m.adjustedEnabled);
        EXPECT_EQ(Enabled(*market.page, IDC_PREV_CLOSE_BASE), m.prevCloseEnabled);
        EXPECT_EQ(Checked(*market.page, IDC_PREV_CLOSE_BASE), m.prevCloseEnabled);
        EXPECT_TRUE(Enabled(*market.page, IDC_GAP_ADJUST));
        EXPECT_TRUE(Enabled(*market.page, IDC_CONTINUOUS_FUTURES));
        EXPECT_FALSE(Enabled(*market.page, IDC_NO_VOLUME_BARS));
        EXPECT_FALSE(Enabled(*market.page, IDC_EXPECTED_PRICE));
        market.page->SavePropertyInfo(1);
        EXPECT_EQ(NoPrevCloseBase(market.chart), m.prevCloseEnabled ? 0 : 1);
    }

    // A chart switch takes the new chart's market: from market 54 to a global market the
    // previous-close option comes back and the adjusted price goes.
    {
        Harness switched([](CProperty_BASE& p) { p.m_data.m_itemText3 = QStringLiteral("54"); });
        ASSERT_FALSE(Enabled(*switched.page, IDC_PREV_CLOSE_BASE));
        CProperty_BASE global;
        global.m_data.m_itemText3 = QStringLiteral("111");
        NoPrevCloseBase(global) = 0;
        switched.page->SetChart(&global);
        switched.page->ReloadScreenPage(1);
        EXPECT_TRUE(Enabled(*switched.page, IDC_PREV_CLOSE_BASE));
        EXPECT_TRUE(Checked(*switched.page, IDC_PREV_CLOSE_BASE));
        EXPECT_FALSE(Enabled(*switched.page, IDC_ADJUSTED_PRICE));
    }

    // Without an owner nothing is pushed, and the field is written all the same.
    CProperty_BASE alone;
    auto lonePage = MakePage(alone, nullptr);
    Click(*lonePage, IDC_SHOW_HIGH_LOW);
    EXPECT_EQ(ShowHighLow(alone), 0);
}

TEST_F(ScreenPage, SaveMergesTheAfterEditKindsAndTheResetKeepsTheLineEffect)
{
    using namespace screen_page;
    // Data options reach the chart only in the save; a later, lesser kind never replaces a
    // reload (5) still to come.
    struct Case {
        const char* name;
        int periodType;
        std::vector<UINT> clicks;
        int kind;
        Change expect;
    };
    const std::vector<Case> cases = {
        {"adjusted price", 4, {IDC_ADJUSTED_PRICE}, 5, [](CProperty_BASE& p) { AdjustedPrice(p) = 1; }},
        {"gap on a daily chart", 4, {IDC_GAP_ADJUST}, 0, [](CProperty_BASE& p) { GapAdjust(p) = 1; }},
        {"gap on a minute chart", 2, {IDC_GAP_ADJUST}, 5, [](CProperty_BASE& p) { GapAdjust(p) = 1; }},
        {"adjusted price and gap on a daily chart", 4, {IDC_ADJUSTED_PRICE, IDC_GAP_ADJUST}, 5,
         [](CProperty_BASE& p) {
             AdjustedPrice(p) = 1;
             GapAdjust(p) = 1;
         }},
        {"continuous futures", 4, {IDC_CONTINUOUS_FUTURES}, 5, [](CProperty_BASE& p) { ContinuousFutures(p) = 1; }},
        {"title-bar values", 4, {IDC_VALUE_AUTO_TITLE}, 0, [](CProperty_BASE& p) { ValueDisplayKind(p) = 4; }},
        {"a display setting", 4, {IDC_SHOW_CURRENT_PRICE}, 0, [](CProperty_BASE& p) { ShowCurrentPrice(p) = 0; }},
        {"a display setting and back", 4, {IDC_SHOW_CURRENT_PRICE, IDC_SHOW_CURRENT_PRICE}, -1, {}},
        {"nothing", 4, {}, -1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Harness h([&](CProperty_BASE& p) { p.m_data.m_periodType = c.periodType; });
        h.Snapshot();
        for (const UINT id : c.clicks)
            Click(*h.page, id);
        h.page->SavePropertyInfo(1);
        EXPECT_EQ(h.page->GetPropertyAfterEvent(), c.kind);
        EXPECT_EQ(Diff(*h.Expect(c.expect), h.chart), "");
    }

    // A reload found by leaving the page survives the effect colour picked after it; the
    // owner's reset clears it, and the next kinds merge again.
    Harness h;
    Click(*h.page, IDC_ADJUSTED_PRICE);
    h.page->OnKillActive();
    EXPECT_EQ(h.page->GetPropertyAfterEvent(), 5);
    EXPECT_EQ(AdjustedPrice(h.chart), 1);
    // The colour chosen in the picker's popup, which tells the picker as the popup does.
    auto* picker = dynamic_cast<IWindowProc*>(h.page->GetDlgItem(IDC_EFFECT_COLOUR));
    ASSERT_TRUE(picker);
    const int pushes = h.preview.pushes;
    picker->WindowProc(WM_COLOURPICKER_SELENDOK, WPARAM(0x123456), 0);
    EXPECT_EQ(LineEffectColour(h.chart), COLORREF(0x123456));
    EXPECT_EQ(h.page->GetPropertyAfterEvent(), 5);
    EXPECT_EQ(h.preview.pushes, pushes + 1);
    h.page->SetPropertyAfterEvent(enPropertyAfterNone);
    EXPECT_EQ(h.page->GetPropertyAfterEvent(), -1);
    picker->WindowProc(WM_COLOURPICKER_SELENDOK, WPARAM(0x654321), 0);
    EXPECT_EQ(h.page->GetPropertyAfterEvent(), 0);
    Click(*h.page, IDC_CONTINUOUS_FUTURES);
    h.page->SavePropertyInfo(1);
    EXPECT_EQ(h.page->GetPropertyAfterEvent(), 5);

    // The reset: the page's settings take their defaults in the chart at once, the line
    // effect and its colour stay; the changed data option asks for a reload.
    const Change edited = [](CProperty_BASE& p) {
        ShowCurrentPrice(p) = 0;
        NoPrevCloseBase(p) = 0;
        ShowHighLow(p) = 0;
        TitleDisplayKind(p) = 4;
        ValueDisplayKind(p) = 0;
        TitleLineMode(p) = 2;
        LineEffectType(p) = 1;
        LineEffectColour(p) = 0x00FF00;
        AdjustedPrice(p) = 1;
        p.m_draw.m_barGap = 3; // another page's setting
    };
    Harness reset(edited);
    reset.Snapshot();
    reset.page->ReloadScreenPage(0);
    const auto expected = reset.Expect([](CProperty_BASE& p) {
        CProperty_BASE fresh;
        ShowCurrentPrice(p) = ShowCurrentPrice(fresh);
        NoPrevCloseBase(p) = NoPrevCloseBase(fresh);
        ShowHighLow(p) = ShowHighLow(fresh);
        TitleDisplayKind(p) = TitleDisplayKind(fresh);
        ValueDisplayKind(p) = ValueDisplayKind(fresh);
        TitleLineMode(p) = TitleLineMode(fresh);
        AdjustedPrice(p) = AdjustedPrice(fresh);
    });
    EXPECT_EQ(Diff(*expected, reset.chart), "");
    EXPECT_EQ(reset.page->GetPropertyAfterEvent(), 5);
    EXPECT_EQ(reset.preview.pushes, 1);
    EXPECT_TRUE(Checked(*reset.page, IDC_EFFECT_SHADOW));
    EXPECT_TRUE(Checked(*reset.page, IDC_TITLE_VALUES));

    // A chart switch shows the other chart and writes nothing.
    CProperty_BASE other;
    edited(other);
    const auto otherBefore = CopyOf(other);
    reset.page->SetChart(&other);
    reset.page->ReloadScreenPage(1);
    EXPECT_EQ(Diff(*otherBefore, other), "");
    EXPECT_EQ(reset.preview.pushes, 1);
    EXPECT_FALSE(Checked(*reset.page, IDC_SHOW_CURRENT_PRICE));
    EXPECT_TRUE(Checked(*reset.page, IDC_VALUES_ONLY));
    EXPECT_TRUE(Checked(*reset.page, IDC_ADJUSTED_PRICE));
}
