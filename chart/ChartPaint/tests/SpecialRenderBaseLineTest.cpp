// The pane's base lines across a special-chart block: where the lines go (percent lines,
// compared cycle charts, the block's edges), their pens and labels, and the breakout alerts
// of the close crossing a line between two passes.
#include "BaseLineSettings.h"
#include "SpecialRenderFixture.h"

#include "platform/Sound.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The block of SpecialBoxesBlock (value v of the scale 0..100 on row 110 - v, the block's
// edges rows 10 and 110) with the pane's base-line settings shown, no labels and no alerts,
// the pane's item named for the alert texts, and one price bar whose close the tests set.
struct SpecialBaseLines : SpecialSeriesBlock {
    SpecialBaseLines()
    {
        pane.SetBaseCodeName(QStringLiteral("삼성전자"));
        info.nShow = 1;
        info.nLabelPos = -1;
        info.nCrossNotice = 0;
    }
    // Entry i shown as a line of the kind at the value (user kinds only), in red.
    tagBaseLineEntry& Entry(int i, int kind, double value = DBL_MAX, int width = 1)
    {
        return ShowBaseLine(info, i, kind, value, width);
    }
    void Draw()
    {
        pane.SetBaseLineInfo(info, BASE_LINE_KIND_COUNT);
        Record([&] { block->DrawBaseLine(); });
    }
    QList<PaintRecord> Lines() const
    {
        QList<PaintRecord> out;
        for (const PaintRecord& r : drawn)
            if (r.kind == PaintRecord::Line)
                out << r;
        return out;
    }
    // The rows of the lines drawn, in order.
    std::vector<int> Rows() const
    {
        std::vector<int> rows;
        for (const PaintRecord& r : Lines())
            rows.push_back(r.points.value(0).y());
        return rows;
    }
    void Close(double close)
    {
        CPacketMemory* prices = pane.GetPacket(0);
        if (prices->GetPacketSize() == 0) {
            tagPacketCoreData bar;
            bar.dDateTime = 1.0;
            prices->AddBasic(bar);
        }
        prices->SetLastValue(PDT_CLOSE, close);
    }

    tagBaseLineInfo info;
};

TEST(SpecialRenderBaseLine, WhereTheLinesGo)
{
    const struct {
        const char* what;
        double value;
        int percent;
        std::vector<int> rows;
    } cases[] = {
        {"a value on its row", 30, 0, {80}},
        {"50 % in the middle of the scale", 50, 1, {60}},
        {"25 % a quarter up the scale", 25, 1, {85}},
        {"0 % on the bottom edge", 0, 1, {}},
        {"on the top edge", 100, 0, {}},
        {"on the bottom edge", 0, 0, {}},
        {"above the scale", 130, 0, {}},
        {"no value", DBL_MAX, 0, {}},
    };
    for (const auto& c : cases) {
        SpecialBaseLines f;
        f.Entry(20, 20, c.value).nPercent = c.percent;
        f.info.nLabelPos = 0;
        f.Draw();
        EXPECT_EQ(f.Rows(), c.rows) << c.what;
        // A line that is not drawn has no label either.
        EXPECT_EQ(f.Texts().size(), c.rows.size()) << c.what;
    }

    // Across the block from its left to its right edge.
    SpecialBaseLines across;
    across.Entry(20, 20, 30);
    across.Draw();
    ASSERT_EQ(across.Lines().size(), 1);
    EXPECT_EQ(across.Lines()[0].points[0], QPoint(10, 80));
    EXPECT_EQ(across.Lines()[0].points[1], QPoint(110, 80));

    // A percentage outside 0..100 ends this pass's lines: the later entries are not drawn.
    SpecialBaseLines stop;
    stop.Entry(20, 20, 50).nPercent = 1;
    stop.Entry(21, 21, 120).nPercent = 1;
    stop.Entry(22, 22, 30);
    stop.Entry(23, 23, 25).nPercent = 1;
    stop.Draw();
    EXPECT_EQ(stop.Rows(), std::vector<int>{60});

    SpecialBaseLines off;
    off.Entry(20, 20, 30);
    off.info.nShow = 0;
    off.Draw();
    EXPECT_TRUE(off.Lines().isEmpty()) << "the settings switched off";

    SpecialBaseLines unset;
    unset.Entry(20, 20, 30);
    unset.block->m_dYMax = CHART_UNSET_MAXIMUM;
    unset.block->m_dYMin = DBL_MAX;
    unset.Draw();
    EXPECT_TRUE(unset.Lines().isEmpty()) << "a scale not yet measured";
}

