// A live tick on the newest bar, and a new bar, recalculated by the pane's real-time path:
// after every step each line of every indicator holds, to the bit, what a whole calculation
// of the same bars gives, for the lines followed from the bar before and for those still
// calculated whole.
#include "ChartAreaHost.h"

#include "pane/DrawBlock.h"

#include "ChartDataStore/ObjectIndex.h"
#include "ChartKernel/DBSubINDICA.h"
#include "ChartKernel/PacketMemory.h"
#include "ChartPaint/BasicBlock.h"
#include "ChartPaint/BlockChain.h"
#include "platform/Archive.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>

namespace {

struct Line {
    const char* name;
    const char* formula;
};
struct Definition {
    const char* name;
    int yScale;
    QList<Line> lines;
    QList<CDBSubINDICA_VAR> variables;
};

// The sample catalogue's common indicators, the pane's own averages of prices and volume
// (simple and exponential), and lines left to the whole calculation (an operator, a bar
// offset, a function not followed).
QList<Definition> Definitions()
{
    return {
        {"가격이동평균", 0, {{"5", ""}, {"20", ""}, {"60", ""}}, {{QStringLiteral("Method"), 2, 2.0}}},
        {"거래량이동평균", 1, {{"5", ""}, {"20", ""}}, {{QStringLiteral("Method"), 2, 0.0}}},
        {"볼린저밴드",
         0,
         {{"Up", "Bollinger_Up(C, 2, Period, 단순이평)"},
          {"Mid", "Bollinger_Mid(C, Period, 단순이평)"},
          {"Dn", "Bollinger_Dn(C, 2, Period, 단순이평)"}},
         {{QStringLiteral("Period"), 0, 20.0}}},
        {"MACD",
         4,
         {{"MACD", "MACD(C, Short, Long)"}, {"Signal", "EMA(MACD(C, Short, Long), Signal)"}},
         {{QStringLiteral("Short"), 0, 12.0}, {QStringLiteral("Long"), 0, 26.0}, {QStringLiteral("Signal"), 0, 9.0}}},
        {"RSI",
         4,
         {{"RSI", "RSI(C, Period)"}, {"Signal", "EMA(RSI(C, Period), Signal)"}},
         {{QStringLiteral("Period"), 0, 14.0}, {QStringLiteral("Signal"), 0, 9.0}}},
        {"Bollinger Band",
         0,
         {{"Up", "Bollinger_Up(C, D, Period, 2)"}, {"Dn", "Bollinger_Dn(C, D, Period, 2)"}},
         {{QStringLiteral("D"), 0, 2.5}, {QStringLiteral("Period"), 0, 10.0}}},
        {"ROC",
         4,
         {{"ROC", "ROC(C, 100, Period)"}, {"Signal", "EMA(ROC(C, 100, Period), Signal)"}},
         {{QStringLiteral("Period"), 0, 12.0}, {QStringLiteral("Signal"), 0, 9.0}}},
        {"Momentum", 4, {{"Momentum", "Momentum(C, 10)"}, {"Disparity", "Disparity(C, 20)"}}, {}},
        {"EMA", 0, {{"EMA", "EMA(C, Period)"}}, {{QStringLiteral("Period"), 0, 10.0}}},
        {"Spread", 4, {{"Range", "H - L"}, {"Change", "C - C(1)"}, {"Weighted", "WMA(C, 10)"}}, {}},
    };
}

tagPacketCoreData Bar(int i, std::uint64_t& seed, double& close)
{
    seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
    const int r = int(seed >> 33);
    const int minute = i % 390, day = i / 390;
    tagPacketCoreData bar;
    bar.dDateTime = (20240100.0 + day + 1) * 1e6 + (9 + minute / 60) * 1e4 + (minute % 60) * 100.0;
    bar.dOpen = close;
    // A flat stretch, where the bands' sums cancel and their windows are summed directly.
    if (i < 200 || i > 240)
        close = std::max(1000.0, close + 10.0 * (r % 11 - 5));
    bar.dClose = close;
    bar.dHigh = std::max(bar.dOpen, close) + 10.0 * (r % 3);
    bar.dLow = std::min(bar.dOpen, close) - 10.0 * (r % 4);
    bar.dVolume = 100.0 + r % 5000;
    return bar;
}

// A chart window with the indicators added as the indicator menu adds them.
struct IndicatorChart {
    explicit IndicatorChart(const QString& system, const QString& user)
        : host(system, user, QStringLiteral("0"))
    {
        host.resize(900, 600);
        host.show();
        host.Chain().SetPacketPeriodType(ENPacketPeriodType(2));
    }
    void Load(const QList<tagPacketCoreData>& bars)
    {
        CBasicBlock& pane = host.Pane();
        pane.GetPacket(ENPacketMemoryType(0))->ClearPacket();
        for (const tagPacketCoreData& bar : bars)
            pane.AddTimerPacket(ENPacketMemoryType(0), bar, 0);
        host.Chain().InitPacketSize(int(bars.size()), 1);
        host.Chain().OnZoomChange(2, 100, -1, 0, 0);
    }
    void AddIndicators()
    {
        for (const Definition& d : Definitions())
            ASSERT_GT(host.Pane().AddFMIndicaObj(ENObjectYScaleType(d.yScale), QString::fromUtf8(d.name), -1, 0, 0, 0), 0)
                << d.name;
    }
    // Every line of every indicator, in the order of the blocks and objects.
    std::vector<std::vector<double>> Lines()
    {
        std::vector<std::vector<double>> lines;
        for (int b = 0; CDrawBlock* block = host.Pane().GetDrawBlock(b); ++b) {
            for (const CObjectIndex* object : block->m_arrObject) {
                if (object->GetObjectKindType() != OBJECT_KIND_INDICATOR)
                    continue;
                for (int e = 0; e < object->GetObjElementCount(); ++e) {
                    std::vector<double> values;
                    for (int k = 0; k < object->GetObjPacketCount(e, PDT_CLOSE); ++k)
                        values.push_back(object->GetObjLogicData(e, k));
                    lines.push_back(values);
                }
            }
        }
        return lines;
    }
    ChartAreaHost host;
};

class LastBarCalc : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QString folder = system.path() + QStringLiteral("/Logic/Indica/");
        QDir().mkpath(folder);
        QDir().mkpath(user.path() + QStringLiteral("/Logic/Indica"));
        for (const Definition& d : Definitions()) {
            CDBSubINDICA definition;
            definition.m_name = QString::fromUtf8(d.name);
            definition.m_category = d.yScale;
            for (const Line& l : d.lines) {
                CDBSubINDICA_ELM line;
                line.m_lineName = QString::fromUtf8(l.name);
                line.m_formula = QString::fromUtf8(l.formula);
                definition.m_lines.append(line);
            }
            definition.m_variables = d.variables;
            ASSERT_TRUE(WriteArchiveFile(folder + definition.m_name + QStringLiteral(".ind"), definition));
        }
    }

    // The same bars calculated whole in a chart of their own.
    std::vector<std::vector<double>> Whole(const QList<tagPacketCoreData>& bars)
    {
        IndicatorChart fresh(system.path(), user.path());
        fresh.Load(bars);
        fresh.AddIndicators();
        fresh.host.Pane().Calculate();
        return fresh.Lines();
    }

    QTemporaryDir system, user;
};

