// The live sheet: the workbook it writes, how real-time bars change it, its pacing and
// the lock that every chart of the user shares.
#include "SheetFixture.h"

#include "platform/NamedLock.h"
#include "platform/Sound.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <QThread>

#include "TestMain/QtTry.h"

#include <QJsonArray>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace {

QStringList Strings(const QJsonArray& array)
{
    QStringList list;
    for (const QJsonValue& v : array)
        list << v.toString();
    return list;
}

QList<double> Numbers(const QJsonArray& array)
{
    QList<double> list;
    for (const QJsonValue& v : array)
        list << v.toDouble();
    return list;
}

// Date serials of 2024-01-02 and the days after it.
constexpr double kJan2 = 45293.0;

TEST(SheetFeed, TheWorkbookFollowsTheChartKind)
{
    struct Row {
        const char* what;
        ENPacketPeriodType period;
        int tickInterval;
        QString market;
        int topDown;
        int floatingPoint;
        QStringList keys;
        QString dateFormat;
        QString valueFormat;
        QString caption;
    };
    const QString name = QStringLiteral("[일시]삼성전자");
    const Row rows[] = {
        {"a daily stock chart, newest on top", ENPacketPeriodType(4), 1, QStringLiteral("1"), 1, 0,
         {name, "시가", "고가", "저가", "종가", "대비", "대비율", "[거래량]", "[거래대금]"}, "yyyy-mm-dd", "0",
         "삼성전자-1일"},
        {"a tick chart of one tick: closes only", ENPacketPeriodType(0), 1, QStringLiteral("1"), 0, 2,
         {name, "종가", "대비", "대비율", "[거래량]", "[거래대금]"}, "yyyy-mm-dd hh:mm:ss", "0.00", "삼성전자-1틱"},
        {"a futures chart of 5 minutes ends with open interest", ENPacketPeriodType(2), 1, QStringLiteral("14"), 0, 7,
         {name, "시가", "고가", "저가", "종가", "대비", "대비율", "[거래량]", "[미결제약정]"}, "yyyy-mm-dd hh:mm", "0.00",
         "삼성전자-5분"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SheetFixture f;
        f.host.Pane().SetPacketFreqValues(0, row.tickInterval);
        f.host.Pane().SetPacketFreqValues(2, 5);
        f.host.Pane().SetBaseCodeMarket(row.market);
        f.host.Pane().SetPacketFloatingPoint(row.floatingPoint);
        f.Bars({100, 110, 99}, row.period);
        // A missing open is written as 0.
        f.host.Pane().GetPacket(ENPacketMemoryType(0))->SetValue(PDT_OPEN, 1, CHART_EMPTY_VALUE);
        f.SetTopDown(row.topDown);
        ASSERT_EQ(f.host.Chain().DoRealExcel(), 1);
        ASSERT_EQ(f.host.Chain().IsExcelOpened(), 1);
        const QString file = f.host.Chain().GetRealExcelFile();
        EXPECT_EQ(file, f.DataFolder() + row.caption + QStringLiteral(".xlsx"));
        EXPECT_EQ(f.opened, QStringList{file});

        const QJsonObject book = f.Read(file);
        EXPECT_EQ(Strings(book["sheets"].toArray()), QStringList{row.caption});
        const QJsonArray cells = book["rows"].toArray();
        ASSERT_EQ(cells.size(), 4);
        EXPECT_EQ(Strings(cells[0].toArray()), row.keys);
        for (const QJsonValue& bold : book["bold"].toArray()[0].toArray())
            EXPECT_TRUE(bold.toBool());
        // The rows in the order of the flag; the date, the prices and the change columns.
        const bool close = row.keys.at(1) == QStringLiteral("종가");
        const int ratio = int(row.keys.indexOf(QStringLiteral("대비율")));
        const int index[3] = {row.topDown ? 2 : 0, 1, row.topDown ? 0 : 2};
        const double closes[3] = {100, 110, 99};
        for (int r = 0; r < 3; ++r) {
            const QList<double> values = Numbers(cells[r + 1].toArray());
            ASSERT_EQ(values.size(), row.keys.size());
            const int i = index[r];
            if (int(row.period) < 4)
                EXPECT_NEAR(values[0], kJan2 + (9 * 3600 + i * 60) / 86400.0, 1e-9);
            else
                EXPECT_EQ(values[0], kJan2 + i);
            if (!close) {
                EXPECT_EQ(values[1], i == 1 ? 0.0 : closes[i] - 1);
                EXPECT_EQ(values[2], closes[i] + 2);
            }
            EXPECT_EQ(values[ratio - 2], closes[i]);
            EXPECT_EQ(values[ratio - 1], i == 0 ? 0.0 : closes[i] - closes[i - 1]);
            EXPECT_NEAR(values[ratio], i == 0 ? 0.0 : (closes[i] - closes[i - 1]) / closes[i - 1] * 100, 1e-9);
            EXPECT_EQ(values[ratio + 1], 100.0 * (i + 1));
        }
        const QStringList formats = Strings(book["formats"].toArray());
        ASSERT_EQ(formats.size(), row.keys.size());
        EXPECT_EQ(formats[0], row.dateFormat);
        EXPECT_EQ(formats[1], row.valueFormat);
        EXPECT_EQ(formats[ratio], QStringLiteral("0.00"));
        EXPECT_TRUE(f.boxes.isEmpty());
    }
}

// The closes of the sheet's data rows (the fifth key of a daily chart is the close).
QList<double> SheetCloses(const QJsonObject& book)
{
    QList<double> closes;
    const QJsonArray rows = book["rows"].toArray();
    for (qsizetype r = 1; r < rows.size(); ++r)
        closes << rows[r].toArray()[4].toDouble();
    return closes;
}

// Waits until the file was written again after the time given.
bool RewrittenAfter(const QString& file, const QDateTime& before)
{
    return kavra_test::WaitUntilTrue([&] { return QFileInfo(file).lastModified() > before; }, 5000);
}

TEST(SheetFeed, RealTimeBarsAreReplayedIntoAPacedFile)
{
    struct Row {
        int topDown;
        QList<double> afterAdd;
        QList<double> afterUpdate;
    };
    const Row rows[] = {
        {1, {120, 99, 110, 100}, {125, 99, 110, 100}},
        {0, {100, 110, 99, 120}, {100, 110, 99, 125}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.topDown);
        SheetFixture f;
        f.Bars({100, 110, 99});
        f.SetTopDown(row.topDown);
        CBlockChain& chain = f.host.Chain();
        ASSERT_EQ(chain.DoRealExcel(), 1);
        const QString file = chain.GetRealExcelFile();
        const QDateTime first = QFileInfo(file).lastModified();

        // A new bar: queued, replayed, and written once the pacing second is over.
        f.Append(120, 3);
        chain.InitPacketSize(4, 0);
        EXPECT_EQ(chain.ExcelAddRecord(0), 1);
        EXPECT_EQ(chain.GetExcelQueueSize(), 1);
        EXPECT_EQ(chain.ExcelDisplay(), 1);
        EXPECT_EQ(chain.GetExcelQueueSize(), 0);
        EXPECT_EQ(SheetCloses(f.Read(file)), row.topDown ? (QList<double>{99, 110, 100}) : (QList<double>{100, 110, 99}));
        ASSERT_TRUE(RewrittenAfter(file, first));
        QJsonObject book = f.Read(file);
        EXPECT_EQ(SheetCloses(book), row.afterAdd);
        // Only the header is bold.
        const QJsonArray bold = book["bold"].toArray();
        EXPECT_TRUE(bold[0].toArray()[0].toBool());
        for (qsizetype r = 1; r < bold.size(); ++r)
            EXPECT_FALSE(bold[r].toArray()[4].toBool()) << r;

        // The newest bar changed: its own row rewritten in place (in an ascending sheet the
        // last one, not the one above it).
        const QDateTime second = QFileInfo(file).lastModified();
        f.host.Pane().GetPacket(ENPacketMemoryType(0))->SetLastValue(PDT_CLOSE, 125);
        EXPECT_EQ(chain.ExcelUpdateRecord(0, 3), 1);
        EXPECT_EQ(chain.ExcelUpdateRecord(0, 4), 0);
        EXPECT_EQ(chain.ExcelUpdateRecord(1, 3), 0);
        EXPECT_EQ(chain.ExcelDisplay(), 1);
        ASSERT_TRUE(RewrittenAfter(file, second));
        EXPECT_EQ(SheetCloses(f.Read(file)), row.afterUpdate);
        // The sheet was shown once, when it was made.
        EXPECT_EQ(f.opened, QStringList{file});

        // Closed: a queued step is dropped and nothing is written.
        EXPECT_EQ(chain.CloseAllExcel(), 1);
        const QDateTime closed = QFileInfo(file).lastModified();
        EXPECT_EQ(chain.ExcelAddRecord(0), 1);
        EXPECT_EQ(chain.ExcelDisplay(), 0);
        EXPECT_EQ(chain.GetExcelQueueSize(), 0);
        EXPECT_EQ(chain.ExcelAddRecordDisplay(0, 4), 0);
        QTest::qWait(1200);
        EXPECT_EQ(QFileInfo(file).lastModified(), closed);
    }
}

// Another chart's write holds the sheet lock on a thread of its own until told to let go.
struct LockHolder {
    LockHolder()
        : thread([this] {
              CNamedLock lock(QStringLiteral("RealExcel"));
              std::unique_lock<std::mutex> hold(mutex);
              held = lock.Lock(5000);
              changed.notify_all();
              changed.wait(hold, [this] { return release; });
              if (held)
                  lock.Unlock();
          })
    {
        std::unique_lock<std::mutex> hold(mutex);
        changed.wait(hold, [this] { return held; });
    }
    ~LockHolder()
    {
        {
            std::lock_guard<std::mutex> hold(mutex);
            release = true;
        }
        changed.notify_all();
        thread.join();
    }
    std::mutex mutex;
    std::condition_variable changed;
    bool held = false;
    bool release = false;
    std::thread thread;
};

TEST(SheetFeed, AWriteThatCannotBeMadeStopsTheFeed)
{
    SheetFixture f;
    CBlockChain& chain = f.host.Chain();
    // No data: nothing opened.
    EXPECT_EQ(chain.DoRealExcel(), 0);
    EXPECT_EQ(chain.IsExcelOpened(), 0);
    EXPECT_EQ(f.boxes, QStringList{QStringLiteral("해당 종목에 데이터가 없습니다")});

    f.Bars({100, 110, 99});
    ASSERT_EQ(chain.DoRealExcel(), 1);
    {
        // The lock held elsewhere: the wait is bounded, the write dropped, the feed closed.
        LockHolder other;
        ASSERT_TRUE(other.held);
        f.Append(120, 3);
        chain.InitPacketSize(4, 0);
        chain.ExcelAddRecord(0);
        // The row is taken at once; its write, a second after the first, waits for the lock a
        // bounded time beside the user-interface thread, and its failure closes the feed.
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(chain.ExcelDisplay(), 1);
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(100));
        while (chain.IsExcelOpened() == 1 && std::chrono::steady_clock::now() - start < std::chrono::seconds(5)) {
            QCoreApplication::processEvents();
            QThread::msleep(10);
        }
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(4));
        EXPECT_EQ(chain.IsExcelOpened(), 0);
        EXPECT_EQ(chain.GetExcelQueueSize(), 0);
        EXPECT_EQ(f.window.Texts(WM_CHART_USER_MESSAGE), QStringList{QStringLiteral("[Error]Real Excel Stop")});
    }
    // Free again: a new feed starts.
    ASSERT_EQ(chain.DoRealExcel(), 1);
    EXPECT_EQ(SheetCloses(f.Read(chain.GetRealExcelFile())), (QList<double>{120, 99, 110, 100}));

    // A file that cannot be written: refused, and the feed stays closed.
    const QString file = chain.GetRealExcelFile();
    chain.CloseAllExcel();
    ASSERT_TRUE(QFile::remove(file));
    ASSERT_TRUE(QDir().mkpath(file));
    EXPECT_EQ(chain.DoRealExcel(), 0);
    EXPECT_EQ(chain.IsExcelOpened(), 0);
    EXPECT_EQ(f.window.Texts(WM_CHART_USER_MESSAGE).size(), 2);
}

