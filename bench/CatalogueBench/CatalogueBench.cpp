// The sample's catalogue of chart items on one chart: every entry of the shipped libraries
// (sample/Data/Chart, as the terminal's chart finds them in its system chart folder) added to
// a chart of 10,000 day bars through the pane's add by name, which draws the chart with it, one
// at a time, and then taken off again; each case times the add with its draw against a redraw
// of the bare chart in the same iterations, and reports the ratio as x_bare.
//
//   CatalogueBench [benchmark options]   every item, timed
//   CatalogueBench --smoke               every item once over 2,000 bars
//   CatalogueBench --pictures=DIR        every item once, its chart's picture written into DIR
// Exit status 1 when an item was not added or holds no value.
#include "BuildPaths.h"
#include "ChartAreaHost.h"

#include "ChartDataStore/ObjectElement.h"
#include "ChartDataStore/ObjectIndex.h"
#include "ChartDialogs/ItemLibrary.h"
#include "ChartKernel/GlobalMemDC.h"
#include "ChartKernel/PacketMemory.h"
#include "ChartPaint/BasicBlock.h"
#include "ChartPaint/BlockChain.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

namespace {

bool g_smoke = false;
QString g_pictures; // where each case writes its chart's picture (none: not written)
int g_failures = 0;

struct Item {
    int kind;
    QString name;
    int number; // the class code of an indicator or fill, what the task bar hands the chart
};

// Day bars of a seeded random walk in ticks of 50 around 42,000.
tagPacketCoreData Bar(int i, std::uint64_t& seed, double& close)
{
    auto next = [&seed] {
        seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
        return int(seed >> 33);
    };
    const int year = 1990 + i / 252, month = i / 21 % 12 + 1, day = i % 21 + 1;
    tagPacketCoreData bar;
    bar.dDateTime = ((year * 100.0 + month) * 100.0 + day) * 1e6;
    bar.dOpen = close;
    close = std::max(5000.0, close + 50.0 * (next() % 9 - 4));
    bar.dClose = close;
    bar.dHigh = std::max(bar.dOpen, bar.dClose) + 50.0 * (next() % 3);
    bar.dLow = std::min(bar.dOpen, bar.dClose) - 50.0 * (next() % 3);
    bar.dVolume = 10000.0 + next() % 2000000;
    return bar;
}

QString SystemFolder()
{
    return RootFile(QStringLiteral("sample/Data/Chart"));
}

// The chart the cases share: candles and volume over the bars, all of them shown.
class CatalogueChart {
public:
    explicit CatalogueChart(int bars)
    {
        for (const char* folder : {"Indica", "Optimize", "Signal", "Pattern", "Region", "Fill"})
            QDir().mkpath(m_user.path() + QStringLiteral("/Logic/") + QLatin1String(folder));
        m_host = std::make_unique<ChartAreaHost>(SystemFolder(), m_user.path(), QStringLiteral("0501"));
        m_host->resize(1600, 900);
        m_host->show();
        QApplication::processEvents();
        CBasicBlock& pane = Pane();
        Chain().SetPacketPeriodType(ENPacketPeriodType(4));
        std::uint64_t seed = 20260101;
        double close = 42000.0;
        for (int i = 0; i < bars; ++i)
            pane.AddTimerPacket(ENPacketMemoryType(0), Bar(i, seed, close), 0);
        Chain().InitPacketSize(bars, 1);
        Chain().OnZoomChange(2, bars, -1, 0, 0);
        QApplication::processEvents();
        Chain().DrawBlockChain(ENDataParsingType(0));
    }

