// A frame's settings file of one period type (written and applied back, the defaults for a
// missing file, comparison-chart notices, a failed save) and the portfolio's buy and sell
// marks of the shown item.
#include "ControlFixture.h"
#include "StatusHost.h"

#include "ChartDialogs/ChartDialogFactory.h"
#include "ChartDialogs/LogicIndicaDB.h"
#include "ChartDialogs/ToolKinds.h"
#include "ChartDialogs/ToolRecords.h"
#include "ChartHost/ChartCtrl.h"
#include "ChartKernel/ChartMessages.h"

#include "platform/Profile.h"

#include "TestMain/FileSizeLimit.h"

#include <QFileInfo>

namespace period_portfolio_tests {

class PeriodSettingsFiles : public StatusHost {
protected:
    // The period number is the only thing that tells one file from another, so each type has its
    // own file in the save folder.
    QString PeriodFile(int period) const { return SaveFolder() + QStringLiteral("/%1_LastChartPeriod.lcp").arg(period); }
    // Gives the value of the last comparison notice sent to the control, or -1 when none came. A
    // notice of 0 can thus be told from no notice, provided the messages were cleared before the
    // step under test.
    int CompareNotice() const
    {
        int notice = -1;
        for (const auto& m : control.messages)
            if (m.message == WM_CHART_CTRL_EVENT && m.wParam == 12)
                notice = int(m.lParam);
        return notice;
    }
};

TEST_F(PeriodSettingsFiles, EachPeriodKeepsItsOwnLookAndAMissingFileGivesTheDefaults)
{
    auto frame = Start(0);
    CChartWnd& window = *frame->GetChartWindow();
    CBasicBlock& pane = *window.GetBasicBlock();
    // Two heights are saved under two periods, 31 for period 2 and 24 for period 4, so a mix-up of
    // the files would show in the loaded height.
    pane.SetXLayerSize(31);
    ASSERT_TRUE(window.SaveChartPropertyFile(PeriodFile(2)));
    pane.SetXLayerSize(24);
    ASSERT_TRUE(window.SaveChartPropertyFile(PeriodFile(4)));

    CProperty_BASE saved;
    ASSERT_TRUE(LoadChartFile(PeriodFile(2), saved));
    EXPECT_EQ(saved.m_dataLeftOut, 0);
    EXPECT_EQ(saved.m_frame.m_xAxisHeight, 31);

    struct Case {
        int period;
        int buySell;
        int height;
    };
    // Period 6 was never saved. Its height is taken from a fresh record and not written as a
    // number, so the test follows the default if that changes.
    const Case cases[] = {{2, 1, 31}, {4, 2, 24}, {6, 1, CProperty_BASE().m_frame.m_xAxisHeight}};
    // A damaged file is refused with the chart as it was.
    QFile broken(PeriodFile(5));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write(QByteArray(7, '\xff'));
    // Closing writes the buffered bytes out before the load reads the file.
    broken.close();
    pane.SetXLayerSize(17);
    EXPECT_FALSE(window.LoadChartPropertyFile(PeriodFile(5), 0, 1));
    EXPECT_EQ(pane.GetXLayerSize(), 17);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.period);
        // 12 is neither of the saved heights, so a load that did nothing can't pass for those
        // periods.
        pane.SetXLayerSize(12);
        // The third argument sets the chart's buy and sell type, whether or not the file exists:
        // period 6 gets its 1 too.
        window.LoadChartPropertyFile(PeriodFile(c.period), 0, c.buySell);
        EXPECT_EQ(pane.GetXLayerSize(), c.height);
        EXPECT_EQ(int(pane.GetFXBuySellType()), c.buySell);
    }
}