// Clearing the chart for another item while the feed runs: a beep, "Real Excel Stop" in the
// chart's message line, the feed closed and its queue emptied before the pane loses its
// bars. Without a feed the clear is silent.
TEST(SheetFeed, ClearingTheChartStopsAnOpenFeedFirst)
{
    for (const bool open : {true, false}) {
        SCOPED_TRACE(open ? "feed open" : "no feed");
        SheetFixture f;
        CSoundRecorder sounds;
        CBlockChain& chain = f.host.Chain();
        f.Bars({100, 110, 99});
        if (open) {
            ASSERT_EQ(chain.DoRealExcel(), 1);
            f.Append(120, 3);
            chain.InitPacketSize(4, 0);
            chain.ExcelAddRecord(0);
            ASSERT_EQ(chain.GetExcelQueueSize(), 1);
        }
        f.window.messages.clear();
        chain.ClearAllBlockData(1, -1, -1);
        EXPECT_EQ(chain.IsExcelOpened(), 0);
        EXPECT_EQ(chain.GetExcelQueueSize(), 0);
        EXPECT_EQ(sounds.BeepCount(), open ? 1 : 0);
        EXPECT_EQ(f.window.Texts(WM_CHART_USER_MESSAGE),
                  open ? QStringList{QStringLiteral("Real Excel Stop")} : QStringList{});
        EXPECT_EQ(f.host.Pane().GetPacket(ENPacketMemoryType(0))->GetPacketSize(), 0);
        EXPECT_EQ(f.host.Pane().GetPacketTotSize(), 0);
    }
}

} // namespace

