/*
 * Builds chart windows over a repeatable random walk of minute bars and shares them among the
 * benchmark cases. The constructor prepares the definition folders, opens the host on them, feeds
 * the bars, sets the view and then adds the indicators by name, so the definition files must exist
 * before that last step. Finished charts sit in one map keyed by store size, and a case that
 * changes a chart's view leaves it so for the next one; PaintChart therefore checks the view
 * before handing a chart out. FixtureBars replays the same walk for drawings that need the raw
 * columns.
 */
#include "ChartFixture.h"

#include "ChartPaint/BasicBlock.h"
#include "ChartPaint/BlockChain.h"

#include "ChartDataStore/ObjectIndex.h"
#include "ChartKernel/DBSubINDICA.h"
#include "ChartKernel/PacketMemory.h"

#include "platform/Archive.h"

#include <QApplication>
#include <QDir>

#include <cstdint>
#include <algorithm>
#include <map>
#include <cstdio>

namespace {

struct Line {
    const char* name;
    const char* formula;
    COLORREF color;
};

// One entry serves twice: WriteDefinitions stores it as a file, and the constructor adds the
// indicator by the same name and scale. With a system folder given, only the name and scale are
// used.
struct Definition {
    const char* name;
    int yScale; // 0 the price scale, 4 a block of its own
    QList<Line> lines;
    QList<CDBSubINDICA_VAR> variables;
};

// The names used inside the formulas, such as Period or Short, have to match the variables listed
// beside them.
QList<Definition> Definitions()
{
    return {
        // The pane calculates the moving averages itself: each line's name is its period,
        // the variable of type 2 the kind of average (2: simple).
        {"가격이동평균",
         0,
         {{"20", "SMA(C, 20)", 0x0000FF}, {"60", "SMA(C, 60)", 0x008000}},
         {{QStringLiteral("Method"), 2, 2.0}}},
        {"볼린저밴드",
         0,
         {{"Up", "Bollinger_Up(C, 2, Period, 단순이평)", 0x800080},
          {"Mid", "Bollinger_Mid(C, Period, 단순이평)", 0x808000},
          {"Dn", "Bollinger_Dn(C, 2, Period, 단순이평)", 0x800080}},
         {{QStringLiteral("Period"), 0, 20.0}}},
        {"MACD",
         4,
         {{"MACD", "MACD(C, Short, Long)", 0xFF0000}, {"Signal", "EMA(MACD(C, Short, Long), Signal)", 0x0080FF}},
         {{QStringLiteral("Short"), 0, 12.0}, {QStringLiteral("Long"), 0, 26.0}, {QStringLiteral("Signal"), 0, 9.0}}},
        {"RSI", 4, {{"RSI", "RSI(C, Period)", 0x0000C0}}, {{QStringLiteral("Period"), 0, 14.0}}},
    };
}

// Minute bars of a seeded random walk in whole ticks of 10 around 50,000, 09:00 to 15:29 on
// the days of 28-day months.
tagPacketCoreData Bar(int i, std::uint64_t& seed, double& close)
{
    // The multiplication wraps modulo 2^64. Shifting by 33 leaves 31 bits, so the int is never
    // negative and the remainders below stay in range.
    auto next = [&seed] {
        seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
        return int(seed >> 33);
    };
    // A day has 390 bars, 09:00 plus 0 to 389 minutes, and a year 12 * 28 = 336 days. Bar 400 is
    // minute 10 of day 1.
    const int minute = i % 390, day = i / 390;
    const int year = 2000 + day / 336, month = day / 28 % 12 + 1, date = day % 28 + 1;
    tagPacketCoreData bar;
    // Packs the time as the decimal digits yyyymmddhhmmss in a double: bar 400 becomes
    // 20000102091000.
    bar.dDateTime = ((year * 100.0 + month) * 100.0 + date) * 1e6 + (9 + minute / 60) * 1e4 + (minute % 60) * 100.0;
    bar.dOpen = close;
    // Moves by -50 to +50. Each bar draws four numbers in a fixed order (close, high, low,
    // volume); one draw more or less changes every bar after it.
    close += 10.0 * (next() % 11 - 5);
    if (close < 1000.0)
        close = 1000.0;
    bar.dClose = close;
    bar.dHigh = std::max(bar.dOpen, bar.dClose) + 10.0 * (next() % 4);
    bar.dLow = std::min(bar.dOpen, bar.dClose) - 10.0 * (next() % 4);
    bar.dVolume = 100.0 + next() % 5000;
    return bar;
}

} // namespace