TEST(SpecialRenderBaseLine, ComparedCycleChartsPlaceLinesAsPercentOfTheBase)
{
    // The indicator range -50..50 % on rows 10..110 (0 % on row 60); the base 200.
    const struct {
        const char* what;
        ENPriceKindType kind;
        int baseType;
        double base;
        double value;
        int percent;
        int row;
    } cases[] = {
        {"10 % above the base", 17, 0, 200, 220, 0, 50},
        {"10 % below the base", 17, 0, 200, 180, 0, 70},
        {"a percent line on the indicator range", 17, 0, 200, 25, 1, 85},
        {"compare type 1: the price scale", 17, 1, 200, 20, 0, 90},
        {"a base of 0: the price scale", 17, 0, 0, 20, 0, 90},
        {"no base: the price scale", 17, 0, DBL_MAX, 20, 0, 90},
        {"not a cycle chart: the price scale", 13, 0, 200, 20, 0, 90},
    };
    for (const auto& c : cases) {
        SpecialBaseLines f;
        f.block->m_nPriceKind = c.kind;
        f.block->m_nCompareBaseType = c.baseType;
        f.block->m_dCompareBaseValue = c.base;
        f.block->m_dIndMax = 50;
        f.block->m_dIndMin = -50;
        f.Entry(20, 20, c.value).nPercent = c.percent;
        f.Draw();
        EXPECT_EQ(f.Rows(), std::vector<int>{c.row}) << c.what;
    }
}

TEST(SpecialRenderBaseLine, PensAndTheLegendState)
{
    SpecialBaseLines f;
    f.Entry(20, 20, 30, 0);
    f.Entry(21, 21, 40, 2);
    f.Draw();
    const QList<PaintRecord> lines = f.Lines();
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0].pen.style(), Qt::DotLine) << "width 0: one dotted pixel";
    EXPECT_LE(lines[0].pen.widthF(), 1.0);
    EXPECT_EQ(lines[1].pen.style(), Qt::SolidLine);
    EXPECT_EQ(lines[1].pen.widthF(), 2.0);
    EXPECT_EQ(lines[1].pen.color(), QColor(255, 0, 0));
    EXPECT_EQ(f.block->m_nLegendState, 0);

    // A pivot or Demark line marks the block even without a value to draw.
    for (int kind : {12, 19}) {
        SpecialBaseLines pivot;
        pivot.Entry(kind, kind);
        pivot.Draw();
        EXPECT_EQ(pivot.block->m_nLegendState, 1) << kind;
        EXPECT_TRUE(pivot.Lines().isEmpty()) << kind;
    }
}

TEST(SpecialRenderBaseLine, LabelsTheirTextsAndPlaces)
{
    // "[전일 종가]50" is 9 characters, 54 pixels wide; the line at 50 is row 60, the block's
    // middle column 60.
    const struct {
        int position;
        int left, right;
    } places[] = {{0, 11, 65}, {1, 55, 109}, {2, 32, 86}};
    for (const auto& p : places) {
        SpecialBaseLines f;
        f.pane.SetPrevClose(50);
        f.Entry(3, 3);
        f.info.nLabelPos = p.position;
        f.Draw();
        ASSERT_EQ(f.Texts(), QStringList{QStringLiteral("[전일 종가]50")}) << p.position;
        for (const PaintRecord& r : f.drawn) {
            if (r.kind != PaintRecord::Text)
                continue;
            EXPECT_EQ(r.rect.left(), p.left) << p.position;
            EXPECT_EQ(r.rect.left() + r.rect.width(), p.right) << p.position;
            EXPECT_EQ(r.rect.top(), 60 - 12 - 1) << p.position;
        }
    }

    const struct {
        const char* what;
        int kind;
        const char* name;
        int percent;
        int decimals;
        int label;
        const char* text; // nullptr: no label
    } texts[] = {
        {"a standard kind: its name", 3, "ignored", 0, 2, 1, "[전일 종가]50.00"},
        {"a user line without a name", 21, "", 0, 2, 1, "50.00"},
        {"a named percent line", 22, "반", 1, 2, 1, "[반]50.00%"},
        {"a percent line without a name", 23, "", 1, 2, 1, "50.00%"},
        {"the block's decimals", 20, "", 0, 2, 1, "50.00"},
        // A new block sets none (0): the prices' decimals.
        {"the pane's decimals when the block has none", 20, "", 0, 0, 1, "50.0"},
        {"the entry's label switched off", 20, "목표", 0, 0, 0, nullptr},
    };
    for (const auto& t : texts) {
        SpecialBaseLines f;
        f.pane.SetPrevClose(50);
        f.pane.SetPacketFloatingPoint(1);
        f.block->m_nFloatPoint = t.decimals;
        tagBaseLineEntry& entry = f.Entry(t.kind, t.kind, 50);
        entry.strText.SetText(QString::fromUtf8(t.name));
        entry.nPercent = t.percent;
        entry.nLabel = t.label;
        f.info.nLabelPos = 1;
        f.Draw();
        EXPECT_EQ(f.Texts(), t.text ? QStringList{QString::fromUtf8(t.text)} : QStringList{}) << t.what;
        EXPECT_EQ(f.Lines().size(), 1) << t.what;
    }

    SpecialBaseLines none;
    none.Entry(20, 20, 50);
    none.info.nLabelPos = -1;
    none.Draw();
    EXPECT_TRUE(none.Texts().isEmpty()) << "the settings place no labels";
}