namespace {

TEST(SheetFeed, TheChartExportTakesTheLastBarsOldestFirst)
{
    struct Row {
        const char* what;
        int bars;
        ENPacketPeriodType period;
        int firstBar;
        QString dateFormat;
        QStringList told;
    };
    const Row rows[] = {
        {"2000 daily bars whole", 2000, ENPacketPeriodType(4), 0, "yyyy-mm-dd", {}},
        {"2001 minute bars from the second", 2001, ENPacketPeriodType(2), 1, "hh:mm:ss",
         {"최대 2000개까지만 엑셀차트를 그릴수 있습니다"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SheetFixture f;
        f.host.Pane().SetPacketFloatingPoint(2);
        f.host.Pane().SetPacketFreqValues(2, 1);
        QList<double> closes;
        for (int i = 0; i < row.bars; ++i)
            closes << 1000 + i;
        f.Bars(closes, row.period);
        CBlockChain& chain = f.host.Chain();
        // A live sheet open beside the export is left as it is.
        ASSERT_EQ(chain.DoRealExcel(), 1);
        const QString live = chain.GetRealExcelFile();
        const QDateTime liveWritten = QFileInfo(live).lastModified();

        ASSERT_EQ(chain.SaveDataToExcelChart(), 1);
        const QString caption = row.period == ENPacketPeriodType(4) ? QStringLiteral("삼성전자-1일") : QStringLiteral("삼성전자-1분");
        const QString file = f.DataFolder() + caption + QStringLiteral("_chart.xlsx");
        EXPECT_EQ(f.opened, (QStringList{live, file}));
        EXPECT_EQ(f.window.Texts(WM_CHART_USER_MESSAGE), row.told);
        EXPECT_EQ(chain.IsExcelOpened(), 1);
        EXPECT_EQ(QFileInfo(live).lastModified(), liveWritten);

        const QJsonObject book = f.Read(file);
        EXPECT_EQ(Strings(book["sheets"].toArray()), QStringList{caption});
        const QJsonArray cells = book["rows"].toArray();
        ASSERT_EQ(cells.size(), 2001);
        EXPECT_EQ(Strings(cells[0].toArray()), (QStringList{"일시삼성전자", "거래량", "시가", "고가", "저가", "종가"}));
        for (int r : {1, 2000}) {
            const int i = row.firstBar + r - 1;
            const QList<double> values = Numbers(cells[r].toArray());
            const double close = 1000 + i;
            if (row.period == ENPacketPeriodType(4))
                EXPECT_EQ(values[0], kJan2 + i);
            else
                EXPECT_NEAR(values[0], kJan2 + (9 * 3600 + i * 60) / 86400.0, 1e-9);
            EXPECT_EQ(values.mid(1), (QList<double>{100.0 * (i + 1), close - 1, close + 2, close - 3, close}));
        }
        EXPECT_EQ(Strings(book["formats"].toArray()), (QStringList{row.dateFormat, "0.00", "0.00", "0.00", "0.00", "0.00"}));
        // The price chart (open, high, low, close with high-low lines and up-down bars) and
        // the volume columns, over the rows written.
        const QJsonArray charts = book["charts"].toArray();
        ASSERT_EQ(charts.size(), 2);
        EXPECT_EQ(Strings(charts[0].toArray()), (QStringList{"lineChart", "hiLowLines", "upDownBars"}));
        EXPECT_EQ(Strings(charts[1].toArray()), QStringList{"barChart"});
        const QString sheet = QLatin1Char('\'') + caption + QLatin1Char('\'');
        EXPECT_EQ(Strings(book["series"].toArray()[0].toArray()),
                  (QStringList{sheet + "!$C$2:$C$2001", sheet + "!$D$2:$D$2001", sheet + "!$E$2:$E$2001",
                               sheet + "!$F$2:$F$2001"}));
        EXPECT_EQ(Strings(book["series"].toArray()[1].toArray()), QStringList{sheet + "!$B$2:$B$2001"});
    }
}

TEST(SheetFeed, TheChartExportNeedsData)
{
    SheetFixture f;
    EXPECT_EQ(f.host.Chain().SaveDataToExcelChart(), 0);
    EXPECT_EQ(f.boxes, QStringList{QStringLiteral("해당 종목에 데이터가 없습니다")});
    EXPECT_TRUE(f.opened.isEmpty());
}

} // namespace
