// What the regression and swing tools read of their pane: the block's least-squares fit of a
// range with the channel half-widths, checked against Python's statistics module, and the
// swing tools' turns from the block's automatic trend walk.
#include "PaneFixture.h"

#include "pane/PaneToolLink.h"

#include "ChartPaint/AnalysisElement.h"
#include "PythonAnswers.h"

#include <QRandomGenerator>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

// A price block of these closes (open, high and low alike) on a 600 x 400 pane.
struct ScaledPriceBlock {
    explicit ScaledPriceBlock(const std::vector<double>& closes)
    {
        std::vector<PaneFixture::Ohlc> bars;
        for (double c : closes)
            bars.push_back({c, c, c, c});
        f.Candles(bars);
        f.Add(0, OBJECT_KIND_PRICE, YSCALE_PRICE, QStringLiteral("가격차트"))->AddObjEmptyElement();
        CDrawBlock& block = f.Block(0);
        block.m_nFirstYScale = YSCALE_PRICE;
        block.m_bHasPrice = 1;
        block.m_rcBlock = CRect(0, 0, 600, 400);
        block.m_dPriceYMax = 200.0;
        block.m_dPriceYMin = 0.0;
    }
    PaneFixture f{1};
};

TEST(ToolValueFit, RegressionFitAgreesWithPythonStatistics)
{
    QRandomGenerator random(20261220);
    std::vector<double> closes;
    for (int i = 0; i < 80; ++i)
        closes.push_back(50.0 + random.bounded(1000) / 10.0);
    ScaledPriceBlock price(closes);
    PaneToolLink link(price.f.pane);

    struct Trial {
        int kind, fullExtend, left, right;
        ANALToolPane::ANALRegressionFit fit;
    };
    std::vector<Trial> trials;
    QStringList lines;
    for (int t = 0; t < 24; ++t) {
        const int kind = ANAL_TOOL_REGRESSION_LINE + t % 4;
        const int fullExtend = (t / 4) % 2;
        const int a = int(random.bounded(70));
        const int b = a + 2 + int(random.bounded(80 - a - 2));
        // Either anchor may be the left one.
        Trial trial{kind, fullExtend, t % 3 == 0 ? b : a, t % 3 == 0 ? a : b, {}};
        ASSERT_TRUE(link.GetANALRegressionFit(0, kind, fullExtend, trial.left, trial.right, trial.fit)) << t;
        trials.push_back(trial);
        lines << QStringLiteral("(%1, %2, %3, %4)").arg(kind).arg(fullExtend).arg(trial.left).arg(trial.right);
    }
    const QString script = QStringLiteral(R"(
import math, statistics
y = [%1]
for kind, full, left, right in [%2]:
    lo, hi = min(left, right), max(left, right)
    xs = list(range(lo, hi + 1))
    ys = y[lo:hi + 1]
    slope, intercept = statistics.linear_regression(xs, ys)
    residuals = [v - (slope * x + intercept) for x, v in zip(xs, ys)]
    if kind == 43:
        width = max(abs(r) for r in residuals)
    elif kind == 44:
        width = statistics.pstdev(ys)
    elif kind == 45:
        width = (2.58 if full == 1 else 1.96) * math.sqrt(sum(r * r for r in residuals) / (len(xs) - 2))
    else:
        width = 0.0
    print(repr(slope * left + intercept), repr(slope * right + intercept), repr(width))
)")
                               .arg(PythonItems(closes), lines.join(QLatin1Char(',')));
    QByteArray error;
    const QList<QList<double>> answers = PythonAnswerRows(script, error);
    ASSERT_EQ(answers.size(), qsizetype(trials.size())) << error.toStdString();
    const CDrawBlock& block = price.f.Block(0);
    for (size_t i = 0; i < trials.size(); ++i) {
        const QList<double>& expected = answers.at(qsizetype(i));
        ASSERT_EQ(expected.size(), 3) << i;
        const Trial& t = trials[i];
        EXPECT_NEAR(t.fit.leftValue, expected.value(0), 1e-9) << i;
        EXPECT_NEAR(t.fit.rightValue, expected.value(1), 1e-9) << i;
        EXPECT_NEAR(t.fit.halfWidth, expected.value(2), 1e-9) << i << " kind " << t.kind;
        const CObjectIndex* first = block.m_arrObject.first();
        EXPECT_EQ(t.fit.leftY, block.CalcYPos(t.fit.leftValue, first)) << i;
        EXPECT_EQ(t.fit.rightY, block.CalcYPos(t.fit.rightValue, first)) << i;
        // The half-width in the block's pixels, none for the plain line.
        EXPECT_EQ(t.fit.halfWidthPixels,
                  t.kind == ANAL_TOOL_REGRESSION_LINE
                      ? 0
                      : std::abs(block.CalcYPos(t.fit.leftValue + t.fit.halfWidth, first) - t.fit.leftY))
            << i;
    }
}

