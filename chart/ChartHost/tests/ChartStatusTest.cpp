// The chart-status files of a screen: what a frame writes into "LastChartStatus.lcs" and
// "NewChartStatus.lcs", what it takes back from them, the basic templates a reset can start
// from, and the initial-chart toggle.
#include "ControlFixture.h"
#include "StatusHost.h"

#include <unistd.h>

#include <functional>

namespace status_tests {

using ChartStatus = StatusHost;

// A status record as another frame of the screen saved it.
std::unique_ptr<CProperty_BASE> SavedStatus()
{
    auto owned = std::make_unique<CProperty_BASE>();
    CProperty_BASE& record = *owned;
    record.m_data.m_itemCode = QStringLiteral("005930  ");
    record.m_data.m_itemName = QStringLiteral("VIC ");
    record.m_data.m_itemText3 = QStringLiteral("1001 ");
    record.m_data.m_itemText4 = QStringLiteral("A");
    record.m_data.m_itemText5 = QStringLiteral("0 ");
    record.m_data.m_dataValue1 = 7;
    record.m_data.m_totalCount = 640;
    record.m_data.m_viewCount = 85;
    record.m_data.m_periodValues = {1, 15, 5, 2, 1, 1, 3, 1, 1};
    record.m_data.m_gapCorrection = 1;
    record.m_data.m_continuousFuturesLink = 1;
    record.m_data.m_emptyMinuteBars = 0;
    record.m_data.m_adjustedPrice = 1;
    record.m_data.m_dataValue5 = 4;
    record.m_data.m_buySellType = 2;
    record.m_data.m_tickBuySellType = 1;
    record.m_event.m_newestFirstOnSave = 0;
    record.m_frame.m_xAxisHeight = 27;
    return owned;
}

std::unique_ptr<CProperty_BASE> ReadStatus(const QString& path)
{
    auto record = std::make_unique<CProperty_BASE>();
    EXPECT_TRUE(LoadChartFile(path, *record)) << path.toStdString();
    return record;
}

TEST_F(ChartStatus, AStatusComesBackWithTheItemTheCountsAndTheOptionsOfTheFrameThatSavedIt)
{
    const auto saved = SavedStatus();
    WriteStatus("LastChartStatus.lcs", *saved);
    auto frame = Start(0);
    CChartWnd& window = *frame->GetChartWindow();
    CBasicBlock& pane = *window.GetBasicBlock();
    EXPECT_EQ(window.GetReqTotCount(), 640);
    EXPECT_EQ(window.GetLastViewSize(), 85);
    EXPECT_EQ(pane.GetPacketViewSize(), 85);
    EXPECT_EQ(window.GetDataOption(), 1);
    EXPECT_EQ(window.GetPeriodValue(2), 5);
    EXPECT_EQ(pane.GetFXBuySellType(), FXBS_SELL);
    EXPECT_EQ(pane.Get1TickBSImpType(), FXBS_BUY);
    EXPECT_EQ(pane.GetXLayerSize(), 27);

    // Saved again, the frame writes what it took: texts without their trailing blanks (but
    // the name), the counts, options, period values and the chart's own settings.
    window.SaveChartProperty(QStringLiteral("LastChartStatus.lcs"));
    const auto again = ReadStatus(StatusPath("LastChartStatus.lcs"));
    const CProperty_DATA& d = again->m_data;
    EXPECT_EQ(again->m_dataLeftOut, 0);
    EXPECT_EQ(d.m_itemCode, QStringLiteral("005930"));
    EXPECT_EQ(d.m_itemName, QStringLiteral("VIC "));
    EXPECT_EQ(d.m_itemText3, QStringLiteral("1001"));
    EXPECT_EQ(d.m_itemText4, QStringLiteral("A"));
    EXPECT_EQ(d.m_itemText5, QStringLiteral("0"));
    EXPECT_EQ(d.m_dataValue1, 7);
    EXPECT_EQ(d.m_totalCount, 640);
    EXPECT_EQ(d.m_periodValues, saved->m_data.m_periodValues);
    EXPECT_EQ(d.m_gapCorrection, 1);
    EXPECT_EQ(d.m_continuousFuturesLink, 1);
    EXPECT_EQ(d.m_emptyMinuteBars, 0);
    EXPECT_EQ(d.m_adjustedPrice, 1);
    EXPECT_EQ(d.m_dataValue5, 4);
    EXPECT_EQ(d.m_buySellType, 2);
    EXPECT_EQ(d.m_tickBuySellType, 1);
    EXPECT_EQ(d.m_periodType, window.GetPeriodType());
    EXPECT_EQ(again->m_event.m_newestFirstOnSave, 0);
    EXPECT_EQ(again->m_frame.m_xAxisHeight, 27);
    // The frame's bars as they stand.
    EXPECT_EQ(again->m_frame.m_titleBarShown, 1);
    EXPECT_EQ(again->m_frame.m_scrollBarShown, 1);
}

TEST_F(ChartStatus, SpecialRecordsComeBackAsTheChartCanShowThem)
{
    struct Case {
        const char* name;
        int priceKind;
        int compareCandle; // the pane's comparison chart draws candles
        int period;
        int todayOnly;
        int cycles;
        int expectKind;
        int expectTot;      // -2: the period's default count
        int expectTodayFlag; // the setting's today-only flag afterwards
        int expectCycles;    // the cycle count of the period's kind; -1 not looked at
    };
    const Case cases[] = {
        {"a comparison chart comes back as its close line", 3, 0, 4, 0, 2, 1, 640, 0, -1},
        {"a comparison chart drawn as candles comes back as candles", 3, 1, 4, 0, 2, 0, 640, 0, -1},
        {"today only of an intraday period: the usual count", 0, 0, 2, 1, 2, 0, -2, 0, -1},
        {"today only means nothing to a daily chart", 0, 0, 4, 1, 2, 0, 640, 1, -1},
        {"a daily cycle chart of no cycles has two", 17, 0, 4, 0, 0, 17, 640, 0, 2},
        {"an intraday cycle chart keeps its cycles", 17, 0, 2, 0, 5, 17, 640, 0, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto saved = SavedStatus();
        saved->m_price.m_priceOption1 = c.priceKind;
        saved->m_data.m_periodType = c.period;
        saved->m_data.m_intradayUnitValue = c.todayOnly;
        saved->m_data.m_cyclePeriodCount = c.cycles;
        WriteStatus("LastChartStatus.lcs", *saved);
        auto frame = Start(-1);
        CChartWnd& window = *frame->GetChartWindow();
        window.GetBasicBlock()->SetCompareDrawCandle(c.compareCandle);
        window.SetDailyCycleCount(9);
        window.SetIntradayCycleCount(9);
        window.LoadChartStatus(0, 0, 1, 0);
        EXPECT_EQ(window.GetChartProperty()->m_price.m_priceOption1, c.expectKind);
        EXPECT_EQ(window.GetBasicBlock()->GetPriceKind(), c.expectKind);
        // The window and its panes take the status's period and units.
        EXPECT_EQ(window.GetPeriodType(), c.period);
        EXPECT_EQ(window.GetBasicBlock()->GetPacketPeriodType(), c.period);
        EXPECT_EQ(window.GetBasicBlock()->GetPacketFreqValues(2), 5);
        EXPECT_EQ(window.GetReqTotCount(), c.expectTot == -2 ? window.GetDefTotCount(c.period) : c.expectTot);
        EXPECT_EQ(window.GetChartProperty()->m_data.m_intradayUnitValue, c.expectTodayFlag);
        EXPECT_EQ(window.IsTodayOnly(), 0);
        if (c.expectCycles >= 0) {
            EXPECT_EQ(c.period >= 4 ? window.GetDailyCycleCount() : window.GetIntradayCycleCount(), c.expectCycles);
        }
    }
}

TEST_F(ChartStatus, AMissingFileGivesTheDefaultsAndADamagedOneLeavesTheSettingAsItWas)
{
    struct Case {
        const char* name;
        QByteArray bytes; // empty: no file
        bool kept;        // the setting held before stays
        bool warned;
        bool useDefaults = false; // the defaults asked for: the file is not read
    };
    const auto valid = SavedStatus();
    valid->m_dataLeftOut = 0;
    CArchive archive;
    valid->Serialize(archive);
    const QByteArray whole = archive.Data();
    const Case cases[] = {
        {"no file", {}, false, false},
        {"a cut file", whole.left(whole.size() / 2), true, true},
        {"shorter than a record's version", QByteArray("xyz"), true, true},
        {"a whole file", whole, false, false},
        {"the defaults asked for over a whole file", whole, false, false, true},
        {"the defaults asked for over a cut file", whole.left(whole.size() / 2), false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(StatusPath("LastChartStatus.lcs"));
        if (!c.bytes.isEmpty()) {
            QFile file(StatusPath("LastChartStatus.lcs"));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.bytes);
        }
        auto frame = Start(-1);
        CChartWnd& window = *frame->GetChartWindow();
        window.GetChartProperty()->m_data.m_itemCode = QStringLiteral("HELD");
        window.GetChartProperty()->m_frame.m_xAxisHeight = 33;
        WarningCapture warnings;
        window.LoadChartStatus(0, c.useDefaults ? 1 : 0, 1, 0);
        const CProperty_BASE& p = *window.GetChartProperty();
        const bool defaults = c.useDefaults || c.bytes.isEmpty();
        const QString expectedCode = c.kept ? QStringLiteral("HELD") : defaults ? QString() : QStringLiteral("005930  ");
        EXPECT_EQ(p.m_data.m_itemCode, expectedCode);
        // Whatever the file gave, the setting held is what the pane shows.
        const int height = c.kept ? 33 : defaults ? CProperty_FRAME().m_xAxisHeight : 27;
        EXPECT_EQ(p.m_frame.m_xAxisHeight, height);
        EXPECT_EQ(window.GetBasicBlock()->GetXLayerSize(), height);
        EXPECT_EQ(!warnings.texts.isEmpty(), c.warned) << warnings.texts.join(u'\n').toStdString();
    }
}

// What a frame holds after it took a status: the window's item, counts, view, options and
// period values (as text), its setting in the record's full form, and the status it then
// saves.
struct TakenState {
    std::string window;
    QByteArray setting;
    QByteArray saved;
    bool operator==(const TakenState&) const = default;
};

TakenState TakenStateOf(CChartWnd& window, const QString& statusPath)
{
    TakenState state;
    const std::pair<const char*, int> values[] = {
        {"tot", window.GetReqTotCount()},           {"view", window.GetLastViewSize()},
        {"option", window.GetDataOption()},         {"today", window.IsTodayOnly()},
        {"period", window.GetPeriodType()},         {"daily cycles", window.GetDailyCycleCount()},
        {"intraday cycles", window.GetIntradayCycleCount()}, {"gmt", window.GetGMTIndex()}};
    for (const auto& [name, value] : values)
        state.window += std::string(name) + " " + std::to_string(value) + ", ";
    for (int i = 0; i < 9; ++i)
        state.window += std::to_string(window.GetPeriodValue(i)) + " ";
    state.window += (window.GetItemCode() + u'|' + window.GetItemName() + u'|' + window.GetMarketCode()).toStdString();
    CProperty_BASE& record = *window.GetChartProperty();
    const BOOL leftOut = record.m_dataLeftOut;
    record.m_dataLeftOut = 0;
    CArchive archive;
    record.Serialize(archive);
    record.m_dataLeftOut = leftOut;
    state.setting = archive.Data();
    window.SaveChartProperty(QStringLiteral("LastChartStatus.lcs"));
    QFile saved(statusPath);
    EXPECT_TRUE(saved.open(QIODevice::ReadOnly));
    state.saved = saved.readAll();
    return state;
}

TEST_F(ChartStatus, AFrameResetToTheBuiltInSettingTakesAStatusAsANewFrameDoes)
{
    // The reset of the chart (the built-in setting again) after a status the frame took: the
    // next status, taken or refused, gives it the setting it gives a frame that took none
    // before, and the same window and saved status but where the reset keeps the window's
    // own: the cycle counts of a cycle chart (the reset asks for its data again before it
    // takes the default view) and the requested count, which a period outside the tables
    // does not replace.
    const auto record = [](int priceKind, int period, int todayOnly, int cycles) {
        auto saved = SavedStatus();
        saved->m_price.m_priceOption1 = priceKind;
        saved->m_data.m_periodType = period;
        saved->m_data.m_intradayUnitValue = todayOnly;
        saved->m_data.m_cyclePeriodCount = cycles;
        saved->m_dataLeftOut = 0;
        CArchive archive;
        saved->Serialize(archive);
        return archive.Data();
    };
    const QByteArray daily = record(0, 4, 0, 0);
    const struct {
        const char* name;
        QByteArray bytes; // empty: no file
        bool cycles;      // a cycle chart
        bool outside;     // its period outside the tables
    } statuses[] = {
        {"a daily chart", daily, false, false},
        {"an intraday cycle chart", record(17, 2, 0, 5), true, false},
        {"a daily cycle chart", record(17, 4, 0, 3), true, false},
        {"a comparison chart", record(3, 4, 0, 0), false, false},
        {"today only of a minute chart", record(0, 2, 1, 0), false, false},
        {"a period outside the tables", record(0, 12, 0, 0), false, true},
        {"a cut file", daily.left(daily.size() / 2), false, false},
        {"no file", {}, false, false},
    };
    const auto give = [&](CChartWnd& window, const QByteArray& bytes) {
        QFile::remove(StatusPath("LastChartStatus.lcs"));
        if (!bytes.isEmpty()) {
            QFile file(StatusPath("LastChartStatus.lcs"));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        }
        window.LoadChartStatus(0, 0, 1, 0);
    };
    for (const auto& next : statuses) {
        QFile::remove(StatusPath("LastChartStatus.lcs"));
        TakenState fresh;
        {
            auto frame = Start(-1);
            give(*frame->GetChartWindow(), next.bytes);
            fresh = TakenStateOf(*frame->GetChartWindow(), StatusPath("LastChartStatus.lcs"));
        }
        for (const auto& first : statuses) {
            SCOPED_TRACE(std::string(first.name) + ", then " + next.name);
            QFile::remove(StatusPath("LastChartStatus.lcs"));
            auto frame = Start(-1);
            CChartWnd& window = *frame->GetChartWindow();
            give(window, first.bytes);
            window.InitChartProperty(0, QString(), QString(), 0);
            give(window, next.bytes);
            const TakenState reset = TakenStateOf(window, StatusPath("LastChartStatus.lcs"));
            EXPECT_TRUE(reset.setting == fresh.setting);
            if (!first.cycles && !next.outside) {
                EXPECT_EQ(reset.window, fresh.window);
                EXPECT_TRUE(reset.saved == fresh.saved);
            }
        }
    }
}

TEST_F(ChartStatus, ADamagedStatusLeavesAChartThatStandsOnTheSettingAsItIs)
{
    // A frame took a status; then a damaged one comes. Over panes still built from that
    // setting the chart stays as it is: it is what building it again gives (a frame that
    // took the status twice: the same setting, saved status and picture, over bars too), and
    // a drawing made since stays. Panes emptied since are built again from the setting.
    const auto status = SavedStatus();
    status->m_dataLeftOut = 0;
    CArchive archive;
    status->Serialize(archive);
    const QByteArray whole = archive.Data();
    const QByteArray cut = whole.left(whole.size() / 2);
    const auto give = [&](CChartWnd& window, const QByteArray& bytes) {
        QFile file(StatusPath("LastChartStatus.lcs"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        file.close();
        window.LoadChartStatus(0, 0, 1, 0);
    };
    const auto picture = [](CChartWnd& window) {
        window.GetBlockChain()->DrawBlockChain(ENDataParsingType(0));
        return window.grab().toImage();
    };
    const auto drawText = [](CChartWnd& window) {
        tagANALTextInfo text;
        text.nBlock = 0;
        text.strText = QStringLiteral("지지선");
        window.GetBasicBlock()->AddANALToolTextInfo(text, 1);
    };
    const struct {
        const char* name;
        bool bars;                              // bars fed after the status was taken
        std::function<void(CChartWnd&)> since; // what happens to the chart before the damaged status
        int tools;                              // the drawing tools afterwards
    } cases[] = {
        {"nothing", false, [](CChartWnd&) {}, 0},
        {"bars fed", true, [](CChartWnd&) {}, 0},
        {"a text drawn", false, drawText, 1},
        {"the panes emptied", false, [](CChartWnd& w) { w.DeleteBasicBlockAll(0); }, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto again = Start(-1);
        CChartWnd& builtAgain = *again->GetChartWindow();
        give(builtAgain, whole);
        if (c.bars)
            FeedBars(builtAgain);
        give(builtAgain, whole);
        const QImage builtAgainPicture = picture(builtAgain);
        const TakenState builtAgainState = TakenStateOf(builtAgain, StatusPath("LastChartStatus.lcs"));

        auto frame = Start(-1);
        CChartWnd& window = *frame->GetChartWindow();
        give(window, whole);
        if (c.bars)
            FeedBars(window);
        c.since(window);
        WarningCapture warnings;
        give(window, cut);
        EXPECT_EQ(warnings.texts.size(), 1);
        EXPECT_EQ(window.GetBasicBlock()->GetANALToolCount(), c.tools);
        if (c.tools == 0) {
            EXPECT_EQ(window.GetBasicBlock()->GetBlockCount(), builtAgain.GetBasicBlock()->GetBlockCount());
            EXPECT_TRUE(picture(window) == builtAgainPicture);
            const TakenState state = TakenStateOf(window, StatusPath("LastChartStatus.lcs"));
            EXPECT_EQ(state.window, builtAgainState.window);
            EXPECT_TRUE(state.setting == builtAgainState.setting);
            EXPECT_TRUE(state.saved == builtAgainState.saved);
        }
    }
}

TEST_F(ChartStatus, APeriodOutsideTheTablesIsLoggedAndIndexesNothing)
{
    const auto saved = SavedStatus();
    saved->m_data.m_periodType = 12;
    saved->m_data.m_intradayUnitValue = 1;
    WriteStatus("LastChartStatus.lcs", *saved);
    auto frame = Start(-1);
    CChartWnd& window = *frame->GetChartWindow();
    const int tot = window.GetReqTotCount();
    WarningCapture warnings;
    window.LoadChartStatus(0, 0, 1, 0);
    EXPECT_EQ(window.GetReqTotCount(), tot);
    ASSERT_EQ(warnings.texts.size(), 1);
    EXPECT_TRUE(warnings.texts.first().contains(QStringLiteral("12")));
    // The rest of the setting is taken.
    EXPECT_EQ(window.GetLastViewSize(), 85);
    EXPECT_EQ(window.GetDataOption(), 1);
}

TEST_F(ChartStatus, TheInitialChartIsSetSavedAndClearedByTheToggleAndRestoredBeforeTheLastStatus)
{
    auto frame = Start(-1);
    CChartWnd& window = *frame->GetChartWindow();
    window.GetBasicBlock()->SetXLayerSize(26);
    window.DoNewChartStatus();
    ASSERT_TRUE(Exists(StatusPath("NewChartStatus.lcs")));
    EXPECT_EQ(Shown(window), QStringLiteral("초기차트 지정이 되었습니다."));
    // The live chart was written, not only the setting held.
    EXPECT_EQ(ReadStatus(StatusPath("NewChartStatus.lcs"))->m_frame.m_xAxisHeight, 26);
    EndMessage(window);
    window.DoNewChartStatus();
    EXPECT_FALSE(Exists(StatusPath("NewChartStatus.lcs")));
    EXPECT_TRUE(Shown(window).isEmpty());

    struct Case {
        const char* name;
        int newHeight;  // 0: no initial chart
        int lastHeight; // 0: no last status
        int expected;
    };
    const Case cases[] = {
        {"the initial chart first", 21, 22, 21},
        {"without one the last status", 0, 22, 22},
        {"neither: the plain setting", 0, 0, CProperty_FRAME().m_xAxisHeight},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(StatusPath("NewChartStatus.lcs"));
        QFile::remove(StatusPath("LastChartStatus.lcs"));
        CProperty_BASE record;
        if (c.newHeight) {
            record.m_frame.m_xAxisHeight = c.newHeight;
            WriteStatus("NewChartStatus.lcs", record);
        }
        if (c.lastHeight) {
            record.m_frame.m_xAxisHeight = c.lastHeight;
            WriteStatus("LastChartStatus.lcs", record);
        }
        window.LoadChartStatus(0, 0, 0, 1);
        EXPECT_EQ(window.GetBasicBlock()->GetXLayerSize(), c.expected);
        // The last status alone never reads the initial chart.
        window.LoadChartStatus(0, 0, 1, 1);
        EXPECT_EQ(window.GetBasicBlock()->GetXLayerSize(), c.lastHeight ? c.lastHeight : CProperty_FRAME().m_xAxisHeight);
    }
}

TEST_F(ChartStatus, TheInitialChartToggleSaysSoWhenTheChartCannotBeSaved)
{
    auto frame = Start(-1);
    CChartWnd& window = *frame->GetChartWindow();
    ASSERT_TRUE(QDir(SaveFolder()).removeRecursively());
    WarningCapture warnings;
    window.DoNewChartStatus();
    EXPECT_FALSE(Exists(StatusPath("NewChartStatus.lcs")));
    EXPECT_EQ(Shown(window), QStringLiteral("초기차트 지정에 실패했습니다."));
    // The reason goes to the log.
    ASSERT_EQ(warnings.texts.size(), 1);
    EXPECT_TRUE(warnings.texts.first().contains(QStringLiteral("NewChartStatus.lcs"))) << warnings.texts.first().toStdString();
}

TEST_F(ChartStatus, ASaveReplacesTheStatusFileInsteadOfRewritingIt)
{
    // Another name for the same file (a copy kept by hard link) and a reader that opened
    // the old status both still see the old status whole after a save.
    WriteStatus("LastChartStatus.lcs", *SavedStatus());
    const QString status = StatusPath("LastChartStatus.lcs");
    const QString link = SaveFolder() + "/Kept.lcs";
    ASSERT_EQ(::link(QFile::encodeName(status).constData(), QFile::encodeName(link).constData()), 0);
    QFile reader(status);
    ASSERT_TRUE(reader.open(QIODevice::ReadOnly));
    QFile oldFile(link);
    ASSERT_TRUE(oldFile.open(QIODevice::ReadOnly));
    const QByteArray oldBytes = oldFile.readAll();

    auto frame = Start(-1);
    frame->GetChartWindow()->SaveChartProperty(QStringLiteral("LastChartStatus.lcs"));

    EXPECT_EQ(reader.readAll(), oldBytes);
    QFile kept(link);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), oldBytes);
    // The status itself is the new one, whole.
    EXPECT_TRUE(ReadStatus(status)->m_data.m_itemCode.isEmpty());
}

TEST_F(ChartStatus, AFrameGivenAnotherScreenOrUserFolderSavesAndTakesTheStatusThere)
{
    // A frame started again for another screen or another user's folder: its status is then
    // written and read in that screen's save folder, not the one it used before.
    QTemporaryDir otherUser;
    const struct {
        const char* name;
        QString user;
        QString screen;
    } cases[] = {
        {"another screen", user.path(), QStringLiteral("0502")},
        {"another user folder", otherUser.path(), kScreen},
        {"both", otherUser.path(), QStringLiteral("0503")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto frame = Start(-1);
        CChartWnd& window = *frame->GetChartWindow();
        window.SaveChartProperty(QStringLiteral("LastChartStatus.lcs"));
        ASSERT_TRUE(Exists(StatusPath("LastChartStatus.lcs")));
        const QString folder = c.user + "/Local" + c.screen + "/Save";
        QDir().mkpath(folder);
        window.SetFramePaths(sys.path(), c.user, c.screen, &control, ChartFrameOwner::Chart);
        window.GetBasicBlock()->SetXLayerSize(23);
        window.SaveChartProperty(QStringLiteral("LastChartStatus.lcs"));
        ASSERT_TRUE(Exists(folder + "/LastChartStatus.lcs"));
        EXPECT_EQ(ReadStatus(folder + "/LastChartStatus.lcs")->m_frame.m_xAxisHeight, 23);
        // Taken back from there, and what the screen before holds is left as it was.
        const auto there = SavedStatus();
        there->m_data.m_totalCount = 777;
        there->m_dataLeftOut = 0;
        ASSERT_TRUE(StoreChartFile(folder + "/LastChartStatus.lcs", *there));
        window.LoadChartStatus(0, 0, 1, 0);
        EXPECT_EQ(window.GetReqTotCount(), 777);
        EXPECT_NE(ReadStatus(StatusPath("LastChartStatus.lcs"))->m_frame.m_xAxisHeight, 23);
        QFile::remove(StatusPath("LastChartStatus.lcs"));
    }
}

TEST_F(ChartStatus, BasicTemplatesAreChosenByTheMarkerAndTheNumberAtTheEighthPlace)
{
    struct Case {
        const char* name;
        QList<QPair<QString, int>> templates; // file name and its X-axis height; 0: an empty file
        int kind;
        const char* number;
        int expected; // the X-axis height shown; 20 the plain setting
    };
    const QString dir = QStringLiteral("basic__0__dir.tmp");
    const Case cases[] = {
        {"kind 1 takes number 0 whatever the case", {{"BASIC__0__My.tmp", 21}, {"basic__1__x.tmp", 22}}, 1, "", 21},
        {"kind 2 takes the number asked for", {{"BASIC__0__My.tmp", 21}, {"basic__1__x.tmp", 22}}, 2, "1", 22},
        {"kind 2 without that number: the plain setting", {{"basic__1__x.tmp", 22}}, 2, "3", 20},
        {"the marker anywhere, the number at the eighth place", {{"xbasic__5__y.tmp", 23}}, 1, "", 23},
        {"... so that one is not number 5", {{"xbasic__5__y.tmp", 23}}, 2, "5", 20},
        {"no marker", {{"plain_0_chart.tmp", 24}}, 1, "", 20},
        {"an empty file", {{"basic__0__empty.tmp", 0}}, 1, "", 20},
        {"a folder", {{dir, -1}}, 1, "", 20},
    };
    const QString folder = user.path() + "/Templ";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(QDir(folder).removeRecursively());
        QDir().mkpath(folder);
        for (const auto& [name, height] : c.templates) {
            const QString path = folder + "/" + name;
            if (height < 0) {
                QDir().mkpath(path);
            } else if (height == 0) {
                QFile empty(path);
                ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
            } else {
                CProperty_BASE record;
                record.m_frame.m_xAxisHeight = height;
                ASSERT_TRUE(StoreChartFile(path, record));
            }
        }
        auto frame = Start(-1);
        CChartWnd& window = *frame->GetChartWindow();
        window.InitChartProperty(c.kind, QString(), QString::fromLatin1(c.number), 0);
        EXPECT_EQ(window.GetBasicBlock()->GetXLayerSize(), c.expected);
    }
}

} // namespace status_tests