TEST_F(PeriodSettingsFiles, AComparisonChartsFileTellsTheControlAndAFailedSaveKeepsTheOldFile)
{
    // Stores a comparison chart's record directly, without a chart that shows one; the control is
    // then told 1 on loading it.
    CProperty_BASE compare;
    compare.m_dataLeftOut = 0;
    compare.m_price.m_priceOption1 = 3;
    ASSERT_TRUE(StoreChartFile(PeriodFile(4), compare));
    auto frame = Start(0);
    CChartWnd& window = *frame->GetChartWindow();
    control.messages.clear();
    window.LoadChartPropertyFile(PeriodFile(4), 0, 0);
    EXPECT_EQ(CompareNotice(), 1);
    // Cleared again so that the next notice can't be the one from the first load. Period 2 has no
    // file here, and the defaults must take the comparison back with a 0.
    control.messages.clear();
    window.LoadChartPropertyFile(PeriodFile(2), 0, 0);
    EXPECT_EQ(CompareNotice(), 0);

    QFile before(PeriodFile(4));
    ASSERT_TRUE(before.open(QIODevice::ReadOnly));
    // The file's bytes are kept to compare after the failed save, as a half-written or emptied
    // file would differ.
    const QByteArray old = before.readAll();
    before.close();
    {
        // The limit makes the save fail while writing. It lives in a block of its own, which ends
        // before the file is read again. IsSet is asserted because the save would succeed without
        // a limit and the test would prove nothing.
        FileSizeLimit limit(16);
        ASSERT_TRUE(limit.IsSet());
        EXPECT_FALSE(window.SaveChartPropertyFile(PeriodFile(4)));
    }
    QFile after(PeriodFile(4));
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    EXPECT_EQ(after.readAll(), old);
}

// The counts a period file keeps are the user's own where he set them, else the request's
// view and the chart's records; the drawings on the chart are the trend-line files', not
// the period file's.
TEST_F(PeriodSettingsFiles, TheSavedCountsAreTheUsersOwnElseTheRequestsViewAndTheChartsRecords)
{
    auto frame = Start(0);
    CChartWnd& window = *frame->GetChartWindow();
    window.SetPacketPeriodType(4);
    FeedBars(window);
    ASSERT_EQ(window.GetPacketTotSize(), 60);
    // A trend line is put on the chart so that the count of 0 drawings in the saved file means
    // something.
    tagANALNPointInfo tool;
    tool.nBlock = 0;
    tool.nKind = ANAL_TOOL_TREND_LINE;
    window.GetBasicBlock()->AddANALToolNPointInfo(tool, 1);
    ASSERT_EQ(window.GetBasicBlock()->GetANALToolCount(), 1);
    // With -1 for the user's counts, the view is the request's 120 and the total is the 60 bars
    // the chart holds, not the 300 asked for. With 45 and 700 set by the user, both are saved as
    // they stand, though the chart has no 700 bars.
    const struct {
        int viewUser, totUser, view, total;
    } cases[] = {{-1, -1, 120, 60}, {45, 700, 45, 700}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.viewUser);
        // A copy is changed and handed back in two steps: the view counts with one event type,
        // then the total counts with another.
        tagCommRequest request = window.CommRequest();
        request.nPeriodType = 4;
        request.nView[4] = 120;
        request.nViewUser[4] = c.viewUser;
        window.SetCommRequest(request, ENChartDataEventType(13));
        request.nTot[4] = 300;
        request.nTotUser[4] = c.totUser;
        window.SetCommRequest(request, ENChartDataEventType(9));
        ASSERT_TRUE(window.SaveChartPropertyFile(PeriodFile(4)));
        CProperty_BASE saved;
        ASSERT_TRUE(LoadChartFile(PeriodFile(4), saved));
        EXPECT_EQ(saved.m_data.m_viewCount, c.view);
        EXPECT_EQ(saved.m_data.m_totalCount, c.total);
        // Drawings may belong to the price pane or to any further layer, so all of them are added
        // up.
        int drawings = int(saved.m_price.m_analTools.size());
        for (int i = 0; i < int(saved.m_yLayers.size()); ++i)
            drawings += int(saved.m_yLayers[i].m_analTools.size());
        EXPECT_EQ(drawings, 0);
    }
}

using PortfolioMarks = StatusHost;