    CBlockChain& Chain() { return m_host->Chain(); }
    CBasicBlock& Pane() { return m_host->Pane(); }

private:
    QTemporaryDir m_user;
    std::unique_ptr<ChartAreaHost> m_host;
};

CatalogueChart* g_chart = nullptr;

CatalogueChart& Chart()
{
    if (!g_chart)
        g_chart = new CatalogueChart(g_smoke ? 2000 : 10000);
    return *g_chart;
}

double Seconds(std::chrono::steady_clock::duration d)
{
    return std::chrono::duration<double>(d).count();
}

bool HoldsValues(const CObjectIndex& object)
{
    for (int e = 0; e < object.GetObjElementCount(); ++e) {
        const CPacketMemory* store = object.GetObjElement(e)->GetElementPacket();
        for (int i = 0; store && i < store->GetPacketSize(); ++i) {
            const double v = (*store)[i];
            if (v != DBL_MAX && std::isfinite(v))
                return true;
        }
    }
    return false;
}

// The chart's picture as last drawn, written as DIR/name.png when pictures are asked for.
void SavePicture(CatalogueChart& chart, const QString& name)
{
    if (g_pictures.isEmpty())
        return;
    QDir().mkpath(g_pictures);
    const QImage* picture = chart.Chain().GetMemDC()->GetMemDCHBitmap();
    if (!picture || !picture->save(g_pictures + QLatin1Char('/') + name + QStringLiteral(".png")))
        std::fprintf(stderr, "could not write the picture %s\n", qPrintable(name));
}

void BareRedraw(benchmark::State& state)
{
    CatalogueChart& chart = Chart();
    for (auto _ : state)
        chart.Chain().DrawBlockChain(ENDataParsingType(0));
    SavePicture(chart, QStringLiteral("BareRedraw"));
}

void AddAndDraw(benchmark::State& state, const Item& item)
{
    CatalogueChart& chart = Chart();
    CBasicBlock& pane = chart.Pane();
    double bare = 0.0, added = 0.0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        chart.Chain().DrawBlockChain(ENDataParsingType(0));
        const auto drawn = std::chrono::steady_clock::now();
        // As the chart window adds an item the trader picks: the add redraws the chart once.
        pane.AddFMChartObj(ENObjectKindType(item.kind), item.number, item.name, -1, 0, nullptr, 1);
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(Seconds(end - drawn));
        bare += Seconds(drawn - start);
        added += Seconds(end - drawn);

        int block = -1, position = -1;
        const bool found = pane.FindFmChartObj(item.name, block, position) == item.kind;
        const CObjectIndex* object = found ? pane.GetObjectIndex(block, position) : nullptr;
        if (!object || !HoldsValues(*object)) {
            ++g_failures;
            state.SkipWithError(found ? "the item holds no value" : "the item was not added");
            break;
        }
        SavePicture(chart, QString::number(item.kind) + QLatin1Char('-') + item.name);
        pane.DelUserChartObj(item.name, ENObjectKindType(item.kind), 1);
    }
    if (bare > 0.0)
        state.counters["x_bare"] = added / bare;
}

void RegisterCatalogue()
{
    auto* bare = benchmark::RegisterBenchmark("BareRedraw", BareRedraw)->Unit(benchmark::kMillisecond);
    const bool once = g_smoke || !g_pictures.isEmpty();
    if (once)
        bare->Iterations(1);
    else
        bare->MinTime(0.5);
    const CItemLibrary library(SystemFolder(), QString());
    for (const int kind : {2, 8, 9, 10, 11, 12}) {
        for (const ItemLibraryEntry& entry : library.ReadSystem(kind)) {
            int user = 0;
            const int number = kind == 2 ? library.FindIndicaClassCode(entry.name, user)
                               : kind == 12 ? library.FindFillClassCode(entry.name, user)
                                            : 0;
            // Industry and derivatives items are for those charts only; the volume is the
            // chart's own pane; the trading value items read a store these bars do not have.
            static const QStringList kLeftOut = {QStringLiteral("거래량"), QStringLiteral("거래대금"),
                                                 QStringLiteral("일간누적거래대금")};
            if (((kind == 2 || kind == 12) && (number == 2 || number == 3)) || kLeftOut.contains(entry.name))
                continue;
            const Item item{kind, entry.name, number};
            const std::string name = "AddAndDraw/" + std::to_string(kind) + "/" + entry.name.toStdString();
            auto* bench = benchmark::RegisterBenchmark(name.c_str(), [item](benchmark::State& state) { AddAndDraw(state, item); });
            bench->UseManualTime()->Unit(benchmark::kMillisecond);
            if (once)
                bench->Iterations(1);
            else
                bench->MinTime(0.2);
        }
    }
}

} // namespace

int main(int argc, char** argv)
{
    std::vector<char*> arguments;
    for (int i = 0; i < argc; ++i) {
        if (std::strcmp(argv[i], "--smoke") == 0)
            g_smoke = true;
        else if (std::strncmp(argv[i], "--pictures=", 11) == 0)
            g_pictures = QString::fromLocal8Bit(argv[i] + 11);
        else
            arguments.push_back(argv[i]);
    }
    int count = static_cast<int>(arguments.size());
    arguments.push_back(nullptr);
    // The chart area draws into a real window; without a display it is an offscreen one.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(count, arguments.data());
    benchmark::Initialize(&count, arguments.data());
    if (benchmark::ReportUnrecognizedArguments(count, arguments.data()))
        return 2;
    RegisterCatalogue();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    delete g_chart;
    g_chart = nullptr;
    if (g_failures > 0) {
        std::fprintf(stderr, "%d item(s) were not added or held no value\n", g_failures);
        return 1;
    }
    return 0;
}