// Appends to the vectors without clearing them, so the caller passes empty ones.
void FixtureBars(int bars, std::vector<double>& dateTime, std::vector<double>& open, std::vector<double>& high,
                 std::vector<double>& low, std::vector<double>& close, std::vector<double>& volume)
{
    // Seed and starting price must equal those in the ChartFixture constructor, or these columns
    // no longer match the bars in the chart.
    std::uint64_t seed = 20240101;
    double last = 50000.0;
    for (int i = 0; i < bars; ++i) {
        const tagPacketCoreData bar = Bar(i, seed, last);
        dateTime.push_back(bar.dDateTime);
        open.push_back(bar.dOpen);
        high.push_back(bar.dHigh);
        low.push_back(bar.dLow);
        close.push_back(bar.dClose);
        volume.push_back(bar.dVolume);
    }
}

ChartFixture::ChartFixture(int bars, int view, int width, int height, bool indicators, const QString& systemFolder)
{
    if (systemFolder.isEmpty())
        WriteDefinitions();
    else
        QDir().mkpath(m_user.path() + QStringLiteral("/Logic/Indica"));
    m_pHost = std::make_unique<ChartAreaHost>(systemFolder.isEmpty() ? m_system.path() : systemFolder, m_user.path(),
                                              QStringLiteral("0"));
    m_pHost->resize(width, height);
    m_pHost->show();
    QApplication::processEvents();

    CBasicBlock& pane = Pane();
    Chain().SetPacketPeriodType(ENPacketPeriodType(2));
    std::uint64_t seed = 20240101;
    double close = 50000.0;
    // seed and close go in by reference and carry the walk from bar to bar, so the bars must be
    // made in ascending order.
    for (int i = 0; i < bars; ++i)
        pane.AddTimerPacket(ENPacketMemoryType(0), Bar(i, seed, close), 0);
    Chain().InitPacketSize(bars, 1);
    Chain().OnZoomChange(2, view, -1, 0, 0);

    for (const Definition& d : indicators ? Definitions() : QList<Definition>()) {
        // As the indicator menu adds them (AddFMChartObj's path for indicators), with the
        // result that tells whether the logic was read and calculated.
        if (pane.AddFMIndicaObj(ENObjectYScaleType(d.yScale), QString::fromUtf8(d.name), -1, 0, 0, 0) > 0)
            ++m_nIndicators;
        else
            std::fprintf(stderr, "indicator %s was not added\n", d.name);
    }
    // Qt ignores a resize to the current size, so the height goes up one pixel and back to give
    // the host real size changes after the indicators were added.
    m_pHost->resize(width, height + 1);
    m_pHost->resize(width, height);
    QApplication::processEvents();
    Chain().DrawBlockChain(ENDataParsingType(0));
}

// Members go in reverse order of declaration: the host window first, then the temporary folders it
// was opened on.
ChartFixture::~ChartFixture() = default;

void ChartFixture::ShowBars(int first, int view)
{
    Chain().OnZoomChange(2, view, first, 1, 0);
}

void ChartFixture::WriteDefinitions()
{
    const QString folder = m_system.path() + QStringLiteral("/Logic/Indica/");
    QDir().mkpath(folder);
    QDir().mkpath(m_user.path() + QStringLiteral("/Logic/Indica"));
    for (const Definition& d : Definitions()) {
        CDBSubINDICA definition;
        definition.m_name = QString::fromUtf8(d.name);
        definition.m_category = d.yScale;
        for (const Line& l : d.lines) {
            CDBSubINDICA_ELM line;
            line.m_lineName = QString::fromUtf8(l.name);
            line.m_formula = QString::fromUtf8(l.formula);
            line.m_color = l.color;
            definition.m_lines.append(line);
        }
        definition.m_variables = d.variables;
        WriteArchiveFile(folder + definition.m_name + QStringLiteral(".ind"), definition);
    }
}

namespace {

// Emptied by ReleaseCharts; left to static destruction, the windows would outlive the application
// object in main.
std::map<int, std::unique_ptr<ChartFixture>>& Charts()
{
    static std::map<int, std::unique_ptr<ChartFixture>> charts;
    return charts;
}

} // namespace

ChartFixture& SharedChart(int bars)
{
    // A new size inserts a null pointer, which is filled below. Map nodes do not move, so
    // references handed out earlier survive later insertions.
    std::unique_ptr<ChartFixture>& chart = Charts()[bars];
    if (!chart)
        chart = std::make_unique<ChartFixture>(bars, std::min(bars / 2, 10000));
    return *chart;
}

// A view of 500 uses the 20,000 store and starts at bar 19,500; a view of 30,000 uses the 100,000
// store and starts at 70,000. The chart is moved only when its view size or last bar differs.
ChartFixture& PaintChart(int view)
{
    const int store = PaintStoreBars(view);
    ChartFixture& chart = SharedChart(store);
    if (chart.Pane().GetPacketViewSize() != view || chart.Pane().GetEndIndex() != store - 1)
        chart.ShowBars(store - view, view);
    return chart;
}

// References obtained from SharedChart or PaintChart dangle after this.
void ReleaseCharts()
{
    Charts().clear();
}