void ExpectSameBits(const std::vector<std::vector<double>>& live, const std::vector<std::vector<double>>& whole,
                    const char* step)
{
    ASSERT_EQ(live.size(), whole.size()) << step;
    for (size_t l = 0; l < live.size(); ++l) {
        ASSERT_EQ(live[l].size(), whole[l].size()) << step << " line " << l;
        for (size_t k = 0; k < live[l].size(); ++k)
            ASSERT_EQ(std::bit_cast<std::uint64_t>(live[l][k]), std::bit_cast<std::uint64_t>(whole[l][k]))
                << step << " line " << l << " bar " << k << ": " << live[l][k] << " against " << whole[l][k];
    }
}

TEST_F(LastBarCalc, TicksAndNewBarsLeaveEveryLineAsTheWholeCalculation)
{
    std::uint64_t seed = 11;
    double close = 50000.0;
    QList<tagPacketCoreData> bars;
    for (int i = 0; i < 420; ++i)
        bars.append(Bar(i, seed, close));
    IndicatorChart chart(system.path(), user.path());
    chart.Load(bars);
    chart.AddIndicators();
    chart.host.Chain().DrawBlockChain(ENDataParsingType(0));
    CBasicBlock& pane = chart.host.Pane();
    ExpectSameBits(chart.Lines(), Whole(bars), "added");

    // Ticks that move the close up and down within and beyond the bar's range, one that leaves
    // it, and a jump; then a new bar, ticks on it, and two bars at once.
    const double moves[] = {10, -30, 0, 250, -4000, 40};
    for (int round = 0; round < 3; ++round) {
        for (double move : moves) {
            tagPacketCoreData& last = bars.last();
            last.dClose += move;
            last.dHigh = std::max(last.dHigh, last.dClose);
            last.dLow = std::min(last.dLow, last.dClose);
            last.dVolume += 3;
            pane.UpdatePacket(ENPacketMemoryType(0), last, -1);
            pane.CalculateReal(DPT_LAST_BAR, 1, 0);
            ExpectSameBits(chart.Lines(), Whole(bars), "tick");
            if (HasFatalFailure())
                return;
        }
        const int added = round == 2 ? 2 : 1;
        for (int a = 0; a < added; ++a) {
            bars.append(Bar(int(bars.size()), seed, close));
            pane.AddTimerPacket(ENPacketMemoryType(0), bars.last(), 0);
        }
        pane.SetPacketFullSize(int(bars.size()));
        pane.CalculateReal(DPT_APPENDED, added, 0);
        ExpectSameBits(chart.Lines(), Whole(bars), "new bar");
        chart.host.Chain().DrawBlockChain(DPT_LAST_BAR);
    }

    // A full store drops its oldest bar for a new one: the lines' earlier values stay as they
    // were written, and the ticks that follow give the newest bar the whole calculation's
    // value of the bars as they are now.
    bars.append(Bar(int(bars.size()), seed, close));
    bars.removeFirst();
    pane.GetPacket(ENPacketMemoryType(0))->AddShiftBasic(bars.last(), 1);
    pane.CalculateReal(DPT_APPENDED_DROPPED, 1, 0);
    for (double move : {20.0, -50.0}) {
        tagPacketCoreData& last = bars.last();
        last.dClose += move;
        last.dHigh = std::max(last.dHigh, last.dClose);
        last.dLow = std::min(last.dLow, last.dClose);
        pane.UpdatePacket(ENPacketMemoryType(0), last, -1);
        pane.CalculateReal(DPT_LAST_BAR, 1, 0);
        const std::vector<std::vector<double>> live = chart.Lines(), whole = Whole(bars);
        ASSERT_EQ(live.size(), whole.size());
        for (size_t l = 0; l < live.size(); ++l) {
            ASSERT_EQ(live[l].size(), whole[l].size()) << "line " << l;
            EXPECT_EQ(std::bit_cast<std::uint64_t>(live[l].back()), std::bit_cast<std::uint64_t>(whole[l].back()))
                << "after the drop, line " << l << ": " << live[l].back() << " against " << whole[l].back();
        }
    }
}

} // namespace
