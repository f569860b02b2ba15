// The chart box: made by its library for its id, its chart control loaded by name and set
// up in the host's order, the control's frames over the box, and the data road from a
// frame's request to the pages handed back to it.
#include "ShChartFixture.h"

#include "ChartBox/ChartBoxEntry.h"
#include "ChartHost/ChartCtrl.h"
#include "ChartQuery.h"

#include "FakeChartFrame.h"
#include "FakeFrames.h"
#include "TestMain/QtTry.h"

#include "CommonKit/ITypeImpl.h"
#include "platform/DlgCtrlId.h"

#include <algorithm>

#include <QRegularExpression>
#include <QDir>
#include <QFileInfo>

#include <functional>
#include <vector>

namespace {

QWidget* WidgetOfHandle(HWND window)
{
    return qobject_cast<QWidget*>(WindowOwner(window));
}

// The direct child of the widget with that control id.
QWidget* ChildWithId(QWidget* parent, int id)
{
    if (!parent)
        return nullptr;
    for (QWidget* child : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (GetDlgCtrlID(child) == id)
            return child;
    return nullptr;
}

TEST(ShChartEntry, TheLibraryMakesTheChartBoxForItsExactIdOnly)
{
    struct Case {
        const char16_t* id;
        bool made;
    };
    for (const Case& c : {Case{u"ChartBox.ShChart.1", true}, Case{u"ChartBox.ShChart.2", false},
                          Case{u"chartbox.shchart.1", false}, Case{u"ChartBox.ShChart.1 ", false}, Case{u"", false},
                          Case{nullptr, false}}) {
        SCOPED_TRACE(c.id ? QString::fromUtf16(c.id).toStdString() : "null");
        ITypeImpl* control = CreateFormControl(c.id);
        EXPECT_EQ(control != nullptr, c.made);
        if (!control)
            continue;
        EXPECT_EQ(control->GetClassNameW(), QStringLiteral("ChartBox.ShChart.1"));
        // Handed back under another id, the control is not the library's to delete.
        DestroyFormControl(u"ChartBox.ShChart.2", control);
        EXPECT_EQ(control->GetClassNameW(), QStringLiteral("ChartBox.ShChart.1"));
        DestroyFormControl(c.id, control);
    }
}

using ShChartHost = ShChartFixture;

// The control is set up from the installation: the user's chart folder below the user's
// folder, made with the screen's folders of the form's screen number, and one frame.
TEST_F(ShChartHost, TheControlTakesTheInstallationsFoldersAndTheScreensNumber)
{
    Place(640, 400);
    IChartCtrl* chart = box.GetChart();
    const QString user = CMemoryImpl::GetPrivateUserDataDir() + QStringLiteral("/Chart");
    EXPECT_EQ(chart->GetPathChtUser(), user);
    for (const char* folder : {"Local0501", "Local0501/Save", "Local0501/Image", "Event", "Logic"}) {
        SCOPED_TRACE(folder);
        QDir dir(user);
        const QStringList found = dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        EXPECT_TRUE(QFileInfo(user + QLatin1Char('/') + QString::fromLatin1(folder)).isDir())
            << found.join(u' ').toStdString();
    }
    EXPECT_EQ(chart->GetChartFrameSize(), 1);
    EXPECT_EQ(chart->GetChartID(0), 100);
}

// The MiniChart property picks the control's initialisation: 1 makes a mini chart (frame type
// 1) whose one frame still asks for the properties' item; a value other than 0 or 1 is
// refused and the one before stays.
TEST_F(ShChartHost, TheMiniChartPropertyMakesAMiniChartThatStillShowsTheItem)
{
    ExpectSwitchTakesOnlyZeroOrOne(&CShChart::setMiniChart, &CShChart::getMiniChart);
    if (HasFatalFailure())
        return;
    Place(400, 300);
    IChartCtrl* chart = box.GetChart();
    EXPECT_EQ(chart->GetChartFrameType(), 1);
    EXPECT_EQ(chart->GetChartFrameSize(), 1);
    ASSERT_EQ(box.sent.size(), 1);
    EXPECT_EQ(box.sent.first().code, QStringLiteral("VIC"));
}

// The TradeAlert property tells the chart control, before its frames are made, that it is a
// trade-alert chart; a value other than 0 or 1 is refused and the one before stays.
TEST_F(ShChartHost, TheTradeAlertPropertyMakesATradeAlertChart)
{
    ExpectSwitchTakesOnlyZeroOrOne(&CShChart::setTradeAlert, &CShChart::getTradeAlert);
    if (HasFatalFailure())
        return;
    Place(400, 300);
    auto* chart = dynamic_cast<CChartCtrl*>(box.GetChart());
    ASSERT_TRUE(chart);
    EXPECT_EQ(chart->IsTradeAlert(), 1);
}

// The FXOrderChart property marks the chart control as an FX order chart (0 or 1) before its
// frames are made; other values are refused and the one before stays.
TEST_F(ShChartHost, TheFXOrderChartPropertyMarksTheControlBeforeItsFrames)
{
    QString value;
    for (const char* refused : {"2", "-2", "fx"}) {
        SCOPED_TRACE(refused);
        EXPECT_EQ(box.setFXOrderChart(QString::fromLatin1(refused)), 0);
        box.getFXOrderChart(value);
        EXPECT_EQ(value.toInt(), -1);
    }
    ASSERT_EQ(box.setFXOrderChart(QStringLiteral("0")), 1);
    Place(400, 300);
    auto* chart = dynamic_cast<CChartCtrl*>(box.GetChart());
    ASSERT_TRUE(chart);
    EXPECT_EQ(chart->m_nFXOrderChart, 0);
}

// The FrameType property makes the first frame a comparison frame (2) showing a comparison
// chart; other values than 0 and 2 are refused and the one before stays.
TEST_F(ShChartHost, TheFrameTypePropertyMakesAComparisonFrame)
{
    QString value;
    for (const char* refused : {"1", "6", "-1", "frame"}) {
        SCOPED_TRACE(refused);
        EXPECT_EQ(box.setFrameType(QString::fromLatin1(refused)), 0);
        box.getFrameType(value);
        EXPECT_EQ(value.toInt(), 0);
    }
    ASSERT_EQ(box.setFrameType(QStringLiteral("2")), 1);
    Place(400, 300);
    IChartCtrl* chart = box.GetChart();
    ASSERT_TRUE(chart);
    EXPECT_EQ(int(chart->GetChartFrameType()), 2);
    auto* control = dynamic_cast<CChartCtrl*>(chart);
    ASSERT_TRUE(control);
    ChartFrame* frame = control->GetChartManger(chart->GetChartID(0));
    ASSERT_TRUE(frame && frame->GetChartWnd());
    EXPECT_EQ(frame->GetChartWnd()->GetObjPriceType(), 3) << "a comparison chart";
}

// The host-wide settings of the properties reach the control before its bars are made, and
// refused values leave the setting as it was. The order mode and the navigation mode follow
// a script's change while the chart runs; the navigation mode reads back the control's own.
TEST_F(ShChartHost, TheHostSettingsReachTheControlAndFollowTheScript)
{
    ExpectSwitchTakesOnlyZeroOrOne(&CShChart::setOrderStatus, &CShChart::getOrderStatus);
    if (HasFatalFailure())
        return;
    QString value;
    for (const char* refused : {"3", "-1", "new"}) {
        SCOPED_TRACE(refused);
        EXPECT_EQ(box.setNavigate(QString::fromLatin1(refused)), 0);
        box.getNavigate(value);
        EXPECT_EQ(value, QStringLiteral("1"));
    }
    ASSERT_EQ(box.setNavigate(QStringLiteral("0")), 1);
    EXPECT_EQ(box.setHideFunctions(QStringLiteral("4, x")), 0);
    ASSERT_EQ(box.setHideFunctions(QStringLiteral("4, 101,")), 1);
    ASSERT_EQ(box.setMinTickCodes(QStringLiteral("KR4101, KR4201")), 1);
    Place(400, 300);
    auto* chart = dynamic_cast<CChartCtrl*>(box.GetChart());
    ASSERT_TRUE(chart);
    EXPECT_EQ(chart->IsOrderStatus(), 1);
    EXPECT_EQ(chart->GetChartNavigate(), 0);
    EXPECT_EQ(chart->GetHideFunctionCount(), 2);
    EXPECT_EQ(chart->IsHideChartFuncion(4), 1);
    EXPECT_EQ(chart->IsHideChartFuncion(101), 1);
    EXPECT_EQ(chart->Get_I_F_EnableMinTickCount(), 2);
    EXPECT_EQ(chart->Is_I_F_EnableMinTickCode(QStringLiteral("kr4201,1013")), 1);

    ASSERT_EQ(box.setOrderStatus(QStringLiteral("0")), 1);
    EXPECT_EQ(chart->IsOrderStatus(), 0);
    ASSERT_EQ(box.setNavigate(QStringLiteral("2")), 1);
    EXPECT_EQ(chart->m_nChartNavigate, 2);
    EXPECT_EQ(chart->m_nChartNavigateNow, 2);
    chart->m_nChartNavigate = 1;
    box.getNavigate(value);
    EXPECT_EQ(value, QStringLiteral("1"));
    ASSERT_EQ(box.setMinTickCodes(QString()), 1);
    EXPECT_EQ(chart->Get_I_F_EnableMinTickCount(), 0);
}

// The frame layout property: every frame of the layout shows the box's item and asks for it;
// codes the chart does not know are refused. Closing the chart's last frame closes the
// screen through the screen's frame (a posted WM_CLOSE), never through the chart itself.
TEST_F(ShChartHost, TheFrameLayoutShowsTheItemInEveryFrameAndTheLastCloseClosesTheScreen)
{
    QString value;
    for (const char* refused : {"5", "-2", "110", "grid"}) {
        SCOPED_TRACE(refused);
        EXPECT_EQ(box.setFrameLayout(QString::fromLatin1(refused)), 0);
        box.getFrameLayout(value);
        EXPECT_EQ(value.toInt(), -1);
    }
    ASSERT_EQ(box.setFrameLayout(QStringLiteral("26")), 1);
    RecordingWindow screen;
    FakeFormFrame frame;
    frame.hwnd = screen.hwnd;
    form.frame = &frame;
    Place(800, 600);
    IChartCtrl* chart = box.GetChart();
    ASSERT_EQ(chart->GetChartFrameSize(), 4);
    EXPECT_EQ(chart->GetChartFrameStatus(), 26);
    ASSERT_EQ(box.sent.size(), 4);
    for (const chartbox::ChartTrRequest& sent : box.sent)
        EXPECT_EQ(sent.code, QStringLiteral("VIC"));

    const HWND control = chart->GetChartHandle();
    for (int left = 3; left >= 1; --left)
        SendMessage(control, 0x7F8, 14, 0);
    ASSERT_EQ(chart->GetChartFrameSize(), 1);
    EXPECT_EQ(screen.Count(WM_CLOSE), 0);
    SendMessage(control, 0x7F8, 14, 0);
    EXPECT_EQ(chart->GetChartFrameSize(), 1);
    QTRY_COMPARE(screen.Count(WM_CLOSE), 1);
    form.frame = nullptr;
}

// At run time the loaded form starts the properties' item in the first frame, which asks
// for it: the box sends the chart TR for the item, its market code on the wire and the
// frame's period and count. A period type outside 0-8 is refused and the one before stays.
TEST_F(ShChartHost, TheLoadedFormStartsThePropertiesItemInTheFirstFrame)
{
    struct Setting {
        const char* text;
        int result;
        int period;
    };
    for (const Setting& s : {Setting{"2", 1, 2}, Setting{"9", 0, 2}, Setting{"-1", 0, 2}, Setting{"day", 0, 2}}) {
        SCOPED_TRACE(s.text);
        QString value;
        EXPECT_EQ(box.setPeriodType(QString::fromLatin1(s.text)), s.result);
        box.getPeriodType(value);
        EXPECT_EQ(value.toInt(), s.period);
    }
    box.setPeriodValue(QStringLiteral("5"));
    Place(640, 400);
    ASSERT_EQ(box.sent.size(), 1);
    const chartbox::ChartTrRequest& sent = box.sent.first();
    EXPECT_EQ(sent.code, QStringLiteral("VIC"));
    EXPECT_EQ(sent.marketCode, QStringLiteral("11"));
    EXPECT_EQ(sent.periodType, 2);
    EXPECT_EQ(sent.periodValue, 5);
    EXPECT_EQ(sent.count, 300);
    EXPECT_EQ(sent.endDate, 99999999);
    EXPECT_TRUE(sent.nextKey.isEmpty());
    EXPECT_EQ(box.GetChart()->GetChartBaseCode(0), QStringLiteral("VIC"));
    EXPECT_EQ(box.GetChart()->GetChartBaseName(0), QStringLiteral("Vingroup"));
}

// The control starts the item in the frame it names (the first one: the control shows each
// item in its named frame), as the frame's own item; the box then sets the period of its
// properties and asks. A new code at run time starts again in the same frame.
TEST_F(ShChartHost, TheControlStartsTheItemInTheFrameItShows)
{
    FrameRecorder frames;
    RecordingShChart host;
    host.setPeriodType(QStringLiteral("2"));
    PlaceOwn(host);
    ASSERT_EQ(frames.alive.size(), 1);
    FakeChartWindow& window = frames.alive.first()->window;
    const auto starts = [&window] {
        QStringList calls;
        for (const QString& call : std::as_const(window.calls))
            if (call.startsWith(QLatin1String("start ")) || call.startsWith(QLatin1String("set ")))
                calls.append(call);
        return calls;
    };
    EXPECT_EQ(starts(), (QStringList{"start VIC 1 1 -1", "set 0"}));
    EXPECT_EQ(window.request.nPeriodType, 2);
    EXPECT_EQ(host.sent.size(), 1);

    window.calls.clear();
    host.setCode(QStringLiteral("FPT"));
    EXPECT_EQ(starts(), (QStringList{"start FPT 1 1 -1", "set 0"}));
    EXPECT_EQ(frames.alive.size(), 1);
}

// The control fills the box at every size, its frames share it (one frame alone fills it,
// several share it as a grid), and each frame's chart window lies between its title bar
// and its scroll bar (19 pixels each, the title bar one pixel past the frame's top).
TEST_F(ShChartHost, TheFramesFillTheBoxAndFollowItsSize)
{
    Place(640, 400);
    IChartCtrl* chart = box.GetChart();
    QWidget* control = WidgetOfHandle(chart->GetChartHandle());
    ASSERT_TRUE(control);
    struct Case {
        const char* what;
        int frames;
        QSize box;
        QList<QRect> tiles;
    };
    // The chart's task bar takes the left 160 pixels, its tool bar the right 28.
    const Case cases[] = {
        {"one frame", 1, {640, 400}, {{160, 0, 452, 400}}},
        {"one frame in a box made larger", 1, {900, 500}, {{160, 0, 712, 500}}},
        {"two frames side by side", 2, {900, 500}, {{160, 0, 356, 500}, {516, 0, 356, 500}}},
        {"three frames: one on the left, two stacked on the right", 3, {901, 501},
         {{160, 0, 356, 501}, {516, 0, 357, 250}, {516, 250, 357, 251}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        while (chart->GetChartFrameSize() < c.frames)
            ASSERT_GE(chart->AddChartFrame(0), 0);
        box.resize(c.box);
        EXPECT_EQ(control->geometry(), QRect(QPoint(0, 0), c.box));
        for (int i = 0; i < c.frames; ++i) {
            SCOPED_TRACE(i);
            QWidget* frame = ChildWithId(control, chart->GetChartID(i));
            ASSERT_TRUE(frame);
            EXPECT_EQ(frame->geometry(), c.tiles[i]);
            QWidget* window = ChildWithId(frame, 32772);
            ASSERT_TRUE(window);
            EXPECT_EQ(window->geometry(), QRect(0, 18, c.tiles[i].width(), c.tiles[i].height() - 18 - 19));
        }
    }
}

// One step of a frame's data road: the frame asks (its record's count, continuation and
// query kind), the server answers the last request (rows, next key), or the control lets
// its frames go.
struct Step {
    enum Kind { Ask, Answer, AnswerBytes, Release } kind = Ask;
    // The request answered: 0 the last one sent.
    int seq = 0;
    int count = 300;
    int continuation = 0;
    int queryKind = 0;
    int rows = 0;
    const char* nextKey = "";
    int period = 4;
};

Step AskFor(int count, int continuation = 0, int queryKind = 0, int period = 4)
{
    Step step;
    step.count = count;
    step.continuation = continuation;
    step.queryKind = queryKind;
    step.period = period;
    return step;
}
Step Served(int rows, const char* nextKey, int seq = 0)
{
    Step step;
    step.kind = Step::Answer;
    step.rows = rows;
    step.nextKey = nextKey;
    step.seq = seq;
    return step;
}

using ShChartRequests = ShChartFixture;

TEST_F(ShChartRequests, PagesGoOutByTheNextKeyAndComeBackAsOneAnswer)
{
    const QString row = QStringLiteral("VIC Vingroup VIC 1001 data");
    struct Case {
        const char* what;
        std::vector<Step> steps;
        // "count key" of every request sent, in order.
        QStringList requests;
        QStringList calls;
    };
    Step garbage;
    garbage.kind = Step::AnswerBytes;
    Step release;
    release.kind = Step::Release;

    const Case cases[] = {
        {"one page", {AskFor(300), Served(300, "K1")}, {"300 "},
         {"prepare 0 0 0 0", "head VIC 1001", "query " + row + " 0 0 0", "received 1"}},
        {"pages up to the count asked for",
         {AskFor(1200), Served(500, "K1"), Served(500, "K2"), Served(200, "K3")},
         {"500 ", "500 K1", "200 K2"},
         {"prepare 0 0 0 0", "head VIC 1001", "query " + row + " 0 1 0", "query " + row + " 1 1 0", "query " + row + " 1 0 0",
          "received 1"}},
        {"the server runs out of older bars",
         {AskFor(1200), Served(500, "K1"), Served(300, "")},
         {"500 ", "500 K1"},
         {"prepare 0 0 0 0", "head VIC 1001", "query " + row + " 0 1 0", "query " + row + " -1 0 0", "received 1"}},
        {"the frame scrolls back from the last page's key",
         {AskFor(300), Served(300, "K7"), AskFor(300, 1), Served(300, "")},
         {"300 ", "300 K7"},
         {"prepare 0 0 0 0", "head VIC 1001", "query " + row + " 0 0 0", "received 1", "prepare -1 0 0 0",
          "query " + row + " -1 0 0", "received 1"}},
        {"nothing older to scroll back to", {AskFor(300), Served(300, ""), AskFor(300, 1)}, {"300 "},
         {"prepare 0 0 0 0", "head VIC 1001", "query " + row + " 0 0 0", "received 1"}},
        {"an answer that is no answer ends the query empty", {AskFor(300), garbage}, {"300 "},
         {"prepare 0 0 0 0", "query VIC Vingroup VIC 1001 data 0 0 0", "received 1"}},
        {"a newer request replaces the one on its way", {AskFor(300), AskFor(200), Served(300, "", 1), Served(200, "")},
         {"300 ", "200 "}, {"prepare 0 0 0 0", "head VIC 1001", "query " + row + " 0 0 0", "received 1"}},
        {"a frame let go takes no answer", {AskFor(300), release, Served(300, "")}, {"300 "}, {}},
        {"data of other kinds is not asked for", {AskFor(300, 0, 9), AskFor(300, 0, 23)}, {}, {}},
        {"a period type outside 0-8 is not asked for", {AskFor(300, 0, 0, 9), AskFor(300, 0, 0, -1)}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FrameRecorder frames;
        RecordingShChart host;
        FakeChartWindow* recorded = RecordedWindow(host, frames);
        ASSERT_TRUE(recorded);
        FakeChartWindow& window = *recorded;
        IChartCtrl* chart = host.GetChart();
        for (const Step& step : c.steps) {
            switch (step.kind) {
            case Step::Ask:
                window.request.nPeriodType = step.period;
                if (IsValidPeriodType(step.period))
                    window.request.nTot[step.period] = step.count;
                window.request.nContinueState = step.continuation;
                window.request.nQueryType = step.queryKind;
                chart->RequestAllChart(100);
                break;
            case Step::Answer:
                host.OnTrAnswer(QStringLiteral("420010"), step.seq ? step.seq : host.LastSeq(),
                                DayAnswer(step.rows, QString::fromLatin1(step.nextKey)));
                break;
            case Step::AnswerBytes:
                host.OnTrAnswer(QStringLiteral("420010"), host.LastSeq(), QByteArray("\x00\x03VI", 4));
                break;
            case Step::Release:
                // The control's release of the frame before it goes (the frame stays here).
                ::SendMessage(host.m_hWnd, WM_CHART_HOST_NOTIFY, ChartHostWParam(100, CHART_HOST_FRAME_RELEASE),
                              reinterpret_cast<LPARAM>(u"ALL"));
                break;
            }
        }
        QStringList requests;
        for (const chartbox::ChartTrRequest& sent : host.sent) {
            requests.append(QStringLiteral("%1 %2").arg(sent.count).arg(sent.nextKey));
            EXPECT_EQ(sent.code, QStringLiteral("VIC"));
            EXPECT_EQ(sent.marketCode, QStringLiteral("11"));
            EXPECT_EQ(sent.periodType, 4);
            EXPECT_EQ(sent.periodValue, 1);
            EXPECT_EQ(sent.endDate, 99999999);
        }
        EXPECT_EQ(requests, c.requests);
        EXPECT_EQ(AnswerCalls(window.calls), c.calls);
    }
}

// The last page's ReceiveQuery finishes the answer: the chart asks for its follow-up data
// once per answer (the daily reference records of an intraday chart, the kind-23 data of
// every chart), however many pages the answer took.
TEST_F(ShChartRequests, AnAnswerFinishesOnceSoItsFollowUpsGoOutOnce)
{
    struct Case {
        const char* what;
        int period;
        int pages;
        QStringList followUps;
    };
    const Case cases[] = {
        {"a day chart of one page", 4, 1, {"40 23"}},
        {"a day chart of two pages", 4, 2, {"40 23"}},
        {"a minute chart", 2, 1, {"40 23", "5 9"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RecordingShChart host;
        host.setPeriodType(QString::number(c.period));
        PlaceOwn(host);
        ASSERT_EQ(host.sent.size(), 1);
        host.notes.clear();
        for (int page = 0; page < c.pages; ++page) {
            // A page short of the count with a next key brings the next page.
            const bool last = page + 1 == c.pages;
            const int rows = host.sent.last().count - (last ? 0 : 100);
            host.OnTrAnswer(QStringLiteral("420010"), host.LastSeq(),
                            c.period == 4 ? DayAnswer(rows, last ? QString() : QStringLiteral("K1")) : MinuteAnswer(rows));
        }
        // The pages of the chart's own period (an intraday chart's daily reference bars go
        // out as day bars after them).
        const auto pages = std::count_if(host.sent.cbegin(), host.sent.cend(),
                                         [&](const chartbox::ChartTrRequest& sent) { return sent.periodType == c.period; });
        ASSERT_EQ(pages, c.pages);
        QStringList followUps;
        for (const QString& note : std::as_const(host.notes))
            if (note == u"40 23" || note == u"5 9")
                followUps.append(note);
        EXPECT_EQ(followUps, c.followUps) << host.notes.join(u',').toStdString();
    }
}

// The server's answer must be the item and period asked for: another one ends the query
// with no rows instead of filling the chart with another series.
TEST_F(ShChartRequests, AnAnswerOfAnotherItemOrPeriodFillsNothing)
{
    struct Case {
        const char* what;
        QString code;
        int period;
        int rows;
    };
    const Case cases[] = {
        {"the item and period asked for", QStringLiteral("VIC"), 4, 300},
        {"another item", QStringLiteral("FPT"), 4, 0},
        {"another period", QStringLiteral("VIC"), 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FrameRecorder frames;
        RecordingShChart host;
        FakeChartWindow* recorded = RecordedWindow(host, frames);
        ASSERT_TRUE(recorded);
        FakeChartWindow& window = *recorded;
        IChartCtrl* chart = host.GetChart();
        window.request.nPeriodType = 4;
        window.request.nTot[4] = 300;
        chart->RequestAllChart(100);
        host.OnTrAnswer(QStringLiteral("420010"), host.LastSeq(), DayAnswer(300, QString(), c.code, c.period));
        EXPECT_EQ(window.lastRows, c.rows);
        EXPECT_TRUE(window.calls.contains(QStringLiteral("received 1")));
        // The frame keeps a day summary only of the item it shows.
        EXPECT_EQ(window.calls.filter(QRegularExpression(QStringLiteral("^head "))).size(), c.rows > 0 ? 1 : 0);
        EXPECT_EQ(window.calls.contains(QStringLiteral("clearhead")), c.rows == 0);
    }
}

} // namespace