TEST(ToolValueFit, StandardErrorChannelDoesNotDependOnWhereTheRangeLies)
{
    // The same six closes at bars 0-5 and at bars 60-65: the same half-width.
    std::vector<double> closes(70, 100.0);
    const double run[] = {5, 7, 6, 9, 8, 11};
    for (int i = 0; i < 6; ++i)
        closes[size_t(i)] = closes[size_t(60 + i)] = run[i];
    ScaledPriceBlock price(closes);
    PaneToolLink link(price.f.pane);
    ANALToolPane::ANALRegressionFit early, late;
    ASSERT_TRUE(link.GetANALRegressionFit(0, ANAL_TOOL_STD_ERROR, 0, 0, 5, early));
    ASSERT_TRUE(link.GetANALRegressionFit(0, ANAL_TOOL_STD_ERROR, 0, 60, 65, late));
    // 1.96 times sqrt(SSR / (n - 2)) of the line 5.0952 + 1.0286 x (Python's linear_regression).
    EXPECT_NEAR(early.halfWidth, 2.1513282718667863, 1e-9);
    EXPECT_NEAR(late.halfWidth, early.halfWidth, 1e-9);

    // No fit: fewer than three bars, a block without objects or one past the pane.
    ANALToolPane::ANALRegressionFit none;
    EXPECT_FALSE(link.GetANALRegressionFit(0, ANAL_TOOL_STD_ERROR, 0, 3, 4, none));
    EXPECT_FALSE(link.GetANALRegressionFit(1, ANAL_TOOL_STD_ERROR, 0, 0, 5, none));
    EXPECT_EQ(none.leftValue, CHART_EMPTY_VALUE);
}

TEST(ToolValueFit, SwingToolsTakeTheBlocksTurns)
{
    ScaledPriceBlock price({100, 106, 100, 106, 120, 90});
    PaneToolLink link(price.f.pane);
    CDrawBlock& block = price.f.Block(0);
    const auto place = [&](bool held) {
        auto* tool = new CANALDraw();
        tool->m_eANALToolType = ANAL_TOOL_AUTO_TREND;
        tool->m_dValueInterval = 5.0;
        tool->SetDataXIndex(CANALDraw::START, 0);
        tool->SetDataXIndex(CANALDraw::END, 5);
        if (held)
            block.AddANALTool(tool);
        return tool;
    };
    CANALDraw* held = place(true);
    // A tool still being drawn is in no list: its block index names the block.
    std::unique_ptr<CANALDraw> drawn(place(false));
    drawn->m_nBlockIndex = 0;
    const int expected[][2] = {{0, 0}, {1, 1}, {-1, 2}, {1, 4}, {-1, 5}};
    for (CANALDraw* tool : {held, drawn.get()}) {
        ASSERT_EQ(link.CalcANALSwingPoints(*tool), 1);
        const CAnalysisElement& turns = *tool->GetANALElement();
        ASSERT_EQ(turns.GetTurnElementCount(), 5);
        for (int k = 0; k < 5; ++k) {
            EXPECT_EQ(turns.GetTurnElement(k)->m_nFlag, expected[k][0]) << k;
            EXPECT_EQ(turns.GetTurnElement(k)->m_nPointNumber, expected[k][1]) << k;
        }
    }
    // Each turn carries the date of its own bar (bar i is dated i + 1).
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(held->GetANALElement()->GetTurnElement(k)->m_dXValue, expected[k][1] + 1.0) << k;
    // Anchors two bars apart: no turns rebuilt.
    drawn->SetDataXIndex(CANALDraw::END, 2);
    EXPECT_EQ(link.CalcANALSwingPoints(*drawn), 0);
    drawn->m_nBlockIndex = 3;
    drawn->SetDataXIndex(CANALDraw::END, 5);
    EXPECT_EQ(link.CalcANALSwingPoints(*drawn), 0) << "no such block";
}

// The end point stands at the end bar but carries the running extreme: its bar, value and date,
// here the high of bar 4 that the last bar has not fallen far enough from to confirm.
TEST(ToolValueFit, TheEndTurnCarriesTheRunningExtreme)
{
    ScaledPriceBlock price({100, 106, 100, 106, 120, 118});
    PaneToolLink link(price.f.pane);
    CDrawBlock& block = price.f.Block(0);
    auto* tool = new CANALDraw();
    tool->m_eANALToolType = ANAL_TOOL_TURN_LINE;
    tool->m_dValueInterval = 0.05;
    tool->SetDataXIndex(CANALDraw::START, 0);
    tool->SetDataXIndex(CANALDraw::END, 5);
    block.AddANALTool(tool);
    ASSERT_EQ(link.CalcANALSwingPoints(*tool), 1);
    const CAnalysisElement& turns = *tool->GetANALElement();
    // The start, the peak of bar 1, the trough of bar 2 and the end.
    ASSERT_EQ(turns.GetTurnElementCount(), 4);
    const CANALTurnElement* end = turns.GetTurnElement(3);
    EXPECT_EQ(end->m_nFlag, 1) << "still rising";
    EXPECT_EQ(end->m_nPointNumber, 4);
    EXPECT_EQ(end->m_dYValue, 120.0);
    EXPECT_EQ(end->m_dXValue, 5.0) << "the date of bar 4, not of the end bar";
    // Drawn at the end bar, at the height of its own close.
    EXPECT_EQ(end->m_nX, block.CalcXCenter(5));
    EXPECT_EQ(end->m_nY, block.CalcYPos(118.0, block.m_arrObject.value(0)));
}

} // namespace