TEST_F(PeriodSettingsFiles, AnFXOrderChartsOrderLinesStayAcrossAPeriodChange)
{
    // Counts the order lines alone, leaving other drawings out.
    const auto orderLines = [](CChartWnd& window) {
        return window.GetBasicBlock()->GetANALTypeCount(-1, ENANALToolType(ANAL_TOOL_ORDER_LINE));
    };
    for (const int fxOrder : {1, 0}) {
        SCOPED_TRACE(fxOrder);
        // The second pass must not find settings saved by the first. The period changed to has no
        // file in either pass.
        QFile::remove(PeriodFile(2));
        QFile::remove(PeriodFile(4));
        // Each pass builds its own control and not the one of Start, because the order-chart flag
        // is set before InitChartCtrl.
        IChartCtrl* made = MakeChartCtrl(&host);
        auto* chart = static_cast<CChartCtrl*>(made);
        chart->SetPathChtSys(sys.path());
        chart->SetPathChtUser(user.path());
        chart->SetChartTRNumber(kScreen);
        chart->m_nFXOrderChart = fxOrder;
        chart->InitChartCtrl(0);
        // Turns on separate settings for each period; the check below that leaving period 4 wrote
        // its file depends on it.
        chart->SetEachPeriodProperty(1);
        auto* frame = dynamic_cast<CChartManager*>(chart->GetChartManger(100));
        ASSERT_NE(frame, nullptr);
        CChartWnd& window = *frame->GetChartWindow();
        window.SetPeriodTypeValue(4, 1);
        // Twenty daily bars with closes from 100 to 119. The day is added to the date as a number,
        // which works while it stays within the month.
        for (int i = 0; i < 20; ++i) {
            tagPacketCoreData bar;
            bar.dDateTime = 20250101.0 + i;
            bar.dOpen = bar.dHigh = bar.dLow = bar.dClose = 100.0 + i;
            bar.dVolume = 10;
            window.AddPacket(ENPacketMemoryType(0), bar);
        }
        // An order line stands on a drawn price block and needs the account it orders for.
        chart->resize(640, 400);
        frame->resize(640, 400);
        window.GetBasicBlock()->InitPacketSize(20);
        window.RedrawChart();
        chart->SetOrderAccount(100, QStringLiteral("12345"));
        chart->SetOrderPassword(100, QStringLiteral("0000"));
        tagANALOrderInfo line;
        line.nKind = ANAL_TOOL_ORDER_LINE;
        line.nBlock = 0;
        window.GetBasicBlock()->AddANALToolOrderInfo(line, 1);
        // Both kinds of chart start with one line, so a count of 0 after the change means it was
        // removed and not that it was never added.
        ASSERT_EQ(orderLines(window), 1);

        // Goes from period 4 to period 2 on the frame with id 100, the same id the account was set
        // for.
        chart->ChangeDataPeriodInfo(100, 2, 5, 1, 0);
        EXPECT_EQ(window.GetPacketPeriodType(), 2);
        EXPECT_TRUE(QFileInfo::exists(PeriodFile(4)));
        // The order chart keeps its one line (no copy twice); another chart has the new
        // period's setting alone.
        EXPECT_EQ(orderLines(window), fxOrder == 1 ? 1 : 0);

        // Written and read back, the order-line file holds what the chart shows.
        window.SaveFXOrderANALInfo();
        const QString orders = SaveFolder() + "/FXOrderANALInfo.foa";
        // Only the order chart writes this file; for the other chart the save leaves nothing
        // behind.
        EXPECT_EQ(QFileInfo::exists(orders), fxOrder == 1);
        if (fxOrder == 1) {
            CProperty_BASE read;
            // The record is told what kind of file to expect before it is loaded.
            read.m_objectsOnly = 1;
            read.m_dataLeftOut = 0;
            EXPECT_TRUE(LoadChartFile(orders, read));
            // The file's line comes on top of the one shown.
            window.LoadFXOrderANALInfo();
            // Loading adds and does not replace: one line shown and one from the file make two.
            EXPECT_EQ(orderLines(window), 2);
            // Removed so that the second pass, which expects no such file, doesn't find this one.
            QFile::remove(orders);
        }
        // The frame and window used above belong to this control and must not be used after this
        // line.
        DeleteChartCtrl(made);
    }
}