// The scale 50..150 (a line at 100 on row 60) with alerts on; the texts the chart window was
// told and the beeps.
struct SpecialBaseLineAlerts : SpecialBaseLines {
    SpecialBaseLineAlerts()
    {
        block->m_dYMax = 150;
        block->m_dYMin = 50;
        info.nCrossNotice = 1;
    }
    // The closes drawn one after another; the texts told so far.
    QStringList DrawCloses(std::initializer_list<double> closes)
    {
        for (double close : closes) {
            Close(close);
            Draw();
        }
        return Messages();
    }
    void Refill() {}
    CSoundRecorder sounds;
};

TEST(SpecialRenderBaseLine, ACrossingIsToldOnceWithMessageAndBeep)
{
    SpecialBaseLineAlerts f;
    f.Entry(20, 20, 100);
    EXPECT_TRUE(f.DrawCloses({99}).isEmpty()) << "the first pass has no close to compare";
    EXPECT_EQ(f.block->m_dLabelValue, 99);
    EXPECT_EQ(f.DrawCloses({101, 101}), QStringList{QStringLiteral("삼성전자 100위치 User1 상향돌파")});
    ASSERT_NE(f.window.Last(WM_CHART_USER_MESSAGE), nullptr);
    EXPECT_EQ(f.window.Last(WM_CHART_USER_MESSAGE)->wParam, WPARAM(0));
    ASSERT_EQ(f.sounds.BeepCount(), 1);
    EXPECT_EQ(f.sounds.Requests().at(0).beepType, 0xFFFFFFFFu);
    EXPECT_EQ(f.DrawCloses({99}).last(), QStringLiteral("삼성전자 100위치 User1 하향돌파"));
    EXPECT_EQ(f.Messages().size(), 2);
    EXPECT_EQ(f.sounds.BeepCount(), 2);
}

TEST(SpecialRenderBaseLine, WhichMovesOfTheCloseAreBreakouts)
{
    ExpectBaseLineBreakouts<SpecialBaseLineAlerts>();

    SpecialBaseLineAlerts edge;
    edge.Entry(20, 20, 150);
    EXPECT_TRUE(edge.DrawCloses({149, 151}).isEmpty()) << "a line on the top edge";

    // The value keeps the label's decimals; a percent line's ends in "%" (its value compared
    // with the close as it stands, as on the price block).
    SpecialBaseLineAlerts decimals;
    decimals.block->m_nFloatPoint = 2;
    decimals.Entry(20, 20, 100);
    EXPECT_EQ(decimals.DrawCloses({99, 101}), QStringList{QStringLiteral("삼성전자 100.00위치 User1 상향돌파")});
    SpecialBaseLineAlerts percent;
    percent.Entry(21, 21, 50).nPercent = 1;
    EXPECT_EQ(percent.DrawCloses({49, 51}), QStringList{QStringLiteral("삼성전자 50%위치 User2 상향돌파")});
}

TEST(SpecialRenderBaseLine, APassCutShortStillKeepsItsClose)
{
    // A percent line outside the scale ends the lines after it, but the lines before it were
    // compared with this pass's close: the next pass compares with it too, so a crossing is
    // told once and not on every pass after.
    SpecialBaseLineAlerts f;
    f.Entry(20, 20, 100);
    f.DrawCloses({99});
    f.Entry(22, 22, 120).nPercent = 1;
    EXPECT_EQ(f.DrawCloses({101, 101, 101}), QStringList{QStringLiteral("삼성전자 100위치 User1 상향돌파")});
    EXPECT_EQ(f.block->m_dLabelValue, 101);
}

TEST(SpecialRenderBaseLine, NewDataStartsWithoutACloseToCompare)
{
    // Close() gives the emptied price store a bar again.
    ExpectClearedDataComparesAfresh<SpecialBaseLineAlerts>();
}

} // namespace