TEST_F(PortfolioMarks, TheShownItemsWholeEntriesBecomeMarksUntilAGroupEnds)
{
    const QString file = user.path() + "/Portfolio.dat";
    // A value holds entries split by blanks, each "name@side@price@quantity". 매수 gives kind 1 and
    // 매도 gives -1. The groups jump from 001 to 099, so a missing group does not stop the reading,
    // unlike a missing key within one.
    const struct {
        const char* section;
        const char* key;
        const char* value;
    } entries[] = {
        {"Group000", "000", "AAA@매수@15000@10 AAA@매도@16000@5"},
        {"Group000", "001", "AAA@매수@15500@0"},
        {"Group000", "002", "AAA@매수@99999@1"},
        {"Group001", "000", "BBB@매수@100@1"},
        {"Group001", "001", "AAA@매도@17000"},
        {"Group001", "002", "AAA@매도@17500@3x"},
        {"Group099", "000", "AAA@매수@12000@2"},
    };
    for (const auto& e : entries)
        ASSERT_NE(WritePrivateProfileString(QString::fromUtf8(e.section), QString::fromUtf8(e.key),
                                            QString::fromUtf8(e.value), file),
                  0);
    auto frame = Start(0);
    CChartWnd& window = *frame->GetChartWindow();
    // Entries are matched by the item's name, AAA, and not by its code, which the file doesn't
    // contain.
    window.SetRealItem(QStringLiteral("005930"), QStringLiteral("AAA"), QStringLiteral("1"), QStringLiteral("0"));
    CBasicBlock& pane = *window.GetBasicBlock();
    pane.InitConcernBuySell();
    window.LoadConcernPortfolio();
    // A zero quantity gives no mark but the group goes on; an entry without the quantity's
    // separator gives none; a quantity is read by its leading digits; another item's entry
    // is passed over.
    const struct {
        int kind;
        double price;
        int quantity;
    } expected[] = {{1, 15000, 10}, {-1, 16000, 5}, {1, 99999, 1}, {-1, 17500, 3}, {1, 12000, 2}};
    // Seven keys hold eight entries, of which five become marks, in the order of the file: two
    // from the first key, then 99999, 17500 and 12000. The count is asserted first because the
    // loop indexes the expected rows by it.
    ASSERT_EQ(pane.GetConcernBuySellCount(), int(std::size(expected)));
    for (int i = 0; i < pane.GetConcernBuySellCount(); ++i) {
        SCOPED_TRACE(i);
        const tagConcernBuySell mark = pane.GetConcernBuySell(i);
        EXPECT_EQ(mark.nKind, expected[i].kind);
        // The entry's price is in the second price field and its quantity in nIndex; the first
        // price stays at DBL_MAX.
        EXPECT_EQ(mark.dPrice1, DBL_MAX);
        EXPECT_EQ(mark.dPrice2, expected[i].price);
        EXPECT_EQ(mark.nIndex, expected[i].quantity);
    }
}

TEST_F(PortfolioMarks, AMissingKeyEndsTheGroup)
{
    const QString file = user.path() + "/Portfolio.dat";
    WritePrivateProfileString(QStringLiteral("Group000"), QStringLiteral("000"), QStringLiteral("AAA@매수@10@1"), file);
    // Key 001 is left out on purpose. Reading stops there, so the entry at 20 is never reached and
    // the single mark is the one at 10.
    WritePrivateProfileString(QStringLiteral("Group000"), QStringLiteral("002"), QStringLiteral("AAA@매수@20@1"), file);
    auto frame = Start(0);
    CChartWnd& window = *frame->GetChartWindow();
    window.SetRealItem(QStringLiteral("005930"), QStringLiteral("AAA"), QStringLiteral("1"), QStringLiteral("0"));
    window.GetBasicBlock()->InitConcernBuySell();
    window.LoadConcernPortfolio();
    ASSERT_EQ(window.GetBasicBlock()->GetConcernBuySellCount(), 1);
    EXPECT_EQ(window.GetBasicBlock()->GetConcernBuySell(0).dPrice2, 10.0);
}

// A dialog factory that keeps the moving-average dialog's request and the record it starts from.
class AverageDialogFactory : public IChartDialogFactory {
public:
    // The earlier factory is fetched in the initializer list, before the body installs this one;
    // the other way round it would keep a pointer to itself.
    AverageDialogFactory() : m_previous(GetChartDialogFactory()) { SetChartDialogFactory(this); }
    // Puts the earlier factory back, so later tests don't call into a destroyed object, even when
    // an ASSERT ends the test early.
    ~AverageDialogFactory() override { SetChartDialogFactory(m_previous); }
    int RunOrderDialog(const ChartOrderDialogRequest&) override { return 0; }
    int RunOrderPayoffDialog(const ChartOrderDialogRequest&) override { return 0; }
    // Opens nothing and only records the request. The definition is copied, not kept as a pointer,
    // so the test can read it after the call has returned.
    void RunObjectDialog(const ChartObjectDialogRequest& request) override
    {
        ++runs;
        dialog = request.dialog;
        fromObject = request.object != nullptr;
        if (request.definition)
            definition = *request.definition;
        trNumber = request.trNumber;
    }
    int runs = 0;
    // This and the next field start with values the test doesn't expect, so a request that never
    // came can't pass for the right one.
    ChartObjectDialog dialog = ChartObjectDialog::Indica1Line;
    bool fromObject = true;
    tagLogicIndicaDB definition;
    QString trNumber;

private:
    IChartDialogFactory* m_previous;
};

TEST_F(PortfolioMarks, TheAverageDialogStartsFromTheUsersDefinitionOnThePriceScale)
{
    // The user's edited copy of the price average: its price-scale section, not another one.
    const QString file = user.path() + QStringLiteral("/Logic/Indica/New_가격이동평균.ind");
    QDir().mkpath(QFileInfo(file).path());
    // The decimals appear in both sections, 2 for the price scale and 4 for the other; reading the
    // wrong section would give 4.
    const struct {
        const char* section;
        const char* key;
        const char* value;
    } keys[] = {
        {"PRICE_YSCALE", "FloatPoint", "2"},   {"PRICE_YSCALE", "N_MARatio", "1"},
        {"PRICE_YSCALE", "SUBDB_CNT", "2"},    {"PRICE_YSCALE", "SUBDB_Name1", "5"},
        {"PRICE_YSCALE", "SUBDB_Name2", "60"}, {"LOGIC_YSCALE", "FloatPoint", "4"},
    };
    for (const auto& k : keys)
        ASSERT_NE(WritePrivateProfileString(QString::fromUtf8(k.section), QString::fromUtf8(k.key),
                                            QString::fromUtf8(k.value), file),
                  0);
    auto frame = Start(0);
    CChartWnd& window = *frame->GetChartWindow();
    // Installed before the dialog is asked for, so the request comes here and no real dialog waits
    // for input.
    AverageDialogFactory factory;
    window.LoadFMIndicaDlg(0);
    ASSERT_EQ(factory.runs, 1);
    EXPECT_EQ(factory.dialog, ChartObjectDialog::IndicaMA);
    EXPECT_FALSE(factory.fromObject) << "the dialog adds an average rather than changing one";
    const tagLogicIndicaDB& r = factory.definition;
    EXPECT_EQ(r.strName, QStringLiteral("가격이동평균"));
    EXPECT_EQ(r.nSettings[LIS_YSCALE_TYPE], 0);
    EXPECT_EQ(r.nSettings[LIS_DECIMALS], 2);
    EXPECT_EQ(r.nSettings[LIS_PRICE_RATIO], 1);
    ASSERT_EQ(r.nLineCount, 2);
    // The file numbers its lines from 1 and the record from 0, so SUBDB_Name2 becomes lines[1].
    EXPECT_EQ(r.lines[1].strName, QStringLiteral("60"));
    EXPECT_EQ(factory.trNumber, kScreen);
}

} // namespace period_portfolio_tests
